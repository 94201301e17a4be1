// The spoken prompts shipped with the program play whole through the recorder's prompt
// routine and are heard on the (virtual) speakers.
#include "platform/sound/MMControl.h"
#include "telling/Recorder.h"
#include "tests/platform/SoundTestKit.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace SoundTestKit;

class TestPrompts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        QVERIFY(SetServerSinkVolume(65536));
    }

    void promptPlaysWhole_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"start.wav", "choosenext.wav", "carryon.wav", "chosend.wav", "speechon.wav",
                                 "speechoff.wav", "speakers work.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void promptPlaysWhole()
    {
        QFETCH(QString, name);
        const QString path = QStringLiteral(FW_APPDIR "/waves/") + name;
        const Samples file = ReadSamples(path);
        QVERIFY2(file.rate > 0, "not a readable wave file");
        QVERIFY(file.durationMs() > 500 && file.durationMs() < 10000);   // short, but a sentence
        const qint64 spokenMs = LoudMs(file, 0.02);
        QVERIFY2(spokenMs > 300, "the prompt is nearly silent");

        QWidget screen;
        MMControl control;
        SpeakerTap tap(m_dir.filePath(name));
        PlayPrompt(&screen, &control, path);
        QVERIFY(screen.isEnabled());
        QTest::qWait(200);
        const qint64 heardMs = LoudMs(tap.stop(), 0.02);
        // Heard as long as it speaks, give or take the edges of the 20 ms windows.
                QVERIFY2(qAbs(heardMs - spokenMs) <= spokenMs / 10 + 60,
                 qPrintable(QStringLiteral("spoken %1 ms, heard %2 ms").arg(spokenMs).arg(heardMs)));
    }
};
QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
