#pragma once
// Existence tests, drives and the desktop shell.
#include <QString>

// True when the path names an existing file or folder on a mounted drive, or is itself
// a mount point. An empty or relative path answers false.
bool ItemExists(const QString& path);

// The drive type (0 unknown, 1 no root folder, 2 removable, 3 fixed, 4 network,
// 5 CD-ROM, 6 RAM disk) of the drive the text lies on; the text is replaced by that
// drive's mount point.
qint16 DriveType(QString& text);

// The mount points of the machine, one a line.
QString LogicalDriveList();

// Opens a file or folder with the desktop (a folder in the file manager); false when the
// desktop has no way to open it.
bool OpenInShell(const QString& path);
