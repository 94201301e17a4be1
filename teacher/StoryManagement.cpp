/*
 * Helpers for the saved stories. They turn a folder listing into story names, give a story's
 * folder path, and delete one story folder, returning the error number and text to report when
 * that fails.
 */
#include "teacher/StoryManagement.h"
#include "app/modFiling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList StoryNames(const QStringList& folderPaths)
{
    static const QLatin1String kEnding(".story");
    QStringList names;
    for (const QString& path : folderPaths) {
        if (!path.endsWith(kEnding, Qt::CaseSensitive)) continue;
        // /a/b/Frog.story gives Frog. With no slash, lastIndexOf gives -1, so the whole text is
        // kept.
        const QString own = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        names << own.chopped(kEnding.size());
    }
    return names;
}

QString StoryFolderPath(const QString& savedStoriesFolder, const QString& name)
{
    return CleanPath(savedStoriesFolder + QLatin1Char('/') + name + QStringLiteral(".story"));
}

std::optional<DeleteProblem> DeleteStoryFolder(const QString& path)
{
    // Removing a file gives denied, and removing the emptied folder gives accessError.
    const DeleteProblem denied{70, QStringLiteral("Permission denied")};
    const DeleteProblem accessError{75, QStringLiteral("Path/File access error")};

    // Anyone who may write the saved stories folder can put a link there; deleting
    // through it would empty a folder the teacher never chose.
    if (QFileInfo(path).isSymLink()) return QFile::remove(path) ? std::nullopt : std::optional(denied);

    const QDir dir(path);
    // Only plain, visible files are removed. A subfolder or a hidden file stays, so rmdir then
    // fails and accessError comes back.
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : files) {
        if (!QFile::remove(dir.filePath(name))) return denied;
    }
    if (!QDir().rmdir(path)) return accessError;
    return std::nullopt;
}
