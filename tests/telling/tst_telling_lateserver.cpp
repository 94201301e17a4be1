// A sound server that is not there when the program starts and comes later (a desktop
// whose sound starts after the login, a service restarted by the teacher): the telling
// begins without sound, as without a server, then picks its recording up by itself as
// soon as the server answers, and a story plays, all without the program being started
// again. The test's own sound server is stopped before anything of sound is used.
#include "widgets/ScreenTimer.h"
#include "formats/VoiceSetting.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundServer.h"
#include "telling/Recorder.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/telling/TownTelling.h"

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

using namespace SoundTestKit;
using namespace TownTelling;

namespace {
QString PulseDir() { return qEnvironmentVariable("FW_PULSE_DIR"); }

pid_t ServerPid()
{
    QFile pidFile(PulseDir() + "/pa.pid");
    return pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toLongLong()) : pid_t(0);
}
}

class TestTellingLateServer : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const pid_t server = ServerPid();
        QVERIFY2(server > 0, "needs the sound server the test command starts (FW_PULSE_DIR)");
        QCOMPARE(::kill(server, SIGKILL), 0);
        QTRY_VERIFY(!SoundServerResponds(200));
    }

    void recordingAndPlayingBeginWhenTheServerComes()
    {
        VirtualClock::Use(true);
        Options.RecordQuality = 3;
        ScratchAppFolder app;
        auto* s = OpenTownTelling(app);
        QVERIFY(s);
        // The raw sound: a steady test tone is what the voice processing takes for noise
        // (a setting kept beside the options, in the application folder).
        VoiceSetting::SetProcessVoice(false);

        MessageRecorder messages;
        Click(s->imgStartMessage);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, CannotHearTitle());
        QVERIFY(!Shows(s->imgAnimateRecording));
        QTest::qWait(1500);   // tried again meanwhile, and still nothing to hear
        QCOMPARE(RecordingPosition(), qint64(0));
        QCOMPARE(messages.shown.size(), 1);

        // The server comes: the telling records from then on, and says so on its banner.
        const QString tone = m_dir.filePath("tone.wav");
        QVERIFY(MakeTone(tone, 440, 30));
        QProcess start;
        start.start("sh", {FW_SOURCE_DIR "/scripts/pulseaudio/start.sh", PulseDir()});
        // On a loaded machine it may answer only after the script has stopped waiting for it.
        QVERIFY(start.waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(SoundServerResponds(500), 30000);
        MicFeed feed(tone);
        QTRY_VERIFY_WITH_TIMEOUT(RecordingPosition() > 1500, 15000);
        QCOMPARE(s->lblRecordingProblem->text(), HearingAgainMessage());
        QVERIFY(Shows(s->imgAnimateRecording));
        QCOMPARE(messages.shown.size(), 1);   // the banner says it; nothing to answer

        // A story plays as well, in the same program.
        MMControl player;
        player.setFileName(tone);
        player.setCommand("open");
        player.setCommand("play");
        QCOMPARE(player.Mode(), int(MMControl::ModePlaying));
        QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 300, 5000);
        player.setCommand("close");

        // The rest of the telling, and its end.
        VirtualClock::Advance(15000);
        Click(s->imgNextPicMessage);
        QTest::qWaitFor([s] { return !s->RowBeingRead(); });
        QVERIFY(s->EndingChosen);
        QTimer poll;
        NameWhenAsked(poll, "Late town");
        const qint64 recorded = RecordingPosition();
        Click(s->imgFinishedStoryMessage);
        const QString named = Options.SavedStoriesFolder + "/Late town.story";
        QTRY_VERIFY(QDir(named).exists());
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[1].title, QStringLiteral("Your story has been kept"));
        QVERIFY2(messages.shown[1].text.endsWith("for a while Fablewick couldn't hear you, and what you said then is "
                                                 "not in it."),
                 qPrintable(messages.shown[1].text));
        // The sound from the server's coming on is the story's, and nothing from before it.
        const QStringList waves = QDir(named).entryList({"*.wav"}, QDir::Files);
        QCOMPARE(waves.size(), 1);
        const Samples heard = ReadSamples(named + "/" + waves[0]);
        QVERIFY2(heard.durationMs() >= recorded - 50 && heard.durationMs() < recorded + 1000,
                 qPrintable(QString("%1 ms in the file, %2 recorded").arg(heard.durationMs()).arg(recorded)));
        // Its last second is the tone played into the microphone since the server came.
        const Measure end = MeasureStretch(heard, recorded - 1300, recorded - 300);
        QVERIFY2(end.rms > 0.2 && qAbs(end.frequency - 440) < 40,
                 qPrintable(QString("rms %1, %2 Hz").arg(end.rms).arg(end.frequency)));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        VirtualClock::Use(false);
    }
};

QTEST_MAIN(TestTellingLateServer)
#include "tst_telling_lateserver.moc"
