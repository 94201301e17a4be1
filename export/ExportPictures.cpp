/*
 * Both functions load a picture through LoadStoryPicture, bounded by the target size, and paint it
 * onto an RGB32 image filled with ScreenBackground, which flattens any transparency. They differ
 * in the size of the image they give and in what a failed load gives.
 */
#include "export/ExportPictures.h"
#include "formats/PictureFile.h"
#include "formats/PictureFit.h"
#include "widgets/Units.h"
#include "widgets/PlaybackLook.h"
#include "story/StoryPicture.h"

#include <QPainter>

QColor ScreenBackground() { return BgrColour(PlaybackScreenColour); }

QImage PictureOnBackground(const QString& path, const QSize& frame)
{
    QImage out(frame, QImage::Format_RGB32);
    out.fill(ScreenBackground());
    const LoadedPicture picture = LoadStoryPicture(path, frame);
    if (!picture.ok()) return out;
    const QRect place = PlaceFitted(QRect(QPoint(0, 0), frame), picture.image.size());
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture.image);
    return out;
}

QImage PictureWithin(const QString& path, const QSize& maxSize)
{
    const LoadedPicture picture = LoadStoryPicture(path, maxSize);
    if (!picture.ok()) return {};
    // The output takes the loaded picture's own size, not a fixed frame, so nothing is padded
    // around it.
    QImage out(picture.image.size(), QImage::Format_RGB32);
    out.fill(ScreenBackground());
    QPainter painter(&out);
    painter.drawImage(0, 0, picture.image);
    return out;
}
