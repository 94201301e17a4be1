#pragma once
// Counting the saved stories: the menu lets pupils listen or type only when one exists.
#include <QString>
#include <QStringList>

// The subfolders of a folder as full paths, alphabetical with case ignored, as a folder
// list shows them: hidden folders (names beginning with a dot) are left out. A missing
// or unreadable folder has none. The folder is read once, without looking up each entry
// beyond what the directory itself says, so thousands of stories list quickly.
QStringList ListSubfolders(const QString& folder);

// One listing of the saved stories per click: the menu, having listed the folder to count
// the stories, hands its listing to the screen it opens, which takes it instead of reading
// the folder again. Handing over nothing (an empty folder name) withdraws the listing.
void HandOverSubfolders(const QString& folder, const QStringList& paths);
// The listing handed over for this folder, once; otherwise the folder is read now.
QStringList TakeSubfolders(const QString& folder);

// How many of the paths name a saved story: their last six characters are ".story",
// compared exactly, case included ("x.STORY" is not a story).
int CountStoryPaths(const QStringList& paths);

// The saved stories in a folder.
int CountStoryFolders(const QString& folder);
