#pragma once
// The loudness of a wave file along its length, for drawing it as a strip: the file is
// cut into `columns` equal stretches and each gives its loudest sample (0 to 1). The
// file is read a block at a time, so memory stays flat however long the recording is.
#include <QList>
#include <QString>

// Empty when the file cannot be read or columns is not positive; all zero for silence.
QList<float> LoudnessOutline(const QString& path, int columns);
