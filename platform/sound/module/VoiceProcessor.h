#pragma once
// Cleans up a pupil's voice as it is recorded: WebRTC's noise suppression, automatic
// gain and high-pass filter. It takes PCM as the recording's format gives it (8-bit
// unsigned or 16-bit signed, mono or stereo, any rate the device takes), works at the
// nearest rate the processor knows, in 10 ms frames, and gives the sound back in the
// same format.
//
// What comes out lines up with what went in: output sample n belongs to input sample n
// (the delays of the resampling and of the suppressor are taken off), so a moment
// counted in the input's samples is the same moment in the output. What is held back
// (at most HeldBackMs) comes out with the next input, or with finish().
//
// Switched off, or when the processor cannot be made, the input comes out unchanged.
#include "platform/sound/WaveFile.h"

#include <QByteArray>

#include <memory>

class VoiceProcessor {
public:
    VoiceProcessor(const WaveFormat& format, bool enabled);
    ~VoiceProcessor();
    VoiceProcessor(const VoiceProcessor&) = delete;
    VoiceProcessor& operator=(const VoiceProcessor&) = delete;

    // True when the voice is being processed (asked for, and the processor was made).
    bool processing() const;
    const WaveFormat& format() const { return m_format; }
    // Appends to out the processed sound for the bytes given, as far as it is ready.
    void process(const char* data, qint64 bytes, QByteArray& out);
    // Appends what is still held back, so that everything given has come out, byte for
    // byte as long. Processing can go on after it, from a fresh start.
    void finish(QByteArray& out);
    // Bytes taken in and given out so far (given out never exceeds taken in).
    qint64 bytesIn() const { return m_bytesIn; }
    qint64 bytesOut() const { return m_bytesOut; }

    // The rate the processor works at for a recording's rate.
    static int ProcessingRate(int samplesPerSecond);
    // At most this much sound is held back inside: resampling, 10 ms frames, suppression.
    static constexpr int HeldBackMs = 20;

private:
    struct Engine;
    void passThrough(const char* data, qint64 bytes, QByteArray& out);

    WaveFormat m_format;
    std::unique_ptr<Engine> m_engine;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};
