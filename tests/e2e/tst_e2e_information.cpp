// The real program on the X server: a teacher's page saved through Word's format, opened
// from the menu's information label, shows its coloured heading at the top and, scrolled
// with the mouse wheel, its picture and last line; seen in screenshots of the window.
#include "tests/support/DesktopDriver.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

namespace {
// A copy of the built application folder with its path file, options and the page.
struct PreparedCopy : AppFolderCopy {
    PreparedCopy()
    {
        writeOptions({.password = "owl"});
        QFile page(QStringLiteral(FW_SOURCE_DIR "/tests/formats/data/rtf/teacher-page-via-docx.rtf"));
        if (page.open(QIODevice::ReadOnly)) write("storytypelist.rtf", page.readAll());
    }
};
}

class TestEndToEndInformation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void teacherPageShowsFromTheMenu()
    {
        PreparedCopy app;
        QVERIFY(!app.read("storytypelist.rtf").isEmpty());
        QProcess program;
        const QString menu = StartToMenu(program, app);
        QVERIFY(!menu.isEmpty());
        ClickIn(menu, {260, 520});   // the information label
        const QString info = WaitForWindow("Fablewick - Kinds of story");
        QVERIFY(!info.isEmpty());
        QCOMPARE(WindowSize(info), QSize(843, 511));   // 12645 x 7665 twips

        // The heading in its blue, at the top.
        const QString shots = QStringLiteral(FW_BUILD_DIR "/e2e-information");
        QDir().mkpath(shots);
        QImage top;
        QTRY_VERIFY_WITH_TIMEOUT(CountColour(top = Screenshot(info, shots + "/top.png"), QColor(0x1f, 0x5f, 0xa8)) > 300,
                                 10000);

        // The last line, in dark red, is below the window's edge; the mouse wheel scrolls down
        // to it, and the picture above it shows whole, its sky in its own colour.
        const QColor lastLine(0x8b, 0, 0);
        QCOMPARE(CountColour(top, lastLine, 12), 0);
        RunCommand("xdotool", {"mousemove", "--window", info, "400", "300", "click", "--repeat", "20", "--delay", "30", "5"});
        QImage bottom;
        QTRY_VERIFY_WITH_TIMEOUT(CountColour(bottom = Screenshot(info, shots + "/bottom.png"), lastLine, 12) > 20, 10000);
        QVERIFY(CountColour(bottom, QColor(0x87, 0xce, 0xeb)) > 2500);

        program.terminate();
        QVERIFY(program.waitForFinished(10000) || (program.kill(), program.waitForFinished(5000)));
    }
};

QTEST_MAIN(TestEndToEndInformation)
#include "tst_e2e_information.moc"
