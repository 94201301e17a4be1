// The media control on the test command's PulseAudio server: what it plays is recorded
// from the virtual speakers' monitor and measured.
#include "platform/sound/MMControl.h"
#include "tests/platform/SoundTestKit.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace SoundTestKit;

class TestMMControl : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_twoSeconds;

    // Runs the event loop until the control stops playing, at most the given time.
    static void waitWhilePlaying(MMControl& mm, int limitMs)
    {
        QElapsedTimer t;
        t.start();
        while (mm.Mode() == MMControl::ModePlaying && t.elapsed() < limitMs) QTest::qWait(20);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        QVERIFY(SetServerSinkVolume(65536));
        m_twoSeconds = m_dir.filePath(QStringLiteral("two.wav"));
        QVERIFY(MakeTone(m_twoSeconds, 440, 2.0, 22050));
    }

    // A play with Wait lasts the whole sound, runs no timers meanwhile, and the last part
    // of the sound is heard before it returns; for each kind of wave file.
    void waitPlayLastsTheSound_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::newRow("16-bit mono 22050") << 16 << 1 << 22050;
        QTest::newRow("8-bit mono 11025") << 8 << 1 << 11025;
        QTest::newRow("16-bit stereo 44100") << 16 << 2 << 44100;
        QTest::newRow("8-bit mono 44100") << 8 << 1 << 44100;
    }
    void waitPlayLastsTheSound()
    {
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        const QString file = m_dir.filePath(QStringLiteral("tone-%1-%2-%3.wav").arg(bits).arg(channels).arg(rate));
        QVERIFY(MakeTone(file, 660, 1.0, rate, channels, 0.5, 0, 0, bits));

        MMControl mm;
        QCOMPARE(mm.objectName(), QStringLiteral("MMControlPlayOnly"));
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
        mm.setTimeFormat(0);
        mm.setFileName(file);
        mm.setWait(true);
        mm.setCommand(QStringLiteral("open"));
        QVERIFY(!mm.Wait());   // Wait applies to one command
        QCOMPARE(mm.Error(), 0);
        QCOMPARE(mm.Length(), qint64(1000));
        QCOMPARE(mm.Position(), qint64(0));
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));

        SpeakerTap tap(m_dir.filePath(QStringLiteral("heard.wav")));
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        mm.setWait(true);
        mm.setCommand(QStringLiteral("play"));
        const qint64 took = clock.elapsed();
        QCOMPARE(ticks, 0);
        QVERIFY2(took >= 950 && took < 2500, qPrintable(QString::number(took)));
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        QCOMPARE(mm.Position(), mm.Length());
        QTest::qWait(300);
        QVERIFY(ticks > 0);   // the ticks come once the sound has ended
        const Samples heard = tap.stop();
        const qint64 loud = LoudMs(heard);
        QVERIFY2(loud >= 940 && loud <= 1060, qPrintable(QStringLiteral("heard %1 ms of tone").arg(loud)));
        qInfo("play with Wait returned after %lld ms; %lld ms of the tone were heard", took, loud);
    }

    // Without Wait, play returns at once; the position moves and ends at the length.
    void playRunsInTheBackground()
    {
        MMControl mm;
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        QElapsedTimer clock;
        clock.start();
        mm.setCommand(QStringLiteral("play"));
        QVERIFY(clock.elapsed() < 500);
        QCOMPARE(mm.Mode(), int(MMControl::ModePlaying));
        QTest::qWait(800);
        const qint64 p = mm.Position();
        QVERIFY2(p > 400 && p < 1200, qPrintable(QString::number(p)));
        waitWhilePlaying(mm, 5000);
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        QCOMPARE(mm.Position(), qint64(2000));
        QVERIFY(clock.elapsed() >= 1950);
        // At the end, play plays nothing.
        mm.setCommand(QStringLiteral("play"));
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        QCOMPARE(mm.Position(), mm.Length());
    }

    // Pause holds the position; pause again goes on from there.
    void pauseAndResume()
    {
        MMControl mm;
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        SpeakerTap tap(m_dir.filePath(QStringLiteral("paused.wav")));
        mm.setCommand(QStringLiteral("play"));
        QTest::qWait(600);
        mm.setCommand(QStringLiteral("pause"));
        QCOMPARE(mm.Mode(), int(MMControl::ModePaused));
        const qint64 held = mm.Position();
        QVERIFY2(held > 250 && held < 900, qPrintable(QString::number(held)));
        QTest::qWait(500);
        QCOMPARE(mm.Position(), held);
        mm.setCommand(QStringLiteral("pause"));
        QCOMPARE(mm.Mode(), int(MMControl::ModePlaying));
        QTest::qWait(400);
        QVERIFY(mm.Position() > held + 200);
        waitWhilePlaying(mm, 5000);
        QCOMPARE(mm.Position(), qint64(2000));
        // The whole sound was heard once: nothing lost, nothing twice, silence meanwhile.
        QTest::qWait(200);
        const qint64 loud = LoudMs(tap.stop());
        QVERIFY2(loud >= 1900 && loud <= 2150, qPrintable(QString::number(loud)));
    }

    // Stop keeps the place, seek goes back to the start, From picks the start of the next
    // play only; a second play while playing does not start again.
    void stopSeekAndFrom()
    {
        MMControl mm;
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        mm.setCommand(QStringLiteral("play"));
        QTest::qWait(700);
        mm.setCommand(QStringLiteral("play"));   // already playing: goes on
        QVERIFY(mm.Position() > 300);
        mm.setWait(true);
        mm.setCommand(QStringLiteral("stop"));
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        const qint64 stoppedAt = mm.Position();
        QVERIFY2(stoppedAt > 300 && stoppedAt < 1100, qPrintable(QString::number(stoppedAt)));
        QTest::qWait(300);
        QCOMPARE(mm.Position(), stoppedAt);
        mm.setWait(true);
        mm.setCommand(QStringLiteral("seek"));
        QCOMPARE(mm.Position(), qint64(0));
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));

        mm.setFrom(1500);
        mm.setCommand(QStringLiteral("play"));
        QTest::qWait(100);
        QVERIFY(mm.Position() >= 1500);
        waitWhilePlaying(mm, 3000);
        QCOMPARE(mm.Position(), qint64(2000));
        // From was used up: the next play after a seek starts from the start.
        mm.setCommand(QStringLiteral("seek"));
        mm.setCommand(QStringLiteral("play"));
        QTest::qWait(200);
        QVERIFY(mm.Position() < 500);
        mm.setCommand(QStringLiteral("close"));
    }

    // At another speed the sound lasts longer or shorter by the factor and keeps its
    // pitch (the speakers' monitor hears it); the position still counts milliseconds of
    // the file, so it reaches the file's length at the end.
    void speedKeepsThePitch_data()
    {
        QTest::addColumn<double>("speed");
        QTest::newRow("half") << 0.5;
        QTest::newRow("three quarters") << 0.75;
        QTest::newRow("normal") << 1.0;
        QTest::newRow("one and a half") << 1.5;
    }
    void speedKeepsThePitch()
    {
        QFETCH(double, speed);
        MMControl mm;
        QCOMPARE(mm.Speed(), 1.0);
        mm.setSpeed(speed);
        QCOMPARE(mm.Speed(), speed);
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        SpeakerTap tap(m_dir.filePath(QStringLiteral("speed.wav")));
        QElapsedTimer clock;
        clock.start();
        mm.setCommand(QStringLiteral("play"));
        QTRY_VERIFY_WITH_TIMEOUT(mm.Position() >= 500, 5000);
        const qint64 took = clock.elapsed();
        // Half a second of the file takes 1 / speed times as long.
        QVERIFY2(took >= 500 / speed - 150, qPrintable(QString("%1 ms for 500 ms of the file").arg(took)));
        waitWhilePlaying(mm, 8000);
        QCOMPARE(mm.Position(), qint64(2000));
        QTest::qWait(200);
        const Samples heard = tap.stop();
        const qint64 loud = LoudMs(heard);
        const double expected = 2000 / speed;
        QVERIFY2(qAbs(loud - expected) <= 0.06 * expected + 60,
                 qPrintable(QString("heard %1 ms, expected %2").arg(loud).arg(expected)));
        // The pitch: the middle of the heard tone, well away from its ends.
        qint64 start = 0;
        const size_t window = size_t(heard.rate / 50);
        for (size_t i = 0; i + window <= heard.values.size(); i += window) {
            if (MeasureStretch(heard, qint64(i) * 1000 / heard.rate, qint64(i + window) * 1000 / heard.rate).rms > 0.05) {
                start = qint64(i) * 1000 / heard.rate;
                break;
            }
        }
        const Measure middle = MeasureStretch(heard, start + 200, start + qint64(expected) - 200);
        QVERIFY2(qAbs(middle.frequency - 440) < 12, qPrintable(QString("heard %1 Hz").arg(middle.frequency)));
        qInfo("speed %.2f: heard %lld ms of a 2000 ms tone at %.1f Hz", speed, loud, middle.frequency);
    }

    // A screen that keeps the main thread busy for half a second (a slow share, a large
    // photo) does not starve the sound: it is heard whole and without a gap, at normal
    // speed and through the stretcher.
    void busyScreenDoesNotStarveTheSound_data()
    {
        QTest::addColumn<double>("speed");
        QTest::newRow("normal") << 1.0;
        QTest::newRow("one and a half") << 1.5;
    }
    void busyScreenDoesNotStarveTheSound()
    {
        QFETCH(double, speed);
        MMControl mm;
        mm.setSpeed(speed);
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        SpeakerTap tap(m_dir.filePath(QStringLiteral("busy.wav")));
        mm.setCommand(QStringLiteral("play"));
        QTRY_VERIFY_WITH_TIMEOUT(mm.Position() >= 300, 5000);
        const qint64 before = mm.Position();
        QThread::msleep(500);   // the main thread does nothing else meanwhile
        // The position went on meanwhile too.
        QVERIFY2(mm.Position() >= before + 400 * speed, qPrintable(QString::number(mm.Position() - before)));
        waitWhilePlaying(mm, 8000);
        QCOMPARE(mm.Position(), qint64(2000));
        QTest::qWait(200);
        const Samples heard = tap.stop();
        const double expected = 2000 / speed;
        const qint64 loud = LoudMs(heard);
        QVERIFY2(qAbs(loud - expected) <= 0.06 * expected + 60,
                 qPrintable(QString("heard %1 ms, expected %2").arg(loud).arg(expected)));
        // No gap between the first and the last loud 20 ms: a starved output falls quiet
        // for the time the screen held it beyond the buffer (some 300 ms); a machine busy
        // with other programs may cost a few windows, never that.
        const qint64 window = 20;
        qint64 first = -1, last = -1;
        for (qint64 ms = 0; ms + window <= heard.durationMs(); ms += window) {
            if (MeasureStretch(heard, ms, ms + window).rms <= 0.05) continue;
            if (first < 0) first = ms;
            last = ms;
        }
        QVERIFY(first >= 0);
        qint64 quiet = 0, longestQuiet = 0, longestAt = 0;
        for (qint64 ms = first; ms < last; ms += window) {
            quiet = MeasureStretch(heard, ms, ms + window).rms > 0.05 ? 0 : quiet + window;
            if (quiet > longestQuiet) {
                longestQuiet = quiet;
                longestAt = ms - first;
            }
        }
        QVERIFY2(longestQuiet < 100, qPrintable(QString("quiet for %1 ms up to %2 ms of %3 ms heard")
                                                    .arg(longestQuiet).arg(longestAt).arg(last - first)));
    }

    // Changing the speed while playing goes on from the same place.
    void speedChangedWhilePlaying()
    {
        MMControl mm;
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        int moved = 0;
        connect(&mm, &MMControl::moved, this, [&] { ++moved; });
        mm.setCommand(QStringLiteral("play"));
        QTRY_VERIFY_WITH_TIMEOUT(mm.Position() >= 600, 5000);
        const qint64 before = mm.Position();
        const int movedBefore = moved;
        mm.setSpeed(0.5);
        QCOMPARE(moved, movedBefore + 1);
        QCOMPARE(mm.Mode(), int(MMControl::ModePlaying));
        const qint64 after = mm.Position();
        QVERIFY2(after >= before - 50 && after < before + 200, qPrintable(QString("%1 then %2").arg(before).arg(after)));
        mm.setSpeed(7.0);   // held at the fastest
        QCOMPARE(mm.Speed(), 1.5);
        mm.setSpeed(0.1);
        QCOMPARE(mm.Speed(), 0.5);
        waitWhilePlaying(mm, 8000);
        QCOMPARE(mm.Position(), qint64(2000));
        mm.setCommand(QStringLiteral("close"));
    }

    // A closed control and a file that cannot be opened: nothing plays, nothing waits.
    void nothingToPlay_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing file") << QStringLiteral("/no/such/file.wav");
        QTest::newRow("not a sound") << QStringLiteral(FW_SOURCE_DIR "/CMakeLists.txt");
        QTest::newRow("no file name") << QString();
    }
    void nothingToPlay()
    {
        QFETCH(QString, file);
        MMControl mm;
        mm.setFileName(m_twoSeconds);
        mm.setCommand(QStringLiteral("open"));
        mm.setCommand(QStringLiteral("close"));
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
        QCOMPARE(mm.Length(), qint64(0));
        QCOMPARE(mm.Position(), qint64(0));

        mm.setFileName(file);
        mm.setCommand(QStringLiteral("open"));
        QVERIFY(mm.Error() != 0);
        QElapsedTimer clock;
        clock.start();
        mm.setWait(true);
        mm.setCommand(QStringLiteral("play"));
        QVERIFY(clock.elapsed() < 200);
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
        QCOMPARE(mm.Position(), qint64(0));
        QCOMPARE(mm.Length(), qint64(0));
        mm.setCommand(QStringLiteral("close"));
        mm.setCommand(QStringLiteral("pause"));
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
    }
};

QTEST_MAIN(TestMMControl)
#include "tst_mmcontrol.moc"
