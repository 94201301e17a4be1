#pragma once
// Folders shared by a group. A school gives the saved stories folder to the pupils' group,
// makes it group-writable and set-group-ID; everything made in it must then belong to
// that group and be group-writable too, or a teacher in the group could not delete a
// pupil's story. Everything made by the program follows the folder it is made in: new
// folders get the folder's permission bits, new files the same without execute, the
// user's umask applied; where the folder is shared, its group bits too.
#include <QByteArray>
#include <QString>

// True when the folder is set-group-ID and its group may write it.
bool IsSharedByGroup(const QString& folder);

// The mode to create a file or folder with in the folder open as parentFd.
unsigned NewFileModeIn(int parentFd);
unsigned NewFolderModeIn(int parentFd);

// Gives the new file or folder open as fd the group and group bits of the folder open as
// parentFd, when that folder is shared by group (and set-group-ID to a folder). Nothing
// otherwise.
void ShareLikeFolder(int fd, int parentFd);
// The same, for a folder given by its path.
void ShareLikeFolder(int fd, const QString& folder);

enum class NewFolder { Made, Exists, Failed };
// Makes the folder only if nothing of that name is there (exclusive, so two programs
// never both make it), with the mode and group its parent folder gives.
NewFolder MakeNewFolder(const QString& path);
