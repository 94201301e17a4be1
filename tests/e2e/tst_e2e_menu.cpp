// The real program on the X server: set to run at 800x600, it switches the display at
// start; a click on the intro shows the menu; Listen with no saved story says "No
// Stories!"; Finished ends the program and puts the display back as it was.
#include "tests/support/DesktopDriver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
QString Run(const QString& program, const QStringList& args) { return RunCommand(program, args); }

bool Has800x600() { return Run("xrandr", {"-q"}).contains(QRegularExpression("^\\s+800x600 ", QRegularExpression::MultilineOption)); }

// A copy of the built application folder with its path file and an options file that
// asks for the 800x600 display.
struct PreparedCopy : AppFolderCopy {
    PreparedCopy()
    {
        writeOptions({.switchDisplay = true, .password = "owl"});
    }
};
}

class TestEndToEndMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        QCOMPARE(RootSize(), QSize(1024, 768));
        // Xvfb offers one mode at first; it takes an added 800x600 one (below its start size).
        m_addedMode = !Has800x600();
        if (m_addedMode) {
            Run("xrandr", {"--newmode", "800x600", "40.00", "800", "840", "968", "1056", "600", "601", "605", "628",
                           "+hsync", "+vsync"});
            Run("xrandr", {"--addmode", "screen", "800x600"});
        }
        QVERIFY(Has800x600());
    }

    void cleanupTestCase()
    {
        Run("xrandr", {"-s", "1024x768"});
        if (m_addedMode) {
            Run("xrandr", {"--delmode", "screen", "800x600"});
            Run("xrandr", {"--rmmode", "800x600"});
        }
    }

    void fromTheIntroToFinished()
    {
        PreparedCopy app;
        QProcess program;
        program.start(app.program(), {});
        QVERIFY(program.waitForStarted());

        const QString intro = WaitForWindow("Fablewick");
        QVERIFY(!intro.isEmpty());
        QCOMPARE(RootSize(), QSize(800, 600));   // switched before the intro showed

        ClickIn(intro, {300, 300});
        const QString menu = WaitForWindow("Fablewick - Main menu");
        QVERIFY(!menu.isEmpty());
        QCOMPARE(WindowSize(menu), QSize(501, 531));   // 7515 x 7965 twips

        // Listen, with no saved story.
        ClickIn(menu, {264, 234});
        const QString box = WaitForWindow("Fablewick - Where you tell the stories");
        QVERIFY(!box.isEmpty());
        ClickIn(box, {333, 207});   // its OK button
        for (int i = 0; i < 200 && WindowShows("Fablewick - Where you tell the stories"); ++i) QTest::qWait(50);
        QVERIFY(!WindowShows("Fablewick - Where you tell the stories"));
        QVERIFY(WindowShows("Fablewick - Main menu"));

        // Finished.
        ClickIn(menu, {448, 15});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(RootSize(), QSize(1024, 768));
    }

private:
    bool m_addedMode = false;
};
QTEST_MAIN(TestEndToEndMenu)
#include "tst_e2e_menu.moc"
