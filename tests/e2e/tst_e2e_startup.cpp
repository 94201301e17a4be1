// The real program on the X server: first start, second start, and the intro.
#include "tests/support/TestSupport.h"

#include <QProcess>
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

// The id of a window with this exact title, waiting for it up to 20 s; empty if none.
QString WaitForWindow(const QString& title)
{
    return Run("xdotool", {"search", "--sync", "--onlyvisible", "--limit", "1", "--name", "^" + title + "$"});
}

QSize WindowSize(const QString& id)
{
    const QString geometry = Run("xdotool", {"getwindowgeometry", id});
    const auto m = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(geometry);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// A copy of the built application folder, fresh: no path file, no options, no stories.
struct InstalledCopy {
    QTemporaryDir dir;
    InstalledCopy()
    {
        const QString from = FW_APPDIR;
        QVERIFY(QFile::copy(from + "/fablewick", dir.filePath("fablewick")));
        QFile::setPermissions(dir.filePath("fablewick"), QFile::permissions(from + "/fablewick"));
        QFile::link(from + "/art", dir.filePath("art"));
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"})
            QDir(dir.path()).mkdir(name);
    }
    QByteArray read(const QString& name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
}

class TestEndToEndStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void firstAndSecondStart()
    {
        InstalledCopy app;
        QProcess program;
        program.start(app.dir.filePath("fablewick"), {});
        QVERIFY(program.waitForStarted());

        // First start: the stand-alone notice, then the intro.
        const QString notice = WaitForWindow("Fablewick ");
        QVERIFY(!notice.isEmpty());
        Run("xdotool", {"windowactivate", "--sync", notice});
        Run("xdotool", {"key", "Return"});
        const QString intro = WaitForWindow("Fablewick");
        QVERIFY(!intro.isEmpty());
        QCOMPARE(WindowSize(intro), QSize(599, 599));
        QCOMPARE(app.read("FWpath.fwp"), '"' + app.dir.path().toUtf8() + "\"\r\n");
        QCOMPARE(app.read("fablewick.options").count("\r\n"), 29);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));

        // Second start: straight to the intro, nothing to say.
        const QByteArray options = app.read("fablewick.options");
        program.start(app.dir.filePath("fablewick"), {});
        QVERIFY(program.waitForStarted());
        QVERIFY(!WaitForWindow("Fablewick").isEmpty());
        QVERIFY(Run("xdotool", {"search", "--onlyvisible", "--name", "^Fablewick $"}).isEmpty());
        QCOMPARE(app.read("fablewick.options"), options);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }

    void withoutADisplayItSaysHowToGetOne()
    {
        InstalledCopy app;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(app.dir.filePath("fablewick"), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardError().contains("xvfb-run"));
        QVERIFY(!QFile::exists(app.dir.filePath("FWpath.fwp")));
    }
};
QTEST_MAIN(TestEndToEndStartup)
#include "tst_e2e_startup.moc"
