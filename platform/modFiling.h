#pragma once
// Building paths, making folders and testing what can be read and written.
#include <QString>

// Creates every folder level of the path before its last "/" (so a folder path ends in "/").
void MakeAnyDirectory(const QString& path);

// True when the folder part of the path can be written. Unless quiet, says what failed.
bool OkToWrite(const QString& path, bool quiet);

// The folder that OkToWrite tests for a path: a last part that names a file, and any
// story (".story") or picture-set (".storypics") folder, are left out; other folders stay,
// full stops and all.
QString WritableFolderOf(const QString& path);

// True when the path exists on a mounted drive.
bool OkToRead(const QString& path);

// Creates an empty file prefix + hexadecimal digits + ".tmp" in the folder and returns
// its path; empty text when it cannot.
QString MakeTempFileName(const QString& folder, const QString& prefix);

// The text up to its first NUL character.
QString StripAtNull(const QString& text);

// The path with every run of "/" reduced to one.
QString CleanPath(const QString& path);
// A folder's path cleaned as CleanPath does, without a trailing "/" (the root stays "/").
QString CleanFolderPath(const QString& path);
