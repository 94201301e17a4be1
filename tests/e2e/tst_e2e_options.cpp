// The real program on the X server, driven as a teacher would: from the menu to the
// options screen, changing settings with the mouse, a colour from the real colour
// dialog, deleting a story after the question, and "Save and use" back to the menu.
// Screenshots go to the build folder (e2e-options-*.png) to be looked at.
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {
// A copy of the built application folder with its path file, default options and three
// saved stories.
struct PreparedCopy : AppFolderCopy {
    PreparedCopy()
    {
        writeOptions();
        const QString d = path();
        for (const char* story : {"Anna's dragon.story", "Ben.story", "Zoo trip.story"}) {
            QDir(d + "/saved stories").mkpath(story);
            write(QString("saved stories/") + story + "/timing", "0\r\n");
        }
    }
    QList<QByteArray> optionLines() const { return read("fablewick.options").split('\n'); }
};

void Screenshot(const QString& name)
{
    RunCommand("import", {"-window", "root", QStringLiteral(FW_BUILD_DIR "/e2e-options-") + name + ".png"});
}

bool WaitUntilGone(const QString& title)
{
    for (int i = 0; i < 400 && WindowShows(title); ++i) QTest::qWait(50);
    return !WindowShows(title);
}
}

class TestEndToEndOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void teacherSetsOptionsAndManagesStories()
    {
        PreparedCopy app;
        QProcess program;
        const QString menu = StartToMenu(program, app);
        QVERIFY(!menu.isEmpty());
        ClickIn(menu, {152, 472});   // Options (no password in use)

        const QString options = WaitForWindow("Fablewick Options");
        QVERIFY(!options.isEmpty());
        QCOMPARE(WindowSize(options), QSize(793, 592));
        QTest::qWait(300);
        Screenshot("1-open");

        // Two thumbnails fewer, verbal prompts on, high quality, sequence mode on.
        ClickIn(options, {336, 51});   // udNumberOfThumbs, its down arrow
        ClickIn(options, {336, 51});
        ClickIn(options, {472, 44});   // chkUseVerbalPrompts
        ClickIn(options, {30, 323});   // optRecordQuality(3)
        ClickIn(options, {30, 200});   // chkUseSequence
        QTest::qWait(300);
        Screenshot("2-changed");

        // The font colour from the real colour dialog: a basic colour, then OK.
        ClickIn(options, {240, 400});   // "Font colour"
        const QString colour = WaitForWindow("Font colour");
        QVERIFY(!colour.isEmpty());
        QTest::qWait(300);
        Screenshot("3-colour-dialog");
        ClickIn(colour, {419, 346});   // its HTML field
        RunCommand("xdotool", {"key", "--clearmodifiers", "ctrl+a"});
        RunCommand("xdotool", {"type", "--delay", "50", "#1e90ff"});
        QTest::qWait(200);
        RunCommand("xdotool", {"key", "Return"});   // OK
        QVERIFY(WaitUntilGone("Font colour"));

        // Delete Ben's story: choose it, answer the question with Yes.
        ClickIn(options, {480, 312});   // "Ben" in the story list
        ClickIn(options, {696, 304});   // "Delete story"
        const QString question = WaitForWindow("Fablewick - Where you tell the stories");
        QVERIFY(!question.isEmpty());
        QTest::qWait(300);
        Screenshot("4-delete-question");
        ClickIn(question, {61, 207});   // Yes
        QVERIFY(WaitUntilGone("Fablewick - Where you tell the stories"));
        QTest::qWait(300);
        Screenshot("5-after-delete");
        QVERIFY(!QFileInfo::exists(app.path() + "/saved stories/Ben.story"));
        QVERIFY(QFileInfo::exists(app.path() + "/saved stories/Zoo trip.story"));
        QCOMPARE(app.read("fablewick.options").split('\n')[2], QByteArray("6\r"));   // nothing saved yet

        // Save and use: the file holds the changes, and the menu is back.
        ClickIn(options, {700, 568});
        QVERIFY(WaitUntilGone("Fablewick Options"));
        QVERIFY(WindowShows("Fablewick - Main menu"));
        const QList<QByteArray> lines = app.optionLines();
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[2], QByteArray("4\r"));          // thumbnails
        QCOMPARE(lines[10], QByteArray("3\r"));         // high quality
        QCOMPARE(lines[11], QByteArray("#TRUE#\r"));    // sequence mode
        QCOMPARE(lines[12], QByteArray("#TRUE#\r"));    // verbal prompts
        QCOMPARE(lines[16], QByteArray("16748574\r"));  // #1e90ff as 0x00BBGGRR
        QCOMPARE(lines[28], QByteArray("#TRUE#\r"));

        ClickIn(menu, {448, 15});   // Finished
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
    }

    // In a region that writes decimals with a comma, the minutes show with one.
    void minutesWithADecimalComma()
    {
        PreparedCopy app;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "de_DE.UTF-8");
        env.insert("LANGUAGE", "en");   // English words, German numbers
        program.setProcessEnvironment(env);
        const QString menu = StartToMenu(program, app);
        QVERIFY(!menu.isEmpty());
        ClickIn(menu, {152, 472});
        const QString options = WaitForWindow("Fablewick Options");
        QVERIFY(!options.isEmpty());
        ClickIn(options, {336, 51 + 52});   // udTimePerStage, its down arrow: to 0
        ClickIn(options, {336, 39 + 52});   // up: 0.25
        ClickIn(options, {336, 39 + 52});   // up: 0.5
        QTest::qWait(300);
        Screenshot("6-comma");
        ClickIn(options, {700, 568});   // Save and use
        QVERIFY(WaitUntilGone("Fablewick Options"));
        QCOMPARE(app.optionLines()[7], QByteArray("2\r"));   // the file keeps its own format
        ClickIn(menu, {448, 15});
        QVERIFY(program.waitForFinished(20000));
    }

};
QTEST_MAIN(TestEndToEndOptions)
#include "tst_e2e_options.moc"
