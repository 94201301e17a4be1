/*
 * Reads what a story folder holds: its name from the path, its files filtered by name patterns,
 * its recordings kept only when StoryHandle sees each as a plain file with one link, and whether
 * the path is a real folder reached step by step.
 */
#include "story/StoryFolder.h"
#include "platform/modFiling.h"
#include "story/StoryHandle.h"
#include "platform/files/Handle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString StoryNameOf(const QString& storyFolder)
{
    QString last = CleanPath(storyFolder);
    while (last.size() > 1 && last.endsWith(QLatin1Char('/'))) last.chop(1);
    // With no slash lastIndexOf gives -1, so mid(0) keeps the whole; "a/Fox.story" gives
    // "Fox.story", then "Fox" below.
    last = last.mid(last.lastIndexOf(QLatin1Char('/')) + 1);
    if (last.endsWith(QLatin1String(".story"))) last.chop(6);
    return last;
}

QStringList FilesMatching(const QString& folder, const QStringList& patterns)
{
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    // A missing folder answers like an empty one, with no names.
    if (!dir.exists()) return {};
    return dir.entryList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList StoryRecordings(const QString& storyFolder)
{
    // The sound readers open the recording by its path: a link or a second name of another
    // file planted as a recording is never one.
    QStringList recordings = FilesMatching(storyFolder, {QStringLiteral("*.wav")});
    if (recordings.isEmpty()) return recordings;
    const StoryHandle story(storyFolder);
    // One handle on the folder checks every name; links and files with a second hard link are
    // dropped from the list.
    recordings.removeIf([&](const QString& name) { return !story.HasFile(QFile::encodeName(name)); });
    return recordings;
}

QStringList StoryPictures(const QString& storyFolder)
{
    return FilesMatching(storyFolder, {QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.wmf"),
                                       QStringLiteral("*.bmp")});
}

bool IsStoryFolder(const QString& storyFolder)
{
    const QFileInfo info(CleanFolderPath(storyFolder));
    // A path whose last part is empty, such as "/", is never a story folder.
    if (info.fileName().isEmpty()) return false;
    const Handle parent = OpenFolder(info.path());
    return parent.ok() && OpenFolderAt(parent.fd(), QFile::encodeName(info.fileName())).ok();
}
