#pragma once
// A picture file read for showing in a box: decoded at no more than the size it is shown
// at, with the fitted size worked out by ReSizePic.
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

struct ShownPicture {
    QImage image;    // the picture at (about) the fitted size
    QSize fitted;    // the size it takes in the box
    bool ok() const { return !image.isNull() && !fitted.isEmpty(); }
};

ShownPicture LoadShownPicture(const QString& path, const QSize& box);

// The thumbnails of a row: read through the desktop's thumbnail cache, and a whole row
// decoded side by side on every core before the row is shown.
class ThumbnailRow {
public:
    explicit ThumbnailRow(const QSize& box) : m_box(box) {}
    // Reads all these pictures at once (what was prepared before is forgotten).
    void Prepare(const QStringList& paths);
    // The picture at path: the prepared one, or read now.
    ShownPicture Take(const QString& path);

private:
    QSize m_box;
    QHash<QString, ShownPicture> m_prepared;
};
