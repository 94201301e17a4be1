// Runs one of the program's checks in a process of its own, so that a test can run it
// as another user. Prints the answer, then each message the program would have shown.
//   fwprobe oktowrite PATH [quiet]
//   fwprobe loadoptions ADMINFOLDER
//   fwprobe startup APPFOLDER          (prints the admin folder chosen)
//   fwprobe saveoptions ADMINFOLDER THUMBS   (loads, sets the thumbnails, saves)
//   fwprobe saveanduse ADMINFOLDER THUMBS    (the same through the options screen's
//                                             "Save and use"; prints whether the menu shows)
#include "app/Globals.h"
#include "app/Options.h"
#include "app/admin.h"
#include "app/Navigation.h"
#include "app/frmListstorytypes.h"
#include "app/frmSplash.h"
#include "app/modFiling.h"
#include "teacher/frmOptions.h"
#include "app/UpDown.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    // Screens need a window system (the tests' offscreen one); plain checks do not.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::strcmp(argv[1], "saveanduse") == 0) {
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList args = app->arguments();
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
    } else if (args[1] == QLatin1String("saveoptions") && args.size() > 3) {
        ApplicationFolder = args[2];
        AdminFolder = args[2];
        LoadOptions();
        Options.NumberOfThumbs = qint16(args[3].toInt());
        answer = SaveOptions() ? "saved" : "refused";
    } else if (args[1] == QLatin1String("saveanduse") && args.size() > 3) {
        ApplicationFolder = args[2];
        AdminFolder = args[2];
        LoadOptions();
        ShowOptions();
        frmOptions* screen = frmOptions::Current();
        if (!screen) return 3;
        screen->udNumberOfThumbs->setValue(args[3].toInt());
        screen->Command1->click();
        answer = frmSplash::Current() && frmSplash::Current()->isVisible() ? "menu" : "no menu";
        if (frmOptions::Current() && frmOptions::Current()->isVisible()) answer += " and options";
    } else {
        return 2;
    }
    std::printf("%s\n", qPrintable(answer));
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}
