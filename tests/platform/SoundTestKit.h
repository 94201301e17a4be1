#pragma once
// Helpers for tests that use the real sound server the test command starts: making test
// tones, playing them into the virtual microphone, recording what the program plays from
// the virtual speakers, and measuring sound in wave files.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QThread>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace SoundTestKit {

// True when the test command's PulseAudio server is reachable through the environment.
inline bool ServerConfigured()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (!server.startsWith("unix:")) return false;
    return QFile::exists(QString::fromLocal8Bit(server.mid(5)));
}

// The default output's volume as the server reports it (pactl), every channel; empty when
// it cannot be read.
inline QList<quint32> ServerSinkVolumes()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("get-sink-volume"), QStringLiteral("@DEFAULT_SINK@")});
    if (!p.waitForFinished(5000) || p.exitCode() != 0) return {};
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
    QList<quint32> volumes;
    // "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: 32768 / ..."
    const QStringList parts = text.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString value = part.section(QLatin1Char(':'), -1).section(QLatin1Char('/'), 0, 0).trimmed();
        bool ok = false;
        const quint32 v = value.toUInt(&ok);
        if (ok) volumes << v;
    }
    return volumes;
}

inline bool SetServerSinkVolume(quint32 value)
{
    QProcess p;
    p.start(QStringLiteral("pactl"),
            {QStringLiteral("set-sink-volume"), QStringLiteral("@DEFAULT_SINK@"), QString::number(value)});
    return p.waitForFinished(5000) && p.exitCode() == 0;
}

// Writes a sine tone as an 8- or 16-bit wave file; silence before and after when asked.
inline bool MakeTone(const QString& path, double frequency, double seconds, int rate = 44100, int channels = 1,
                     double amplitude = 0.5, double leadSilence = 0.0, double tailSilence = 0.0, int bits = 16)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (bits == 8 ? SF_FORMAT_PCM_U8 : SF_FORMAT_PCM_16);
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    const qint64 lead = qint64(leadSilence * rate), tone = qint64(seconds * rate), tail = qint64(tailSilence * rate);
    std::vector<short> frame(static_cast<size_t>(channels));
    for (qint64 i = 0; i < lead + tone + tail; ++i) {
        double v = 0;
        if (i >= lead && i < lead + tone) v = amplitude * std::sin(2.0 * M_PI * frequency * double(i - lead) / rate);
        for (auto& s : frame) s = short(std::lround(v * 32767.0));
        sf_writef_short(f, frame.data(), 1);
    }
    sf_close(f);
    return true;
}

// A mono 16-bit wave file made of stretches of tone, one frequency after another.
inline bool MakeToneSteps(const QString& path, const QList<double>& frequencies, double secondsEach, int rate = 22050)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    for (double frequency : frequencies) {
        std::vector<short> samples(size_t(secondsEach * rate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = short(12000 * std::sin(2 * M_PI * frequency * double(i) / rate));
        sf_writef_short(f, samples.data(), sf_count_t(samples.size()));
    }
    sf_close(f);
    return true;
}

// The first channel of a wave file as values from -1 to 1, with its rate.
struct Samples {
    std::vector<double> values;
    int rate = 0;
    int channels = 0;
    qint64 durationMs() const { return rate ? qint64(values.size()) * 1000 / rate : 0; }
};

inline Samples ReadSamples(const QString& path)
{
    Samples out;
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f) return out;
    out.rate = info.samplerate;
    out.channels = info.channels;
    std::vector<double> frame(static_cast<size_t>(info.channels));
    out.values.reserve(size_t(info.frames));
    while (sf_readf_double(f, frame.data(), 1) == 1) out.values.push_back(frame[0]);
    sf_close(f);
    return out;
}

// The loudness (root mean square) and the main frequency, by zero crossings, of a stretch.
struct Measure {
    double rms = 0;
    double frequency = 0;
};

inline Measure MeasureStretch(const Samples& s, qint64 fromMs = 0, qint64 toMs = -1)
{
    Measure m;
    if (!s.rate) return m;
    const size_t from = size_t(qMax<qint64>(0, fromMs) * s.rate / 1000);
    size_t to = toMs < 0 ? s.values.size() : size_t(toMs * s.rate / 1000);
    to = qMin(to, s.values.size());
    if (to <= from + 1) return m;
    double sum = 0, mean = 0;
    for (size_t i = from; i < to; ++i) mean += s.values[i];
    mean /= double(to - from);
    int crossings = 0;
    for (size_t i = from; i < to; ++i) {
        const double v = s.values[i] - mean;
        sum += v * v;
        if (i > from && ((s.values[i - 1] - mean) < 0) != (v < 0)) ++crossings;
    }
    m.rms = std::sqrt(sum / double(to - from));
    m.frequency = crossings / 2.0 / (double(to - from) / s.rate);
    return m;
}

// Milliseconds of the file in which 20 ms windows are louder than the threshold.
inline qint64 LoudMs(const Samples& s, double threshold = 0.05)
{
    if (!s.rate) return 0;
    const size_t window = size_t(s.rate / 50);
    qint64 loud = 0;
    for (size_t i = 0; i + window <= s.values.size(); i += window) {
        double sum = 0;
        for (size_t j = i; j < i + window; ++j) sum += s.values[j] * s.values[j];
        if (std::sqrt(sum / double(window)) > threshold) loud += 20;
    }
    return loud;
}

// Plays a wave file into the virtual microphone while it lives.
class MicFeed {
public:
    explicit MicFeed(const QString& wavePath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtual_mic_feed"), wavePath});
        m_process.waitForStarted(5000);
    }
    ~MicFeed() { stop(); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Waits (running the event loop) until the whole file has been played.
    bool waitForEnd(int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (m_process.state() != QProcess::NotRunning && t.elapsed() < timeoutMs) QTest::qWait(20);
        return m_process.state() == QProcess::NotRunning;
    }

private:
    QProcess m_process;
};

// Records the virtual speakers into a wave file while it lives.
class SpeakerTap {
public:
    explicit SpeakerTap(const QString& wavePath) : m_path(wavePath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("parecord"),
                        {QStringLiteral("--device=virtual_speaker.monitor"), QStringLiteral("--file-format=wav"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=1"), wavePath});
        m_process.waitForStarted(5000);
        // The monitor stream takes a moment to connect.
        QTest::qWait(300);
    }
    ~SpeakerTap() { stop(); }
    // Ends the recording; the file is complete afterwards.
    Samples stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
        return ReadSamples(m_path);
    }

private:
    QString m_path;
    QProcess m_process;
};

}  // namespace SoundTestKit
