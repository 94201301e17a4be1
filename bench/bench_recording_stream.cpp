// Memory and processor time of a long recording at high quality (16-bit stereo, 44100
// samples per second), fed faster than real time: the sound goes through the streaming
// wave writer the sound device records with, in 20 ms pieces as the device delivers them,
// the header brought up to date after every piece.
// usage: bench_recording_stream [minutes, default 60] [folder for the file, default temp]
// Prints the resident memory as the recording grows and the figures per recorded minute.
#include "bench/ProcessFigures.h"
#include "platform/sound/WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int minutes = argc > 1 ? qMax(2, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    const QString path = QDir(folder).filePath(QStringLiteral("fablewick-bench-stream.wav"));

    const WaveFormat high{16, 2, 44100};
    const int pieceFrames = high.samplesPerSecond / 50;   // 20 ms
    std::vector<short> piece(size_t(pieceFrames) * 2);
    for (int i = 0; i < pieceFrames; ++i)
        piece[size_t(i) * 2] = piece[size_t(i) * 2 + 1] = short(12000 * std::sin(2 * M_PI * 440.0 * i / 44100.0));
    const int pieceBytes = pieceFrames * high.blockAlign();
    const int piecesPerMinute = 60 * 50;

    WaveFileWriter writer;
    if (!writer.create(path, high)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("High quality recording fed faster than real time, %d minutes, to %s\n", minutes, qPrintable(path));
    std::printf("%8s %12s %12s %10s\n", "minute", "RSS kB", "peak RSS kB", "CPU s");
    const qint64 rssStart = StatusKb("VmRSS:");
    std::printf("%8d %12lld %12lld %10.2f\n", 0, rssStart, StatusKb("VmHWM:"), CpuSeconds());
    qint64 rssAfterFirst = 0;
    const double cpuStart = CpuSeconds();
    double cpuAfterFirst = 0;
    QElapsedTimer wall;
    wall.start();
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int i = 0; i < piecesPerMinute; ++i)
            if (!writer.append(reinterpret_cast<const char*>(piece.data()), pieceBytes)) {
                std::fprintf(stderr, "the disk refused a write at minute %d\n", minute);
                return 1;
            }
        if (minute == 1) {
            rssAfterFirst = StatusKb("VmRSS:");
            cpuAfterFirst = CpuSeconds();
        }
        if (minute == 1 || minute % 10 == 0 || minute == minutes)
            std::printf("%8d %12lld %12lld %10.2f\n", minute, StatusKb("VmRSS:"), StatusKb("VmHWM:"), CpuSeconds());
        std::fflush(stdout);
    }
    const double cpuEnd = CpuSeconds();
    const qint64 rssEnd = StatusKb("VmRSS:");
    const qint64 recordedMs = writer.durationMs();
    writer.close();
    const WaveFileInfo info = ReadWaveFileInfo(path);
    const qint64 fileBytes = QFileInfo(path).size();
    QFile::remove(path);

    const double growthPerMinute = double(rssEnd - rssAfterFirst) * 1024.0 / (minutes - 1);
    const double cpuPerMinute = (cpuEnd - cpuAfterFirst) / (minutes - 1);
    std::printf("\nrecorded: %lld ms in %.1f s of wall time; file %lld bytes, read back as %lld ms\n", recordedMs,
                wall.elapsed() / 1000.0, fileBytes, info.durationMs());
    std::printf("resident memory growth per recorded minute (after the first): %.0f bytes\n", growthPerMinute);
    std::printf("resident memory after 1 minute: %lld kB, after %d minutes: %lld kB\n", rssAfterFirst, minutes, rssEnd);
    std::printf("processor time per recorded minute: %.3f s = %.2f%% of one core at real time\n", cpuPerMinute,
                cpuPerMinute / 60.0 * 100.0);
    std::printf("(total processor time %.2f s)\n", cpuEnd - cpuStart);
    return 0;
}
