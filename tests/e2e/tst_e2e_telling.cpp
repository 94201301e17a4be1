// Telling stories with the real program on the X server and the real sound server, as a
// pupil would: a tone played into the microphone ends up in the story's recording, the
// pictures land in the story folder in order, and "timing" holds the logged times. Two
// programs telling at once never share a folder; a program killed mid-telling leaves a
// playable story under its random name.
#include "story/StoryList.h"
#include "tests/e2e/TellingDriver.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

namespace {
using namespace SoundTestKit;
using TellingDriver::OkButton;
using TellingDriver::OpenMenu;
using TellingDriver::PixelIn;
using TellingDriver::ReadBytes;
using TellingDriver::RecordedMs;
using TellingDriver::SetListFirstRow;
using TellingDriver::StartMessage;
using TellingDriver::StoryOptions;
using TellingDriver::TimingTimes;
using TellingDriver::WaitForWindowOf;

const QPoint NextMessage(398, 508);
const QPoint FinishedMessage(406, 508);
const QPoint ShowEndings(20, 584);
const QString Shots = QStringLiteral(FW_BUILD_DIR "/screenshots/telling");

// The options these tests start from: random mode, the pupil using the mouse.
StoryOptions MouseOptions()
{
    StoryOptions o;
    o.sequence = false;
    o.keyboard = false;
    return o;
}

// The driver's application folder (one set of bright pictures, a dark ending) with a
// second dark ending: a look at a thumbnail tells a set picture from an ending.
struct TellingCopy : TellingDriver::TellingCopy {
    explicit TellingCopy(const StoryOptions& o) : TellingDriver::TellingCopy(o)
    {
        writePicture("endings/sleep.jpg", QColor(30, 30, 30));
    }
};

// Waits until the colour at a point satisfies the test.
template <class Test>
bool WaitForPixel(const QString& window, QPoint at, Test test, int ms = 20000)
{
    for (int waited = 0; waited < ms; waited += 100) {
        if (test(PixelIn(window, at))) return true;
        QTest::qWait(100);
    }
    return false;
}

void Shot(const QString& name)
{
    QDir().mkpath(Shots);
    RunCommand("import", {"-window", "root", Shots + "/" + name + ".png"});
}

QPoint ThumbCentre(int slot, int count)
{
    const int offset = int(std::nearbyint((800 - count * 125) / 2.0));
    return {(slot - 1) * 125 + offset + 60, 448 + 60};
}

bool IsEnding(const QColor& c) { return c.isValid() && c.value() < 60; }
bool IsSetPicture(const QColor& c) { return c.isValid() && c.value() > 150 && c.saturation() > 100; }

// From the menu to the first picture of the Seaside set.
QString StartTelling(QProcess& program, const QString& menu)
{
    const QString telling = TellingDriver::OpenTellingScreen(program, menu);
    if (telling.isEmpty()) return {};
    ClickIn(telling, SetListFirstRow);
    QTest::qWait(200);
    ClickIn(telling, OkButton);
    return telling;
}

// Waits for the next-picture message (bright yellow-ish art) and clicks it.
bool AskForNextPicture(const QString& telling)
{
    QTest::qWait(1500);   // a one-second stage, and the message comes
    ClickIn(telling, NextMessage);
    return true;
}

// Types a name on the naming screen and presses Enter.
bool NameTheStory(QProcess& program, const QString& name)
{
    const QString naming = WaitForWindowOf(program, "Fablewick");
    if (naming.isEmpty()) return false;
    Shot("5-naming");
    ClickIn(naming, {130, 56});   // the name box
    RunCommand("xdotool", {"type", "--delay", "30", name});
    QTest::qWait(300);
    RunCommand("xdotool", {"key", "Return"});
    return true;
}

bool WaitForFolder(const QString& path, int ms = 20000)
{
    for (int waited = 0; waited < ms; waited += 100) {
        if (QDir(path).exists()) return true;
        QTest::qWait(100);
    }
    return false;
}

void CheckRecordingHoldsTheTone(const QString& wav)
{
    const Samples s = ReadSamples(wav);
    QVERIFY2(s.rate > 0, qPrintable(wav));
    QVERIFY2(s.durationMs() > 1500, qPrintable(QString::number(s.durationMs())));
    const Measure m = MeasureStretch(s);
    QVERIFY2(m.rms > 0.05, qPrintable(QString::number(m.rms)));
    QVERIFY2(std::abs(m.frequency - 440) < 40, qPrintable(QString::number(m.frequency)));
}

bool WaitForRecording(const QString& wav, qint64 ms, int timeoutMs = 20000)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (QFile::exists(wav) && RecordedMs(wav) >= ms) return true;
        QTest::qWait(100);
    }
    return false;
}

}

class TestEndToEndTelling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        if (!ServerConfigured()) QSKIP("needs the sound server that the test command starts");
        QVERIFY(MakeTone(m_tone.filePath("tone.wav"), 440, 60));
    }

    void wholeTellingInRandomMode()
    {
        StoryOptions o = MouseOptions();
        o.timeToEnd = 0;   // endings in every row from the first offer on
        TellingCopy app(o);
        QProcess program;
        const QString menu = OpenMenu(program, app);
        QVERIFY(!menu.isEmpty());
        const QString telling = StartTelling(program, menu);
        QVERIFY(!telling.isEmpty());
        const bool firstShows = WaitForPixel(telling, {400, 200}, IsSetPicture, 8000);
        Shot("1-first-picture");
        QVERIFY(firstShows);   // the first picture
        QCOMPARE(app.storyFolders().size(), 1);
        const QString folder = app.saved() + "/" + app.storyFolders().first();

        MicFeed feed(m_tone.filePath("tone.wav"));
        QTest::qWait(300);
        ClickIn(telling, StartMessage);
        QTest::qWait(2500);
        AskForNextPicture(telling);
        // The row: take a set picture first, once the row has been read beside the screen.
        int setSlot = 0;
        for (int waited = 0; waited <= 8000 && !setSlot; waited += 100) {
            for (int slot = 1; slot <= 3 && !setSlot; ++slot)
                if (IsSetPicture(PixelIn(telling, ThumbCentre(slot, 3)))) setSlot = slot;
            if (!setSlot) QTest::qWait(100);
        }
        Shot("2-thumbnails");
        QVERIFY(setSlot > 0);
        RunCommand("xdotool", {"mousemove", "--window", telling, QString::number(ThumbCentre(setSlot, 3).x()),
                               QString::number(ThumbCentre(setSlot, 3).y())});
        QTest::qWait(300);
        ClickIn(telling, ThumbCentre(setSlot, 3));
        QTest::qWait(2500);
        AskForNextPicture(telling);
        // The row shows once its pictures have been read beside the screen.
        int endingSlot = 0;
        for (int waited = 0; waited <= 5000 && !endingSlot; waited += 100) {
            for (int slot = 1; slot <= 3 && !endingSlot; ++slot)
                if (IsEnding(PixelIn(telling, ThumbCentre(slot, 3)))) endingSlot = slot;
            if (!endingSlot) QTest::qWait(100);
        }
        QVERIFY(endingSlot > 0);
        RunCommand("xdotool", {"mousemove", "--window", telling, QString::number(ThumbCentre(endingSlot, 3).x()),
                               QString::number(ThumbCentre(endingSlot, 3).y())});
        QTest::qWait(300);
        ClickIn(telling, ThumbCentre(endingSlot, 3));
        QTest::qWait(1500);
        Shot("3-finished-message");
        ClickIn(telling, FinishedMessage);
        feed.stop();
        QVERIFY(NameTheStory(program, "Sea tale"));
        const QString named = app.saved() + "/Sea tale.story";
        QVERIFY(WaitForFolder(named));
        QTest::qWait(1000);
        Shot("6-after-naming");
        QVERIFY(!QDir(folder).exists());
        const QStringList files = QDir(named).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"Sea tale.wav", "picture01.jpg", "picture02.jpg", "picture03.jpg", "timing"}));
        // The pictures in the order shown: two from the set, then an ending.
        QImage p2(named + "/picture02.jpg"), p3(named + "/picture03.jpg");
        QVERIFY(IsSetPicture(p2.pixelColor(10, 10)));
        QVERIFY(IsEnding(p3.pixelColor(10, 10)));
        const QStringList times = TimingTimes(named);
        QCOMPARE(times.size(), 2);
        QVERIFY(times[0].toDouble() > 1.0 && times[0].toDouble() < times[1].toDouble());
        CheckRecordingHoldsTheTone(named + "/Sea tale.wav");
        program.kill();
        program.waitForFinished(5000);
    }

    void wholeTellingInSequenceMode()
    {
        StoryOptions o = MouseOptions();
        o.sequence = true;
        TellingCopy app(o);
        QProcess program;
        const QString menu = OpenMenu(program, app);
        QVERIFY(!menu.isEmpty());
        const QString telling = StartTelling(program, menu);
        QVERIFY(!telling.isEmpty());
        QVERIFY(WaitForPixel(telling, {400, 200}, [](QColor c) { return c.red() > 200 && c.green() < 90; }));
        MicFeed feed(m_tone.filePath("tone.wav"));
        QTest::qWait(300);
        ClickIn(telling, StartMessage);
        QTest::qWait(2000);
        AskForNextPicture(telling);
        QVERIFY(WaitForPixel(telling, {400, 200}, [](QColor c) { return c.green() > 150 && c.red() < 90; }));
        QTest::qWait(1500);
        AskForNextPicture(telling);
        QVERIFY(WaitForPixel(telling, {400, 200}, [](QColor c) { return c.blue() > 200 && c.red() < 90; }));
        Shot("4-sequence-last-picture");
        QTest::qWait(1000);
        ClickIn(telling, FinishedMessage);
        feed.stop();
        QVERIFY(NameTheStory(program, "Along the shore"));
        const QString named = app.saved() + "/Along the shore.story";
        QVERIFY(WaitForFolder(named));
        QTest::qWait(500);
        const QStringList files = QDir(named).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"Along the shore.wav", "picture01.jpg", "picture02.jpg", "picture03.jpg",
                                     "timing"}));
        // Set order: boat, crab, gull.
        QVERIFY(QImage(named + "/picture01.jpg").pixelColor(5, 5).red() > 200);
        QVERIFY(QImage(named + "/picture02.jpg").pixelColor(5, 5).green() > 150);
        QVERIFY(QImage(named + "/picture03.jpg").pixelColor(5, 5).blue() > 200);
        QCOMPARE(TimingTimes(named).size(), 2);
        CheckRecordingHoldsTheTone(named + "/Along the shore.wav");
        program.kill();
        program.waitForFinished(5000);
    }

    void twoTellingsAtOnceNeverShareAFolder()
    {
        StoryOptions o = MouseOptions();
        o.timePerStage = 1;   // no offer comes while both record
        TellingCopy app(o);
        QProcess first, second;
        // With no window manager the second program's windows cover the first's: each
        // program is taken to its first picture in turn, and both then record at once,
        // started by a key sent to each window.
        const QString t1 = StartTelling(first, OpenMenu(first, app));
        QVERIFY(!t1.isEmpty());
        QVERIFY(WaitForPixel(t1, {400, 200}, IsSetPicture));
        const QString t2 = StartTelling(second, OpenMenu(second, app));
        QVERIFY(!t2.isEmpty());
        QVERIFY(WaitForPixel(t2, {400, 200}, IsSetPicture));
        const QStringList folders = app.storyFolders();
        QCOMPARE(folders.size(), 2);
        MicFeed feed(m_tone.filePath("tone.wav"));
        QTest::qWait(300);
        RunCommand("xdotool", {"key", "--window", t1, "space"});
        RunCommand("xdotool", {"key", "--window", t2, "space"});
        // Both record, each into its own folder, at the same time.
        for (const QString& f : folders)
            QVERIFY2(WaitForRecording(app.saved() + "/" + f + "/story.wav", 2000), qPrintable(f));
        const qint64 a = RecordedMs(app.saved() + "/" + folders[0] + "/story.wav");
        const qint64 b = RecordedMs(app.saved() + "/" + folders[1] + "/story.wav");
        QTest::qWait(1000);
        QVERIFY(RecordedMs(app.saved() + "/" + folders[0] + "/story.wav") > a);
        QVERIFY(RecordedMs(app.saved() + "/" + folders[1] + "/story.wav") > b);
        first.kill();
        second.kill();
        first.waitForFinished(5000);
        second.waitForFinished(5000);
        feed.stop();
        QCOMPARE(app.storyFolders(), folders);
        for (const QString& f : folders) {
            const QString folder = app.saved() + "/" + f;
            QVERIFY(f.endsWith(".story"));
            QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                     (QStringList{"picture01.jpg", "story.wav", "timing"}));
            QCOMPARE(ReadBytes(folder + "/timing"), QByteArray(" \r\n"));
            const Samples s = ReadSamples(folder + "/story.wav");
            QVERIFY2(s.durationMs() >= 2500, qPrintable(QString::number(s.durationMs())));
            QVERIFY(MeasureStretch(s, 0, s.durationMs()).rms > 0.05);
        }
    }

    void killedTellingLeavesAPlayableStory()
    {
        StoryOptions o = MouseOptions();
        TellingCopy app(o);
        QProcess program;
        const QString menu = OpenMenu(program, app);
        const QString telling = StartTelling(program, menu);
        QVERIFY(!telling.isEmpty());
        QVERIFY(WaitForPixel(telling, {400, 200}, IsSetPicture));
        MicFeed feed(m_tone.filePath("tone.wav"));
        QTest::qWait(300);
        ClickIn(telling, StartMessage);
        QTest::qWait(2500);
        AskForNextPicture(telling);
        QTest::qWait(500);
        const QPoint slot = ThumbCentre(1, 3);
        RunCommand("xdotool", {"mousemove", "--window", telling, QString::number(slot.x()), QString::number(slot.y())});
        QTest::qWait(300);
        ClickIn(telling, slot);
        QTest::qWait(3000);   // more telling over the second picture
        program.kill();
        QVERIFY(program.waitForFinished(5000));
        feed.stop();

        const QStringList folders = app.storyFolders();
        QCOMPARE(folders.size(), 1);
        const QString folder = app.saved() + "/" + folders.first();
        // The story lists count it, under its random name.
        QCOMPARE(ListStoryNames(app.saved()).size(), 1);
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QVERIFY2(files.contains("picture01.jpg") && files.contains("picture02.jpg"), qPrintable(files.join(",")));
        QCOMPARE(TimingTimes(folder).size(), 1);
        const Samples s = ReadSamples(folder + "/story.wav");
        QVERIFY(s.rate > 0);
        // All but about the last second is kept: at least 4 of the 5.5 seconds told.
        QVERIFY2(s.durationMs() > 3500, qPrintable(QString::number(s.durationMs())));
        QVERIFY(MeasureStretch(s, 0, s.durationMs()).rms > 0.05);
    }

private:
    QTemporaryDir m_tone;
};

QTEST_MAIN(TestEndToEndTelling)
#include "tst_e2e_telling.moc"
