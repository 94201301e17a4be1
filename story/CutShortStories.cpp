#include "story/CutShortStories.h"
#include "formats/Globals.h"
#include "formats/PictureFolders.h"
#include "platform/modFiling.h"
#include "story/StoryHandle.h"
#include "story/StoryList.h"
#include "story/NewStoryFolder.h"
#include "story/TellingMark.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
const QString StorySuffix = QStringLiteral(".story");

// The shortest and longest names cut from the pool, and the last place one starts.
constexpr int ShortestName = 5;
constexpr int LongestName = 10;
constexpr int LastStart = 110;

// A number added to a name whose random draws were all taken: 2, 3, ...
bool IsAddedNumber(const QString& text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char('0'))) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    return text.toLongLong(&ok) >= 2 && ok;
}
}

bool IsRandomStoryName(const QString& name)
{
    for (int start = 0; start <= LastStart; ++start) {
        for (int length = ShortestName; length <= LongestName; ++length) {
            const QString piece = FolderNamePool.mid(start, length);
            if (!name.startsWith(piece)) continue;
            const QString rest = name.mid(length);
            if (rest.isEmpty() || IsAddedNumber(rest)) return true;
        }
    }
    return false;
}

bool NoteStoryNamed(const QString& storyFolder, const QString& name)
{
    return StoryHandle(CleanFolderPath(storyFolder)).WriteFile(QByteArray(NamedStoryNote), name.toUtf8() + "\r\n");
}

namespace {
// Whether the story left at the folder is one, the folder's own age aside: how long ago
// its files changed counts only when looking for one (a claim of taking it changes the
// folder too).
enum class Age { Counts, Aside };

std::optional<CutShortStory> StoryLeftAt(const QString& storyFolder, Age age)
{
    const QString folder = CleanFolderPath(storyFolder);
    const QFileInfo self(folder);
    const QString fileName = self.fileName();
    if (!fileName.endsWith(StorySuffix) || self.isSymLink() || !self.isDir()) return std::nullopt;
    const QString name = fileName.chopped(StorySuffix.size());
    if (!IsRandomStoryName(name)) return std::nullopt;

    const TellingMarkState mark = ReadTellingMark(folder);
    if (mark == TellingMarkState::Live) return std::nullopt;

    // Named: never offered again, whatever the name given.
    if (StoryHandle(folder).FileWrittenMs(QByteArray(NamedStoryNote)) >= 0) return std::nullopt;

    bool recording = false, timing = false, named = false;
    QStringList pictures;
    qint64 changed = self.lastModified().toMSecsSinceEpoch();
    // Links are not listed: nothing planted in the folder is followed or counted.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (e.isSymLink() || !e.isFile()) continue;
        if (e.fileName() == TellingMarkName) continue;   // refreshed while nothing else changes
        changed = std::max(changed, e.lastModified().toMSecsSinceEpoch());
        if (e.fileName().startsWith(QLatin1Char('.'))) continue;
        if (e.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0) {
            recording = true;
            // A recording with the folder's own name was given it by naming (stories
            // named before naming left its note have only this to say so).
            if (e.fileName() == name + QStringLiteral(".wav")) named = true;
        } else if (e.fileName() == QStringLiteral("timing")) timing = true;
        else if (IsPictureFileName(e.fileName())) pictures << e.fileName();
    }
    if (named) return std::nullopt;
    // With no word from a mark of a program known to have ended, a folder that changed
    // a moment ago may be a telling whose mark could not be written: left alone.
    if (mark != TellingMarkState::Ended && age == Age::Counts) {
        // By the share's clock, as the files' times are.
        const qint64 since = ShareNowMs(folder) - changed;
        if (since < qint64(TellingMarkLifeSeconds) * 1000) return std::nullopt;
    }
    // A telling that never began (no recording, no timing) holds no story.
    if (!recording && !(timing && !pictures.isEmpty())) return std::nullopt;

    std::sort(pictures.begin(), pictures.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    CutShortStory story;
    story.folder = folder;
    story.name = name;
    story.firstPicture = pictures.isEmpty() ? QString() : folder + QLatin1Char('/') + pictures.first();
    story.changed = changed;
    return story;
}
}

std::optional<CutShortStory> CutShortStoryAt(const QString& storyFolder)
{
    return StoryLeftAt(storyFolder, Age::Counts);
}

QList<CutShortStory> FindCutShortStories(const QString& savedStoriesFolder)
{
    return FindCutShortStories(savedStoriesFolder, LeftUnnamedStories);
}

QList<CutShortStory> FindCutShortStories(const QString& savedStoriesFolder, const QStringList& left)
{
    QList<CutShortStory> found;
    if (savedStoriesFolder.isEmpty()) return found;
    // Names are looked at first: only folders with a random name are opened (a link
    // among them is turned away there).
    const QString saved = CleanFolderPath(savedStoriesFolder);
    for (const QString& name : ListStoryNames(saved)) {
        if (!IsRandomStoryName(name)) continue;
        const QString folder = CleanPath(saved + QLatin1Char('/') + name + StorySuffix);
        if (left.contains(folder)) continue;
        if (const std::optional<CutShortStory> story = CutShortStoryAt(folder)) found << *story;
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CutShortStory& a, const CutShortStory& b) { return a.changed > b.changed; });
    return found;
}

bool TakeCutShortStory(const QString& storyFolder)
{
    const std::optional<CutShortStory> story = CutShortStoryAt(storyFolder);
    if (!story) return false;
    const int claim = ClaimTaking(story->folder);
    if (claim == 0) return false;
    // Inside the step, looked at once more: another program may have taken it (its mark
    // is on it) or named it since it was found. Once this program's mark is on it, every
    // other program sees it told.
    const bool taken = StoryLeftAt(story->folder, Age::Aside) && MarkTelling(story->folder);
    ReleaseTaking(story->folder, claim);
    return taken;
}

bool NameTakenStory(const QString& storyFolder)
{
    const QString folder = CleanFolderPath(storyFolder);
    if (!HoldsTellingMark(folder)) return false;
    TempStoryName = QFileInfo(folder).fileName().chopped(StorySuffix.size());
    TempStoryFolder = folder + QLatin1Char('/');
    return true;
}

void LeaveCutShortStory(const QString& storyFolder)
{
    const QString folder = CleanFolderPath(storyFolder);
    if (!LeftUnnamedStories.contains(folder)) LeftUnnamedStories << folder;
}
