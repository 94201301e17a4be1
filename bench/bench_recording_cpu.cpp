// Processor time of recording beside its floor: the sound server's own recorder,
// parecord, records the same microphone in the same format (16-bit stereo, 44100
// samples per second, a wave file) at the same time as the sound device records a story
// at high quality. With the test servers' virtual microphone a tone is played into it
// meanwhile. Needs a sound server: source the env file that scripts/servers.sh writes.
// usage: bench_recording_cpu [seconds, default 60]
#include "formats/Globals.h"
#include "bench/BenchSound.h"
#include "bench/ProcessFigures.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Processor seconds another process has used (user and system), from /proc.
double ProcessCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which ends with the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(10, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QTemporaryDir dir;
    SoundDevice::setScratchFolder(dir.path());
    TempStoryFolder = dir.path();
    Options.RecordQuality = 3;   // 16-bit stereo at 44100 samples per second

    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    WriteTone(tone, seconds + 15);
    QProcess feed;
    feed.start(QStringLiteral("paplay"), {QStringLiteral("--device=virtual_mic_feed"), tone});
    feed.waitForStarted(3000);
    RunFor(300);

    const QString floorFile = dir.filePath(QStringLiteral("parecord.wav"));
    QProcess floor;
    floor.start(QStringLiteral("parecord"), {QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                             QStringLiteral("--channels=2"), QStringLiteral("--file-format=wav"),
                                             floorFile});
    if (!floor.waitForStarted(3000)) {
        std::fprintf(stderr, "parecord could not be started (package pulseaudio-utils)\n");
        return 1;
    }
    StartRecording();
    RunFor(2000);   // both settled
    if (RecordingPosition() <= 0 || floor.state() != QProcess::Running) {
        std::fprintf(stderr, "nothing is being recorded: is a sound server running (PULSE_SERVER)?\n");
        return 1;
    }
    const qint64 position0 = RecordingPosition();
    const double ours0 = CpuSeconds(), floor0 = ProcessCpuSeconds(floor.processId());
    QElapsedTimer wall;
    wall.start();
    RunFor(seconds * 1000);
    const double ours1 = CpuSeconds(), floor1 = ProcessCpuSeconds(floor.processId());
    const qint64 wallMs = wall.elapsed();
    const qint64 position1 = RecordingPosition();
    PauseRecording();
    SaveRecording();
    floor.terminate();
    floor.waitForFinished(3000);
    feed.terminate();
    feed.waitForFinished(3000);

    const WaveFileInfo saved = ReadWaveFileInfo(dir.filePath(QStringLiteral("story.wav")));
    const WaveFileInfo floorSaved = ReadWaveFileInfo(floorFile);
    const double ours = ours1 - ours0, floorCpu = floor1 - floor0;
    std::printf("Recording %d s of 16-bit stereo at 44100 samples per second, side by side (%lld ms of wall time)\n",
                seconds, wallMs);
    std::printf("  %-30s %12s %14s\n", "", "CPU s", "% of one core");
    std::printf("  %-30s %12.3f %14.2f\n", "parecord (the floor)", floorCpu, floorCpu / (wallMs / 1000.0) * 100);
    std::printf("  %-30s %12.3f %14.2f\n", "Fablewick's sound device", ours, ours / (wallMs / 1000.0) * 100);
    std::printf("  Fablewick / parecord: %.2fx (target: at most 1.2x)\n", floorCpu > 0 ? ours / floorCpu : 0.0);
    std::printf("  recorded meanwhile: %lld ms; files: Fablewick %lld ms %d-bit %d ch %d Hz, parecord %lld ms %d-bit %d ch %d Hz\n",
                position1 - position0, saved.durationMs(), saved.bitsPerSample, saved.channels, saved.samplesPerSecond,
                floorSaved.durationMs(), floorSaved.bitsPerSample, floorSaved.channels, floorSaved.samplesPerSecond);
    return saved.valid && floorSaved.valid ? 0 : 1;
}
