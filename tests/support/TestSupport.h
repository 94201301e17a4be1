#pragma once
// Shared pieces of the tests: a scratch application folder, a record of the messages
// the program would show, and running a command as an unprivileged user.
#include "widgets/MessageBoxes.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// Records every message instead of showing it, and answers the program's own box from
// a queue (OK when the queue is empty). Puts the real boxes back when it goes.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QList<ShownMessage> shown;
    QList<int> answers;
    QStringList texts() const;
};

// A fresh application folder in a temporary place, holding what a real one holds unless
// told otherwise. Sets ApplicationFolder; resets the shared state on creation and end.
class ScratchAppFolder {
public:
    explicit ScratchAppFolder(bool withDataFolders = true);
    ~ScratchAppFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Points the admin folder and the options' data folders (symbols, endings, picture sets,
// saved stories) at a scratch application folder.
void PointOptionsAt(const ScratchAppFolder& app);

// A temporary folder for the files a test makes. A file that cannot be written stops the
// test program, so that no check runs on a file that is not there.
class ScratchFiles {
public:
    // Writes the bytes as the named file; its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Makes base/Documents the user's documents folder for this process and the programs it
// starts (through an XDG user-dirs file under base/config); its path.
QString UseDocumentsFolderIn(const QString& base);

// Writes a file, making the folders it goes in as needed.
void WriteTestFile(const QString& path, const QByteArray& bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray ReadTestFile(const QString& path);
// A wave file's bytes: 16-bit mono at 11025 Hz, ms long, a 440 Hz tone at the given
// share of full scale (0: silence).
QByteArray ToneWaveBytes(int ms, double loudness);

class QWidget;
// Every window still open, closed and deleted, so one test leaves nothing to the next.
void CloseAllWindows();

// Sends a window the close that a desktop's close button or Alt+F4 sends (a spontaneous
// close event), as the window system would.
void SendDesktopClose(QWidget* window);

// Runs a program as the unprivileged user "nobody"; returns its exit code (-1 if it
// could not be run). Root may write anywhere, so checks about rights run this way.
int RunAsNobody(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
// Runs a program as a user given by numbers, with a primary group and extra groups (none
// of them needs to exist on the machine): for tests where several users share a folder.
int RunAsIds(uint uid, uint gid, const QList<uint>& groups, const QString& program, const QStringList& arguments,
             QByteArray* output = nullptr);
// A temporary folder that "nobody" can reach (the usual temporary folder may not be).
QString NobodyReachableTempRoot();

class QGroupBox;
class QWidget;
// What spoils a frame's drawing, one line each: its caption outside its border, a control
// inside it outside the frame or over the caption. Empty when nothing does.
QStringList FrameFaults(QGroupBox* frame);
// The named controls of a screen, shown or not (at any depth), that reach outside the
// control holding them.
QStringList ControlsOutsideTheirHolders(QWidget* screen);
// The shown labels, buttons, check boxes and option buttons of a screen whose words do not
// fit in them (a line longer than the control, or wrapped lines taller than it): what a
// longer translation cuts off. A label that ends in "..." with the whole text in its tip
// is shortened on purpose.
QStringList TextsThatDoNotFit(QWidget* screen);
// The program's translations in the application folder for a language ("en": none), for
// the tests that go through every language; the language's code.
QString UseLanguage(const QString& code);
// The languages the program speaks, for a table of them: English, then its translations.
inline const QStringList TestLanguages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
