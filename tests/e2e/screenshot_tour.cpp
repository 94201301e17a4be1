// A walk through every screen of the real program on the X server, taking a picture of
// each screen and state as a pupil and a teacher meet them, for people to look at.
// scripts/screenshots.sh starts the servers and runs it.
//
// Usage: fwscreenshots OUTPUT_FOLDER   (FW_SCALE=2 shows the program at twice the size;
// the X server's screen must be as many times larger than 1024 x 768)
//
// The program runs from a throwaway copy of the built application folder holding the
// sample picture sets, symbols and endings and a few stories. A step that does not reach
// its screen says so and the walk goes on with the next.
#include "telling/PictureChooser.h"
#include "tests/e2e/TellingDriver.h"
#include "tests/listening/StoryFixture.h"
#include "tests/support/TestSupport.h"
#include "formats/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <limits>

using namespace TellingDriver;

namespace {

int Scale = 1;
QString Out;
QStringList Missed;
QTemporaryDir Scratch;

QPoint At(QPoint p) { return p * Scale; }

void Say(const QString& line) { QTextStream(stdout) << line << Qt::endl; }

void Snap(const QString& name)
{
    QTest::qWait(500);   // the screen has drawn what the last step changed
    const QString file = Out + "/" + name + ".png";
    RunCommand("import", {"-window", "root", file});
    if (QFile::exists(file)) Say("  " + name + ".png");
    else Missed << name;
}

void Click(const QString& window, QPoint logical)
{
    Raise(window);
    ClickIn(window, At(logical));
}

void Hover(const QString& window, QPoint logical)
{
    const QPoint p = At(logical);
    RunCommand("xdotool", {"mousemove", "--window", window, QString::number(p.x()), QString::number(p.y())});
}

// Keys go to the window under the pointer, without a window manager to give it the focus.
void KeyIn(const QString& window, const QString& key)
{
    Raise(window);
    RunCommand("xdotool", {"windowfocus", "--sync", window});
    RunCommand("xdotool", {"key", key});
}

QString Window(QProcess& program, const QString& title, const QString& step, int ms = 15000)
{
    const QString id = WaitForWindowOf(program, title, ms);
    if (id.isEmpty()) {
        Say("  (no window \"" + title + "\" for " + step + ")");
        Missed << step;
        Snap("not-reached-" + QString(step).replace(' ', '-'));
    }
    return id;
}

// The menu, found afresh for each step: the screens before it may have put up another.
QString MenuFor(QProcess& program, const QString& step) { return Window(program, "Fablewick - Main menu", step); }

// Closes a window as its own way out does (Escape), or as a desktop's close button does.
void Close(QProcess& program, const QString& window, const QString& title)
{
    KeyIn(window, "Escape");
    if (WaitUntilGone(program, title, 3000)) return;
    RequestClose(window);
    WaitUntilGone(program, title, 3000);
}

// The program's own message box, if one is up: a picture of it, then the answer given.
void SnapBox(QProcess& program, const QString& name, Answer answer, int ms = 4000)
{
    const QString box = WaitForWindowOf(program, MessageBoxTitle, ms);
    if (box.isEmpty()) {
        Say("  (no message box for " + name + ")");
        Missed << name;
        return;
    }
    Raise(box);
    Snap(name);
    const int x = answer == Answer::Yes ? 61 : answer == Answer::No ? 197 : 333;
    Click(box, {x, 207});
    WaitUntilGone(program, MessageBoxTitle, 4000);
}

// The whole screen as a picture.
QImage Screen()
{
    const QString file = Scratch.filePath("screen.png");
    RunCommand("import", {"-window", "root", file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// How far a picture file is from what a slot of the thumbnail row shows (mean channel
// difference of the middle of both, small pictures compared).
double Distance(const QImage& slot, const QString& path)
{
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) return std::numeric_limits<double>::max();
    const QSize fitted = picture.size().scaled(PictureChooser::ThumbSide, PictureChooser::ThumbSide, Qt::KeepAspectRatio);
    const QImage thumb = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect middle(QPoint(), fitted * 2 / 3);
    const QImage a = thumb.copy(middle.translated((fitted.width() - middle.width()) / 2,
                                                 (fitted.height() - middle.height()) / 2))
                         .scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect shown = middle.translated((PictureChooser::ThumbSide - middle.width()) / 2,
                                          (PictureChooser::ThumbSide - middle.height()) / 2);
    const QImage b = slot.copy(QRect(shown.topLeft() * Scale, shown.size() * Scale))
                         .scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (32 * 24 * 3);
}

// The first slot of the row (of n) showing a picture from the folder rather than the
// other folders given; 0 when none does.
int SlotFrom(const QString& telling, int n, const QString& folder, const QStringList& others)
{
    const QImage screen = Screen();
    const QPoint origin = WindowPosition(telling);
    const auto best = [](const QImage& slot, const QString& dir) {
        double d = std::numeric_limits<double>::max();
        for (const QString& f : QDir(dir).entryList({"*.jpg"}, QDir::Files)) d = qMin(d, Distance(slot, dir + "/" + f));
        return d;
    };
    for (int j = 1; j <= n; ++j) {
        const QRect home = PictureChooser::ThumbHome(j, n);
        const QImage slot = screen.copy(QRect(origin + home.topLeft() * Scale, home.size() * Scale));
        const double mine = best(slot, folder);
        bool closest = mine < 25;
        for (const QString& other : others) closest = closest && mine < best(slot, other);
        if (closest) return j;
    }
    return 0;
}

// SlotFrom, looked for again until the row has come (a busy machine draws it late).
int WaitForSlotFrom(const QString& telling, int n, const QString& folder, const QStringList& others)
{
    int slot = 0;
    WaitUntil([&] { return (slot = SlotFrom(telling, n, folder, others)) != 0; }, 6000);
    return slot;
}

struct TourCopy : AppFolderCopy {
    TourCopy()
    {
        writeOptions({.thumbs = 5, .symbols = true, .symbolChance = 7, .timePerStage = 0, .timeToEnd = 8,
                      .keyboard = true, .password = "owl"});
        // The password in use (the options file's 27th line), so the teacher is asked for it.
        QList<QByteArray> lines = read("fablewick.options").split('\n');
        lines[26] = "#TRUE#\r";
        write("fablewick.options", lines.join('\n'));
        for (const char* folder : {"storypicsets", "symbols", "endings"})
            CopyTree(QStringLiteral(FW_SOURCE_DIR "/assets/data/") + folder, dir.filePath(folder));
        // The prompts, and the story ideas beside the program, in every language, as an
        // installed folder has them.
        CopyTree(QStringLiteral(FW_APPDIR "/waves"), dir.filePath("waves"));
        for (const QString& list : QDir(FW_APPDIR).entryList({"storytypelist*.rtf"}, QDir::Files))
            QFile::copy(FW_APPDIR "/" + list, dir.filePath(list));
    }
    static void CopyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir()) CopyTree(f.filePath(), to + "/" + f.fileName());
            else QFile::copy(f.filePath(), to + "/" + f.fileName());
        }
    }
    QString folder(const char* name) const { return dir.filePath(name); }
    // A told story as a telling leaves it, with pictures from a sample set.
    void writeStory(const QString& name, const QString& set, const QStringList& pictures) const
    {
        const auto story = StoryFixture::MakeStory(dir.filePath("saved stories"), name, pictures.size(), 6.0,
                                                   " 2.0 4.0 ");
        for (int i = 0; i < pictures.size(); ++i) {
            const QString to = story.file(QStringLiteral("picture%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')));
            QFile::remove(to);
            QFile::copy(folder("storypicsets") + "/" + set + ".storypics/" + pictures[i], to);
        }
    }
};

void Intro(QProcess& program, const TourCopy& app, QString& menu)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (Scale > 1) env.insert("QT_SCALE_FACTOR", QString::number(Scale));
    // Typing saved from the tour goes to a documents folder of the throwaway copy's own.
    UseDocumentsFolderIn(app.path());
    env.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
    program.setProcessEnvironment(env);
    program.start(app.program(), {});
    program.waitForStarted();
    const QString intro = Window(program, "Fablewick", "intro");
    if (intro.isEmpty()) return;
    Snap("01-intro");
    Click(intro, {300, 300});
    menu = MenuFor(program, "menu");
    if (menu.isEmpty()) return;
    Hover(menu, {480, 160});
    Snap("02-menu");
}

void Menu(QProcess& program)
{
    const QString menu = MenuFor(program, "story ideas");
    if (menu.isEmpty()) return;
    // With no story saved yet, Listen says so in the program's own message box.
    Click(menu, ListenButton);
    SnapBox(program, "03-message-no-stories", Answer::Ok);

    Click(menu, {260, 520});
    const QString ideas = Window(program, "Fablewick - Kinds of story", "story ideas");
    if (!ideas.isEmpty()) {
        Snap("04-story-ideas");
        Close(program, ideas, "Fablewick - Kinds of story");
    }
}

void MicrophoneCheck(QProcess& program, const QString& tone)
{
    const QString menu = MenuFor(program, "microphone check");
    if (menu.isEmpty()) return;
    Click(menu, {264, 410});
    const QString title = QStringLiteral("Check your microphone");
    const QString check = Window(program, title, "microphone check");
    if (check.isEmpty()) return;
    Snap("05-mic-check");
    {
        Feed feed(tone);
        Click(check, {252, 116});   // Record
        QTest::qWait(1500);
        Snap("06-mic-check-recording");
    }
    Click(check, {252, 180});   // Play
    QTest::qWait(300);
    Snap("07-mic-check-playing-back");
    Close(program, check, title);
}

// Playing a story on the playback screen: playing, then paused, then back to the menu.
void Playback(QProcess& program, const QString& play, const QString& playing, const QString& paused)
{
    Click(play, PlayButton);
    QTest::qWait(2000);
    Snap(playing);
    Click(play, {400, 512});   // Pause
    Snap(paused);
    Click(play, {748, 15});   // back to the menu
    WaitUntilGone(program, PlayTitle, 5000);
}

void Telling(QProcess& program, const TourCopy& app, const QString& tone)
{
    const QString menu = MenuFor(program, "telling screen");
    if (menu.isEmpty()) return;
    Click(menu, {264, 146});
    const QString telling = Window(program, TellingTitle, "telling screen");
    if (telling.isEmpty()) return;
    QTest::qWait(500);
    Snap("10-telling-choose-set");
    Click(telling, SetListFirstRow);
    QTest::qWait(300);
    Click(telling, OkButton);
    QTest::qWait(1500);
    Snap("11-telling-first-picture");

    Feed feed(tone);
    Click(telling, StartMessage);
    QTest::qWait(800);
    Click(telling, {744, 416});   // Pause
    Snap("12-telling-paused");
    Click(telling, {744, 416});   // and on again
    QTest::qWait(2000);
    Snap("13-telling-recording-next-picture-offered");

    // The thumbnail row, with the pointer over a symbol when one is offered.
    const int n = 5;
    Click(telling, {398, 508});
    QTest::qWait(1500);
    Snap("14-telling-thumbnails");
    const int symbol = WaitForSlotFrom(telling, n, app.folder("symbols"),
                                {app.folder("storypicsets") + "/Animals.storypics"});
    const QPoint symbolAt = PictureChooser::ThumbHome(symbol ? symbol : 1, n).center();
    Hover(telling, symbolAt);
    if (symbol) Snap("15-telling-symbol");
    else Say("  (no symbol in the row: the first picture taken)");
    Click(telling, symbolAt);

    // The teacher's hidden corner lets endings into the rows; a row whose slots all drew
    // symbols has none, so the walk takes a picture and asks for another row.
    Click(telling, {20, 584});
    int ending = 0;
    for (int row = 0; row < 6 && !ending; ++row) {
        QTest::qWait(2500);   // the next picture is offered a second or two after the last
        Click(telling, {398, 508});
        ending = WaitForSlotFrom(telling, n, app.folder("endings"),
                                 {app.folder("symbols"), app.folder("storypicsets") + "/Animals.storypics"});
        if (!ending) Click(telling, PictureChooser::ThumbHome(1, n).center());
    }
    if (!ending) {
        Say("  (no ending offered)");
        Missed << "ending";
        return;
    }
    const QPoint endingAt = PictureChooser::ThumbHome(ending, n).center();
    Hover(telling, endingAt);
    Snap("16-telling-ending-offered");
    Click(telling, endingAt);
    QTest::qWait(1000);
    Snap("17-telling-finished-message");

    // End now asks first; No goes on with the story.
    Click(telling, {748, 15});
    SnapBox(program, "18-message-stop-recording", Answer::No);

    Click(telling, {406, 508});
    const QString naming = Window(program, "Fablewick", "naming screen");
    if (naming.isEmpty()) return;
    Raise(naming);
    Click(naming, {130, 56});
    // A character a name cannot hold, typed as a pupil might: it is left out, and said so.
    RunCommand("xdotool", {"type", "--delay", "20", "My animal story?"});
    Snap("19-naming");
    RunCommand("xdotool", {"key", "Return"});
    // The story just named plays at once.
    const QString play = Window(program, PlayTitle, "playback of the story told");
    if (play.isEmpty()) return;
    QTest::qWait(1000);
    Playback(program, play, "20-playback-playing", "21-playback-paused");
}

void Listening(QProcess& program)
{
    const QString menu = MenuFor(program, "Listen chooser");
    if (menu.isEmpty()) return;
    Click(menu, ListenButton);
    const QString play = Window(program, PlayTitle, "Listen chooser");
    if (play.isEmpty()) return;
    QTest::qWait(500);
    Snap("22-listen-choose-story");
    Click(play, PlayFirstStory);
    QTest::qWait(300);
    Click(play, PlayOk);
    QTest::qWait(1500);
    Playback(program, play, "23-listen-playing", "24-listen-paused");
}

void Typing(QProcess& program)
{
    const QString menu = MenuFor(program, "Type chooser");
    if (menu.isEmpty()) return;
    const QString title = QStringLiteral("Type your story");
    Click(menu, {257, 322});
    const QString type = Window(program, title, "Type chooser");
    if (type.isEmpty()) return;
    QTest::qWait(500);
    Snap("25-type-choose-story");
    Click(type, {400, 178});
    QTest::qWait(300);
    Click(type, {384, 420});
    QTest::qWait(1500);
    Click(type, {300, 400});
    RunCommand("xdotool", {"type", "--delay", "20", "Once upon a time a squirrel found a key."});
    Snap("26-typing");
    // Save offers the story's name in the documents folder, and says where it went.
    Click(type, {585, 231});
    if (!Window(program, "Save your typing", "save dialog").isEmpty()) {
        QTest::qWait(500);
        Snap("27-typing-save-dialog");
        RunCommand("xdotool", {"key", "Return"});
        SnapBox(program, "28-message-saved-typing", Answer::Ok);
    }
    Click(type, {748, 15});   // back to the menu: the typing is kept with the story
    if (!WaitUntilGone(program, title, 3000)) Close(program, type, title);
}

// The teacher's password window, when it comes: the password typed and Enter clicked.
void GivePassword(QProcess& program, const QString& name = QString())
{
    const QString title = QStringLiteral("Fablewick Teacher Password");
    const QString password = WaitForWindowOf(program, title, 5000);
    if (password.isEmpty()) {
        if (!name.isEmpty()) Missed << name;
        return;
    }
    Click(password, {140, 44});
    RunCommand("xdotool", {"type", "--delay", "20", "owl"});
    if (!name.isEmpty()) Snap(name);
    Click(password, {72, 84});   // Enter
    WaitUntilGone(program, title, 3000);
}

void Organiser(QProcess& program)
{
    const QString menu = MenuFor(program, "organiser");
    if (menu.isEmpty()) return;
    const QString title = QStringLiteral("Organise picture sets");
    Click(menu, {360, 472});
    GivePassword(program);
    const QString organiser = Window(program, title, "organiser");
    if (organiser.isEmpty()) return;
    Click(organiser, {40, 64});   // the first set
    QTest::qWait(800);
    Snap("30-organiser-sets");
    Click(organiser, {80, 280});
    QTest::qWait(800);
    Snap("31-organiser-symbols");
    Click(organiser, {80, 320});
    QTest::qWait(800);
    Snap("32-organiser-endings");
    Close(program, organiser, title);
}

void Teacher(QProcess& program)
{
    const QString menu = MenuFor(program, "password window");
    if (menu.isEmpty()) return;
    Click(menu, {152, 472});
    GivePassword(program, "40-password");
    const QString title = QStringLiteral("Fablewick Options");
    const QString options = Window(program, title, "options screen");
    if (options.isEmpty()) return;
    Click(options, {500, 298});   // the first story in Manage stories
    Snap("41-options");

    Click(options, {88, 400});   // Font
    const QString font = Window(program, "Set Font", "font dialog");
    if (!font.isEmpty()) {
        Snap("42-options-font");
        Close(program, font, "Set Font");
    }

    Click(options, {696, 304});   // Delete story: asked first
    SnapBox(program, "43-message-delete-story", Answer::No);

    Click(options, {696, 270});   // Export...
    const QString exportTitle = QStringLiteral("Export stories");
    const QString exporting = Window(program, exportTitle, "export");
    if (!exporting.isEmpty()) {
        Snap("44-export");
        Close(program, exporting, exportTitle);
    }

    Click(options, {528, 568});   // Change network options
    const QString networkTitle = QStringLiteral("Fablewick Networking");
    const QString network = Window(program, networkTitle, "network screen");
    if (!network.isEmpty()) {
        Snap("45-network");
        Click(network, {540, 492});   // Cancel
        if (!WaitUntilGone(program, networkTitle, 3000)) Close(program, network, networkTitle);
    }
    Click(options, {700, 568});   // Save and use
    WaitUntilGone(program, title, 5000);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: fwscreenshots OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    Out = QString::fromLocal8Bit(argv[1]);
    Scale = qMax(1, qEnvironmentVariableIntValue("FW_SCALE"));
    // The program speaks its desktop's language: its windows are looked for by their titles in it.
    UseLanguage(Language::Resolve(QString(), Language::DesktopLanguages([](const char* name) {
        return QString::fromLocal8Bit(qgetenv(name));
    })));
    QDir().mkpath(Out);
    if (!SoundTestKit::MakeTone(Scratch.filePath("tone.wav"), 330, 30, 22050, 1, 0.3)) return 1;
    const QString tone = Scratch.filePath("tone.wav");

    TourCopy copy;
    QProcess program;
    QString menu;
    Intro(program, copy, menu);
    if (!menu.isEmpty()) {
        Menu(program);
        copy.writeStory("The lost key", "Fairy tale", {"01 Castle.jpg", "08 Owl.jpg", "12 Dragon.jpg"});
        copy.writeStory("Rocket to the moon", "Space", {"01 Rocket.jpg", "03 Moon.jpg", "04 Alien.jpg"});
        MicrophoneCheck(program, tone);
        Telling(program, copy, tone);
        Listening(program);
        Typing(program);
        Organiser(program);
        Teacher(program);
        menu = MenuFor(program, "Finished");
        Click(menu, {448, 15});   // Finished
        QTest::qWait(500);
        const QString box = WaitForWindowOf(program, MessageBoxTitle, 1500);
        if (!box.isEmpty()) {
            Raise(box);
            Snap("50-message-finished");
            Click(box, {61, 207});   // Yes
        }
    }
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(5000)) Stop(program);
    if (!Missed.isEmpty()) Say("Not reached: " + Missed.join(", "));
    return Missed.isEmpty() ? 0 : 1;
}
