#pragma once
// Puts an Exif block with a thumbnail (and, if asked, an orientation) into a JPEG file,
// as cameras and phones write their photos.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

inline QByteArray WithExifThumbnail(const QByteArray& jpeg, const QByteArray& thumbnailJpeg, int orientation = 0)
{
    // Little-endian TIFF: IFD0 (orientation or nothing), then IFD1 naming the thumbnail.
    QByteArray tiff("II*\0", 4);
    const auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); tiff.append(b, 2); };
    const auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); tiff.append(b, 4); };
    u32(8);
    const quint16 ifd0Entries = orientation ? 1 : 0;
    u16(ifd0Entries);
    if (orientation) { u16(0x0112); u16(3); u32(1); u16(quint16(orientation)); u16(0); }
    const quint32 ifd1 = 8 + 2 + 12 * ifd0Entries + 4;
    u32(ifd1);
    const quint32 thumbnailAt = ifd1 + 2 + 3 * 12 + 4;
    u16(3);
    u16(0x0103); u16(3); u32(1); u16(6); u16(0);   // compression: JPEG
    u16(0x0201); u16(4); u32(1); u32(thumbnailAt);
    u16(0x0202); u16(4); u32(1); u32(quint32(thumbnailJpeg.size()));
    u32(0);
    tiff += thumbnailJpeg;
    QByteArray app1("\xFF\xE1", 2);
    const quint16 length = quint16(2 + 6 + tiff.size());
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    app1 += QByteArray("Exif\0\0", 6) + tiff;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

// The picture as a JPEG file's bytes.
inline QByteArray JpegBytes(const QImage& image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}
