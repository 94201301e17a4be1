// The real program on the X server, driven as a pupil would: listen to a story with its
// pictures changing in step, then type it out, copy it (read back from the X clipboard),
// save it through the save dialog, print it (read back from the test printer), stop the
// program hard, and find the typing again. Screenshots go to build/screenshots.
#include "tests/listening/StoryFixture.h"
#include "tests/e2e/TellingDriver.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

namespace {
QString Run(const QString& program, const QStringList& args) { return RunCommand(program, args); }

struct PreparedCopy : AppFolderCopy {
    PreparedCopy()
    {
        writeOptions({.password = "owl"});
    }
};

void Shot(const QString& window, const QString& name)
{
    const QString dir = QStringLiteral(FW_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    Run("import", {"-window", window, dir + "/e2e-" + name + ".png"});
}

QColor PixelOf(const QString& window, QPoint at)
{
    const QString out = Run("import", {"-window", window, "-crop", QString("1x1+%1+%2").arg(at.x()).arg(at.y()), "-depth", "8", "txt:-"});
    const auto m = QRegularExpression("#([0-9A-Fa-f]{6})").match(out);
    return m.hasMatch() ? QColor("#" + m.captured(1)) : QColor();
}

// Which of the story's pictures shows at the point (0 when none does).
int PictureAt(const QString& window, QPoint at)
{
    const QColor c = PixelOf(window, at);
    for (int n = 1; n <= 3; ++n)
        if (StoryFixture::SameColour(c, StoryFixture::PictureColour(n))) return n;
    return 0;
}

using TellingDriver::WaitUntil;

QString Clipboard() { return Run("xclip", {"-o", "-selection", "clipboard"}); }

// Starts the program and takes it to the menu, then a menu button (Listen or Type) to
// its screen.
QString OpenFromMenu(QProcess& program, const AppFolderCopy& app, QPoint button, const QString& title)
{
    const QString menu = StartToMenu(program, app);
    if (menu.isEmpty()) return {};
    QTest::qWait(300);
    ClickIn(menu, button);
    return WaitForWindow(title);
}

const QPoint ListenButton{264, 234};
const QPoint TypeButton{257, 322};
}

class TestEndToEndListening : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void listenThenTypeAndKeepTheTyping()
    {
        PreparedCopy app;
        const QString saved = app.path() + "/saved stories";
        StoryFixture::MakeStory(saved, "Dragon", 3, 6.0, " 1.5 3 ", QSize(640, 480));
        QTemporaryDir home;
        const QString documents = UseDocumentsFolderIn(home.path());   // the program's documents folder

        QProcess program;
        // Listening: choose the story, play it, the pictures change in step.
        QString play = OpenFromMenu(program, app, ListenButton, "Play your story");
        QVERIFY(!play.isEmpty());
        QCOMPARE(WindowSize(play), QSize(798, 598));
        QTest::qWait(500);
        Shot(play, "playstory-chooser");
        ClickIn(play, {380, 82});    // the first story of the list
        QTest::qWait(300);
        ClickIn(play, {360, 332});   // OK
        const QPoint picture{400, 244};
        const bool loaded = WaitUntil([&] { return PictureAt(play, picture) == 1; });
        if (!loaded) Shot(play, "playstory-notloaded");
        QVERIFY(loaded);
        Shot(play, "playstory-loaded");
        ClickIn(play, {264, 512});   // Play
        QList<int> seen{1};
        QElapsedTimer clock;
        clock.start();
        QList<qint64> changedAt;
        while (clock.elapsed() < 12000 && seen.last() != 3) {
            const int now = PictureAt(play, picture);
            if (now && now != seen.last()) {
                seen << now;
                changedAt << clock.elapsed();
                if (now == 2) Shot(play, "playstory-playing");
            }
            QTest::qWait(100);
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
        // At 1.5 s and 3 s of the recording: in order and apart.
        QVERIFY2(changedAt[0] >= 1000 && changedAt[1] > changedAt[0] + 400,
                 qPrintable(QString("%1 %2").arg(changedAt[0]).arg(changedAt[1])));
        QTest::qWait(4000);   // to the end: the last picture stays
        QCOMPARE(PictureAt(play, picture), 3);
        ClickIn(play, {748, 15});    // Exit
        QVERIFY(!WaitForWindow("Fablewick - Main menu").isEmpty());
        QVERIFY(WaitUntil([] { return !WindowShows("Play your story"); }));

        // Typing: choose the story, type, copy, save, print.
        const QString menu = WaitForWindow("Fablewick - Main menu");
        ClickIn(menu, TypeButton);
        QString type = WaitForWindow("Type your story");
        QVERIFY(!type.isEmpty());
        QTest::qWait(500);
        Shot(type, "typeit-chooser");
        ClickIn(type, {400, 178});
        ClickIn(type, {384, 420});
        QVERIFY(WaitUntil([&] { return PictureAt(type, {152, 93}) == 1; }));
        // A click three quarters along the loudness strip (4.5 s of 6) plays from there,
        // with the picture of that moment.
        ClickIn(type, {32 + 752 * 3 / 4, 270});
        QVERIFY(WaitUntil([&] { return PictureAt(type, {152, 93}) == 3; }, 5000));
        Shot(type, "typeit-strip");
        ClickIn(type, {300, 400});
        Run("xdotool", {"type", "--delay", "30", "The dragon found a hat."});
        QTest::qWait(300);
        Shot(type, "typeit-typing");
        ClickIn(type, {457, 231});   // Copy
        QVERIFY(WaitUntil([] { return Clipboard() == "The dragon found a hat."; }, 5000));

        ClickIn(type, {585, 231});   // Save
        const QString dialog = WaitForWindow("Save your typing");
        QVERIFY(!dialog.isEmpty());
        QTest::qWait(500);
        Shot(dialog, "typeit-savedialog");
        Run("xdotool", {"key", "ctrl+a"});   // in place of the story's name, offered
        Run("xdotool", {"type", "--delay", "30", "dragon typed"});
        Run("xdotool", {"key", "Return"});
        QVERIFY(WaitUntil([&] { return QFile::exists(documents + "/dragon typed.txt"); }));
        QFile savedFile(documents + "/dragon typed.txt");
        QVERIFY(savedFile.open(QIODevice::ReadOnly));
        QCOMPARE(savedFile.readAll(), QByteArray("The dragon found a hat.\r\n"));
        // The pupil is told it is saved.
        const QString told = WaitForWindow("Fablewick - Where you tell the stories");
        QVERIFY(!told.isEmpty());
        Shot(told, "typeit-saved-told");
        ClickIn(told, {333, 207});   // OK
        QVERIFY(WaitUntil([] { return !WindowShows("Fablewick - Where you tell the stories"); }));

        const QString printDir = qEnvironmentVariable("FW_PRINT_DIR");
        if (!printDir.isEmpty()) {
            QFile::remove(printDir + "/Dragon.pdf");
            ClickIn(type, {713, 231});   // Print
            QVERIFY(WaitUntil([&] {
                return QFile::exists(printDir + "/Dragon.pdf") &&
                       Run("lpstat", {"-W", "not-completed", "-o"}).isEmpty();
            }));
            QCOMPARE(Run("pdftotext", {printDir + "/Dragon.pdf", "-"}).simplified(), QString("The dragon found a hat. 1"));
        }

        // A moment later the typing is kept; the program is stopped hard.
        QTest::qWait(2500);
        program.kill();
        QVERIFY(program.waitForFinished(10000));

        // Started again, the same story brings the typing back.
        type = OpenFromMenu(program, app, TypeButton, "Type your story");
        QVERIFY(!type.isEmpty());
        QTest::qWait(500);
        ClickIn(type, {400, 178});
        ClickIn(type, {384, 420});
        QVERIFY(WaitUntil([&] { return PictureAt(type, {152, 93}) == 1; }));
        QTest::qWait(300);
        Shot(type, "typeit-broughtback");
        Run("xclip", {"-selection", "clipboard", "-i", "/dev/null"});
        ClickIn(type, {457, 231});   // Copy
        QVERIFY(WaitUntil([] { return Clipboard() == "The dragon found a hat."; }, 5000));
        program.kill();
        program.waitForFinished(10000);
    }
};

QTEST_MAIN(TestEndToEndListening)
#include "tst_e2e_listening.moc"
