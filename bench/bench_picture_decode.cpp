// Reading teachers' 12-megapixel photos: a row of six 120 x 120 thumbnails and one
// main picture fitted to 600 x 425, decoded at the size shown against decoded whole and
// then scaled, side by side in one run. Prints wall time, CPU time and the peak memory
// each way adds to the process. Then the telling screen's row as it is read, each way
// beside its floor: camera photos beside decoding their embedded thumbnails alone,
// other photos decoded on every core beside one at a time, and a row seen before (from
// the thumbnail cache) beside reading six small PNG files.
#include "formats/PictureFile.h"
#include "bench/BenchPhoto.h"
#include "bench/ProcessFigures.h"
#include "formats/ThumbnailCache.h"
#include "telling/ShownPicture.h"
#include "tests/support/ExifJpeg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Forgets the process's peak memory so far, so that the next figure is one way's own.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

struct Figures {
    double wallMs = 0;
    double cpuMs = 0;
    qint64 peakExtraKb = 0;
};

// Runs work `rounds` times; the best wall and CPU time, and the highest peak memory
// above what the process held before.
Figures Measure(int rounds, const std::function<void()>& work)
{
    Figures best{1e18, 1e18, 0};
    for (int r = 0; r < rounds; ++r) {
        ResetPeak();
        const qint64 before = StatusKb("VmRSS:");
        const double cpu = CpuSeconds();
        QElapsedTimer clock;
        clock.start();
        work();
        best.wallMs = std::min(best.wallMs, double(clock.nsecsElapsed()) / 1e6);
        best.cpuMs = std::min(best.cpuMs, (CpuSeconds() - cpu) * 1000);
        best.peakExtraKb = std::max(best.peakExtraKb, StatusKb("VmHWM:") - before);
    }
    return best;
}

QImage WholeThenScaled(const QString& path, const QSize& box)
{
    QImageReader reader(path);
    reader.setAllocationLimit(1024);
    const QImage whole = reader.read();
    return whole.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PrintRow(const char* what, const Figures& f)
{
    std::printf("  %-34s %9.1f %9.1f %12lld\n", what, f.wallMs, f.cpuMs, static_cast<long long>(f.peakExtraKb));
}

void PrintRatio(const Figures& scaled, const Figures& whole)
{
    std::printf("  %-34s %8.1fx %8.1fx %11.1f%%\n", "scaled decoding: faster / memory", whole.wallMs / scaled.wallMs,
                whole.cpuMs / scaled.cpuMs, 100.0 * double(scaled.peakExtraKb) / double(std::max<qint64>(1, whole.peakExtraKb)));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList photos, plainPhotos;
    std::printf("Making six 4000 x 3000 (12-megapixel) JPEG photos...\n");
    for (int i = 0; i < 6; ++i) {
        const QImage photo = MakePhoto(i);
        QByteArray plain, thumbnail;
        QBuffer plainBuffer(&plain), thumbnailBuffer(&thumbnail);
        plainBuffer.open(QIODevice::WriteOnly);
        thumbnailBuffer.open(QIODevice::WriteOnly);
        if (!photo.save(&plainBuffer, "JPEG", 92)
            || !photo.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&thumbnailBuffer, "JPEG", 85))
            return 1;
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        const QString plainPath = dir.filePath(QStringLiteral("plain%1.jpg").arg(i));
        QFile camera(path), edited(plainPath);
        if (!camera.open(QIODevice::WriteOnly) || !edited.open(QIODevice::WriteOnly)) return 1;
        camera.write(WithExifThumbnail(plain, thumbnail));
        edited.write(plain);
        photos << path;
        plainPhotos << plainPath;
    }
    std::printf("  photo file size: %lld kB\n\n", static_cast<long long>(QFile(photos[0]).size() / 1024));

    const int rounds = 3;
    bool allRead = true;
    const QSize thumb(120, 120), mainBox(600, 425);
    std::printf("%-36s %9s %9s %12s\n", "", "wall ms", "CPU ms", "peak +kB");

    for (const bool withThumbnail : {true, false}) {
        const QStringList& row = withThumbnail ? photos : plainPhotos;
        std::printf("A row of six 120 x 120 thumbnails, photos %s a camera thumbnail (best of %d)\n",
                    withThumbnail ? "with" : "without", rounds);
        const Figures rowScaled = Measure(rounds, [&] {
            for (const QString& p : row) {
                const LoadedPicture pic = LoadPictureFile(p, thumb);
                allRead = allRead && pic.ok() && pic.image.width() <= 120;
            }
        });
        const Figures rowWhole = Measure(rounds, [&] {
            for (const QString& p : row) allRead = allRead && !WholeThenScaled(p, thumb).isNull();
        });
        PrintRow("decoded at the size shown", rowScaled);
        PrintRow("decoded whole, then scaled", rowWhole);
        PrintRatio(rowScaled, rowWhole);
    }

    std::printf("One main picture fitted to 600 x 425 (best of %d)\n", rounds);
    const Figures mainScaled = Measure(rounds, [&] {
        const LoadedPicture pic = LoadPictureFile(photos[0], mainBox);
        allRead = allRead && pic.ok() && pic.image.size() == QSize(567, 425);
    });
    const Figures mainWhole = Measure(rounds, [&] { allRead = allRead && !WholeThenScaled(photos[0], mainBox).isNull(); });
    PrintRow("decoded at the size shown", mainScaled);
    PrintRow("decoded whole, then scaled", mainWhole);
    PrintRatio(mainScaled, mainWhole);

    // The telling screen's row, as it reads it, beside the floor of each case.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const int rowRounds = 5;
    std::printf("\nThe telling screen's row of six (best of %d), beside its floor\n", rowRounds);
    const auto embeddedOnly = [&] {
        for (const QString& p : photos) {
            QFile f(p);
            if (!f.open(QIODevice::ReadOnly)) continue;
            // The embedded thumbnail: the second JPEG start in the file's first 64 kB.
            const QByteArray head = f.read(65536);
            const qsizetype at = head.indexOf("\xFF\xD8", 2);
            QImage small;
            small.loadFromData(head.mid(at), "JPEG");
            allRead = allRead && !small.isNull();
        }
    };
    const Figures cameraRow = Measure(rowRounds, [&] {
        for (const QString& p : photos) allRead = allRead && LoadPictureFile(p, thumb).ok();
    });
    const Figures cameraFloor = Measure(rowRounds, embeddedOnly);
    PrintRow("camera photos, one by one", cameraRow);
    PrintRow("  floor: the embedded JPEGs alone", cameraFloor);
    const Figures oneByOne = Measure(rowRounds, [&] {
        for (const QString& p : plainPhotos) allRead = allRead && LoadPictureFile(p, thumb).ok();
    });
    // A file where the cache folder would be: nothing is cached, each round decodes.
    const QString blocker = cache.filePath(QStringLiteral("not-a-folder"));
    QFile(blocker).open(QIODevice::WriteOnly);
    const Figures everyCore = Measure(rowRounds, [&] {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(blocker));
        ThumbnailRow row(thumb);
        row.Prepare(plainPhotos);
        for (const QString& p : plainPhotos) allRead = allRead && row.Take(p).ok();
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    });
    PrintRow("other photos, on every core", everyCore);
    PrintRow("  floor: scaled decoding one by one", oneByOne);
    {
        ThumbnailRow row(thumb);
        row.Prepare(plainPhotos);   // seen once: now in the cache
    }
    const Figures cached = Measure(rowRounds, [&] {
        ThumbnailRow row(thumb);
        row.Prepare(plainPhotos);
        for (const QString& p : plainPhotos) allRead = allRead && row.Take(p).ok();
    });
    const Figures pngFloor = Measure(rowRounds, [&] {
        for (const QString& p : plainPhotos) allRead = allRead && !QImage(ThumbnailCache::EntryPath(p)).isNull();
    });
    PrintRow("a row seen before (cached)", cached);
    PrintRow("  floor: reading the six PNG files", pngFloor);
    std::printf("  (%d cores)\n", QThread::idealThreadCount());

    if (!allRead) {
        std::printf("A photo could not be read.\n");
        return 1;
    }
    return 0;
}
