#pragma once
// Counting the saved stories: the menu lets pupils listen or type only when one exists.
#include <QString>
#include <QStringList>

// The subfolders of a folder as full paths, alphabetical with case ignored, as a folder
// list shows them: hidden folders (names beginning with a dot) are left out. A missing
// or unreadable folder has none.
QStringList ListSubfolders(const QString& folder);

// How many of the paths name a saved story: their last six characters are ".story",
// compared exactly, case included ("x.STORY" is not a story).
int CountStoryPaths(const QStringList& paths);

// The saved stories in a folder.
int CountStoryFolders(const QString& folder);
