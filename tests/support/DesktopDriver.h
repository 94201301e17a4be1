#pragma once
// Driving the real program on the test command's X server from outside, as a user
// would: xdotool for windows, clicks and keys, xwininfo for the screen size.
#include <QColor>
#include <QImage>
#include <QProcessEnvironment>
#include <QSize>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

// Runs a command to its end (killed after the time given); its standard output,
// trimmed. exitCode, when asked for, is -1 if it did not end normally.
QString RunCommand(const QString& program, const QStringList& args, int timeoutMs = 20000,
                   const QProcessEnvironment& env = {}, int* exitCode = nullptr);

// The id of a visible window with exactly this title, waiting up to 20 s; empty if none comes.
QString WaitForWindow(const QString& title);
bool WindowShows(const QString& title);
QSize WindowSize(const QString& id);
void ClickIn(const QString& window, QPoint at);
void PressKey(const QString& window, const QString& key);
QSize RootSize();
// Asks a window to close as a desktop's close button or Alt+F4 does (WM_DELETE_WINDOW).
bool RequestClose(const QString& window);
// Asks the window manager to close a window, as its close button does (_NET_CLOSE_WINDOW):
// the manager sends the close on only when it offers one for that window.
bool AskWindowManagerToClose(const QString& window);
// Whether the window manager offers to close the window (its frame has a close button).
bool CloseOffered(const QString& window);
// A key pressed and let go on the keyboard (XTEST): it goes where the desktop's focus is.
void TypeKey(const QString& key);
// Text typed on the keyboard, as TypeKey.
void TypeText(const QString& text);

// A real window manager (openbox) on the test command's X server while it lives: windows
// get frames with close buttons, and the focus goes to new windows, as on a desktop.
class QProcess;
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    // True once it manages the screen.
    bool running() const { return m_running; }

private:
    QProcess* m_process = nullptr;
    bool m_running = false;
};

// A picture of a window as it is on the screen, also kept in the file given.
QImage Screenshot(const QString& window, const QString& file);
// Pixels of about this colour (each part within `near`).
int CountColour(const QImage& image, const QColor& colour, int near = 0);

// Where tests make their application folders: FW_TEST_FOLDER_ROOT when set (the network
// share, for the runs over it), else the usual temporary folder.
QString TestFolderRoot();

// The options a test's program starts with: a school's usual choices, with the data
// folders inside the copy. A test changes the fields it is about.
struct StartOptions {
    int thumbs = 6;
    bool symbols = true;
    int symbolChance = 2;   // tenths
    int timePerStage = 1;   // quarter minutes
    int timeToEnd = 8;      // half minutes
    int recordQuality = 1;
    bool sequence = false;
    bool keyboard = false;
    bool switchDisplay = false;   // the 800x600 display
    QString password = QString();   // as the options file holds it
};

// A copy of the built application folder in a fresh temporary folder: the program with its
// modules, a link to its art and empty data folders (no path file, no options).
struct AppFolderCopy {
    AppFolderCopy();
    QString program() const { return dir.filePath("fablewick"); }
    QString path() const { return dir.path(); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // The path file naming this folder, and the options file, as a teacher's program saves them.
    void writeOptions(const StartOptions& options = {}) const;
    // A plain-coloured 400 x 300 JPEG picture (its folders made as needed).
    void writePicture(const QString& name, const QColor& colour) const;
    QTemporaryDir dir{TestFolderRoot() + QStringLiteral("/fablewick-XXXXXX")};
};

// Starts the copy's program (with the environment the process was given) and takes it from
// its intro to the menu with a click on the intro: the menu's window, or empty when the
// program does not start or a window does not come.
QString StartToMenu(QProcess& program, const AppFolderCopy& app);
