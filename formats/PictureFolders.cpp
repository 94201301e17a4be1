/*
 * Lists a folder's picture files by extension and a picture-sets folder's set subfolders by name
 * suffix, both sorted with case ignored through CaseIgnoredLess. PictureFileList keeps one
 * folder's cleaned path and its names until Refresh reads them again. The set and ending checks
 * compare paths cleaned by CleanFolderPath and CleanPath.
 */
#include "formats/PictureFolders.h"
#include "platform/modFiling.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const QStringList PictureExtensions = {QStringLiteral(".gif"), QStringLiteral(".jpg"), QStringLiteral(".wmf"),
                                       QStringLiteral(".bmp")};

bool CaseIgnoredLess(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;   // names differing only in case keep one steady order
}
}

bool IsPictureFileName(const QString& name)
{
    for (const QString& ext : PictureExtensions)
        if (name.endsWith(ext, Qt::CaseInsensitive)) return true;
    return false;
}

QStringList FolderPictureNames(const QString& folder)
{
    if (folder.isEmpty()) return {};
    QDir dir(folder);
    if (!dir.exists()) return {};
    // Without QDir::Hidden, hidden files (names starting with a full stop) are left out.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files))
        if (IsPictureFileName(name)) names.append(name);
    std::sort(names.begin(), names.end(), CaseIgnoredLess);
    return names;
}

PictureFileList::PictureFileList(const QString& folder) : m_folder(CleanFolderPath(folder)) { Refresh(); }

void PictureFileList::Refresh() { m_names = FolderPictureNames(m_folder); }

QString PictureFileList::FullPath(int index) const { return m_folder + QLatin1Char('/') + List(index); }

bool IsPictureSetFolder(const QString& path)
{
    const QString clean = CleanFolderPath(path);
    // This is the last segment after the final "/"; with no "/", lastIndexOf gives -1 and the
    // whole path is taken.
    const QString name = clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1);
    // The name must be longer than the suffix, so a folder named just ".storypics" is not a set.
    // Case is kept, so ".StoryPics" is not a set either.
    return name.size() > PictureSetSuffix.size() && name.endsWith(PictureSetSuffix, Qt::CaseSensitive);
}

QString PictureSetName(const QString& path)
{
    if (!IsPictureSetFolder(path)) return {};
    const QString clean = CleanFolderPath(path);
    const QString name = clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1);
    return name.left(name.size() - PictureSetSuffix.size());
}

QList<PictureSet> PictureSets(const QString& picSetsFolder)
{
    QList<PictureSet> sets;
    if (picSetsFolder.isEmpty()) return sets;
    const QString root = CleanFolderPath(picSetsFolder);
    QDir dir(root);
    if (!dir.exists()) return sets;
    // QDir::Hidden is not among the filters, so hidden subfolders are never listed.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = CleanPath(root + QLatin1Char('/') + name);
        if (IsPictureSetFolder(folder)) sets.append(PictureSet{PictureSetName(folder), folder});
    }
    std::sort(sets.begin(), sets.end(),
              [](const PictureSet& a, const PictureSet& b) { return CaseIgnoredLess(a.name, b.name); });
    return sets;
}

bool IsEndingPicture(const QString& path, const QString& endingsFolder)
{
    const QString folder = CleanPath(endingsFolder);
    if (folder.isEmpty()) return false;
    // This is a substring test anywhere in the cleaned path with case ignored, not a check of the
    // parent folder alone.
    return CleanPath(path).contains(folder, Qt::CaseInsensitive);
}
