#pragma once
// Stories made by hand for the listening tests, in the layout a telling leaves: a folder
// "name.story" in the saved stories folder holding "name.wav", "picture01.jpg"... and
// "timing". Each picture is one plain colour, so a screen shows which one it holds.
#include "formats/Globals.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QListWidget>
#include <QString>
#include <memory>

namespace StoryFixture {

// The colours of pictures 1, 2, 3... of a made story.
inline QColor PictureColour(int number)
{
    static const QList<QColor> colours = {QColor(220, 30, 30), QColor(30, 160, 40), QColor(30, 60, 220),
                                          QColor(230, 200, 20), QColor(160, 40, 180), QColor(20, 190, 190)};
    return colours.at((number - 1) % colours.size());
}

inline bool WritePicture(const QString& path, QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, nullptr, 100);
}

// A scratch application folder whose saved stories the listening screens use, with the
// typing screen's font and colours as a school sets them.
struct SavedStories {
    ScratchAppFolder app;
    QString saved;
    SavedStories()
    {
        saved = app.file(QStringLiteral("saved stories"));
        Options.SavedStoriesFolder = saved;
        Options.TypeFontName = QStringLiteral("Arial");
        Options.TypeFontSize = 14;
        Options.TypeFontColour = 0x00000080;
        Options.TypeBackColour = 0x00FFFFFF;
    }
};

struct Story {
    QString folder;
    QString name;
    QString file(const QString& n) const { return folder + QLatin1Char('/') + n; }
};

// A story with the given pictures (sizes), a tone of the given length and the timing line
// as written (with no CR LF when timing is null).
inline Story MakeStory(const QString& savedStories, const QString& name, int pictures, double seconds,
                       const QByteArray& timingLine, QSize pictureSize = QSize(400, 300))
{
    Story s;
    s.name = name;
    s.folder = savedStories + QLatin1Char('/') + name + QStringLiteral(".story");
    QDir().mkpath(s.folder);
    for (int i = 1; i <= pictures; ++i)
        WritePicture(s.file(QStringLiteral("picture%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), pictureSize,
                     PictureColour(i));
    if (seconds > 0) SoundTestKit::MakeTone(s.file(name + QStringLiteral(".wav")), 440, seconds, 11025);
    if (!timingLine.isNull()) {
        QFile f(s.file(QStringLiteral("timing")));
        if (f.open(QIODevice::WriteOnly)) f.write(timingLine + "\r\n");
    }
    return s;
}

// True when the colour is close to the expected one (JPEG shifts colours a little).
inline bool SameColour(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// A playback or typing screen, loaded and shown as the menu opens it, with the story of
// that name chosen and opened when one is given (its chooser when not, or when the
// story is not listed).
template <typename Screen> std::unique_ptr<Screen> Open(const QString& storyToChoose = QString())
{
    auto screen = std::make_unique<Screen>();
    screen->Form_Load();
    screen->show();
    // The saved stories folder is read beside the screen.
    QTest::qWaitFor([&] { return !screen->Player->ReadingStories(); });
    if (!storyToChoose.isEmpty()) {
        auto* list = screen->template findChild<QListWidget*>("lstGetStory");
        const auto items = list->findItems(storyToChoose, Qt::MatchExactly);
        if (items.isEmpty()) return screen;
        list->setCurrentItem(items.first());
        screen->Player->OpenChosenStory();
    }
    return screen;
}
}
