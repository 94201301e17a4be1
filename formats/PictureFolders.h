#pragma once
// The picture folders: the picture sets, the symbols and the endings. Telling and the
// organiser read them by the same rules.
//  - A folder's pictures are the files directly in it named *.gif, *.jpg, *.wmf or *.bmp
//    (extension case ignored), hidden files left out, in name order with case ignored;
//    picture 1 of a folder is the first name in that order. Subfolders ("hidden" among
//    them) are never searched.
//  - A picture set is a subfolder of the picture-sets folder whose name ends exactly in
//    ".storypics"; the set's name is the folder's name without it.
#include <QList>
#include <QString>
#include <QStringList>

// The file pattern of the picture lists.
inline const QString PictureFilePattern = QStringLiteral("*.gif;*.jpg;*.wmf;*.bmp");
// The ending of a picture set's folder name.
inline const QString PictureSetSuffix = QStringLiteral(".storypics");
// The subfolder that holds pictures taken out of use.
inline const QString HiddenPicturesFolder = QStringLiteral("hidden");

// True when a file name has one of the picture extensions (case ignored).
bool IsPictureFileName(const QString& name);

// The picture file names of a folder, in picture order. An absent folder has none.
QStringList FolderPictureNames(const QString& folder);

// A folder's pictures as a file list: entries numbered from 0; an entry it does not have
// (-1, or the count and beyond) is empty text.
class PictureFileList {
public:
    PictureFileList() = default;
    // Reads the folder now; the path is kept cleaned and without a trailing "/".
    explicit PictureFileList(const QString& folder);
    void Refresh();
    QString Path() const { return m_folder; }
    int ListCount() const { return int(m_names.size()); }
    QString List(int index) const { return m_names.value(index); }
    // Path() + "/" + List(index); for an entry the list does not have, Path() + "/".
    QString FullPath(int index) const;
    const QStringList& Names() const { return m_names; }

private:
    QString m_folder;
    QStringList m_names;
};

struct PictureSet {
    QString name;     // "Animals" for the folder "Animals.storypics"
    QString folder;   // the set folder's full path, cleaned
};

// True when the path (a trailing "/" allowed) names a picture-set folder by its name.
bool IsPictureSetFolder(const QString& path);
// The set's name for a set folder's path; empty when it is not one.
QString PictureSetName(const QString& path);
// The picture sets in a picture-sets folder, sorted by name with case ignored; hidden
// folders are left out.
QList<PictureSet> PictureSets(const QString& picSetsFolder);

// True when the path is an ending picture: it lies in the endings folder (the folder's
// path found in it, case ignored). An empty endings folder makes nothing an ending.
bool IsEndingPicture(const QString& path, const QString& endingsFolder);
