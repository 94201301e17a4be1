#pragma once
#include <QString>

// Copies the source folder, with all it holds, into the destination folder, replacing
// files of the same name. A trailing "/" is taken off the caller's source. False when
// the destination does not exist or the copy fails.
bool CopyFolder(QString& source, const QString& destination);
