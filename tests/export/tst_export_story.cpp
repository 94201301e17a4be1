// How the exports read a story, name their results and put them in the chosen folder.
#include "export/ExportBatch.h"
#include "export/ExportStory.h"
#include "export/ExportTarget.h"
#include "export/Exporter.h"
#include "story/StoryTiming.h"
#include "story/TypingFiles.h"
#include "tests/export/ExportTestKit.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace ExportTestKit;

class TestExportStory : public QObject {
    Q_OBJECT
private slots:
    void schedule_data();
    void schedule();
    void readsTheStoryAsTheScreensDo();
    void refusesWhatIsNotAStory();
    void picturesNotReadAreNamed_data();
    void picturesNotReadAreNamed();
    void baseName_data();
    void baseName();
    void targetTakesAFreeNameAndNeverReplaces();
    void unfinishedWorkLeavesNothing();
    void unwritableFolderIsSaidPlainly();
};

void TestExportStory::schedule_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("lengthMs");
    // The output of PictureSchedule for pictures named "1" to "n": each picture's name, then "@",
    // then the millisecond it starts.
    QTest::addColumn<QString>("expected");   // "picture@ms ..."

    QTest::newRow("three pictures") << " 5 12 " << 3 << 20000 << "1@0 2@5000 3@12000";
    QTest::newRow("to the millisecond") << " 5.5 12.25 " << 3 << 20000 << "1@0 2@5500 3@12250";
    QTest::newRow("decimal comma") << " 2,4 5,6 " << 3 << 10000 << "1@0 2@2400 3@5600";
    // Pictures 2 and 3 both start at 3 s. Only the later one is kept, so picture 2 is never shown.
    QTest::newRow("same moment: the later one") << " 3 3 " << 3 << 10000 << "1@0 3@3000";
    // Picture 2 at 0 s takes the place of picture 1 from the start.
    QTest::newRow("a time at zero") << " 0 4 " << 3 << 10000 << "2@0 3@4000";
    // Picture 3's time of 2 s is earlier than picture 2's 6 s, so it is raised to 6 s. At the same
    // moment the later one wins, giving 3@6000.
    QTest::newRow("never goes back") << " 6 2 " << 3 << 10000 << "1@0 3@6000";
    // 30 s is past the 10 s recording, so picture 3 never appears.
    QTest::newRow("after the recording: never shown") << " 2 30 " << 3 << 10000 << "1@0 2@2000";
    QTest::newRow("more pictures than times") << " 2 " << 4 << 10000 << "1@0 2@2000";
    QTest::newRow("fewer pictures than times") << " 2 4 6 " << 2 << 10000 << "1@0 2@2000";
    // "x" reads as 0 s and is raised to picture 3's predecessor's 2 s. The later picture wins,
    // giving 3@2000, and then 4@4000.
    QTest::newRow("not a number reads as 0") << " 2 x 4 " << 4 << 10000 << "1@0 3@2000 4@4000";
    QTest::newRow("no change") << " " << 2 << 10000 << "1@0";
    // With no pictures there is nothing to schedule, whatever the times.
    QTest::newRow("no pictures") << " 2 " << 0 << 10000 << "";
}

void TestExportStory::schedule()
{
    QFETCH(QString, line);
    QFETCH(int, pictures);
    QFETCH(int, lengthMs);
    QFETCH(QString, expected);
    QStringList paths;
    // The paths are just numbers, so the output shows which picture was kept.
    for (int i = 1; i <= pictures; ++i) paths << QString::number(i);
    QStringList got;
    for (const PictureMoment& p : PictureSchedule(paths, SplitTimingLine(line), lengthMs))
        got << QStringLiteral("%1@%2").arg(p.path).arg(p.startMs);
    QCOMPARE(got.join(' '), expected);
}

void TestExportStory::readsTheStoryAsTheScreensDo()
{
    QTemporaryDir dir;
    const auto story = StoryFixture::MakeStory(dir.path(), QStringLiteral("Anna's dragon"), 3, 6.0, " 2 4 ");
    // Typing is saved for the story, so the test can check that it is read back unchanged.
    QVERIFY(KeepTyping(story.folder, QStringLiteral("Once upon a time\nthe end")));
    const auto before = Fingerprint(dir.path());

    // A trailing slash must give the same result as the plain folder path.
    const StoryForExport read = ReadStoryForExport(story.folder + QLatin1Char('/'));
    QVERIFY2(read.ok(), qPrintable(read.problem));
    QCOMPARE(read.name, QStringLiteral("Anna's dragon"));
    QCOMPARE(read.recordingPath, story.file(QStringLiteral("Anna's dragon.wav")));
    // A 6.0-second recording must read as 6000 ms, with 1 ms of tolerance.
    QVERIFY(qAbs(read.lengthMs - 6000) <= 1);
    QCOMPARE(read.shown.size(), 3);
    QCOMPARE(read.shown.at(1).path, story.file(QStringLiteral("picture02.jpg")));
    QCOMPARE(read.shown.at(2).startMs, 4000);
    QCOMPARE(read.typing, QStringLiteral("Once upon a time\nthe end"));
    // Reading a story must not change anything in its folder.
    QCOMPARE(Fingerprint(dir.path()), before);

    // Without a recording the pictures keep their moments (a storybook can be made).
    QFile::remove(story.file(QStringLiteral("Anna's dragon.wav")));
    const StoryForExport silent = ReadStoryForExport(story.folder);
    QVERIFY(silent.ok());
    QVERIFY(silent.recordingPath.isEmpty());
    QCOMPARE(silent.shown.size(), 3);
    QCOMPARE(silent.shown.at(2).startMs, 4000);
}

// A picture that cannot be read, or that is not a plain file of the story (a link to a
// teacher's photo), is left out of the export and named in what the teacher is told.
void TestExportStory::picturesNotReadAreNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged") << "damaged";
    QTest::newRow("link to a private photo") << "link";
    QTest::newRow("second name of a private photo") << "hard link";
}

void TestExportStory::picturesNotReadAreNamed()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // A length of 0 gives a story with no recording, like "Quiet" in refusesWhatIsNotAStory, so
    // only a book can be made of it.
    const auto story = StoryFixture::MakeStory(dir.path(), QStringLiteral("Anna"), 3, 0, " 2 4 ");
    const QString picture = story.file(QStringLiteral("picture02.jpg"));
    const QString privatePhoto = dir.filePath("private.jpg");
    // A copy of a real picture that lies outside the story folder.
    QVERIFY(QFile::copy(story.file(QStringLiteral("picture01.jpg")), privatePhoto));
    QVERIFY(QFile::remove(picture));
    // picture02.jpg is replaced by a file that cannot be decoded, a symbolic link to the outside
    // photo, or a hard link, which is a second name for that same file.
    if (kind == "damaged") WriteTestFile(picture, "not a picture at all");
    else if (kind == "link") QVERIFY(QFile::link(privatePhoto, picture));
    else QCOMPARE(::link(QFile::encodeName(privatePhoto).constData(), QFile::encodeName(picture).constData()), 0);

    const StoryForExport read = ReadStoryForExport(story.folder);
    QVERIFY2(read.ok(), qPrintable(read.problem));
    // Only the file name is listed, not its full path.
    QCOMPARE(read.notRead, QStringList{"picture02.jpg"});
    const QString to = dir.filePath("exports");
    QVERIFY(QDir().mkpath(to));
    const QList<BatchOutcome> outcomes = ExportStories({story.folder}, to, ExportKind::Book, PaperSize::A4);
    QCOMPARE(outcomes.size(), 1);
    QVERIFY2(outcomes.first().result.ok(), qPrintable(outcomes.first().result.problem));
    QCOMPARE(outcomes.first().result.picturesNotRead, QStringList{"picture02.jpg"});
    // One story gives "1 story", and the picture that could not be read is named under the story's
    // name.
    QCOMPARE(BatchSummary(outcomes, to),
             QStringLiteral("1 story was exported to %1.\n\nAnna: These pictures could not be read and are missing "
                            "from the export: picture02.jpg").arg(to));
}

void TestExportStory::refusesWhatIsNotAStory()
{
    QTemporaryDir dir;
    QVERIFY(ReadStoryForExport(dir.filePath("missing.story")).problem.contains("no story folder"));
    QDir().mkpath(dir.filePath("notes"));
    QVERIFY(ReadStoryForExport(dir.filePath("notes")).problem.contains("is not a story"));
    // An empty timing argument gives a story that is refused for lacking timing.
    const auto story = StoryFixture::MakeStory(dir.path(), QStringLiteral("Tim"), 2, 2.0, QByteArray());
    QVERIFY(ReadStoryForExport(story.folder).problem.contains("no timing information"));
    // A web page and a video need the sound.
    const auto quiet = StoryFixture::MakeStory(dir.path(), QStringLiteral("Quiet"), 2, 0, " 2 ");
    // The fields in order are the story folder, the folder to export to, the kind and the paper
    // size.
    ExportRequest request{quiet.folder, dir.path(), ExportKind::Web, PaperSize::A4};
    QVERIFY(ExportStoryAs(request).problem.contains("no recording"));
    request.kind = ExportKind::Video;
    QVERIFY(ExportStoryAs(request).problem.contains("no recording"));
    // Refused exports leave nothing in dir beyond the three entries made here.
    QCOMPARE(Entries(dir.path()), QStringList({"Quiet.story", "Tim.story", "notes"}));
}

void TestExportStory::baseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Anna's dragon" << "Anna's dragon";
    QTest::newRow("letters of any language") << "Zoë und der Bär" << "Zoë und der Bär";
    // Names that are nothing but dots, empty or only spaces all fall back to "story".
    QTest::newRow("parent folder") << ".." << "story";
    QTest::newRow("hidden") << ".secret" << "secret";
    // Slashes and backslashes become "_", and the leading "." is dropped, so "../../etc/passwd"
    // becomes "_.._etc_passwd".
    QTest::newRow("path") << "../../etc/passwd" << "_.._etc_passwd";
    QTest::newRow("backslashes") << "..\\..\\x" << "_.._x";
    QTest::newRow("an option") << "--help" << "help";
    QTest::newRow("markup") << "<b>bold</b>" << "_b_bold__b_";
    QTest::newRow("control characters") << "a\nb\tc" << "a_b_c";
    QTest::newRow("empty") << "" << "story";
    QTest::newRow("only spaces") << "   " << "story";
    QTest::newRow("hidden behind a space") << "- .hidden" << "hidden";
    QTest::newRow("an option behind a space") << "- -rf" << "rf";
    // Leading spaces, dots and dashes are removed, and trailing spaces and dots are trimmed. " . -
    // .x - . " keeps "x -", with the dash still at the end.
    QTest::newRow("spaces, dots and dashes mixed") << " . - .x - . " << "x -";
    QTest::newRow("a device on Windows") << "CON" << "_CON";
    // Device names match in any case and even with an ending after a dot, and get "_" in front.
    QTest::newRow("a device, any case, any ending") << "nul.story" << "_nul.story";
    QTest::newRow("a numbered port") << "Com3" << "_Com3";
    QTest::newRow("a printer port behind spaces") << " LPT9 " << "_LPT9";
    // COM0, longer words and names with more after the device name are left unchanged.
    QTest::newRow("no device: port 0") << "COM0" << "COM0";
    QTest::newRow("no device: a longer word") << "Contest" << "Contest";
    QTest::newRow("no device: more after it") << "AUXILIARY" << "AUXILIARY";
}

void TestExportStory::baseName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(ExportBaseName(name), expected);
    // 500 copies of "é" take 1000 bytes in UTF-8. The name must be cut to at most 200 bytes.
    QVERIFY(ExportBaseName(QString(500, QChar(0x00e9))).toUtf8().size() <= 200);
}

void TestExportStory::targetTakesAFreeNameAndNeverReplaces()
{
    QTemporaryDir dir;
    QFile old(dir.filePath("Tale.pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the teacher's own file");
    old.close();
    QDir().mkpath(dir.filePath("Tale"));   // a folder of that name, not a web page of ours
    // A link to nothing still takes the name "Tale (2)".
    QFile::link(dir.filePath("nowhere"), dir.filePath("Tale (2)"));   // a dangling link counts as taken

    const QList<QPair<QString, QString>> cases = {{QStringLiteral(".pdf"), QStringLiteral("Tale (2).pdf")},
                                                  {QString(), QStringLiteral("Tale (3)")}};
    for (const auto& [suffix, expected] : cases) {
        ExportTarget target(dir.path(), QStringLiteral("Tale"), suffix);
        QVERIFY2(target.problem().isEmpty(), qPrintable(target.problem()));
        // The work happens in a hidden working path inside the chosen folder itself, until commit.
        QVERIFY(target.workPath().startsWith(dir.path() + QStringLiteral("/.fablewick-export-")));
        // For a web page the working path is a folder, to be filled with files. For a file kind it
        // is the file itself.
        if (suffix.isEmpty()) {
            QFile f(target.workPath() + QStringLiteral("/index.html"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QFile f(target.workPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("new");
        }
        // commit returns the final path under the free name.
        const QString made = target.commit();
        QCOMPARE(made, dir.filePath(expected));
    }
    QCOMPARE(Entries(dir.path()), QStringList({"Tale", "Tale (2)", "Tale (2).pdf", "Tale (3)", "Tale.pdf"}));
    QVERIFY(QFile::exists(dir.filePath("Tale (3)/index.html")));
    QFile check(dir.filePath("Tale.pdf"));
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("the teacher's own file"));
    // The existing folder named Tale stays empty, and the teacher's Tale.pdf keeps its contents.
    QVERIFY(QDir(dir.filePath("Tale")).isEmpty());
}

void TestExportStory::unfinishedWorkLeavesNothing()
{
    QTemporaryDir saved, out;
    const auto story = StoryFixture::MakeStory(saved.path(), QStringLiteral("Stopped"), 3, 4.0, " 1 2 ");
    const auto before = Fingerprint(saved.path());
    for (ExportKind kind : {ExportKind::Book, ExportKind::Web, ExportKind::Video}) {
        int calls = 0;
        // The callback returns true on its first call and false on its second, which stops every
        // kind part way through.
        const ExportResult result = ExportStoryAs({story.folder, out.path(), kind, PaperSize::A4}, [&](int) {
            return ++calls < 2;   // stopped part way
        });
        QVERIFY(!result.ok());
        // A stopped export gives no path and leaves neither a result nor a working folder in out.
        QVERIFY(result.path.isEmpty());
        QVERIFY2(Entries(out.path()).isEmpty(), qPrintable(Entries(out.path()).join(',')));
    }
    QCOMPARE(Fingerprint(saved.path()), before);
}

void TestExportStory::unwritableFolderIsSaidPlainly()
{
    // The folder does not exist, so the problem is known from the constructor on, and commit
    // returns an empty path.
    ExportTarget missing(QStringLiteral("/nonexistent/place"), QStringLiteral("Tale"), QStringLiteral(".pdf"));
    QCOMPARE(missing.problem(), QStringLiteral("The folder /nonexistent/place does not exist."));
    QVERIFY(missing.commit().isEmpty());
}

QTEST_MAIN(TestExportStory)
#include "tst_export_story.moc"
