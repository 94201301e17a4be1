// Installing into a fresh prefix and starting Fablewick the way the desktop does.
#include "tests/support/DesktopDriver.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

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
        env.insert("FABLEWICK_DEFAULT_PASSWORD", "Barn Owl");
        int code = -1;
        const QString log = RunCommand("cmake", {"--install", FW_BUILD_DIR, "--prefix", prefix.path()}, 60000, env, &code);
        QVERIFY2(code == 0, qPrintable(log));

        const QString desktop = prefix.filePath("share/applications/fablewick.desktop");
        QVERIFY(QFileInfo::exists(prefix.filePath("share/icons/hicolor/scalable/apps/fablewick.svg")));
        QCOMPARE(RunCommand("desktop-file-validate", {desktop}, 20000, {}, &code), QString());
        QCOMPARE(code, 0);
        const QString app = prefix.filePath("lib/fablewick");
        for (const char* name : {"fablewick", "art", "waves", "storytypelist.rtf", "storypicsets", "symbols",
                                 "endings", "saved stories", "install.ini"})
            QVERIFY2(QFileInfo::exists(app + "/" + name), name);
        QFile ini(app + "/install.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().toLower().contains("barn owl"));

        // Start it as the desktop would: the entry's command, found on the PATH.
        QSettings entry(desktop, QSettings::IniFormat);
        const QString exec = entry.value("Desktop Entry/Exec").toString();
        QCOMPARE(exec, QStringLiteral("fablewick"));
        QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        session.insert("PATH", prefix.filePath("bin") + ":" + session.value("PATH"));
        QProcess program;
        program.setProcessEnvironment(session);
        program.start("sh", {"-c", "exec " + exec});
        QVERIFY(program.waitForStarted());
        const QString notice = WaitForWindow("Fablewick ");   // first start: the stand-alone notice
        QVERIFY(!notice.isEmpty());
        PressKey(notice, "Return");
        QVERIFY(!WaitForWindow("Fablewick").isEmpty());
        QFile pathFile(app + "/FWpath.fwp");
        QVERIFY(pathFile.open(QIODevice::ReadOnly));
        QCOMPARE(pathFile.readAll(), '"' + QFileInfo(app).canonicalFilePath().toUtf8() + "\"\r\n");
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};
QTEST_MAIN(TestEndToEndInstall)
#include "tst_e2e_install.moc"
