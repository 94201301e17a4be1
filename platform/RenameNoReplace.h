#pragma once
// Moving a finished file or folder to its name without ever replacing what is there.
#include <QByteArray>
#include <QString>

// Renames from to to (same file system) unless something already has the name to; false
// then, or on any other failure. File systems without an atomic "rename unless taken"
// get the nearest safe form: a hard link for a file, an exclusively made empty folder
// renamed over for a folder.
bool RenameNoReplace(const QString& from, const QString& to);

// The same, between names in folders open as handles; never through a link on the way,
// and never by copying. Answers 0 or the errno of the failure (EEXIST: the name is taken).
int RenameNoReplaceAt(int fromFolderFd, const QByteArray& from, int toFolderFd, const QByteArray& to);
