#pragma once
// The saved stories and their names, as every story list shows them (Listen, Type,
// Manage stories, exports, the search for stories cut short). A story is a folder named
// its name + ".story" in the saved stories folder.
//
// The rule, for each entry of the folder:
// - hidden names (beginning with a dot) are no stories, so no story has an empty name;
// - the name ends exactly in ".story" (case counts: "x.STORY" is none);
// - the directory calls it a folder, or leaves its kind unsaid (sshfs does for every
//   entry): such a name is taken on trust, for looking each entry up could cost a round
//   trip per story on a share; opening the story turns away what is no folder. A link,
//   file, pipe or anything else the directory names as such is left out.
// The folder is read once, with no look-up of its own per entry.
#include <QString>
#include <QStringList>

#include <functional>

// Whether a directory entry of this kind (a dirent d_type) and name is a listed story.
bool IsListedStory(unsigned char kind, const char* name);

// What is at a path named as one story folder, by the same rule, its own kind looked up
// (not followed): a link is never taken for the folder it points to.
enum class StoryFolderKind { Story, Missing, Link, NotAFolder, Hidden, OtherName };
StoryFolderKind StoryFolderAt(const QString& storyFolder);

// The story's name for a listed entry's name (the ".story" ending taken off).
QString StoryNameOfEntry(const char* name);

// The order of every story list: folder names compared with case ignored, as a folder
// list shows them (names differing only in case in their own order, so it never varies).
bool StoryNameBefore(const QString& a, const QString& b);
// Puts names in that order.
void SortStoryNames(QStringList& names);
// Where the name goes in names already in that order.
qsizetype StoryNamePlace(const QStringList& sortedNames, const QString& name);

// The stories in the folder, their names in list order. None for a folder that is missing,
// unreadable or not given.
QStringList ListStoryNames(const QString& savedStoriesFolder);

// Reads the folder, calling batch with names as they come (in the folder's own order, a
// first name at once, then at most every batchMs) until the folder is read or stop says
// so. False when the folder could not be opened.
bool ReadStoryNames(const QString& savedStoriesFolder, int batchMs, const std::function<void(QStringList&&)>& batch,
                    const std::function<bool()>& stop);
