// Installing into a fresh prefix and starting Fablewick the way the desktop does.
#include "tests/support/DesktopDriver.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

// Two rows. The first installs the build into a temporary prefix and starts the program through
// its desktop entry. The second installs into a folder that an ordinary user can read but not
// write, then runs the program as that user.
class TestEndToEndInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void installAndStartFromTheDesktopEntry()
    {
        QTemporaryDir prefix;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The installer is given this password. A later check confirms it does not end up in
        // install.ini; the comparison is lowercased, so any mix of capitals is caught too.
        env.insert("FABLEWICK_DEFAULT_PASSWORD", "Barn Owl");
        int code = -1;
        // Allows 60000 ms for the install. The exit status comes back through code, and the
        // command's output is shown if it fails.
        const QString log = RunCommand("cmake", {"--install", FW_BUILD_DIR, "--prefix", prefix.path()}, 60000, env, &code);
        QVERIFY2(code == 0, qPrintable(log));

        const QString desktop = prefix.filePath("share/applications/fablewick.desktop");
        QVERIFY(QFileInfo::exists(prefix.filePath("share/icons/hicolor/scalable/apps/fablewick.svg")));
        // A valid entry makes the validator print nothing and exit with 0, so both are checked.
        QCOMPARE(RunCommand("desktop-file-validate", {desktop}, 20000, {}, &code), QString());
        QCOMPARE(code, 0);
        const QString app = prefix.filePath("lib/fablewick");
        // Each listed name must exist in the installed application folder, and a missing one is
        // named in the failure.
        for (const char* name : {"fablewick", "art", "waves", "storytypelist.rtf", "storypicsets", "symbols",
                                 "endings", "saved stories", "install.ini", "libfablewick-video.so",
                                 "libfablewick-sound.so", "libfablewick-print.so", "libfablewick-metafile.so",
                                 "libfablewick-password.so", "libfablewick-display.so"})
            QVERIFY2(QFileInfo::exists(app + "/" + name), name);
        QFile ini(app + "/install.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().toLower().contains("barn owl"));

        // Start it as the desktop would: the entry's command, found on the PATH.
        QSettings entry(desktop, QSettings::IniFormat);
        // The Exec line must be the bare command, so it can only be found through PATH; the
        // prefix's bin is put first in PATH below.
        const QString exec = entry.value("Desktop Entry/Exec").toString();
        QCOMPARE(exec, QStringLiteral("fablewick"));
        QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        session.insert("PATH", prefix.filePath("bin") + ":" + session.value("PATH"));
        QProcess program;
        program.setProcessEnvironment(session);
        // The shell looks the command up on PATH, and exec then replaces the shell with the
        // program, so program's process is the application itself.
        program.start("sh", {"-c", "exec " + exec});
        QVERIFY(program.waitForStarted());
        const QString notice = WaitForWindow("Fablewick ");   // first start: the stand-alone notice
        QVERIFY(!notice.isEmpty());
        // Return answers the first-start notice, after which a "Fablewick" window must appear.
        PressKey(notice, "Return");
        QVERIFY(!WaitForWindow("Fablewick").isEmpty());
        QFile pathFile(app + "/school/FWpath.fwp");
        QVERIFY(pathFile.open(QIODevice::ReadOnly));
        // The path file must hold the canonical application folder in double quotes, followed by
        // CR LF; the canonical form is compared so that links in the temporary path do not matter.
        QCOMPARE(pathFile.readAll(), '"' + QFileInfo(app).canonicalFilePath().toUtf8() + "\"\r\n");
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }

    void ordinaryUserOfAReadOnlyInstallation()
    {
        // Installed by root into a folder nobody else may write, with no shared admin folder.
        QTemporaryDir root(NobodyReachableTempRoot() + "/install-XXXXXX");
        // Read and search rights for others let nobody reach the installed files.
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        const QString prefix = root.filePath("usr"), home = root.filePath("home");
        int code = -1;
        const QString log = RunCommand("cmake", {"--install", FW_BUILD_DIR, "--prefix", prefix}, 60000, {}, &code);
        QVERIFY2(code == 0, qPrintable(log));
        const QString app = prefix + "/lib/fablewick";
        // No path file exists before the first start. The same check after both starts shows the
        // user's runs wrote none into the installed folder.
        QVERIFY(!QFileInfo::exists(app + "/school/FWpath.fwp"));
        QDir().mkpath(home);
        // The home folder is given to nobody:nogroup so that user can create its data folder
        // there.
        RunCommand("chown", {"nobody:nogroup", home}, 20000, {}, &code);
        QCOMPARE(code, 0);

        // An ordinary user starts it from the desktop, twice.
        QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        session.insert("HOME", home);
        session.remove("XDG_RUNTIME_DIR");   // the test runner's own, which nobody may enter
        // Points the sound client at a socket path that does not exist, so no sound server can be
        // reached.
        session.insert("PULSE_SERVER", "unix:/nonexistent/fablewick-no-sound-server");
        session.remove("XDG_DATA_HOME");
        session.remove("XDG_CONFIG_HOME");
        session.insert("PATH", prefix + "/bin:" + session.value("PATH"));
        const QString data = home + "/.local/share/fablewick";
        // The first start sets up the data folder and the second finds it already there; both must
        // go straight to the intro.
        for (int start = 1; start <= 2; ++start) {
            QProcess program;
            program.setProcessEnvironment(session);
            // Runs the shell, and so the program, as nobody:nogroup with no supplementary groups.
            program.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", "sh", "-c",
                                      "exec fablewick"});
            QVERIFY(program.waitForStarted());
            const QString intro = WaitForWindow("Fablewick");
            QVERIFY2(!intro.isEmpty(), program.readAllStandardError().constData());
            // Straight to the intro: no notice, no options problem, no problems window.
            QTest::qWait(1500);
            // Every visible window of the process is listed and its title fetched; exactly one,
            // titled "Fablewick", is allowed.
            const QStringList windows =
                RunCommand("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                    .split('\n', Qt::SkipEmptyParts);
            QStringList titles;
            for (const QString& w : windows) titles << RunCommand("xdotool", {"getwindowname", w});
            QCOMPARE(titles, QStringList{"Fablewick"});
            QDir().mkpath(QString(FW_BUILD_DIR) + "/screenshots");
            RunCommand("import", {"-window", "root", QString(FW_BUILD_DIR) + "/screenshots/install-ordinary-user.png"});
            // The program is closed through RequestClose and must exit with code 0 on both starts.
            QVERIFY(RequestClose(intro));
            QVERIFY(program.waitForFinished(10000));
            QCOMPARE(program.exitCode(), 0);
        }

        // Each user's data live in their own data folder, set up from the installed samples.
        QVERIFY(!QFileInfo::exists(app + "/school/FWpath.fwp"));
        QFile options(data + "/fablewick.options");
        QVERIFY(options.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = options.readAll().split('\n');
        QCOMPARE(lines.value(0), '"' + data.toUtf8() + "/storypicsets\"\r");
        QCOMPARE(lines.value(19), '"' + data.toUtf8() + "/saved stories\"\r");
        QCOMPARE(QFileInfo(data + "/fablewick.options").ownerId(), 65534u);
        // The install must hold something, so that an empty copy cannot match an empty install;
        // the data folder must then list exactly the same entries.
        for (const char* folder : {"storypicsets", "symbols", "endings"}) {
            const QStringList installed = QDir(app + "/" + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            QVERIFY(!installed.isEmpty());
            QCOMPARE(QDir(data + "/" + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), installed);
        }
        QVERIFY(QFileInfo(data + "/saved stories").isDir());
    }
};
QTEST_MAIN(TestEndToEndInstall)
#include "tst_e2e_install.moc"
