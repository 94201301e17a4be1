/*
 * Opens a story picture by its name through the story folder's handle and decodes it from that
 * open descriptor. A failed open becomes a plain-words problem chosen by what kind of entry holds
 * the name.
 */
#include "story/StoryPicture.h"
#include "story/StoryHandle.h"
#include <QCoreApplication>

QString NotAStoryPicture() { return QCoreApplication::translate("StoryPicture", "This picture is not a plain file of the story (a link or something else has its name), so it is not read."); }

LoadedPicture LoadStoryPicture(const QString& path, const QSize& fitInto)
{
    const StoryHandle story(FolderOfStoryFile(path));
    const QByteArray name = NameOfStoryFile(path);
    const Handle file = story.OpenFile(name);
    if (!file.ok()) {
        LoadedPicture out;
        // The kind is looked up only after the open failed. No entry means not found, a plain file
        // means it could not be opened, and anything else (such as a link or folder) gets
        // NotAStoryPicture.
        out.problem = story.KindOf(name) == StoryHandle::Kind::None ? QCoreApplication::translate("StoryPicture", "The picture file could not be found.")
                      : story.KindOf(name) == StoryHandle::Kind::File
                          ? QCoreApplication::translate("StoryPicture", "The picture file could not be opened.")
                          : NotAStoryPicture();
        return out;
    }
    // Read from the file opened here, whatever has its name by then.
    return LoadOpenPictureFile(file.fd(), fitInto);
}
