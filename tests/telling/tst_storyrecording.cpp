// A story's recording goes straight into its folder as "story.wav" and is playable at every
// moment: a program killed mid-story leaves all but its last few tenths of a second, and a
// disk that fills up is reported at once while what was recorded stays. Uses the test
// command's sound server.
#include "formats/Globals.h"
#include "formats/VoiceSetting.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace SoundTestKit;

namespace {
// Waits, running the event loop, until the condition holds or the time is up.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < timeoutMs) QTest::qWait(20);
    return condition();
}

// A tiny RAM disk for as long as it lives (root only).
class TinyDisk {
public:
    explicit TinyDisk(const QString& folder, int kilobytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kilobytes),
                                                "tmpfs", folder}) == 0;
    }
    ~TinyDisk()
    {
        if (m_mounted) QProcess::execute("umount", {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};
}

class TestStoryRecording : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_tone;

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        m_tone = m_dir.filePath("tone.wav");
        QVERIFY(MakeTone(m_tone, 440, 30));
        SoundDevice::setScratchFolder(m_dir.filePath("scratch"));
        // Recorded raw: a steady test tone is just what the voice processing takes for noise.
        VoiceSetting::SetProcessVoice(false);
    }

    void init()
    {
        ResetGlobals();
        Options.RecordQuality = 2;
        SetRecordingProblemListener({});
    }
    void cleanup() { CloseRecording(); }

    void recordsStraightIntoTheStoryFolder()
    {
        const QString folder = m_dir.filePath("tale.story");
        QVERIFY(QDir().mkpath(folder));
        TempStoryFolder = folder + "/";
        const QString wav = folder + "/story.wav";
        QCOMPARE(StoryRecordingPath(), wav);
        MicFeed feed(m_tone);
        QTest::qWait(300);
        StartRecording(StoryRecordingPath());
        QCOMPARE(SoundDevice::recordingFile(), wav);
        QVERIFY(WaitFor([] { return RecordingPosition() >= 2000; }, 15000));
        // Playable while it is made: the header, brought up to date about once a second,
        // counts what is on disk but for about the last second.
        const qint64 now = RecordingPosition();
        const WaveFileInfo during = ReadWaveFileInfo(wav);
        QVERIFY(during.valid);
        QCOMPARE(during.samplesPerSecond, 44100);
        QVERIFY2(during.durationMs() >= now - 1300 && during.durationMs() <= now,
                 qPrintable(QStringLiteral("%1 of %2").arg(during.durationMs()).arg(now)));
        PauseRecording();
        const qint64 recorded = RecordingPosition();
        QVERIFY(SaveRecording());
        CloseRecording();
        const WaveFileInfo saved = ReadWaveFileInfo(wav);
        QVERIFY(saved.valid);
        QVERIFY2(qAbs(saved.durationMs() - recorded) <= 50,
                 qPrintable(QStringLiteral("%1 / %2").arg(saved.durationMs()).arg(recorded)));
        QVERIFY(LoudMs(ReadSamples(wav)) >= 1500);   // the tone is in it
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"story.wav"}));
        QVERIFY(QDir(m_dir.filePath("scratch")).entryList(QDir::Files).isEmpty());
    }

    void neverRecordsOverAnExistingFile()
    {
        const QString folder = m_dir.filePath("old.story");
        QVERIFY(QDir().mkpath(folder));
        QFile old(folder + "/story.wav");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the only copy");
        old.close();
        TempStoryFolder = folder;
        StartRecording(StoryRecordingPath());
        QVERIFY(SoundDevice::recordingFile().isEmpty());
        QVERIFY(!SaveRecording());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the only copy"));
    }

    void killedMidStoryLeavesAllButTheLastTenths()
    {
        const QString folder = m_dir.filePath("killed.story");
        QVERIFY(QDir().mkpath(folder));
        MicFeed feed(m_tone);
        QProcess probe;
        probe.start(FW_PROBE, {"record", folder + "/"});
        QVERIFY(probe.waitForStarted());
        qint64 last = 0;
        QVERIFY(WaitFor(
            [&] {
                while (probe.canReadLine()) last = probe.readLine().trimmed().toLongLong();
                return last >= 3500 || probe.state() != QProcess::Running;
            },
            20000));
        QVERIFY2(last >= 3500, qPrintable(QStringLiteral("recorded %1 ms").arg(last)));
        probe.kill();   // SIGKILL: no chance to tidy up
        QVERIFY(probe.waitForFinished(5000));
        const WaveFileInfo info = ReadWaveFileInfo(folder + "/story.wav");
        QVERIFY(info.valid);
        // Each piece of sound reaches the file as it comes and its header is brought up to
        // date about once a second: a kill loses at most about that, the piece on its way
        // and what came after the last line was printed.
        QVERIFY2(info.durationMs() >= last - 1300,
                 qPrintable(QStringLiteral("file holds %1 ms of %2").arg(info.durationMs()).arg(last)));
        QVERIFY(LoudMs(ReadSamples(folder + "/story.wav")) >= 2000);
    }

    void fullDiskIsReportedAndTheSoundKept()
    {
        // The test command runs as root (as CI does), where the small disk is always made.
        if (::geteuid() != 0) QSKIP("mounting a tmpfs needs root");
        TinyDisk disk(m_dir.filePath("tiny"), 96);
        QVERIFY2(disk.mounted(), "could not mount a tmpfs as root");
        const QString folder = m_dir.filePath("tiny/full.story");
        QVERIFY(QDir().mkpath(folder));
        TempStoryFolder = folder + "/";
        QStringList told;
        SetRecordingProblemListener([&](const QString& words) { told << words; });
        MicFeed feed(m_tone);
        QTest::qWait(300);
        StartRecording(StoryRecordingPath());
        QVERIFY(!RecordingWriteFailed());
        // 44100 bytes a second: 96 KB are full in a little over two seconds.
        QVERIFY(WaitFor([&] { return !told.isEmpty(); }, 20000));
        QCOMPARE(told, QStringList({RecordingNotWrittenMessage()}));
        QVERIFY(RecordingWriteFailed());
        const qint64 recorded = RecordingPosition();
        QVERIFY2(recorded >= 1000, qPrintable(QString::number(recorded)));
        // Nothing is reported as saved that was not, and the file keeps what it holds.
        QVERIFY(!SaveRecording());
        const WaveFileInfo info = ReadWaveFileInfo(folder + "/story.wav");
        QVERIFY(info.valid);
        QVERIFY2(info.durationMs() >= recorded - 100,
                 qPrintable(QStringLiteral("%1 / %2").arg(info.durationMs()).arg(recorded)));
        QCOMPARE(told.size(), 1);   // told once
    }
};

QTEST_MAIN(TestStoryRecording)
#include "tst_storyrecording.moc"
