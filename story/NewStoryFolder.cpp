/*
 * Makes the folder a new story is told into, copies each picture shown into it, and keeps the
 * story's timing file up to date. MakeTempStoryFolder draws names from FolderNamePool through
 * TempStoryNameFor, makes the first one free and marks it as being told, and sets TempStoryName
 * and TempStoryFolder. SaveCurrentPicture then copies pictures into that folder under numbered
 * names. TimingList holds the times as texts and rewrites the whole line after every change
 * through Keep, either to a callback or to the timing file. ReadTimingLine reads that line back.
 */
#include "story/NewStoryFolder.h"
#include "formats/Globals.h"
#include "platform/Random.h"
#include "platform/modFiling.h"
#include "platform/files/FolderSharing.h"
#include "story/StoryHandle.h"
#include "formats/PictureFolders.h"
#include "story/TellingMark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QCoreApplication>

// Names are pieces of this text taken with mid; IsRandomStoryName recognises a name by matching
// the same pieces, so changing the text changes which existing folders count as random names.
const QString FolderNamePool = QStringLiteral(
    "aierjflegjflkjnsirughlarjnlajnr347youhroweiutoahbvyeg6540987sdnvqerxznvplmlkjbvh8oylrifoiwl57tyoijhglskjgnmnblskdfughiow54typoiuhn");

namespace {
// Random names tried before a number is added to one.
constexpr int RandomNameTries = 200;
// Numbers tried after that; far more than any folder holds.
constexpr int NumberedNameTries = 1000000;

// The path is cleaned before ".story/" is added, so the result always ends in "/", as
// TempStoryFolder expects.
QString FolderForName(const QString& savedStories, const QString& name)
{
    return CleanPath(savedStories + QLatin1Char('/') + name) + QStringLiteral(".story/");
}

QString ErrorText(int number, const QString& description, const QString& current, const QString& target)
{
    return QCoreApplication::translate("StoryFolder", "Error %1 (%2) in procedure SaveCurrentPicture of Form frmTellYourStoryHere.    Current "
                          "Picture Displayed:%3     Tried to save as: %4")
        .arg(number)
        .arg(description, current, target);
}
}

// With a = 0.5, 0.5 * 110 + 1 = 56, so the piece starts at index 55; with b = 0.5, 7.5 rounds
// half-even to 8, so it is 8 characters long. Values from 0 to 1 give start indices 0 to 110 and
// lengths 5 to 10, the ranges IsRandomStoryName searches.
QString TempStoryNameFor(float a, float b)
{
    const int start = RoundHalfEven(a * 110.0f + 1.0f);
    const int length = RoundHalfEven(b * 5.0f + 5.0f);
    return FolderNamePool.mid(start - 1, length);
}

StoryFolderResult MakeTempStoryFolder()
{
    StoryFolderResult result;
    const QString saved = Options.SavedStoriesFolder;
    if (saved.isEmpty() || !QFileInfo(saved).isDir()) {
        result.problem = QCoreApplication::translate("StoryFolder", "Fablewick could not find the folder where stories are saved:\r\n") + saved;
        return result;
    }
    Randomize();
    QString base;
    // The first 200 tries each draw a fresh name; after that the last drawn name gets a number,
    // starting at 2 (try 200 gives base + "2"), the numbers IsRandomStoryName accepts.
    for (int tries = 0; tries < RandomNameTries + NumberedNameTries; ++tries) {
        QString name;
        if (tries < RandomNameTries) {
            const float a = Rnd();
            const float b = Rnd();
            name = base = TempStoryNameFor(a, b);
        } else {
            name = base + QString::number(tries - RandomNameTries + 2);
        }
        const QString folder = FolderForName(saved, name);
        // Exclusive, so two pupils drawing the same name at once never share a folder; in
        // a saved stories folder shared by group the story is the group's too.
        switch (MakeNewFolder(folder)) {
        case NewFolder::Made:
            TempStoryName = name;
            TempStoryFolder = folder;
            // Marked at once: from now on no naming removes it while it is being told.
            MarkTelling(folder);
            result.ok = true;
            return result;
        // A name already in use only moves on to the next try; any other failure to make the
        // folder stops at once.
        case NewFolder::Exists: continue;
        case NewFolder::Failed:
            result.problem =
                QCoreApplication::translate("StoryFolder", "Fablewick was not able to make a new story folder in this folder:\r\n") + saved;
            return result;
        }
    }
    // Reached only when every random and numbered name was taken.
    result.problem = QCoreApplication::translate("StoryFolder", "Fablewick was not able to make a new story folder in this folder:\r\n") + saved;
    return result;
}

QString PictureNotKept() { return QCoreApplication::translate("StoryFolder", "Fablewick could not keep this picture with your story. Carry on telling your story, and please tell your "
    "teacher."); }
QString PictureNotKeptFullDisk() { return QCoreApplication::translate("StoryFolder", "Fablewick could not keep this picture with your story because the disk is full. Carry on telling your "
    "story, and please tell your teacher."); }

// Picture 3 from "cat.jpg" becomes "picture03.jpg" and picture 12 becomes "picture12.jpg"; the
// last four characters of the source are kept as its extension.
QString StoryPictureName(int pictureNumber, const QString& sourcePicture)
{
    const QString number = pictureNumber <= 9 ? QStringLiteral("picture0") + QString::number(pictureNumber)
                                              : QStringLiteral("picture") + QString::number(pictureNumber);
    return number + sourcePicture.right(4);
}

SavePictureResult SaveCurrentPicture(const QString& currentPicture)
{
    return SavePictureAs(currentPicture, TempStoryFolder, PictureNumber, Options.EndingsFolder);
}

SavePictureResult SavePictureAs(const QString& currentPicture, const QString& storyFolder, int pictureNumber,
                                const QString& endingsFolder)
{
    SavePictureResult result;
    // The plain words start as the general failure and are cleared only on success, so every early
    // return carries them.
    result.plainWords = PictureNotKept();
    const QString target = CleanPath(storyFolder + QLatin1Char('/') + StoryPictureName(pictureNumber, currentPicture));
    result.target = target;
    QFile in(currentPicture);
    if (currentPicture.isEmpty() || !QFileInfo(currentPicture).isFile()) {
        result.errorText = ErrorText(53, QCoreApplication::translate("StoryFolder", "File not found"), currentPicture, target);
        return result;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        result.errorText = ErrorText(70, QCoreApplication::translate("StoryFolder", "Permission denied"), currentPicture, target);
        return result;
    }
    // The folder is opened as a story handle only after the source opened, so a missing source is
    // reported before a missing folder.
    const StoryHandle story(FolderOfStoryFile(target));
    if (!story.ok()) {
        result.errorText = ErrorText(76, QCoreApplication::translate("StoryFolder", "Path not found"), currentPicture, target);
        return result;
    }
    // Written beside and renamed over: an old picture of that name is replaced whole, and
    // anything planted under its name loses the name, never what it points to.
    if (!story.WriteFileFrom(NameOfStoryFile(target), in) || in.error() != QFileDevice::NoError) {
        // Which failure is reported is decided afterwards: the disk counts as full when the target
        // folder has fewer free bytes than the source picture's size.
        const bool full = QStorageInfo(QFileInfo(target).path()).bytesAvailable() < in.size();
        result.errorText = full ? ErrorText(61, QCoreApplication::translate("StoryFolder", "Disk full"), currentPicture, target)
                                : ErrorText(75, QCoreApplication::translate("StoryFolder", "Path/File access error"), currentPicture, target);
        if (full) result.plainWords = PictureNotKeptFullDisk();
        return result;
    }
    result.ok = true;
    result.plainWords.clear();
    result.isEnding = IsEndingPicture(currentPicture, endingsFolder);
    return result;
}

QString TimingText(qint64 milliseconds, const QLocale& locale)
{
    const bool negative = milliseconds < 0;
    // Negating ms + 1 before adding 1 keeps the lowest qint64 from overflowing. For -1500 the
    // magnitude is 1500, giving "1", fraction 500 trimmed to "5", then "-1.5"; 2000 gives "2" and
    // 1050 gives "1.05".
    const quint64 magnitude = negative ? quint64(-(milliseconds + 1)) + 1 : quint64(milliseconds);
    QString text = QString::number(magnitude / 1000);
    const int fraction = int(magnitude % 1000);
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += locale.decimalPoint() + digits;
    }
    return negative ? QStringLiteral("-") + text : text;
}

void TimingList::Clear()
{
    // The last entry is always the empty slot for the next time, and the first stays empty, so a
    // fresh list's line is a single space.
    m_entries = QStringList{QString(), QString()};
    m_storyFolder.clear();
}

bool TimingList::StartStory(const QString& storyFolder, QString* problem)
{
    Clear();
    m_storyFolder = storyFolder;
    return Keep(problem);
}

// With no story folder nothing is written and this succeeds; with a line writer set, the line goes
// only to it and this always succeeds.
bool TimingList::Keep(QString* problem) const
{
    if (m_storyFolder.isEmpty()) return true;
    if (m_writeLine) {
        m_writeLine(m_storyFolder, Line());
        return true;
    }
    return WriteTimingFile(m_storyFolder, problem);
}

// Removing the empty slot and clearing the time before it turns {"", "1.5", ""} back into {"",
// ""}.
bool TimingList::DropLastTime(QString* problem)
{
    if (TimesLogged() <= 0) return true;
    m_entries.removeLast();
    m_entries.last().clear();
    return Keep(problem);
}

bool TimingList::LogPictureTime(qint64 recordingPositionMs, const QLocale& locale, QString* problem)
{
    // The time fills the empty slot and a new empty slot follows, so {"", ""} becomes {"", "1.5",
    // ""} and the line " 1.5 ".
    m_entries.last() = TimingText(recordingPositionMs, locale);
    m_entries.append(QString());
    return Keep(problem);
}

QString TimingList::Line() const { return m_entries.join(QLatin1Char(' ')); }

bool TimingList::WriteTimingFile(const QString& storyFolder, QString* problem) const
{
    return WriteTimingLine(storyFolder, Line(), problem);
}

bool WriteTimingLine(const QString& storyFolder, const QString& line, QString* problem)
{
    const QString path = CleanPath(storyFolder + QStringLiteral("/timing"));
    // The whole line replaces the file each time, ending in CR LF; the path is built only for the
    // problem text.
    if (StoryHandle(storyFolder).WriteFile("timing", (line + QStringLiteral("\r\n")).toUtf8())) return true;
    if (problem)
        *problem = QCoreApplication::translate("TimingList", "Fablewick could not write the times of the pictures to this file:\r\n") + path;
    return false;
}

QString ReadTimingLine(const QString& storyFolder)
{
    // Only the first 64 KiB are read; the line is everything up to the first newline, with any
    // trailing CR and LF removed.
    const StoryHandle::FileBytes read = StoryHandle(storyFolder).ReadStart("timing", 64 * 1024);
    const QByteArray bytes = read.bytes;
    QString line = QString::fromUtf8(bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n') + 1));
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}
