#include "formats/PictureFile.h"

#include "platform/wmf/WmfReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <cmath>
#include <functional>
#include <mutex>
#include <QCoreApplication>

namespace {

QString kNotAPicture() { return QCoreApplication::translate("PictureFile", "The file is not a picture Fablewick can read (it reads BMP, GIF, JPEG and WMF pictures)."); }
QString kDamaged() { return QCoreApplication::translate("PictureFile", "The picture file is damaged or incomplete."); }

// The formats read through Qt; anything else found inside a picture file is refused.
bool IsAcceptedFormat(const QByteArray& format)
{
    return format == "bmp" || format == "gif" || format == "jpeg" || format == "png";
}

// How much of a photo's start is read first when a thumbnail is wanted: a camera keeps
// its thumbnail in the Exif block at the file's start, which is at most 64 kB long.
constexpr qint64 HeadBytes = 64 * 1024;

// Reads the whole file, refusing missing, empty and absurdly large files before reading.
// With `enough` given, a file longer than HeadBytes is read in two steps: its start is
// offered to `enough`, and when that answers true the start alone is returned (on a
// share the rest of a photo's megabytes is never fetched).
QByteArray ReadBoundedFrom(QFile& file, QString& problem, const std::function<bool(const QByteArray& head)>& enough);

QByteArray ReadBounded(const QString& path, QString& problem,
                       const std::function<bool(const QByteArray& head)>& enough = {})
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists()) {
        problem = QCoreApplication::translate("PictureFile", "The picture file could not be found.");
        return {};
    }
    if (!info.isFile()) {
        problem = QCoreApplication::translate("PictureFile", "This is a folder, not a picture file.");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("PictureFile", "The picture file could not be opened (%1).").arg(file.errorString());
        return {};
    }
    return ReadBoundedFrom(file, problem, enough);
}

// The picture's bytes from a file open for reading, bounded as above.
QByteArray ReadBoundedFrom(QFile& file, QString& problem, const std::function<bool(const QByteArray& head)>& enough)
{
    const qint64 size = file.size();
    if (size == 0) {
        problem = QCoreApplication::translate("PictureFile", "The picture file is empty.");
        return {};
    }
    if (size > PictureLimits::MaxFileBytes) {
        problem = QCoreApplication::translate("PictureFile", "The picture file is too large to read (%1 MB; the most is %2 MB).")
                      .arg(size / (1024 * 1024)).arg(PictureLimits::MaxFileBytes / (1024 * 1024));
        return {};
    }
    const QString cutShort = QCoreApplication::translate("PictureFile", "The picture file could not be read to its end.");
    QByteArray bytes;
    if (enough && size > HeadBytes) {
        bytes = file.read(HeadBytes);
        if (bytes.size() != HeadBytes) {
            problem = cutShort;
            return {};
        }
        if (enough(bytes)) return bytes;
    }
    // Exactly the size found: asking for the most allowed would reserve that much.
    bytes += file.read(size - bytes.size());
    if (bytes.size() != size) {
        problem = cutShort;
        return {};
    }
    return bytes;
}

// A JPEG file is whole when its end marker follows the start of its picture data. The
// marker segments before the data are walked by their lengths, so an end marker inside
// an embedded thumbnail does not count; inside the data a 0xFF byte is never followed
// by 0xD9 except at the end, so the marker is looked for from the end of the file (a
// photo's megabytes of data are not searched, and bytes some cameras add after the
// marker are passed over).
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
        if (marker == 0xDA) return d.lastIndexOf("\xFF\xD9") >= i + 2 + length;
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
    // A negative height means rows from the top; the size is the same.
    const auto side = [](qint32 v) { return int(std::min<qint64>(qAbs(qint64(v)), INT_MAX)); };
    if (format == "bmp" && d.size() >= 26 && Le32(d, 14) >= 40) return QSize(side(Le32(d, 18)), side(Le32(d, 22)));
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
    return QCoreApplication::translate("PictureFile", "The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels). "
                          "Make it smaller in a picture editor and add it again.")
        .arg(s.width()).arg(s.height()).arg(PictureLimits::MaxPixels / 1000000);
}

bool WithinLimits(const QSize& s)
{
    return s.width() > 0 && s.height() > 0 && s.width() <= PictureLimits::MaxSide
           && s.height() <= PictureLimits::MaxSide
           && qint64(s.width()) * s.height() <= PictureLimits::MaxPixels;
}

// The small picture a camera stores inside a JPEG photo's Exif block, if there is one:
// a JPEG of its own. Every offset is checked against the block it points into.
QByteArray ExifThumbnail(const QByteArray& d)
{
    const auto at = [&](qsizetype i) { return quint8(d[i]); };
    qsizetype i = 2;
    while (i + 4 <= d.size() && at(i) == 0xFF) {
        const quint8 marker = at(i + 1);
        if (marker == 0xDA || marker == 0xD9) break;   // the picture data begins: no Exif block
        const qsizetype length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2 || i + 2 + length > d.size()) break;
        if (marker == 0xE1 && length >= 16 && d.mid(i + 4, 6) == QByteArray("Exif\0\0", 6)) {
            const QByteArray tiff = d.mid(i + 10, length - 8);
            const bool little = tiff.startsWith("II");
            if (!little && !tiff.startsWith("MM")) return {};
            const auto u16 = [&](qint64 o) -> qint64 {
                if (o < 0 || o + 2 > tiff.size()) return -1;
                const quint8 a = quint8(tiff[o]), b = quint8(tiff[o + 1]);
                return little ? (a | (b << 8)) : ((a << 8) | b);
            };
            const auto u32 = [&](qint64 o) -> qint64 {
                const qint64 lo = u16(little ? o : o + 2), hi = u16(little ? o + 2 : o);
                return lo < 0 || hi < 0 ? -1 : (hi << 16) | lo;
            };
            const qint64 ifd0 = u32(4);
            const qint64 entries0 = u16(ifd0);
            if (entries0 < 0) return {};
            const qint64 ifd1 = u32(ifd0 + 2 + 12 * entries0);
            const qint64 entries1 = u16(ifd1);
            if (ifd1 <= 0 || entries1 < 0 || entries1 > 100) return {};
            qint64 offset = -1, size = -1;
            for (qint64 e = 0; e < entries1; ++e) {
                const qint64 entry = ifd1 + 2 + 12 * e;
                const qint64 tag = u16(entry);
                if (tag == 0x0201) offset = u32(entry + 8);
                if (tag == 0x0202) size = u32(entry + 8);
            }
            if (offset <= 0 || size <= 4 || offset + size > tiff.size()) return {};
            const QByteArray thumbnail = tiff.mid(offset, size);
            return thumbnail.startsWith("\xFF\xD8") ? thumbnail : QByteArray();
        }
        i += 2 + length;
    }
    return {};
}

// Turns a picture as the reader turns the photo it came with.
QImage Transformed(QImage image, QImageIOHandler::Transformations how)
{
    if (how == QImageIOHandler::TransformationRotate270) return image.transformed(QTransform().rotate(270));
    image = std::move(image).mirrored(how & QImageIOHandler::TransformationMirror, how & QImageIOHandler::TransformationFlip);
    if (how & QImageIOHandler::TransformationRotate90) image = image.transformed(QTransform().rotate(90));
    return image;
}

// A photo's embedded thumbnail scaled to `wanted`, when it is at least that large and has
// the photo's proportions (so it shows the same picture); otherwise a null image.
QImage FromExifThumbnail(const QByteArray& photo, const QSize& stored, const QSize& wanted,
                         QImageIOHandler::Transformations how)
{
    QByteArray thumbnail = ExifThumbnail(photo);
    if (thumbnail.isEmpty()) return {};
    QBuffer buffer(&thumbnail);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > 1000000) return {};
    const double photoRatio = double(stored.width()) / stored.height();
    const double ratio = double(size.width()) / size.height();
    if (std::abs(ratio / photoRatio - 1) > 0.02) return {};
    const QSize upright = how.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    if (upright.width() < wanted.width() || upright.height() < wanted.height()) return {};
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    return Transformed(std::move(image), how).scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Boxes this small may be filled from a camera's thumbnail (the largest are 640 x 480).
bool ThumbnailSized(const QSize& box)
{
    return box.isValid() && !box.isEmpty() && box.width() <= 640 && box.height() <= 640;
}

// The picture for fitInto from the camera's thumbnail in a JPEG photo's first bytes, when
// they hold one large enough; a picture that is not ok otherwise (the whole file decides
// then, problems included). The photo's own size and turn come from its header there.
LoadedPicture FromHeadThumbnail(const QByteArray& head, const QSize& fitInto)
{
    LoadedPicture out;
    if (!head.startsWith("\xFF\xD8")) return out;
    QByteArray bytes = head;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty() || !WithinLimits(stored)) return out;
    const QImageIOHandler::Transformations how = reader.transformation();
    const QSize upright = how.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
    const QSize wanted = DecodeSizeFor(upright, fitInto);
    if (wanted == upright) return out;
    QImage small = FromExifThumbnail(head, stored, wanted, how);
    if (small.isNull()) return out;
    out.size = upright;
    out.image = std::move(small);
    return out;
}

LoadedPicture ReadThroughQt(QByteArray& bytes, const QSize& fitInto)
{
    LoadedPicture out;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);   // no file name: the content alone decides the format
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (!IsAcceptedFormat(format)) {
        out.problem = kNotAPicture();
        return out;
    }
    const QSize stored = reader.size();   // from the header, before any decoding
    if (!stored.isValid() || stored.isEmpty()) {
        const QSize declared = DeclaredSize(bytes, format);
        out.problem = declared.isValid() && !WithinLimits(declared) ? TooBigProblem(declared) : kDamaged();
        return out;
    }
    if (!WithinLimits(stored)) {
        out.problem = TooBigProblem(stored);
        return out;
    }
    if ((format == "jpeg" && !JpegIsComplete(bytes)) || (format == "gif" && !GifIsComplete(bytes))
        || (format == "bmp" && !BmpIsComplete(bytes))) {
        out.problem = kDamaged();
        return out;
    }
    // Phone photos are often stored on their side with a note to turn them.
    const QImageIOHandler::Transformations how = reader.transformation();
    const bool turned = how.testFlag(QImageIOHandler::TransformationRotate90);
    out.size = turned ? stored.transposed() : stored;
    QSize expected = out.size;
    if (fitInto.isValid() && !fitInto.isEmpty()) {
        const QSize upright = DecodeSizeFor(out.size, fitInto);
        expected = upright;
        // A thumbnail-sized picture comes from the camera's own thumbnail when there is
        // one large enough: far quicker than decoding even a reduced photo.
        if (format == "jpeg" && upright != out.size) {
            QImage small = FromExifThumbnail(bytes, stored, upright, how);
            if (!small.isNull()) {
                out.image = std::move(small);
                return out;
            }
        }
        if (upright != out.size) reader.setScaledSize(turned ? upright.transposed() : upright);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        out.problem = reader.error() == QImageReader::UnsupportedFormatError ? kNotAPicture() : kDamaged();
        return out;
    }
    // A damaged header can declare one size and decode to another (a GIF whose screen is
    // larger than its image): never hand on more than was asked for.
    if (image.width() > expected.width() || image.height() > expected.height())
        image = image.scaled(expected, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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

namespace {
LoadedPicture LoadPicture(const std::function<QByteArray(QString&, const std::function<bool(const QByteArray&)>&)>& read,
                          const QSize& fitInto)
{
    // The decoders' memory limit is one setting for the whole process, read by every
    // reader in every thread: it is set once, to the limit for the largest picture read,
    // and never changed per picture. Sizes are checked against PictureLimits first.
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(PictureLimits::AllocationLimitMb); });
    LoadedPicture out;
    // A thumbnail is looked for in the file's first bytes before the whole is read.
    LoadedPicture fromHead;
    const auto cameraThumbnail = [&](const QByteArray& head) {
        fromHead = FromHeadThumbnail(head, fitInto);
        return fromHead.ok();
    };
    QByteArray bytes = read(out.problem, ThumbnailSized(fitInto) ? std::function<bool(const QByteArray&)>(cameraThumbnail)
                                                                 : std::function<bool(const QByteArray&)>());
    if (!out.problem.isEmpty()) return out;
    if (fromHead.ok()) return fromHead;
    if (LooksLikeWmf(bytes)) {
        WmfResult wmf = ReadWmf(bytes, fitInto);
        out.image = std::move(wmf.image);
        out.size = wmf.size;
        out.problem = wmf.problem;
        if (out.problem.isEmpty() && out.image.isNull()) out.problem = kDamaged();
        return out;
    }
    out = ReadThroughQt(bytes, fitInto);
    return out;
}
}

LoadedPicture LoadPictureFile(const QString& path, const QSize& fitInto)
{
    return LoadPicture([&](QString& problem, const std::function<bool(const QByteArray&)>& enough) {
        return ReadBounded(path, problem, enough);
    }, fitInto);
}

LoadedPicture LoadOpenPictureFile(int fd, const QSize& fitInto)
{
    return LoadPicture([&](QString& problem, const std::function<bool(const QByteArray&)>& enough) {
        QFile file;
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            problem = QCoreApplication::translate("PictureFile", "The picture file could not be opened.");
            return QByteArray();
        }
        return ReadBoundedFrom(file, problem, enough);
    }, fitInto);
}
