#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <X11/Xlib.h>

QString RunCommand(const QString& program, const QStringList& args, int timeoutMs, const QProcessEnvironment& env,
                   int* exitCode)
{
    QProcess p;
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
    }
    if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString WaitForWindow(const QString& title)
{
    return RunCommand("xdotool", {"search", "--sync", "--onlyvisible", "--limit", "1", "--name", "^" + title + "$"});
}

bool WindowShows(const QString& title)
{
    return !RunCommand("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).isEmpty();
}

QSize WindowSize(const QString& id)
{
    const auto m =
        QRegularExpression("Geometry: (\\d+)x(\\d+)").match(RunCommand("xdotool", {"getwindowgeometry", id}));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

void ClickIn(const QString& window, QPoint at)
{
    RunCommand("xdotool",
               {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void PressKey(const QString& window, const QString& key)
{
    RunCommand("xdotool", {"windowactivate", "--sync", window});
    RunCommand("xdotool", {"key", key});
}

QSize RootSize()
{
    const QString out = RunCommand("xwininfo", {"-root"});
    const auto w = QRegularExpression("Width: (\\d+)").match(out);
    const auto h = QRegularExpression("Height: (\\d+)").match(out);
    return w.hasMatch() && h.hasMatch() ? QSize(w.captured(1).toInt(), h.captured(1).toInt()) : QSize();
}

bool RequestClose(const QString& window)
{
    bool ok = false;
    const Window id = window.toULong(&ok);
    if (!ok) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, id, False, NoEventMask, &event);
    XCloseDisplay(display);
    return sent != 0;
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
    const QString from = FW_APPDIR;
    QFile::copy(from + "/fablewick", program());
    QFile::setPermissions(program(), QFile::permissions(from + "/fablewick"));
    // The program finds its modules (sound, printing, metafiles...) beside itself only.
    for (const QString& module : QDir(from).entryList({"lib*.so"}, QDir::Files))
        QFile::copy(from + "/" + module, dir.filePath(module));
    QFile::link(from + "/art", dir.filePath("art"));
    for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"})
        QDir(dir.path()).mkdir(name);
}

QByteArray AppFolderCopy::read(const QString& name) const
{
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void AppFolderCopy::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void AppFolderCopy::writeOptions(const StartOptions& o) const
{
    const QString d = path();
    write("FWpath.fwp", '"' + d.toUtf8() + "\"\r\n");
    const auto flag = [](bool v) { return QString::fromLatin1(v ? "#TRUE#" : "#FALSE#"); };
    const auto text = [](const QString& t) { return '"' + t + '"'; };
    const auto number = [](int n) { return QString::number(n); };
    const QStringList lines = {
        text(d + "/storypicsets"), flag(true), number(o.thumbs), text(d + "/symbols"), text(d + "/endings"),
        flag(o.symbols), number(o.symbolChance), number(o.timePerStage), number(o.timeToEnd), flag(false),
        number(o.recordQuality), flag(o.sequence), flag(false), flag(true), text("Arial"), "14", "0", "16777215",
        flag(true), text(d + "/saved stories"), flag(false), flag(false), flag(o.keyboard), flag(true),
        flag(o.switchDisplay), text(o.password), flag(false), flag(false), flag(false),
    };
    write("fablewick.options", (lines.join("\r\n") + "\r\n").toUtf8());
}

void AppFolderCopy::writePicture(const QString& name, const QColor& colour) const
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
    image.save(dir.filePath(name), nullptr, 95);
}
