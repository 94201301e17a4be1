#pragma once
// Writing a picture as a JPEG file, with the problems reported as bits of the result
// instead of messages.
#include <QImage>
#include <QString>

namespace JpegResult {
constexpr int Written = 0;
constexpr int EmptyPicture = 1;   // the picture has no pixels
constexpr int BadQuality = 2;     // the quality is outside 1 to 100
constexpr int NotWritten = 4;     // the file could not be written
}

// Writes picture to path as a JPEG file at the given quality (1 to 100; the program uses
// 100) and answers the sum of the JpegResult bits, 0 when the file was written. The file
// is written beside its final name and renamed into place, so a failure never leaves a
// half-written picture, and an existing file of that name stays as it was. Transparent
// parts of the picture are put on white. Nothing is shown to the user.
int SavePictureAsJpegSilent(const QImage& picture, const QString& path, int quality);
