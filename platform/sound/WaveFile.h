#pragma once
// Wave files for the sound device. A recording streams into its file as the sound
// arrives, so memory stays flat however long a story runs, and the recording brings the
// header up to date about once a second: the file on disk is a valid wave file at every
// moment, and what was recorded before a crash, but for about the last second, can still
// be played or recovered. The files are read
// and written by the sound module (libsndfile), loaded when first needed; without it no
// file is written and none can be read.
#include "platform/sound/SoundModule.h"

#include <QString>
#include <memory>

// A PCM format as the sound device's commands describe it.
struct WaveFormat {
    int bitsPerSample = 8;
    int channels = 1;
    int samplesPerSecond = 11025;

    int blockAlign() const { return bitsPerSample / 8 * channels; }
    int bytesPerSecond() const { return blockAlign() * samplesPerSecond; }
    // 8- or 16-bit, mono or stereo, 8000 to 48000 samples per second.
    bool isValidPcm() const
    {
        return (bitsPerSample == 8 || bitsPerSample == 16) && (channels == 1 || channels == 2) &&
               samplesPerSecond >= 8000 && samplesPerSecond <= 48000;
    }
    bool operator==(const WaveFormat&) const = default;
};

// The device's format for a new recording: 8-bit mono at 11025 samples per second.
inline WaveFormat DefaultWaveFormat() { return WaveFormat{}; }

class WaveFileWriter {
public:
    WaveFileWriter() = default;
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    // Creates (or empties) the file and writes a header for no sound yet. Never through
    // a link put in the file's place, and only ever an ordinary file.
    bool create(const QString& path, const WaveFormat& format);
    bool isOpen() const;
    // Appends sample bytes as the device delivered them. A part of a frame waits for
    // the rest. Returns false once the disk refused a write (nothing more is written).
    bool append(const char* data, qint64 bytes);
    qint64 frames() const;
    qint64 durationMs() const;
    bool failed() const;
    // Writes the header for what is in the file now (appending alone leaves it as it was).
    void updateHeader();
    // Writes the sound recorded so far as a wave file at path: written beside it and
    // renamed over it, so an existing file is replaced whole or not at all.
    bool saveCopy(const QString& path);
    // Closes the file; it stays on disk.
    void close();
    QString path() const { return m_path; }
    const WaveFormat& format() const { return m_format; }

private:
    std::unique_ptr<WaveWriting> m_writer;
    QString m_path;
    WaveFormat m_format;
};

// What a wave file holds, read with libsndfile; valid is false when it cannot be read.
struct WaveFileInfo {
    bool valid = false;
    qint64 frames = 0;
    int channels = 0;
    int samplesPerSecond = 0;
    int bitsPerSample = 0;   // 8, 16, 24 or 32 for PCM; 0 for other encodings
    qint64 durationMs() const { return samplesPerSecond > 0 ? frames * 1000 / samplesPerSecond : 0; }
};
WaveFileInfo ReadWaveFileInfo(const QString& path);
// The same from a wave file already open for reading at its start; fd stays the caller's.
WaveFileInfo ReadWaveFileInfo(int fd);
