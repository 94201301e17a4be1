#pragma once
// A file that replaces another (written beside it, then renamed over it) takes over the
// old file's owner where allowed, its group and its permission bits, so that on a shared
// folder everyone keeps the rights they had.
#include <QString>

struct OwnershipResult {
    bool ok = true;
    QString groupName;   // the group that could not be kept, when ok is false
};

// Gives the open file (fd) the owner, group and mode of the file at oldPath. The owner
// is kept only where the system allows it (an ordinary user cannot give a file away);
// the group and mode must be kept. Nothing to do when there is no old file.
OwnershipResult KeepOwnershipAndMode(int fd, const QString& oldPath);
