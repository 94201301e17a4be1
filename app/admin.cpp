#include "app/admin.h"
#include "app/Globals.h"
#include "app/MessageBoxes.h"
#include "app/Navigation.h"
#include "app/Options.h"
#include "app/UserFolders.h"
#include "app/modFileCopy.h"
#include "app/frmErrors.h"
#include "app/frmIntro.h"
#include "app/modChangeRes.h"
#include "app/modFiling.h"
#include "app/modItemExist.h"
#include "platform/FileOwnership.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QWidget>

namespace {
const QString kPathFileName = QStringLiteral("FWpath.fwp");

QString WithoutTrailingSlash(QString folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}
}

namespace {
// The path file in the folder, its name matched without regard to case; empty when none.
QString PathFileIn(const QString& folder)
{
    // The name as the program writes it is looked at first, with no listing of the folder.
    const QString exact = CleanPath(folder + QLatin1Char('/') + kPathFileName);
    if (QFileInfo(exact).isFile()) return exact;
    const QDir dir(folder);
    const QStringList found = dir.entryList({kPathFileName}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : found) {
        if (name.compare(kPathFileName, Qt::CaseInsensitive) == 0) return CleanPath(dir.filePath(name));
    }
    return {};
}
}

QString PathFileFolder() { return CleanPath(ApplicationFolder + QStringLiteral("/school")); }

QString PathFileWritePath()
{
    const QString there = PathFileIn(PathFileFolder());
    return there.isEmpty() ? CleanPath(PathFileFolder() + QLatin1Char('/') + kPathFileName) : there;
}

QString PathFilePath()
{
    const QString own = PathFileIn(PathFileFolder());
    if (!own.isEmpty()) return own;
    const QString earlier = PathFileIn(ApplicationFolder);
    return earlier.isEmpty() ? PathFileWritePath() : earlier;
}

QString ParsePathFile(const QByteArray& text)
{
    const int end = text.indexOf('\n');
    const QByteArray line = end < 0 ? text : text.left(end);
    const int open = line.indexOf('"');
    const int close = open < 0 ? -1 : line.indexOf('"', open + 1);
    if (close < 0) return {};
    return WithoutTrailingSlash(QString::fromUtf8(line.mid(open + 1, close - open - 1)).trimmed());
}

bool WritePathFile(const QString& folder)
{
    // Written beside the old file and renamed over it, as the options file is: never
    // written in place, where a half-written file or a link put in its place would do harm.
    // Its folder is made with the first one, where the application folder allows it.
    if (!QFileInfo(PathFileFolder()).isDir()) QDir().mkdir(PathFileFolder());
    const QString path = PathFileWritePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!KeepOwnershipAndMode(file.handle(), path).ok || file.write('"' + folder.toUtf8() + "\"\r\n") < 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {
// An installation in a place the user cannot write (a system folder), with no path file
// naming a shared admin folder: each user keeps their own data in their data folder, set
// up from the installed samples on first start, as other desktop programs do. False when
// that folder cannot be made, and the usual stand-alone start takes over.
bool UsePersonalAdminFolder()
{
    const QString folder = PersonalAdminFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder) || !OkToWrite(folder, true)) return false;
    for (const char* name : {"storypicsets", "symbols", "endings"}) {
        const QString mine = CleanPath(folder + QLatin1Char('/') + QLatin1String(name));
        QString installed = CleanPath(ApplicationFolder + QLatin1Char('/') + QLatin1String(name));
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
    if (!OkToRead(pathFile) && !OkToWrite(ApplicationFolder, true) && UsePersonalAdminFolder()) return;
    if (OkToRead(pathFile)) {
        QFile file(pathFile);
        QString folder;
        if (file.open(QIODevice::ReadOnly)) folder = ParsePathFile(file.readLine(64 * 1024));
        if (!folder.isEmpty() && OkToRead(folder)) {
            AdminFolder = folder;
            return;
        }
        if (folder.isEmpty()) {
            // An empty, damaged or unreadable path file: say so in plain words and start afresh.
            MyMessageBox(QStringLiteral("Unable to read the path file"),
                         QStringLiteral("The file that tells Fablewick where its pictures, options and stories are kept "
                                        "(FWpath.fwp) is empty or damaged. Starting in application folder."),
                         false, false, true);
        } else {
            MyMessageBox(QStringLiteral("Unable to find admin folder"),
                         QStringLiteral("The program wasn't able to find the admin folder you set. It may have been "
                                        "deleted or moved. Starting in application folder."),
                         false, false, true);
        }
    }
    StdMessageBox(QStringLiteral("Fablewick is currently set up for a stand-alone machine. If you are running on a "
                                 "network, please see the Network Options via the Options screen, and \"Installing on a desktop "
                                 "or for a whole school\" in the README file that comes with Fablewick."),
                  MsgIcon::Exclamation, QStringLiteral("Fablewick "));
    AdminFolder = WithoutTrailingSlash(CleanPath(ApplicationFolder));
    if (!WritePathFile(AdminFolder)) {
        StdMessageBox(QStringLiteral("Fablewick could not write the file that remembers where its data are kept "
                                     "(FWpath.fwp) in this folder:\r\n%1\r\nIt will use this folder for now. Please ask "
                                     "whoever looks after the computers to let Fablewick write there.")
                          .arg(PathFileFolder()),
                      MsgIcon::Exclamation, QStringLiteral("Fablewick file problem"));
    }
    DefaultStartup();
}

void Initialise()
{
    ReadPathFile();
    if (ItemExists(OptionsFilePath())) {
        LoadOptions();
    } else {
        StdMessageBox(QStringLiteral("Could not find your options file - starting with defaults."),
                      MsgIcon::Exclamation, QStringLiteral("Options File Problem"));
        DefaultStartup();
        SaveOptions();
    }
}

void CheckFolders()
{
    struct Check {
        QString* field;
        const char* name;
        const char* first;
        const char* second;
    };
    const Check checks[] = {
        {&Options.SymbolsFolder, "symbols",
         "Unable to find the symbols folder in the current location. Changing to original installed location.",
         "Unable to find symbols folder in the original location. Recommend you re-install Fablewick"},
        {&Options.EndingsFolder, "endings",
         "Unable to find the endings folder in the current location. Changing to original installed location.",
         "Unable to find endings folder in the original location. Recommend you re-install Fablewick"},
        {&Options.PicSetsFolder, "storypicsets",
         "Unable to find the picture sets folder in the current location. Changing to original installed location.",
         "Unable to find picture sets folder in the original location. Recommend you re-install Fablewick"},
        {&Options.SavedStoriesFolder, "saved stories",
         "Unable to find the save stories folder in the current location. Changing to original installed location.",
         "Unable to find save stories folder in the original location. Recommend you re-install Fablewick"},
    };
    StartupProblems.clear();
    for (const Check& c : checks) {
        if (ItemExists(*c.field)) continue;
        *c.field = CleanPath(ApplicationFolder + QLatin1Char('/') + QLatin1String(c.name));
        StartupProblems += QStringLiteral("\r\n") + QLatin1String(c.first);
        if (!ItemExists(*c.field)) StartupProblems += QStringLiteral("\r\n") + QLatin1String(c.second);
    }
    if (!StartupProblems.isEmpty()) frmErrors::ShowProblems();
}

void EndProgram()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    if (ResolutionChanged) {
        RestoreDisplayMode();
        ResolutionChanged = false;
    }
    QCoreApplication::exit(0);
}

void admin::main()
{
    Initialise();
    ResolutionChanged = false;
    if (Options.ChangeRes) {
        SetScreenSize(800, 600);
        ResolutionChanged = true;
    }
    frmIntro::Open();
    CheckFolders();
}
