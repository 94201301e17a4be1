// The playing position says which moment of the file is being heard, at every speed. A
// file of short loud clicks at uneven moments is played through the media control while
// the speakers are heard through the sound server (each block timed as it was heard);
// the moment the position passes each click is compared with the moment the click was
// heard. The way to and from the speakers is the same at every speed, so each speed's
// lateness is set beside normal speed's: the time-stretcher's own lead must be counted.
#include "platform/sound/MMControl.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/SpeakerEar.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

using namespace SoundTestKit;

namespace {
constexpr int Rate = 44100;
// Uneven, so they fall at many points of the stretcher's sequences (where the sound's
// lead goes up and down a little).
const std::vector<qint64> ClickMs{700, 1130, 1510, 1970, 2340, 2810, 3190, 3660, 4020, 4470};

// Silence with a loud 3 kHz burst of 25 ms at each click (long enough that a faster speed
// does not leave it out).
bool MakeClicks(const QString& path)
{
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> samples(size_t(Rate * 5), 0);
    for (const qint64 ms : ClickMs) {
        const size_t at = size_t(ms * Rate / 1000);
        for (size_t i = 0; i < size_t(Rate * 25 / 1000); ++i)
            samples[at + i] = short(26000 * std::sin(2 * M_PI * 3000.0 * double(i) / Rate));
    }
    sf_writef_short(f, samples.data(), sf_count_t(samples.size()));
    sf_close(f);
    return true;
}

}

class TestPlayingMoments : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_clicks;

    // How much later than each click was heard the position passed it (ms), in order.
    QList<double> lateness(double speed)
    {
        QElapsedTimer clock;
        clock.start();
        SpeakerEar ear(clock, 8000, 100'000'000);
        if (!ear.ok()) return {};
        QTest::qWait(300);
        MMControl mm;
        mm.setSpeed(speed);
        mm.setFileName(m_clicks);
        mm.setCommand(QStringLiteral("open"));
        mm.setCommand(QStringLiteral("play"));
        std::vector<qint64> passedNs;
        qint64 lastPosition = 0, lastNs = clock.nsecsElapsed();
        QElapsedTimer playing;
        playing.start();
        while (mm.Mode() == MMControl::ModePlaying && playing.elapsed() < 15000 && passedNs.size() < ClickMs.size()) {
            const qint64 position = mm.Position();
            const qint64 now = clock.nsecsElapsed();
            const qint64 next = ClickMs[passedNs.size()];
            if (position >= next) {
                // Where between the two readings the position passed the click.
                const double part = position > lastPosition ? double(next - lastPosition) / double(position - lastPosition) : 1;
                passedNs.push_back(lastNs + qint64(part * double(now - lastNs)));
            }
            lastPosition = position;
            lastNs = now;
            QTest::qWait(1);
        }
        QTest::qWait(500);
        const std::vector<qint64> heardNs = ear.onsetsNs();
        mm.setCommand(QStringLiteral("close"));
        QList<double> late;
        if (heardNs.size() != ClickMs.size() || passedNs.size() != ClickMs.size()) {
            qWarning("speed %.2f: %zu clicks heard, %zu passed", speed, heardNs.size(), passedNs.size());
            return late;
        }
        for (size_t i = 0; i < ClickMs.size(); ++i) late << double(passedNs[i] - heardNs[i]) / 1e6;
        return late;
    }

    static double Mean(const QList<double>& values)
    {
        double sum = 0;
        for (const double v : values) sum += v;
        return values.isEmpty() ? 0 : sum / double(values.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        m_clicks = m_dir.filePath(QStringLiteral("clicks.wav"));
        QVERIFY(MakeClicks(m_clicks));
    }

    void positionFollowsTheSoundHeard_data()
    {
        QTest::addColumn<double>("speed");
        QTest::newRow("half") << 0.5;
        QTest::newRow("three quarters") << 0.75;
        QTest::newRow("one and a quarter") << 1.25;
        QTest::newRow("one and a half") << 1.5;
    }
    void positionFollowsTheSoundHeard()
    {
        QFETCH(double, speed);
        const QList<double> normal = lateness(1.0);
        QCOMPARE(normal.size(), qsizetype(ClickMs.size()));
        const QList<double> atSpeed = lateness(speed);
        QCOMPARE(atSpeed.size(), qsizetype(ClickMs.size()));
        QStringList seen;
        for (const double l : atSpeed) seen << QString::number(l, 'f', 1);
        const double apart = Mean(atSpeed) - Mean(normal);
        qInfo("speed %.2f: the position passes each click %s ms after it is heard (mean %.1f; %.1f at normal speed)",
              speed, qPrintable(seen.join(' ')), Mean(atSpeed), Mean(normal));
        // The pictures are to be within 20 ms of their sound: on the whole, the stretcher
        // adds less than half of that (each sound on its own may be a few more off).
        QVERIFY2(std::abs(apart) < 10, qPrintable(QString("%1 ms apart from normal speed").arg(apart)));
    }
};

QTEST_GUILESS_MAIN(TestPlayingMoments)
#include "tst_playing_moments.moc"
