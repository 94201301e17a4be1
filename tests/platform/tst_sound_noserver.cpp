// A machine without a sound server: the test runs with PULSE_SERVER naming a socket that
// does not exist. Nothing crashes, nothing waits long, the position reads 0, no message is
// shown, the volume panel stays away, and the microphone check opens and closes cleanly.
#include "formats/Globals.h"
#include "listening/VolumePanel.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/SoundServer.h"
#include "telling/Recorder.h"
#include "telling/MicrophoneCheck.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace SoundTestKit;

class TestSoundNoServer : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    ScratchAppFolder* m_app = nullptr;
    MessageRecorder* m_messages = nullptr;
    QElapsedTimer m_clock;

    QString scratch() const { return m_dir.filePath(QStringLiteral("scratch")); }

private slots:
    void initTestCase()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        QVERIFY2(server.startsWith("unix:") && !ServerConfigured(),
                 "run with PULSE_SERVER naming a socket that does not exist");
        QVERIFY(!SoundServerResponds());
    }

    void init()
    {
        m_app = new ScratchAppFolder;
        m_messages = new MessageRecorder;
        QDir().mkpath(scratch());
        SoundDevice::setScratchFolder(scratch());
        m_clock.start();
    }

    void cleanup()
    {
        // Every case is quick: no wait on a device that is not there.
        QVERIFY2(m_clock.elapsed() < 5000, qPrintable(QString::number(m_clock.elapsed())));
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->texts().join(QLatin1Char('|'))));
        QCOMPARE(QDir(scratch()).entryList(QDir::Files), QStringList());
        delete m_messages;
        delete m_app;
    }

    // A whole telling's recording: every routine returns, the position reads 0, and no
    // file is made.
    void recorder_data()
    {
        QTest::addColumn<int>("quality");
        for (int q = 0; q <= 4; ++q) QTest::addRow("quality %d", q) << q;
    }
    void recorder()
    {
        QFETCH(int, quality);
        Options.RecordQuality = qint16(quality);
        TempStoryFolder = m_dir.filePath(QStringLiteral("story"));
        QDir().mkpath(TempStoryFolder);
        QCOMPARE(RecordingPosition(), qint64(0));
        StartRecording();
        QTest::qWait(200);
        QCOMPARE(RecordingPosition(), qint64(0));
        PauseRecording();
        QCOMPARE(RecordingPosition(), qint64(0));
        ResumeRecording();
        StopRecording();
        PlayRecording();
        PauseRecording();
        QCOMPARE(RecordingPosition(), qint64(0));
        SaveRecording();
        CloseRecording();
        CloseRecording();
        QCOMPARE(RecordingPosition(), qint64(0));
        QVERIFY(!QFile::exists(TempStoryFolder + QStringLiteral("/story.wav")));
        QCOMPARE(mciSendString(QStringLiteral("open new type waveaudio alias capture")),
                 int(SoundError::WaveInputsUnsuitable));
    }

    // The media control opens a file but plays nothing, and a Wait play returns at once.
    void mediaControl()
    {
        const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(MakeTone(tone, 440, 3.0));
        MMControl mm;
        mm.setTimeFormat(0);
        mm.setFileName(tone);
        mm.setWait(true);
        mm.setCommand(QStringLiteral("open"));
        QCOMPARE(mm.Length(), qint64(3000));
        QElapsedTimer clock;
        clock.start();
        mm.setWait(true);
        mm.setCommand(QStringLiteral("play"));
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(mm.Mode() != MMControl::ModePlaying);
        mm.setCommand(QStringLiteral("play"));
        QVERIFY(mm.Mode() != MMControl::ModePlaying);
        mm.setCommand(QStringLiteral("pause"));
        mm.setCommand(QStringLiteral("stop"));
        mm.setCommand(QStringLiteral("seek"));
        QCOMPARE(mm.Position(), qint64(0));
        mm.setCommand(QStringLiteral("close"));
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
    }

    // A prompt plays nothing and gives the screen back at once.
    void prompt()
    {
        const QString tone = m_dir.filePath(QStringLiteral("prompt.wav"));
        QVERIFY(MakeTone(tone, 440, 3.0));
        QWidget screen;
        MMControl mm;
        QElapsedTimer clock;
        clock.start();
        PlayPrompt(&screen, &mm, tone);
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(screen.isEnabled());
        QCOMPARE(mm.Mode(), int(MMControl::ModeNotOpen));
    }

    // No server: no volume control, and the panel stays hidden whatever the slider does.
    void volumePanel()
    {
        QWidget form;
        auto* panel = new VolumePanel(&form, VolumePanel::Screen::Playback);
        panel->LoadVolume();
        QVERIFY(!panel->VolumeAvailable);
        QVERIFY(!panel->MixerHandle);
        QVERIFY(panel->isHidden());
        panel->Slider1->setValue(80);
        panel->VolFromPercent(30);
        QCOMPARE(panel->Slider1->value(), 30);
        QVERIFY(!OpenMixer());
    }

    // The microphone check opens, every button does nothing harmful, and it closes.
    void microphoneCheck()
    {
        QVERIFY(MakeTone(m_app->file(QStringLiteral("waves/speakers work.wav")), 440, 1.0));
        ShowCheckMic();
        MicrophoneCheck* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<MicrophoneCheck*>(w)) form = f;
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        QVERIFY(form->isEnabled());
        QTest::mouseClick(form->Command2, Qt::LeftButton);   // Play before Record
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QTest::qWait(200);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QCOMPARE(RecordingPosition(), qint64(0));
        QVERIFY(form->close());
        QTest::qWait(50);
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<MicrophoneCheck*>(w));
    }
};

QTEST_MAIN(TestSoundNoServer)
#include "tst_sound_noserver.moc"
