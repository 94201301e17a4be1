// A sound server that stops answering, and one that dies, while the program records and
// plays. The test starts a server of its own (the project's PulseAudio script) before
// any sound is used, so that it can freeze and kill it. Nothing may hang: every step is
// timed; what was recorded before the failure is kept and can be saved.
#include "formats/Globals.h"
#include "platform/sound/MMControl.h"
#include "formats/VoiceSetting.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using namespace SoundTestKit;

class TestSoundFailure : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_server;
    qint64 m_pid = 0;
    QString m_tone;
    QString m_long;

    QString story() const { return m_dir.filePath(QStringLiteral("story")); }

    // Runs the event loop until the condition holds or the time is up.
    static bool WaitFor(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) QTest::qWait(50);
        return done();
    }

    void runsWithin(const char* what, qint64 took, qint64 limit)
    {
        QVERIFY2(took < limit, qPrintable(QStringLiteral("%1 took %2 ms").arg(QLatin1String(what)).arg(took)));
    }

    // Records the microphone while the player plays the long sound, for a second.
    void recordWhilePlaying(MMControl& player)
    {
        QTest::qWait(300);
        StartRecording();
        player.setFileName(m_long);
        player.setCommand(QStringLiteral("open"));
        player.setCommand(QStringLiteral("play"));
        QTest::qWait(1000);
    }

private slots:
    // Starts the test's own server (again, in the same folder, after it was killed).
    bool startServer()
    {
        QProcess start;
        start.start(QStringLiteral("sh"), {QStringLiteral(FW_SOURCE_DIR "/scripts/pulseaudio/start.sh"), m_server});
        if (!start.waitForFinished(30000) || start.exitCode() != 0) return false;
        m_pid = QString::fromLatin1(start.readAllStandardOutput()).trimmed().toLongLong();
        return m_pid > 0;
    }

private slots:
    void initTestCase()
    {
        // A server of our own, before any sound is used in this process.
        m_server = m_dir.filePath(QStringLiteral("pulse"));
        QVERIFY(startServer());
        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(m_server) + "/native");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_server) + "/run");
        QVERIFY(ServerConfigured());

        m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
        m_long = m_dir.filePath(QStringLiteral("long.wav"));
        QVERIFY(MakeTone(m_tone, 440, 30));
        QVERIFY(MakeTone(m_long, 330, 5.0, 22050));
        QDir().mkpath(m_dir.filePath(QStringLiteral("scratch")));
        SoundDevice::setScratchFolder(m_dir.filePath(QStringLiteral("scratch")));
        // The raw sound: a steady test tone is what the voice processing takes for noise.
        VoiceSetting::SetProcessVoice(false);
        SoundDevice::setVoiceProcessing(false);
        QDir().mkpath(story());
        Options.RecordQuality = 3;
        TempStoryFolder = story();
    }

    void cleanupTestCase()
    {
        CloseRecording();
        if (m_pid > 0) {
            ::kill(pid_t(m_pid), SIGCONT);
            ::kill(pid_t(m_pid), SIGKILL);
        }
    }

    // The server stops answering: recording holds what it had, playing ends, prompts and
    // new recordings give up within a bound; once it answers again all works as before.
    void serverStopsAnswering()
    {
        MessageRecorder messages;
        MicFeed feed(m_tone);
        MMControl player;
        recordWhilePlaying(player);
        QCOMPARE(player.Mode(), int(MMControl::ModePlaying));

        QCOMPARE(::kill(pid_t(m_pid), SIGSTOP), 0);
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        PauseRecording();
        const qint64 recorded = RecordingPosition();
        runsWithin("pausing", clock.elapsed(), 500);
        QVERIFY2(recorded > 700, qPrintable(QString::number(recorded)));

        clock.start();
        while (player.Mode() == MMControl::ModePlaying && clock.elapsed() < 8000) QTest::qWait(50);
        runsWithin("a playing output that stopped moving", clock.elapsed(), 3500);
        // Paused where it was heard, to go on from there.
        QCOMPARE(player.Mode(), int(MMControl::ModePaused));
        QVERIFY2(player.Position() > 500 && player.Position() < 2500, qPrintable(QString::number(player.Position())));

        clock.start();
        QWidget screen;
        MMControl promptControl;
        PlayPrompt(&screen, &promptControl, m_long);
        runsWithin("a prompt", clock.elapsed(), 3000);
        QVERIFY(screen.isEnabled());

        clock.start();
        SaveRecording();
        runsWithin("saving", clock.elapsed(), 1000);
        const WaveFileInfo saved = ReadWaveFileInfo(story() + QStringLiteral("/story.wav"));
        QVERIFY(saved.valid);
        QVERIFY(qAbs(saved.durationMs() - recorded) <= 50);

        clock.start();
        StartRecording();
        runsWithin("opening a recording", clock.elapsed(), 3000);
        QCOMPARE(RecordingPosition(), qint64(0));
        CloseRecording();
        QVERIFY(messages.shown.isEmpty());

        // Answering again: recording works as before.
        QCOMPARE(::kill(pid_t(m_pid), SIGCONT), 0);
        QTest::qWait(500);
        StartRecording();
        QTest::qWait(700);
        const qint64 again = RecordingPosition();
        QVERIFY2(again > 400, qPrintable(QString::number(again)));
        CloseRecording();
    }

    // A server slow to answer (a busy machine) is waited for: the recording starts when it
    // answers and nothing is reported lost. One that never answers is reported once
    // nothing at all has been heard for long, and only then; when it answers at last, the
    // recording goes on by itself and says so.
    void slowServerIsWaitedFor()
    {
        QStringList told;
        SetRecordingProblemListener([&](const QString& words) { told << words; });
        const QString file = story() + QStringLiteral("/slow.wav");
        QCOMPARE(::kill(pid_t(m_pid), SIGSTOP), 0);
        // The server answers again three seconds on, while the recording already runs.
        QProcess::startDetached(QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("sleep 3; kill -CONT %1").arg(m_pid)});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(StartRecording(file));
        runsWithin("starting a recording while the server is slow", clock.elapsed(), 2500);
        MicFeed feed(m_tone);
        QVERIFY(WaitFor([] { return RecordingPosition() > 1500; }, 15000));
        QVERIFY2(told.isEmpty(), qPrintable(told.join('|')));
        QVERIFY(!RecordingInputLost());
        CloseRecording();
        QVERIFY(MeasureStretch(ReadSamples(file), 500, 1500).rms > 0.2);

        // Never answering: told once, after a long wait with nothing heard.
        QCOMPARE(::kill(pid_t(m_pid), SIGSTOP), 0);
        clock.start();
        QVERIFY(StartRecording(file + QStringLiteral(".2.wav")));
        QTest::qWait(5000);
        QVERIFY(told.isEmpty());
        QVERIFY(WaitFor([&] { return !told.isEmpty(); }, 15000));
        QVERIFY2(clock.elapsed() >= 9000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(told, QStringList{CannotHearMessage()});
        QVERIFY(RecordingInputLost());
        const qint64 lostAt = RecordingPosition();
        QCOMPARE(::kill(pid_t(m_pid), SIGCONT), 0);
        QVERIFY(WaitFor([&] { return told.size() == 2; }, 5000));
        QCOMPARE(told, (QStringList{CannotHearMessage(), HearingAgainMessage()}));
        QVERIFY(!RecordingInputLost());
        QVERIFY(WaitFor([&] { return RecordingPosition() > lostAt + 500; }, 5000));
        QTest::qWait(500);
        QCOMPARE(told.size(), 2);
        CloseRecording();
        SetRecordingProblemListener({});
    }

    // The server dies while recording and playing: the recording keeps what it had and can
    // be saved, the playing ends, and a play that waits returns soon after.
    void serverDies()
    {
        MessageRecorder messages;
        QFile::remove(story() + QStringLiteral("/story.wav"));
        MicFeed feed(m_tone);
        MMControl player;
        recordWhilePlaying(player);
        QVERIFY(RecordingPosition() > 700);
        QStringList told;
        SetRecordingProblemListener([&](const QString& words) { told << words; });

        // The server is killed half a second into a play that waits for its 5 seconds.
        QProcess::startDetached(QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("sleep 0.5; kill -9 %1").arg(m_pid)});
        QElapsedTimer clock;
        clock.start();
        MMControl waiting;
        waiting.setFileName(m_long);
        waiting.setCommand(QStringLiteral("open"));
        waiting.setWait(true);
        waiting.setCommand(QStringLiteral("play"));
        runsWithin("a waiting play when the server died", clock.elapsed(), 4000);
        QVERIFY(clock.elapsed() >= 400);
        m_pid = 0;

        QTest::qWait(300);
        const qint64 recorded = RecordingPosition();
        QTest::qWait(300);
        QCOMPARE(RecordingPosition(), recorded);   // nothing more comes
        QVERIFY2(recorded > 900, qPrintable(QString::number(recorded)));
        // Qt says nothing of it, but the recording knows and tells, once.
        QVERIFY(WaitFor([&] { return !told.isEmpty(); }, 3000));
        QCOMPARE(told, QStringList{CannotHearMessage()});
        QVERIFY(RecordingInputLost());
        clock.start();
        while (player.Mode() == MMControl::ModePlaying && clock.elapsed() < 8000) QTest::qWait(50);
        runsWithin("playing after the server died", clock.elapsed(), 3500);

        clock.start();
        PauseRecording();
        ResumeRecording();
        PauseRecording();
        SaveRecording();
        runsWithin("pausing and saving", clock.elapsed(), 3000);
        const QString file = story() + QStringLiteral("/story.wav");
        const WaveFileInfo saved = ReadWaveFileInfo(file);
        QVERIFY(saved.valid);
        QVERIFY2(qAbs(saved.durationMs() - recorded) <= 50,
                 qPrintable(QStringLiteral("%1 / %2").arg(saved.durationMs()).arg(recorded)));
        QVERIFY(MeasureStretch(ReadSamples(file), 300, recorded - 300).rms > 0.2);

        clock.start();
        StartRecording();
        QCOMPARE(RecordingPosition(), qint64(0));
        CloseRecording();
        runsWithin("opening without a server", clock.elapsed(), 2000);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(told.size(), 1);
        SetRecordingProblemListener({});
    }

    // The server goes away under a recording and a playing, and is started again: the
    // recording picks up by itself as soon as it answers, says so, and the time between is
    // not in it; the playing was paused at its place and goes on from there.
    void serverComesBackWhileRecording()
    {
        if (m_pid <= 0) QVERIFY(startServer());
        QStringList told;
        SetRecordingProblemListener([&](const QString& words) { told << words; });
        const QString file = story() + QStringLiteral("/back.wav");
        QFile::remove(file);
        QElapsedTimer wall;
        qint64 before = 0;
        MMControl player;
        QSignalSpy lost(&player, &MMControl::soundLost);
        {
            MicFeed feed(m_tone);
            // Qt finds a server started after its last one died within a few seconds.
            QVERIFY(WaitFor(
                [&] {
                    QFile::remove(file);
                    wall.start();
                    if (StartRecording(file)) return true;
                    CloseRecording();
                    return false;
                },
                15000));
            QVERIFY(WaitFor([] { return RecordingPosition() > 1500; }, 10000));
            player.setFileName(m_long);
            player.setCommand(QStringLiteral("open"));
            player.setCommand(QStringLiteral("play"));
            // The position read is carried on from the output's last word, a little ahead of it.
            QVERIFY(WaitFor([&] { return player.Position() > 350; }, 5000));
            QCOMPARE(::kill(pid_t(m_pid), SIGKILL), 0);
            m_pid = 0;
            QVERIFY(WaitFor([&] { return !told.isEmpty(); }, 5000));
            QCOMPARE(told, QStringList{CannotHearMessage()});
            QVERIFY(RecordingInputLost());
            before = RecordingPosition();
        }
        // A story playing meanwhile is paused where it was heard, once told.
        QVERIFY(WaitFor([&] { return player.Mode() != MMControl::ModePlaying; }, 5000));
        QCOMPARE(player.Mode(), int(MMControl::ModePaused));
        const qint64 place = player.Position();
        QVERIFY2(place > 300 && place < 5000, qPrintable(QString::number(place)));
        QTRY_COMPARE(lost.size(), 1);
        QTest::qWait(2000);   // no server at all for a while
        QCOMPARE(RecordingPosition(), before);
        QCOMPARE(player.Position(), place);
        QVERIFY(startServer());
        MicFeed feed(m_tone);
        QVERIFY(WaitFor([&] { return told.size() == 2; }, 10000));
        QCOMPARE(told, (QStringList{CannotHearMessage(), HearingAgainMessage()}));
        QVERIFY(!RecordingInputLost());
        QVERIFY(WaitFor([&] { return RecordingPosition() > before + 1500; }, 10000));
        // The story goes on from its place.
        player.setCommand(QStringLiteral("pause"));
        QCOMPARE(player.Mode(), int(MMControl::ModePlaying));
        QVERIFY(WaitFor([&] { return player.Position() > place + 300; }, 5000));
        QVERIFY2(player.Position() < place + 2000, qPrintable(QString::number(player.Position())));
        player.setCommand(QStringLiteral("close"));
        PauseRecording();
        const qint64 recorded = RecordingPosition();
        const qint64 told2 = wall.elapsed();
        QVERIFY(SaveRecording());
        const Samples s = ReadSamples(file);
        QVERIFY2(qAbs(s.durationMs() - recorded) <= 50, qPrintable(QStringLiteral("%1 / %2").arg(s.durationMs()).arg(recorded)));
        // The time without a server is left out; what was said before and after is there.
        QVERIFY2(recorded < told2 - 1800, qPrintable(QStringLiteral("%1 ms recorded in %2 ms").arg(recorded).arg(told2)));
        QVERIFY(MeasureStretch(s, 300, before - 300).rms > 0.2);
        QVERIFY(MeasureStretch(s, before + 600, recorded - 300).rms > 0.2);
        QCOMPARE(told.size(), 2);
        SetRecordingProblemListener({});
    }
};

QTEST_MAIN(TestSoundFailure)
#include "tst_sound_failure.moc"
