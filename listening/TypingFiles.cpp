/*
 * Reads and writes a story's typing files as UTF-8 with CR LF line ends, and keeps programs
 * sharing a story folder from losing each other's typing. Writes go through QSaveFile, so a file
 * is replaced whole or not at all. Reads cap the size and report the file as absent, unreadable or
 * read. A lock directory in the story folder guards each read-compare-write, the moving aside of
 * an unreadable kept file, and the renaming after a story folder is renamed. A note holding the
 * folder's earlier name lets RenamedStoryFolder find the folder again.
 */
#include "listening/TypingFiles.h"
#include "listening/StoryFolder.h"
#include "app/modFiling.h"
#include "platform/files/FolderSharing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QSaveFile>
#include <QThread>

namespace {
QByteArray WithCrLf(const QString& text)
{
    QString out = text;
    // Every line-end form becomes a bare LF first, then each LF becomes CR LF: "a\r\nb\rc" gives
    // "a\nb\nc", then "a\r\nb\r\nc". Replacing straight away would turn CR LF into CR CR LF.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QChar(0x2029), QLatin1Char('\n'));   // paragraph and line separators of rich text
    out.replace(QChar(0x2028), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out.toUtf8();
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    ShareLikeFolder(file.handle(), QFileInfo(path).path());   // a story in a folder shared by group
    // A short write cancels, which leaves the old file untouched; commit puts the new one in its
    // place.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
}

bool WriteTypingFile(const QString& path, const QString& text)
{
    if (path.isEmpty()) return false;
    // Only this file gets a trailing CR LF. The kept copy has none, so its bytes equal
    // KeptTypingBytes of the same text.
    return WriteWhole(path, WithCrLf(text) + "\r\n");
}

QString KeptTypingPath(const QString& storyFolder)
{
    return CleanPath(storyFolder + QLatin1Char('/') + StoryNameOf(storyFolder) + QStringLiteral(".txt"));
}

bool KeepTyping(const QString& storyFolder, const QString& text)
{
    // A folder that is gone gives false, so a renamed or removed story gets no file.
    if (storyFolder.isEmpty() || !QFileInfo(storyFolder).isDir()) return false;
    return WriteWhole(KeptTypingPath(storyFolder), WithCrLf(text));
}

QString KeptTyping(const QString& storyFolder)
{
    if (storyFolder.isEmpty()) return {};
    return ReadKeptFile(KeptTypingPath(storyFolder)).text();
}

QByteArray KeptTypingBytes(const QString& text) { return WithCrLf(text); }

QString KeptFile::text() const
{
    if (state != State::Read) return {};
    QString text = QString::fromUtf8(bytes);
    // An absent or unreadable file gives empty text; a lone CR is left as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

KeptFile ReadKeptFile(const QString& path)
{
    KeptFile kept;
    const QFileInfo info(path);
    // A dangling symbolic link does not exist to QFileInfo, but it counts as unreadable rather
    // than absent, so it is never written over as if there were no file.
    if (!info.exists() && !info.isSymLink()) return kept;
    // Set before opening, so every early return from here on reports Unreadable.
    kept.state = KeptFile::State::Unreadable;
    QFile file(path);
    // A kept typing is a few pages; anything far larger is not ours to load into the box.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024) return kept;
    const qint64 size = file.size();
    QByteArray bytes = file.readAll();
    // Fewer bytes than the size (the file changed while it was read), or any read error, leaves it
    // Unreadable.
    if (bytes.size() != size || file.error() != QFileDevice::NoError) return kept;
    kept.state = KeptFile::State::Read;
    kept.bytes = std::move(bytes);
    return kept;
}

namespace {
const QString LockName = QStringLiteral(".typing-lock");
const QString EarlierNameFile = QString::fromLatin1(EarlierNameNote);

QString InFolder(const QString& folder, const QString& name)
{
    return CleanPath(folder + QLatin1Char('/') + name);
}
}

TypingLock::TypingLock(const QString& storyFolder) : m_path(InFolder(storyFolder, LockName))
{
    QDir dir;
    // Held by another program for a moment while it writes: wait a little for it.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // mkdir succeeds for one program only; a failed mkdir means another holds the lock.
        if (dir.mkdir(m_path)) {
            m_held = true;
            return;
        }
        const QFileInfo lock(m_path);
        if (!lock.exists()) {
            if (!QFileInfo(storyFolder).isDir()) return;   // the folder itself has gone
            continue;
        }
        if (lock.lastModified().secsTo(QDateTime::currentDateTime()) > StaleLockSeconds) {
            dir.rmdir(m_path);   // left by a program that stopped while it wrote
            continue;
        }
        QThread::msleep(25);
    }
}

TypingLock::~TypingLock()
{
    // Only a lock this object created is removed.
    if (m_held) QDir().rmdir(m_path);
}

KeepOutcome WriteIfUnchanged(const QString& storyFolder, const QString& path, const std::optional<QByteArray>& seen,
                             const QByteArray& bytes)
{
    if (storyFolder.isEmpty() || !QFileInfo(storyFolder).isDir()) return KeepOutcome::Failed;
    const TypingLock lock(storyFolder);
    if (!lock.held()) return KeepOutcome::Failed;
    const KeptFile now = ReadKeptFile(path);
    // With seen, the file must read and hold exactly those bytes; an empty seen matches a freshly
    // made empty file. Without seen, the file must still be absent.
    const bool unchanged = seen ? (now.state == KeptFile::State::Read && now.bytes == *seen)
                                : now.state == KeptFile::State::Absent;
    if (!unchanged) return KeepOutcome::ChangedByOthers;
    // The comparison and the write both happen under the lock.
    return WriteWhole(path, bytes) ? KeepOutcome::Written : KeepOutcome::Failed;
}

namespace {
// The first free "<stem><n>.txt" from the second on, made exclusively (empty when none).
QString NewFileNamed(const QString& folder, const QString& stem, bool numberFirstToo)
{
    // Normally tries "stem 2.txt" through "stem 999.txt"; with numberFirstToo, "stem.txt" comes
    // first. NewOnly fails on an existing file, so two programs never get the same name. A
    // vanished folder stops the search early.
    for (int n = numberFirstToo ? 1 : 2; n < 1000; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".txt") : stem + QStringLiteral(" %1.txt").arg(n);
        QFile file(InFolder(folder, name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file.fileName();
        if (!QFileInfo(folder).isDir()) return {};
    }
    return {};
}
}

QString NewTypingFileBeside(const QString& storyFolder)
{
    return NewFileNamed(storyFolder, StoryNameOf(storyFolder), false);
}

QString SetKeptTypingAside(const QString& storyFolder)
{
    const TypingLock lock(storyFolder);
    if (!lock.held()) return {};
    const QString kept = KeptTypingPath(storyFolder);
    // Only an unreadable kept file is moved; an absent or read one gives empty.
    if (ReadKeptFile(kept).state != KeptFile::State::Unreadable) return {};
    const QString aside = NewFileNamed(storyFolder, StoryNameOf(storyFolder) + QStringLiteral(" (could not be read)"),
                                       true);
    if (aside.isEmpty()) return {};
    // The empty file made to hold the name is replaced by the unreadable one.
    if (!QFile::remove(aside) || !QFile::rename(kept, aside)) {
        QFile::remove(aside);
        return {};
    }
    return QFileInfo(aside).fileName();
}

void NoteStoryFolderName(const QString& storyFolder)
{
    QString folder = CleanPath(storyFolder);
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    // Trailing slashes are chopped so that fileName is not empty: "/s/Fox.story/" gives
    // "Fox.story".
    WriteWhole(InFolder(folder, EarlierNameFile), QFileInfo(folder).fileName().toUtf8());
}

void KeptTypingTakesNewName(const QString& storyFolder)
{
    QFile note(InFolder(storyFolder, EarlierNameFile));
    if (!note.open(QIODevice::ReadOnly)) return;
    const QString earlier = QString::fromUtf8(note.readAll());
    const TypingLock lock(storyFolder);
    if (!lock.held()) return;
    const QString from = InFolder(storyFolder, StoryNameOf(earlier) + QStringLiteral(".txt"));
    const QString to = KeptTypingPath(storyFolder);
    // The move happens only when the new name is free, so a file already under that name is never
    // replaced.
    if (from != to && QFileInfo::exists(from) && !QFileInfo::exists(to)) QFile::rename(from, to);
}

QString RenamedStoryFolder(const QString& oldStoryFolder)
{
    QString old = CleanPath(oldStoryFolder);
    while (old.endsWith(QLatin1Char('/'))) old.chop(1);
    const QFileInfo info(old);
    const QByteArray oldName = info.fileName().toUtf8();
    // The story renamed last is looked at first.
    const QDir parent(info.path());
    // QDir::Time lists the most recently modified folder first; the first whose note equals the
    // old name byte for byte wins.
    for (const QString& name : parent.entryList({QStringLiteral("*.story")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Time)) {
        QFile note(InFolder(parent.filePath(name), EarlierNameFile));
        if (note.open(QIODevice::ReadOnly) && note.read(4096) == oldName) return CleanPath(parent.filePath(name));
    }
    return {};
}
