#pragma once
// A picture file read for showing in a box: decoded at no more than the size it is shown
// at, with the fitted size worked out by ReSizePic.
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

struct ShownPicture {
    QImage image;     // the picture at (about) the fitted size, in the screen's pixels
    QSize fitted;     // the size it takes in the box
    qreal ratio = 1;  // the screen's pixels per unit of the box
    bool ok() const { return !image.isNull() && !fitted.isEmpty(); }
    // The picture to show: as sharp as the screen (two pixels a unit on a high-DPI one).
    QPixmap pixmap() const;
};

// ratio is the screen's device pixel ratio: the picture is decoded at the box's size in
// the screen's own pixels, so it is not blurred by stretching.
ShownPicture LoadShownPicture(const QString& path, const QSize& box, qreal ratio = 1);
// The same for a picture inside a story folder (never read through a link planted there).
ShownPicture LoadShownStoryPicture(const QString& path, const QSize& box, qreal ratio = 1);

// The thumbnails of a row: read through the desktop's thumbnail cache, side by side on
// workers of their own (on a share each waits mostly for the network), beside the screen.
class ThumbnailRow : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailRow(const QSize& box, QObject* parent = nullptr);
    // The screen's device pixel ratio, for the pictures read from now on.
    void ShowAt(qreal ratio) { m_ratio = ratio; }
    ~ThumbnailRow() override;
    // Starts reading these pictures beside the screen, keeping those read already;
    // prepared() comes once all of them are read. A reading under way is dropped.
    void Prepare(const QStringList& paths);
    // Reads them now, side by side, and returns when all are read.
    void PrepareNow(const QStringList& paths);
    bool Busy() const { return m_busy; }
    // Whether the picture at path has been read and could be shown; none when not read yet.
    std::optional<bool> Known(const QString& path) const;
    // The picture at path: the prepared one, or read now.
    ShownPicture Take(const QString& path);
    // Forgets what was read (a new row).
    void Forget();

signals:
    void prepared();

private:
    using Read = std::pair<QString, ShownPicture>;
    QSize m_box;
    qreal m_ratio = 1;
    QHash<QString, ShownPicture> m_prepared;
    QFutureWatcher<Read>* m_watcher = nullptr;
    bool m_busy = false;
};
