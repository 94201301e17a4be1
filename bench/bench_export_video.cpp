// Time to make the video of a 5-minute story, beside the story's length: a recording of
// 5 minutes at the default quality (8-bit mono, 11025 samples per second) with a new
// picture (a 1024x768 photo-like JPEG) every 15 seconds, as a telling leaves it.
// Also the longest stretch of work between two progress reports (what the export window
// waits for at most to move on, and to hear Stop), and the time from a Stop half way to the
// export's end with nothing left behind.
// usage: bench_export_video [minutes, default 5]
#include "bench/ProcessFigures.h"
#include "export/Exporter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {
bool MakeRecording(const QString& path, int seconds)
{
    SF_INFO info{};
    info.samplerate = 11025;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> second(11025);
    std::mt19937 noise(7);
    for (int s = 0; s < seconds; ++s) {
        // A voice-like mix: a wandering tone with some breath noise.
        for (int i = 0; i < 11025; ++i) {
            const double t = s + i / 11025.0;
            second[size_t(i)] = short(9000 * std::sin(2 * M_PI * (180 + 60 * std::sin(t)) * t) +
                                      int(noise() % 2000) - 1000);
        }
        sf_writef_short(f, second.data(), 11025);
    }
    sf_close(f);
    return true;
}

// A picture with the detail of a photo or a drawing: gradients, shapes and fine noise.
bool MakePicture(const QString& path, int seed)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 120, 240));
    sky.setColorAt(1, QColor::fromHsv(seed * 71 % 360, 200, 120));
    p.fillRect(image.rect(), sky);
    std::mt19937 r{static_cast<uint>(seed)};
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor::fromHsv(int(r() % 360), 180, 200));
        p.drawEllipse(int(r() % 1024), int(r() % 768), int(r() % 200) + 20, int(r() % 200) + 20);
    }
    p.end();
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; x += 3) image.setPixel(x, y, image.pixel(x, y) ^ (r() & 0x070707));
    return image.save(path, "JPEG", 90);
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int minutes = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir work;
    const QString story = work.filePath(QStringLiteral("Bench.story"));
    QDir().mkpath(story);
    const int seconds = minutes * 60;
    if (!MakeRecording(story + QStringLiteral("/Bench.wav"), seconds)) return 1;
    QString timing = QStringLiteral(" ");
    const int pictures = seconds / 15;
    for (int i = 1; i <= pictures; ++i) {
        if (!MakePicture(story + QStringLiteral("/picture%1.jpg").arg(i, 2, 10, QLatin1Char('0')), i)) return 1;
        if (i > 1) timing += QString::number((i - 1) * 15) + QLatin1Char(' ');
    }
    QFile t(story + QStringLiteral("/timing"));
    if (!t.open(QIODevice::WriteOnly)) return 1;
    t.write(timing.toUtf8() + "\r\n");
    t.close();

    std::printf("Video export of a %d-minute story (%d pictures, 8-bit mono 11025 Hz recording)\n", minutes, pictures);
    const double cpuStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QElapsedTimer sinceReport;
    sinceReport.start();
    qint64 longestGap = 0;
    const ExportResult result = ExportStoryAs({story, work.path(), ExportKind::Video, PaperSize::A4}, [&](int) {
        longestGap = qMax(longestGap, sinceReport.nsecsElapsed());
        sinceReport.restart();
        return true;
    });
    const double made = wall.elapsed() / 1000.0;
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.problem));
        return 1;
    }
    std::printf("story length       %8.1f s\n", double(seconds));
    std::printf("time to make video %8.1f s wall, %.1f s CPU\n", made, CpuSeconds() - cpuStart);
    std::printf("speed              %8.1f x real time\n", seconds / made);
    std::printf("file size          %8.1f MB\n", QFileInfo(result.path).size() / 1e6);
    std::printf("longest without a progress report %8.1f ms\n", longestGap / 1e6);

    QDir(work.path()).remove(QFileInfo(result.path).fileName());
    QElapsedTimer sinceStop;
    const ExportResult stopped = ExportStoryAs({story, work.path(), ExportKind::Video, PaperSize::A4}, [&](int percent) {
        if (percent < 50) return true;
        if (!sinceStop.isValid()) sinceStop.start();
        return false;
    });
    std::printf("from Stop to the end              %8.1f ms (%s)\n", sinceStop.nsecsElapsed() / 1e6,
                qPrintable(stopped.problem));
    std::printf("peak memory        %8lld kB\n", StatusKb("VmHWM:"));
    return 0;
}
