#pragma once
// Moving between the program's screens.

// Shows the main menu (loading it afresh when it is not loaded).
void ShowMenu();
