// Draws the first window's picture into an application folder's art when the program is
// built or installed, at the window's size on ordinary and high-DPI screens, so that the
// program shows its first window without drawing text first.
// usage: fablewick-prerender ARTFOLDER
#include "widgets/Fonts.h"
#include "widgets/ArtCache.h"
#include "app/IntroScreen.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ARTFOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();   // the fonts the program draws with
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int ratio : {1, 2}) {
        if (!ArtCache::Prerender(folder, QStringLiteral("bg_intro"), IntroScreen::WindowSize() * ratio)) {
            std::fprintf(stderr, "could not draw the intro's picture in %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
