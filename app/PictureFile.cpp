#include "app/PictureFile.h"

#include "platform/wmf/WmfReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace {

const QString kNotAPicture = QStringLiteral(
    "The file is not a picture Fablewick can read (it reads BMP, GIF, JPEG and WMF pictures).");
const QString kDamaged = QStringLiteral("The picture file is damaged or incomplete.");

// The formats read through Qt; anything else found inside a picture file is refused.
bool IsAcceptedFormat(const QByteArray& format)
{
    return format == "bmp" || format == "gif" || format == "jpeg" || format == "png";
}

// Reads the whole file, refusing missing, empty and absurdly large files before reading.
QByteArray ReadBounded(const QString& path, QString& problem)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists()) {
        problem = QStringLiteral("The picture file could not be found.");
        return {};
    }
    if (!info.isFile()) {
        problem = QStringLiteral("This is a folder, not a picture file.");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("The picture file could not be opened (%1).").arg(file.errorString());
        return {};
    }
    const qint64 size = file.size();
    if (size == 0) {
        problem = QStringLiteral("The picture file is empty.");
        return {};
    }
    if (size > PictureLimits::MaxFileBytes) {
        problem = QStringLiteral("The picture file is too large to read (%1 MB; the most is %2 MB).")
                      .arg(size / (1024 * 1024)).arg(PictureLimits::MaxFileBytes / (1024 * 1024));
        return {};
    }
    QByteArray bytes = file.read(PictureLimits::MaxFileBytes + 1);
    if (bytes.size() != size || bytes.size() > PictureLimits::MaxFileBytes) {
        problem = QStringLiteral("The picture file could not be read to its end.");
        return {};
    }
    return bytes;
}

// A JPEG file is whole when its end marker follows the start of its picture data. The
// marker segments before the data are walked by their lengths, so an end marker inside
// an embedded thumbnail does not count; inside the data a 0xFF byte is never followed
// by 0xD9 except at the end.
bool JpegIsComplete(const QByteArray& d)
{
    const auto at = [&](qsizetype i) { return quint8(d[i]); };
    qsizetype i = 2;   // after the start marker
    while (i + 4 <= d.size()) {
        if (at(i) != 0xFF) return false;
        const quint8 marker = at(i + 1);
        if (marker == 0xFF) { ++i; continue; }   // fill byte
        if (marker == 0xD9) return false;        // ends before any picture data
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { i += 2; continue; }
        const qsizetype length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2) return false;
        if (marker == 0xDA) return d.indexOf("\xFF\xD9", i + 2 + length) >= 0;
        i += 2 + length;
    }
    return false;
}

// A GIF file ends its first picture with an image descriptor whose data blocks close
// with an empty block; a file cut short inside the data has no such end.
bool GifIsComplete(const QByteArray& d)
{
    const auto at = [&](qsizetype i) { return quint8(d[i]); };
    if (d.size() < 13) return false;
    qsizetype i = 13;
    if (at(10) & 0x80) i += 3 * (qsizetype(1) << ((at(10) & 7) + 1));   // global colour table
    // Walks the data sub-blocks that start at i; answers where they end, or -1.
    const auto skipBlocks = [&](qsizetype p) -> qsizetype {
        while (p < d.size()) {
            const int n = at(p);
            if (n == 0) return p + 1;
            p += 1 + n;
        }
        return -1;
    };
    while (i < d.size()) {
        const quint8 kind = at(i);
        if (kind == 0x21) {   // extension
            if (i + 2 > d.size()) return false;
            i = skipBlocks(i + 2);
            if (i < 0) return false;
        } else if (kind == 0x2C) {   // the first picture
            if (i + 10 > d.size()) return false;
            const quint8 flags = at(i + 9);
            i += 10;
            if (flags & 0x80) i += 3 * (qsizetype(1) << ((flags & 7) + 1));
            i += 1;   // LZW code size
            return i < d.size() && skipBlocks(i) > 0;
        } else {
            return false;
        }
    }
    return false;
}

qint32 Le32(const QByteArray& d, qsizetype at)
{
    return qint32(quint32(quint8(d[at])) | quint32(quint8(d[at + 1])) << 8 | quint32(quint8(d[at + 2])) << 16
                  | quint32(quint8(d[at + 3])) << 24);
}

// A bitmap without compression must hold every row its header declares; Qt would
// otherwise show a cut-off bitmap with the missing rows blank.
bool BmpIsComplete(const QByteArray& d)
{
    if (d.size() < 54 || Le32(d, 14) < 40) return true;   // old headers: left to the decoder
    const qint64 offset = quint32(Le32(d, 10));
    const qint64 width = Le32(d, 18), height = qAbs(qint64(Le32(d, 22)));
    const int bits = quint8(d[28]) | (quint8(d[29]) << 8);
    const qint32 compression = Le32(d, 30);
    if (compression != 0 && compression != 3) return true;   // run-length data has no fixed size
    if (width <= 0 || width > PictureLimits::MaxSide || height > PictureLimits::MaxSide || bits > 64) return true;
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    return offset + stride * height <= d.size();
}

// The width and height a header declares, read directly for the formats whose Qt
// readers refuse very large sizes without saying why; invalid when unknown.
QSize DeclaredSize(const QByteArray& d, const QByteArray& format)
{
    if (format == "bmp" && d.size() >= 26 && Le32(d, 14) >= 40)
        return QSize(qAbs(Le32(d, 18)), qAbs(Le32(d, 22)));
    if (format == "jpeg") {
        for (qsizetype i = 2; i + 9 <= d.size();) {
            if (quint8(d[i]) != 0xFF) break;
            const quint8 marker = quint8(d[i + 1]);
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
                return QSize((quint8(d[i + 7]) << 8) | quint8(d[i + 8]), (quint8(d[i + 5]) << 8) | quint8(d[i + 6]));
            i += 2 + ((quint8(d[i + 2]) << 8) | quint8(d[i + 3]));
        }
    }
    return {};
}

// The size of a picture of size full fitted into box with its proportions kept.
QSizeF FitInto(const QSizeF& full, const QSizeF& box)
{
    const double scale = std::min(box.width() / full.width(), box.height() / full.height());
    return full * scale;
}

QString TooBigProblem(const QSize& s)
{
    return QStringLiteral("The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels). "
                          "Make it smaller in a picture editor and add it again.")
        .arg(s.width()).arg(s.height()).arg(PictureLimits::MaxPixels / 1000000);
}

bool WithinLimits(const QSize& s)
{
    return s.width() > 0 && s.height() > 0 && s.width() <= PictureLimits::MaxSide
           && s.height() <= PictureLimits::MaxSide
           && qint64(s.width()) * s.height() <= PictureLimits::MaxPixels;
}

LoadedPicture ReadThroughQt(QByteArray& bytes, const QSize& fitInto)
{
    LoadedPicture out;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);   // no file name: the content alone decides the format
    reader.setAllocationLimit(PictureLimits::AllocationLimitMb);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (!IsAcceptedFormat(format)) {
        out.problem = kNotAPicture;
        return out;
    }
    const QSize stored = reader.size();   // from the header, before any decoding
    if (!stored.isValid() || stored.isEmpty()) {
        const QSize declared = DeclaredSize(bytes, format);
        out.problem = declared.isValid() && !WithinLimits(declared) ? TooBigProblem(declared) : kDamaged;
        return out;
    }
    if (!WithinLimits(stored)) {
        out.problem = TooBigProblem(stored);
        return out;
    }
    if ((format == "jpeg" && !JpegIsComplete(bytes)) || (format == "gif" && !GifIsComplete(bytes))
        || (format == "bmp" && !BmpIsComplete(bytes))) {
        out.problem = kDamaged;
        return out;
    }
    // Phone photos are often stored on their side with a note to turn them.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    out.size = turned ? stored.transposed() : stored;
    if (fitInto.isValid() && !fitInto.isEmpty()) {
        const QSize upright = DecodeSizeFor(out.size, fitInto);
        if (upright != out.size) reader.setScaledSize(turned ? upright.transposed() : upright);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        out.problem = reader.error() == QImageReader::UnsupportedFormatError ? kNotAPicture : kDamaged;
        return out;
    }
    out.image = std::move(image);
    return out;
}

} // namespace

QSize DecodeSizeFor(const QSize& full, const QSize& fitInto)
{
    if (!fitInto.isValid() || fitInto.isEmpty() || full.isEmpty()) return full;
    const QSizeF fitted = FitInto(QSizeF(full), QSizeF(fitInto));
    // Rounded up, with a little room for the sums, so the picture is never shown from
    // fewer pixels than it covers on the screen.
    const int w = int(std::ceil(fitted.width() - 1e-6));
    const int h = int(std::ceil(fitted.height() - 1e-6));
    return QSize(std::clamp(w, 1, full.width()), std::clamp(h, 1, full.height()));
}

LoadedPicture LoadPictureFile(const QString& path, const QSize& fitInto)
{
    LoadedPicture out;
    QByteArray bytes = ReadBounded(path, out.problem);
    if (!out.problem.isEmpty()) return out;
    if (LooksLikeWmf(bytes)) {
        WmfResult wmf = ReadWmf(bytes, fitInto);
        out.image = std::move(wmf.image);
        out.size = wmf.size;
        out.problem = wmf.problem;
        if (out.problem.isEmpty() && out.image.isNull()) out.problem = kDamaged;
        return out;
    }
    out = ReadThroughQt(bytes, fitInto);
    return out;
}
