// How long the story list takes for a saved stories folder holding 5,000 stories on the
// network share, beside the same folder on a local disk: the listing the listening and
// typing screens and the menu do (the story names, in list order).
//   bench_share_listing [SHARE]     SHARE defaults to FW_SHARE_DIR (scripts/servers.sh start
//                                mounts a share with sshfs and exports it there)
// Prints, for each place, the first listing after the stories were made and the median
// of the next five (the share's client may answer those from its cache).
#include "story/StoryList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Stories = 5000;

bool MakeStories(const QString& saved)
{
    QDir dir(saved);
    for (int i = 0; i < Stories; ++i) {
        const QString name = QStringLiteral("Story %1.story").arg(i, 4, 10, QLatin1Char('0'));
        if (!dir.mkdir(name)) return false;
    }
    return true;
}

// Milliseconds for one listing; -1 when it did not find every story.
double ListOnce(const QString& saved)
{
    QElapsedTimer clock;
    clock.start();
    const QStringList names = ListStoryNames(saved);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return names.size() == Stories ? ms : -1;
}

bool Measure(const char* label, const QString& root)
{
    QTemporaryDir place(root + QStringLiteral("/fablewick-bench-XXXXXX"));
    if (!place.isValid()) {
        std::fprintf(stderr, "Cannot make a folder in %s\n", qPrintable(root));
        return false;
    }
    const QString saved = place.filePath(QStringLiteral("saved stories"));
    QElapsedTimer making;
    making.start();
    if (!QDir().mkpath(saved) || !MakeStories(saved)) {
        std::fprintf(stderr, "Cannot make the stories in %s\n", qPrintable(saved));
        return false;
    }
    const double madeS = double(making.elapsed()) / 1000.0;
    const double first = ListOnce(saved);
    double next[5];
    for (double& t : next) t = ListOnce(saved);
    std::sort(std::begin(next), std::end(next));
    if (first < 0 || next[0] < 0) {
        std::fprintf(stderr, "The listing in %s missed stories\n", qPrintable(saved));
        return false;
    }
    std::printf("%-6s %10.1f %14.1f %12.1f\n", label, first, next[2], madeS);
    return true;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString share = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("FW_SHARE_DIR");
    if (share.isEmpty() || !QDir(share).exists()) {
        std::fprintf(stderr, "No network share: give its folder, or set FW_SHARE_DIR (scripts/servers.sh start "
                             "mounts one).\n");
        return 2;
    }
    std::printf("listing %d stories\n", Stories);
    std::printf("%-6s %10s %14s %12s\n", "where", "first ms", "median-of-5 ms", "making s");
    const bool ok = Measure("local", QDir::tempPath()) && Measure("share", share);
    return ok ? 0 : 1;
}
