// The microphone check's hint from the level readings, and the clear voice switch kept
// beside the options file.
#include "formats/Globals.h"
#include "formats/Options.h"
#include "formats/VoiceSetting.h"
#include "telling/MicrophoneHint.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestMicrophoneHint : public QObject {
    Q_OBJECT
private slots:
    // Readings every 200 ms from the start: (level) for each, and the hint after the last.
    void hint_data()
    {
        QTest::addColumn<QList<double>>("levels");
        QTest::addColumn<QString>("hint");
        const QList<double> quiet(12, 0.03), speaking(12, 0.4);
        QTest::newRow("quiet, but not for long yet") << QList<double>(quiet.mid(0, 6)) << QString();
        QTest::newRow("quiet all through") << quiet << MicrophoneHint::TooQuiet();
        QTest::newRow("silent all through") << QList<double>(12, 0.0) << MicrophoneHint::TooQuiet();
        QTest::newRow("speaking") << speaking << QString();
        QTest::newRow("one word lately is enough") << (QList<double>(quiet) << 0.3 << 0.03) << QString();
        QTest::newRow("gone quiet after speaking") << (QList<double>(speaking) + quiet) << MicrophoneHint::TooQuiet();
        QTest::newRow("clipping") << (QList<double>(speaking) << 1.0) << MicrophoneHint::TooLoud();
        QTest::newRow("clipped a moment ago") << (QList<double>(speaking) << 0.99 << 0.4 << 0.4) << MicrophoneHint::TooLoud();
        QTest::newRow("clipped long ago") << (QList<double>{1.0} + speaking) << QString();
        QTest::newRow("just under the quiet line") << QList<double>(12, 0.099) << MicrophoneHint::TooQuiet();
        QTest::newRow("on the quiet line") << QList<double>(12, 0.1) << QString();
    }
    void hint()
    {
        QFETCH(QList<double>, levels);
        QFETCH(QString, hint);
        MicrophoneHint rule;
        const qint64 start = 5000;
        rule.start(start);
        QString shown;
        for (int i = 0; i < levels.size(); ++i) shown = rule.read(levels.at(i), start + 200 * (i + 1));
        QCOMPARE(shown, hint);
    }

    // A new test recording starts afresh: the last one's silence does not count.
    void startsAfresh()
    {
        MicrophoneHint rule;
        rule.start(0);
        for (int i = 1; i <= 12; ++i) rule.read(0.0, 200 * i);
        rule.start(2400);
        QCOMPARE(rule.read(0.0, 2600), QString());
    }

    void hintTexts()
    {
        QCOMPARE(MicrophoneHint::TooQuiet(), QStringLiteral("Come a bit closer to the microphone"));
        QVERIFY(!MicrophoneHint::TooLoud().isEmpty());
    }

    // On where nothing was kept; switched off it stays off in the file beside the options
    // file, for this admin folder and no other; the options file is not touched.
    void keptBesideTheOptionsFile()
    {
        QTemporaryDir one, two;
        AdminFolder = one.path();
        QVERIFY(VoiceSetting::ProcessVoice());
        QCOMPARE(VoiceSetting::SettingsFile(), one.filePath(QStringLiteral("voice.ini")));
        VoiceSetting::SetProcessVoice(false);
        QVERIFY(!VoiceSetting::ProcessVoice());
        QVERIFY(!QFile::exists(VoiceSetting::SettingsFile()));   // kept only when saved
        QVERIFY(VoiceSetting::Save());
        QVERIFY(QFile::exists(one.filePath(QStringLiteral("voice.ini"))));
        QVERIFY(!QFile::exists(OptionsFilePath()));

        AdminFolder = two.path();
        QVERIFY(VoiceSetting::ProcessVoice());
        AdminFolder = one.path();
        QVERIFY(!VoiceSetting::ProcessVoice());
        QSettings(one.filePath(QStringLiteral("voice.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("recording/processVoice"), true);
        AdminFolder = two.path();
        VoiceSetting::ProcessVoice();
        AdminFolder = one.path();
        QVERIFY(VoiceSetting::ProcessVoice());
    }
};

QTEST_GUILESS_MAIN(TestMicrophoneHint)
#include "tst_microphonehint.moc"
