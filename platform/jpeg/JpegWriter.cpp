/*
 * Writes a picture as a JPEG through QSaveFile, so that the final name appears only at commit.
 * Input problems are collected as bits before anything is written.
 */
#include "platform/jpeg/JpegWriter.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

// JPEG has no transparency: what would be see-through is shown on white.
QImage OnWhite(const QImage& picture)
{
    // A picture with no alpha channel is passed on unchanged.
    if (!picture.hasAlphaChannel()) return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

} // namespace

int SavePictureAsJpegSilent(const QImage& picture, const QString& path, int quality)
{
    int result = JpegResult::Written;
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) result |= JpegResult::EmptyPicture;
    if (quality < 1 || quality > 100) result |= JpegResult::BadQuality;

    QSaveFile file(path);
    // A blank path or a file that will not open adds NotWritten; e.g. an empty picture with
    // quality 0 gives 1|2 = 3, or 7 with a blank path.
    if (path.trimmed().isEmpty() || !file.open(QIODevice::WriteOnly)) return result | JpegResult::NotWritten;
    if (result != JpegResult::Written) {
        file.cancelWriting();   // nothing to write; the temporary file goes away
        return result;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(OnWhite(picture)) || !file.commit()) return result | JpegResult::NotWritten;
    return result;
}
