#pragma once
// A story folder, reached through one handle. Pupils may write in the saved stories
// folder and so in every story folder: anything can be planted under a story file's name.
// Every file is opened relative to the folder's handle, never through a link and without
// waiting (a named pipe never holds the program up), and counts only when it is a plain
// file with a single name. A link, pipe, device, socket, folder or second name of another
// file (a hard link to a teacher's file) under a story file's name counts as not there.
// Files are written whole: made beside under a new name, written, synced, and renamed over
// the name, so whatever was planted there loses its name and nothing it points to is ever
// written. Renames never replace and never copy.
// On an sshfs share links, pipes, devices and sockets show as what they are, and a pipe
// opens at once (its opening never reaches the server), so they count as not there too.
// But sshfs gives every file one name: a second name of a teacher's file made on such a
// share cannot be told from a story's own file. Nothing is ever written through it (the
// new file takes its name); it is read as the story's.
#include "platform/files/Handle.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QIODevice>
#include <QString>

class StoryHandle {
public:
    StoryHandle() = default;
    // Opens the folder; the way to it may pass links the program chose, its own name never.
    explicit StoryHandle(const QString& folder);
    // Opens the folder name inside the open folder parent, never through a link.
    StoryHandle(const StoryHandle& parent, const QByteArray& name);
    StoryHandle(StoryHandle&&) noexcept = default;
    StoryHandle& operator=(StoryHandle&&) noexcept = default;

    bool ok() const { return m_dir.ok(); }
    int fd() const { return m_dir.fd(); }
    // The folder's path, cleaned, without a trailing "/".
    const QString& path() const { return m_path; }
    // The errno of opening the folder, when not ok.
    int error() const { return m_error; }

    // What has a name in the folder, links never followed.
    enum class Kind { None, File, Folder, Other };   // File: a plain file with one name only
    Kind KindOf(const QByteArray& name) const;
    bool HasFile(const QByteArray& name) const { return KindOf(name) == Kind::File; }
    // What has the name, with its modification time (ms since the epoch, the folder's file
    // system's clock) and its identity on this machine.
    struct Entry {
        Kind kind = Kind::None;
        qint64 writtenMs = -1;
        quint64 device = 0, inode = 0;
        bool sameAs(const Entry& other) const { return kind != Kind::None && device == other.device && inode == other.inode; }
    };
    Entry Look(const QByteArray& name) const;
    // The same for the open folder itself, whatever has its name now.
    Entry Self() const;

    // Opens a story file for reading (blocking reads from then on); closed when the name
    // holds anything but a plain file with one name.
    Handle OpenFile(const QByteArray& name) const;

    struct FileBytes {
        enum class State { Absent, Read, TooLarge, Failed };
        State state = State::Absent;
        QByteArray bytes;       // when Read
        qint64 writtenMs = -1;  // the file's modification time on its file system, when there
        bool read() const { return state == State::Read; }
    };
    // The whole file, when it is no larger than maxBytes.
    FileBytes ReadFile(const QByteArray& name, qint64 maxBytes) const;
    // The file's first maxBytes at most (all of it when shorter).
    FileBytes ReadStart(const QByteArray& name, qint64 maxBytes) const;
    // The file's modification time in ms since the epoch (its file system's clock); -1 when
    // the name holds no plain file of one name.
    qint64 FileWrittenMs(const QByteArray& name) const;

    // Writes the file whole (see above). The new file takes the folder's sharing (group and
    // group bits of a folder shared by group); no file it did not make is ever changed.
    // False when it could not be written: the old file, if any, is as it was.
    bool WriteFile(const QByteArray& name, const QByteArray& bytes) const;
    // The same with the bytes read from source to its end (a picture copied in).
    bool WriteFileFrom(const QByteArray& name, QIODevice& source) const;

    // Makes the file only when nothing has its name (exclusive, on a network share too).
    enum class NewFile { Made, Exists, Failed };
    NewFile CreateFile(const QByteArray& name, const QByteArray& bytes) const;

    // Removes the name when it is not a folder (a link loses the link only).
    bool RemoveFile(const QByteArray& name) const;
    // Renames a plain file of this folder to a name nothing has (a dangling link is
    // something), in this folder or in another on the same file system. 0 or the errno
    // (EEXIST: the name is taken; ENOENT: from holds no plain file of one name).
    int RenameFile(const QByteArray& from, const QByteArray& to) const;
    int RenameFileInto(const QByteArray& from, const StoryHandle& target, const QByteArray& to) const;
    // Moves whatever has the name (a link stays a link, a folder a folder) to a name in
    // this folder that nothing has: something planted out of the way of a story file.
    int RenameAside(const QByteArray& from, const QByteArray& to) const;
    // The same for a real folder of this folder (a story folder in the stories folder).
    int RenameFolderInto(const QByteArray& from, const StoryHandle& target, const QByteArray& to) const;

    // A folder of the program's own inside (a lock): made exclusively, with the sharing of
    // this folder.
    enum class NewFolder { Made, Exists, Failed };
    NewFolder MakeFolder(const QByteArray& name) const;
    bool RemoveFolder(const QByteArray& name) const;   // only an empty one

    // The time now by the clock of the folder's file system (a share's server keeps its
    // own): the modification time of a file just made in the folder, then removed. Ages of
    // files there are measured against it, so a share whose clock is minutes away from this
    // machine's never makes a fresh file look old or an old one fresh. This machine's clock
    // when no file can be made.
    qint64 NowMs() const;

    // Every name in the folder ("." and ".." left out), in no order.
    QByteArrayList Names() const;

    // Names the program's files are made under before they get their own: hidden,
    // "." + "fw" + hexadecimal digits + ".tmp".
    static bool IsTemporaryName(const QByteArray& name);

private:
    FileBytes Read(const QByteArray& name, qint64 maxBytes, bool startOnly) const;
    template <typename Fill>
    bool Replace(const QByteArray& name, Fill fill) const;

    Handle m_dir;
    QString m_path;
    int m_error = 0;
};

// The story folder's path for a file path inside it, and the file's name.
QString FolderOfStoryFile(const QString& filePath);
QByteArray NameOfStoryFile(const QString& filePath);

// Opens the story file at path for reading through its story folder's handle, as
// OpenFile does: closed when the name holds anything but a plain file of one name.
Handle OpenStoryFile(const QString& filePath);
// True when the story file at path is a plain file of one name.
bool HasStoryFile(const QString& filePath);
