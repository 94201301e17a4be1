// How late each picture comes on the playback and typing screens, measured against the
// sound device's playing position on the real sound server: a story of seven seconds
// whose pictures change at uneven moments (1.3, 2.7, 4.1 and 5.9 s) is played to its end
// several times through the screens' own Play, and each change is timed at the moment the
// picture is put on screen. The typing screen runs at half, normal and one and a half
// speed. Needs a sound server: source the env file that scripts/servers.sh writes first.
// usage: bench_picture_timing [rounds, default 3]
#include "formats/Globals.h"
#include "bench/BenchSound.h"
#include "listening/StoryPlayer.h"
#include "listening/PlaybackScreen.h"
#include "listening/TypingScreen.h"
#include "platform/sound/MMControl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
const QByteArray TimingLine = " 1.3 2.7 4.1 5.9 ";
const std::vector<qint64> ChangeMs{1300, 2700, 4100, 5900};

bool MakeStory(const QString& saved)
{
    const QString folder = saved + QStringLiteral("/Uneven.story");
    QDir().mkpath(folder);
    for (int i = 1; i <= 5; ++i) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 60, 200, 220));
        if (!picture.save(folder + QStringLiteral("/picture%1.jpg").arg(i, 2, 10, QLatin1Char('0')))) return false;
    }
    QFile timing(folder + QStringLiteral("/timing"));
    if (!timing.open(QIODevice::WriteOnly)) return false;
    timing.write(TimingLine + "\r\n");
    timing.close();
    return WriteTone(folder + QStringLiteral("/Uneven.wav"), 7.0, 330.0, 22050, 12000);
}

struct Figures {
    std::vector<double> lateness;   // ms, one per change
    int missing = 0;
};

template <typename Screen> void PlayOnce(double speed, Figures& figures)
{
    CurrentStoryFolder.clear();   // as the menu does: the screen opens on its chooser
    auto* screen = new Screen;
    screen->Form_Load();
    screen->show();
    auto* list = screen->template findChild<QListWidget*>(QStringLiteral("lstGetStory"));
    list->setCurrentRow(0);
    if (!screen->Player->OpenChosenStory()) {
        std::printf("the story could not be opened (%d stories listed, chosen \"%s\")\n", int(list->count()),
                    qPrintable(screen->Player->lblGetStory->text()));
        std::exit(1);
    }
    MMControl* mm = screen->MMControlPlayOnly;
    mm->setSpeed(speed);
    std::vector<qint64> shownAt(ChangeMs.size(), -1);
    QObject::connect(screen->Player, &StoryPlayer::pictureShown, screen, [&](int index) {
        if (index >= 1 && index <= int(ChangeMs.size()) && shownAt[size_t(index - 1)] < 0)
            shownAt[size_t(index - 1)] = mm->Position();
    });
    screen->imgPlay_Click();
    QElapsedTimer clock;
    clock.start();
    while (screen->State().IsPlaying && clock.elapsed() < 20000) {
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
    }
    for (size_t i = 0; i < ChangeMs.size(); ++i) {
        if (shownAt[i] < 0) {
            ++figures.missing;
            continue;
        }
        figures.lateness.push_back(double(shownAt[i] - ChangeMs[i]));
    }
    screen->close();
    delete screen;
}

void Print(const char* what, const Figures& f)
{
    if (f.lateness.empty()) {
        std::printf("%-28s no changes seen (%d missing)\n", what, f.missing);
        return;
    }
    double sum = 0, worst = -1e9, earliest = 1e9;
    for (double l : f.lateness) {
        sum += l;
        worst = std::max(worst, l);
        earliest = std::min(earliest, l);
    }
    std::printf("%-28s %3zu changes  mean lateness %6.1f ms  worst %6.1f ms  earliest %6.1f ms  missing %d\n", what,
                f.lateness.size(), sum / double(f.lateness.size()), worst, earliest, f.missing);
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTemporaryDir dir;
    // The built application folder's art, so the screens are the ones pupils see.
    ApplicationFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Fablewick")).absolutePath();
    Options.SavedStoriesFolder = dir.filePath(QStringLiteral("saved stories"));
    if (!MakeStory(Options.SavedStoriesFolder)) {
        std::printf("could not make the story\n");
        return 1;
    }
    std::printf("story: changes at %s s, %d rounds each; lateness = playing position when the picture is "
                "put on screen - its logged moment\n",
                TimingLine.trimmed().constData(), rounds);
    Figures playback;
    for (int r = 0; r < rounds; ++r) PlayOnce<PlaybackScreen>(1.0, playback);
    Print("playback screen", playback);
    for (double speed : {0.5, 1.0, 1.5}) {
        Figures typing;
        for (int r = 0; r < rounds; ++r) PlayOnce<TypingScreen>(speed, typing);
        const QByteArray label = QStringLiteral("typing screen at %1x").arg(speed).toUtf8();
        Print(label.constData(), typing);
    }
    return 0;
}
