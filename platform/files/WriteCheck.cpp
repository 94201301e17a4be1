/*
 * Tests whether a folder can be written by creating a file with a fresh name through an open
 * folder handle, then removing it through that same handle.
 */
#include "platform/files/WriteCheck.h"
#include "platform/files/Handle.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CanCreateFileIn(const QString& folder, const QString& prefix)
{
    const Handle dir = OpenFolder(folder);
    if (!dir.ok()) return false;
    const QString pre = prefix.left(3);
    const quint32 start = QRandomGenerator::global()->bounded(1u, 0x10000u);
    for (quint32 i = 0; i < 0xFFFF; ++i) {
        // This visits each of 1 to 0xFFFF once from start; e.g. start 0xFFFF and i 1 give 0 %
        // 0xFFFF + 1 = 1.
        const quint32 unique = (start + i - 1) % 0xFFFF + 1;
        const QByteArray name =
            QFile::encodeName(pre + QString::number(unique, 16).toUpper() + QStringLiteral(".tmp"));
        const Handle file(::openat(dir.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   0600));
        if (!file.ok()) {
            if (errno == EEXIST) continue;   // a name in use: the next one
            return false;
        }
        struct stat made {}, there {};
        // The file is unlinked only when device and inode still match the opened file; the answer
        // is true even when the removal is skipped or fails.
        if (::fstat(file.fd(), &made) == 0 &&
            ::fstatat(dir.fd(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && made.st_dev == there.st_dev &&
            made.st_ino == there.st_ino)
            ::unlinkat(dir.fd(), name.constData(), 0);
        return true;
    }
    return false;
}
