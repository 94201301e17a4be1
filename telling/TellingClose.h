#pragma once
// What the desktop's close button (or Alt+F4) does on the telling screen: what the
// screen's own way out does at that moment, never nothing.
#include <QString>
#include <QCoreApplication>

enum class TellingClose {
    BackToMenu,    // the set panel shows: as its back button
    Discard,       // a first picture, nothing recorded yet: the story is dropped, as End now does
    AskToStop,     // recording, early end allowed: End now's question
    KeepTelling,   // recording, no early end: the pupil is told how the story ends
};

TellingClose WhatTellingCloseDoes(bool panelShows, bool recordingStarted, bool canEndEarly);

// What the pupil is told when the story cannot be ended early.
inline QString KeepTellingTitle() { return QCoreApplication::translate("TellingClose", "Keep telling your story"); }
inline QString KeepTellingMessage() { return QCoreApplication::translate("TellingClose", "Your story can't be stopped yet. Carry on telling it, and when the message says you have finished, click it "
    "(or press Space) to save your story."); }
