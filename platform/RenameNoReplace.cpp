#include "platform/RenameNoReplace.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool RenameNoReplace(const QString& from, const QString& to)
{
    return RenameNoReplaceAt(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to)) == 0;
}

int RenameNoReplaceAt(int fromFolderFd, const QByteArray& from, int toFolderFd, const QByteArray& to)
{
    const char* src = from.constData();
    const char* dst = to.constData();
    if (::renameat2(fromFolderFd, src, toFolderFd, dst, RENAME_NOREPLACE) == 0) return 0;
    // File systems that cannot promise "unless taken" in one step (sshfs) refuse the flag.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    struct stat st {};
    if (::fstatat(fromFolderFd, src, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISDIR(st.st_mode)) {
        // rename() replaces only an empty folder; the exclusive mkdir says it was ours.
        if (::mkdirat(toFolderFd, dst, 0700) != 0) return errno;
        if (::renameat(fromFolderFd, src, toFolderFd, dst) == 0) return 0;
        const int error = errno;
        ::unlinkat(toFolderFd, dst, AT_REMOVEDIR);
        return error;
    }
    // A second name made exclusively, then the first one goes: the file itself never moves
    // through a copy, and a link under the name from stays a link.
    if (::linkat(fromFolderFd, src, toFolderFd, dst, 0) != 0) return errno;
    if (::unlinkat(fromFolderFd, src, 0) != 0) {
        const int error = errno;
        ::unlinkat(toFolderFd, dst, 0);
        return error;
    }
    return 0;
}
