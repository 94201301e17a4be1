#pragma once
// How loud the microphone is now, for a level meter: the peak of the samples as they
// arrive, between 0 (silence) and 1 (full scale). A meter reads it a few times a second;
// each reading falls back towards silence with the time since the last sound, so a meter
// drops when the microphone goes quiet or stops delivering.
#include <QtGlobal>

class SoundLevel {
public:
    // Takes raw PCM as the recording's format gives it: 8-bit unsigned or 16-bit signed
    // little-endian samples (channels interleaved; the loudest counts).
    void feed(const char* data, qint64 bytes, int bitsPerSample, qint64 nowMs);
    // The level at this moment: the loudest sample fed lately, less what it has fallen
    // since (the whole scale in FallMs).
    double level(qint64 nowMs) const;
    void reset() { m_peak = 0; m_atMs = 0; }

    static constexpr qint64 FallMs = 600;
    // The peak of a block of samples, 0 to 1.
    static double Peak(const char* data, qint64 bytes, int bitsPerSample);

private:
    double m_peak = 0;
    qint64 m_atMs = 0;
};

namespace SoundDevice {
// The level of the recording being made now (0 when nothing records).
double inputLevel();
}
