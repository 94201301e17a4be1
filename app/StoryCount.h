#pragma once
// Counting the saved stories: the menu lets pupils listen or type only when one exists.
#include <QString>
#include <QStringList>

// The subfolders of a folder as full paths, alphabetical with case ignored, as a folder
// list shows them: hidden folders (names beginning with a dot) are left out. A missing
// or unreadable folder has none. The folder is read once and no entry is looked up on its
// own (on a share each look-up may be a round trip), so thousands of stories list as fast
// as the folder's names can be read; see ListedAsSubfolder for what is kept.
QStringList ListSubfolders(const QString& folder);

// Whether a directory entry of this kind (a dirent d_type) and name is listed: a folder,
// and, where the file system leaves the kind unsaid, a name ending in ".story" (it is
// taken for a story folder; opening the story turns away a file or link so named). Links
// the directory names as links are left out, as are files and other names.
bool ListedAsSubfolder(unsigned char kind, const char* name);

// One listing of the saved stories per click: the menu, having listed the folder to count
// the stories, hands its listing to the screen it opens, which takes it instead of reading
// the folder again. Handing over nothing (an empty folder name) withdraws the listing.
void HandOverSubfolders(const QString& folder, const QStringList& paths);
// The listing handed over for this folder, once; otherwise the folder is read now.
QStringList TakeSubfolders(const QString& folder);
// The listing handed over for this folder, once, into paths; false (and nothing read)
// when none was handed over for it.
bool TakeHandedOverSubfolders(const QString& folder, QStringList& paths);

// How many of the paths name a saved story: their last six characters are ".story",
// compared exactly, case included ("x.STORY" is not a story).
int CountStoryPaths(const QStringList& paths);

// The saved stories in a folder.
int CountStoryFolders(const QString& folder);
