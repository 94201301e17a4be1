// A teacher on the network setup screen, driven from outside on the X server: Cancel at
// once changes nothing; a new admin folder typed in takes the picture sets and stories
// along, and the path file names it; trying to leave while that copy runs (under a real
// window manager) is answered in the progress window, and the copy goes on to its end.
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "app/admin.h"
#include "network/CopyProgressWindow.h"
#include "network/NetworkScreen.h"
#include "tests/e2e/TellingDriver.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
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
const QPoint kEmptyPlace(600, 20);

using TellingDriver::WaitUntil;

const QString kStillCopying = QStringLiteral(
    "Please wait: the folders are still being copied. You can close this screen when the copying has finished.");
}

class TestEndToEndNetworking : public QObject {
    Q_OBJECT
    QTemporaryDir app;

    // The program's start-up and the network screen, in a process of its own; with a release
    // file, its copy is held half way until that file is made.
    QProcess* OpenScreen(const QString& release = QString())
    {
        auto* host = new QProcess(this);
        QStringList args{"--host", app.path()};
        if (!release.isEmpty()) args << release;
        host->start(QCoreApplication::applicationFilePath(), args);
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
        WriteTestFile(app.filePath("school/FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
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
        QCOMPARE(ReadTestFile(app.filePath("school/FWpath.fwp")), '"' + app.path().toUtf8() + "\"\r\n");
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

        QCOMPARE(ReadTestFile(app.filePath("school/FWpath.fwp")), '"' + fresh.toUtf8() + "\"\r\n");
        QCOMPARE(QDir(fresh + "/storypicsets/Forest.storypics").entryList(QDir::Files).size(), 40);
        QCOMPARE(ReadTestFile(fresh + "/symbols/owl.gif"), QByteArray("GIF89a owl"));
        QCOMPARE(ReadTestFile(fresh + "/saved stories/Lost Fox.story/story.wav").size(), 300000);
        QVERIFY(ReadTestFile(fresh + "/fablewick.options").startsWith('"' + fresh.toUtf8() + "/storypicsets\"\r\n"));
        WriteTestFile(app.filePath("school/FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
    }

    // Half way through the copy the teacher tries to leave, each way a desktop offers: the
    // screen and the copy stay, the progress window says why (its text, seen from inside the
    // program, and its picture grows by the note), and once the copy is let go it ends whole.
    void leavingDuringTheCopyIsAnswered_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("the screen's close button") << 0;
        QTest::newRow("Escape on the screen") << 1;
        QTest::newRow("the progress window's close button") << 2;
        QTest::newRow("Escape in the progress window") << 3;
    }
    void leavingDuringTheCopyIsAnswered()
    {
        QFETCH(int, way);
        WindowManager desktop;
        QVERIFY2(desktop.running(), "openbox did not start");
        QTemporaryDir school;
        const QString fresh = school.filePath("shared/fablewick");
        const QString release = school.filePath("release");
        QProcess* host = OpenScreen(release);
        QVERIFY(host);
        const QString screen = WaitForWindow("Fablewick Networking");
        QVERIFY(!screen.isEmpty());
        ClickIn(screen, kNewAdminBox);
        RunCommand("xdotool", {"key", "--window", screen, "ctrl+a", "BackSpace"});
        RunCommand("xdotool", {"type", "--window", screen, "--delay", "20", fresh});
        ClickIn(screen, kUseMyNewFolder);
        const QString created = WaitForWindow("Fablewick Save setup");
        QVERIFY(!created.isEmpty());
        PressKey(created, "Return");

        QVERIFY2(WaitUntil([&] { return QFileInfo::exists(release + ".held"); }), "the copy was not caught half way");
        const QString progress = WaitForWindow("Fablewick");
        QVERIFY(!progress.isEmpty());
        const int heightBefore = WindowSize(progress).height();
        QVERIFY(!ReadTestFile(release + ".text").contains(kStillCopying.toUtf8()));
        if (way == 0 || way == 2) {
            const QString window = way == 0 ? screen : progress;
            QVERIFY2(CloseOffered(window), "the window manager offers no close button");
            QVERIFY(AskWindowManagerToClose(window));
        } else {
            if (way == 1) ClickIn(screen, kEmptyPlace);
            RunCommand("xdotool", {"windowactivate", "--sync", way == 1 ? screen : progress});
            TypeKey("Escape");
        }
        QVERIFY2(WaitUntil([&] { return ReadTestFile(release + ".text").contains(kStillCopying.toUtf8()); }, 10000),
                 ReadTestFile(release + ".text").constData());
        QTest::qWait(300);
        Screenshot(QString("networking-still-copying-%1").arg(way));
        QVERIFY(WindowShows("Fablewick Networking"));
        QVERIFY(WindowShows("Fablewick"));
        QVERIFY(WindowSize(progress).height() > heightBefore);
        QCOMPARE(RunCommand("xdotool", {"getactivewindow"}).toULongLong(), progress.toULongLong());

        // Let go, the copy runs to its end and the move is made as ever.
        WriteTestFile(release, "");
        const QString changed = WaitForWindow("Changing Saved stories location");
        QVERIFY(!changed.isEmpty());
        PressKey(changed, "Return");
        QVERIFY(WaitUntil([] { return !WindowShows("Fablewick"); }));
        ClickIn(screen, kSaveAndUse);
        const QStringList out = Finish(host);
        QCOMPARE(out, (QStringList{"admin=" + fresh, "stories=" + fresh + "/saved stories"}));
        QCOMPARE(QDir(fresh + "/storypicsets/Forest.storypics").entryList(QDir::Files).size(), 40);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(QFileInfo(fresh + QString("/storypicsets/Forest.storypics/tree%1.jpg").arg(i)).size(), 200000);
        QCOMPARE(ReadTestFile(fresh + "/saved stories/Lost Fox.story/story.wav").size(), 300000);
        QCOMPARE(ReadTestFile(app.filePath("school/FWpath.fwp")), '"' + fresh.toUtf8() + "\"\r\n");
        WriteTestFile(app.filePath("school/FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
    }
};

namespace {
// Holds "Use my new folder" half way through its copy, as a long copy would be, until the
// release file is made: the window system runs meanwhile, and the progress window's text is
// written beside the release file each time it changes.
void HoldTheCopyHalfWay(const QString& release)
{
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, qApp, [watch, release] {
        NetworkScreen* screen = NetworkScreen::Current();
        CopyProgressWindow* progress = screen ? screen->ProgressWindow() : nullptr;
        if (!progress || !progress->isVisible() || progress->value() <= 0) return;
        watch->stop();
        auto* text = progress->findChild<QLabel*>("lblCopyProgress");
        QString written = QStringLiteral("-");
        WriteTestFile(release + ".held", "");
        while (!QFileInfo::exists(release)) {
            if (text->text() != written) {
                written = text->text();
                QSaveFile file(release + ".text");
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(written.toUtf8());
                    file.commit();
                }
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
    });
    watch->start(10);
}

// The program as far as the network screen: started, then the screen opened.
int Host(const QString& appFolder, const QString& release)
{
    InstallFontSubstitutes();
    ApplicationFolder = appFolder;
    Initialise();
    ShowNetworking();
    if (!release.isEmpty()) HoldTheCopyHalfWay(release);
    // Ends a while after the screen has gone, once the options screen has had time to show.
    QObject::connect(NetworkScreen::Current(), &QObject::destroyed, qApp,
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
    if (args.value(1) == "--host") return Host(args.value(2), args.value(3));
    TestEndToEndNetworking test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_e2e_networking.moc"
