// How fast the telling screen answers "next picture" while the real program records a
// story at high quality onto a share some milliseconds away, measured from outside as a
// pupil sees it: the click goes in through the X server, and the moment the screen shows
// the next picture is taken from the X server's own picture of the screen, polled
// beside. Runs on the servers that scripts/servers.sh starts (source its env file):
// the share 10 ms away (FW_FAR_SHARE_DIR), and one 40 ms away that the benchmark starts,
// beside the local disk.
// usage: bench_telling_clicks [clicks per share, default 7]
// Prints each click's answer time; the target is every click answered within 100 ms.
#include "bench/BenchShare.h"
#include "tests/e2e/TellingDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace TellingDriver;

namespace {
const QPoint NextMessage(398, 508);
// 16-bit stereo at 44100 Hz.
constexpr qint64 HighQualityBytesPerSecond = 44100 * 4;

// Reads single pixels of the screen straight from the X server: a fraction of a
// millisecond each, fine enough to time a screen's answer.
class ScreenPixel {
public:
    ScreenPixel() : m_display(XOpenDisplay(nullptr)) {}
    ~ScreenPixel()
    {
        if (m_display) XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }
    QColor at(QPoint p)
    {
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), p.x(), p.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image) return {};
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor(int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff));
    }

private:
    Display* m_display;
};

// Picture n of the benchmark's set is red, green or blue in turn (SetPictureOf tells them).
int ColourOf(int picture) { return (picture - 1) % 3 + 1; }
const QColor Colours[3] = {QColor(230, 40, 40), QColor(40, 200, 40), QColor(40, 80, 230)};

struct Run {
    QString name;
    std::vector<double> answersMs;   // -1: not answered within 3 s
    QString problem;
};

// One telling onto the saved stories folder given, `clicks` next pictures, each taken
// once two seconds more of sound are on the share.
Run TellOnto(const QString& name, const QString& saved, int clicks, const QString& tone)
{
    Run run{name, {}, {}};
    StoryOptions o;
    o.timePerStage = 0;   // the next picture is offered a second after each change
    o.timeToEnd = 20;
    TellingCopy app(o);
    app.writeOptions({.thumbs = o.thumbs, .symbols = false, .symbolChance = 0, .timePerStage = 0,
                      .timeToEnd = o.timeToEnd, .recordQuality = 3, .sequence = true, .keyboard = true});
    for (int n = 1; n <= clicks + 1; ++n)
        app.writePicture(QString("storypicsets/Seaside.storypics/%1 picture.jpg").arg(n, 2, 10, QLatin1Char('0')),
                         Colours[ColourOf(n) - 1]);
    QDir(app.dir.filePath("storypicsets/Seaside.storypics")).remove("1 boat.jpg");
    QDir(app.dir.filePath("storypicsets/Seaside.storypics")).remove("2 crab.jpg");
    QDir(app.dir.filePath("storypicsets/Seaside.storypics")).remove("3 gull.jpg");
    // The stories are kept on the share; the program and its pictures stay here.
    QByteArray options = app.read("fablewick.options");
    options.replace(QString("\"" + app.saved() + "\"").toUtf8(), QString("\"" + saved + "\"").toUtf8());
    app.write("fablewick.options", options);

    QProcess program;
    const QString telling = StartTelling(program, OpenMenu(program, app));
    if (telling.isEmpty()) {
        run.problem = "the telling screen did not come";
        return run;
    }
    if (!WaitUntil([&] { return QDir(saved).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1; })) {
        run.problem = "no story folder on the share";
        Stop(program);
        return run;
    }
    const QString wav =
        saved + "/" + QDir(saved).entryList(QDir::Dirs | QDir::NoDotAndDotDot).first() + "/story.wav";
    Feed feed(tone);
    QTest::qWait(300);
    Space(telling);
    ScreenPixel screen;
    const QPoint picture = WindowPosition(telling) + MainPicture;
    for (int next = 2; next <= clicks + 1; ++next) {
        // Two seconds more of sound on the share, by the file's size: reading it whole
        // would take seconds itself on the far share.
        const qint64 from = QFileInfo(wav).size();
        if (!WaitUntil([&] { return QFileInfo(wav).size() >= from + 2 * HighQualityBytesPerSecond; }, 30000)) {
            run.problem = QString("the recording on the share did not grow before click %1").arg(next - 1);
            break;
        }
        RunCommand("xdotool", {"mousemove", "--window", telling, QString::number(NextMessage.x()),
                               QString::number(NextMessage.y())});
        QElapsedTimer clock;
        clock.start();
        // Without --delay, xdotool sleeps 100 ms after the click before it returns.
        RunCommand("xdotool", {"click", "--delay", "0", "1"});
        double answered = -1;
        while (clock.elapsed() < 3000) {
            if (SetPictureOf(screen.at(picture)) == ColourOf(next)) {
                answered = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
            QThread::usleep(500);
        }
        run.answersMs.push_back(answered);
        std::printf("  %s: click %d answered after %.1f ms\n", qPrintable(name), next - 1, answered);
        std::fflush(stdout);
        if (answered < 0) {
            Shot(QString("bench-clicks-%1-%2").arg(name.left(5)).arg(next));
            run.problem = QString("click %1 was not answered within 3 s").arg(next - 1);
            break;
        }
    }
    Stop(program);
    return run;
}
}

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    const int clicks = argc > 1 ? qBound(1, QString::fromLocal8Bit(argv[1]).toInt(), 30) : 7;
    const QString near = qEnvironmentVariable("FW_FAR_SHARE_DIR");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || near.isEmpty() || !SoundTestKit::ServerConfigured()) {
        std::fprintf(stderr, "needs the servers of scripts/servers.sh (DISPLAY, PULSE_SERVER, FW_FAR_SHARE_DIR)\n");
        return 1;
    }
    if (!ScreenPixel().ok()) {
        std::fprintf(stderr, "cannot read the X server's screen\n");
        return 1;
    }
    QTemporaryDir scratch;
    const QString tone = scratch.filePath("tone.wav");
    SoundTestKit::MakeTone(tone, 440, 120);
    const Share far{scratch.filePath("share40"), QStringLiteral("0.02")};
    if (!far.start()) {
        std::fprintf(stderr, "the share 40 ms away could not be started\n");
        return 1;
    }
    std::printf("Next picture on the telling screen, recording at high quality onto a share (%d clicks each)\n",
                clicks);
    std::vector<Run> runs;
    // The local disk first: the floor the shares are set beside.
    const std::pair<QString, QString> places[] = {
        {"local disk", scratch.path()}, {"10 ms share", near}, {"40 ms share", far.mount()}};
    for (const auto& [name, root] : places) {
        QTemporaryDir onShare(root + "/fablewick-clicks-XXXXXX");
        const QString saved = onShare.filePath("saved stories");
        QDir().mkpath(saved);
        runs.push_back(TellOnto(name, saved, clicks, tone));
    }
    far.stop();

    std::printf("\n%-12s %8s %8s %8s %10s\n", "share", "clicks", "mean ms", "worst ms", "<= 100 ms");
    bool allWithin = true;
    for (const Run& r : runs) {
        double sum = 0, worst = 0;
        int within = 0;
        for (double a : r.answersMs) {
            sum += a;
            worst = std::max(worst, a);
            if (a >= 0 && a <= 100) ++within;
        }
        const int n = int(r.answersMs.size());
        std::printf("%-12s %8d %8.1f %8.1f %7d/%d%s\n", qPrintable(r.name), n, n ? sum / n : -1.0, worst, within, n,
                    r.problem.isEmpty() ? "" : qPrintable("  (" + r.problem + ")"));
        allWithin = allWithin && r.problem.isEmpty() && within == n && n == clicks;
    }
    std::printf("target, every click answered within 100 ms: %s\n", allWithin ? "met" : "not met");
    return 0;
}
