#pragma once
// Moving a finished file or folder to its name without ever replacing what is there.
#include <QString>

// Renames from to to (same file system) unless something already has the name to; false
// then, or on any other failure. File systems without an atomic "rename unless taken"
// get the nearest safe form: a hard link for a file, an exclusively made empty folder
// renamed over for a folder.
bool RenameNoReplace(const QString& from, const QString& to);
