#pragma once
// The module's wave file writer, behind WaveFileWriter (WaveFile.h says what it keeps):
// the file streams as the sound arrives and its header is brought up to date when asked.
#include "platform/sound/SoundModule.h"
#include "platform/sound/WaveFile.h"

#include <QAudioFormat>

struct sf_private_tag;

// The format as Qt's audio classes and libsndfile name it (8-bit samples unsigned,
// 16-bit ones signed little-endian, as in wave files).
QAudioFormat ToQtFormat(const WaveFormat& format);
int SndfileFormat(const WaveFormat& format);

class WaveStreamWriter : public WaveWriting {
public:
    WaveStreamWriter() = default;
    ~WaveStreamWriter() override;
    WaveStreamWriter(const WaveStreamWriter&) = delete;
    WaveStreamWriter& operator=(const WaveStreamWriter&) = delete;

    bool create(const QString& path, const WaveFormat& format) override;
    bool isOpen() const override { return m_file != nullptr; }
    bool append(const char* data, qint64 bytes) override;
    qint64 frames() const override { return m_frames; }
    qint64 durationMs() const;
    bool failed() const override { return m_failed; }
    void updateHeader() override;
    bool saveCopy(const QString& path) override;
    void close() override;
    QString path() const { return m_path; }
    const WaveFormat& format() const { return m_format; }

private:
    sf_private_tag* m_file = nullptr;
    QString m_path;
    WaveFormat m_format;
    qint64 m_frames = 0;
    char m_partial[8] = {};
    int m_partialBytes = 0;
    bool m_failed = false;
};
