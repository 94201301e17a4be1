#pragma once
// Moving between the program's screens. Each function lives beside the screen it
// opens; a screen that is not built yet says so in a friendly notice instead.

void ShowMenu();        // the main menu, loaded afresh when it is not loaded
void ShowTelling();     // the telling screen
void ShowPlayStory();   // the playback screen
void ShowTypeIt();      // the typing screen
void ShowCheckMic();    // the microphone check
void ShowOptions();     // the teacher's options screen
void ShowBrowsPics();   // the picture organiser
void ShowNetworking();  // the network setup, opened from the options screen

// The notice for a screen that is not there yet.
void NotAvailableYet();
