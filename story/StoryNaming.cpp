#include "story/StoryNaming.h"
#include "formats/Globals.h"
#include "platform/modFiling.h"
#include "story/TypingFiles.h"
#include "story/StoryHandle.h"
#include "story/StoryRemoval.h"
#include "story/CutShortStories.h"
#include "story/TellingMark.h"

#include <QDateTime>
#include <QStringList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

QString RefusedNameMessage() { return QCoreApplication::translate("StoryNaming", "Fablewick cannot use that name for a story. Please choose a shorter or different name."); }
QString BeingToldMessage() { return QCoreApplication::translate("StoryNaming", "Someone is telling a story with that name right now. Please choose another name."); }

namespace {
// The longest file name the file systems take, in bytes.
constexpr int LongestFileName = 255;

QString WithoutTrailingSlash(QString path)
{
    path = CleanPath(path);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

QString DoSaveError(int number, const QString& description)
{
    return QCoreApplication::translate("StoryNaming", "Error %1 (%2) in procedure DoSave of Form frmNameStory").arg(number).arg(description);
}

// The story's recording as it stands: "story.wav", or the one wave file an earlier try
// already renamed; empty when the story has none.
// Only a plain file of one name counts: a link planted as the recording is none.
QByteArray CurrentRecording(const StoryHandle& story)
{
    if (story.HasFile("story.wav")) return "story.wav";
    QByteArrayList waves;
    for (const QByteArray& name : story.Names())
        if (name.toLower().endsWith(".wav") && story.HasFile(name)) waves << name;
    return waves.size() == 1 ? waves.first() : QByteArray();
}
}

bool IsRefusedNameCharacter(QChar c)
{
    static const QString refused = QStringLiteral("\\/:*?<>|,\"");
    return refused.contains(c);
}

QString FilterStoryName(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (!IsRefusedNameCharacter(c)) out.append(c);
    return out;
}

QString RefusedCharactersNote(const QString& text, QString& told)
{
    for (const QChar c : text)
        if (IsRefusedNameCharacter(c) && !told.contains(c)) told.append(c);
    if (told.isEmpty()) return QString();
    QStringList shown;
    for (const QChar c : told) shown << QString(c);
    return QCoreApplication::translate("StoryNaming", "A name can't have %1 in it.").arg(shown.join(QLatin1Char(' ')));
}

QString StoryFolderForName(const QString& name)
{
    return CleanPath(Options.SavedStoriesFolder + QLatin1Char('/') + name + QStringLiteral(".story"));
}

NameCheck CheckStoryName(const QString& name)
{
    if (name.isEmpty()) return NameCheck::Empty;
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)) ||
        (name + QStringLiteral(".story")).toUtf8().size() > LongestFileName ||
        (name + QStringLiteral(".wav")).toUtf8().size() > LongestFileName)
        return NameCheck::Refused;
    const QString folder = StoryFolderForName(name);
    if (!TempStoryFolder.isEmpty() && folder == WithoutTrailingSlash(TempStoryFolder)) return NameCheck::OwnFolder;
    if (OkToRead(folder)) return IsBeingTold(folder) ? NameCheck::BeingTold : NameCheck::Taken;
    return NameCheck::Free;
}

QString StoryFolderFingerprint(const QString& storyFolder)
{
    const QString folder = WithoutTrailingSlash(storyFolder);
    const QFileInfo self(folder);
    if (!self.exists()) return {};
    QString print = QString::number(self.lastModified().toMSecsSinceEpoch());
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& e : entries) {
        // The telling mark is refreshed while the folder is otherwise unchanged.
        if (e.fileName() == TellingMarkName) continue;
        print += QStringLiteral("|%1:%2:%3").arg(e.fileName()).arg(e.size()).arg(e.lastModified().toMSecsSinceEpoch());
    }
    return print;
}

NamingResult RemoveExistingStory(const QString& storyFolder)
{
    NamingResult result;
    const QString folder = WithoutTrailingSlash(storyFolder);
    const QString parent = WithoutTrailingSlash(Options.SavedStoriesFolder);
    const QString cannot = QCoreApplication::translate("StoryNaming", "Fablewick could not remove the old story with that name. Please choose "
                                          "another name.");
    // Only a story folder of the saved stories folder, never the story being saved, and
    // never one that someone is telling a story into.
    if (!folder.endsWith(QStringLiteral(".story")) || QFileInfo(folder).path() != parent ||
        folder == WithoutTrailingSlash(TempStoryFolder)) {
        result.message = cannot;
        return result;
    }
    if (IsBeingTold(folder)) {
        result.message = BeingToldMessage();
        return result;
    }
    // Pupils may write in the saved stories folder: the removal works through a handle on
    // the story folder and never leaves it, whatever is swapped in meanwhile. It goes whole
    // or not at all: a story that holds subfolders is left as it was. A stale telling mark
    // goes with the story.
    const StoryRemoval removal = RemoveStoryWhole(folder);
    result.ok = removal.ok();
    if (!result.ok) result.message = cannot;
    return result;
}

NamingResult DoSaveFiles(const QString& name)
{
    NamingResult result;
    switch (CheckStoryName(name)) {
    case NameCheck::Empty: return result;
    case NameCheck::Refused: result.message = RefusedNameMessage(); return result;
    default: break;
    }
    const QString folder = WithoutTrailingSlash(TempStoryFolder);
    const StoryHandle story(folder);
    if (folder.isEmpty() || !story.ok()) {
        result.message = DoSaveError(76, QCoreApplication::translate("StoryNaming", "Path not found"));
        return result;
    }
    const QString target = StoryFolderForName(name);
    if (target != folder && (QFileInfo::exists(target) || QFileInfo(target).isSymLink())) {
        result.message = DoSaveError(58, QCoreApplication::translate("StoryNaming", "File already exists"));
        return result;
    }

    // The recording takes the story's name (a story with no recording is saved without).
    // Renamed within the story folder's handle, never replacing (a link planted under the
    // new name keeps it) and never by a copy.
    const QByteArray recording = CurrentRecording(story);
    const QByteArray named = QFile::encodeName(name + QStringLiteral(".wav"));
    if (!recording.isEmpty() && recording != named && story.RenameFile(recording, named) != 0) {
        result.message = DoSaveError(75, QCoreApplication::translate("StoryNaming", "Path/File access error"));
        return result;
    }

    // Typing made while the story was told follows it to its new name (a typing screen
    // elsewhere finds the story again by the name it notes).
    if (target != folder) {
        NoteStoryFolderName(folder);
        const StoryHandle stories(FolderOfStoryFile(folder));
        if (stories.RenameFolderInto(NameOfStoryFile(folder), stories, NameOfStoryFile(target)) != 0) {
            result.message = DoSaveError(75, QCoreApplication::translate("StoryNaming", "Path/File access error"));
            return result;
        }
    }
    // Named, whatever the name: never taken for a story whose telling was cut short (the
    // pupil may have given it the random name it had).
    NoteStoryNamed(target, name);
    UnmarkTelling(target);
    KeptTypingTakesNewName(target);
    CurrentStoryFolder = target;
    TempStoryFolder = target + QLatin1Char('/');
    TempStoryName = name;
    result.ok = true;
    return result;
}

void KeepStoryUnderRandomName()
{
    CurrentStoryFolder = WithoutTrailingSlash(TempStoryFolder);
    // The pupil chose to keep it so: it is not offered for naming again this time.
    LeaveCutShortStory(CurrentStoryFolder);
}
