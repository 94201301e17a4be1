#pragma once
// Stories whose telling was cut short: the program ended (a crash, a kill, a power cut)
// before the story was named, so the story lies in the saved stories folder under the
// random name its telling gave it. The telling screen offers such a story for naming.
// A story that someone is telling now, here or on another computer sharing the folder,
// is never one: its telling mark is fresh (telling/TellingMark.h), or, where there is no
// mark to go by, its files changed only a moment ago.
#include <QList>
#include <QString>
#include <optional>

struct CutShortStory {
    QString folder;         // the story folder, cleaned, without a trailing "/"
    QString name;           // its random name
    QString firstPicture;   // its first picture, for the pupil to know it again; may be empty
    qint64 changed = 0;     // when anything in it last changed, ms since the epoch
};

// True when the name is one a telling gives a new story folder (a piece of the folder
// name pool, with a number after it when all those were taken).
bool IsRandomStoryName(const QString& name);

// The story folder at this path when it is a cut-short story: a real folder (not a link)
// named with a random name + ".story", not being told, that holds a recording, or
// pictures and a timing file (its telling had begun). Files in it are taken only as
// what they are: links are never followed and never count.
std::optional<CutShortStory> CutShortStoryAt(const QString& storyFolder);

// The cut-short stories in the saved stories folder that the pupil has not left this
// time the program runs, the newest first.
QList<CutShortStory> FindCutShortStories(const QString& savedStoriesFolder);

// Takes a cut-short story to be named here: it must still be one; it is marked as being
// told, so no other program offers or takes it, and it becomes the story in hand
// (TempStoryFolder, TempStoryName) for the naming screen. False when it is no longer a
// cut-short story (someone else took it meanwhile).
bool TakeCutShortStory(const QString& storyFolder);

// The pupil leaves the story as it is: it keeps its random name and is not offered again
// while the program runs.
void LeaveCutShortStory(const QString& storyFolder);
