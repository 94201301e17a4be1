// Fablewick: pupils tell stories aloud over pictures.
#include "app/Fonts.h"
#include "app/Globals.h"
#include "app/admin.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {
bool HasDisplay()
{
    const auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
}

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "Fablewick needs a desktop to show its windows, and there is none here.\n"
                     "Start it from a desktop session, or give it a virtual display, for example:\n"
                     "  xvfb-run -a %s\n",
                     argv[0]);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setApplicationVersion(QStringLiteral(FABLEWICK_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);   // only EndProgram ends the program
    InstallFontSubstitutes();
    ApplicationFolder = QDir::cleanPath(QApplication::applicationDirPath());
    admin::main();
    return app.exec();
}
