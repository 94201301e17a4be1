#include "story/TypingFiles.h"
#include "story/StoryFolder.h"
#include "platform/modFiling.h"
#include "platform/files/FolderSharing.h"
#include "story/StoryHandle.h"
#include "story/StoryLocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <QCoreApplication>

namespace {
QByteArray WithCrLf(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QChar(0x2029), QLatin1Char('\n'));   // paragraph and line separators of rich text
    out.replace(QChar(0x2028), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out.toUtf8();
}

// A file of a story: through the story folder's handle (pupils may plant anything there).
bool WriteStoryFile(const QString& path, const QByteArray& bytes)
{
    return StoryHandle(FolderOfStoryFile(path)).WriteFile(NameOfStoryFile(path), bytes);
}

// A file the pupil chose in the save dialog, anywhere.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    ShareLikeFolder(file.handle(), QFileInfo(path).path());   // a story in a folder shared by group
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
    return WriteWhole(path, WithCrLf(text) + "\r\n");
}

QString KeptTypingPath(const QString& storyFolder)
{
    return CleanPath(storyFolder + QLatin1Char('/') + StoryNameOf(storyFolder) + QStringLiteral(".txt"));
}

bool KeepTyping(const QString& storyFolder, const QString& text)
{
    if (storyFolder.isEmpty()) return false;
    return WriteStoryFile(KeptTypingPath(storyFolder), WithCrLf(text));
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

KeptFile ReadKeptFile(const QString& path)
{
    KeptFile kept;
    // A link, pipe, folder or second name of another file under the typing's name is never
    // read, and never written through: it is unreadable, so it is moved out of the way and
    // the pupil told. A kept typing is a few pages; anything far larger is not ours to load.
    const StoryHandle story(FolderOfStoryFile(path));
    const QByteArray name = NameOfStoryFile(path);
    if (story.KindOf(name) == StoryHandle::Kind::None) return kept;
    kept.state = KeptFile::State::Unreadable;
    StoryHandle::FileBytes read = story.ReadFile(name, 16 * 1024 * 1024);
    if (!read.read()) return kept;
    kept.state = KeptFile::State::Read;
    kept.bytes = std::move(read.bytes);
    return kept;
}

namespace {

QString InFolder(const QString& folder, const QString& name)
{
    return CleanPath(folder + QLatin1Char('/') + name);
}
}

TypingLock::TypingLock(const QString& storyFolder)
{
    const StoryHandle story(storyFolder);
    if (!story.ok()) return;   // the folder itself has gone
    const QByteArray& lock = TypingLockName;
    // Held by another program for a moment while it writes: wait a little for it.
    for (int attempt = 0; attempt < 40; ++attempt) {
        switch (story.MakeFolder(lock)) {
        case StoryHandle::NewFolder::Made:
            m_folder = story.path();
            m_lock = story.Look(lock);
            m_held = true;
            return;
        case StoryHandle::NewFolder::Failed: return;
        case StoryHandle::NewFolder::Exists: break;
        }
        const StoryHandle::Entry seen = story.Look(lock);
        if (seen.kind == StoryHandle::Kind::None) continue;   // let go meanwhile
        if (seen.kind != StoryHandle::Kind::Folder) {
            story.RemoveFile(lock);   // planted under the lock's name: never a lock
            continue;
        }
        // Its age by the clock of the folder's own file system: a share's clock minutes away
        // from this machine's never makes a lock in use look left behind.
        if (story.NowMs() - seen.writtenMs > qint64(StaleLockSeconds) * 1000 && TakeOver(story, seen)) return;
        QThread::msleep(25);
    }
}

bool TypingLock::TakeOver(const StoryHandle& story, const StoryHandle::Entry& stale)
{
    // Left by a program that stopped while it wrote. Taken by making a claim inside that
    // very folder, named by the time it was found left over at: every program that found it
    // so makes the same name, and one only succeeds. The claim makes the lock fresh again,
    // and a folder that is not empty is never replaced by a rename nor removed, so no one
    // else takes it meanwhile.
    const QByteArray& lock = TypingLockName;
    const StoryHandle held(story, lock);
    const StoryHandle::Entry now = held.Self();
    // Still the folder found left over, unchanged since (no one has claimed it meanwhile).
    if (!now.sameAs(stale) || now.writtenMs != stale.writtenMs) return false;
    const qint64 second = stale.writtenMs / 1000;
    if (held.MakeFolder(TypingLockClaimName(second)) != StoryHandle::NewFolder::Made) return false;
    m_folder = story.path();
    m_lock = stale;
    m_claim = second;
    m_held = true;
    return true;
}

TypingLock::~TypingLock()
{
    if (!m_held) return;
    // Only the lock this program made or took: one taken over meanwhile holds a later claim
    // and stays (it cannot be removed while not empty).
    const StoryHandle story(m_folder);
    const QByteArray& lock = TypingLockName;
    if (!story.Look(lock).sameAs(m_lock)) return;
    if (m_claim >= 0) {
        // This program's claim and those of programs that took it before and stopped.
        const StoryHandle held(story, lock);
        for (const QByteArray& name : held.Names())
            if (const qint64 second = TypingLockClaimSecond(name); second >= 0 && second <= m_claim) held.RemoveFolder(name);
    }
    story.RemoveFolder(lock);
}

KeepOutcome WriteIfUnchanged(const QString& storyFolder, const QString& path, const std::optional<QByteArray>& seen,
                             const QByteArray& bytes)
{
    if (storyFolder.isEmpty()) return KeepOutcome::Failed;
    const TypingLock lock(storyFolder);
    if (!lock.held()) return KeepOutcome::Failed;
    const KeptFile now = ReadKeptFile(path);
    const bool unchanged = seen ? (now.state == KeptFile::State::Read && now.bytes == *seen)
                                : now.state == KeptFile::State::Absent;
    if (!unchanged) return KeepOutcome::ChangedByOthers;
    return WriteStoryFile(path, bytes) ? KeepOutcome::Written : KeepOutcome::Failed;
}

namespace {
// The first free "<stem><n>.txt" from the second on, made exclusively (empty when none).
QString NewFileNamed(const QString& folder, const QString& stem, bool numberFirstToo)
{
    const StoryHandle story(folder);
    for (int n = numberFirstToo ? 1 : 2; story.ok() && n < 1000; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".txt") : stem + QStringLiteral(" %1.txt").arg(n);
        switch (story.CreateFile(QFile::encodeName(name), {})) {
        case StoryHandle::NewFile::Made: return InFolder(story.path(), name);
        case StoryHandle::NewFile::Exists: continue;
        case StoryHandle::NewFile::Failed: return {};
        }
    }
    return {};
}

// The first free "<stem><n>.txt" that the file takes, renamed without replacing.
QString RenameToFreeName(const StoryHandle& story, const QByteArray& from, const QString& stem)
{
    for (int n = 1; story.ok() && n < 1000; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".txt") : stem + QStringLiteral(" %1.txt").arg(n);
        const int error = story.RenameAside(from, QFile::encodeName(name));
        if (error == 0) return name;
        if (error != EEXIST) return {};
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
    if (ReadKeptFile(kept).state != KeptFile::State::Unreadable) return {};
    return RenameToFreeName(StoryHandle(storyFolder), NameOfStoryFile(kept),
                            StoryNameOf(storyFolder) + QCoreApplication::translate("TypingFiles", " (could not be read)"));
}

void NoteStoryFolderName(const QString& storyFolder)
{
    QString folder = CleanPath(storyFolder);
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    StoryHandle(folder).WriteFile(EarlierNameNote, QFile::encodeName(QFileInfo(folder).fileName()));
}

void KeptTypingTakesNewName(const QString& storyFolder)
{
    const StoryHandle story(storyFolder);
    const StoryHandle::FileBytes note = story.ReadFile(EarlierNameNote, 4096);
    if (!note.read()) return;
    const QString earlier = QString::fromUtf8(note.bytes);
    const TypingLock lock(storyFolder);
    if (!lock.held()) return;
    const QByteArray from = QFile::encodeName(StoryNameOf(earlier) + QStringLiteral(".txt"));
    const QByteArray to = NameOfStoryFile(KeptTypingPath(storyFolder));
    // Never over a typing of the new name, nor over anything planted under it.
    if (from != to) story.RenameFile(from, to);
}

QString RenamedStoryFolder(const QString& oldStoryFolder)
{
    QString old = CleanPath(oldStoryFolder);
    while (old.endsWith(QLatin1Char('/'))) old.chop(1);
    const QFileInfo info(old);
    const QByteArray oldName = QFile::encodeName(info.fileName());
    const StoryHandle stories(info.path());
    // The story renamed last is looked at first.
    const QDir parent(info.path());
    for (const QString& name : parent.entryList({QStringLiteral("*.story")}, QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Time)) {
        const StoryHandle story(stories, QFile::encodeName(name));
        if (story.ReadFile(EarlierNameNote, 4096).bytes == oldName) return story.path();
    }
    return {};
}
