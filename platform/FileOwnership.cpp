#include "platform/FileOwnership.h"

#include <QFile>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

OwnershipResult KeepOwnershipAndMode(int fd, const QString& oldPath)
{
    struct stat old {};
    if (::stat(QFile::encodeName(oldPath).constData(), &old) != 0) return {};
    struct stat now {};
    if (::fstat(fd, &now) != 0) return {false, {}};
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        // Root can keep the owner too; anyone else can only hand over the group.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
            const struct group* g = ::getgrgid(old.st_gid);
            return {false, g ? QString::fromLocal8Bit(g->gr_name) : QString::number(old.st_gid)};
        }
    }
    // A change of owner clears the set-id bits, so the mode comes last.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return {false, {}};
    return {};
}
