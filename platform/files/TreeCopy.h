#pragma once
// Copying a folder with everything in it, safely on a folder that others can write: links
// are copied as the links they are and never followed, on either side; a link or file
// found where a folder is to go is removed, never written through; every file is made
// new (what was there is removed first); nothing takes the source's set-user-ID,
// set-group-ID or sticky bits: modes and group come from the folder copied into (see
// FolderSharing.h). Pipes, sockets and devices are left out.
#include <QString>
#include <QStringList>
#include <functional>

struct TreeCopyWatch {
    std::function<void(const QString& file)> beforeFile;   // a file is about to be copied
    std::function<void(qint64 bytes)> afterFile;           // its bytes have been copied
    std::function<bool()> goOn;   // asked before each file: false stops the copy there
    bool sync = false;            // each file and folder made is flushed to the disk
};

// Copies source (a folder, a file or a link) into the folder destination under its own
// name. The paths leading to source and destination are the caller's and are followed.
// Answers the source paths that could not be copied (empty when all went well).
QStringList CopyTree(const QString& source, const QString& destination, const TreeCopyWatch& watch = {});
