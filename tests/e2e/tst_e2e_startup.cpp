// The real program on the X server: first start, second start, and the intro.
#include "tests/support/DesktopDriver.h"

#include <QProcess>
#include <QtTest>

// Runs the built program as a separate process on the test's copy of the application folder and
// checks what it writes and shows on each start.
class TestEndToEndStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void firstAndSecondStart()
    {
        AppFolderCopy app;
        QProcess program;
        program.start(app.program(), {});
        QVERIFY(program.waitForStarted());

        // First start: the stand-alone notice, then the intro.
        const QString notice = WaitForWindow("Fablewick ");
        QVERIFY(!notice.isEmpty());
        // Return closes the notice so that the intro can follow.
        PressKey(notice, "Return");
        const QString intro = WaitForWindow("Fablewick");
        QVERIFY(!intro.isEmpty());
        QCOMPARE(WindowSize(intro), QSize(599, 599));
        // The path file holds the copy's folder in double quotes, ending in CRLF.
        QCOMPARE(app.read("school/FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
        // The options file is written on first start with 29 CRLF line ends.
        QCOMPARE(app.read("fablewick.options").count("\r\n"), 29);
        // The first run is ended here, so the second start finds the files that the first one
        // wrote.
        program.terminate();
        QVERIFY(program.waitForFinished(10000));

        // Second start: straight to the intro, nothing to say.
        const QByteArray options = app.read("fablewick.options");
        program.start(app.program(), {});
        QVERIFY(program.waitForStarted());
        const QString again = WaitForWindow("Fablewick");
        QVERIFY(!again.isEmpty());
        QVERIFY(!WindowShows("Fablewick "));
        // The second start leaves the options file byte for byte as it was.
        QCOMPARE(app.read("fablewick.options"), options);

        // Closing the intro from the desktop ends the program rather than leaving it unseen.
        QVERIFY(RequestClose(again));
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void withoutADisplayItSaysHowToGetOne()
    {
        AppFolderCopy app;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All three variables go, so Qt is given no display to use.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(app.program(), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The program ends by itself with code 0, and its error output mentions xvfb-run.
        QVERIFY(program.readAllStandardError().contains("xvfb-run"));
        // Without a display, not even the path file is written.
        QVERIFY(!QFile::exists(app.path() + "/school/FWpath.fwp"));
    }
};
QTEST_MAIN(TestEndToEndStartup)
#include "tst_e2e_startup.moc"
