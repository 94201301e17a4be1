// The typing screen in the real program on the X server, with the real sound server:
// Pause or Escape at the very end of a recording never leaves the screen stuck; typing
// kept with a story that cannot be read is put aside and the pupil told; two programs
// typing one story both keep their pupil's work.
#include "tests/listening/StoryFixture.h"
#include "tests/e2e/TellingDriver.h"
#include "tests/support/DesktopDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
QString Run(const QString& program, const QStringList& args) { return RunCommand(program, args); }

struct PreparedCopy : AppFolderCopy {
    PreparedCopy()
    {
        writeOptions();
    }
    QString saved() const { return path() + "/saved stories"; }
};

void Shot(const QString& window, const QString& name)
{
    const QString dir = QStringLiteral(FW_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    Run("import", {"-window", window, dir + "/e2e-typing-" + name + ".png"});
}

using TellingDriver::WaitUntil;

QString Pid(const QProcess& p) { return QString::number(p.processId()); }

// The program's visible window with this title, waiting up to 20 s.
QString WindowOf(const QProcess& p, const QString& title, int seconds = 20)
{
    QString id;
    WaitUntil([&] {
        id = RunCommand("xdotool", {"search", "--all", "--onlyvisible", "--limit", "1", "--pid", Pid(p), "--name",
                                    "^" + QRegularExpression::escape(title) + "$"},
                        5000)
                 .section('\n', 0, 0);
        return !id.isEmpty();
    }, seconds * 1000);
    return id;
}

const QPoint TypeButton{257, 322};
const QPoint FirstStory{400, 178};
const QPoint ChooserOk{384, 420};
const QPoint PlayButton{520, 32};
const QPoint TypingArea{300, 400};
const QString MessageTitle = QStringLiteral("Fablewick - Where you tell the stories");

// From the start to the typing screen with the first story loaded.
QString OpenFirstStoryToType(QProcess& program, const QString& appProgram)
{
    program.start(appProgram, {});
    if (!program.waitForStarted()) return {};
    const QString intro = WindowOf(program, "Fablewick");
    if (intro.isEmpty()) return {};
    ClickIn(intro, {300, 300});
    const QString menu = WindowOf(program, "Fablewick - Main menu");
    if (menu.isEmpty()) return {};
    QTest::qWait(300);
    ClickIn(menu, TypeButton);
    const QString type = WindowOf(program, "Type your story");
    if (type.isEmpty()) return {};
    QTest::qWait(500);
    ClickIn(type, FirstStory);
    QTest::qWait(200);
    ClickIn(type, ChooserOk);
    // Loaded once the story's first picture shows.
    const bool loaded = WaitUntil([&] {
        const QString out = Run("import", {"-window", type, "-crop", "1x1+152+93", "-depth", "8", "txt:-"});
        const auto m = QRegularExpression("#([0-9A-Fa-f]{6})").match(out.section('\n', 1));
        return m.hasMatch() && StoryFixture::SameColour(QColor("#" + m.captured(1)), StoryFixture::PictureColour(1));
    });
    return loaded ? type : QString();
}

// Brings a program's typing screen to the front and types into it as a pupil would.
void TypeInto(const QString& window, const QString& text)
{
    Run("xdotool", {"windowraise", window});
    QTest::qWait(300);
    ClickIn(window, TypingArea);
    QTest::qWait(200);
    Run("xdotool", {"type", "--delay", "30", text});
}

// How far the progress bar is filled, in pixels: the run of pixels from its left end
// that differ from its empty right end.
int BarFill(const QString& window)
{
    QList<QColor> row;
    static const QRegularExpression pixel("#([0-9A-Fa-f]{6})");
    // A look at the screen now and then comes back empty on a busy machine: look again.
    for (int attempt = 0; attempt < 5 && row.size() < 700; ++attempt) {
        row.clear();
        const QString out = Run("import", {"-window", window, "-crop", "740x1+36+264", "-depth", "8", "txt:-"});
        for (const QString& line : out.split('\n')) {
            const auto m = pixel.match(line);
            if (m.hasMatch() && !line.startsWith('#')) row << QColor("#" + m.captured(1));
        }
    }
    if (row.size() < 700) return -1;
    const QColor empty = row.last();
    int filled = 0;
    for (const QColor& c : row) {
        if (qAbs(c.red() - empty.red()) + qAbs(c.green() - empty.green()) + qAbs(c.blue() - empty.blue()) < 60) break;
        ++filled;
    }
    return filled;
}

// True when the bar moves on after Play: the recording plays.
bool PlayPlays(const QString& window)
{
    ClickIn(window, PlayButton);
    int before = -1;
    return WaitUntil([&] {
        const int now = BarFill(window);
        const bool movedOn = before > 0 && now > before;
        before = now;
        return movedOn;
    }, 6000);
}
}

class TestEndToEndTyping : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    // Escape (as Pause) just before the end, and in the moment after the recording ended
    // but before the screen noticed: Play always plays again.
    void escapeAtTheEndNeverLeavesTheScreenStuck()
    {
        PreparedCopy app;
        StoryFixture::MakeStory(app.saved(), "Short", 1, 3.0, " ");
        QProcess program;
        const QString type = OpenFirstStoryToType(program, app.program());
        QVERIFY(!type.isEmpty());
        QVERIFY(WaitUntil([&] { return BarFill(type) == 0; }));
        // Milliseconds after Play is clicked at which Escape comes: the last second of
        // the three-second recording, then just after its end at several moments, so that
        // some fall before the screen's once-a-second look at the recording.
        for (const int escapeAt : {2600, 3150, 3450, 3750}) {
            ClickIn(type, PlayButton);
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < escapeAt) QTest::qWait(10);
            Run("xdotool", {"key", "--window", type, "Escape"});
            QTest::qWait(2500);   // the end has been noticed by now
            QVERIFY2(PlayPlays(type), qPrintable(QString("stuck after Escape at %1 ms").arg(escapeAt)));
            // Played to its end (Escape once more first, should that Play have resumed).
            QVERIFY(WaitUntil([&] { return BarFill(type) == 0; }, 10000));
            QTest::qWait(1200);
        }
        Shot(type, "after-escapes");
        program.kill();
        program.waitForFinished(10000);
    }

    // Typing kept with the story that cannot be read (far too large here): the pupil is
    // told in a window of its own, and the file is put aside whole, never written over.
    void unreadableTypingIsPutAside()
    {
        PreparedCopy app;
        const auto story = StoryFixture::MakeStory(app.saved(), "Owl", 1, 2.0, " ");
        {
            QFile big(story.file("Owl.txt"));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(17 * 1024 * 1024));
        }
        QProcess program;
        const QString type = OpenFirstStoryToType(program, app.program());
        QVERIFY(!type.isEmpty());
        const QString told = WindowOf(program, MessageTitle);
        QVERIFY(!told.isEmpty());
        QTest::qWait(500);
        Shot(told, "unreadable-told");
        QCOMPARE(QFileInfo(story.file("Owl (could not be read).txt")).size(), qint64(17 * 1024 * 1024));
        Run("xdotool", {"key", "--window", told, "Return"});
        Run("xdotool", {"keyup", "Return"});
        program.kill();
        program.waitForFinished(10000);
    }

    // Two programs typing one story on a shared folder: the second to write after the
    // other's change is told and keeps its typing in a file of its own; nothing is lost.
    void twoProgramsTypingOneStoryKeepBoth()
    {
        PreparedCopy app;
        const auto story = StoryFixture::MakeStory(app.saved(), "Hat", 1, 2.0, " ");
        const auto read = [&](const QString& name) {
            QFile f(story.file(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QProcess anna, ben;
        const QString a = OpenFirstStoryToType(anna, app.program());
        QVERIFY(!a.isEmpty());
        TypeInto(a, "Anna was here");
        const bool annaKept = WaitUntil([&] { return read("Hat.txt") == "Anna was here"; });
        Shot(a, "anna-typed");
        if (!annaKept) RunCommand("import", {"-window", "root", QStringLiteral(FW_BUILD_DIR) + "/screenshots/e2e-typing-root.png"});
        QVERIFY2(annaKept, qPrintable(QDir(story.folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs).join(", ")));

        const QString b = OpenFirstStoryToType(ben, app.program());
        QVERIFY(!b.isEmpty());
        TypeInto(b, " and Ben");
        QVERIFY(WaitUntil([&] { return read("Hat.txt") == "Anna was here and Ben"; }));

        TypeInto(a, " and Anna again");
        const bool annaOwn = WaitUntil([&] { return read("Hat 2.txt") == "Anna was here and Anna again"; });
        Shot(a, "anna-again");
        QVERIFY2(annaOwn, qPrintable(QDir(story.folder).entryList(QDir::Files).join(", ") + " | " + read("Hat.txt") + " | " + read("Hat 2.txt")));
        QCOMPARE(read("Hat.txt"), QByteArray("Anna was here and Ben"));
        const QString told = WindowOf(anna, MessageTitle);
        QVERIFY(!told.isEmpty());
        QTest::qWait(500);
        Shot(told, "someone-else-typing");
        QVERIFY(RunCommand("xdotool", {"search", "--all", "--onlyvisible", "--pid", Pid(ben), "--name",
                                       "^" + QRegularExpression::escape(MessageTitle) + "$"}, 5000)
                    .isEmpty());
        anna.kill();
        ben.kill();
        anna.waitForFinished(10000);
        ben.waitForFinished(10000);
    }
};

QTEST_MAIN(TestEndToEndTyping)
#include "tst_e2e_typing.moc"
