// Runs one of the program's checks in a process of its own, so that a test can run it
// as another user. Prints the answer, then each message the program would have shown.
//   fwprobe oktowrite PATH [quiet]
//   fwprobe loadoptions ADMINFOLDER
//   fwprobe startup APPFOLDER          (prints the admin folder chosen)
//   fwprobe keep-typing STORYFOLDER TEXT   (keeps the text with the story)
#include "app/Globals.h"
#include "app/Options.h"
#include "app/admin.h"
#include "app/modFiling.h"
#include "listening/TypingFiles.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    MessageRecorder messages;
    QString answer;
    if (args[1] == QLatin1String("oktowrite")) {
        answer = OkToWrite(args[2], args.size() > 3 && args[3] == QLatin1String("quiet")) ? "true" : "false";
    } else if (args[1] == QLatin1String("loadoptions")) {
        AdminFolder = args[2];
        LoadOptions();
        answer = QString::number(Options.NumberOfThumbs);
    } else if (args[1] == QLatin1String("startup")) {
        ApplicationFolder = args[2];
        Initialise();
        answer = AdminFolder;
    } else if (args[1] == QLatin1String("keep-typing") && args.size() > 3) {
        answer = KeepTyping(args[2], args[3]) ? "true" : "false";
    } else {
        return 2;
    }
    std::printf("%s\n", qPrintable(answer));
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}
