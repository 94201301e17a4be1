#include "platform/files/OwnFile.h"
#include "platform/files/Handle.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The folder itself never through a link (the way to it may pass links the program chose).
Handle OpenOwnFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return OpenFolderAt(AT_FDCWD, QFile::encodeName(clean));
    const Handle parent = OpenFolder(slash == 0 ? QStringLiteral("/") : clean.left(slash));
    return parent.ok() ? OpenFolderAt(parent.fd(), QFile::encodeName(clean.mid(slash + 1))) : Handle();
}
}

bool WriteOwnFile(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    const Handle dir = OpenOwnFolder(folder);
    if (!dir.ok()) return false;
    // Opened without truncating: what it is is checked before anything is written.
    Handle file(::openat(dir.fd(), name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.ok()) return false;
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    if (::ftruncate(file.fd(), 0) != 0) return false;
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd(), bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0) return false;
        written += n;
    }
    return file.close();
}

NewOwnFile CreateOwnFile(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    const Handle dir = OpenOwnFolder(folder);
    if (!dir.ok()) return NewOwnFile::Failed;
    // Exclusive: the file system (the server, on a share) makes it for one program only.
    Handle file(::openat(dir.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.ok()) return errno == EEXIST ? NewOwnFile::Exists : NewOwnFile::Failed;
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd(), bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0) break;
        written += n;
    }
    // Made all the same when the bytes did not all go: the name is this program's now.
    file.close();
    return NewOwnFile::Made;
}

void RemoveOwnFile(const QString& folder, const QByteArray& name)
{
    const Handle dir = OpenOwnFolder(folder);
    if (dir.ok()) ::unlinkat(dir.fd(), name.constData(), 0);
}

qint64 OwnFileWritten(const QString& folder, const QByteArray& name)
{
    const Handle dir = OpenOwnFolder(folder);
    struct stat st {};
    if (!dir.ok() || ::fstatat(dir.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

QByteArray ReadOwnFile(const QString& folder, const QByteArray& name, qint64 maxBytes)
{
    const Handle dir = OpenOwnFolder(folder);
    if (!dir.ok() || maxBytes <= 0) return {};
    // Non-blocking: a pipe planted under the name never holds the program up.
    Handle file(::openat(dir.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!file.ok() || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    QByteArray bytes(qsizetype(qMin<qint64>(maxBytes, st.st_size)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, size_t(bytes.size() - got));
        if (n <= 0) break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    return bytes;
}
