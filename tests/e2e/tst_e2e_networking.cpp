// A teacher on the network setup screen, driven from outside on the X server: Cancel at
// once changes nothing; a new admin folder typed in takes the picture sets and stories
// along, and the path file names it.
#include "app/Fonts.h"
#include "app/Globals.h"
#include "app/Navigation.h"
#include "app/Options.h"
#include "app/admin.h"
#include "network/frmNetworking.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {
void Screenshot(const QString& name)
{
    QDir().mkpath(QString(FW_BUILD_DIR) + "/screenshots");
    RunCommand("import", {"-window", "root", QString(FW_BUILD_DIR) + "/screenshots/" + name + ".png"});
}

// Places on the screen, in pixels inside its window (the twips of its layout / 15).
const QPoint kNewAdminBox(24 + 150, 384 + 9);
const QPoint kUseMyNewFolder(24 + 56, 496 + 8);
const QPoint kSaveAndUse(608 + 60, 480 + 12);
const QPoint kCancel(488 + 52, 480 + 12);
}

class TestEndToEndNetworking : public QObject {
    Q_OBJECT
    QTemporaryDir app;

    // The program's start-up and the network screen, in a process of its own.
    QProcess* OpenScreen()
    {
        auto* host = new QProcess(this);
        host->start(QCoreApplication::applicationFilePath(), {"--host", app.path()});
        return host->waitForStarted() ? host : nullptr;
    }

    QStringList Finish(QProcess* host)
    {
        // Leaving the screen shows the options screen again; the host ends there.
        const bool options = !WaitForWindow("Fablewick Options").isEmpty();
        host->waitForFinished(20000);
        if (!options) return {"the options screen did not show again"};
        return QString::fromUtf8(host->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories"}) QDir(app.path()).mkdir(name);
        QFile::link(QString(FW_APPDIR) + "/art", app.filePath("art"));
        for (int i = 0; i < 40; ++i)
            WriteTestFile(app.filePath(QString("storypicsets/Forest.storypics/tree%1.jpg").arg(i)), QByteArray(200000, 't'));
        WriteTestFile(app.filePath("symbols/owl.gif"), "GIF89a owl");
        WriteTestFile(app.filePath("endings/sunset.gif"), "GIF89a sunset");
        WriteTestFile(app.filePath("saved stories/Lost Fox.story/story.wav"), QByteArray(300000, 'f'));
        WriteTestFile(app.filePath("FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
        ApplicationFolder = AdminFolder = app.path();
        MessageRecorder quiet;
        DefaultStartup();
        ResetGlobals();
    }

    void cancelAtOnceChangesNothing()
    {
        const QByteArray options = ReadTestFile(app.filePath("fablewick.options"));
        QProcess* host = OpenScreen();
        QVERIFY(host);
        const QString screen = WaitForWindow("Fablewick Networking");
        QVERIFY(!screen.isEmpty());
        QCOMPARE(WindowSize(screen), QSize(755, 540));
        Screenshot("networking-opened");
        ClickIn(screen, kCancel);
        const QStringList out = Finish(host);
        QCOMPARE(out, (QStringList{"admin=" + app.path(), "stories=" + app.filePath("saved stories")}));
        QCOMPARE(ReadTestFile(app.filePath("FWpath.fwp")), '"' + app.path().toUtf8() + "\"\r\n");
        QCOMPARE(ReadTestFile(app.filePath("fablewick.options")), options);
    }

    void teacherMovesTheAdminFolder()
    {
        QTemporaryDir school;
        const QString fresh = school.filePath("shared/fablewick");
        QProcess* host = OpenScreen();
        QVERIFY(host);
        const QString screen = WaitForWindow("Fablewick Networking");
        QVERIFY(!screen.isEmpty());

        // Type the new folder (a refused character on the way is dropped) and use it.
        ClickIn(screen, kNewAdminBox);
        RunCommand("xdotool", {"key", "--window", screen, "ctrl+a", "BackSpace"});
        RunCommand("xdotool", {"type", "--window", screen, "--delay", "20", fresh.left(5) + "|" + fresh.mid(5)});
        Screenshot("networking-typed");
        ClickIn(screen, kUseMyNewFolder);

        const QString created = WaitForWindow("Fablewick Save setup");
        QVERIFY(!created.isEmpty());
        Screenshot("networking-created");
        PressKey(created, "Return");
        const QString changed = WaitForWindow("Changing Saved stories location");
        QVERIFY(!changed.isEmpty());
        PressKey(changed, "Return");
        QTest::qWait(500);
        Screenshot("networking-moved");
        ClickIn(screen, kSaveAndUse);
        const QStringList out = Finish(host);
        QCOMPARE(out, (QStringList{"admin=" + fresh, "stories=" + fresh + "/saved stories"}));

        QCOMPARE(ReadTestFile(app.filePath("FWpath.fwp")), '"' + fresh.toUtf8() + "\"\r\n");
        QCOMPARE(QDir(fresh + "/storypicsets/Forest.storypics").entryList(QDir::Files).size(), 40);
        QCOMPARE(ReadTestFile(fresh + "/symbols/owl.gif"), QByteArray("GIF89a owl"));
        QCOMPARE(ReadTestFile(fresh + "/saved stories/Lost Fox.story/story.wav").size(), 300000);
        QVERIFY(ReadTestFile(fresh + "/fablewick.options").startsWith('"' + fresh.toUtf8() + "/storypicsets\"\r\n"));
        WriteTestFile(app.filePath("FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
    }
};

namespace {
// The program as far as the network screen: started, then the screen opened.
int Host(const QString& appFolder)
{
    InstallFontSubstitutes();
    ApplicationFolder = appFolder;
    Initialise();
    ShowNetworking();
    // Ends a while after the screen has gone, once the options screen has had time to show.
    QObject::connect(frmNetworking::Current(), &QObject::destroyed, qApp,
                     [] { QTimer::singleShot(3000, qApp, &QCoreApplication::quit); });
    QApplication::exec();
    std::printf("admin=%s\nstories=%s\n", qPrintable(AdminFolder), qPrintable(Options.SavedStoriesFolder));
    return 0;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.value(1) == "--host") return Host(args.value(2));
    TestEndToEndNetworking test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_networking.moc"
