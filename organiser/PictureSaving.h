#pragma once
// Writing a new picture into a picture folder as a Windows bitmap, and the JPEG writer's
// problems in words. A picture file is written whole or not at all: it is written beside
// its place and then renamed over it (the JPEG writer does the same), so a set never
// holds a half-written picture, whatever happens during the write.
#include <QImage>
#include <QString>

// Writes the picture as a Windows bitmap file, replacing a file of that name. Empty text
// when written; otherwise what went wrong, in plain words.
QString SavePictureAsBitmap(const QImage& picture, const QString& path);

// The JPEG writer's problems, one after another, each ended by a carriage return.
QString JpegProblemList(int result);
