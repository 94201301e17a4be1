// The 800 by 600 display switch. The mode choice and the messages are tables; the
// switch itself runs on an X server of its own (Xvfb, whose RandR can take an added
// 800x600 mode and switch below its start size), so no other test sees the screen move.
#include "formats/Globals.h"
#include "app/admin.h"
#include "app/modChangeRes.h"
#include "platform/display/DisplayModes.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The server's codes (X.h and randr.h; their macros clash with Qt's names).
constexpr int RRSetConfigSuccess = 0, RRSetConfigInvalidConfigTime = 1, RRSetConfigInvalidTime = 2,
              RRSetConfigFailed = 3;
// Only the X protocol error codes that the answer table below uses.
constexpr int BadValue = 2, BadMatch = 8, BadAlloc = 11;

// Registers the types used as data columns, so QFETCH can carry them through QVariant.
Q_DECLARE_METATYPE(QList<DisplayMode>)
Q_DECLARE_METATYPE(DisplayChange)
Q_DECLARE_METATYPE(MsgIcon)

namespace {
// An Xvfb started for this test alone; it picks a free display number itself.
struct OwnXServer {
    // The forked child's process id, or -1 until start has forked. The destructor acts only on a
    // positive value.
    pid_t pid = -1;
    // A colon followed by the number Xvfb reported, ready to be set as DISPLAY.
    QByteArray name;

    // Forks Xvfb with -displayfd pointing at the write end of a pipe, then blocks reading the read
    // end up to a newline. Returns false if the pipe or fork fails, or if the child closes the
    // pipe without writing a number, as happens when execlp fails and the child exits with 127.
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            // The child keeps only the write end, whose descriptor number is handed to Xvfb as
            // text.
            close(fds[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);   // goes with the test, however it ends
            const QByteArray fd = QByteArray::number(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            // _exit skips the exit handlers and stream flushes that the forked child inherited
            // from the test.
            _exit(127);
        }
        // The parent must close its own copy of the write end, or the read loop would never see
        // end of file if Xvfb died without writing.
        close(fds[1]);
        // Xvfb writes its display number once it is ready; end of file means it failed.
        QByteArray number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.isEmpty()) return false;
        name = ':' + number;
        return true;
    }
    // Terminates and reaps the server so no zombie is left. It does nothing when start never
    // forked.
    ~OwnXServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// The root window's size as an outside program sees it.
QSize RootSize()
{
    // Runs xwininfo as a separate process, so the size comes from the server itself rather than
    // from the program's own display code. Returns an empty QSize if the tool does not finish
    // within ten seconds or its output lacks either field.
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    if (!p.waitForFinished(10000)) return {};
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const auto w = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(out);
    const auto h = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(out);
    if (!w.hasMatch() || !h.hasMatch()) return {};
    return QSize(w.captured(1).toInt(), h.captured(1).toInt());
}

bool Xrandr(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xrandr"), args);
    // True only for a normal exit with code zero. A crash or a timeout counts as failure.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Lists the 800x600 mode on the server, or takes it away again.
bool List800x600(bool listed)
{
    // Reads the server's mode list first, so asking for the state already present returns true at
    // once. Adding creates the mode and attaches it to the output named screen, and removing
    // undoes both in reverse order.
    const DisplaySnapshot snap = xrandr::Read();
    bool there = false;
    for (const DisplayMode& m : snap.modes) there = there || (m.width == 800 && m.height == 600);
    if (there == listed) return true;
    if (listed) {
        return Xrandr({"--newmode", "800x600", "40.00", "800", "840", "968", "1056", "600", "601", "605", "628",
                       "+hsync", "+vsync"}) &&
               Xrandr({"--addmode", "screen", "800x600"});
    }
    return Xrandr({"--delmode", "screen", "800x600"}) && Xrandr({"--rmmode", "800x600"});
}

// Builds a DisplayMode for the table rows. Rate and size index default to 60 and 0.
DisplayMode Mode(int w, int h, int depth, int rate = 60, int index = 0)
{
    DisplayMode m;
    m.width = w;
    m.height = h;
    m.depth = depth;
    m.rate = rate;
    m.sizeIndex = index;
    return m;
}
}

class TestDisplaySwitch : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from fresh global state.
    void init() { ResetGlobals(); }
    void cleanup()
    {
        RestoreDisplayMode();   // forgets what a failed test left remembered
        // Puts the server back at its start size whatever the test did, so the next test begins at
        // 1024x768.
        Xrandr({"-s", "1024x768"});
    }

    void chooseMode_data()
    {
        QTest::addColumn<QList<DisplayMode>>("modes");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("chosen");
        // Both larger sizes come at two rates, and for 800x600 the higher rate is listed first, so
        // the rows can show which of two equal sizes is taken.
        const QList<DisplayMode> usual = {Mode(1024, 768, 32, 60, 0), Mode(1024, 768, 32, 75, 0),
                                          Mode(800, 600, 32, 75, 1), Mode(800, 600, 32, 60, 1),
                                          Mode(640, 480, 32, 60, 2)};
        // Indices 2 and 3 are both 800x600 at depth 32. The expected 2 is the earlier entry, at
        // rate 75, so list order decides and the rate does not.
        QTest::newRow("first listed of two rates") << usual << 800 << 600 << 32 << 2;
        QTest::newRow("the present size") << usual << 1024 << 768 << 32 << 0;
        // -1 is the answer when no listed mode matches.
        QTest::newRow("no mode at another depth") << usual << 800 << 600 << 16 << -1;
        QTest::newRow("width and height not swapped") << usual << 600 << 800 << 32 << -1;
        QTest::newRow("no such size") << usual << 1280 << 1024 << 32 << -1;
        QTest::newRow("empty list") << QList<DisplayMode>{} << 800 << 600 << 32 << -1;
        // The two modes differ only in depth, and index 1 has the asked depth of 32.
        QTest::newRow("depth decides between equal sizes")
            << QList<DisplayMode>{Mode(800, 600, 16), Mode(800, 600, 32)} << 800 << 600 << 32 << 1;
    }
    void chooseMode()
    {
        QFETCH(QList<DisplayMode>, modes);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, depth);
        QFETCH(int, chosen);
        QCOMPARE(ChooseDisplayMode(modes, width, height, depth), chosen);
    }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("xError");
        QTest::addColumn<DisplayChange>("answer");
        // status is the RandR set-config reply status, and xError is an X error code, with 0 for
        // none.
        QTest::newRow("done") << int(RRSetConfigSuccess) << 0 << DisplayChange::Successful;
        QTest::newRow("driver failed") << int(RRSetConfigFailed) << 0 << DisplayChange::Failed;
        QTest::newRow("configuration kept changing") << int(RRSetConfigInvalidConfigTime) << 0
                                                      << DisplayChange::Failed;
        QTest::newRow("stale time") << int(RRSetConfigInvalidTime) << 0 << DisplayChange::Failed;
        // An X error outweighs the status. BadValue and BadMatch give BadMode even where the
        // status alone would mean Failed or Successful, while BadAlloc gives Failed.
        QTest::newRow("size or rate not offered") << int(RRSetConfigFailed) << int(BadValue) << DisplayChange::BadMode;
        QTest::newRow("rotation not possible") << int(RRSetConfigSuccess) << int(BadMatch) << DisplayChange::BadMode;
        QTest::newRow("server out of memory") << int(RRSetConfigSuccess) << int(BadAlloc) << DisplayChange::Failed;
        // A status outside the known codes falls back to Failed.
        QTest::newRow("unknown status") << 42 << 0 << DisplayChange::Failed;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(int, xError);
        QFETCH(DisplayChange, answer);
        QCOMPARE(xrandr::AnswerFor(status, xError), answer);
    }

    void notices_data()
    {
        QTest::addColumn<DisplayChange>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MsgIcon>("icon");
        // A successful change gives empty text and no icon, so nothing is shown.
        QTest::newRow("success says nothing") << DisplayChange::Successful << QString() << MsgIcon::None;
        QTest::newRow("bad mode") << DisplayChange::BadMode << "The graphics mode is not supported" << MsgIcon::Critical;
        QTest::newRow("failed") << DisplayChange::Failed << "The display driver failed the specified graphics mode"
                                << MsgIcon::Critical;
        QTest::newRow("restart") << DisplayChange::Restart
                                 << "The computer must be restarted in order for the graphics mode to work"
                                 << MsgIcon::Question;
    }
    void notices()
    {
        QFETCH(DisplayChange, answer);
        QFETCH(QString, text);
        QFETCH(MsgIcon, icon);
        const DisplayChangeNotice n = NoticeFor(answer);
        QCOMPARE(n.text, text);
        QCOMPARE(n.icon, icon);
    }

    void whereSwitchingIsPossible_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("waylandDisplay");
        QTest::addColumn<bool>("possible");
        // Switching needs the xcb platform and no sign of Wayland. Either a Wayland session type,
        // in any case, or a Wayland display alone rules it out.
        QTest::newRow("X11 desktop") << "xcb" << "x11" << false << true;
        QTest::newRow("X11 without a session type") << "xcb" << "" << false << true;
        QTest::newRow("Wayland") << "wayland" << "wayland" << true << false;
        QTest::newRow("X11 program on Wayland") << "xcb" << "wayland" << true << false;
        QTest::newRow("Wayland session type alone") << "xcb" << "Wayland" << false << false;
        QTest::newRow("Wayland display alone") << "xcb" << "" << true << false;
        // A platform other than xcb, or an empty platform name, also means no switch.
        QTest::newRow("no screen") << "offscreen" << "" << false << false;
        QTest::newRow("no application") << "" << "" << false << false;
    }
    void whereSwitchingIsPossible()
    {
        QFETCH(QString, platform);
        QFETCH(QString, session);
        QFETCH(bool, waylandDisplay);
        QFETCH(bool, possible);
        QCOMPARE(DisplaySwitchPossible(platform, session, waylandDisplay), possible);
    }

    // The real server, in order: first without an 800x600 mode, then with one.
    void withoutTheModeNothingChanges()
    {
        // Without the 800x600 mode, asking for that size and asking for the present size at
        // another depth must both leave the screen at 1024x768, with no message shown.
        QVERIFY(List800x600(false));
        MessageRecorder messages;
        QVERIFY(CanSwitchDisplay());
        QCOMPARE(GetColourDepth(), qint16(32));   // a 24-bit colour screen draws 32 bits a pixel
        SetScreenSize(800, 600);
        QCOMPARE(RootSize(), QSize(1024, 768));
        SwitchDisplayMode(1024, 768, 16);         // the present size at another depth
        QCOMPARE(RootSize(), QSize(1024, 768));
        RestoreDisplayMode();
        QCOMPARE(RootSize(), QSize(1024, 768));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    void switchesAndRestores()
    {
        QVERIFY(List800x600(true));
        QCOMPARE(RootSize(), QSize(1024, 768));
        MessageRecorder messages;

        SetScreenSize(800, 600);
        QCOMPARE(RootSize(), QSize(800, 600));
        // Checks the switch a second way, through the program's own read of the server, where
        // present is the mode the server reports as current.
        const DisplaySnapshot now = xrandr::Read();
        QVERIFY(now.ok);
        QCOMPARE(QSize(now.width, now.height), QSize(800, 600));
        QCOMPARE(QSize(now.present.width, now.present.height), QSize(800, 600));

        RestoreDisplayMode();
        QCOMPARE(RootSize(), QSize(1024, 768));
        // A second restore has nothing left to restore.
        QVERIFY(Xrandr({"-s", "800x600"}));
        // The screen was changed to 800x600 by xrandr, not by the program, so restoring must leave
        // it there and not bring back 1024x768.
        RestoreDisplayMode();
        QCOMPARE(RootSize(), QSize(800, 600));
        QVERIFY(Xrandr({"-s", "1024x768"}));
        QCOMPARE(RootSize(), QSize(1024, 768));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    void alreadyAt800x600StaysThere()
    {
        // Starting at 800x600 already, the program has no earlier size to go back to, so restoring
        // keeps the screen where it is.
        QVERIFY(List800x600(true));
        MessageRecorder messages;
        QVERIFY(Xrandr({"-s", "800x600"}));
        SetScreenSize(800, 600);
        QCOMPARE(RootSize(), QSize(800, 600));
        RestoreDisplayMode();
        QCOMPARE(RootSize(), QSize(800, 600));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
        QVERIFY(Xrandr({"-s", "1024x768"}));
    }

    void endProgramRestores()
    {
        QVERIFY(List800x600(true));
        MessageRecorder messages;
        SetScreenSize(800, 600);
        // Set by hand, as after a switch, so the test can check that EndProgram gives back the
        // start size and clears the flag.
        ResolutionChanged = true;
        QCOMPARE(RootSize(), QSize(800, 600));
        EndProgram();
        QCOMPARE(RootSize(), QSize(1024, 768));
        QVERIFY(!ResolutionChanged);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    void refusedModesAreReported_data()
    {
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("rate");
        // 99 is beyond the size indices this server lists, and rate 7 is not offered for index 1.
        QTest::newRow("a size the server does not have") << 99 << 0;
        QTest::newRow("a rate the server does not offer") << 1 << 7;
    }
    void refusedModesAreReported()
    {
        // The server's own refusals, as the switch receives them.
        const DisplaySnapshot snap = xrandr::Read();
        QVERIFY(snap.ok);
        // Starts from the present mode and breaks only its size index or rate, then calls the
        // low-level switch directly. It must answer BadMode and leave the screen unchanged.
        DisplayMode m = snap.present;
        QFETCH(int, sizeIndex);
        QFETCH(int, rate);
        m.sizeIndex = sizeIndex;
        m.rate = rate;
        QCOMPARE(xrandr::Switch(m), DisplayChange::BadMode);
        QCOMPARE(RootSize(), QSize(1024, 768));
    }
};

int main(int argc, char** argv)
{
    // Starts the private Xvfb before QApplication, so Qt connects to it. If the server cannot
    // start, the program exits with 1 and runs no test.
    OwnXServer server;
    if (!server.start()) {
        std::fprintf(stderr, "Could not start an X server (Xvfb) for the display switch test\n");
        return 1;
    }
    // Forces DISPLAY and the platform and removes the Wayland variables, so the switch-possible
    // check sees a plain X11 desktop and every switch happens on this server alone.
    qputenv("DISPLAY", server.name);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    QApplication app(argc, argv);
    TestDisplaySwitch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displayswitch.moc"
