#pragma once
// The story folder of the story being told: its random name, the numbered copies of the
// pictures shown, and the "timing" file of the moments the pictures changed.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QCoreApplication>
#include <functional>

// The characters random story folder names are cut from.
extern const QString FolderNamePool;

// The name cut from the pool for two random numbers a, b in [0, 1): it starts at
// a x 110 + 1 and is b x 5 + 5 characters long (each rounded, halves to even).
QString TempStoryNameFor(float a, float b);

struct StoryFolderResult {
    bool ok = false;
    QString problem;   // plain words for the pupil or teacher when not ok
};

// Chooses TempStoryName, sets TempStoryFolder (saved stories folder + "/" + name +
// ".story/") and creates that folder. The folder is always a new one: a name whose folder
// exists already (another pupil's story, or one left by a program that stopped) is drawn
// again and that folder is never touched; when the pool's names run out a number is
// added to the name. The new folder is marked as being told (story/TellingMark.h).
// Fails only when the saved stories folder cannot take a new folder.
StoryFolderResult MakeTempStoryFolder();

// "picture01.jpg" ... "picture09.jpg", "picture10.jpg", "picture100.jpg": the file a
// story's picture number is saved as; the extension is the source name's last four
// characters.
QString StoryPictureName(int pictureNumber, const QString& sourcePicture);

struct SavePictureResult {
    bool ok = false;
    bool isEnding = false;   // the picture is an ending: the story is finished
    QString target;          // where the picture was copied
    QString errorText;       // the standard message box text when not ok
    QString plainWords;      // what the pupil is told when not ok
};

// Copies CurrentPicture into TempStoryFolder as picture PictureNumber, replacing a file of
// that name whole or not at all, and tells whether it was an ending (its path holds
// Options.EndingsFolder). On failure errorText is "Error N (description) in procedure
// SaveCurrentPicture of Form frmTellYourStoryHere.    Current Picture Displayed:..." and
// no ending is noticed.
SavePictureResult SaveCurrentPicture(const QString& currentPicture);
// The same for a picture, story folder, picture number and endings folder given.
SavePictureResult SavePictureAs(const QString& currentPicture, const QString& storyFolder, int pictureNumber,
                                const QString& endingsFolder);
// What the pupil is told when a picture could not be kept.
QString PictureNotKept();
QString PictureNotKeptFullDisk();
inline QString PictureNotKeptTitle() { return QCoreApplication::translate("StoryFolder", "Picture not kept"); }

// A time in the timing file: milliseconds as seconds in their shortest form with the
// regional decimal separator ("0", "15", "15.123", "12.5"; "15,123" with a comma).
QString TimingText(qint64 milliseconds, const QLocale& locale = QLocale::system());

// The logged picture times of the story being told.
class TimingList {
public:
    // Entry 0 empty, entries 1 ... j the logged times, entry j + 1 empty.
    const QStringList& Entries() const { return m_entries; }
    int TimesLogged() const { return int(m_entries.size()) - 2; }
    // The folder the timing file is kept up to date in; empty before StartStory.
    const QString& StoryFolder() const { return m_storyFolder; }
    // A telling begins: two empty entries.
    void Clear();
    // A telling begins in this story folder: two empty entries, and from now on the
    // timing file is written there at once and again after every logged time, so that a
    // story cut short by a crash keeps its times. False when it could not be written.
    bool StartStory(const QString& storyFolder, QString* problem = nullptr);
    // LogPictureTime for a recording position: the last entry gets the time, and one
    // empty entry follows; then the story's timing file is written again (after
    // StartStory). False when that file could not be written.
    bool LogPictureTime(qint64 recordingPositionMs, const QLocale& locale = QLocale::system(),
                        QString* problem = nullptr);
    // Takes back the last logged time (its picture could not be kept, so the picture
    // before it stays on until the next change), and writes the timing file again (after
    // StartStory). False when that file could not be written.
    bool DropLastTime(QString* problem = nullptr);
    // The file's line without its line end: the entries joined with single spaces
    // (" 5 12 20 " for three times, " " for none).
    QString Line() const;
    // Writes the line and CR LF to TempStoryFolder's "timing" file, whole or not at all.
    // Answers false with plain words in problem when it could not be written.
    bool WriteTimingFile(const QString& storyFolder, QString* problem = nullptr) const;
    // From now on the story's line is handed to writeLine instead of written here (a
    // writer beside the screen, which tells its own result); the calls above answer true.
    void WriteLinesThrough(std::function<void(const QString& storyFolder, const QString& line)> writeLine)
    {
        m_writeLine = std::move(writeLine);
    }

private:
    bool Keep(QString* problem) const;
    std::function<void(const QString&, const QString&)> m_writeLine;
    QStringList m_entries{QString(), QString()};
    QString m_storyFolder;
};

// Writes line and CR LF as a story folder's "timing" file, as WriteTimingFile does.
bool WriteTimingLine(const QString& storyFolder, const QString& line, QString* problem = nullptr);

// Reads the first line of a timing file back, as it was written (tests, recovery).
QString ReadTimingLine(const QString& storyFolder);
