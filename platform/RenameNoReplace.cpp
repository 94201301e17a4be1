#include "platform/RenameNoReplace.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
        // rename() replaces only an empty folder; the exclusive mkdir says it was ours.
        if (::mkdir(dst.constData(), 0700) != 0) return false;
        if (::rename(src.constData(), dst.constData()) == 0) return true;
        ::rmdir(dst.constData());
        return false;
    }
    if (::link(src.constData(), dst.constData()) != 0) return false;
    ::unlink(src.constData());
    return true;
}
