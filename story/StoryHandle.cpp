/*
 * Wraps one opened folder and does every file step relative to it with the *at calls, never
 * following a link at the last step, so the folder held stays the same folder even if its path
 * comes to name another. Reads open only plain files with a single link. Writes fill a random
 * hidden temporary name made with O_EXCL, fsync it and rename it over the target, so a reader sees
 * the old file or the new one whole. The free functions at the end split a file path into folder
 * and name and go through a fresh handle.
 */
#include "story/StoryHandle.h"
#include "platform/RenameNoReplace.h"
#include "platform/files/FolderSharing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Trailing slashes go but a lone "/" stays, so the lastIndexOf('/') splits below find the parent:
// "a/b/" gives "a/b".
QString Cleaned(const QString& folder)
{
    QString clean = QDir::cleanPath(folder);
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/'))) clean.chop(1);
    return clean;
}

// Modification time in whole milliseconds: tv_sec 10 and tv_nsec 2500000 give 10002.
qint64 MsOf(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000; }

// A second hard link makes a plain file count as Other, so another file's second name is never
// read or reported as a file.
bool CountsAsFile(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink == 1; }

// write may take only part of the buffer, so it loops; an interrupted call is retried, and any
// other error or a zero-byte write fails the whole.
bool WriteAll(int fd, const char* data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size_t(size - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += n;
    }
    return true;
}

// 48 random bits as upper-case hex (up to 12 digits) between ".fw" and ".tmp", the shape
// IsTemporaryName accepts.
QByteArray TemporaryName()
{
    return ".fw" + QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 16).toUpper() +
           ".tmp";
}
}

// An empty path fails with ENOENT without touching the disk. A path without a slash opens against
// the current folder; otherwise the parent opens first and the last part inside it, so the no-link
// rule applies at the last step. "/x" uses "/" as parent.
StoryHandle::StoryHandle(const QString& folder) : m_path(Cleaned(folder))
{
    if (folder.isEmpty()) {
        m_error = ENOENT;
        return;
    }
    const int slash = m_path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        m_dir = OpenFolderAt(AT_FDCWD, QFile::encodeName(m_path));
    } else {
        const Handle parent = OpenFolder(slash == 0 ? QStringLiteral("/") : m_path.left(slash));
        if (parent.ok()) m_dir = OpenFolderAt(parent.fd(), QFile::encodeName(m_path.mid(slash + 1)));
    }
    if (!m_dir.ok()) m_error = errno;
}

// A child of an opened folder; an empty name or one holding '/' is never opened, and a failed
// parent passes on its own error.
StoryHandle::StoryHandle(const StoryHandle& parent, const QByteArray& name)
    : m_path(parent.path() + QLatin1Char('/') + QFile::decodeName(name))
{
    if (parent.ok() && !name.isEmpty() && !name.contains('/')) m_dir = OpenFolderAt(parent.fd(), name);
    if (!m_dir.ok()) m_error = parent.ok() ? errno : parent.error();
}

StoryHandle::Kind StoryHandle::KindOf(const QByteArray& name) const
{
    struct stat st {};
    if (!ok() || name.isEmpty() || ::fstatat(fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Kind::None;
    if (CountsAsFile(st)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;
}

StoryHandle::Entry StoryHandle::Look(const QByteArray& name) const
{
    Entry entry;
    struct stat st {};
    if (!ok() || name.isEmpty() || ::fstatat(fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return entry;
    entry.kind = CountsAsFile(st) ? Kind::File : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
    entry.writtenMs = MsOf(st);
    entry.device = quint64(st.st_dev);
    entry.inode = quint64(st.st_ino);
    return entry;
}

// Device and inode of the folder held open, whatever its path names now, for comparing with a Look
// at a name.
StoryHandle::Entry StoryHandle::Self() const
{
    Entry entry;
    struct stat st {};
    if (!ok() || ::fstat(fd(), &st) != 0) return entry;
    entry.kind = S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
    entry.writtenMs = MsOf(st);
    entry.device = quint64(st.st_dev);
    entry.inode = quint64(st.st_ino);
    return entry;
}

Handle StoryHandle::OpenFile(const QByteArray& name) const
{
    if (!ok() || name.isEmpty() || name.contains('/')) return {};
    // Non-blocking for the open only: a pipe under the name opens at once and is turned away.
    Handle file(::openat(fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    // A folder, pipe or linked file that opened is refused with errno ENOENT, so callers take it
    // as a missing file.
    if (!file.ok() || ::fstat(file.fd(), &st) != 0 || !CountsAsFile(st)) {
        if (file.ok()) errno = ENOENT;
        return {};
    }
    // Blocking mode comes back so later reads wait for data like ordinary reads.
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0) return {};
    return file;
}

StoryHandle::FileBytes StoryHandle::ReadFile(const QByteArray& name, qint64 maxBytes) const
{
    return Read(name, maxBytes, false);
}

StoryHandle::FileBytes StoryHandle::ReadStart(const QByteArray& name, qint64 maxBytes) const
{
    return Read(name, maxBytes, true);
}

// ReadFile refuses a file over maxBytes with TooLarge; ReadStart reads only its first maxBytes.
// Size 100 with maxBytes 50 in start mode reads 50 bytes; a file that shrinks and ends early gives
// Failed, not a short result.
StoryHandle::FileBytes StoryHandle::Read(const QByteArray& name, qint64 maxBytes, bool startOnly) const
{
    FileBytes out;
    const Handle file = OpenFile(name);
    if (!file.ok()) {
        // A name that holds something is still a file not there, unless it is a plain file
        // that could not be opened (no right to read it).
        if (KindOf(name) == Kind::File) out.state = FileBytes::State::Failed;
        return out;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) {
        out.state = FileBytes::State::Failed;
        return out;
    }
    out.writtenMs = MsOf(st);
    if (st.st_size > maxBytes && !startOnly) {
        out.state = FileBytes::State::TooLarge;
        return out;
    }
    QByteArray bytes(qsizetype(qMin<qint64>(st.st_size, maxBytes)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    if (got != bytes.size()) {
        out.state = FileBytes::State::Failed;
        return out;
    }
    out.state = FileBytes::State::Read;
    out.bytes = std::move(bytes);
    return out;
}

qint64 StoryHandle::FileWrittenMs(const QByteArray& name) const
{
    struct stat st {};
    if (!ok() || name.isEmpty() || ::fstatat(fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !CountsAsFile(st))
        return -1;
    return MsOf(st);
}

template <typename Fill>
bool StoryHandle::Replace(const QByteArray& name, Fill fill) const
{
    if (!ok() || name.isEmpty() || name.contains('/')) return false;
    // A folder under the name is never replaced (renaming a file over it would fail late).
    if (KindOf(name) == Kind::Folder) return false;
    // Up to 16 temporary names are tried; only a clash (EEXIST) moves on, any other open error
    // ends at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray temp = TemporaryName();
        // The usual rights (the umask applies); the group's follow where the folder is shared.
        Handle file(::openat(fd(), temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.ok()) {
            if (errno == EEXIST) continue;
            return false;
        }
        // Only the file made here is given the folder's group and bits.
        ShareLikeFolder(file.fd(), fd());
        // fsync comes before the rename so the target name never points at bytes not yet on disk.
        const bool written = fill(file.fd()) && ::fsync(file.fd()) == 0;
        // On a failed close, fill or rename the temporary file is removed and the target keeps its
        // old content.
        if (!file.close() || !written || ::renameat(fd(), temp.constData(), fd(), name.constData()) != 0) {
            ::unlinkat(fd(), temp.constData(), 0);
            return false;
        }
        return true;
    }
    return false;
}

bool StoryHandle::WriteFile(const QByteArray& name, const QByteArray& bytes) const
{
    return Replace(name, [&](int out) { return WriteAll(out, bytes.constData(), bytes.size()); });
}

// Copies in 1 MiB chunks; an empty read ends the loop, and the copy counts only when the source is
// at its end, so a read error midway fails the replace.
bool StoryHandle::WriteFileFrom(const QByteArray& name, QIODevice& source) const
{
    return Replace(name, [&](int out) {
        QByteArray chunk;
        while (!(chunk = source.read(1 << 20)).isEmpty())
            if (!WriteAll(out, chunk.constData(), chunk.size())) return false;
        return source.atEnd();
    });
}

// Unlike WriteFile, this takes the name itself with O_EXCL: anything already there, a link
// included, gives Exists, so two writers can never both make it.
StoryHandle::NewFile StoryHandle::CreateFile(const QByteArray& name, const QByteArray& bytes) const
{
    if (!ok() || name.isEmpty() || name.contains('/')) return NewFile::Failed;
    Handle file(::openat(fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.ok()) return errno == EEXIST ? NewFile::Exists : NewFile::Failed;
    ShareLikeFolder(file.fd(), fd());
    // Made all the same when the bytes did not all go: the name is this program's now.
    WriteAll(file.fd(), bytes.constData(), bytes.size());
    file.close();
    return NewFile::Made;
}

bool StoryHandle::RemoveFile(const QByteArray& name) const
{
    return ok() && !name.isEmpty() && !name.contains('/') && ::unlinkat(fd(), name.constData(), 0) == 0;
}

namespace {
// Checks both handles, both names and the source's kind before renaming, answering errno values;
// EBADF stands in when a failed handle kept no error.
int RenameKind(const StoryHandle& from, const QByteArray& name, const StoryHandle& target, const QByteArray& to,
               StoryHandle::Kind kind)
{
    if (!from.ok()) return from.error() ? from.error() : EBADF;
    if (!target.ok()) return target.error() ? target.error() : EBADF;
    if (name.isEmpty() || to.isEmpty() || name.contains('/') || to.contains('/')) return EINVAL;
    if (from.KindOf(name) != kind) return ENOENT;
    return RenameNoReplaceAt(from.fd(), name, target.fd(), to);
}
}

int StoryHandle::RenameFile(const QByteArray& from, const QByteArray& to) const
{
    return RenameKind(*this, from, *this, to, Kind::File);
}

// Moves whatever is under the name, links and other entries too, to another name in the same
// folder; only a missing name gives ENOENT.
int StoryHandle::RenameAside(const QByteArray& from, const QByteArray& to) const
{
    if (!ok()) return m_error ? m_error : EBADF;
    if (from.isEmpty() || to.isEmpty() || from.contains('/') || to.contains('/')) return EINVAL;
    if (KindOf(from) == Kind::None) return ENOENT;
    return RenameNoReplaceAt(fd(), from, fd(), to);
}

int StoryHandle::RenameFileInto(const QByteArray& from, const StoryHandle& target, const QByteArray& to) const
{
    return RenameKind(*this, from, target, to, Kind::File);
}

int StoryHandle::RenameFolderInto(const QByteArray& from, const StoryHandle& target, const QByteArray& to) const
{
    return RenameKind(*this, from, target, to, Kind::Folder);
}

// Only mkdirat decides the answer; Made holds even when reopening the new folder to share its
// group fails.
StoryHandle::NewFolder StoryHandle::MakeFolder(const QByteArray& name) const
{
    if (!ok() || name.isEmpty() || name.contains('/')) return NewFolder::Failed;
    if (::mkdirat(fd(), name.constData(), NewFolderModeIn(fd())) != 0)
        return errno == EEXIST ? NewFolder::Exists : NewFolder::Failed;
    const Handle made = OpenFolderAt(fd(), name);
    if (made.ok()) ShareLikeFolder(made.fd(), fd());
    return NewFolder::Made;
}

bool StoryHandle::RemoveFolder(const QByteArray& name) const
{
    return ok() && !name.isEmpty() && !name.contains('/') && ::unlinkat(fd(), name.constData(), AT_REMOVEDIR) == 0;
}

// The folder's own file system clock: a fresh temporary file's modification time is read and the
// file removed at once, so the answer compares with the times files there get. After 4 clashing
// names, or any other failure, the local clock answers.
qint64 StoryHandle::NowMs() const
{
    for (int attempt = 0; ok() && attempt < 4; ++attempt) {
        const QByteArray temp = TemporaryName();
        const Handle file(::openat(fd(), temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.ok()) {
            if (errno == EEXIST) continue;
            break;
        }
        struct stat st {};
        const bool stated = ::fstat(file.fd(), &st) == 0;
        ::unlinkat(fd(), temp.constData(), 0);
        if (stated) return MsOf(st);
        break;
    }
    return QDateTime::currentMSecsSinceEpoch();
}

QByteArrayList StoryHandle::Names() const
{
    QByteArrayList names;
    // A fresh open of "." gives fdopendir a descriptor of its own to own and close, leaving the
    // handle's descriptor open and its position untouched.
    const int listing = ok() ? ::openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    ::closedir(dir);
    return names;
}

// ".fw3A.tmp" is a temporary name; ".fw.tmp" (no digits) and ".fw3a.tmp" (lower case) are not.
bool StoryHandle::IsTemporaryName(const QByteArray& name)
{
    if (!name.startsWith(".fw") || !name.endsWith(".tmp") || name.size() <= 7) return false;
    for (const char c : name.mid(3, name.size() - 7))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

QString FolderOfStoryFile(const QString& filePath)
{
    const QString clean = Cleaned(filePath);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    // A bare name's folder is ".", "/x" gives "/", "a/b/c" gives "a/b".
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : clean.left(slash);
}

QByteArray NameOfStoryFile(const QString& filePath)
{
    const QString clean = Cleaned(filePath);
    return QFile::encodeName(clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1));
}

// Each call opens the folder anew, so the file is reached through whatever the folder path names
// at that moment.
Handle OpenStoryFile(const QString& filePath)
{
    return StoryHandle(FolderOfStoryFile(filePath)).OpenFile(NameOfStoryFile(filePath));
}

bool HasStoryFile(const QString& filePath)
{
    return StoryHandle(FolderOfStoryFile(filePath)).HasFile(NameOfStoryFile(filePath));
}
