#pragma once
// The program's shared state: the settings record, the folders and the story in hand.
// It lives in one place so that a test can set it up and put it back (ResetGlobals).
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct OptionsRecord {
    QString PicSetsFolder;
    bool ReservedFlagA = false;
    qint16 NumberOfThumbs = 0;
    QString SymbolsFolder;
    QString EndingsFolder;
    bool UsingSymbols = false;
    qint16 SymbolChance = 0;      // tenths
    qint16 TimePerStage = 0;      // quarter minutes
    qint16 TimeToEnd = 0;         // half minutes
    bool ReservedFlagB = false;
    qint16 RecordQuality = 0;     // 1 low, 2 medium, 3 high
    bool UseSequence = false;
    bool UseVerbalPrompts = false;
    bool PauseAvailable = false;
    QString TypeFontName;
    qint16 TypeFontSize = 0;
    qint32 TypeFontColour = 0;    // 0x00BBGGRR
    qint32 TypeBackColour = 0;    // 0x00BBGGRR
    bool CanEndEarly = false;
    QString SavedStoriesFolder;
    bool UseMyDocuments = false;
    bool UseManualStoryPath = false;
    bool KbdSupport = false;
    bool ShowBackground = false;
    bool ChangeRes = false;
    QString Password;             // stored form, or an older file's clear password
    bool UsePassword = false;
    QString Language;   // the options screen's language: "" follows the desktop, else "de" and the like

    bool operator==(const OptionsRecord&) const = default;
};

extern OptionsRecord Options;

extern QString ApplicationFolder;   // the folder holding the program
extern QString AdminFolder;         // the folder holding the data folders and the options file
extern QString StartupProblems;     // problems of the last folder check, each after CR LF
extern bool ResolutionChanged;      // the display runs in the mode switched to at start

extern QString CurrentPicFolder;    // the picture folder in use
extern QString CurrentStoryFolder;  // the saved story being listened to or typed
extern QString TempStoryName;       // the story being told
extern QString TempStoryFolder;
extern int PictureNumber;          // the number the next picture of the story is saved under
extern QStringList UsedPictures;   // the story's pictures by number (random mode); entry 0 stays empty
extern QStringList LeftUnnamedStories;   // cut-short stories the pupil left unnamed while the program runs

extern qint16 MessageBoxResult;     // -1 none, 0 Yes, 1 No, 2 OK
extern QString TypedPassword;       // last text typed for the teacher password, lower case

// Puts every shared value back to how it is before start-up.
void ResetGlobals();
