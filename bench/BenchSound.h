#pragma once
// What the sound benchmarks share: waiting with the event loop running, and a test tone.
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimer>

#include <sndfile.h>

#include <cmath>
#include <vector>

// Lets the event loop run for this long (the sound device delivers through it).
inline void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A mono 16-bit sine tone as a wave file.
inline bool WriteTone(const QString& path, double seconds, double frequency = 440.0, int rate = 44100,
                      short amplitude = 16000)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(amplitude * std::sin(2 * M_PI * frequency * double(i) / rate));
    sf_writef_short(f, samples.data(), sf_count_t(samples.size()));
    sf_close(f);
    return true;
}
