// A teacher organises pictures in the real program on the X server: from the menu to the
// organiser, choosing a set, stepping to the next picture, pasting a picture that another
// program put on the clipboard, saving it into the set, creating a new set and closing the
// organiser.
// Screenshots of each step land in the build folder's "screenshots" folder.
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
QPoint WindowPosition(const QString& id)
{
    const auto m = QRegularExpression("Position: (\\d+),(\\d+)").match(RunCommand("xdotool", {"getwindowgeometry", id}));
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

// The colour of one pixel of the screen.
QColor ScreenPixel(QPoint at)
{
    const QString out = RunCommand("import", {"-window", "root", "-crop", QStringLiteral("1x1+%1+%2").arg(at.x()).arg(at.y()), "-depth", "8",
                                              "txt:-"});
    const auto m = QRegularExpression("#([0-9A-Fa-f]{6})\\b").match(out);
    return m.hasMatch() ? QColor("#" + m.captured(1)) : QColor();
}

bool Near(QColor a, QColor b)
{
    return a.isValid() && qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// Waits until the pixel shows the colour (the screen repaints in its own time).
bool PixelBecomes(QPoint at, QColor colour)
{
    for (int i = 0; i < 100; ++i) {
        if (Near(ScreenPixel(at), colour)) return true;
        QTest::qWait(100);
    }
    return false;
}

void Screenshot(const QString& name)
{
    const QString folder = QStringLiteral(FW_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    RunCommand("import", {"-window", "root", folder + "/" + name + ".png"});
}

QImage TwoColours(QSize size, QColor left, QColor right)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) picture.setPixelColor(x, y, left);
    return picture;
}

struct TeachersCopy : AppFolderCopy {
    TeachersCopy()
    {
        writeOptions();
    }
};
}

class TestEndToEndOrganiser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void aTeacherAddsAPastedPictureToASet()
    {
        TeachersCopy app;
        const QString set = app.path() + "/storypicsets/Animals.storypics";
        QVERIFY(QDir().mkpath(set));
        QDir().mkpath(app.path() + "/storypicsets/Seaside.storypics");
        QVERIFY(TwoColours(QSize(800, 600), Qt::blue, Qt::green).save(set + "/a.jpg"));
        QVERIFY(TwoColours(QSize(300, 400), Qt::yellow, Qt::magenta).save(set + "/b.bmp"));
        QVERIFY(TwoColours(QSize(640, 480), Qt::red, Qt::white).save(app.path() + "/pasted.png"));

        QProcess program;
        const QString menu = StartToMenu(program, app);
        QVERIFY(!menu.isEmpty());
        ClickIn(menu, {360, 472});   // Organise pictures
        const QString organiser = WaitForWindow("Organise picture sets");
        QVERIFY(!organiser.isEmpty());
        QCOMPARE(WindowSize(organiser), QSize(778, 578));
        const QPoint at = WindowPosition(organiser);
        QTest::qWait(500);
        Screenshot("organiser-1-opened");

        ClickIn(organiser, {40, 64});   // the first set in the list: Animals
        // a.jpg fills the width of the display area (567 x 425 at 184, 16): blue then green.
        QVERIFY(PixelBecomes(at + QPoint(184 + 100, 16 + 200), Qt::blue));
        QVERIFY(PixelBecomes(at + QPoint(184 + 460, 16 + 200), Qt::green));
        Screenshot("organiser-2-browsing");

        ClickIn(organiser, {516, 468});   // next: b.bmp fills the height (319 x 425 at 308, 16)
        QVERIFY(PixelBecomes(at + QPoint(308 + 60, 16 + 200), Qt::yellow));
        QVERIFY(PixelBecomes(at + QPoint(308 + 260, 16 + 200), Qt::magenta));

        // A picture added to the set meanwhile, ahead of the one shown: Remove still takes
        // the one on screen, and the next one in the set shows.
        QVERIFY(TwoColours(QSize(200, 200), Qt::cyan, Qt::cyan).save(set + "/0 early.jpg"));
        ClickIn(organiser, {176 + 65, 472 + 15});   // remove
        for (int i = 0; i < 100 && !QFile::exists(set + "/hidden/b.bmp"); ++i) QTest::qWait(100);
        QCOMPARE(QDir(set + "/hidden").entryList(QDir::Files), QStringList{"b.bmp"});
        QCOMPARE(QDir(set).entryList(QDir::Files), (QStringList{"0 early.jpg", "a.jpg"}));
        QVERIFY(PixelBecomes(at + QPoint(184 + 100, 16 + 200), Qt::blue));   // a.jpg, now picture 2 of 2
        Screenshot("organiser-2b-removed");

        QProcess xclip;
        xclip.start("xclip", {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i", app.path() + "/pasted.png"});
        QVERIFY(xclip.waitForStarted());
        for (int i = 0; i < 100 && !RunCommand("xclip", {"-o", "-selection", "clipboard", "-t", "TARGETS"}).contains("image/png"); ++i)
            QTest::qWait(50);
        ClickIn(organiser, {232 + 65, 536 + 15});   // paste
        // 640 x 480 shows at 567 x 425 from 184: red on the left, white on the right.
        QVERIFY(PixelBecomes(at + QPoint(184 + 100, 16 + 200), Qt::red));
        QVERIFY(PixelBecomes(at + QPoint(184 + 460, 16 + 200), Qt::white));
        Screenshot("organiser-3-pasted");

        ClickIn(organiser, {424 + 65, 536 + 15});   // save...
        QVERIFY(PixelBecomes(at + QPoint(264 + 200, 144 + 5), QColor(192, 255, 255)));   // the save panel
        Screenshot("organiser-4-save-panel");
        ClickIn(organiser, {264 + 8 + 24, 144 + 88 + 20});   // its OK button
        for (int i = 0; i < 100 && !QFile::exists(set + "/000000.bmp"); ++i) QTest::qWait(100);
        QCOMPARE(QImageReader(set + "/000000.bmp").size(), QSize(640, 480));
        QTest::qWait(500);
        Screenshot("organiser-5-saved");
        xclip.kill();
        xclip.waitForFinished(5000);

        // A new set: the pink panel, a typed name, OK.
        ClickIn(organiser, {616 + 65, 536 + 15});
        QVERIFY(PixelBecomes(at + QPoint(320 + 200, 152 + 5), QColor(255, 192, 192)));
        RunCommand("xdotool", {"windowactivate", "--sync", organiser});
        RunCommand("xdotool", {"type", "--delay", "50", "Seaside Two"});
        QTest::qWait(500);
        Screenshot("organiser-6-new-set");
        ClickIn(organiser, {320 + 28, 152 + 104});   // the panel's OK button
        const QString made = app.path() + "/storypicsets/Seaside Two.storypics";
        for (int i = 0; i < 100 && !QDir(made).exists(); ++i) QTest::qWait(100);
        QVERIFY(QDir(made).exists());
        QVERIFY(PixelBecomes(at + QPoint(320 + 200, 152 + 5), QColor(255, 255, 192)));   // the panel is gone
        Screenshot("organiser-7-set-made");

        QVERIFY(RequestClose(organiser));
        for (int i = 0; i < 100 && WindowShows("Organise picture sets"); ++i) QTest::qWait(100);
        QVERIFY(!WindowShows("Organise picture sets"));
        QVERIFY(WindowShows("Fablewick - Main menu"));

        ClickIn(menu, {448, 15});   // Finished
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
    }
};
QTEST_MAIN(TestEndToEndOrganiser)
#include "tst_e2e_organiser.moc"
