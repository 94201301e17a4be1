/*
 * Implements the network setup screen's choices without its widgets, working directly on
 * AdminFolder and the Options fields. Open snapshots those fields and the path file so that Cancel
 * can put them back, and each button handler refuses names the options file cannot hold before it
 * changes anything. UseNewFolder checks the new admin folder, then hands the copying to MoveData.
 * MoveData fills one MoveTarget per data folder through a hidden working folder and switches the
 * settings and the path file only after every copy has been checked. On any failure or stop, the
 * targets' destructors take the copies away again.
 */
#include "network/NetworkSetup.h"
#include "formats/Globals.h"
#include "widgets/MessageBoxes.h"
#include "formats/Options.h"
#include "platform/UserFolders.h"
#include "formats/PathFile.h"
#include "formats/DataFolders.h"
#include "widgets/Navigation.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "platform/files/FolderSharing.h"
#include "platform/files/TreeCompare.h"
#include "platform/files/TreeCopy.h"
#include "story/StoryList.h"
#include "story/TellingMark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Drops one trailing slash unless the whole string is "/": "D:/fw/" becomes "D:/fw", and "/" stays
// as it is.
QString WithoutTrailingSlash(QString folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

// Joins and cleans, so Under("D:/fw/", "symbols") and Under("D:/fw", "symbols") give the same
// path.
QString Under(const QString& folder, const char* name)
{
    return CleanPath(folder + QLatin1Char('/') + QLatin1String(name));
}

// The story folders' names (ending and all, as this screen lists and copies them), by the
// rule every story list follows.
QStringList StoryFolderNames(const QString& savedStories)
{
    // Each listed name gets ".story" appended, e.g. "Dragons" becomes "Dragons.story", so the
    // names match the folders on disk.
    QStringList names = ListStoryNames(savedStories);
    for (QString& name : names) name += QLatin1String(".story");
    return names;
}

// True when the options file can be saved: its folder, or the file itself, can be written.
bool CanSaveOptions()
{
    // Either test is enough: a writable admin folder lets the file be created, and a writable
    // existing file can be replaced.
    return OkToWrite(AdminFolder, true) || QFileInfo(OptionsFilePath()).isWritable();
}

QString kFileProblem() { return QCoreApplication::translate("NetworkSetup", "Fablewick file problem"); }

// A folder whose name the options and path files cannot hold is refused, in plain words.
bool RefusedName(const QString& folder)
{
    // Returns true only after the message has been shown, so callers just return and nothing has
    // changed yet.
    if (FitsOptionsFile(folder)) return false;
    StdMessageBox(FolderNameProblem(folder), MsgIcon::Exclamation, kFileProblem());
    return true;
}
}

// Snapshot for Cancel: every field that any handler here may change is recorded before the first
// change.
void NetworkSetup::Open()
{
    m_openedAdmin = AdminFolder;
    m_openedSaved = Options.SavedStoriesFolder;
    m_openedPicSets = Options.PicSetsFolder;
    m_openedSymbols = Options.SymbolsFolder;
    m_openedEndings = Options.EndingsFolder;
    m_openedMyDocuments = Options.UseMyDocuments;
    m_openedManual = Options.UseManualStoryPath;
    QFile pathFile(PathFileWritePath());
    // A path file that cannot be opened counts as absent, so Cancel will remove it rather than
    // rewrite it.
    m_hadPathFile = pathFile.open(QIODevice::ReadOnly);
    // At most 64 KiB is kept, and Cancel writes back exactly these bytes.
    m_openedPathFile = m_hadPathFile ? pathFile.read(64 * 1024) : QByteArray();
    m_pathFileWritten = false;
    m_previousAdmin = AdminFolder;
    m_changed = false;
    m_adminCaption = AdminFolder;
    m_storyNames.clear();
    // Stories are listed only for ChosenFolder, the one location a move takes stories along from.
    if (Location() == ChosenFolder) m_storyNames = StoryFolderNames(Options.SavedStoriesFolder);
}

NetworkSetup::StoryLocation NetworkSetup::Location() const
{
    // UseMyDocuments wins when both flags are set; with neither set, the location is the chosen
    // folder.
    if (Options.UseMyDocuments) return EachUsersDocuments;
    if (Options.UseManualStoryPath) return TypedFolder;
    return ChosenFolder;
}

bool NetworkSetup::AcceptsInFolderBox(QChar c)
{
    // Refuses backslash, "*", "?", "<", ">", "|", comma and double quote; "/" is allowed as the
    // separator.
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
    if (WritePathFile(AdminFolder)) {
        // Recorded so that Cancel knows it has a path file to restore.
        m_pathFileWritten = true;
        return true;
    }
    StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick could not write the file that remembers where its admin folder is "
                                 "(FWpath.fwp) in this folder:\r\n%1\r\nThe admin folder has not been changed. To "
                                 "change it you need to be able to write to that folder.")
                      .arg(PathFileFolder()),
                  MsgIcon::Exclamation, kFileProblem());
    return false;
}

void NetworkSetup::UseApplicationFolder()
{
    // The name is checked before any state changes, so a refusal leaves the screen as it was.
    if (RefusedName(WithoutTrailingSlash(CleanPath(ApplicationFolder)))) return;
    m_previousAdmin = AdminFolder;
    const QString previousSaved = Options.SavedStoriesFolder;
    MarkChanged();
    AdminFolder = WithoutTrailingSlash(CleanPath(ApplicationFolder));
    // The application folder is already the admin folder and the saved stories sit under it: only
    // the data folder paths are refreshed, and no path file is written.
    if (Options.SavedStoriesFolder == Under(AdminFolder, "saved stories") && m_previousAdmin == AdminFolder) {
        StdMessageBox(QCoreApplication::translate("NetworkSetup", "Everything is fine."), MsgIcon::Information,
                      QCoreApplication::translate("NetworkSetup", "Fablewick admin message"));
        SetDataFoldersUnder(AdminFolder);
        if (CheckDataFolders()) ShowStartupProblems();
        return;
    }
    // Saved stories follow the admin folder only for ChosenFolder; document and typed locations
    // keep their folder.
    if (Location() == ChosenFolder) Options.SavedStoriesFolder = Under(AdminFolder, "saved stories");
    // The change counts only once the path file names the new folder.
    if (!OkToWrite(AdminFolder, false) || !WritePathFileOrTell()) {
        AdminFolder = m_previousAdmin;
        Options.SavedStoriesFolder = previousSaved;
        return;
    }
    SetDataFoldersUnder(AdminFolder);
    if (CheckDataFolders()) ShowStartupProblems();
    const QString title = QCoreApplication::translate("NetworkSetup", "Fablewick Admin/Save folder");
    StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick's admin. folder is: ") + ApplicationFolder, MsgIcon::Information, title);
    StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick's Story Save folder is: ") + Options.SavedStoriesFolder,
                  MsgIcon::Information, title);
    m_adminCaption = QCoreApplication::translate("NetworkSetup", "Current admin path is: ") + AdminFolder;
}

namespace {
// True when the path file can be replaced: tried, and nothing written.
bool PathFileCanBeWritten()
{
    // Without the path file's folder, the test falls back to whether the application folder can be
    // written.
    if (!QFileInfo(PathFileFolder()).isDir()) return OkToWrite(ApplicationFolder, true);
    QSaveFile file(PathFileWritePath());
    // QSaveFile writes to a temporary file, and cancelWriting discards it, so the existing path
    // file is never touched by this test.
    const bool can = file.open(QIODevice::WriteOnly);
    file.cancelWriting();
    return can;
}

// Story folders in the saved stories folder now, each looked at itself: a share may leave
// an entry's kind unsaid, and a link or file is never copied as a story.
QStringList StoriesNow(const QString& savedStories)
{
    QStringList stories = StoryFolderNames(savedStories);
    stories.removeIf([&](const QString& name) {
        // Keeps only entries that StoryFolderAt reports as a story folder; links, files and
        // entries it cannot classify as stories drop out.
        return StoryFolderAt(savedStories + QLatin1Char('/') + name) != StoryFolderKind::Story;
    });
    return stories;
}
}

void NetworkSetup::UseNewFolder(QString& typed, const CopyProgressFn& progress, const std::function<bool()>& goOn)
{
    if (RefusedName(WithoutTrailingSlash(CleanPath(typed)))) return;
    m_previousAdmin = AdminFolder;
    // typed keeps a trailing slash while AdminFolder drops it: "D:/school/fw" gives typed
    // "D:/school/fw/" and AdminFolder "D:/school/fw".
    typed = CleanPath(typed + QLatin1Char('/'));
    AdminFolder = WithoutTrailingSlash(typed);
    if (!ItemExists(AdminFolder)) {
        MakeAnyDirectory(CleanPath(AdminFolder + QLatin1Char('/')));
        StdMessageBox(QCoreApplication::translate("NetworkSetup", "Created Directory: ") + typed, MsgIcon::Information,
                      QCoreApplication::translate("NetworkSetup", "Fablewick Save setup"));
    }
    // Checked before MarkChanged, so an unwritable folder leaves Changed() as it was.
    if (!OkToWrite(AdminFolder, true)) {
        MyMessageBox(QCoreApplication::translate("NetworkSetup", "Not a writable folder"),
                     QCoreApplication::translate("NetworkSetup", "The folder you have chosen does not have write access. The new path has not been "
                                    "saved."),
                     false, false, true);
        AdminFolder = m_previousAdmin;
        return;
    }
    // Kept so that a move that fails or is stopped leaves Changed() as it was before the click.
    const bool wasChanged = m_changed;
    MarkChanged();
    if (m_previousAdmin == AdminFolder) {
        // Same folder: any missing data folder is made in place, and nothing is copied or written
        // to the path file.
        for (const char* name : {"saved stories", "storypicsets", "symbols", "endings"}) {
            const QString folder = Under(AdminFolder, name);
            if (!ItemExists(folder)) QDir().mkdir(folder);
        }
        StdMessageBox(QCoreApplication::translate("NetworkSetup", "Your previous admin path and your new one are the same: %1. No change required")
                          .arg(AdminFolder),
                      MsgIcon::Information, QCoreApplication::translate("NetworkSetup", "Fablewick admin message"));
        return;
    }
    const QString newAdmin = AdminFolder;
    // Until the move is whole, everything stays on the old folder.
    AdminFolder = m_previousAdmin;
    if (!PathFileCanBeWritten()) {
        // This writes the path file naming the old, still current folder, so a success moves
        // nothing and a failure shows the usual message.
        WritePathFileOrTell();   // says why, in the words it always uses
        m_changed = wasChanged;
        return;
    }
    // WhyItStaysOpen reads this flag, so the screen refuses to close while the copy runs.
    m_copying = true;
    const bool moved = MoveData(newAdmin, progress, goOn);
    m_copying = false;
    if (!moved) {
        m_changed = wasChanged;
        return;
    }
    // After a successful move, AdminFolder already holds the new folder.
    m_adminCaption = QCoreApplication::translate("NetworkSetup", "Current admin folder is: ") + AdminFolder;
    if (Location() == ChosenFolder)
        StdMessageBox(QCoreApplication::translate("NetworkSetup", "The Saved stories folder has been changed to %1. If this is not "
                                                                  "pupil writeable, change the settings in the right-hand box.")
                          .arg(AdminFolder + QStringLiteral("/saved stories")),
                      MsgIcon::Information, QCoreApplication::translate("NetworkSetup", "Changing Saved stories location"));
}

namespace {
// One of the four data folders of the new admin folder, being filled by a move: what is
// copied goes first into a working folder inside it (made as the folder makes its own, so
// that copies take its group and modes), and each copy is renamed to its own name there
// once everything is on the disk and checked. Until then a failure or a stop takes it all
// away again, and the folder itself too when the move made it.
class MoveTarget {
public:
    explicit MoveTarget(const QString& folder) : m_folder(folder)
    {
        // m_made is set only when this object created the folder, so the destructor never removes
        // a folder that existed before.
        m_made = MakeNewFolder(folder) == NewFolder::Made;
        // A missing folder, or one that is a link, leaves m_work empty and ok() false.
        if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink()) return;
        // Up to 100 random names are tried, so a name clash only costs another try. Each name is 8
        // hex digits, e.g. ".fablewick-move-0000abcd".
        for (int attempt = 0; attempt < 100 && m_work.isEmpty(); ++attempt) {
            const QString work = folder + QStringLiteral("/.fablewick-move-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            if (MakeNewFolder(work) == NewFolder::Made) m_work = work;
        }
    }
    ~MoveTarget()
    {
        // The order matters: renamed entries go back into the working folder first, and the whole
        // working folder is then removed with them.
        if (!m_kept) takeBack();
        if (!m_work.isEmpty()) QDir(m_work).removeRecursively();
        // rmdir fails on a folder that is not empty, so data put there by others survives.
        if (m_made && !m_kept) QDir().rmdir(m_folder);   // only while empty
    }
    bool ok() const { return !m_work.isEmpty(); }
    QString work() const { return m_work; }
    QString folder() const { return m_folder; }
    // Renames each copy to its name in the folder; one whose name is taken there already
    // (data the new folder had before) is added to what is there instead. The first
    // thing that could not be put in place, or empty.
    QString place(const TreeCopyWatch& watch)
    {
        const QDir work(m_work);
        // Hidden and system entries are included, so nothing is left behind in the working folder.
        for (const QString& name : work.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString from = work.filePath(name), to = m_folder + QLatin1Char('/') + name;
            // Renames only when the name is free; QFileInfo::exists follows links, so a dangling
            // link is checked separately. Otherwise the entry is merged with CopyTree.
            if (!QFileInfo::exists(to) && !QFileInfo(to).isSymLink() &&
                std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
                m_placed << name;
                continue;
            }
            const QStringList failed = CopyTree(from, m_folder, watch);
            // The first path CopyTree failed on; failing that, the first item that the comparison
            // finds missing from the merged copy.
            const QString missing = failed.isEmpty() ? FirstMissingFromCopy(from, to) : failed.first();
            if (!missing.isEmpty()) return missing;
        }
        return {};
    }
    // What place() renamed goes back into the working folder.
    void takeBack()
    {
        // Rename failures are ignored here; whatever stays in the folder is not taken back.
        for (const QString& name : std::as_const(m_placed))
            std::rename(QFile::encodeName(m_folder + QLatin1Char('/') + name).constData(),
                        QFile::encodeName(m_work + QLatin1Char('/') + name).constData());
        m_placed.clear();
    }
    void keep() { m_kept = true; }

private:
    QString m_folder;
    QString m_work;
    QStringList m_placed;
    bool m_made = false;
    bool m_kept = false;
};
}

bool NetworkSetup::MoveData(const QString& newAdmin, const CopyProgressFn& progress, const std::function<bool()>& goOn)
{
    const QString fileProblem = QCoreApplication::translate("NetworkSetup", "Fablewick could not copy this to the new admin folder:\r\n%1\r\n"
                                               "Nothing has been changed: Fablewick still uses the admin folder\r\n%2");
    // A stop is asked for only when goOn was given and returns false.
    const auto stopped = [&] { return goOn && !goOn(); };
    const bool movesStories = Location() == ChosenFolder;
    const QString oldSaved = Options.SavedStoriesFolder;

    struct Copy {
        QString source;
        int target;   // index in targets
    };
    QList<Copy> copies;
    const char* names[4] = {"storypicsets", "symbols", "endings", "saved stories"};
    // Only the first three names are data folders copied entry by entry; index 3, saved stories,
    // receives story folders only.
    for (int i = 0; i < 3; ++i) {
        const QString source = Under(m_previousAdmin, names[i]);
        if (!QFileInfo(source).isDir()) continue;
        const QDir dir(source);
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            copies.append({dir.filePath(entry), i});
    }
    // A new admin folder inside the data it takes would be copied into itself, endlessly.
    const QString realNew = QFileInfo(newAdmin).canonicalFilePath();
    for (int i = 0; i < 3; ++i) {
        const QString source = Under(m_previousAdmin, names[i]);
        const QString realSource = QFileInfo(source).canonicalFilePath();
        // Canonical paths see through links. The added "/" keeps "/srv/fw/symbolsX" from counting
        // as inside "/srv/fw/symbols", while "/srv/fw/symbols/new" is refused.
        if (!realSource.isEmpty() && (realNew == realSource || realNew.startsWith(realSource + QLatin1Char('/')))) {
            StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick can't copy a folder into itself. It did not copy\r\n%1\r\ninto\r\n%2")
                              .arg(source, newAdmin),
                          MsgIcon::Exclamation, kFileProblem());
            return false;
        }
    }
    // If any target fails, returning destroys the ones already made, which removes what they
    // created.
    std::vector<std::unique_ptr<MoveTarget>> targets;
    for (const char* name : names) {
        targets.push_back(std::make_unique<MoveTarget>(Under(newAdmin, name)));
        if (!targets.back()->ok()) {
            StdMessageBox(fileProblem.arg(targets.back()->folder(), AdminFolder), MsgIcon::Exclamation, kFileProblem());
            return false;
        }
    }
    QStringList storiesCopied;
    if (movesStories) {
        for (const QString& story : StoriesNow(oldSaved)) {
            const QString source = CleanPath(oldSaved + QLatin1Char('/') + story);
            // Stories being told are skipped here and picked up by the waiting loop below.
            if (IsBeingTold(source)) continue;   // copied once its telling is over
            copies.append({source, 3});
            storiesCopied << story;
        }
    }
    qint64 total = 0, done = 0;
    // Total bytes are summed up front, so the progress shows done against total; stories found
    // later add to the total.
    for (const Copy& c : copies) total += QFileInfo(c.source).isDir() ? FolderContentSize(c.source) : QFileInfo(c.source).size();
    TreeCopyWatch watch;
    watch.beforeFile = [&](const QString& file) {
        if (progress) progress({done, total, file});
    };
    watch.afterFile = [&](qint64 bytes) { done += bytes; };
    watch.goOn = [&] { return !stopped(); };
    watch.sync = true;
    // Each copy is checked against its source after copying, and a problem is reported as a path
    // under the source.
    const auto copyOne = [&](const Copy& c) {
        if (stopped()) return false;
        const QString into = targets[size_t(c.target)]->work();
        const QStringList failed = CopyTree(c.source, into, watch);
        if (stopped()) return false;
        QString missing = failed.value(0);
        if (missing.isEmpty()) {
            const QString inCopy = FirstMissingFromCopy(c.source, into + QLatin1Char('/') + QFileInfo(c.source).fileName());
            if (!inCopy.isEmpty()) missing = c.source + QLatin1Char('/') + inCopy;
        }
        if (missing.isEmpty()) return true;
        StdMessageBox(fileProblem.arg(missing, AdminFolder), MsgIcon::Exclamation, kFileProblem());
        return false;
    };
    // The first failed copy stops the move, and the targets' destructors undo what was copied.
    for (const Copy& c : copies)
        if (!copyOne(c)) return false;

    // Stories told meanwhile, and those being told when the move began: each is waited for
    // until its telling is over, then copied, so none stays behind in the old folder.
    while (movesStories) {
        // Each pass lists the stories again, so a story saved during the move is copied too; the
        // loop ends on the first pass that finds none being told, polling every 100 ms.
        bool beingTold = false;
        for (const QString& story : StoriesNow(oldSaved)) {
            if (storiesCopied.contains(story)) continue;
            const QString source = CleanPath(oldSaved + QLatin1Char('/') + story);
            if (IsBeingTold(source)) {
                beingTold = true;
                continue;
            }
            total += FolderContentSize(source);
            if (!copyOne({source, 3})) return false;
            storiesCopied << story;
        }
        if (!beingTold) break;
        if (progress) progress({done, total, QCoreApplication::translate("NetworkSetup", "Waiting for a story being told to be finished")});
        // The stop is checked on each pass, so waiting for a telling never blocks a cancel.
        if (stopped()) return false;
        QThread::msleep(100);
    }
    // Reports full progress once, even when nothing had to be copied.
    if (progress) progress({total, total, QString()});
    if (stopped()) return false;

    // Into place, then the settings in the new folder, then the path file, by rename: the
    // very last step.
    for (auto& target : targets) {
        // A placing failure returns false, and the destructors rename the placed entries back into
        // the working folders.
        const QString missing = target->place(watch);
        if (!missing.isEmpty()) {
            StdMessageBox(fileProblem.arg(missing, AdminFolder), MsgIcon::Exclamation, kFileProblem());
            return false;
        }
    }
    const QString oldAdmin = AdminFolder;
    const QString picSets = Options.PicSetsFolder, symbols = Options.SymbolsFolder, endings = Options.EndingsFolder;
    AdminFolder = newAdmin;
    SetDataFoldersUnder(AdminFolder);
    if (movesStories) Options.SavedStoriesFolder = Under(AdminFolder, "saved stories");
    // Options are saved only after the settings point at the new folder; if the options or the
    // path file fail, every field is restored.
    if (!SaveOptions() || !WritePathFileOrTell()) {
        AdminFolder = oldAdmin;
        Options.PicSetsFolder = picSets;
        Options.SymbolsFolder = symbols;
        Options.EndingsFolder = endings;
        Options.SavedStoriesFolder = oldSaved;
        return false;
    }
    // keep() stops the destructors from taking back placed data; they still remove the working
    // folders.
    for (auto& target : targets) target->keep();
    return true;
}

QString NetworkSetup::WhyItStaysOpen() const
{
    // Empty except while MoveData runs.
    if (!m_copying) return {};
    return QCoreApplication::translate("NetworkSetup", "Please wait: the folders are still being copied. You can close this screen when the "
                          "copying has finished.");
}

bool NetworkSetup::ChooseStoryLocation(StoryLocation location, bool byUser)
{
    const QString documents = location == EachUsersDocuments ? GetSpecialFolder(CSIDL_PERSONAL) : QString();
    // byUser false is used to match the settings on opening, so it neither checks the name nor
    // counts as a change.
    if (byUser && RefusedName(documents)) return false;
    if (byUser) MarkChanged();
    switch (location) {
    case EachUsersDocuments:
        Options.UseMyDocuments = true;
        Options.UseManualStoryPath = false;
        // Only this location sets the folder itself; the typed and chosen locations keep the
        // current folder until one is typed or chosen.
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
    // The name is checked before typed is rewritten, and the stored folder keeps its trailing
    // slash, unlike the admin folder.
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
    // An unwritable folder blocks closing only for the chosen folder; a documents or typed
    // location is only warned about, since it is checked as the admin here, not as a pupil.
    if (!OkToWrite(Options.SavedStoriesFolder, true)) {
        if (Location() != ChosenFolder) {
            StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick was unable to check the location you have set for saving as you are "
                                         "not logged on as a pupil. To check it yourself you should log on as a pupil "
                                         "and try the Tell Story screen."),
                          MsgIcon::Exclamation, QCoreApplication::translate("NetworkSetup", "Save location warning"));
        } else {
            StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick can't save into the saved stories folder you have chosen. This needs "
                                         "to be changed before you finish here."),
                          MsgIcon::Exclamation, QCoreApplication::translate("NetworkSetup", "Fablewick problem"));
            return false;
        }
    }
    // Settings are shared through the admin folder: someone who cannot write there (a
    // pupil, say) is told at once that the changes stay on this computer, for now.
    if (m_changed && !CanSaveOptions()) {
        StdMessageBox(QCoreApplication::translate("NetworkSetup", "Fablewick can't write to its admin folder:\r\n%1\r\nThe changes made here will be "
                                     "used until Fablewick ends, but they can't be saved for everyone. Ask a teacher "
                                     "who can write to that folder to make them.")
                          .arg(AdminFolder),
                      MsgIcon::Exclamation, kFileProblem());
    }
    return true;
}

void NetworkSetup::Cancel()
{
    AdminFolder = m_openedAdmin;
    Options.SavedStoriesFolder = m_openedSaved;
    Options.PicSetsFolder = m_openedPicSets;
    Options.SymbolsFolder = m_openedSymbols;
    Options.EndingsFolder = m_openedEndings;
    Options.UseMyDocuments = m_openedMyDocuments;
    Options.UseManualStoryPath = m_openedManual;
    // The path file is touched only if this session wrote it.
    if (!m_pathFileWritten) return;
    // The path file as it was: the next start uses the folder the teacher came with.
    const QString path = PathFileWritePath();
    if (!m_hadPathFile) {
        // No path file existed on opening, so it is removed again.
        QFile::remove(path);
    } else {
        QSaveFile file(path);
        // Committed only when all the saved bytes were written; otherwise QSaveFile discards the
        // temporary file and the current path file stays.
        if (file.open(QIODevice::WriteOnly) && file.write(m_openedPathFile) == m_openedPathFile.size()) file.commit();
    }
    m_pathFileWritten = false;
}
