#include "telling/ShownPicture.h"
#include "app/PictureFile.h"
#include "app/PictureFit.h"
#include "app/ThumbnailCache.h"

#include <QtConcurrent/QtConcurrentMap>

namespace {

ShownPicture Shown(const LoadedPicture& picture, const QSize& box)
{
    ShownPicture shown;
    // A damaged file simply isn't shown.
    if (!picture.ok()) return shown;
    shown.fitted = ReSizePic(box, picture.size);
    if (!shown.fitted.isEmpty()) shown.image = picture.image;
    return shown;
}

} // namespace

ShownPicture LoadShownPicture(const QString& path, const QSize& box)
{
    // Read within bounds and never larger than shown.
    return Shown(LoadPictureFile(path, box), box);
}

void ThumbnailRow::Prepare(const QStringList& paths)
{
    const QSize box = m_box;
    const QList<ShownPicture> shown = QtConcurrent::blockingMapped<QList<ShownPicture>>(
        paths, [box](const QString& path) { return Shown(LoadThumbnail(path, box), box); });
    m_prepared.clear();
    for (qsizetype i = 0; i < paths.size(); ++i) m_prepared.insert(paths[i], shown[i]);
}

ShownPicture ThumbnailRow::Take(const QString& path)
{
    const auto found = m_prepared.constFind(path);
    if (found != m_prepared.constEnd()) return *found;
    return Shown(LoadThumbnail(path, m_box), m_box);
}
