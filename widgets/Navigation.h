#pragma once
// Moving between the program's screens: one way to open a screen and come back to the
// menu.
//
// How a screen joins in:
//  1. Its Show function (declared below; add yours here) is defined beside the screen and
//     opens it through ShowOne, which keeps one instance of each kind of screen: an open
//     one comes to the front, otherwise make() builds it (and may centre it):
//         bool ShowCheckMic()
//         {
//             return ShowOne<MicrophoneCheck>([] { return new MicrophoneCheck(MenuWindow()); });
//         }
//     A make() that finds nothing to show (after telling the pupil why) returns null.
//  2. The Show function answers whether the screen now shows. That answer alone decides
//     what happens to the menu: ReplaceMenuWith(ShowPlayStory) unloads the menu only when
//     the playback screen answered true; otherwise the menu stays.
//  3. A screen that took the menu's place calls ShowMenu() when it closes; the menu is
//     loaded afresh if it was unloaded.
//  4. FindOne<frmX>() gives the open screen of a kind, or null. A screen that has been
//     closed is forgotten at once (not when Qt gets round to deleting it), so no one
//     ever holds on to a closed screen.
// Clicks and keys made while a prompt plays or a modal box shows are dropped by
// InputHold (platform/InputHold.h), so they cannot act on whatever screen shows next.
#include <QStringList>
#include <QWidget>
#include <functional>

void ShowMenu();        // the main menu, loaded afresh when it is not loaded
bool ShowTelling();     // the telling screen
bool ShowPlayStory();   // the playback screen (opens CurrentStoryFolder when it is set)
bool ShowTypeIt();      // the typing screen
bool ShowCheckMic();    // the microphone check
bool ShowOptions();     // the teacher's options screen
bool ShowBrowsPics();   // the picture organiser
bool ShowNetworking();  // the network setup screen (from the options screen)
// The options screen again, which waited hidden behind another, with its story list read
// afresh (opened anew when it is not loaded).
void ShowOptionsAgain();
// The problems window with what the last check of the data folders found.
void ShowStartupProblems();
// The export of saved stories, modal over the parent: the stories it offers and those
// chosen at first.
void ShowExportStories(const QString& savedStoriesFolder, const QStringList& stories, const QStringList& chosen,
                       QWidget* parent);

// The menu while it is loaded (shown or hidden); null once it has been unloaded.
QWidget* MenuWindow();
// Unloads the menu (it is loaded afresh by the next ShowMenu).
void UnloadMenu();
// Opens a screen that takes the menu's place: the menu is unloaded when, and only when,
// the screen answers that it shows; otherwise the menu shows (again).
void ReplaceMenuWith(const std::function<bool()>& show);

// The one open screen of a kind (its class name), or null.
QWidget* FindScreen(const char* kind);
// Makes a window the open screen of its kind until it is closed.
void RegisterScreen(const char* kind, QWidget* screen);
// Forgets a screen without closing it (for a screen that unloads itself in its own way).
void ForgetScreen(QWidget* screen);

template <class Screen>
Screen* FindOne()
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Screen>::Value, "a screen class needs Q_OBJECT: it is known by its class name");
    return static_cast<Screen*>(FindScreen(Screen::staticMetaObject.className()));
}

// Shows the one screen of its kind, building it with make() when none is open. Answers
// true when the screen shows.
template <class Screen, class Make>
bool ShowOne(Make make)
{
    Screen* screen = FindOne<Screen>();
    if (!screen) {
        screen = make();
        if (!screen) return false;
        RegisterScreen(Screen::staticMetaObject.className(), screen);
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen->isVisible();
}
