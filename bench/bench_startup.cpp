// Start-up beside its floor: from starting the program to its first window being mapped
// on the X server, and its memory then, against a bare Qt Widgets program that shows one
// empty window of the same size. Started one after the other, in pairs, from an
// application folder set up as after the first start (path file and options written), so
// the intro is the first window. Needs an X server (DISPLAY), e.g. the one that
// scripts/servers.sh starts.
// usage: bench_startup [pairs, default 15]
#include "formats/Globals.h"
#include "formats/Options.h"
#include "app/admin.h"
#include "formats/PathFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double ms = -1;          // start to first window mapped
    double rssMiB = 0;       // resident memory then
    double pssMiB = 0;       // its share of memory, shared pages divided among users
    QSet<QByteArray> libraries;   // shared libraries loaded
};

// A field of /proc/PID/FILE in kB.
double ProcKb(pid_t pid, const char* file, const char* field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field))).simplified().split(' ').value(0).toDouble();
    return -1;
}

QSet<QByteArray> SharedLibraries(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QByteArray> names;
    if (!f.open(QIODevice::ReadOnly)) return names;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so")) names.insert(line.mid(line.lastIndexOf('/') + 1));
    }
    return names;
}

// Starts the program and waits for a top-level window to be mapped (at most 20 s).
Start Measure(Display* display, const QString& program)
{
    Start result;
    const QByteArray path = QFile::encodeName(program);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    while (XPending(display)) {   // nothing left over from the last run
        XEvent old;
        XNextEvent(display, &old);
    }
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) != 0) return result;
    bool mapped = false;
    while (!mapped && clock.elapsed() < 20000) {
        if (!XPending(display)) {
            pollfd p{ConnectionNumber(display), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent e;
        XNextEvent(display, &e);
        mapped = e.type == MapNotify;
    }
    if (mapped) {
        result.ms = double(clock.nsecsElapsed()) / 1e6;
        result.rssMiB = ProcKb(pid, "status", "VmRSS:") / 1024.0;
        result.pssMiB = ProcKb(pid, "smaps_rollup", "Pss:") / 1024.0;
        result.libraries = SharedLibraries(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return result;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}   // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? qMax(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server: set DISPLAY (scripts/servers.sh starts one)\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // An application folder as after the first start.
    QTemporaryDir dir;
    const QString folder = dir.path();
    QFile::copy(QStringLiteral(FW_APPDIR "/fablewick"), folder + QStringLiteral("/fablewick"));
    QFile::setPermissions(folder + QStringLiteral("/fablewick"), QFile::permissions(QStringLiteral(FW_APPDIR "/fablewick")));
    QFile::link(QStringLiteral(FW_APPDIR "/art"), folder + QStringLiteral("/art"));
    for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"})
        QDir(folder).mkdir(QLatin1String(name));
    ApplicationFolder = folder;
    AdminFolder = folder;
    DefaultStartup();
    Options.ChangeRes = false;
    if (!SaveOptions() || !WritePathFile(folder)) {
        std::fprintf(stderr, "could not set up the application folder in %s\n", qPrintable(folder));
        return 1;
    }
    const QString program = folder + QStringLiteral("/fablewick");
    const QString bare = QStringLiteral(BARE_WINDOW);

    Measure(display, bare);   // both from the disk cache from here on
    Measure(display, program);
    std::vector<double> floorMs, ourMs, ratios, floorRss, ourRss, floorPss, ourPss;
    QSet<QByteArray> floorLibs, ourLibs;
    for (int i = 0; i < pairs; ++i) {
        const Start a = Measure(display, bare), b = Measure(display, program);
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "a window did not appear\n");
            return 1;
        }
        floorMs.push_back(a.ms);
        ourMs.push_back(b.ms);
        ratios.push_back(b.ms / a.ms);
        floorRss.push_back(a.rssMiB);
        ourRss.push_back(b.rssMiB);
        floorPss.push_back(a.pssMiB);
        ourPss.push_back(b.pssMiB);
        floorLibs = a.libraries;
        ourLibs = b.libraries;
    }
    std::printf("Start to the first window mapped, median of %d pairs\n", pairs);
    std::printf("  %-26s %10s %10s %10s %10s\n", "", "ms", "RSS MiB", "PSS MiB", "libraries");
    std::printf("  %-26s %10.1f %10.1f %10.1f %10d\n", "bare Qt window (the floor)", Median(floorMs), Median(floorRss),
                Median(floorPss), int(floorLibs.size()));
    std::printf("  %-26s %10.1f %10.1f %10.1f %10d\n", "Fablewick's intro", Median(ourMs), Median(ourRss),
                Median(ourPss), int(ourLibs.size()));
    std::printf("  ratio of the pairs: %.2fx (target: at most 1.3x); memory target: at most 30 MiB\n", Median(ratios));
    QList<QByteArray> extra = (ourLibs - floorLibs).values();
    std::sort(extra.begin(), extra.end());
    std::printf("  libraries beyond the bare window's: %s\n", extra.join(' ').constData());
    XCloseDisplay(display);
    return 0;
}
