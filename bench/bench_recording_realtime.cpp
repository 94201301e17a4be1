// One real minute (or the seconds given) of recording at high quality through the whole
// recorder and sound device, from the sound server's default microphone. With the test
// servers' virtual microphone a tone is played into it meanwhile. Needs a sound server:
// source the env file that scripts/servers.sh writes first.
// usage: bench_recording_realtime [seconds, default 60]
// Prints resident memory and processor use while recording, and the figures per minute.
#include "formats/Globals.h"
#include "bench/BenchSound.h"
#include "bench/ProcessFigures.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(10, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QTemporaryDir dir;
    SoundDevice::setScratchFolder(dir.path());
    TempStoryFolder = dir.path();
    Options.RecordQuality = 3;

    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    WriteTone(tone, seconds + 10);
    QProcess feed;
    feed.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtual_mic_feed"), tone});
    feed.waitForStarted(3000);
    RunFor(300);

    std::printf("High quality recording in real time for %d s\n", seconds);
    StartRecording();
    RunFor(2000);   // settled
    const qint64 position0 = RecordingPosition();
    if (position0 <= 0) {
        std::fprintf(stderr, "nothing is being recorded: is a sound server running (PULSE_SERVER)?\n");
        return 1;
    }
    const qint64 rss0 = StatusKb("VmRSS:");
    const double cpu0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::printf("%8s %12s %12s %12s\n", "second", "position ms", "RSS kB", "peak RSS kB");
    std::printf("%8d %12lld %12lld %12lld\n", 0, position0, rss0, StatusKb("VmHWM:"));
    qint64 rss30 = rss0, position30 = position0;   // after the first half minute of warming up
    for (int s = 10; s <= seconds; s += 10) {
        RunFor(int(qMax<qint64>(0, s * 1000 - wall.elapsed())));
        const qint64 position = RecordingPosition(), rss = StatusKb("VmRSS:");
        if (s == 30) {
            rss30 = rss;
            position30 = position;
        }
        std::printf("%8d %12lld %12lld %12lld\n", s, position, rss, StatusKb("VmHWM:"));
        std::fflush(stdout);
    }
    const double cpu1 = CpuSeconds();
    const qint64 wallMs = wall.elapsed();
    const qint64 position1 = RecordingPosition();
    const qint64 rss1 = StatusKb("VmRSS:");
    PauseRecording();
    SaveRecording();
    feed.terminate();
    feed.waitForFinished(3000);

    const WaveFileInfo saved = ReadWaveFileInfo(dir.filePath(QStringLiteral("story.wav")));
    const double recordedMinutes = double(position1 - position0) / 60000.0;
    std::printf("\nrecorded %lld ms in %lld ms of wall time; saved file %lld ms, %d-bit, %d channels, %d Hz\n",
                position1 - position0, wallMs, saved.durationMs(), saved.bitsPerSample, saved.channels,
                saved.samplesPerSecond);
    std::printf("resident memory growth per recorded minute: %.0f bytes (%lld kB -> %lld kB)\n",
                double(rss1 - rss0) * 1024.0 / recordedMinutes, rss0, rss1);
    if (position1 > position30)
        std::printf("the same after the first 30 s: %.0f bytes (%lld kB -> %lld kB)\n",
                    double(rss1 - rss30) * 1024.0 / (double(position1 - position30) / 60000.0), rss30, rss1);
    std::printf("processor use while recording: %.2f%% of one core (%.2f s of processor time)\n",
                (cpu1 - cpu0) / (wallMs / 1000.0) * 100.0, cpu1 - cpu0);
    return 0;
}
