// The MP3 sound of a web export, written by libsndfile (with LAME) from the recording.
#include "platform/sound/module/Mp3Writer.h"

#include <QFile>
#include <sndfile.h>

#include <memory>
#include <vector>
#include <QCoreApplication>

namespace {
// Closes a libsndfile handle when its unique_ptr goes, so each early return releases both files.
struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;
}

namespace {
QString WriteMp3From(SndFile wave, const SF_INFO& in, const QString& mp3Path, const std::function<bool(int percent)>& progress);
}

QString WriteMp3File(const QString& wavePath, const QString& mp3Path, const std::function<bool(int percent)>& progress)
{
    SF_INFO in{};
    SndFile wave(sf_open(QFile::encodeName(wavePath).constData(), SFM_READ, &in));
    return WriteMp3From(std::move(wave), in, mp3Path, progress);
}

QString WriteMp3File(int waveFd, const QString& mp3Path, const std::function<bool(int percent)>& progress)
{
    SF_INFO in{};
    // A negative descriptor gives a null handle and so the unreadable-recording message; SF_FALSE
    // keeps the descriptor open after closing.
    SndFile wave(waveFd < 0 ? nullptr : sf_open_fd(waveFd, SFM_READ, &in, SF_FALSE));
    return WriteMp3From(std::move(wave), in, mp3Path, progress);
}

namespace {
QString WriteMp3From(SndFile wave, const SF_INFO& in, const QString& mp3Path, const std::function<bool(int percent)>& progress)
{
    // Returns an empty string on success, a translated message otherwise. Only mono or stereo at
    // 8000 to 48000 samples per second is taken; a failed open lands here too, as its handle is
    // null.
    if (!wave || in.channels < 1 || in.channels > 2 || in.samplerate < 8000 || in.samplerate > 48000)
        return QCoreApplication::translate("Mp3Writer", "The story's recording could not be read.");
    SF_INFO out{};
    out.samplerate = in.samplerate;
    out.channels = in.channels;
    out.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SndFile mp3(sf_open(QFile::encodeName(mp3Path).constData(), SFM_WRITE, &out));
    // With no handle, sf_strerror tells why the last open failed.
    if (!mp3) return QCoreApplication::translate("Mp3Writer", "Fablewick could not make the MP3 sound: %1").arg(QString::fromUtf8(sf_strerror(nullptr)));
    // A steady bit rate lets every browser tell the length before it has read the file.
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf_command(mp3.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    // libsndfile takes the compression level as a number from 0 to 1.
    double level = 0.4;
    sf_command(mp3.get(), SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<float> block(size_t(8192) * in.channels);
    sf_count_t done = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(wave.get(), block.data(), 8192);
        if (got <= 0) break;
        if (sf_writef_float(mp3.get(), block.data(), got) != got) return QCoreApplication::translate("Mp3Writer", "Fablewick could not write the MP3 sound.");
        done += got;
        // Progress runs only to 80 percent here: 5000 of 10000 frames reports 40. A file of
        // unknown length is never reported on, and a false answer stops the writing.
        if (in.frames > 0 && !progress(int(done * 80 / in.frames))) return QCoreApplication::translate("Mp3Writer", "The export was stopped.");
    }
    // A write error kept by libsndfile is looked at before closing, as closing returns it to no
    // one.
    if (sf_error(mp3.get()) != SF_ERR_NO_ERROR) return QCoreApplication::translate("Mp3Writer", "Fablewick could not write the MP3 sound.");
    mp3.reset();   // closing writes the last frames
    return {};
}
}
