// Fablewick: pupils tell stories aloud over pictures.
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "formats/Language.h"
#include "widgets/MessageBoxes.h"
#include "app/admin.h"
#include "export/ExportCommand.h"
#include "platform/modules/ModuleLoader.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
bool HasDisplay()
{
    const auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
}

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (IsExportCommand(arguments)) {
        // Batch work needs no windows: it runs the same on a server with no desktop, whatever
        // display the line names (the last -platform is the one taken). The toolkit's own
        // notes (no desktop session and the like) would only hide the export's messages.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        std::vector<char*> batchArgv(argv, argv + argc);
        char platformOption[] = "-platform", offscreen[] = "offscreen";
        batchArgv.push_back(platformOption);
        batchArgv.push_back(offscreen);
        batchArgv.push_back(nullptr);
        int batchArgc = argc + 2;
        QGuiApplication app(batchArgc, batchArgv.data());
        ApplicationFolder = ProgramFolder().isEmpty() ? QDir::cleanPath(QCoreApplication::applicationDirPath()) : ProgramFolder();
        Language::InstallFor(QString());
        SetModuleProblemTeller([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
        QTextStream out(stdout), err(stderr);
        // The toolkit has taken its own options (-platform and the like) off the line.
        return RunExportCommand(QCoreApplication::arguments().mid(1), out, err);
    }
    if (!HasDisplay()) {
        QCoreApplication console(argc, argv);
        ApplicationFolder = ProgramFolder().isEmpty() ? QDir::cleanPath(QCoreApplication::applicationDirPath()) : ProgramFolder();
        Language::InstallFor(QString());
        const QString text = QCoreApplication::translate(
            "main", "Fablewick needs a desktop to show its windows, and there is none here.\n"
                    "Start it from a desktop session, or give it a virtual display, for example:\n"
                    "  xvfb-run -a %1\n");
        std::fputs(qPrintable(text.arg(QString::fromLocal8Bit(argv[0]))), stderr);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setApplicationVersion(QStringLiteral(FABLEWICK_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);   // only EndProgram ends the program
    InstallFontSubstitutes();
    // A part of the program that cannot be loaded is told once the call that needed it has
    // returned, so that what the pupil was doing carries on undisturbed.
    SetModuleProblemTeller([](const QString& text) { StdMessageBoxLater(text, MsgIcon::Exclamation); });
    ApplicationFolder = ProgramFolder().isEmpty() ? QDir::cleanPath(QApplication::applicationDirPath()) : ProgramFolder();
    // The desktop's language until the options say otherwise.
    Language::InstallFor(QString());
    admin::main();
    return app.exec();
}
