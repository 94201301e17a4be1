/*
 * Reduces a sound file to a loudness outline. The frames are spread evenly over the columns, and
 * each column keeps the largest absolute sample of any channel in it, capped at 1. Both entry
 * points open the file with libsndfile and hand it to one reader, which closes it. The optional
 * callback is shown the finished columns, at most every 100 ms after its first call, and can stop
 * the reading.
 */
#include "platform/sound/Loudness.h"

#include <QElapsedTimer>
#include <QFile>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr qint64 TellEveryMs = 100;
}

namespace {
QList<float> OutlineOf(SNDFILE* file, const SF_INFO& info, int columns, const LoudnessSoFar& soFar);
}

QList<float> LoudnessOutline(const QString& path, int columns, const LoudnessSoFar& soFar)
{
    if (columns <= 0) return {};
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    return file ? OutlineOf(file, info, columns, soFar) : QList<float>();
}

QList<float> LoudnessOutline(int fd, int columns, const LoudnessSoFar& soFar)
{
    if (columns <= 0 || fd < 0) return {};
    SF_INFO info{};
    // SF_FALSE leaves the descriptor open when the file is closed.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    return file ? OutlineOf(file, info, columns, soFar) : QList<float>();
}

namespace {
// Reads the open file to its end (or until soFar stops it) and closes it.
QList<float> OutlineOf(SNDFILE* file, const SF_INFO& info, int columns, const LoudnessSoFar& soFar)
{
    QList<float> outline(columns, 0.0f);
    if (info.channels < 1 || info.frames <= 0) {
        sf_close(file);
        // A file without channels counts as unreadable and gives an empty list; one with no frames
        // gives all-zero columns.
        return info.channels < 1 ? QList<float>() : outline;
    }
    const sf_count_t frames = info.frames;
    const int channels = info.channels;
    constexpr sf_count_t Block = 8192;
    std::vector<float> block(size_t(Block * channels));
    sf_count_t done = 0;
    int toldColumns = 0;
    QElapsedTimer sinceTold;
    sinceTold.start();
    while (done < frames) {
        const sf_count_t got = sf_readf_float(file, block.data(), std::min(Block, frames - done));
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            // Frame f goes to column f·columns/frames: with 1000 frames and 4 columns, frame 499
            // lands in column 1 and frame 999 in column 3.
            const int column = int(std::min<sf_count_t>(columns - 1, (done + i) * columns / frames));
            float loudest = outline[column];
            for (int c = 0; c < channels; ++c) loudest = std::max(loudest, std::abs(block[size_t(i * channels + c)]));
            outline[column] = std::min(1.0f, loudest);
        }
        done += got;
        if (!soFar) continue;
        // The columns wholly read: those before the one the reading is in.
        const int whole = done >= frames ? columns : int(done * columns / frames);
        // The callback is never told that all columns are whole; the full outline comes back as
        // the result.
        if (whole > toldColumns && (toldColumns == 0 || sinceTold.elapsed() >= TellEveryMs) && whole < columns) {
            toldColumns = whole;
            sinceTold.start();
            if (!soFar(outline, whole)) break;
        }
    }
    sf_close(file);
    return outline;
}
}
