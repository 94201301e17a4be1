#pragma once
// Stories whose telling was cut short: the program ended (a crash, a kill, a power cut)
// before the story was named, so the story lies in the saved stories folder under the
// random name its telling gave it. The telling screen offers such a story for naming.
// A story that someone is telling now, here or on another computer sharing the folder,
// is never one: its telling mark is fresh (story/TellingMark.h), or, where there is no
// mark to go by, its files changed only a moment ago. Nor is a story that was named: a
// pupil may give a story the random name it already has, or another name that looks like
// one, so naming leaves a note of its own in the folder.
#include <QList>
#include <QString>
#include <QStringList>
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

// The hidden note that a story was named (it holds the name given).
inline constexpr char NamedStoryNote[] = ".named";
// Notes in the story folder that the story has its name now.
bool NoteStoryNamed(const QString& storyFolder, const QString& name);

// The story folder at this path when it is a cut-short story: a real folder (not a link)
// named with a random name + ".story", not being told, never named (no note of naming,
// no recording with the folder's name), that holds a recording, or pictures and a timing
// file (its telling had begun). Files in it are taken only as what they are: links are
// never followed and never count.
std::optional<CutShortStory> CutShortStoryAt(const QString& storyFolder);

// The cut-short stories in the saved stories folder that the pupil has not left this
// time the program runs, the newest first.
QList<CutShortStory> FindCutShortStories(const QString& savedStoriesFolder);
// The same, leaving out the story folders left (as LeftUnnamedStories holds them): for a
// worker, which never reads what the screen changes.
QList<CutShortStory> FindCutShortStories(const QString& savedStoriesFolder, const QStringList& left);

// Takes a cut-short story for this program, before it is offered: of several programs
// taking it at the same moment, here or on other computers sharing the folder, exactly
// one does. It is then marked as being told by this program, so no other one offers it;
// the taker keeps the mark fresh while it offers the story and takes it away when the
// pupil leaves it. If this program stops, the mark ends as every mark does, and the story
// is offered again. False when it is no longer a cut-short story or another program
// takes it.
bool TakeCutShortStory(const QString& storyFolder);

// The story this program took becomes the story in hand (TempStoryFolder, TempStoryName)
// for the naming screen. False when its mark is no longer this program's (held up for
// longer than a mark lives, this program lost it to another one).
bool NameTakenStory(const QString& storyFolder);

// The pupil leaves the story as it is: it keeps its random name and is not offered again
// while the program runs.
void LeaveCutShortStory(const QString& storyFolder);
