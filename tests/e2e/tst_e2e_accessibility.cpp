// What a screen reader hears: the real program on the X server, read and driven through
// AT-SPI on a private session bus by tests/e2e/accessibility_walk.py, from the intro
// through a whole telling, naming, playback and typing, pressing every button through
// AT-SPI alone.
#include "tests/platform/SoundTestKit.h"
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
// An application folder with one set of six pictures, keyboard support on and a new
// picture offered a second after the last.
struct AccessibleCopy : AppFolderCopy {
    AccessibleCopy()
    {
        const QString d = path();
        write("school/FWpath.fwp", '"' + d.toUtf8() + "\"\r\n");
        const QStringList lines = {
            '"' + d + "/storypicsets\"", "#TRUE#", "3", '"' + d + "/symbols\"", '"' + d + "/endings\"", "#FALSE#",
            "0", "0", "8", "#FALSE#", "2", "#FALSE#", "#FALSE#", "#TRUE#", "\"Arial\"", "14", "0", "16777215",
            "#TRUE#", '"' + d + "/saved stories\"", "#FALSE#", "#FALSE#", "#TRUE#", "#TRUE#", "#FALSE#", "\"\"",
            "#FALSE#", "#FALSE#", "#FALSE#",
        };
        write("fablewick.options", (lines.join("\r\n") + "\r\n").toUtf8());
        const char* names[] = {"1 boat", "2 crab", "3 gull", "04_the-castle", "05 a big tree", "rocket"};
        int hue = 0;
        for (const char* name : names) {
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(hue, 200, 220));
            hue += 50;
            const QString file = dir.filePath(QString("storypicsets/Seaside.storypics/%1.jpg").arg(name));
            QDir().mkpath(QFileInfo(file).absolutePath());
            image.save(file, nullptr, 90);
        }
        Picture("endings/home.jpg");
    }
    void Picture(const QString& name) const
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        image.save(dir.filePath(name), nullptr, 90);
    }
};
}

class TestEndToEndAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        if (!SoundTestKit::ServerConfigured()) QSKIP("needs the sound server that the test command starts");
        QVERIFY2(QFile::exists("/usr/bin/dbus-run-session"), "dbus-run-session is needed (dbus)");
        QVERIFY2(RunCommand("/usr/bin/python3", {"-c", "import pyatspi"}).isEmpty(),
                 "python3-pyatspi is needed");
    }

    // Every button on the way is a push button with a name in words, focusable and with a
    // press action; the start and next-picture messages take the focus as they appear;
    // thumbnails are named after their pictures; hidden panels are not reported.
    void walkThroughEveryScreenByScreenReader()
    {
        AccessibleCopy app;
        QProcess walk;
        walk.setProcessChannelMode(QProcess::MergedChannels);
        walk.start("/usr/bin/dbus-run-session",
                   {"--", "/usr/bin/python3", FW_SOURCE_DIR "/tests/e2e/accessibility_walk.py", app.program()});
        QVERIFY(walk.waitForStarted());
        const bool ended = walk.waitForFinished(240000);
        QString out = QString::fromUtf8(walk.readAll());
        // The failed checks first: a long walk's output is cut short in the test's message.
        const QStringList failed = out.split('\n').filter(QRegularExpression("^FAIL "));
        if (!failed.isEmpty()) out = failed.join('\n') + "\n\n" + out;
        if (!ended) walk.kill();
        QVERIFY2(ended, qPrintable(out));
        QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0, qPrintable(out));
        QVERIFY2(out.contains("0 failures"), qPrintable(out));
        // The walk went all the way: the story was told and kept under its name.
        QVERIFY2(QFile::exists(app.path() + "/saved stories/Sea tale.story/Sea tale.wav"), qPrintable(out));
    }
};

QTEST_MAIN(TestEndToEndAccessibility)
#include "tst_e2e_accessibility.moc"
