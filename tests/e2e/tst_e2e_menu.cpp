// The real program on the X server: set to run at 800x600, it switches the display at
// start; a click on the intro shows the menu; Listen with no saved story says "No
// Stories!"; Finished ends the program and puts the display back as it was.
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
QString Run(const QString& program, const QStringList& args, int timeoutMs = 20000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The id of a visible window with this exact title, waiting for it; empty if none comes.
QString WaitForWindow(const QString& title)
{
    return Run("xdotool", {"search", "--sync", "--onlyvisible", "--limit", "1", "--name", "^" + title + "$"});
}

bool WindowShows(const QString& title)
{
    return !Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).isEmpty();
}

QSize WindowSize(const QString& id)
{
    const auto m = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(Run("xdotool", {"getwindowgeometry", id}));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

void ClickIn(const QString& window, QPoint at)
{
    Run("xdotool", {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QSize RootSize()
{
    const QString out = Run("xwininfo", {"-root"});
    const auto w = QRegularExpression("Width: (\\d+)").match(out);
    const auto h = QRegularExpression("Height: (\\d+)").match(out);
    return w.hasMatch() && h.hasMatch() ? QSize(w.captured(1).toInt(), h.captured(1).toInt()) : QSize();
}

bool Has800x600() { return Run("xrandr", {"-q"}).contains(QRegularExpression("^\\s+800x600 ", QRegularExpression::MultilineOption)); }

// A copy of the built application folder with its path file and an options file that
// asks for the 800x600 display.
struct PreparedCopy {
    QTemporaryDir dir;
    PreparedCopy()
    {
        const QString from = FW_APPDIR;
        QVERIFY(QFile::copy(from + "/fablewick", dir.filePath("fablewick")));
        QFile::setPermissions(dir.filePath("fablewick"), QFile::permissions(from + "/fablewick"));
        QFile::link(from + "/art", dir.filePath("art"));
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"})
            QDir(dir.path()).mkdir(name);
        const QString d = dir.path();
        Write("FWpath.fwp", '"' + d.toUtf8() + "\"\r\n");
        const QStringList lines = {
            '"' + d + "/storypicsets\"", "#TRUE#", "6", '"' + d + "/symbols\"", '"' + d + "/endings\"", "#TRUE#",
            "2", "1", "8", "#FALSE#", "1", "#FALSE#", "#FALSE#", "#TRUE#", "\"Arial\"", "14", "0", "16777215",
            "#TRUE#", '"' + d + "/saved stories\"", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#",
            "#TRUE#",   // the 800x600 display
            "\"owl\"", "#FALSE#", "#FALSE#", "#FALSE#",
        };
        Write("fablewick.options", (lines.join("\r\n") + "\r\n").toUtf8());
    }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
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
        program.start(app.dir.filePath("fablewick"), {});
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
