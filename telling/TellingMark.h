#pragma once
// A story folder that a telling is recording into carries a mark: a small hidden file
// that the telling refreshes every little while. Naming never removes a marked folder.
// The mark lives in the folder itself, so every program on a shared folder sees it; a
// mark that has not been refreshed for a few minutes was left by a telling that stopped
// without tidying up (a crash, a power cut) and no longer counts.
#include <QByteArrayList>
#include <QString>

// The mark's file name in the story folder.
extern const QString TellingMarkName;
// How often a telling refreshes its mark, and how old a mark may be and still count.
constexpr int TellingMarkRefreshMs = 20 * 1000;
constexpr int TellingMarkLifeSeconds = 3 * 60;

// The hidden files the program keeps in a story folder (the mark, the note of its earlier
// name): they go when the story is removed.
QByteArrayList StoryOwnHiddenFiles();

// Puts or refreshes the mark; false when it could not be written.
bool MarkTelling(const QString& storyFolder);
// Takes the mark away (the telling is over).
void UnmarkTelling(const QString& storyFolder);
// True when a telling is recording into the folder now: its mark is there and fresh.
bool IsBeingTold(const QString& storyFolder);
