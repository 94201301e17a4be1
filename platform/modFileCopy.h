#pragma once
#include <QString>
#include <functional>

// How far a copy has come: bytes of file content copied so far, out of the total, and
// the file being copied now.
struct CopyProgress {
    qint64 done = 0;
    qint64 total = 0;
    QString current;
};
using CopyProgressFn = std::function<void(const CopyProgress&)>;

// Copies the source folder, with all it holds, into the destination folder, replacing
// files of the same name. A trailing "/" is taken off the caller's source. Links are
// copied as links and never followed, the source folder itself included, and nothing is
// written through a link found at the destination. Modes and group come from the
// destination folder, never the source's special bits (platform/files/TreeCopy.h).
// Sockets, pipes and devices are left out. A destination inside the source is refused
// with a message. False when the destination does not exist or something could not be
// copied (the user is told what).
bool CopyFolder(QString& source, const QString& destination, const CopyProgressFn& progress = {});

// The bytes of file content in a folder and everything under it, links not followed.
qint64 FolderContentSize(const QString& folder);
