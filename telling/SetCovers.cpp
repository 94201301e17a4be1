#include "telling/SetCovers.h"
#include "formats/PictureFolders.h"
#include "formats/ThumbnailCache.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

QImage LoadSetCover(const QString& setFolder, const QSize& box)
{
    const PictureFileList pictures(setFolder);
    for (int i = 0; i < pictures.ListCount() && i < SetCoverTries; ++i) {
        // The same reading as the thumbnail row: the cache, a camera's own thumbnail, or
        // the picture decoded at the size shown.
        const LoadedPicture cover = LoadThumbnail(pictures.FullPath(i), box);
        if (cover.ok()) return cover.image;
    }
    return {};
}

QImage SetCoverPlaceholder(const QSize& box)
{
    // A cream card with a thin sandy edge: plain, and clearly no picture.
    QImage card(box, QImage::Format_ARGB32_Premultiplied);
    card.fill(QColor(200, 170, 120));
    const int edge = qMax(1, box.height() / 24);
    QPainter p(&card);
    p.fillRect(card.rect().adjusted(edge, edge, -edge, -edge), QColor(255, 250, 235));
    return card;
}

SetCoverLoader::SetCoverLoader(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QImage>::resultReadyAt, this,
            [this](int index) { emit coverRead(index, m_watcher.resultAt(index)); });
    connect(&m_watcher, &QFutureWatcher<QImage>::finished, this, [this] {
        if (!m_watcher.isCanceled()) emit allRead();
    });
}

SetCoverLoader::~SetCoverLoader() { Cancel(); }

void SetCoverLoader::Load(const QStringList& setFolders, const QSize& box)
{
    Cancel();
    // Only values go to the workers: a reading dropped by a screen that has closed
    // touches nothing of it.
    m_watcher.setFuture(QtConcurrent::mapped(setFolders, [box](const QString& folder) {
        return LoadSetCover(folder, box);
    }));
}

void SetCoverLoader::Cancel() { m_watcher.cancel(); }
