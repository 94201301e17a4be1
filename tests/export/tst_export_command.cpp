// The command line for batch exports, run as the real program: what it makes, the
// exit codes and messages on bad input, and the progress line on long work.
#include "tests/export/ExportTestKit.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <csignal>
#include <signal.h>
#include <QTemporaryDir>
#include <QTest>

using namespace ExportTestKit;

namespace {
const QString Program = QStringLiteral(FW_APPDIR "/fablewick");

// Runs the program with the given arguments and no display settings, and waits up to 300000 ms
// (five minutes). On a timeout the process is killed and reaped so that no child outlives the
// test. The ToolRun it then returns is default-constructed, with no output read. Pass a copied
// program as program to run that copy instead of Program.
ToolRun Fablewick(const QStringList& arguments, const QString& program = Program)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed as well, so the test's environment cannot choose a platform for
    // the program; only the arguments can, as in the toolkit-options row of anyOrder.
    env.remove(QStringLiteral("DISPLAY"));   // batch work needs no desktop
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    ToolRun run;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    // A run that ends by a crash or a signal reports -1. No test expects that code, so such a run
    // fails every exit-code check.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}
}

// Runs the real program as a child process for each case and judges only what it writes to stdout
// and stderr, its exit code and the files it leaves behind.
class TestExportCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badInput_data();
    void badInput();
    void anyOrder_data();
    void anyOrder();
    void stopSignalsTakeTheWorkAway_data();
    void stopSignalsTakeTheWorkAway();
    void workLeftByAnEarlierRunIsCleared();
    void makesEachKind_data();
    void makesEachKind();
    void pathLikeNamesStayInTheChosenFolder();
    void longWorkTellsItsProgress();
    void folderTheUserCannotWrite();
    void modulesAreFoundBesideTheProgramOnly();

private:
    // Lives as long as the test object, so the story and the refused entries made in initTestCase
    // stay there for every test. QTemporaryDir removes it all at the end.
    QTemporaryDir m_saved;
    // The "Anna's dragon" story folder inside m_saved, which several tests export without changing
    // it.
    QString m_story;
};

void TestExportCommand::initTestCase()
{
    // If the program has not been built, initTestCase fails, and QTest then skips every other test
    // instead of reporting each one failing on its own.
    QVERIFY(QFile::exists(Program));
    // Written on a machine whose decimal separator is a comma.
    m_story = StoryFixture::MakeStory(m_saved.path(), QStringLiteral("Anna's dragon"), 3, 5.0, " 1,5 3,4 ").folder;
    // A plain folder whose name does not end in ".story", for the "not a story" row.
    QDir().mkpath(m_saved.path() + QStringLiteral("/notes"));
    // Things in a story folder's place, each refused by the rule every story list follows.
    QVERIFY(QFile::link(m_story, m_saved.path() + QStringLiteral("/Linked.story")));
    // Opening for writing creates an empty file named like a story. The file is closed when plain
    // goes out of scope.
    QFile plain(m_saved.path() + QStringLiteral("/Plain.story"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // MakeStory appends ".story", so this makes SAVED/.Hidden.story, which the "a hidden story
    // folder" row refuses.
    QVERIFY(!StoryFixture::MakeStory(m_saved.path(), QStringLiteral(".Hidden"), 1, 1.0, " ").folder.isEmpty());
    // The name ".." gives the folder "...story", which starts with a dot and is refused in the
    // "dots only" row.
    QVERIFY(!StoryFixture::MakeStory(m_saved.path(), QStringLiteral(".."), 1, 1.0, " ").folder.isEmpty());
}

// Each row's arguments and message use the placeholders STORY, MISSING, NOTES, SAVED and FILE,
// which badInput replaces with real paths. In these rows a usage mistake ends with code 2, and a
// problem with the story or the folder ends with code 1.
void TestExportCommand::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // /tmp exists and can be written, so each row fails only for the reason it names. badInput
    // also checks that no bad run leaves a working folder there.
    const QString out = QStringLiteral("/tmp");
    const QString story = QStringLiteral("STORY");
    QTest::newRow("no folder to") << QStringList{"--export", story, "--as", "web"} << 2 << "Name the folder to export to with --to.";
    QTest::newRow("no kind") << QStringList{"--export", story, "--to", out} << 2 << "Say what to make with --as web, --as video or --as book.";
    QTest::newRow("unknown kind") << QStringList{"--export", story, "--to", out, "--as", "gif"} << 2
                                  << "\"gif\" is not something Fablewick can make: use web, video or book.";
    QTest::newRow("unknown option") << QStringList{"--export", story, "--to", out, "--as", "web", "--fast", "1"} << 2
                                    << "Unknown option \"--fast\".";
    QTest::newRow("missing value") << QStringList{"--export", story, "--to", out, "--as"} << 2 << "The option --as needs a value.";
    QTest::newRow("twice") << QStringList{"--export", story, "--to", out, "--to", out, "--as", "web"} << 2
                           << "The option --to is given twice.";
    QTest::newRow("unknown paper") << QStringList{"--export", story, "--to", out, "--as", "book", "--paper", "a5"} << 2
                                   << "\"a5\" is not a paper size Fablewick knows: use a4 or letter.";
    QTest::newRow("no such story") << QStringList{"--export", "MISSING", "--to", out, "--as", "book"} << 1
                                   << "There is no story folder at MISSING.";
    QTest::newRow("not a story") << QStringList{"--export", "NOTES", "--to", out, "--as", "book"} << 1
                                 << "NOTES is not a story: a story's folder name ends in \".story\".";
    QTest::newRow("a link to a story") << QStringList{"--export", "SAVED/Linked.story", "--to", out, "--as", "web"} << 1
                                       << "SAVED/Linked.story is a link, not a story folder: name the story folder itself.";
    // The trailing slash is gone from the expected message, so the program must drop it before it
    // checks for a link and reports the path.
    QTest::newRow("a link, with a slash after") << QStringList{"--export", "SAVED/Linked.story/", "--to", out, "--as", "web"} << 1
                                                << "SAVED/Linked.story is a link, not a story folder: name the story folder itself.";
    QTest::newRow("a file named as a story") << QStringList{"--export", "SAVED/Plain.story", "--to", out, "--as", "book"} << 1
                                             << "SAVED/Plain.story is a file, not a story folder.";
    QTest::newRow("a hidden story folder") << QStringList{"--export", "SAVED/.Hidden.story", "--to", out, "--as", "video"} << 1
                                           << "SAVED/.Hidden.story is a hidden folder, not a story: a story's folder name does not begin with a dot.";
    QTest::newRow("dots only") << QStringList{"--export", "SAVED/...story", "--to", out, "--as", "book"} << 1
                               << "SAVED/...story is a hidden folder, not a story: a story's folder name does not begin with a dot.";
    // A folder cannot be made under a regular file, so creating FILE/x fails. That ends with 1,
    // while naming the file itself with --to is a usage error and ends with 2.
    QTest::newRow("a folder to that cannot be made") << QStringList{"--export", story, "--to", "FILE/x", "--as", "video"} << 1
                                                     << "Fablewick could not make the folder FILE/x.";
    QTest::newRow("to names a file") << QStringList{"--export", story, "--to", "FILE", "--as", "book"} << 2
                                     << "FILE is a file: name a folder to export to with --to.";
    QTest::newRow("paper for a web page") << QStringList{"--export", story, "--to", out, "--as", "web", "--paper", "a4"} << 2
                                          << "A paper size is only for a storybook (--as book).";
    // --paper comes before --export here, which shows the paper check does not depend on the order
    // of the options.
    QTest::newRow("paper for a video") << QStringList{"--paper", "letter", "--export", story, "--to", out, "--as", "video"}
                                       << 2 << "A paper size is only for a storybook (--as book).";
    QTest::newRow("a word of its own") << QStringList{"--export", story, "--to", out, "--as", "book", "now"} << 2
                                       << "Fablewick does not know what to do with \"now\".";
    // "--to=" with nothing after the "=" counts as a missing value, not as an empty path.
    QTest::newRow("an empty value") << QStringList{"--export", story, "--to=", "--as", "book"} << 2
                                    << "The option --to needs a value.";
    // "--as=book" and "--as web" are one option given twice, whichever form each one uses.
    QTest::newRow("twice, once with =") << QStringList{"--as", "web", "--export", story, "--to", out, "--as=book"} << 2
                                        << "The option --as is given twice.";
    QTest::newRow("export at the end, without its value") << QStringList{"--to", out, "--as", "web", "--export"} << 2
                                                          << "The option --export needs a value.";
}

void TestExportCommand::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // scratch holds only "a file", which the FILE rows use. The last check proves that no bad run
    // made anything beside it, for example FILE/x.
    QTemporaryDir scratch;
    const QString file = scratch.filePath("a file");
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Each placeholder is replaced by a path, and the message gets the same paths, so the first
    // line of stderr can be compared exactly.
    for (QString& a : arguments) {
        a.replace(QStringLiteral("FILE"), file);
        a.replace(QStringLiteral("STORY"), m_story);
        a.replace(QStringLiteral("MISSING"), m_saved.path() + QStringLiteral("/Gone.story"));
        a.replace(QStringLiteral("NOTES"), m_saved.path() + QStringLiteral("/notes"));
        a.replace(QStringLiteral("SAVED"), m_saved.path());
    }
    message.replace(QStringLiteral("SAVED"), m_saved.path());
    message.replace(QStringLiteral("MISSING"), m_saved.path() + QStringLiteral("/Gone.story"));
    message.replace(QStringLiteral("NOTES"), m_saved.path() + QStringLiteral("/notes"));
    message.replace(QStringLiteral("FILE"), file);
    // Taken before the run, so that any change to the saved stories that Fingerprint can see fails
    // the test.
    const auto before = Fingerprint(m_saved.path());
    // Working folders in /tmp carry ".fablewick-export" in their names. The set after the run must
    // equal the set before it, so a bad run leaves none behind.
    const auto tmpBefore = Entries(QStringLiteral("/tmp")).filter(QStringLiteral(".fablewick-export"));
    const ToolRun run = Fablewick(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Only the first non-empty line of stderr must be the message. For code 2, the usage line must
    // also appear somewhere in stderr.
    const QStringList lines = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), message);
    if (exitCode == 2) QVERIFY(run.err.contains("Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book"));
    // On success stdout carries only the made path, as anyOrder checks, so a refused run must
    // print nothing there.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(Fingerprint(m_saved.path()), before);
    QCOMPARE(Entries(QStringLiteral("/tmp")).filter(QStringLiteral(".fablewick-export")), tmpBefore);
    QCOMPARE(Entries(scratch.path()), QStringList({"a file"}));
}

// In "made", a web page is a folder named after the story with no suffix, and a book is that name
// with ".pdf".
void TestExportCommand::anyOrder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("made");   // under the folder given as OUT
    QTest::newRow("usual order") << QStringList{"--export", "STORY", "--to", "OUT", "--as", "book"} << "Mine.pdf";
    QTest::newRow("values after =") << QStringList{"--export=STORY", "--to=OUT", "--as=book", "--paper=letter"} << "Mine.pdf";
    QTest::newRow("export in the middle") << QStringList{"--to", "OUT", "--export", "STORY", "--as", "book"} << "Mine.pdf";
    QTest::newRow("export last") << QStringList{"--as", "web", "--to", "OUT", "--export", "STORY"} << "Mine";
    // "-platform xcb" is an option of the toolkit itself. The run must still export even though
    // DISPLAY has been removed.
    QTest::newRow("the toolkit's own options") << QStringList{"-platform", "xcb", "--export", "STORY", "--to", "OUT", "--as", "book"}
                                               << "Mine.pdf";
    // The folders in "--to" do not exist yet, and the export must create both levels.
    QTest::newRow("a folder to make") << QStringList{"--export", "STORY", "--to", "OUT/class 3/term 1", "--as", "book"}
                                      << "class 3/term 1/Mine.pdf";
}

// Whatever the order, the export is made and the desktop program never starts (there is
// no desktop here: it would say so and end without exporting).
void TestExportCommand::anyOrder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, made);
    QTemporaryDir saved, out;
    const QString story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Mine"), 1, 1.0, " ").folder;
    for (QString& a : arguments) {
        a.replace(QStringLiteral("STORY"), story);
        a.replace(QStringLiteral("OUT"), out.path());
    }
    const ToolRun run = Fablewick(arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // stdout, once trimmed, is exactly the full path of what was made.
    QCOMPARE(QString::fromUtf8(run.out).trimmed(), out.filePath(made));
    QVERIFY(QFileInfo::exists(out.filePath(made)));
}

void TestExportCommand::stopSignalsTakeTheWorkAway_data()
{
    QTest::addColumn<int>("signal");
    // Signals are stored as int because QTest data columns take plain types.
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

namespace {
// A long video export into out, running, once its working folder holds part of the video.
bool StartLongVideo(QProcess& program, const QString& story, const QString& out)
{
    // The same environment as Fablewick(), so the long run behaves like every other run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(Program, {"--export", story, "--to", out, "--as", "video"});
    if (!program.waitForStarted(10000)) return false;
    // Polls for up to 120 s until exactly one working folder in out holds a non-empty Long.mp4, so
    // the signal lands part way through writing. "Long" matches the story name that callers pass.
    return QTest::qWaitFor([&] {
        const QStringList work = Entries(out).filter(QStringLiteral(".fablewick-export-"));
        return work.size() == 1 && QFileInfo(out + "/" + work.first() + "/Long.mp4").size() > 0;
    }, 120000);
}
}

void TestExportCommand::stopSignalsTakeTheWorkAway()
{
    QFETCH(int, signal);
    QTemporaryDir saved, out;
    // Two pictures, a 300-second recording and a change at 30 s make the video long enough to
    // catch while it is being written.
    const QString story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Long"), 2, 300.0, " 30 ").folder;
    QProcess program;
    QVERIFY(StartLongVideo(program, story, out.path()));
    // The signal is sent straight to the child's process id with POSIX kill.
    QVERIFY(::kill(pid_t(program.processId()), signal) == 0);
    QVERIFY(program.waitForFinished(30000));
    // Ended by the signal, as a shell expects, with nothing left behind.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), signal);
    // out must be wholly empty: no working folder and no finished or partial video.
    QCOMPARE(Entries(out.path()), QStringList());
}

// An export killed outright (or a crash, a power cut) cannot tidy up: the next export into
// that folder takes away what it left. A working folder of another computer's export is
// never touched.
void TestExportCommand::workLeftByAnEarlierRunIsCleared()
{
    QTemporaryDir saved, out;
    const QString story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Long"), 2, 300.0, " 30 ").folder;
    QProcess program;
    QVERIFY(StartLongVideo(program, story, out.path()));
    // QProcess::kill sends SIGKILL, which cannot be caught, so the program has no chance to remove
    // its working folder.
    program.kill();
    QVERIFY(program.waitForFinished(30000));
    // Confirms that the killed run really left one working folder for the next export to deal
    // with.
    QCOMPARE(Entries(out.path()).filter(QStringLiteral(".fablewick-export-")).size(), 1);
    // A second working folder made by the test. Its .owner file is written below, and the next
    // export is expected to keep it.
    const QString elsewhere = out.filePath(".fablewick-export-Ab12Cd");
    QVERIFY(QDir().mkpath(elsewhere));
    QFile owner(elsewhere + "/.owner");
    QVERIFY(owner.open(QIODevice::WriteOnly));
    owner.write("another-computer 4242 0a1b2c3d-0000-4000-8000-000000000000\n");
    owner.close();

    // A book export of a different story into the same folder, which must clear the killed run's
    // work while it runs.
    const ToolRun run = Fablewick({"--export", m_story, "--to", out.path(), "--as", "book"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The listing is sorted. The killed run's folder is gone, the other working folder is kept,
    // and the new book is there.
    QCOMPARE(Entries(out.path()), QStringList({".fablewick-export-Ab12Cd", "Anna's dragon.pdf"}));
}

void TestExportCommand::makesEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("made");
    QTest::newRow("web") << "web" << "Anna's dragon";
    QTest::newRow("video") << "video" << "Anna's dragon.mp4";
    QTest::newRow("book") << "book" << "Anna's dragon.pdf";
}

void TestExportCommand::makesEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, made);
    QTemporaryDir out;
    const auto before = Fingerprint(m_saved.path());
    // Two exports of the same kind into one folder. In round 2 the name gets " (2)": "Anna's
    // dragon.mp4" becomes "Anna's dragon (2).mp4", and the web folder becomes "Anna's dragon (2)".
    for (int round = 1; round <= 2; ++round) {
        // The trailing slash after the story folder must be accepted.
        const ToolRun run = Fablewick({"--export", m_story + "/", "--to", out.path(), "--as", kind});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // A second export never replaces the first.
        const QString expected = round == 1 ? made
                                 : kind == "web" ? made + " (2)"
                                                 : QString(made).insert(made.lastIndexOf('.'), " (2)");
        QCOMPARE(QString::fromUtf8(run.out).trimmed(), out.path() + QLatin1Char('/') + expected);
        QVERIFY(QFileInfo::exists(out.path() + QLatin1Char('/') + expected));
    }
    // Exactly two entries, so no working folder is left after either round.
    QCOMPARE(Entries(out.path()).size(), 2);
    // Exporting twice must not change the saved stories.
    QCOMPARE(Fingerprint(m_saved.path()), before);
    if (kind == "book") {
        // With "-" as the output, pdftotext writes the PDF's text to stdout. The book must contain
        // both phrases.
        const ToolRun text = Run("pdftotext", {out.path() + "/" + made, "-"});
        QVERIFY(text.out.contains("Picture two"));
        QVERIFY(text.out.contains("Picture three"));
    }
}

void TestExportCommand::pathLikeNamesStayInTheChosenFolder()
{
    QTemporaryDir saved, out;
    // Every export goes into "inside", so anything written beside it shows that a name escaped the
    // chosen folder.
    QDir().mkpath(out.path() + "/inside");
    // Each name looks like a path, an option, a hidden file or a device, and each becomes a story
    // that is exported as a book.
    for (const QString& name : {QStringLiteral("a\\..\\..\\evil"), QStringLiteral("-rf"),
                                QStringLiteral("- .hidden"), QStringLiteral(" -- CON")}) {
        const QString story = StoryFixture::MakeStory(saved.path(), name, 1, 1.0, " ").folder;
        const ToolRun run = Fablewick({"--export", story, "--to", out.path() + "/inside", "--as", "book"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
    QCOMPARE(Entries(out.path()), QStringList({"inside"}));
    // The sorted listing gives the cleaned names. For example, "a\..\..\evil" becomes
    // "a_.._.._evil", "-rf" becomes "rf", and " -- CON" becomes "_CON".
    QCOMPARE(Entries(out.path() + "/inside"), QStringList({"_CON.pdf", "a_.._.._evil.pdf", "hidden.pdf", "rf.pdf"}));
}

void TestExportCommand::longWorkTellsItsProgress()
{
    QTemporaryDir saved, out;
    // A 60-second video, long enough for several progress lines.
    const QString story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Long"), 2, 60.0, " 30 ").folder;
    const ToolRun run = Fablewick({"--export", story, "--to", out.path(), "--as", "video"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // On success every line of stderr must be a progress line; nothing else may be written there.
    const QStringList lines = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), "no progress was told");
    int last = 0;
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith("Exporting video: ") && line.endsWith("% done"), qPrintable(line));
        // "Exporting video: " is 17 characters and "% done" is 6. For "Exporting video: 40% done"
        // (25 characters) this is mid(17, 2), which gives "40".
        const int percent = line.mid(17, line.size() - 17 - 6).toInt();
        // The values must rise strictly in steps of 10 and stay below 100. So at most nine lines
        // (10 to 90) are allowed, with no repeats, no 0% and no 100% line.
        QVERIFY(percent > last && percent < 100 && percent % 10 == 0);
        last = percent;
    }
}

void TestExportCommand::folderTheUserCannotWrite()
{
    // place is made under this root so that the other user can reach it.
    const QString root = NobodyReachableTempRoot();
    QTemporaryDir place(root + QStringLiteral("/export-XXXXXX"));
    // Owner rwx and others r-x: the other user can look inside place and read the story but cannot
    // write there.
    QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther);
    const QString story = StoryFixture::MakeStory(place.path(), QStringLiteral("Mine"), 1, 1.0, " ").folder;
    // "closed" gets the same mode. It belongs to the test's user, so the export target cannot be
    // written by the user it runs as.
    QDir().mkpath(place.path() + "/closed");
    QFile::setPermissions(place.path() + "/closed", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(story, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                     QFile::ExeOther);
    QByteArray output;
    // The program runs as another user, and its output is gathered into output.
    const int code = RunAsNobody(Program, {"--export", story, "--to", place.path() + "/closed", "--as", "book"}, &output);
    QCOMPARE(code, 1);
    // The path appears in the message as its file-system bytes, so it is encoded the same way for
    // the comparison.
    QVERIFY2(output.contains("Fablewick cannot write in the folder " + QFile::encodeName(place.path()) + "/closed."),
             output.constData());
    // A refused export must not leave a working folder in "closed" either.
    QVERIFY(Entries(place.path() + "/closed").isEmpty());
}

// The program finds its modules beside itself wherever it is put, and nowhere else: a copy
// without them says in plain words what it cannot do and still makes what needs none.
void TestExportCommand::modulesAreFoundBesideTheProgramOnly()
{
    QTemporaryDir bare, soundOnly, whole, out;
    // bare has no modules, soundOnly has only the sound one, and whole has both. Any order of
    // iterating the hash gives the same three copies.
    const QHash<QString, QStringList> modules{{bare.path(), {}},
                                              {soundOnly.path(), {"libfablewick-sound.so"}},
                                              {whole.path(), {"libfablewick-sound.so", "libfablewick-video.so"}}};
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        const QString folder = it.key();
        QVERIFY(QFile::copy(Program, folder + "/fablewick"));
        // The copy is given the original's permissions so that it can be run.
        QFile::setPermissions(folder + "/fablewick", QFile::permissions(Program));
        // Everything else of the application folder, with only the modules named.
        for (const QString& name : Entries(QStringLiteral(FW_APPDIR)))
            if (name != "fablewick" && !name.endsWith(".so"))
                QVERIFY(QFile::link(QStringLiteral(FW_APPDIR "/") + name, folder + "/" + name));
        // Only the modules listed for this folder are copied in; the links above leave out every
        // ".so".
        for (const QString& module : it.value())
            QVERIFY(QFile::copy(QStringLiteral(FW_APPDIR "/") + module, folder + "/" + module));
    }

    // A web page needs the sound module, so the bare copy must refuse it with code 1 and name the
    // missing file.
    ToolRun run = Fablewick({"--export", m_story, "--to", out.path(), "--as", "web"}, bare.filePath("fablewick"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Fablewick could not load its sound part (libfablewick-sound.so is missing)"),
             run.err.constData());
    QVERIFY(run.err.contains("Please ask whoever looks after the computers to reinstall Fablewick."));
    // A book needs no module, so the same bare copy must still make it.
    run = Fablewick({"--export", m_story, "--to", out.path(), "--as", "book"}, bare.filePath("fablewick"));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Only the PDF is there: the refused web export left nothing in out.
    QCOMPARE(Entries(out.path()), QStringList({"Anna's dragon.pdf"}));

    // The sound module alone is not enough for a video; the message names the video module.
    run = Fablewick({"--export", m_story, "--to", out.path(), "--as", "video"}, soundOnly.filePath("fablewick"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Fablewick could not make the video (libfablewick-video.so is missing)"),
             run.err.constData());

    for (const QString& kind : {QStringLiteral("web"), QStringLiteral("video")}) {
        run = Fablewick({"--export", m_story, "--to", out.path(), "--as", kind}, whole.filePath("fablewick"));
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
    // With both modules, the web page holds a non-empty story.mp3 and the video is not empty.
    QVERIFY(QFileInfo(out.filePath("Anna's dragon/story.mp3")).size() > 0);
    QVERIFY(QFileInfo(out.filePath("Anna's dragon.mp4")).size() > 0);
}

QTEST_MAIN(TestExportCommand)
#include "tst_export_command.moc"
