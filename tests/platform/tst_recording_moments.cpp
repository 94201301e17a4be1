// The moment the telling screen logs for a picture is where that moment's sound is in the
// recording. On the test command's sound server, clicks are played into the microphone at
// uneven moments while a story is recorded; the recording position is read just as each
// click is sent, and the click's place in the saved file is compared with it (the
// click's way to the speakers, which the player measures, taken into account). The sound
// device takes its sound in pieces of a tenth of a second; the moments must not move in
// steps of a piece, and the voice processing, which holds a little sound back on its
// way, must not move them either.
#include "formats/Globals.h"
#include "formats/VoiceSetting.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

using namespace SoundTestKit;

namespace {
constexpr int Rate = 44100;
constexpr int BlockFrames = Rate / 100;   // the player writes 10 ms at a time

// Plays silence into the virtual microphone without a break, and a short click when asked.
// It tells when the click will be heard, on the clock the test reads: the moment the
// click's block was written plus the stream's latency then, less the block's own length.
class ClickPlayer {
public:
    explicit ClickPlayer(const QElapsedTimer& clock) : m_clock(clock)
    {
        pa_sample_spec format{PA_SAMPLE_S16LE, Rate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(BlockFrames * 2 * 3);   // 30 ms ahead of the speakers
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "clicks", PA_STREAM_PLAYBACK, "virtual_mic_feed", "clicks", &format, nullptr,
                                 &attr, &error);
        if (m_stream) m_thread = std::thread([this] { run(); });
    }
    ~ClickPlayer()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_stream) pa_simple_free(m_stream);
    }
    bool ok() const { return m_stream != nullptr; }
    // Asks for a click; heardAtNs() is -1 until it has been written.
    void click()
    {
        m_heardAtNs = -1;
        m_wanted = true;
    }
    qint64 heardAtNs() const { return m_heardAtNs; }

private:
    void run()
    {
        std::vector<short> silence(BlockFrames, 0), click(BlockFrames, 0);
        for (int i = 0; i < Rate * 3 / 1000; ++i)   // 3 ms of a loud 3 kHz tone
            click[size_t(i)] = short(26000 * std::sin(2 * M_PI * 3000.0 * i / Rate));
        while (!m_stop) {
            const bool clicking = m_wanted.exchange(false);
            const auto& block = clicking ? click : silence;
            int error = 0;
            if (pa_simple_write(m_stream, block.data(), block.size() * sizeof(short), &error) < 0) break;
            if (clicking) {
                const qint64 written = m_clock.nsecsElapsed();
                const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
                m_heardAtNs = written + qint64(latency) * 1000 - 10'000'000;
            }
        }
    }

    const QElapsedTimer& m_clock;
    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_wanted{false};
    std::atomic<qint64> m_heardAtNs{-1};
};

// The loudest sample between two moments.
double PeakNear(const Samples& s, double fromMs, double toMs)
{
    const size_t from = size_t(qMax(0.0, fromMs) * s.rate / 1000);
    const size_t to = qMin(s.values.size(), size_t(qMax(0.0, toMs) * s.rate / 1000));
    double peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s.values[i]));
    return peak;
}

// Where the first sample louder than the threshold lies, from fromMs on; -1 if none.
double OnsetMs(const Samples& s, double fromMs, double toMs, double threshold = 0.3)
{
    const size_t from = size_t(qMax(0.0, fromMs) * s.rate / 1000);
    const size_t to = qMin(s.values.size(), size_t(qMax(0.0, toMs) * s.rate / 1000));
    for (size_t i = from; i < to; ++i)
        if (std::abs(s.values[i]) > threshold) return double(i) * 1000.0 / s.rate;
    return -1;
}
}   // namespace

class TestRecordingMoments : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        SoundDevice::setScratchFolder(m_dir.filePath("scratch"));
        ResetGlobals();
        TempStoryFolder = m_dir.path();
    }

    // A check that failed leaves no recording or file behind for the next.
    void cleanup()
    {
        CloseRecording();
        QFile::remove(StoryRecordingPath());
    }

    // Each click lies in the file where the position read as it was sent says, give or
    // take the same few milliseconds for all of them.
    void clicksLieWhereTheirMomentsSay_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("processVoice");
        QTest::newRow("8-bit mono 44100") << 2 << false;
        QTest::newRow("16-bit stereo 44100") << 3 << false;
        QTest::newRow("8-bit mono 11025, voice processed") << 1 << true;
        QTest::newRow("8-bit mono 44100, voice processed") << 2 << true;
        QTest::newRow("16-bit stereo 44100, voice processed") << 3 << true;
    }
    void clicksLieWhereTheirMomentsSay()
    {
        QFETCH(int, quality);
        QFETCH(bool, processVoice);
        Options.RecordQuality = quality;
        VoiceSetting::SetProcessVoice(processVoice);
        QElapsedTimer clock;
        clock.start();
        ClickPlayer player(clock);
        QVERIFY(player.ok());
        QTest::qWait(300);
        QVERIFY(StartRecording(StoryRecordingPath()));
        QTest::qWait(400);

        // Uneven gaps, so that the clicks fall at every point of the device's pieces.
        QRandomGenerator random(20261215);
        std::vector<double> expected;
        for (int i = 0; i < 14; ++i) {
            QTest::qWait(230 + int(random.bounded(170)));
            const qint64 logged = RecordingPosition();
            const qint64 loggedAtNs = clock.nsecsElapsed();
            player.click();
            QTRY_VERIFY_WITH_TIMEOUT(player.heardAtNs() >= 0, 5000);
            expected.push_back(double(logged) + double(player.heardAtNs() - loggedAtNs) / 1e6);
        }
        QTest::qWait(400);
        PauseRecording();
        QVERIFY(SaveRecording());

        const Samples s = ReadSamples(StoryRecordingPath());
        QVERIFY(s.rate > 0);
        std::vector<double> offsets;
        QStringList seen;
        for (const double at : expected) {
            // The processed click is softer (the gain keeps peaks under full scale): its
            // start is where it first reaches well up towards its own peak.
            const double onset = OnsetMs(s, at - 150, at + 250, std::max(0.05, 0.4 * PeakNear(s, at - 150, at + 250)));
            QVERIFY2(onset >= 0, qPrintable(QStringLiteral("no click near %1 ms").arg(at)));
            offsets.push_back(onset - at);
            seen << QString::number(onset - at, 'f', 1);
        }
        std::sort(offsets.begin(), offsets.end());
        const double median = offsets[offsets.size() / 2];
        const double spread = offsets.back() - offsets.front();
        qInfo("click in the file minus its logged moment (ms): %s; median %.1f, spread %.1f",
              qPrintable(seen.join(QLatin1Char(' '))), median, spread);
        // The sound's own way from the feed to the microphone takes a few milliseconds; a
        // moment counted in whole pieces would lag by up to a piece (100 ms) and spread so.
        QVERIFY2(median > -25 && median < 25, qPrintable(QString::number(median)));
        // One click at each end may be thrown by a busy machine; the rest lie together.
        const double mostSpread = offsets[offsets.size() - 2] - offsets[1];
        QVERIFY2(mostSpread < 30, qPrintable(QString::number(mostSpread)));
        CloseRecording();
        QFile::remove(StoryRecordingPath());
    }

    // Switched off, the microphone's sound is recorded as it came: a steady tone keeps its
    // level to the end. Switched on, the processing takes such a tone for noise and takes
    // it down, so the recording differs from what was played.
    void switchedOffRecordsTheRawVoice_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("processVoice");
        QTest::newRow("low, raw") << 1 << false;
        QTest::newRow("high, raw") << 3 << false;
        QTest::newRow("low, processed") << 1 << true;
        QTest::newRow("high, processed") << 3 << true;
    }
    void switchedOffRecordsTheRawVoice()
    {
        QFETCH(int, quality);
        QFETCH(bool, processVoice);
        Options.RecordQuality = quality;
        VoiceSetting::SetProcessVoice(processVoice);
        const QString tone = m_dir.filePath("steady.wav");
        QVERIFY(MakeTone(tone, 440, 4.0, 44100, 1, 0.5));
        QVERIFY(StartRecording(StoryRecordingPath()));
        {
            MicFeed feed(tone);
            QVERIFY(feed.waitForEnd(15000));
        }
        PauseRecording();
        QVERIFY(SaveRecording());
        const Samples s = ReadSamples(StoryRecordingPath());
        QFile::remove(StoryRecordingPath());
        // The last whole second of the tone, found by where it is loud.
        qint64 lastLoud = -1;
        for (qint64 ms = s.durationMs() - 20; ms > 0 && lastLoud < 0; ms -= 20)
            if (MeasureStretch(s, ms, ms + 20).rms > 0.02) lastLoud = ms;
        QVERIFY2(lastLoud > 2000, qPrintable(QString::number(lastLoud)));
        const Measure m = MeasureStretch(s, lastLoud - 1100, lastLoud - 100);
        const double played = 0.5 / std::sqrt(2.0);
        if (processVoice) QVERIFY2(m.rms < played * 0.7, qPrintable(QString::number(m.rms)));
        else QVERIFY2(std::abs(m.rms - played) < 0.02, qPrintable(QString::number(m.rms)));
        QVERIFY2(std::abs(m.frequency - 440) < 20 || processVoice, qPrintable(QString::number(m.frequency)));
    }
};

QTEST_GUILESS_MAIN(TestRecordingMoments)
#include "tst_recording_moments.moc"
