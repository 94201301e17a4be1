#pragma once
// Reading picture files for every screen that shows one: BMP, GIF, JPEG (PNG too, when a
// file holds one under another name) and Windows metafiles. Reading is bounded: the
// picture's declared size and the file's size are checked before anything is decoded,
// so a damaged or hostile file gives a problem in plain words instead of a crash, a
// hang or an exhausted memory.
#include <QImage>
#include <QSize>
#include <QString>

struct LoadedPicture {
    QImage image;      // the picture as decoded (at most the size asked for)
    QSize size;        // the picture's full size in pixels, as it stands upright
    QString problem;   // empty when read; otherwise what went wrong, for a teacher to read
    bool ok() const { return problem.isEmpty() && !image.isNull(); }
};

// Reads the picture file at path. With fitInto given, the picture is decoded at no more
// than the size it is shown at in a box of that size (the largest size with the
// picture's proportions that fits), and never larger than the picture itself; a
// metafile is drawn at that size. Without it, the whole picture is decoded.
LoadedPicture LoadPictureFile(const QString& path, const QSize& fitInto = QSize());
// The same from a file already open for reading (a story's picture, opened through its
// folder's handle); the descriptor stays open, its reading position moves.
LoadedPicture LoadOpenPictureFile(int fd, const QSize& fitInto = QSize());

// Limits on what is read. Photos from cameras and phones lie well inside them.
namespace PictureLimits {
constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;   // no school picture is larger
constexpr qint64 MaxPixels = 64LL * 1000 * 1000;       // 64 megapixels
constexpr int MaxSide = 32768;                         // pixels along either side
constexpr int AllocationLimitMb = 300;                 // decoder memory for one picture
}

// The size a picture of the given full size is decoded at to be shown in fitInto:
// the proportional fit, rounded up to whole pixels, never larger than the picture.
// An invalid fitInto answers the full size.
QSize DecodeSizeFor(const QSize& full, const QSize& fitInto);
