// Clicking Listen on the menu until the playback screen's story list is filled, with
// 5,000 saved stories beside its floor, the same click with one story, measured in pairs
// in one run on Qt's offscreen platform. The target: within 15 ms of the one-story click.
// usage: bench_story_list [stories, default 5000] [pairs, default 15]
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "widgets/ArtCache.h"
#include "app/MainMenu.h"
#include "bench/ListenClick.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString MakeStories(const QTemporaryDir& dir, const QString& name, int count)
{
    const QString saved = dir.filePath(name);
    QDir().mkpath(saved);
    for (int i = 0; i < count; ++i) {
        // Mixed case and a few plain folders, as a school's folder has.
        const QString story = (i % 3 ? QStringLiteral("Story %1.story") : QStringLiteral("dragon %1.story")).arg(i);
        QDir(saved).mkdir(story);
        if (i % 100 == 0) QDir(saved).mkdir(QStringLiteral("old %1").arg(i));
    }
    return saved;
}

double ClickListen(const QString& saved, int stories) { return ListenClick::Click(saved, stories); }

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int many = argc > 1 ? qMax(2, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    const int pairs = argc > 2 ? qMax(3, QString::fromLocal8Bit(argv[2]).toInt()) : 15;
    ApplicationFolder = QStringLiteral(FW_APPDIR);
    AdminFolder = ApplicationFolder;
    QTemporaryDir dir;
    const QString one = MakeStories(dir, QStringLiteral("one"), 1);
    const QString lots = MakeStories(dir, QStringLiteral("many"), many);

    ClickListen(one, 1);   // the art is drawn once, whichever comes first
    ClickListen(lots, many);
    std::vector<double> floor, measured, differences;
    for (int i = 0; i < pairs; ++i) {
        const double a = ClickListen(one, 1), b = ClickListen(lots, many);
        if (a < 0 || b < 0) {
            std::printf("The story list was not filled.\n");
            return 1;
        }
        floor.push_back(a);
        measured.push_back(b);
        differences.push_back(b - a);
    }
    std::printf("Click on Listen to a filled story list, median of %d pairs (ms)\n", pairs);
    std::printf("  %-28s %8.2f\n", "one story (the floor)", Median(floor));
    std::printf("  %-28s %8.2f\n", QStringLiteral("%1 stories").arg(many).toUtf8().constData(), Median(measured));
    std::printf("  %-28s %8.2f   (target: at most 15 ms)\n", "difference", Median(differences));
    std::printf("  %-28s %8.2fx\n", "ratio", Median(measured) / Median(floor));
    return 0;
}
