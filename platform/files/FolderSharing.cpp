/*
 * Works out the mode and group of anything made inside a folder from that folder's own bits. Share
 * copies the folder's group and group bits only when the folder is set-group-ID and
 * group-writable. MakeNewFolder ties these together: it creates the folder with the parent's bits,
 * reopens it by name without following a link, then shares it like the parent.
 */
#include "platform/files/FolderSharing.h"
#include "platform/files/Handle.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool IsShared(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISGID) && (folder.st_mode & S_IWGRP);
}

void Share(int fd, const struct stat& folder)
{
    if (!IsShared(folder)) return;
    struct stat now {};
    if (::fstat(fd, &now) != 0) return;
    // The group first: changing it clears set-group-ID, which the mode then gives back.
    if (now.st_gid != folder.st_gid && ::fchown(fd, uid_t(-1), folder.st_gid) != 0) return;
    const bool isFolder = S_ISDIR(now.st_mode);
    // Folders take the parent's group rwx bits; files take only its group read and write bits.
    const mode_t group = folder.st_mode & (isFolder ? S_IRWXG : S_IRGRP | S_IWGRP);
    // 07707 drops the present group bits and set-user-ID is cleared. With a parent of 02775, a new
    // file at 0644 becomes 0664 and a new folder at 0755 becomes 02775.
    const mode_t mode = (now.st_mode & 07707 & ~mode_t(S_ISUID)) | group | (isFolder ? S_ISGID : 0);
    if (mode != (now.st_mode & 07777)) (void)::fchmod(fd, mode);
}

mode_t BitsOf(int parentFd)
{
    struct stat folder {};
    // When the parent cannot be read, 0755 is used as if it were its mode.
    if (::fstat(parentFd, &folder) != 0) return 0755;
    return folder.st_mode & 0777;
}
}

bool IsSharedByGroup(const QString& folder)
{
    struct stat st {};
    return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && IsShared(st);
}

// With a parent of 0775 a file asks for 0664. The owner always keeps read and write, and the
// kernel then applies the umask.
unsigned NewFileModeIn(int parentFd) { return (BitsOf(parentFd) & 0666) | S_IRUSR | S_IWUSR; }

unsigned NewFolderModeIn(int parentFd) { return BitsOf(parentFd) | S_IRWXU; }

void ShareLikeFolder(int fd, int parentFd)
{
    struct stat folder {};
    if (::fstat(parentFd, &folder) == 0) Share(fd, folder);
}

void ShareLikeFolder(int fd, const QString& folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) == 0) Share(fd, st);
}

NewFolder MakeNewFolder(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const Handle parent = OpenFolder(slash <= 0 ? QStringLiteral("/") : clean.left(slash));
    if (!parent.ok()) return NewFolder::Failed;
    const QByteArray name = QFile::encodeName(clean.mid(slash + 1));
    if (::mkdirat(parent.fd(), name.constData(), NewFolderModeIn(parent.fd())) != 0)
        return errno == EEXIST ? NewFolder::Exists : NewFolder::Failed;
    const Handle made = OpenFolderAt(parent.fd(), name);
    // The folder exists by now, so Made is answered even when reopening it fails; only the sharing
    // is skipped then.
    if (made.ok()) ShareLikeFolder(made.fd(), parent.fd());
    return NewFolder::Made;
}
