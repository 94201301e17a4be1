/*
 * Runs the program's start and end. ReadPathFile settles AdminFolder from the path file, a
 * personal data folder or the application folder. Initialise then loads or creates the options and
 * installs their language. admin::main switches the display if the options ask for it, opens the
 * intro screen and checks the data folders. EndProgram closes every top-level window, restores a
 * switched display and exits. ResolutionChanged is the flag shared between main and EndProgram.
 */
#include "app/admin.h"
#include "formats/Language.h"
#include "formats/PathFile.h"
#include "formats/DataFolders.h"
#include "formats/Globals.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "platform/UserFolders.h"
#include "platform/modFileCopy.h"
#include "app/ProblemsWindow.h"
#include "app/IntroScreen.h"
#include "app/modChangeRes.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "platform/FileOwnership.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QWidget>

namespace {
// An installation in a place the user cannot write (a system folder), with no path file
// naming a shared admin folder: each user keeps their own data in their data folder, set
// up from the installed samples on first start, as other desktop programs do. False when
// that folder cannot be made, and the usual stand-alone start takes over.
bool UsePersonalAdminFolder()
{
    const QString folder = PersonalAdminFolder();
    // On any of these failures it returns before AdminFolder is touched.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !OkToWrite(folder, true)) return false;
    for (const char* name : {"storypicsets", "symbols", "endings"}) {
        const QString mine = CleanPath(folder + QLatin1Char('/') + QLatin1String(name));
        QString installed = CleanPath(ApplicationFolder + QLatin1Char('/') + QLatin1String(name));
        // The installed samples are copied only when the user has no folder of that name; mkdir
        // then makes an empty one when nothing was installed either.
        if (!ItemExists(mine) && ItemExists(installed)) CopyFolder(installed, folder);
        QDir().mkdir(mine);
    }
    QDir().mkdir(CleanPath(folder + QStringLiteral("/saved stories")));
    AdminFolder = folder;
    if (!ItemExists(OptionsFilePath())) DefaultStartup();
    return true;
}
}

void ReadPathFile()
{
    const QString pathFile = PathFilePath();
    // The personal folder is tried only when there is no readable path file and the application
    // folder cannot be written. If it fails, the checks below run as usual.
    if (!OkToRead(pathFile) && !OkToWrite(ApplicationFolder, true) && UsePersonalAdminFolder()) return;
    if (OkToRead(pathFile)) {
        QFile file(pathFile);
        QString folder;
        // Only the first line, up to 64 KiB, is parsed; a file that will not open leaves folder
        // empty.
        if (file.open(QIODevice::ReadOnly)) folder = ParsePathFile(file.readLine(64 * 1024));
        if (!folder.isEmpty() && OkToRead(folder)) {
            AdminFolder = folder;
            return;
        }
        if (folder.isEmpty()) {
            // An empty, damaged or unreadable path file: say so in plain words and start afresh.
            MyMessageBox(QCoreApplication::translate("admin", "Unable to read the path file"),
                         QCoreApplication::translate("admin", "The file that tells Fablewick where its pictures, options and stories are kept "
                                        "(FWpath.fwp) is empty or damaged. Starting in application folder."),
                         false, false, true);
        } else {
            // A folder was named, but it cannot be read.
            MyMessageBox(QCoreApplication::translate("admin", "Unable to find admin folder"),
                         QCoreApplication::translate("admin", "The program wasn't able to find the admin folder you set. It may have been "
                                        "deleted or moved. Starting in application folder."),
                         false, false, true);
        }
    }
    // Reached when there is no path file or it led nowhere: the stand-alone set-up in the
    // application folder follows.
    StdMessageBox(QCoreApplication::translate("admin", "Fablewick is currently set up for a stand-alone machine. If you are running on a "
                                 "network, please see the Network Options via the Options screen, and \"Installing on a desktop "
                                 "or for a whole school\" in the README file that comes with Fablewick."),
                  MsgIcon::Exclamation, QStringLiteral("Fablewick "));
    AdminFolder = CleanFolderPath(ApplicationFolder);
    // A failed write is only reported; AdminFolder stays set and the program carries on there.
    if (!WritePathFile(AdminFolder)) {
        StdMessageBox(QCoreApplication::translate("admin", "Fablewick could not write the file that remembers where its data are kept "
                                     "(FWpath.fwp) in this folder:\r\n%1\r\nIt will use this folder for now. Please ask "
                                     "whoever looks after the computers to let Fablewick write there.")
                          .arg(PathFileFolder()),
                      MsgIcon::Exclamation, QCoreApplication::translate("admin", "Fablewick file problem"));
    }
    DefaultStartup();
}

void Initialise()
{
    ReadPathFile();
    // With no options file, defaults are set and saved at once, so the next start finds one.
    if (ItemExists(OptionsFilePath())) {
        LoadOptions();
    } else {
        StdMessageBox(QCoreApplication::translate("admin", "Could not find your options file - starting with defaults."),
                      MsgIcon::Exclamation, QCoreApplication::translate("admin", "Options File Problem"));
        DefaultStartup();
        SaveOptions();
    }
    // The school's choice of language, once its options are known.
    Language::InstallFor(Options.Language);
}

void CheckFolders()
{
    if (CheckDataFolders()) ProblemsWindow::ShowProblems();
}

void EndProgram()
{
    // Closing the windows does not end the program by itself, since main turns off quitting on the
    // last window closed; the exit below does.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // The display is restored only if this run switched it; clearing the flag stops a second call
    // from restoring again.
    if (ResolutionChanged) {
        RestoreDisplayMode();
        ResolutionChanged = false;
    }
    QCoreApplication::exit(0);
}

void admin::main()
{
    Initialise();
    // The flag is set even when SwitchDisplayMode found no mode; RestoreDisplayMode then finds
    // nothing remembered and does nothing.
    ResolutionChanged = false;
    if (Options.ChangeRes) {
        SetScreenSize(800, 600);
        ResolutionChanged = true;
    }
    // The intro opens first, so a problems window from the folder check appears over it.
    IntroScreen::Open();
    CheckFolders();
}
