#pragma once
// The files a typed story goes into: the text file the pupil saves through the save
// dialog, and the copy of the typing kept in the story's own folder so that nothing
// typed is lost when the program stops. Both are plain UTF-8 text with CR LF line ends,
// written beside the old file and renamed over it (whole or not at all).
#include "story/StoryHandle.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Writes the text and one CR LF after it. False when the file could not be written.
bool WriteTypingFile(const QString& path, const QString& text);

// The kept typing of a story: the story's name + ".txt" in its folder. It matches none
// of the patterns of the recording or the pictures, and a file is not a story folder.
QString KeptTypingPath(const QString& storyFolder);

// Keeps the text with the story. Never creates the story folder: a folder that has gone
// (renamed or removed meanwhile) gets nothing. False when nothing could be written.
bool KeepTyping(const QString& storyFolder, const QString& text);

// The typing kept with the story; empty when there is none.
QString KeptTyping(const QString& storyFolder);

// The text as written to a kept typing file (CR LF line ends, UTF-8).
QByteArray KeptTypingBytes(const QString& text);

// A kept typing file as it stands on disk.
struct KeptFile {
    enum class State { Absent, Read, Unreadable };
    State state = State::Absent;
    QByteArray bytes;   // as on disk, when read
    QString text() const;
};
// Reads a kept typing file; one that cannot be read whole (no access, far too large, a
// read that breaks off) is Unreadable, never empty.
KeptFile ReadKeptFile(const QString& path);

// The story folder's typing lock, so that two programs on a shared folder never write
// the kept typing at the same moment: a folder made exclusively (which holds on a
// network share too) and removed again. One left by a program that stopped is taken
// over once it is StaleLockSeconds old by the clock of the folder's file system, by
// making a claim inside it (see TakeOver); a program removes no lock but its own.
class TypingLock {
public:
    static constexpr int StaleLockSeconds = 10;
    explicit TypingLock(const QString& storyFolder);
    ~TypingLock();
    TypingLock(const TypingLock&) = delete;
    TypingLock& operator=(const TypingLock&) = delete;
    bool held() const { return m_held; }

private:
    bool TakeOver(const StoryHandle& story, const StoryHandle::Entry& stale);
    QString m_folder;
    StoryHandle::Entry m_lock;
    qint64 m_claim = -1;   // the claim this program took the lock over with
    bool m_held = false;
};

// Writes the bytes over the file only when the file still holds what was seen there
// (nothing: no file) - otherwise someone else has written it since, and it is left alone.
enum class KeepOutcome { Written, ChangedByOthers, Failed };
KeepOutcome WriteIfUnchanged(const QString& storyFolder, const QString& path, const std::optional<QByteArray>& seen,
                             const QByteArray& bytes);

// A new file of its own for a pupil's typing beside the story's kept typing:
// "<name> 2.txt", "<name> 3.txt"..., made exclusively. Empty when none could be made.
QString NewTypingFileBeside(const QString& storyFolder);

// Moves a kept typing that could not be read out of the way, never overwriting it:
// "<name> (could not be read).txt" (" 2", " 3"... when taken). The new file name, or
// empty when it could not be moved.
QString SetKeptTypingAside(const QString& storyFolder);

// A story renamed while someone may be typing it. Before the folder is renamed, it notes
// its name so far inside itself; once renamed, the kept typing named after the old name
// takes the new one (unless a typing of the new name is there already).
// The note is a hidden file of the story's own, removed with the story.
inline constexpr char EarlierNameNote[] = ".earlier-name";
void NoteStoryFolderName(const QString& storyFolder);
void KeptTypingTakesNewName(const QString& storyFolder);
// Where a story folder went when it was renamed: the story folder beside it that notes
// the old name; empty when none does.
QString RenamedStoryFolder(const QString& oldStoryFolder);
