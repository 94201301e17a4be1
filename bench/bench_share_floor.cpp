// The story list and the thumbnail row on the network share, beside the floor the share
// itself sets, measured in the same run: a click on Listen with 5,000 saved stories beside
// `ls -f` of the same folder, and a row of six 12-megapixel camera photos beside `head -c
// 65536` (and `cat`) of the same files. Two shares are started for the run with
// scripts/share/start.sh: one plain, one 10 ms away (through its delaying proxy).
//   bench_share_floor [rounds, default 7] [tries, default 60]
// Warm: the share's caches hold the folder (read again at once); cold: a fresh mount.
// Prints medians of the rounds (interleaved), the longest time the screen's thread was
// held during a click, and the worst of `tries` listings spread over the caches' lifetimes.
#include "formats/ThumbnailCache.h"
#include "bench/BenchPhoto.h"
#include "bench/BenchShare.h"
#include "bench/ListenClick.h"
#include "telling/ShownPicture.h"
#include "tests/support/ExifJpeg.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Stories = 5000;
constexpr int Photos = 6;

double Median(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Milliseconds a shell command takes (the shell's own start included; see ShellFloor).
double Shell(const QString& command)
{
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    return Ms(t);
}

QString Quoted(const QString& path) { return QLatin1Char('\'') + path + QLatin1Char('\''); }

// The listing as it was before: every entry whose kind the directory leaves unsaid looked
// up on its own. Milliseconds.
double ListingWithLookUps(const QString& folder)
{
    QElapsedTimer t;
    t.start();
    DIR* stream = ::opendir(QFile::encodeName(folder).constData());
    if (!stream) return -1;
    int folders = 0;
    while (const dirent* e = ::readdir(stream)) {
        if (e->d_name[0] == '.') continue;
        bool isFolder = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat info {};
            isFolder = ::fstatat(::dirfd(stream), e->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        folders += isFolder ? 1 : 0;
    }
    ::closedir(stream);
    return folders >= Stories ? Ms(t) : -1;
}

QByteArray Jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// Six camera photos of 12 megapixels, each with its camera's 160 x 120 thumbnail.
QStringList MakePhotos(const QString& folder)
{
    QDir().mkpath(folder);
    QStringList names;
    for (int i = 0; i < Photos; ++i) {
        const QImage photo = MakePhoto(i + 1);
        const QByteArray bytes = WithExifThumbnail(Jpeg(photo, 90), Jpeg(photo.scaled(160, 120), 80));
        const QString name = QStringLiteral("camera%1.jpg").arg(i + 1);
        QFile f(folder + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        names << name;
    }
    return names;
}

// The telling screen's row: the six thumbnails read beside the screen. Milliseconds
// until all are read; -1 when one could not be.
double CameraRow(const QStringList& paths)
{
    ThumbnailRow row(QSize(120, 120));
    bool done = false;
    QObject::connect(&row, &ThumbnailRow::prepared, [&] { done = true; });
    QElapsedTimer t;
    t.start();
    row.Prepare(paths);
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    const double ms = Ms(t);
    for (const QString& p : paths)
        if (row.Known(p) != std::optional<bool>(true)) return -1;
    return ms;
}

struct Figures {
    std::vector<double> ls, click, stall, lookUps;
};

void PrintLine(const char* what, double a, double b, double c, double d)
{
    std::printf("  %-34s %9.1f %9.1f %9.1f %9.1f\n", what, a, b, c, d);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const int tries = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 60;
    ApplicationFolder = QStringLiteral(FW_APPDIR);
    AdminFolder = ApplicationFolder;

    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/fablewick-bench-share-XXXXXX"));
    // A file where the thumbnail cache would be: every row reads the share.
    const QString noCache = root.filePath(QStringLiteral("no-cache"));
    QFile(noCache).open(QIODevice::WriteOnly);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(noCache));

    const Share shares[2] = {{root.filePath(QStringLiteral("plain")), QString()},
                             {root.filePath(QStringLiteral("far")), QStringLiteral("0.005")}};
    std::printf("Making %d stories and %d camera photos on each share...\n", Stories, Photos);
    QStringList photoNames;
    for (const Share& s : shares) {
        QDir().mkpath(s.exported() + QStringLiteral("/saved stories"));
        for (int i = 0; i < Stories; ++i)
            QDir(s.exported() + QStringLiteral("/saved stories")).mkdir(QStringLiteral("Story %1.story").arg(i, 4, 10, QLatin1Char('0')));
        const QString photos = s.exported() + QStringLiteral("/photos");
        if (photoNames.isEmpty()) {
            photoNames = MakePhotos(photos);
        } else {
            QDir().mkpath(photos);
            for (const QString& n : photoNames)
                QFile::copy(shares[0].exported() + QStringLiteral("/photos/") + n, photos + QLatin1Char('/') + n);
        }
        if (photoNames.size() != Photos || !s.start()) {
            std::fprintf(stderr, "The share in %s could not be made or started.\n", qPrintable(s.dir));
            for (const Share& t : shares) t.stop();
            return 1;
        }
    }
    qint64 photoBytes = 0;
    for (const QString& n : photoNames) photoBytes += QFileInfo(shares[0].exported() + QStringLiteral("/photos/") + n).size();

    ListenClick::Click(shares[0].mount() + QStringLiteral("/saved stories"), Stories);   // the art drawn once
    const double shellFloor = Median({Shell(QStringLiteral("true")), Shell(QStringLiteral("true")), Shell(QStringLiteral("true"))});

    Figures warm[2], cold[2];
    std::vector<double> row[2], head[2], whole[2];
    bool ok = true;
    for (int r = 0; r < rounds && ok; ++r) {
        for (int i = 0; i < 2 && ok; ++i) {
            const Share& s = shares[i];
            const QString saved = s.mount() + QStringLiteral("/saved stories");
            const QString lsCommand = QStringLiteral("ls -f ") + Quoted(saved) + QStringLiteral(" >/dev/null");
            double stall = 0;
            // Cold: each on a fresh mount.
            ok = ok && s.remount();
            cold[i].ls.push_back(Shell(lsCommand));
            ok = ok && s.remount();
            cold[i].click.push_back(ListenClick::Click(saved, Stories, 120000, &stall));
            cold[i].stall.push_back(stall);
            ok = ok && s.remount();
            cold[i].lookUps.push_back(ListingWithLookUps(saved));
            // Warm: read again at once, the caches holding the folder.
            warm[i].ls.push_back(Shell(lsCommand));
            warm[i].click.push_back(ListenClick::Click(saved, Stories, 120000, &stall));
            warm[i].stall.push_back(stall);
            warm[i].ls.push_back(Shell(lsCommand));
            warm[i].lookUps.push_back(ListingWithLookUps(saved));
            // The camera row beside the start and the whole of the same files.
            QStringList paths;
            QString heads, cats;
            for (const QString& n : photoNames) {
                const QString p = s.mount() + QStringLiteral("/photos/") + n;
                paths << p;
                heads += QStringLiteral("head -c 65536 ") + Quoted(p) + QStringLiteral(" >/dev/null; ");
                cats += QStringLiteral("cat ") + Quoted(p) + QStringLiteral(" >/dev/null; ");
            }
            head[i].push_back(Shell(heads));
            row[i].push_back(CameraRow(paths));
            head[i].push_back(Shell(heads));
            whole[i].push_back(Shell(cats));
            for (const std::vector<double>* v : {&cold[i].click, &warm[i].click, &cold[i].lookUps, &row[i]})
                if (v->back() < 0) ok = false;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "A share failed, or a listing or row did not come whole.\n");
        for (const Share& s : shares) s.stop();
        return 1;
    }

    std::printf("\n%d stories; medians of %d rounds, ms (a shell's own start: %.1f ms, inside the ls/head/cat figures)\n",
                Stories, rounds, shellFloor);
    std::printf("  %-34s %9s %9s %9s %9s\n", "", "plain", "plain", "10 ms", "10 ms");
    std::printf("  %-34s %9s %9s %9s %9s\n", "", "warm", "cold", "warm", "cold");
    PrintLine("ls -f of the folder", Median(warm[0].ls), Median(cold[0].ls), Median(warm[1].ls), Median(cold[1].ls));
    PrintLine("Listen to a filled list", Median(warm[0].click), Median(cold[0].click), Median(warm[1].click),
              Median(cold[1].click));
    PrintLine("  ratio to ls -f (target: 2x)", Median(warm[0].click) / Median(warm[0].ls),
              Median(cold[0].click) / Median(cold[0].ls), Median(warm[1].click) / Median(warm[1].ls),
              Median(cold[1].click) / Median(cold[1].ls));
    PrintLine("  screen's longest hold in a click", Median(warm[0].stall), Median(cold[0].stall), Median(warm[1].stall),
              Median(cold[1].stall));
    PrintLine("listing with a look-up per entry", Median(warm[0].lookUps), Median(cold[0].lookUps),
              Median(warm[1].lookUps), Median(cold[1].lookUps));

    std::printf("\nA row of %d camera photos of 12 MP (%.1f MB in all), ms\n", Photos, double(photoBytes) / 1e6);
    std::printf("  %-34s %9s %9s\n", "", "plain", "10 ms");
    std::printf("  %-34s %9.1f %9.1f\n", "the row, read beside the screen", Median(row[0]), Median(row[1]));
    std::printf("  %-34s %9.1f %9.1f\n", "head -c 65536 of each", Median(head[0]), Median(head[1]));
    std::printf("  %-34s %9.2f %9.2f\n", "  ratio (target: 1.5x)", Median(row[0]) / Median(head[0]),
                Median(row[1]) / Median(head[1]));
    std::printf("  %-34s %9.1f %9.1f\n", "cat of each (the whole photos)", Median(whole[0]), Median(whole[1]));

    // Listings spread over the caches' lifetimes (the kernel's second, the share's 20 s):
    // names still cached with their attributes gone, and every state between.
    const Share& far = shares[1];
    const QString saved = far.mount() + QStringLiteral("/saved stories");
    std::vector<double> spread, spreadStall, spreadLs;
    QRandomGenerator pause(20261217);
    for (int t = 0; t < tries; ++t) {
        double stall = 0;
        spread.push_back(ListenClick::Click(saved, Stories, 120000, &stall));
        spreadStall.push_back(stall);
        if (t % 6 == 0) spreadLs.push_back(Shell(QStringLiteral("ls -f ") + Quoted(saved) + QStringLiteral(" >/dev/null")));
        QThread::msleep(pause.bounded(2500));
    }
    for (const Share& s : shares) s.stop();
    const bool allFilled = std::none_of(spread.begin(), spread.end(), [](double v) { return v < 0; });
    std::printf("\n%d clicks on Listen on the 10 ms share, 0 to 2.5 s apart, ms\n", tries);
    std::printf("  %-34s %9.1f%s\n", "worst (target: under 1000)", *std::max_element(spread.begin(), spread.end()),
                allFilled ? "" : "  (a list was not filled)");
    std::printf("  %-34s %9.1f\n", "median", Median(spread));
    std::printf("  %-34s %9.1f\n", "screen's longest hold, worst", *std::max_element(spreadStall.begin(), spreadStall.end()));
    std::printf("  %-34s %9.1f\n", "ls -f meanwhile, worst", *std::max_element(spreadLs.begin(), spreadLs.end()));
    return allFilled ? 0 : 1;
}
