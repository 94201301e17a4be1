// The telling screen's set list with a picture beside each set: 60 sets whose first
// pictures are 12-megapixel photos (half with a camera's thumbnail inside, half
// without). Prints how long reading every cover takes in the background the first time
// (nothing cached) and again (from the thumbnail cache), how soon the screen's thread is
// free again after asking, and the longest wait between two covers arriving.
#include "bench/BenchPhoto.h"
#include "telling/SetCovers.h"
#include "tests/support/ExifJpeg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int Sets = 60;

// Reads every cover once; prints the whole time and the longest gap between covers.
void Run(const char* what, const QStringList& sets)
{
    SetCoverLoader loader;
    QElapsedTimer clock;
    qint64 last = 0, longestGap = 0;
    int read = 0;
    QObject::connect(&loader, &SetCoverLoader::coverRead, [&](int, const QImage& cover) {
        if (!cover.isNull()) ++read;
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    bool done = false;
    QObject::connect(&loader, &SetCoverLoader::allRead, [&] { done = true; });
    clock.start();
    loader.Load(sets, QSize(48, 36));
    const qint64 started = clock.elapsed();
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("%-34s %3d covers in %6lld ms (Load returned after %lld ms; longest wait between two: %lld ms)\n",
                what, read, static_cast<long long>(clock.elapsed()), static_cast<long long>(started),
                static_cast<long long>(longestGap));
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir, cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    std::printf("Making %d sets of 4000 x 3000 photos...\n", Sets);
    QStringList withThumbs, withoutThumbs;
    const QByteArray thumb = JpegBytes(MakePhoto(0).scaled(160, 120));
    for (int i = 0; i < Sets; ++i) {
        const QString set = dir.filePath(QString("Set %1.storypics").arg(i));
        QDir().mkpath(set);
        const QByteArray photo = JpegBytes(MakePhoto(i));
        QFile f(set + "/1.jpg");
        f.open(QIODevice::WriteOnly);
        f.write(i % 2 == 0 ? WithExifThumbnail(photo, thumb) : photo);
        (i % 2 == 0 ? withThumbs : withoutThumbs) << set;
    }
    Run("camera photos, nothing cached", withThumbs);
    Run("other photos, nothing cached", withoutThumbs);
    Run("all sets, from the cache", withThumbs + withoutThumbs);
    return 0;
}
