#include "network/NetworkSetup.h"
#include "app/Globals.h"
#include "app/MessageBoxes.h"
#include "app/Options.h"
#include "app/UserFolders.h"
#include "app/admin.h"
#include "app/modFiling.h"
#include "app/modItemExist.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString WithoutTrailingSlash(QString folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

QString Under(const QString& folder, const char* name)
{
    return CleanPath(folder + QLatin1Char('/') + QLatin1String(name));
}

QStringList StoryFolderNames(const QString& savedStories)
{
    QStringList names;
    if (savedStories.isEmpty()) return names;
    const QDir dir(savedStories);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (name.endsWith(QLatin1String(".story"))) names << name;
    }
    return names;
}

// True when the options file can be saved: its folder, or the file itself, can be written.
bool CanSaveOptions()
{
    return OkToWrite(AdminFolder, true) || QFileInfo(OptionsFilePath()).isWritable();
}

const QString kFileProblem = QStringLiteral("Fablewick file problem");

// A folder whose name the options and path files cannot hold is refused, in plain words.
bool RefusedName(const QString& folder)
{
    if (FitsOptionsFile(folder)) return false;
    StdMessageBox(FolderNameProblem(folder), MsgIcon::Exclamation, kFileProblem);
    return true;
}
}

void NetworkSetup::Open()
{
    m_openedAdmin = AdminFolder;
    m_openedSaved = Options.SavedStoriesFolder;
    m_previousAdmin = AdminFolder;
    m_changed = false;
    m_adminCaption = AdminFolder;
    m_storyNames.clear();
    if (Location() == ChosenFolder) m_storyNames = StoryFolderNames(Options.SavedStoriesFolder);
}

NetworkSetup::StoryLocation NetworkSetup::Location() const
{
    if (Options.UseMyDocuments) return EachUsersDocuments;
    if (Options.UseManualStoryPath) return TypedFolder;
    return ChosenFolder;
}

bool NetworkSetup::AcceptsInFolderBox(QChar c)
{
    return !QStringLiteral("\\*?<>|,\"").contains(c);
}

void NetworkSetup::SetDataFoldersUnder(const QString& admin)
{
    Options.PicSetsFolder = Under(admin, "storypicsets");
    Options.SymbolsFolder = Under(admin, "symbols");
    Options.EndingsFolder = Under(admin, "endings");
}

bool NetworkSetup::WritePathFileOrTell()
{
    if (WritePathFile(AdminFolder)) return true;
    StdMessageBox(QStringLiteral("Fablewick could not write the file that remembers where its admin folder is "
                                 "(FWpath.fwp) in this folder:\r\n%1\r\nThe admin folder has not been changed. To "
                                 "change it you need to be able to write to the application folder once.")
                      .arg(ApplicationFolder),
                  MsgIcon::Exclamation, kFileProblem);
    return false;
}

void NetworkSetup::UseApplicationFolder()
{
    if (RefusedName(WithoutTrailingSlash(CleanPath(ApplicationFolder)))) return;
    m_previousAdmin = AdminFolder;
    const QString previousSaved = Options.SavedStoriesFolder;
    MarkChanged();
    AdminFolder = WithoutTrailingSlash(CleanPath(ApplicationFolder));
    if (Options.SavedStoriesFolder == Under(AdminFolder, "saved stories") && m_previousAdmin == AdminFolder) {
        StdMessageBox(QStringLiteral("Everything is fine."), MsgIcon::Information,
                      QStringLiteral("Fablewick admin message"));
        SetDataFoldersUnder(AdminFolder);
        CheckFolders();
        return;
    }
    if (Location() == ChosenFolder) Options.SavedStoriesFolder = Under(AdminFolder, "saved stories");
    // The change counts only once the path file names the new folder.
    if (!OkToWrite(AdminFolder, false) || !WritePathFileOrTell()) {
        AdminFolder = m_previousAdmin;
        Options.SavedStoriesFolder = previousSaved;
        return;
    }
    SetDataFoldersUnder(AdminFolder);
    CheckFolders();
    const QString title = QStringLiteral("Fablewick Admin/Save folder");
    StdMessageBox(QStringLiteral("Plotweave's admin. folder is: ") + ApplicationFolder, MsgIcon::Information, title);
    StdMessageBox(QStringLiteral("Plotweave's Story Save folder is: ") + Options.SavedStoriesFolder,
                  MsgIcon::Information, title);
    m_adminCaption = QStringLiteral("Current admin path is: ") + AdminFolder;
}

void NetworkSetup::UseNewFolder(QString& typed, const CopyProgressFn& progress)
{
    if (RefusedName(WithoutTrailingSlash(CleanPath(typed)))) return;
    m_previousAdmin = AdminFolder;
    typed = CleanPath(typed + QLatin1Char('/'));
    AdminFolder = WithoutTrailingSlash(typed);
    if (!ItemExists(AdminFolder)) {
        MakeAnyDirectory(CleanPath(AdminFolder + QLatin1Char('/')));
        StdMessageBox(QStringLiteral("Created Directory: ") + typed, MsgIcon::Information,
                      QStringLiteral("Fablewick Save setup"));
    }
    if (!OkToWrite(AdminFolder, true)) {
        MyMessageBox(QStringLiteral("Not a writable folder"),
                     QStringLiteral("The folder you have chosen does not have write access. The new path has not been "
                                    "saved."),
                     false, false, true);
        AdminFolder = m_previousAdmin;
        return;
    }
    MarkChanged();
    for (const char* name : {"saved stories", "storypicsets", "symbols", "endings"}) {
        const QString folder = Under(AdminFolder, name);
        if (!ItemExists(folder)) QDir().mkdir(folder);
    }
    if (m_previousAdmin == AdminFolder) {
        StdMessageBox(QStringLiteral("Your previous admin path and your new one are the same: ") + AdminFolder +
                          QStringLiteral(". No change required"),
                      MsgIcon::Information, QStringLiteral("Fablewick admin message"));
        return;
    }
    if (!WritePathFileOrTell()) {
        AdminFolder = m_previousAdmin;
        return;
    }
    m_adminCaption = QStringLiteral("Current admin folder is: ") + AdminFolder;

    // Everything that is copied, measured first so that the progress covers it all.
    struct Copy {
        QString source;
        QString destination;
        QString* field;   // the setting that names the copy, if any
        qint64 size = 0;
    };
    QList<Copy> copies;
    for (auto [name, field] : {std::pair{"storypicsets", &Options.PicSetsFolder},
                               std::pair{"symbols", &Options.SymbolsFolder},
                               std::pair{"endings", &Options.EndingsFolder}})
        copies.append({Under(m_previousAdmin, name), AdminFolder, field});
    const bool movesStories = Location() == ChosenFolder;
    const QString newSaved = Under(AdminFolder, "saved stories");
    if (movesStories) {
        for (const QString& story : m_storyNames)
            copies.append({CleanPath(Options.SavedStoriesFolder + QLatin1Char('/') + story), newSaved, nullptr});
    }
    qint64 total = 0;
    if (progress) {
        for (Copy& c : copies) total += c.size = FolderContentSize(c.source);
    }
    qint64 before = 0;
    m_copying = true;
    for (Copy& c : copies) {
        CopyProgressFn step;
        if (progress) step = [&](const CopyProgress& p) { progress({before + p.done, total, p.current}); };
        CopyFolder(c.source, c.destination, step);
        before += c.size;
        if (c.field) *c.field = CleanPath(AdminFolder + QLatin1Char('/') + QFileInfo(c.source).fileName());
    }
    m_copying = false;
    if (movesStories) {
        Options.SavedStoriesFolder = newSaved;
        StdMessageBox(QStringLiteral("The Saved stories folder has been changed to ") + AdminFolder +
                          QStringLiteral("/saved stories. If this is not pupil writeable, change the settings in the "
                                         "right-hand box."),
                      MsgIcon::Information, QStringLiteral("Changing Saved stories location"));
    }
    SaveOptions();
}

QString NetworkSetup::WhyItStaysOpen() const
{
    if (!m_copying) return {};
    return QStringLiteral("Please wait: the folders are still being copied. You can close this screen when the "
                          "copying has finished.");
}

bool NetworkSetup::ChooseStoryLocation(StoryLocation location, bool byUser)
{
    const QString documents = location == EachUsersDocuments ? GetSpecialFolder(CSIDL_PERSONAL) : QString();
    if (byUser && RefusedName(documents)) return false;
    if (byUser) MarkChanged();
    switch (location) {
    case EachUsersDocuments:
        Options.UseMyDocuments = true;
        Options.UseManualStoryPath = false;
        Options.SavedStoriesFolder = documents;
        break;
    case TypedFolder:
        Options.UseMyDocuments = false;
        Options.UseManualStoryPath = true;
        break;
    case ChosenFolder:
        Options.UseMyDocuments = false;
        Options.UseManualStoryPath = false;
        break;
    }
    return true;
}

bool NetworkSetup::UseTypedStoryFolder(QString& typed)
{
    if (RefusedName(CleanPath(typed))) return false;
    typed = CleanPath(typed + QLatin1Char('/'));
    Options.SavedStoriesFolder = typed;
    MarkChanged();
    return true;
}

bool NetworkSetup::ChooseStoryFolder(const QString& folder)
{
    if (RefusedName(folder)) return false;
    Options.SavedStoriesFolder = folder;
    MarkChanged();
    return true;
}

bool NetworkSetup::SaveAndUse()
{
    if (!OkToWrite(Options.SavedStoriesFolder, true)) {
        if (Location() != ChosenFolder) {
            StdMessageBox(QStringLiteral("Fablewick was unable to check the location you have set for saving as you are "
                                         "not logged on as a pupil. To check it yourself you should log on as a pupil "
                                         "and try the Tell Story screen."),
                          MsgIcon::Exclamation, QStringLiteral("Save location warning"));
        } else {
            StdMessageBox(QStringLiteral("Fablewick can't save into the saved stories folder you have chosen. This needs "
                                         "to be changed before you finish here."),
                          MsgIcon::Exclamation, QStringLiteral("Fablewick problem"));
            return false;
        }
    }
    // Settings are shared through the admin folder: someone who cannot write there (a
    // pupil, say) is told at once that the changes stay on this computer, for now.
    if (m_changed && !CanSaveOptions()) {
        StdMessageBox(QStringLiteral("Fablewick can't write to its admin folder:\r\n%1\r\nThe changes made here will be "
                                     "used until Fablewick ends, but they can't be saved for everyone. Ask a teacher "
                                     "who can write to that folder to make them.")
                          .arg(AdminFolder),
                      MsgIcon::Exclamation, kFileProblem);
    }
    return true;
}

void NetworkSetup::Cancel()
{
    AdminFolder = m_openedAdmin;
    Options.SavedStoriesFolder = m_openedSaved;
}
