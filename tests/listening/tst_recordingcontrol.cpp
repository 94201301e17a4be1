// The commands the listening screens give a story's recording, on the test command's
// sound server: what each does to the device and to the playing state.
#include "listening/RecordingControl.h"
#include "story/StoryTiming.h"
#include "platform/sound/MMControl.h"
#include "tests/platform/SoundTestKit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace SoundTestKit;

// Each test builds its own MMControl and PlaybackState, so no device state carries from one test
// to the next.
class TestRecordingControl : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_threeSeconds;
    QString m_short;

    // A state whose recording is the file, with picture changes at seconds 2 and 5.
    PlaybackState StateFor(const QString& recording)
    {
        PlaybackState state;
        state.RecordingPath = recording;
        // Timing entries from the line " 2 5 "; the first entry, second 2, is what MarkPlaying
        // takes as the next change.
        state.TimingEntries = SplitTimingLine(QStringLiteral(" 2 5 "));
        return state;
    }

private slots:
    void initTestCase()
    {
        // Every test plays or opens through the sound server, so the run stops here without one.
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        m_threeSeconds = m_dir.filePath(QStringLiteral("three.wav"));
        QVERIFY(MakeTone(m_threeSeconds, 440, 3.0, 22050));
        m_short = m_dir.filePath(QStringLiteral("short.wav"));
        QVERIFY(MakeTone(m_short, 440, 0.3, 22050));
    }

    void openOpensTheStorysRecording()
    {
        MMControl mm;
        PlaybackState state = StateFor(m_threeSeconds);
        // A non-zero format set beforehand shows that Open puts the time format back to 0.
        mm.setTimeFormat(7);
        RecordingControl(mm, state).Open();
        QCOMPARE(mm.FileName(), m_threeSeconds);
        QCOMPARE(mm.TimeFormat(), 0);
        QCOMPARE(mm.Error(), 0);
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        // The 3.0 s tone reads as 3000, so length is counted in milliseconds.
        QCOMPARE(mm.Length(), qint64(3000));
    }

    void markPlayingTimesTheFirstChange()
    {
        MMControl mm;
        PlaybackState state = StateFor(m_threeSeconds);
        // No Open here: MarkPlaying only changes the state, setting IsPlaying and the first
        // picture change.
        RecordingControl(mm, state).MarkPlaying();
        QVERIFY(state.IsPlaying);
        QCOMPARE(state.NextChangeSecond, qint16(2));
    }

    void stopAndRewindGoesBackToTheStart()
    {
        MMControl mm;
        PlaybackState state = StateFor(m_threeSeconds);
        RecordingControl recording(mm, state);
        recording.Open();
        // Playing from 1500 leaves the position away from 0, so the rewind is seen.
        mm.setFrom(1500);
        mm.setCommand(QStringLiteral("play"));
        QCOMPARE(mm.Mode(), int(MMControl::ModePlaying));
        // Both flags are set so the test shows that StopAndRewind clears each of them.
        state.IsPlaying = true;
        state.IsPaused = true;
        recording.StopAndRewind();
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));   // still open
        QCOMPARE(mm.Position(), qint64(0));
        QVERIFY(!state.IsPlaying);
        QVERIFY(!state.IsPaused);
    }

    // The next play starts the time asked for before the place it stopped, or at the
    // start when it had not played that long.
    void stopAndStepBack_data()
    {
        QTest::addColumn<qint64>("back");
        QTest::addColumn<bool>("toTheStart");
        QTest::newRow("a second back") << qint64(1000) << false;
        QTest::newRow("further back than it played") << qint64(5000) << true;
    }
    void stopAndStepBack()
    {
        QFETCH(qint64, back);
        QFETCH(bool, toTheStart);
        MMControl mm;
        PlaybackState state = StateFor(m_threeSeconds);
        RecordingControl recording(mm, state);
        recording.Open();
        mm.setFrom(1500);
        mm.setCommand(QStringLiteral("play"));
        recording.StopAndStepBack(back);
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        const qint64 stoppedAt = mm.Position();
        // Playing runs on its own, so the stop lands somewhere between the start point and the
        // 3000 ms end.
        QVERIFY2(stoppedAt >= 1500 && stoppedAt < 3000, qPrintable(QString::number(stoppedAt)));
        // Stopped at, say, 1600: one second back gives From 600, while 5000 back would fall below
        // zero, so From is 1, the start.
        QCOMPARE(mm.From(), toTheStart ? qint64(1) : stoppedAt - back);
    }

    void closeAtEndOnlyAtTheEnd()
    {
        MMControl mm;
        PlaybackState state = StateFor(m_short);
        RecordingControl recording(mm, state);
        recording.Open();
        state.IsPlaying = true;
        // Before the sound has ended, CloseAtEnd returns false and leaves the device open and
        // IsPlaying set.
        QVERIFY(!recording.CloseAtEnd());   // not yet played
        QCOMPARE(mm.Mode(), int(MMControl::ModeStopped));
        QVERIFY(state.IsPlaying);

        // With wait on, the play command returns only once the 0.3 s tone has ended, so CloseAtEnd
        // then finds it at the end.
        mm.setWait(true);
        mm.setCommand(QStringLiteral("play"));   // returns when the sound has ended
        QVERIFY(recording.CloseAtEnd());
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
        QVERIFY(!state.IsPlaying);
    }
};

QTEST_MAIN(TestRecordingControl)
#include "tst_recordingcontrol.moc"
