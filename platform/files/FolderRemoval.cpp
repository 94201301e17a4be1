/*
 * Removes a folder that others may write in, working through descriptors rather than paths. The
 * parent is opened by path and the folder by name without following a link. The listed entries are
 * unlinked relative to that folder's descriptor, and the folder is removed by name from the parent
 * last.
 */
#include "platform/files/FolderRemoval.h"
#include "platform/files/Handle.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QList<QByteArray> NamesToRemoveIn(int folderFd, const QByteArrayList& ownHiddenFiles)
{
    QList<QByteArray> names;
    // A copy is listed because closedir closes the descriptor it was given, while the folder's own
    // handle must stay open for the unlinkat calls.
    const int listing = ::dup(folderFd);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Names starting with '.', "." and ".." among them, are kept out unless ownHiddenFiles
        // names them.
        if (!name.startsWith('.') || ownHiddenFiles.contains(name)) names << name;
    }
    ::closedir(dir);
    return names;
}
}

int RemoveFolderWithFiles(const QString& path, const QByteArrayList& ownHiddenFiles)
{
    const QString clean = QDir::cleanPath(path);
    // For "/data/story" the last slash is at 5, so the parent is "/data" and the name is "story";
    // for "/story" the slash is at 0 and the parent is "/".
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const Handle parent = OpenFolder(slash <= 0 ? QStringLiteral("/") : clean.left(slash));
    if (!parent.ok()) return errno;
    const QByteArray name = QFile::encodeName(clean.mid(slash + 1));

    struct stat st {};
    if (::fstatat(parent.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISLNK(st.st_mode)) return ::unlinkat(parent.fd(), name.constData(), 0) == 0 ? 0 : errno;

    const Handle folder = OpenFolderAt(parent.fd(), name);
    if (!folder.ok()) return errno;   // swapped for a link or a file meanwhile: nothing is touched
    for (const QByteArray& entry : NamesToRemoveIn(folder.fd(), ownHiddenFiles)) {
        if (::fstatat(folder.fd(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
        // A subfolder, pipe or device stays behind, so the final removal of the folder fails
        // because it is not empty.
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;   // the folder stays, and says so below
        if (::unlinkat(folder.fd(), entry.constData(), 0) != 0) return errno;
    }
    // By name once more, but only ever an empty folder: a link put there meanwhile is refused.
    return ::unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR) == 0 ? 0 : errno;
}
