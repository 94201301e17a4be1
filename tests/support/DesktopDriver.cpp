/*
 * Drives the program under test from outside on the X server. Most helpers run command-line tools
 * (xdotool, xwininfo, xprop, ImageMagick's import) through RunCommand and parse their trimmed
 * output. Client messages are sent directly through Xlib instead. WindowManager starts openbox
 * only when no manager answers, and stops only the one it started. AppFolderCopy builds a runnable
 * copy of the application folder and writes the files the program reads, which StartToMenu then
 * launches and clicks past its intro.
 */
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <X11/Xlib.h>

QString RunCommand(const QString& program, const QStringList& args, int timeoutMs, const QProcessEnvironment& env,
                   int* exitCode)
{
    QProcess p;
    // An empty environment leaves the child with this process's own, so callers pass {} for the
    // default.
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.start(program, args);
    // On timeout the child is killed and given a second to be reaped, and whatever output it
    // printed is still returned.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
    }
    // A crash or kill gives -1, since exitCode() means nothing then.
    if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString WaitForWindow(const QString& title)
{
    // The title is anchored as a regex, so "Fablewick" does not match "Fablewick - Main menu".
    // --sync makes xdotool wait, and RunCommand's 20 s default ends the wait with empty output.
    return RunCommand("xdotool", {"search", "--sync", "--onlyvisible", "--limit", "1", "--name", "^" + title + "$"});
}

bool WindowShows(const QString& title)
{
    // Without --sync this answers at once.
    return !RunCommand("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).isEmpty();
}

QSize WindowSize(const QString& id)
{
    // xdotool prints e.g. "Geometry: 800x600", giving QSize(800, 600); no match gives an invalid
    // QSize.
    const auto m =
        QRegularExpression("Geometry: (\\d+)x(\\d+)").match(RunCommand("xdotool", {"getwindowgeometry", id}));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

void ClickIn(const QString& window, QPoint at)
{
    // The coordinates are relative to the window, and button 1 is clicked in the same xdotool
    // call.
    RunCommand("xdotool",
               {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void PressKey(const QString& window, const QString& key)
{
    // `xdotool key` without --window goes to the focused window, so the window is activated and
    // focus awaited first.
    RunCommand("xdotool", {"windowactivate", "--sync", window});
    RunCommand("xdotool", {"key", key});
}

QSize RootSize()
{
    // xwininfo prints lines such as "Width: 1024" and "Height: 768".
    const QString out = RunCommand("xwininfo", {"-root"});
    const auto w = QRegularExpression("Width: (\\d+)").match(out);
    const auto h = QRegularExpression("Height: (\\d+)").match(out);
    return w.hasMatch() && h.hasMatch() ? QSize(w.captured(1).toInt(), h.captured(1).toInt()) : QSize();
}

namespace {
// Sends a client message about a window: to the window itself, or (toRoot) to the root
// window where the window manager hears it.
bool SendClientMessage(const QString& window, const char* type, long first, long second, bool toRoot)
{
    bool ok = false;
    // Window ids are parsed in base 10, as xdotool prints them; anything else fails before a
    // display is opened.
    const Window id = window.toULong(&ok);
    if (!ok) return false;
    // Each call opens its own connection from DISPLAY. XCloseDisplay flushes the queued event
    // before the connection goes.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, type, False);
    // Format 32 makes data.l carry the two longs.
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    // Requests to the manager go to the root with the substructure masks, as EWMH requires. A
    // message to the window itself needs no mask. A nonzero Status means the event was sent, not
    // that anyone acted on it.
    const Status sent = toRoot ? XSendEvent(display, DefaultRootWindow(display), False,
                                            SubstructureRedirectMask | SubstructureNotifyMask, &event)
                               : XSendEvent(display, id, False, NoEventMask, &event);
    XCloseDisplay(display);
    return sent != 0;
}

long AtomNamed(const char* name)
{
    Display* display = XOpenDisplay(nullptr);
    // With no display this gives 0, which is None.
    if (!display) return 0;
    const long atom = long(XInternAtom(display, name, False));
    XCloseDisplay(display);
    return atom;
}
}

bool RequestClose(const QString& window)
{
    // data.l[0] is the protocol atom and data.l[1] the timestamp.
    return SendClientMessage(window, "WM_PROTOCOLS", AtomNamed("WM_DELETE_WINDOW"), CurrentTime, false);
}

bool AskWindowManagerToClose(const QString& window)
{
    // Source 2: from a pager or taskbar, as the user asked.
    return SendClientMessage(window, "_NET_CLOSE_WINDOW", CurrentTime, 2, true);
}

bool CloseOffered(const QString& window)
{
    // xprop lists the allowed actions by atom name, so a substring test suffices.
    return RunCommand("xprop", {"-id", window, "_NET_WM_ALLOWED_ACTIONS"}).contains("_NET_WM_ACTION_CLOSE");
}

void TypeKey(const QString& key) { RunCommand("xdotool", {"key", key}); }

// 40 ms between keystrokes.
void TypeText(const QString& text) { RunCommand("xdotool", {"type", "--delay", "40", text}); }

namespace {
// The manager's check window names it while it runs (a manager gone may leave the mark).
bool WindowManagerRuns()
{
    // xprop prints "window id # 0x…" for the check window. xprop exits nonzero for a window that
    // no longer exists, so exit code 0 means the manager is live.
    const auto m = QRegularExpression("window id # (0x[0-9a-fA-F]+)")
                       .match(RunCommand("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}));
    if (!m.hasMatch()) return false;
    int exitCode = -1;
    RunCommand("xprop", {"-id", m.captured(1), "_NET_WM_NAME"}, 5000, {}, &exitCode);
    return exitCode == 0;
}
}

WindowManager::WindowManager()
{
    if ((m_running = WindowManagerRuns())) return;   // one is there already: not ours to stop
    m_process = new QProcess;
    // --sm-disable keeps openbox from seeking a session manager.
    m_process->start("openbox", {"--sm-disable"});
    // If openbox never starts, m_running stays false and the destructor still deletes m_process.
    if (!m_process->waitForStarted(5000)) return;
    // Polls up to 100 × 50 ms, about five seconds, for openbox's check window.
    for (int i = 0; i < 100 && !m_running; ++i) {
        m_running = WindowManagerRuns();
        if (!m_running) QThread::msleep(50);
    }
}

WindowManager::~WindowManager()
{
    if (!m_process) return;
    // SIGTERM first, then SIGKILL after five seconds.
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
    delete m_process;
}

QImage Screenshot(const QString& window, const QString& file)
{
    RunCommand("import", {"-window", window, file});
    // A null QImage results when import wrote no readable file.
    return QImage(file);
}

int CountColour(const QImage& image, const QColor& colour, int near)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must lie within near, inclusive, and alpha is ignored. With near 10 and
            // red (255,0,0), (246,5,3) counts.
            if (qAbs(c.red() - colour.red()) <= near && qAbs(c.green() - colour.green()) <= near &&
                qAbs(c.blue() - colour.blue()) <= near)
                ++n;
        }
    }
    return n;
}

QString TestFolderRoot()
{
    const QString root = qEnvironmentVariable("FW_TEST_FOLDER_ROOT");
    return root.isEmpty() ? QDir::tempPath() : root;
}

AppFolderCopy::AppFolderCopy()
{
    // Nothing a test does here means anything without its folder.
    if (!dir.isValid())
        qFatal("Cannot make a test folder in %s: %s", qPrintable(TestFolderRoot()), qPrintable(dir.errorString()));
    // FW_APPDIR comes from the build.
    const QString from = FW_APPDIR;
    QFile::copy(from + "/fablewick", program());
    // The original's permissions are applied so the copy stays executable.
    QFile::setPermissions(program(), QFile::permissions(from + "/fablewick"));
    // The program finds its modules (sound, printing, metafiles...) beside itself only.
    for (const QString& module : QDir(from).entryList({"lib*.so"}, QDir::Files))
        QFile::copy(from + "/" + module, dir.filePath(module));
    // Art is linked, not copied.
    QFile::link(from + "/art", dir.filePath("art"));
    // It speaks the language of its desktop with the translations it came with.
    QFile::link(from + "/translations", dir.filePath("translations"));
    // These are the data folders the options file points to.
    for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"})
        QDir(dir.path()).mkdir(name);
}

QByteArray AppFolderCopy::read(const QString& name) const
{
    QFile f(dir.filePath(name));
    // A missing file reads as empty, indistinguishable from an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void AppFolderCopy::write(const QString& name, const QByteArray& bytes) const
{
    // Parent folders are made first so names like "school/FWpath.fwp" work.
    QDir().mkpath(QFileInfo(dir.filePath(name)).path());
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void AppFolderCopy::writeOptions(const StartOptions& o) const
{
    const QString d = path();
    write("school/FWpath.fwp", '"' + d.toUtf8() + "\"\r\n");
    const auto flag = [](bool v) { return QString::fromLatin1(v ? "#TRUE#" : "#FALSE#"); };
    const auto text = [](const QString& t) { return '"' + t + '"'; };
    const auto number = [](int n) { return QString::number(n); };
    // Fields are known only by position: "\"<dir>/storypicsets\"", "#TRUE#", then thumbs such as
    // "6". Inserting or reordering a line shifts every later option.
    const QStringList lines = {
        text(d + "/storypicsets"), flag(true), number(o.thumbs), text(d + "/symbols"), text(d + "/endings"),
        flag(o.symbols), number(o.symbolChance), number(o.timePerStage), number(o.timeToEnd), flag(false),
        number(o.recordQuality), flag(o.sequence), flag(false), flag(true), text("Arial"), "14", "0", "16777215",
        flag(true), text(d + "/saved stories"), flag(false), flag(false), flag(o.keyboard), flag(true),
        flag(o.switchDisplay), text(o.password), flag(false), flag(false), flag(false),
    };
    // Every line, the last included, ends in CRLF.
    write("fablewick.options", (lines.join("\r\n") + "\r\n").toUtf8());
}

void AppFolderCopy::writePicture(const QString& name, const QColor& colour) const
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
    // With no format given, the name's suffix picks the format, and quality 95 applies to JPEG.
    image.save(dir.filePath(name), nullptr, 95);
}

QString StartToMenu(QProcess& program, const AppFolderCopy& app)
{
    program.start(app.program(), {});
    if (!program.waitForStarted()) return {};
    const QString intro = WaitForWindow(QStringLiteral("Fablewick"));
    if (intro.isEmpty()) return {};
    // A click inside the intro window moves on to the menu.
    ClickIn(intro, {300, 300});
    return WaitForWindow(QStringLiteral("Fablewick - Main menu"));
}
