#pragma once
// Telling a story and listening to it with the real program on the X server, from
// outside as a pupil would. Every window is found by the program's process id, so two
// programs on one screen never answer for each other.
#include "tests/platform/SoundTestKit.h"
#include "tests/support/DesktopDriver.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace TellingDriver {

inline const QString TellingTitle = QStringLiteral("Here's where you tell your story");
inline const QString MessageBoxTitle = QStringLiteral("Fablewick - Where you tell the stories");
inline const QString PlayTitle = QStringLiteral("Play your story");
inline const QPoint StartTellingButton(264, 146);
inline const QPoint SetListFirstRow(232 + 48 + 60, 32 + 48 + 9);
inline const QPoint OkButton(232 + 72 + 24, 32 + 336 + 20);
// The offer of a story cut short before it was named: its first picture, and its
// name-it button (where the set panel's OK is).
inline const QPoint OfferPicture(232 + 52 + 100, 32 + 84 + 75);
inline const QPoint OfferNameIt = OkButton;
inline const QPoint StartMessage(406, 516);
inline const QPoint MainPicture(400, 200);
inline const QPoint ListenButton(264, 234);
inline const QPoint PlayFirstStory(380, 82);
inline const QPoint PlayOk(360, 332);
inline const QPoint PlayPicture(400, 244);
inline const QPoint PlayButton(264, 512);
// The telling screen's banner that stays while the recording has a problem.
inline const QPoint ProblemBanner(100, 8);

struct StoryOptions {
    int thumbs = 3;
    int timePerStage = 0;   // 0: the next picture is offered after a second
    int timeToEnd = 8;
    bool sequence = true;
    bool keyboard = true;   // message boxes answer Y, N and Enter
};

// An application folder with one picture set of three pictures (red, green, blue: a
// look at the screen tells which shows), dark endings and the options given.
struct TellingCopy : AppFolderCopy {
    explicit TellingCopy(const StoryOptions& o = {})
    {
        writeOptions({.thumbs = o.thumbs, .symbols = false, .symbolChance = 0, .timePerStage = o.timePerStage,
                      .timeToEnd = o.timeToEnd, .recordQuality = 2, .sequence = o.sequence, .keyboard = o.keyboard});
        writePicture("storypicsets/Seaside.storypics/1 boat.jpg", QColor(230, 40, 40));
        writePicture("storypicsets/Seaside.storypics/2 crab.jpg", QColor(40, 200, 40));
        writePicture("storypicsets/Seaside.storypics/3 gull.jpg", QColor(40, 80, 230));
        writePicture("endings/home.jpg", QColor(10, 10, 10));
        for (const QString& w : QDir(FW_APPDIR "/waves").entryList(QDir::Files))
            QFile::copy(FW_APPDIR "/waves/" + w, dir.filePath("waves/" + w));
    }
    QString saved() const { return dir.filePath("saved stories"); }
    QStringList storyFolders() const
    {
        return QDir(saved()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// Which of the set's pictures a colour is: 1 red, 2 green, 3 blue, 0 none.
inline int SetPictureOf(const QColor& c)
{
    if (!c.isValid() || c.saturation() < 100 || c.value() < 150) return 0;
    if (c.red() > 180 && c.green() < 100) return 1;
    if (c.green() > 150 && c.red() < 100) return 2;
    if (c.blue() > 180 && c.red() < 100) return 3;
    return 0;
}

inline bool WaitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(100);
    }
    return true;
}

inline QString Pid(const QProcess& p) { return QString::number(p.processId()); }

// The title as an exact pattern for xdotool (POSIX regular expressions, where a
// backslash before a quote means something else: only the special characters are escaped).
inline QString ExactTitle(const QString& title)
{
    QString pattern;
    for (const QChar c : title) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) pattern += '\\';
        pattern += c;
    }
    return "^" + pattern + "$";
}

// The program's visible windows with this title (newest last).
// A window's title as the program shows it in the language this test put in use
// (UseLanguage), from the program's own translations; the English title when none is.
inline QString Shown(const QString& english)
{
    for (const char* context : {"MainMenu", "TellingScreen", "OwnMessageBox", "PlaybackScreen", "TypingScreen",
                                "OptionsScreen", "StoryTypesScreen", "PasswordScreen", "PictureOrganiser", "NetworkScreen",
                                "ExportScreen", "MicrophoneCheck", "NamingScreen", "ProblemsWindow"}) {
        const QString shown = QCoreApplication::translate(context, english.toUtf8().constData());
        if (shown != english) return shown;
    }
    return english;
}

inline QStringList WindowsOf(const QProcess& p, const QString& title)
{
    return RunCommand("xdotool", {"search", "--all", "--onlyvisible", "--pid", Pid(p), "--name",
                                  ExactTitle(Shown(title))})
        .split('\n', Qt::SkipEmptyParts);
}

// The program's window with this title, waiting up to the time given; empty if none comes.
inline QString WaitForWindowOf(const QProcess& p, const QString& title, int ms = 30000)
{
    QString id;
    WaitUntil(
        [&] {
            const QStringList ids = WindowsOf(p, title);
            if (!ids.isEmpty()) id = ids.last();
            return !id.isEmpty();
        },
        ms);
    return id;
}

inline bool WaitUntilGone(const QProcess& p, const QString& title, int ms = 20000)
{
    return WaitUntil([&] { return WindowsOf(p, title).isEmpty(); }, ms);
}

inline QPoint WindowPosition(const QString& id)
{
    const auto m = QRegularExpression("Position: (\\d+),(\\d+)").match(RunCommand("xdotool", {"getwindowgeometry", id}));
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint();
}

// The colour on the screen at a point of a window (as the pupil sees it, whatever covers it).
inline QColor PixelIn(const QString& window, QPoint at)
{
    const QPoint p = WindowPosition(window) + at;
    const QString out = RunCommand("import", {"-window", "root", "-crop", QString("1x1+%1+%2").arg(p.x()).arg(p.y()),
                                              "-depth", "8", "txt:-"});
    const auto m = QRegularExpression("#([0-9A-Fa-f]{6})").match(out);
    return m.hasMatch() ? QColor("#" + m.captured(1)) : QColor();
}

inline void Shot(const QString& name)
{
    const QString dir = QStringLiteral(FW_BUILD_DIR "/screenshots/storysafety");
    QDir().mkpath(dir);
    RunCommand("import", {"-window", "root", dir + "/" + name + ".png"});
}

inline void Key(const QString& window, const QString& key) { RunCommand("xdotool", {"key", "--window", window, key}); }

inline void Type(const QString& window, const QString& text)
{
    RunCommand("xdotool", {"type", "--window", window, "--delay", "30", text});
}

// Starts the program in the copy (with the environment given, if any) and takes it
// from the intro to the menu; the menu's window, or empty.
inline QString OpenMenu(QProcess& program, const AppFolderCopy& app, const QProcessEnvironment& env = {})
{
    if (!env.isEmpty()) program.setProcessEnvironment(env);
    program.start(app.program(), {});
    if (!program.waitForStarted()) return {};
    const QString intro = WaitForWindowOf(program, "Fablewick");
    if (intro.isEmpty()) return {};
    ClickIn(intro, {300, 300});
    return WaitForWindowOf(program, "Fablewick - Main menu");
}

// From the menu to the telling screen; its window, or empty.
inline QString OpenTellingScreen(QProcess& program, const QString& menu)
{
    ClickIn(menu, StartTellingButton);
    return WaitForWindowOf(program, TellingTitle);
}

// From the menu to the first picture of the set shown; the telling screen, or empty.
inline QString StartTelling(QProcess& program, const QString& menu)
{
    const QString telling = OpenTellingScreen(program, menu);
    if (telling.isEmpty()) return {};
    ClickIn(telling, SetListFirstRow);
    QTest::qWait(200);
    ClickIn(telling, OkButton);
    if (!WaitUntil([&] { return SetPictureOf(PixelIn(telling, MainPicture)) == 1; })) {
        Shot("no-first-picture");
        return {};
    }
    return telling;
}

// Space on the telling screen: starts the recording, takes the next picture offered
// (sequence mode) or finishes the story, whichever the screen offers.
inline void Space(const QString& telling) { Key(telling, "space"); }

// Takes the next picture of a sequence with Space once it is offered (a second after the
// last change) and waits until it shows. A press that came before the offer is tried
// again, never two within a few seconds, so no press can skip past the picture.
inline bool NextPicture(const QString& telling, int picture)
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        Space(telling);
        if (WaitUntil([&] { return SetPictureOf(PixelIn(telling, MainPicture)) == picture; }, 5000)) return true;
    }
    return false;
}

inline qint64 RecordedMs(const QString& wav) { return SoundTestKit::ReadSamples(wav).durationMs(); }

// Space on the telling screen until the naming screen comes up (the finished message
// takes it); the naming screen's window, or empty after 30 s.
inline QString FinishForNaming(QProcess& program, const QString& telling)
{
    QString naming;
    WaitUntil(
        [&] {
            Space(telling);
            QTest::qWait(500);
            naming = WindowsOf(program, "Fablewick").value(0);
            return !naming.isEmpty();
        },
        30000);
    return naming;
}

// Tells the rest of a sequence story from its first picture (after the recording was
// asked to begin) and finishes it: the naming screen, or empty. Holds each picture for
// holdMs: of sound in the story's recording when it is given (a busy machine begins and
// carries on recording late, never early), else on the clock.
inline QString TellToTheEnd(QProcess& program, const QString& telling, int holdMs = 1500,
                            const QString& recording = {})
{
    const auto hold = [&] {
        if (recording.isEmpty()) {
            QTest::qWait(holdMs);
            return;
        }
        const qint64 from = RecordedMs(recording);
        WaitUntil([&] { return RecordedMs(recording) >= from + holdMs; });
    };
    for (int picture = 2; picture <= 3; ++picture) {
        hold();
        if (!NextPicture(telling, picture)) return {};
    }
    hold();
    // The finished message is up with the last picture of a sequence.
    return FinishForNaming(program, telling);
}

// With no window manager a window comes to the front only when asked.
inline void Raise(const QString& window)
{
    RunCommand("xdotool", {"windowraise", window});
    QTest::qWait(200);
}

// Answers the program's own message box (keys reach only the window with the focus,
// which a box need not have): brought to the front, then its button clicked.
enum class Answer { Yes, No, Ok };
inline void AnswerBox(const QString& box, Answer answer)
{
    Raise(box);
    const int x = answer == Answer::Yes ? 61 : answer == Answer::No ? 197 : 333;
    ClickIn(box, {x, 207});
}

// True when the window has the keyboard's focus.
inline bool HasFocus(const QString& window)
{
    return RunCommand("xdotool", {"getwindowfocus", "-f"}).trimmed() == window;
}

// Types the name into the naming screen's box and presses Enter. The screen is brought
// to the front and the pointer put in its box. Keys go to the window with the focus,
// which the program gives the screen only once it has seen it shown (on a busy machine
// a while after it shows): the name is typed once the screen has it.
inline void GiveName(const QString& naming, const QString& name)
{
    Raise(naming);
    ClickIn(naming, {130, 56});
    WaitUntil([&] { return HasFocus(naming); }, 10000);
    RunCommand("xdotool", {"key", "ctrl+a", "BackSpace"});
    RunCommand("xdotool", {"type", "--delay", "30", name});
    QTest::qWait(300);
    RunCommand("xdotool", {"key", "Return"});
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The times of a timing file as written, or empty when it is not a whole line.
inline QStringList TimingTimes(const QString& folder)
{
    const QByteArray line = ReadBytes(folder + "/timing");
    if (!line.endsWith("\r\n")) return {};
    return QString::fromUtf8(line.chopped(2)).split(' ', Qt::SkipEmptyParts);
}

// Plays a sound into a server's microphone (the environment's server when none given).
class Feed {
public:
    Feed(const QString& wav, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(env);
        m_process.start("paplay", {"--device=virtual_mic_feed", wav});
        m_process.waitForStarted(5000);
    }
    ~Feed()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

private:
    QProcess m_process;
};

// On the listening screen from the menu: chooses the first story and waits until its
// first picture shows; the screen, or empty.
inline QString OpenFirstStory(QProcess& program, const QString& menu)
{
    ClickIn(menu, ListenButton);
    const QString play = WaitForWindowOf(program, PlayTitle);
    if (play.isEmpty()) return {};
    QTest::qWait(500);
    ClickIn(play, PlayFirstStory);
    QTest::qWait(300);
    ClickIn(play, PlayOk);
    if (!WaitUntil([&] { return SetPictureOf(PixelIn(play, PlayPicture)) == 1; })) return {};
    return play;
}

// Presses Play and notes when each picture first shows (ms after the press), until the
// last picture shows or the time is up.
inline QList<QPair<int, qint64>> WatchPlayback(const QString& play, int lastPicture, int ms = 20000)
{
    QList<QPair<int, qint64>> seen{{1, 0}};
    // From before the press: the press reaches the program while the click is sent, which
    // may take a while on a busy machine.
    QElapsedTimer clock;
    clock.start();
    ClickIn(play, PlayButton);
    while (clock.elapsed() < ms && seen.last().first != lastPicture) {
        const int now = SetPictureOf(PixelIn(play, PlayPicture));
        if (now && now != seen.last().first) seen << qMakePair(now, clock.elapsed());
        QTest::qWait(50);
    }
    return seen;
}

inline void Stop(QProcess& program)
{
    program.kill();
    program.waitForFinished(10000);
}
}  // namespace TellingDriver
