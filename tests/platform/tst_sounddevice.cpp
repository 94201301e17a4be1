// The recording device and the recorder on the test command's PulseAudio server: the
// commands sent for each quality, the formats recorded, pausing, saving, closing, and the
// file on disk while a recording is made. A tone played into the virtual microphone is
// looked for in what was recorded.
#include "formats/Globals.h"
#include "formats/VoiceSetting.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace SoundTestKit;

struct SentCommand {
    QString text;
    int result;
};

class TestSoundDevice : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_tone;
    QList<SentCommand> m_sent;

    QString scratch() const { return m_dir.filePath(QStringLiteral("scratch")); }
    QString storyFolder() const { return m_dir.filePath(QStringLiteral("story")); }
    QString storyFile() const { return storyFolder() + QStringLiteral("/story.wav"); }

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        m_tone = m_dir.filePath(QStringLiteral("tone440.wav"));
        QVERIFY(MakeTone(m_tone, 440, 30));
        SoundDevice::setCommandObserver([this](const QString& c, int r) { m_sent.append({c, r}); });
        // The device's own workings are measured on the raw sound: a steady test tone is
        // just what the voice processing takes for noise (it has tests of its own).
        VoiceSetting::SetProcessVoice(false);
        SoundDevice::setVoiceProcessing(false);
    }

    void init()
    {
        QDir(scratch()).removeRecursively();
        QDir().mkpath(scratch());
        QDir(storyFolder()).removeRecursively();
        QDir().mkpath(storyFolder());
        SoundDevice::setScratchFolder(scratch());
        ResetGlobals();
        TempStoryFolder = storyFolder();
        m_sent.clear();
    }

    void cleanup() { CloseRecording(); }

    void cleanupTestCase() { SoundDevice::setCommandObserver(nullptr); }

    // Each quality sends its commands in order and records in the format it stands for;
    // the low quality's 4-bit request is refused and the default format is used.
    void qualities_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("formatCommand");
        QTest::addColumn<bool>("formatTaken");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::newRow("0: no format command") << 0 << QString() << false << 8 << 1 << 11025;
        QTest::newRow("1: low, refused")
            << 1
            << QStringLiteral("set capture bitspersample 4 channels 1 alignment 0 samplespersec 16000 bytespersec 8000 format tag pcm wait")
            << false << 8 << 1 << 11025;
        QTest::newRow("2: medium")
            << 2
            << QStringLiteral("set capture bitspersample 8 channels 1 alignment 1 samplespersec 44100 bytespersec 44100 format tag pcm wait")
            << true << 8 << 1 << 44100;
        QTest::newRow("3: high")
            << 3
            << QStringLiteral("set capture bitspersample 16 channels 2 alignment 4 samplespersec 44100 bytespersec 176400 format tag pcm wait")
            << true << 16 << 2 << 44100;
        QTest::newRow("4: no format command") << 4 << QString() << false << 8 << 1 << 11025;
    }
    void qualities()
    {
        QFETCH(int, quality);
        QFETCH(QString, formatCommand);
        QFETCH(bool, formatTaken);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, rate);
        Options.RecordQuality = qint16(quality);

        StartRecording();
        QTest::qWait(400);
        PauseRecording();
        SaveRecording();

        QStringList expected{QStringLiteral("close capture"), QStringLiteral("open new type waveaudio alias capture")};
        if (!formatCommand.isEmpty()) expected << formatCommand;
        expected << QStringLiteral("record capture") << QStringLiteral("pause capture")
                 << QStringLiteral("save capture \"%1\"").arg(storyFile()) << QStringLiteral("close capture");
        QStringList sent;
        for (const auto& c : m_sent) sent << c.text;
        QCOMPARE(sent, expected);
        QCOMPARE(m_sent.at(1).result, 0);   // open
        if (!formatCommand.isEmpty()) QCOMPARE(m_sent.at(2).result == 0, formatTaken);
        QCOMPARE(m_sent.at(expected.size() - 2).result, 0);   // save

        const WaveFileInfo info = ReadWaveFileInfo(storyFile());
        QVERIFY(info.valid);
        QCOMPARE(info.bitsPerSample, bits);
        QCOMPARE(info.channels, channels);
        QCOMPARE(info.samplesPerSecond, rate);
        QVERIFY2(info.durationMs() > 200 && info.durationMs() < 800, qPrintable(QString::number(info.durationMs())));
        QCOMPARE(QDir(scratch()).entryList(QDir::Files), QStringList());   // closed: nothing left behind
    }

    // The tone is in the file, paused time is not, and the last position read is the
    // length of the saved file.
    void pausedTimeIsNotRecorded()
    {
        Options.RecordQuality = 3;
        MicFeed feed(m_tone);
        QTest::qWait(300);
        StartRecording();
        QTest::qWait(1500);
        PauseRecording();
        const qint64 atPause = RecordingPosition();
        QTest::qWait(1000);
        const qint64 afterWaiting = RecordingPosition();
        ResumeRecording();
        QTest::qWait(1000);
        PauseRecording();
        const qint64 last = RecordingPosition();
        SaveRecording();
        feed.stop();

        QVERIFY2(qAbs(afterWaiting - atPause) <= 30, qPrintable(QStringLiteral("%1 then %2").arg(atPause).arg(afterWaiting)));
        const WaveFileInfo info = ReadWaveFileInfo(storyFile());
        QVERIFY(info.valid);
        QVERIFY2(qAbs(info.durationMs() - last) <= 50,
                 qPrintable(QStringLiteral("file %1 ms, last position %2 ms").arg(info.durationMs()).arg(last)));
        // 1.5 s + 1 s recorded; the second of pause is not in it.
        QVERIFY2(info.durationMs() > 2200 && info.durationMs() < 2900, qPrintable(QString::number(info.durationMs())));
        const Samples s = ReadSamples(storyFile());
        const Measure before = MeasureStretch(s, 200, atPause - 100);
        const Measure after = MeasureStretch(s, atPause + 100, last - 100);
        qInfo("recorded %lld ms (last position %lld ms); tone %.0f Hz / %.0f Hz, level %.2f / %.2f",
              info.durationMs(), last, before.frequency, after.frequency, before.rms, after.rms);
        QVERIFY2(before.rms > 0.2, qPrintable(QString::number(before.rms)));
        QVERIFY2(after.rms > 0.2, qPrintable(QString::number(after.rms)));
        QVERIFY2(qAbs(before.frequency - 440) < 15, qPrintable(QString::number(before.frequency)));
        QVERIFY2(qAbs(after.frequency - 440) < 15, qPrintable(QString::number(after.frequency)));
    }

    // Pausing a paused recording changes nothing; resuming goes on after what was recorded.
    void pauseTwiceThenResume()
    {
        Options.RecordQuality = 2;
        StartRecording();
        QTest::qWait(300);
        PauseRecording();
        const qint64 first = RecordingPosition();
        PauseRecording();
        QTest::qWait(300);
        QVERIFY(qAbs(RecordingPosition() - first) <= 30);
        ResumeRecording();
        QTest::qWait(400);
        const qint64 later = RecordingPosition();
        QVERIFY2(later > first + 250 && later < first + 700, qPrintable(QStringLiteral("%1 -> %2").arg(first).arg(later)));
    }

    // Before anything is opened, and after closing, the position is 0 and closing again
    // does no harm.
    void closedDevice()
    {
        QCOMPARE(RecordingPosition(), qint64(0));
        CloseRecording();
        CloseRecording();
        QCOMPARE(RecordingPosition(), qint64(0));
        QVERIFY(SoundDevice::recordingFile().isEmpty());
        QString reply = QStringLiteral("x");
        QCOMPARE(mciSendString(QStringLiteral("status capture position"), &reply), int(SoundError::InvalidDeviceName));
        QVERIFY(reply.isEmpty());
    }

    // Closing without saving loses the recording and leaves no file anywhere.
    void closeWithoutSaveLeavesNoFile()
    {
        Options.RecordQuality = 3;
        StartRecording();
        QTest::qWait(300);
        const QString file = SoundDevice::recordingFile();
        QVERIFY(QFile::exists(file));
        CloseRecording();
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(storyFile()));
        QCOMPARE(QDir(scratch()).entryList(QDir::Files), QStringList());
        QCOMPARE(RecordingPosition(), qint64(0));
    }

    // While recording, the file on disk is a whole wave file of what was recorded so far,
    // but for at most about the last second: its header is brought up to date about once
    // a second, not after every write.
    void fileIsWholeWhileRecording()
    {
        Options.RecordQuality = 3;
        MicFeed feed(m_tone);
        StartRecording();
        const QString file = SoundDevice::recordingFile();
        QElapsedTimer clock;
        clock.start();
        QList<qint64> headerMs;
        while (clock.elapsed() < 3500) {
            QTest::qWait(50);
            const qint64 position = RecordingPosition();
            const WaveFileInfo info = ReadWaveFileInfo(file);
            QVERIFY(info.valid);
            QCOMPARE(info.channels, 2);
            // Behind by at most about a second, never ahead.
            QVERIFY2(info.durationMs() <= position + 50 && info.durationMs() >= position - 1300,
                     qPrintable(QStringLiteral("%1 / %2").arg(info.durationMs()).arg(position)));
            // The header counts no more than the file holds.
            QVERIFY(QFileInfo(file).size() >= 44 + info.frames * 4);
            if (headerMs.isEmpty() || headerMs.last() != info.durationMs()) headerMs << info.durationMs();
        }
        // Brought up to date a few times, not after each of the thirty-odd pieces.
        QVERIFY2(headerMs.size() >= 3 && headerMs.size() <= 6,
                 qPrintable(QStringLiteral("%1 header sizes").arg(headerMs.size())));
        PauseRecording();
        QVERIFY(SaveRecording());
        const WaveFileInfo saved = ReadWaveFileInfo(storyFile());
        QCOMPARE(QFileInfo(storyFile()).size(), 44 + saved.frames * 4);
        QVERIFY(saved.durationMs() >= 3000);
    }

    // Formats the device cannot take are refused; the default format stays.
    void refusedFormats_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::newRow("4-bit") << QStringLiteral("set capture bitspersample 4 channels 1 alignment 0 samplespersec 16000 bytespersec 8000 format tag pcm wait") << 282;
        QTest::newRow("12-bit") << QStringLiteral("set capture bitspersample 12 channels 1 alignment 2 samplespersec 22050 bytespersec 44100 format tag pcm wait") << 282;
        QTest::newRow("three channels") << QStringLiteral("set capture bitspersample 8 channels 3 alignment 3 samplespersec 22050 bytespersec 66150 format tag pcm wait") << 282;
        QTest::newRow("wrong alignment") << QStringLiteral("set capture bitspersample 16 channels 2 alignment 2 samplespersec 44100 bytespersec 176400 format tag pcm wait") << 282;
        QTest::newRow("wrong bytes per second") << QStringLiteral("set capture bitspersample 16 channels 1 alignment 2 samplespersec 44100 bytespersec 44100 format tag pcm wait") << 282;
        QTest::newRow("rate too low") << QStringLiteral("set capture bitspersample 8 channels 1 alignment 1 samplespersec 2000 bytespersec 2000 format tag pcm wait") << 282;
        QTest::newRow("not a number") << QStringLiteral("set capture bitspersample eight channels 1 format tag pcm wait") << 270;
        QTest::newRow("unknown word") << QStringLiteral("set capture loudness 11 wait") << 259;
        QTest::newRow("not pcm") << QStringLiteral("set capture bitspersample 16 channels 1 alignment 2 samplespersec 8000 bytespersec 16000 format tag mp3 wait") << 282;
    }
    void refusedFormats()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QCOMPARE(mciSendString(QStringLiteral("open new type waveaudio alias capture")), 0);
        QCOMPARE(mciSendString(command), answer);
        QCOMPARE(mciSendString(QStringLiteral("record capture")), 0);
        QTest::qWait(250);
        QCOMPARE(mciSendString(QStringLiteral("stop capture")), 0);
        QCOMPARE(mciSendString(QStringLiteral("save capture \"%1\"").arg(storyFile())), 0);
        QCOMPARE(mciSendString(QStringLiteral("close capture")), 0);
        const WaveFileInfo info = ReadWaveFileInfo(storyFile());
        QVERIFY(info.valid);
        QCOMPARE(info.bitsPerSample, 8);
        QCOMPARE(info.channels, 1);
        QCOMPARE(info.samplesPerSecond, 11025);
        QVERIFY(info.frames > 0);
    }

    // Commands the device does not take answer an error and change nothing.
    void commandErrors_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        const QString open = QStringLiteral("open new type waveaudio alias capture");
        QTest::newRow("unknown command") << QStringList{open} << QStringLiteral("fly capture") << 261;
        QTest::newRow("another alias") << QStringList{open} << QStringLiteral("record story") << 263;
        QTest::newRow("nothing open") << QStringList{} << QStringLiteral("record capture") << 263;
        QTest::newRow("open twice") << QStringList{open} << open << 289;
        QTest::newRow("new needs an alias") << QStringList{} << QStringLiteral("open new type waveaudio") << 299;
        QTest::newRow("no closing quote") << QStringList{open} << QStringLiteral("save capture \"/tmp/x.wav") << 294;
        QTest::newRow("no file name") << QStringList{open} << QStringLiteral("save capture") << 304;
        QTest::newRow("format once recording")
            << QStringList{open, QStringLiteral("record capture")}
            << QStringLiteral("set capture bitspersample 16 channels 1 alignment 2 samplespersec 8000 bytespersec 16000 format tag pcm wait")
            << 302;
        QTest::newRow("status of nothing") << QStringList{open} << QStringLiteral("status capture") << 273;
        QTest::newRow("empty") << QStringList{} << QStringLiteral("   ") << 261;
    }
    void commandErrors()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(int, answer);
        for (const QString& c : before) QCOMPARE(mciSendString(c), 0);
        QCOMPARE(mciSendString(command), answer);
        // The device still works as before.
        if (!before.isEmpty()) {
            QString reply;
            QCOMPARE(mciSendString(QStringLiteral("status capture mode"), &reply), 0);
            QCOMPARE(reply, before.size() > 1 ? QStringLiteral("recording") : QStringLiteral("stopped"));
        }
    }

    // The reply is cut to its buffer, as into a buffer of that many characters.
    void replyFitsItsBuffer()
    {
        StartRecording();
        QTest::qWait(1100);
        QString reply;
        QCOMPARE(mciSendString(QStringLiteral("status capture position"), &reply, 3), 0);
        QCOMPARE(reply.size(), 2);
        QCOMPARE(mciSendString(QStringLiteral("status capture position"), &reply, 255), 0);
        QVERIFY(reply.size() >= 4);
    }

    // A telling started while another recording is open (the microphone check's) begins
    // with an empty recording.
    void newRecordingBeginsEmpty()
    {
        Options.RecordQuality = 2;
        StartRecording();
        QTest::qWait(1000);
        QVERIFY(RecordingPosition() > 700);
        const quint64 first = OpenRecordingSerial();
        StartRecording();
        QVERIFY(OpenRecordingSerial() != first);
        QVERIFY(RecordingPosition() < 100);
        QTest::qWait(300);
        PauseRecording();
        SaveRecording();
        const WaveFileInfo info = ReadWaveFileInfo(storyFile());
        QVERIFY(info.valid);
        QVERIFY2(info.durationMs() < 700, qPrintable(QString::number(info.durationMs())));
        QCOMPARE(OpenRecordingSerial(), quint64(0));
    }

    // A story folder that cannot take the recording: the sound is kept in the scratch
    // folder instead of being lost, and the alias is closed.
    void failedSaveKeepsTheSound()
    {
        Options.RecordQuality = 2;
        TempStoryFolder = m_dir.filePath(QStringLiteral("no such folder/deeper"));
        MicFeed feed(m_tone);
        QTest::qWait(200);
        StartRecording();
        QTest::qWait(800);
        PauseRecording();
        const qint64 last = RecordingPosition();
        SaveRecording();
        feed.stop();
        QCOMPARE(RecordingPosition(), qint64(0));
        const QStringList kept = QDir(scratch()).entryList({QStringLiteral("unsaved-*.wav")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QDir(scratch()).entryList(QDir::Files).size(), 1);   // the working file is gone
        const QString path = QDir(scratch()).filePath(kept.first());
        QVERIFY(qAbs(ReadWaveFileInfo(path).durationMs() - last) <= 50);
        QVERIFY(MeasureStretch(ReadSamples(path), 200, last - 100).rms > 0.1);
    }
};

QTEST_MAIN(TestSoundDevice)
#include "tst_sounddevice.moc"
