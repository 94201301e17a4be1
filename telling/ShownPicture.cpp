#include "telling/ShownPicture.h"
#include "story/StoryPicture.h"
#include "formats/PictureFile.h"
#include "formats/PictureFit.h"
#include "formats/ThumbnailCache.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// The box in the screen's pixels, where the picture is decoded.
QSize Pixels(const QSize& box, qreal ratio) { return (QSizeF(box) * ratio).toSize(); }

ShownPicture Shown(const LoadedPicture& picture, const QSize& box, qreal ratio)
{
    ShownPicture shown;
    shown.ratio = ratio;
    // A damaged file simply isn't shown.
    if (!picture.ok()) return shown;
    shown.fitted = ReSizePic(box, picture.size);
    if (!shown.fitted.isEmpty()) shown.image = picture.image;
    return shown;
}

// A row's pictures are read at once, one worker each: reading them waits mostly for the
// disk or the network, decoding them is small. The workers outlive every screen, so
// that a screen closing never waits for a share that is slow to answer.
QThreadPool& RowWorkers()
{
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(6);
        return p;
    }();
    return *pool;
}

} // namespace

QPixmap ShownPicture::pixmap() const
{
    QPixmap shown = QPixmap::fromImage(image);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

ShownPicture LoadShownPicture(const QString& path, const QSize& box, qreal ratio)
{
    // Read within bounds and never larger than shown.
    return Shown(LoadPictureFile(path, Pixels(box, ratio)), box, ratio);
}

ShownPicture LoadShownStoryPicture(const QString& path, const QSize& box, qreal ratio)
{
    // A picture of a story in the shared saved stories folder: through the story's handle.
    return Shown(LoadStoryPicture(path, Pixels(box, ratio)), box, ratio);
}

ThumbnailRow::ThumbnailRow(const QSize& box, QObject* parent) : QObject(parent), m_box(box) {}

ThumbnailRow::~ThumbnailRow()
{
    // Readings under way end on their own; their results go nowhere.
    if (m_watcher) m_watcher->cancel();
}

void ThumbnailRow::Prepare(const QStringList& paths)
{
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->cancel();
        m_watcher->deleteLater();
    }
    m_busy = true;
    m_watcher = new QFutureWatcher<Read>(this);
    QFutureWatcher<Read>* watcher = m_watcher;
    connect(watcher, &QFutureWatcher<Read>::resultReadyAt, this, [this, watcher](int index) {
        const Read read = watcher->resultAt(index);
        m_prepared.insert(read.first, read.second);
    });
    connect(watcher, &QFutureWatcher<Read>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (m_watcher == watcher) m_watcher = nullptr;
        m_busy = false;
        emit prepared();
    });
    // Only values go to the workers.
    const QSize box = m_box;
    const qreal ratio = m_ratio;
    watcher->setFuture(QtConcurrent::mapped(&RowWorkers(), paths, [box, ratio](const QString& path) {
        return Read(path, Shown(LoadThumbnail(path, Pixels(box, ratio)), box, ratio));
    }));
}

void ThumbnailRow::PrepareNow(const QStringList& paths)
{
    const QSize box = m_box;
    const qreal ratio = m_ratio;
    QFuture<Read> reading = QtConcurrent::mapped(&RowWorkers(), paths, [box, ratio](const QString& path) {
        return Read(path, Shown(LoadThumbnail(path, Pixels(box, ratio)), box, ratio));
    });
    reading.waitForFinished();
    for (const Read& read : reading.results()) m_prepared.insert(read.first, read.second);
}

std::optional<bool> ThumbnailRow::Known(const QString& path) const
{
    const auto found = m_prepared.constFind(path);
    if (found == m_prepared.constEnd()) return std::nullopt;
    return found->ok();
}

ShownPicture ThumbnailRow::Take(const QString& path)
{
    const auto found = m_prepared.constFind(path);
    if (found != m_prepared.constEnd()) return *found;
    return Shown(LoadThumbnail(path, Pixels(m_box, m_ratio)), m_box, m_ratio);
}

void ThumbnailRow::Forget() { m_prepared.clear(); }
