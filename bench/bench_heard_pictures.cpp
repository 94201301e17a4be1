// How late each picture comes after its sound, heard from outside: a made-up story carries
// a short click (30 ms, which the time-stretcher never leaves out) at each logged picture moment; the speakers are heard through the sound
// server's monitor and each click is timed (on the monotonic clock) as it comes out, while
// the moment each picture is put on screen is timed on the same clock. Played through the
// real playback and typing screens, with 12-megapixel photos (or small pictures), from a
// local folder or from the share 10 ms away, at 1/2, 1 and 1 1/2 and while a pupil types.
// Needs the test command's servers: source the env file that scripts/servers.sh writes.
// usage: bench_heard_pictures [local|far] [rounds, default 2] [small]
// Prints per run: the mean and worst lateness of the pictures (picture shown - click
// heard) and the sound's delay by the end (how much later the last click came than the
// first click and the story's own timing say).
#include "formats/Globals.h"
#include "widgets/MessageBoxes.h"
#include "bench/BenchPhoto.h"
#include "listening/StoryPlayer.h"
#include "listening/PlaybackScreen.h"
#include "listening/TypingScreen.h"
#include "platform/sound/MMControl.h"
#include "tests/support/SpeakerEar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <type_traits>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr int Rate = 22050;
const std::vector<qint64> ChangeMs{1300, 2700, 4100, 5900, 7400};
const QByteArray TimingLine = " 1.3 2.7 4.1 5.9 7.4 ";
QElapsedTimer Clock;   // monotonic

bool MakeStory(const QString& saved, bool photos)
{
    const QString folder = saved + QStringLiteral("/Clicks.story");
    QDir().mkpath(folder);
    for (int i = 1; i <= int(ChangeMs.size()) + 1; ++i) {
        const QImage picture = photos ? MakePhoto(i) : [i] {
            QImage small(320, 240, QImage::Format_RGB32);
            small.fill(QColor::fromHsv(i * 50, 200, 220));
            return small;
        }();
        if (!picture.save(folder + QStringLiteral("/picture%1.jpg").arg(i, 2, 10, QLatin1Char('0')), "JPG", 90))
            return false;
    }
    QFile timing(folder + QStringLiteral("/timing"));
    if (!timing.open(QIODevice::WriteOnly)) return false;
    timing.write(TimingLine + "\r\n");
    timing.close();
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(folder + QStringLiteral("/Clicks.wav")).constData(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> samples(size_t(Rate * 9), 0);
    for (const qint64 ms : ChangeMs) {
        const size_t at = size_t(ms * Rate / 1000);
        for (size_t i = 0; i < size_t(Rate * 30 / 1000); ++i)
            samples[at + i] = short(28000 * std::sin(2 * M_PI * 3000.0 * double(i) / Rate));
    }
    sf_writef_short(f, samples.data(), sf_count_t(samples.size()));
    sf_close(f);
    return true;
}


struct Run {
    std::vector<double> lateness;   // ms, picture shown - click heard
    double delayByTheEnd = 0;       // ms
    int missing = 0;
};

void RunEvents(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

template <typename Screen> Run PlayOnce(double speed, bool typing)
{
    Run run;
    CurrentStoryFolder.clear();
    auto* screen = new Screen;
    screen->Form_Load();
    screen->show();
    auto* list = screen->template findChild<QListWidget*>(QStringLiteral("lstGetStory"));
    // The saved stories are listed beside the screen.
    for (int waited = 0; list->count() == 0 && waited < 10000; waited += 20) RunEvents(20);
    list->setCurrentRow(0);
    if (!screen->Player->OpenChosenStory()) {
        std::printf("the story could not be opened\n");
        std::exit(1);
    }
    RunEvents(500);   // the first picture read ahead and the strip read
    screen->MMControlPlayOnly->setSpeed(speed);
    std::vector<qint64> shownNs(ChangeMs.size(), -1);
    QObject::connect(screen->Player, &StoryPlayer::pictureShown, screen, [&](int index) {
        if (index >= 1 && index <= int(ChangeMs.size()) && shownNs[size_t(index - 1)] < 0)
            shownNs[size_t(index - 1)] = Clock.nsecsElapsed();
    });
    QTimer typist;
    if constexpr (std::is_same_v<Screen, TypingScreen>) {
        if (typing) {
            // A pupil typing a word a second, letter by letter: each pause keeps the typing.
            typist.setInterval(130);
            int letter = 0;
            QObject::connect(&typist, &QTimer::timeout, screen, [screen, &letter] {
                screen->txtTypeMe->insertPlainText(++letter % 8 == 0 ? QStringLiteral(" ") : QStringLiteral("a"));
            });
            typist.start();
        }
    }
    SpeakerEar ear(Clock, 3000, 200'000'000);
    if (!ear.ok()) {
        std::printf("the speakers cannot be heard: is the test command's sound server running (PULSE_SERVER)?\n");
        std::exit(1);
    }
    RunEvents(300);
    screen->imgPlay_Click();
    QElapsedTimer playing;
    playing.start();
    while (screen->State().IsPlaying && playing.elapsed() < 30000) RunEvents(20);
    typist.stop();
    RunEvents(300);
    const std::vector<qint64> heard = ear.onsetsNs();
    for (size_t i = 0; i < ChangeMs.size(); ++i) {
        if (i >= heard.size() || shownNs[i] < 0) {
            ++run.missing;
            continue;
        }
        run.lateness.push_back(double(shownNs[i] - heard[i]) / 1e6);
    }
    if (heard.size() == ChangeMs.size())
        run.delayByTheEnd = double(heard.back() - heard.front()) / 1e6 - double(ChangeMs.back() - ChangeMs.front()) / speed;
    screen->close();
    delete screen;
    return run;
}

void Print(const QString& what, const std::vector<Run>& runs)
{
    std::vector<double> all;
    double worstDelay = 0;
    int missing = 0;
    for (const Run& r : runs) {
        all.insert(all.end(), r.lateness.begin(), r.lateness.end());
        if (std::abs(r.delayByTheEnd) > std::abs(worstDelay)) worstDelay = r.delayByTheEnd;
        missing += r.missing;
    }
    if (all.empty()) {
        std::printf("%-34s nothing heard or shown (%d missing)\n", qPrintable(what), missing);
        return;
    }
    double sum = 0, worst = 0;
    for (double l : all) {
        sum += l;
        if (std::abs(l) > std::abs(worst)) worst = l;
    }
    std::printf("%-34s %3zu changes  mean lateness %6.1f ms  worst %6.1f ms  sound delay by the end %6.1f ms  "
                "missing %d\n",
                qPrintable(what), all.size(), sum / double(all.size()), worst, worstDelay, missing);
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Clock.start();
    // Every box is answered Yes at once (leaving the typing screen asks whether the typing
    // was saved) and said here, so nothing waits for a hand that is not there.
    MessageSeam::setScript([](const ShownMessage& m) {
        std::printf("  (message: %s)\n", qPrintable(m.title));
        return 0;
    });
    const bool far = argc > 1 && QByteArray(argv[1]) == "far";
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 2;
    const bool photos = !(argc > 3 && QByteArray(argv[3]) == "small");
    const QString root = far ? qEnvironmentVariable("FW_FAR_SHARE_DIR") : QDir::tempPath();
    if (root.isEmpty()) {
        std::printf("no share 10 ms away: FW_FAR_SHARE_DIR is not set (scripts/servers.sh start mounts one)\n");
        return 1;
    }
    QTemporaryDir dir(root + QStringLiteral("/bench-heard-XXXXXX"));
    ApplicationFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Fablewick")).absolutePath();
    Options.SavedStoriesFolder = dir.filePath(QStringLiteral("saved stories"));
    if (!MakeStory(Options.SavedStoriesFolder, photos)) {
        std::printf("could not make the story in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("story on %s with %s; a click at each change (%s s); %d rounds each\n",
                far ? "the share 10 ms away" : "a local disk", photos ? "12-megapixel photos" : "small pictures",
                TimingLine.trimmed().constData(), rounds);
    std::vector<Run> runs;
    for (int r = 0; r < rounds; ++r) runs.push_back(PlayOnce<PlaybackScreen>(1.0, false));
    Print(QStringLiteral("playback screen"), runs);
    for (double speed : {0.5, 1.0, 1.5}) {
        runs.clear();
        for (int r = 0; r < rounds; ++r) runs.push_back(PlayOnce<TypingScreen>(speed, false));
        Print(QStringLiteral("typing screen at %1x").arg(speed), runs);
    }
    runs.clear();
    for (int r = 0; r < rounds; ++r) runs.push_back(PlayOnce<TypingScreen>(1.0, true));
    Print(QStringLiteral("typing screen at 1x while typing"), runs);
    return 0;
}
