// Telling a story onto a share 10 ms away (FW_FAR_SHARE_DIR, which the test command mounts
// through a delaying proxy), as a school's Wi-Fi or a busy server makes it: the screen keeps
// answering while the recording streams onto the share, each next picture shows within a
// second of the click, and the story kept there has all its sound and its times.
#include "tests/e2e/TellingDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using namespace SoundTestKit;
using namespace TellingDriver;

const QPoint NextMessage(398, 508);

// The share 10 ms away, or empty (with the reason) when it is not mounted.
QString FarShare(QString* why)
{
    const QString far = qEnvironmentVariable("FW_FAR_SHARE_DIR");
    if (far.isEmpty()) {
        *why = "No share 10 ms away: FW_FAR_SHARE_DIR is not set (scripts/servers.sh start mounts one).";
        return {};
    }
    const QString type = RunCommand("findmnt", {"-n", "-o", "FSTYPE", "--mountpoint", far}).trimmed();
    if (type != "fuse.sshfs") {
        *why = "The share 10 ms away is not mounted at " + far + " (found: " + type + ")";
        return {};
    }
    return far;
}
}

class TestEndToEndFarShare : public QObject {
    Q_OBJECT
    QTemporaryDir m_tone;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        if (!ServerConfigured()) QSKIP("needs the sound server that the test command starts");
        QVERIFY(MakeTone(m_tone.filePath("tone.wav"), 440, 60));
    }

    void nextPicturesComeAtOnce()
    {
        QString why;
        const QString far = FarShare(&why);
        QVERIFY2(!far.isEmpty(), qPrintable(why));
        QTemporaryDir onShare(far + "/fablewick-far-XXXXXX");
        QVERIFY(onShare.isValid());
        const QString saved = onShare.filePath("saved stories");
        QVERIFY(QDir().mkpath(saved));

        StoryOptions o;
        o.timePerStage = 0;   // the next picture is offered a second after each change
        TellingCopy app(o);
        // The stories are kept on the far share; the program and its pictures stay here.
        QByteArray options = app.read("fablewick.options");
        options.replace(QString("\"" + app.saved() + "\"").toUtf8(), QString("\"" + saved + "\"").toUtf8());
        app.write("fablewick.options", options);

        QProcess program;
        const QString telling = StartTelling(program, OpenMenu(program, app));
        QVERIFY(!telling.isEmpty());
        QVERIFY(WaitUntil([&] { return QDir(saved).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1; }));
        const QString folder = saved + "/" + QDir(saved).entryList(QDir::Dirs | QDir::NoDotAndDotDot).first();
        const QString wav = folder + "/story.wav";

        Feed feed(m_tone.filePath("tone.wav"));
        QTest::qWait(300);
        Space(telling);
        QStringList took;
        for (int picture = 2; picture <= 3; ++picture) {
            // Two seconds of sound on the share (its header at most about a second behind).
            const qint64 from = QFile::exists(wav) ? RecordedMs(wav) : 0;
            QVERIFY2(WaitUntil([&] { return QFile::exists(wav) && RecordedMs(wav) >= from + 2000; }),
                     qPrintable(QString("picture %1: the recording on the share did not grow").arg(picture - 1)));
            QElapsedTimer clock;
            clock.start();
            ClickIn(telling, NextMessage);
            qint64 shownAfter = -1;
            while (clock.elapsed() < 5000) {
                if (SetPictureOf(PixelIn(telling, MainPicture)) == picture) {
                    shownAfter = clock.elapsed();
                    break;
                }
                QTest::qWait(20);
            }
            if (shownAfter < 0 || shownAfter > 1000) Shot(QString("far-share-picture-%1").arg(picture));
            took << QString("picture %1 after %2 ms").arg(picture).arg(shownAfter);
            QVERIFY2(shownAfter >= 0 && shownAfter <= 1000, qPrintable(took.join(", ")));
        }
        qInfo("%s", qPrintable(took.join(", ")));

        // Finished and named: the story on the share holds the sound and both times.
        const qint64 before = RecordedMs(wav);
        QVERIFY(WaitUntil([&] { return RecordedMs(wav) >= before + 1500; }));
        const QString naming = FinishForNaming(program, telling);
        QVERIFY(!naming.isEmpty());
        GiveName(naming, "Far away");
        const QString story = saved + "/Far away.story";
        QVERIFY(WaitUntil([&] { return QFile::exists(story + "/Far away.wav"); }, 30000));
        QVERIFY(WaitUntil([&] { return TimingTimes(story).size() == 2; }));
        Stop(program);
        const QStringList times = TimingTimes(story);
        const double first = times.value(0).toDouble(), second = times.value(1).toDouble();
        QVERIFY2(first > 1.5 && second > first + 1.5, qPrintable(times.join(' ')));
        const Samples s = ReadSamples(story + "/Far away.wav");
        QVERIFY2(s.durationMs() > (second + 1.0) * 1000, qPrintable(QString::number(s.durationMs())));
        const Measure m = MeasureStretch(s);
        QVERIFY2(m.rms > 0.05 && std::abs(m.frequency - 440) < 40,
                 qPrintable(QString("rms %1, %2 Hz").arg(m.rms).arg(m.frequency)));
    }
};

QTEST_MAIN(TestEndToEndFarShare)
#include "tst_e2e_farshare.moc"
