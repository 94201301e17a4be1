#include "story/StoryRemoval.h"
#include "story/StoryHandle.h"
#include "story/StoryLocks.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool IsTakingClaim(const QByteArray& name)
{
    return name.size() > 7 && name.startsWith(".taking") &&
           std::all_of(name.begin() + 7, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The typing lock and the claims of taking one over.
// The typing lock and the claims of taking one over that programs before made beside it.
bool IsOwnHiddenFolder(const QByteArray& name) { return name == TypingLockName || name.startsWith(TypingLockName + "-"); }

StoryRemoval Stopped(int error, const QString& reason, const QByteArray& name = {})
{
    return StoryRemoval{error, reason, name};
}

// Whether this program may take the name out of the folder: in a folder whose owner
// alone (with each file's own) may remove its files, as a pupil can set on a story, a
// file of someone else's stays. Checked for every name before anything goes, so that a
// story is never left half removed.
bool MayRemoveFrom(const StoryHandle& folder, const QByteArray& name)
{
    struct stat own {}, st {};
    if (::fstatat(folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (::fstat(folder.fd(), &own) != 0) return false;
    const uid_t me = ::geteuid();
    return !(own.st_mode & S_ISVTX) || me == 0 || st.st_uid == me || own.st_uid == me;
}

StoryRemoval MayNotRemove(const QByteArray& name)
{
    return Stopped(EACCES, QCoreApplication::translate("StoryRemoval", "Fablewick may not remove %1 from this story: it belongs to someone else.")
                               .arg(QFile::decodeName(name)), name);
}

// What is in the story: every name removable, or the first that is not.
StoryRemoval CheckContents(const StoryHandle& story, QByteArrayList* names)
{
    *names = story.Names();
    for (const QByteArray& name : *names) {
        const StoryHandle::Kind kind = story.KindOf(name);
        if (kind == StoryHandle::Kind::Folder) {
            if (!IsOwnHiddenFolder(name))
                return Stopped(ENOTEMPTY, QCoreApplication::translate("StoryRemoval", "It holds a folder that is not part of a story: %1")
                                              .arg(QFile::decodeName(name)), name);
            // Empty but for the claims of programs that took the lock over (empty folders).
            const StoryHandle inside(story, name);
            const QByteArrayList held = inside.Names();
            for (const QByteArray& claim : held)
                if (name != TypingLockName || !IsTypingLockClaim(claim) ||
                    inside.KindOf(claim) != StoryHandle::Kind::Folder || !StoryHandle(inside, claim).Names().isEmpty())
                    return Stopped(ENOTEMPTY, QCoreApplication::translate("StoryRemoval", "Its folder %1 is not empty.").arg(QFile::decodeName(name)),
                                   name);
            if (!held.isEmpty() && ::faccessat(story.fd(), name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
                return MayNotRemove(name);
            for (const QByteArray& claim : held)
                if (!MayRemoveFrom(inside, claim)) return MayNotRemove(name);
        } else if (name.startsWith('.') && !IsOwnHiddenStoryName(name)) {
            return Stopped(ENOTEMPTY, QCoreApplication::translate("StoryRemoval", "It holds a hidden file that Fablewick did not make: %1")
                                          .arg(QFile::decodeName(name)), name);
        }
        if (!MayRemoveFrom(story, name)) return MayNotRemove(name);
    }
    return {};
}

QByteArray HiddenName()
{
    return ".removing-" + QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 16) +
           ".story-removed";
}
}

bool IsOwnHiddenStoryName(const QByteArray& name)
{
    return name == ".telling" || name == ".earlier-name" || name == ".named" || IsTakingClaim(name) ||
           IsOwnHiddenFolder(name) || StoryHandle::IsTemporaryName(name);
}

StoryRemoval RemoveStoryWhole(const QString& storyFolder)
{
    const StoryHandle stories(FolderOfStoryFile(storyFolder));
    const QByteArray name = NameOfStoryFile(storyFolder);
    if (!stories.ok()) return Stopped(stories.error(), QCoreApplication::translate("StoryRemoval", "The saved stories folder cannot be opened."));
    const StoryHandle::Entry entry = stories.Look(name);
    if (entry.kind == StoryHandle::Kind::None) return Stopped(ENOENT, QCoreApplication::translate("StoryRemoval", "The story is not there any more."));
    // A link (or a file) under a story's name: the name goes, nothing it points to.
    if (entry.kind != StoryHandle::Kind::Folder)
        return stories.RemoveFile(name) ? StoryRemoval{} : Stopped(errno, QCoreApplication::translate("StoryRemoval", "The story cannot be removed."));

    // Opened never through a link: from here on the story is this folder, whatever has its
    // name later.
    const StoryHandle story(stories, name);
    if (!story.ok()) return Stopped(story.error(), QCoreApplication::translate("StoryRemoval", "The story folder cannot be opened."));
    QByteArrayList names;
    if (StoryRemoval check = CheckContents(story, &names); !check.ok()) return check;
    if (::faccessat(stories.fd(), name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return Stopped(errno, QCoreApplication::translate("StoryRemoval", "Fablewick may not remove the files of this story."));

    const QByteArray hidden = HiddenName();
    if (const int error = stories.RenameFolderInto(name, stories, hidden))
        return Stopped(error, QCoreApplication::translate("StoryRemoval", "The story folder cannot be moved out of the list."));
    struct stat own {};
    ::fstat(story.fd(), &own);
    const StoryHandle::Entry moved = stories.Look(hidden);
    const auto giveBack = [&] { stories.RenameFolderInto(hidden, stories, name); };
    if (moved.kind != StoryHandle::Kind::Folder || moved.inode != quint64(own.st_ino) ||
        moved.device != quint64(own.st_dev)) {
        // Swapped for something else between opening and moving: another folder goes back
        // untouched; a link or file planted under the story's name loses that name, as it
        // does when it is there from the start (nothing it points to is touched).
        if (moved.kind == StoryHandle::Kind::Folder) giveBack();
        else stories.RemoveFile(hidden);
        return Stopped(EAGAIN, QCoreApplication::translate("StoryRemoval", "The story folder was changed while it was being removed."));
    }
    // Looked at once more: nothing new came in under its old name before it moved.
    if (StoryRemoval check = CheckContents(story, &names); !check.ok()) {
        giveBack();
        return check;
    }
    for (const QByteArray& entryName : names) {
        const bool folder = story.KindOf(entryName) == StoryHandle::Kind::Folder;
        if (folder) {
            const StoryHandle inside(story, entryName);
            for (const QByteArray& claim : inside.Names()) inside.RemoveFolder(claim);
        }
        if (folder ? story.RemoveFolder(entryName) : story.RemoveFile(entryName)) continue;
        if (errno == ENOENT) continue;
        const int error = errno;
        giveBack();
        return Stopped(error, QCoreApplication::translate("StoryRemoval", "A file of the story cannot be removed: %1").arg(QFile::decodeName(entryName)),
                       entryName);
    }
    if (!stories.RemoveFolder(hidden)) {
        const int error = errno;
        giveBack();
        return Stopped(error, QCoreApplication::translate("StoryRemoval", "The story folder cannot be removed."));
    }
    return {};
}
