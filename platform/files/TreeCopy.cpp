/*
 * Copies a folder, file or link into a destination folder by working only through open folder
 * descriptors. CopyTree opens the source's parent folder and the destination folder, then passes
 * the source's last name to a Copier. copyEntry checks each entry without following links and
 * sends it to copyLink, copyFolder or copyFile. copyFolder recurses with the handles it has
 * opened, so below the top no path is looked up by name again. Each failure is recorded as a shown
 * path and the walk carries on; a false goOn sets stopped, and that ends every later copyEntry.
 */
#include "platform/files/TreeCopy.h"
#include "platform/files/FolderSharing.h"
#include "platform/files/Handle.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Lists the entries of an open folder, sorted by byte value, leaving out "." and "..". The
// descriptor is duplicated because closedir closes the one fdopendir took, while folderFd stays
// owned by the caller's Handle; on failure the list is empty.
QList<QByteArray> NamesIn(int folderFd)
{
    QList<QByteArray> names;
    const int listing = ::dup(folderFd);
    if (listing < 0) return names;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Clears the way for a new entry: removes a file or link of that name, never a folder.
bool RemoveNonFolder(int folderFd, const QByteArray& name)
{
    // ENOENT counts as success, since nothing is in the way; without AT_REMOVEDIR a folder makes
    // unlinkat fail, so the answer is false.
    return ::unlinkat(folderFd, name.constData(), 0) == 0 || errno == ENOENT;
}

// write may take fewer bytes than asked, so it loops; EINTR retries, and a zero-byte write counts
// as failure so the loop cannot spin; a size of 0 answers true at once.
bool WriteAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

class Copier {
public:
    explicit Copier(const TreeCopyWatch& watch) : m_watch(watch) {}
    // Shown paths of the entries that could not be copied, in walk order.
    QStringList failed;

    bool stopped = false;

    void copyEntry(int fromFolder, int toFolder, const QByteArray& name, const QString& shown)
    {
        // goOn is asked at every entry, links and folders included; once stopped, it is never
        // cleared and the later folder fsyncs are skipped.
        if (stopped || (m_watch.goOn && !m_watch.goOn())) {
            stopped = true;
            return;
        }
        struct stat st {};
        if (::fstatat(fromFolder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return fail(shown);
        if (S_ISLNK(st.st_mode)) return copyLink(fromFolder, toFolder, name, shown);
        if (S_ISDIR(st.st_mode)) return copyFolder(fromFolder, toFolder, name, shown);
        if (S_ISREG(st.st_mode)) return copyFile(fromFolder, toFolder, name, shown);
        // Pipes, sockets and devices are not data of the program.
    }

private:
    const TreeCopyWatch& m_watch;

    void fail(const QString& shown) { failed << shown; }

    void copyLink(int fromFolder, int toFolder, const QByteArray& name, const QString& shown)
    {
        // readlinkat neither adds a terminator nor reports truncation, so a result that fills the
        // buffer is read again with double the room (4096, 8192, ...).
        std::vector<char> target(4096);
        for (;;) {
            const ssize_t n = ::readlinkat(fromFolder, name.constData(), target.data(), target.size());
            if (n < 0) return fail(shown);
            if (size_t(n) < target.size()) {
                target[size_t(n)] = '\0';
                break;
            }
            target.resize(target.size() * 2);
        }
        // symlinkat does not replace an existing name, so the old file or link goes first; a
        // folder there makes the copy fail.
        if (!RemoveNonFolder(toFolder, name) || ::symlinkat(target.data(), toFolder, name.constData()) != 0)
            fail(shown);
    }

    // The folder of that name in toFolder: made new, or an existing real folder opened.
    // A link or file in its place is removed first.
    Handle folderToFill(int toFolder, const QByteArray& name)
    {
        // The second pass follows the removal of a link or file found in the way; if the name is
        // still taken, an invalid handle is answered.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (::mkdirat(toFolder, name.constData(), NewFolderModeIn(toFolder)) == 0) {
                Handle made = OpenFolderAt(toFolder, name);
                // Only a newly made folder takes its sharing from toFolder; an existing one is
                // left as it was.
                if (made.ok()) ShareLikeFolder(made.fd(), toFolder);
                return made;
            }
            if (errno != EEXIST) return {};
            Handle there = OpenFolderAt(toFolder, name);
            // Only ELOOP and ENOTDIR lead to removal; any other open failure is handed back as it
            // is.
            if (there.ok() || (errno != ELOOP && errno != ENOTDIR)) return there;
            if (!RemoveNonFolder(toFolder, name)) return {};
        }
        return {};
    }

    void copyFolder(int fromFolder, int toFolder, const QByteArray& name, const QString& shown)
    {
        const Handle to = folderToFill(toFolder, name);
        if (!to.ok()) return fail(shown);
        const Handle from = OpenFolderAt(fromFolder, name);
        if (!from.ok()) return fail(shown);   // unreadable, or swapped for a link meanwhile
        for (const QByteArray& entry : NamesIn(from.fd()))
            copyEntry(from.fd(), to.fd(), entry, shown + QLatin1Char('/') + QFile::decodeName(entry));
        // EINVAL, for a descriptor that does not support syncing, is not counted as a failure.
        if (m_watch.sync && !stopped && ::fsync(to.fd()) != 0 && errno != EINVAL) fail(shown);
    }

    void copyFile(int fromFolder, int toFolder, const QByteArray& name, const QString& shown)
    {
        // Non-blocking, so that a pipe swapped in for the file cannot hold the open.
        const Handle in(::openat(fromFolder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!in.ok() || ::fstat(in.fd(), &st) != 0) return fail(shown);
        // Something other than a regular file, swapped in after the fstatat, is skipped rather
        // than failed.
        if (!S_ISREG(st.st_mode)) return;
        if (m_watch.beforeFile) m_watch.beforeFile(shown);
        if (!RemoveNonFolder(toFolder, name)) return fail(shown);
        // O_EXCL with O_NOFOLLOW makes the open fail, rather than write through, if something is
        // put back at the name after the removal.
        Handle out(::openat(toFolder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            NewFileModeIn(toFolder)));
        if (!out.ok()) return fail(shown);
        ShareLikeFolder(out.fd(), toFolder);
        std::vector<char> buffer(1 << 20);
        qint64 copied = 0;
        for (;;) {
            const ssize_t n = ::read(in.fd(), buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            // At end of file n is 0, which WriteAll accepts with nothing to write, and the loop
            // breaks next.
            if (n < 0 || !WriteAll(out.fd(), buffer.data(), n)) return fail(shown);
            if (n == 0) break;
            copied += n;
        }
        if (m_watch.sync && ::fsync(out.fd()) != 0) return fail(shown);
        // A network file system may report a failed write only when the file is closed.
        if (!out.close()) return fail(shown);
        // afterFile gets the byte count only for a file copied in full.
        if (m_watch.afterFile) m_watch.afterFile(copied);
    }
};
}

QStringList CopyTree(const QString& source, const QString& destination, const TreeCopyWatch& watch)
{
    const QString from = QDir::cleanPath(source);
    const int slash = from.lastIndexOf(QLatin1Char('/'));
    // For "/home/a/story/" the cleaned path is "/home/a/story", the slash is at 7, the parent
    // "/home/a" and the name "story"; for "/story" the slash is at 0, so the parent is "/".
    const Handle fromParent = OpenFolder(slash <= 0 ? QStringLiteral("/") : from.left(slash));
    const Handle to = OpenFolder(destination);
    Copier copier(watch);
    // If either top folder cannot be opened, the whole source is reported as a single failure.
    if (!fromParent.ok() || !to.ok()) return {source};
    copier.copyEntry(fromParent.fd(), to.fd(), QFile::encodeName(from.mid(slash + 1)), from);
    // The destination is flushed last, so that the new top entry's name reaches the disk.
    if (watch.sync && !copier.stopped && ::fsync(to.fd()) != 0 && errno != EINVAL) copier.failed << destination;
    return copier.failed;
}
