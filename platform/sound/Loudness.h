#pragma once
// The loudness of a wave file along its length, for drawing it as a strip: the file is
// cut into `columns` equal stretches and each gives its loudest sample (0 to 1). The
// file is read a block at a time, so memory stays flat however long the recording is.
#include <QList>
#include <QString>

#include <functional>

// Told while the file is read, so a strip can be drawn as it comes: the outline so far
// (columns not reached yet are 0) and how many columns are whole. Told as soon as the
// first column is, then every tenth of a second or so, never for the whole outline
// (which is the answer); answers false to stop reading.
using LoudnessSoFar = std::function<bool(const QList<float>& outline, int columnsDone)>;

// Empty when the file cannot be read or columns is not positive; all zero for silence.
// Stopped by soFar, what was read until then.
QList<float> LoudnessOutline(const QString& path, int columns, const LoudnessSoFar& soFar = {});
// The same from a wave file already open for reading at its start (a story's recording,
// opened through its folder's handle); fd stays the caller's.
QList<float> LoudnessOutline(int fd, int columns, const LoudnessSoFar& soFar = {});
