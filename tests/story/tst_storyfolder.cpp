// The story folder of a story being told: its random name, made as a new folder every
// time, the numbered picture copies and the timing file.
#include "formats/Globals.h"
#include "platform/Random.h"
#include "story/TypingFiles.h"
#include "platform/sound/WaveFile.h"
#include "story/NewStoryFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Writes the bytes to path, replacing what was there; if the file cannot be opened, the test
// failure it records names the path.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}
// Returns "<missing>" for a file that cannot be opened, so a comparison fails with a visible
// marker instead of matching an expected empty content.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// Counts only folders ending in ".story", so a plain file of such a name, like the one made in
// makesANewFolderAndNeverTouchesAnOldOne, is never listed.
QStringList StoryFolders(const QString& folder)
{
    return QDir(folder).entryList({"*.story"}, QDir::Dirs | QDir::NoDotAndDotDot);
}
// Uses lstat, so a link is described by its own entry and never by what it points at.
struct stat StatOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}
// Keeps the set-ID, sticky and permission bits and drops the file type: a folder of mode 042775
// gives "2775", which is how the data rows write their modes.
QString Octal(mode_t mode) { return QString::number(mode & 07777, 8); }
}

class TestStoryFolder : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from ResetGlobals and an empty ScriptRnd list, so options, TempStoryFolder
    // or PictureNumber set by one test are not what the next sees.
    void init()
    {
        ResetGlobals();
        ScriptRnd({});
    }

    // Each row gives the two draws and the name they must make: the first row gives the shortest
    // name (5 letters), the last the longest (10 letters).
    void names_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<QString>("name");
        QTest::newRow("first, shortest") << 0.0f << 0.0f << "aierj";
        QTest::newRow("halves to even: 28.5 and 7.5") << 0.25f << 0.5f << "ajnr347y";
        QTest::newRow("last, longest") << 0.999f << 0.999f << "skdfughiow";
    }
    // The name depends on the two draws alone, so the same pair always gives the same name here
    // and in the folder tests below.
    void names()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(QString, name);
        QCOMPARE(TempStoryNameFor(a, b), name);
    }

    void makesANewFolderAndNeverTouchesAnOldOne()
    {
        QTemporaryDir saved;
        Options.SavedStoriesFolder = saved.path() + "/";   // the doubled "/" is cleaned away
        // A folder left by a program that stopped mid-story, under the first name drawn.
        QDir(saved.path()).mkdir("aierj.story");
        Write(saved.filePath("aierj.story/story.wav"), "left over");
        // The first pair gives "aierj" (see names), which clashes with the folder just made, so a
        // second pair is drawn; 0.25 and 0.5 give "ajnr347y".
        ScriptRnd({0.0f, 0.0f, 0.25f, 0.5f});
        const StoryFolderResult made = MakeTempStoryFolder();
        QVERIFY(made.ok);
        QCOMPARE(TempStoryName, QStringLiteral("ajnr347y"));
        // The doubled slash in the option is gone and the result ends in "/", so callers can
        // append file names directly.
        QCOMPARE(TempStoryFolder, saved.path() + "/ajnr347y.story/");
        QVERIFY(QFileInfo(TempStoryFolder).isDir());
        // The new folder is empty: nothing of the left-over folder is copied or moved into it.
        QVERIFY(QDir(TempStoryFolder).isEmpty());
        QCOMPARE(Read(saved.filePath("aierj.story/story.wav")), QByteArray("left over"));
        // The old folder still holds exactly its one file, so making the new name neither wrote
        // nor removed anything there.
        QCOMPARE(QDir(saved.filePath("aierj.story")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
        // A file of that name is a clash too.
        Write(saved.filePath("skdfughiow.story"), "a file");
        // 0.999 and 0.999 give "skdfughiow", which clashes with the plain file, so the next pair
        // is drawn; 0.0 and 0.5 give the 8-letter "aierjfle".
        ScriptRnd({0.999f, 0.999f, 0.0f, 0.5f});
        QVERIFY(MakeTempStoryFolder().ok);
        QCOMPARE(TempStoryName, QStringLiteral("aierjfle"));
        QCOMPARE(Read(saved.filePath("skdfughiow.story")), QByteArray("a file"));
    }

    // Every name the pool can give is taken first, so the only way to succeed three times is with
    // names from outside the pool.
    void freeNameWhenThePoolIsUsedUp()
    {
        QTemporaryDir saved;
        Options.SavedStoriesFolder = saved.path();
        QSet<QString> poolNames;
        // Starts 1 to 111 and lengths 5 to 10 cover every slice the pool can give; repeated slices
        // collapse in the set, so its size counts distinct names.
        for (int start = 1; start <= 111; ++start)
            for (int length = 5; length <= 10; ++length) poolNames.insert(FolderNamePool.mid(start - 1, length));
        for (const QString& name : poolNames) {
            QVERIFY(QDir(saved.path()).mkdir(name + ".story"));
            // Each old story holds a timing file with its own name, checked at the end to prove no
            // old folder was written into.
            Write(saved.filePath(name + ".story/timing"), name.toUtf8());
        }
        for (int i = 0; i < 3; ++i) {
            QVERIFY(MakeTempStoryFolder().ok);
            QVERIFY2(!poolNames.contains(TempStoryName), qPrintable(TempStoryName));
            QVERIFY(QDir(TempStoryFolder).isEmpty());
        }
        // Pool folders plus exactly three new ones: no pool folder was reused or removed.
        QCOMPARE(StoryFolders(saved.path()).size(), poolNames.size() + 3);
        for (const QString& name : poolNames) QCOMPARE(Read(saved.filePath(name + ".story/timing")), name.toUtf8());
    }

    void noSavedStoriesFolder()
    {
        // The option names a folder that does not exist, so the failure must be reported and its
        // text must name that folder.
        Options.SavedStoriesFolder = "/nonexistent/saved stories";
        const StoryFolderResult made = MakeTempStoryFolder();
        QVERIFY(!made.ok);
        QVERIFY(made.problem.contains("/nonexistent/saved stories"));
    }

    void unwritableSavedStoriesFolder()
    {
        // Root may write anywhere: the check runs as an unprivileged user.
        QTemporaryDir saved(NobodyReachableTempRoot() + "/roXXXXXX");
        // Mode 0705: only the owner may write, while others may list and enter, so the
        // unprivileged probe reaches the folder but cannot make anything in it.
        QFile::setPermissions(saved.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
        QByteArray out;
        // The probe runs as nobody and must end with the exit code 4 this test expects.
        QCOMPARE(RunAsNobody(FW_PROBE, {"storyfolders", saved.path(), "1"}, &out), 4);
        // The refusal leaves nothing behind, not even an empty story folder.
        QVERIFY(StoryFolders(saved.path()).isEmpty());
    }

    void twoProgramsAtOnce()
    {
        QTemporaryDir saved;
        constexpr int each = 300;   // together nearly every name the pool can give
        QProcess a, b;
        for (QProcess* p : {&a, &b}) {
            // Both probes are started first and each waits for "wait" to be released, so neither
            // can finish before the other has begun.
            p->start(FW_PROBE, {"storyfolders", saved.path(), QString::number(each), "wait"});
            QVERIFY(p->waitForStarted());
        }
        // Both are released only once both are running, so their folder-making overlaps and
        // clashes between them can happen.
        a.write("go\n");
        b.write("go\n");
        for (QProcess* p : {&a, &b}) {
            // Each probe gets two minutes, as 300 folders are made one name at a time.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        // Each probe prints one folder name per line; empty pieces from the last newline are
        // dropped.
        const QStringList namesA = QString::fromUtf8(a.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        const QStringList namesB = QString::fromUtf8(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(namesA.size(), each);
        QCOMPARE(namesB.size(), each);
        QSet<QString> all(namesA.begin(), namesA.end());
        all.unite(QSet<QString>(namesB.begin(), namesB.end()));
        QCOMPARE(all.size(), 2 * each);   // no folder was given out twice
        // The names are also all real folders on disk, so no probe reported a name it did not
        // make.
        QCOMPARE(StoryFolders(saved.path()).size(), 2 * each);
    }

    void pictureNames_data()
    {
        // The expected names put the number after "picture" with at least two digits (9 gives
        // "09", 100 stays "100"), followed by the last four characters of the source.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "/p/a.gif" << "picture01.gif";
        QTest::newRow("9") << 9 << "/p/a.jpg" << "picture09.jpg";
        QTest::newRow("10") << 10 << "/p/a.jpg" << "picture10.jpg";
        QTest::newRow("100") << 100 << "/p/a.BMP" << "picture100.BMP";
        // The last four characters of "a.jpeg" are "jpeg", so the expected name has no dot.
        QTest::newRow("four-letter extension") << 2 << "/p/a.jpeg" << "picture02jpeg";
    }
    void pictureNames()
    {
        QFETCH(int, number);
        QFETCH(QString, source);
        QFETCH(QString, name);
        QCOMPARE(StoryPictureName(number, source), name);
    }

    // A saved stories folder shared by a group (set-group-ID, group-writable, as the
    // README sets it up): every story and every file of it is the group's and writable by
    // it, so that a teacher in the group can delete a pupil's story. Elsewhere new stories
    // are made with the user's usual rights.
    void storiesInAFolderSharedByGroup_data()
    {
        // savedMode is given to the saved stories folder; folderMode and fileMode are what the new
        // story folder and each of its files must end up with.
        QTest::addColumn<uint>("savedMode");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("fileMode");
        QTest::newRow("shared by group") << 02775u << 02775u << 0664u;
        // Files get the usual rights and the group's: others cannot reach them in the folder.
        QTest::newRow("shared, others kept out") << 02770u << 02770u << 0664u;
        // Without set-group-ID the folder counts as not shared: the story gets the umask's 0755
        // and 0644, and group write is not carried over.
        QTest::newRow("group-writable, not set-group-ID") << 0775u << 0755u << 0644u;
        // New folders inherit set-group-ID from the saved folder, yet with no group write the
        // files stay 0644.
        QTest::newRow("set-group-ID, not group-writable") << 02755u << 02755u << 0644u;
    }
    void storiesInAFolderSharedByGroup()
    {
        QFETCH(uint, savedMode);
        QFETCH(uint, folderMode);
        QFETCH(uint, fileMode);
        // The umask is fixed at 022 so the expected modes do not depend on the runner's own umask;
        // with it a plain create gives 0644, so the 0664 of the shared rows does not come from the
        // umask.
        const mode_t oldMask = ::umask(022);
        QTemporaryDir admin;
        const QString saved = admin.filePath("saved stories");
        QVERIFY(QDir().mkpath(saved));
        const gid_t pupils = 4343;   // any group: root may give it
        // An owner of -1 leaves the owner as it is and changes only the group.
        QCOMPARE(::chown(QFile::encodeName(saved).constData(), uid_t(-1), pupils), 0);
        QCOMPARE(::chmod(QFile::encodeName(saved).constData(), savedMode), 0);
        const QString picture = admin.filePath("moon.jpg");
        Write(picture, "moon");
        Options.SavedStoriesFolder = saved;

        // What a telling makes: the folder, a picture, the times, the recording, the typing.
        const StoryFolderResult made = MakeTempStoryFolder();
        QVERIFY(made.ok);
        // PictureNumber 1 makes the copy picture01.jpg.
        PictureNumber = 1;
        QVERIFY(SaveCurrentPicture(picture).ok);
        TimingList timing;
        QVERIFY(timing.StartStory(TempStoryFolder));
        WaveFileWriter recording;
        QVERIFY(recording.create(TempStoryFolder + "story.wav", WaveFormat{8, 1, 11025}));
        recording.close();
        // The typing is given the folder without its trailing slash, so that form of the path must
        // work too.
        QVERIFY(KeepTyping(QDir::cleanPath(TempStoryFolder), "Once upon a time"));
        ::umask(oldMask);

        const struct stat folder = StatOf(TempStoryFolder);
        QCOMPARE(Octal(folder.st_mode), QString::number(folderMode, 8));
        // The group is checked only under set-group-ID; otherwise new entries take the creator's
        // group.
        if (savedMode & S_ISGID) QCOMPARE(folder.st_gid, pupils);
        // The telling's own hidden mark goes when the telling ends; the story's files stay.
        const QStringList files = QDir(TempStoryFolder).entryList(QDir::Files);
        // Four files: the picture copy, timing, story.wav and the typing; QDir::Files without
        // Hidden lists no dot files.
        QCOMPARE(files.size(), 4);
        for (const QString& name : files) {
            const struct stat file = StatOf(TempStoryFolder + name);
            // The file name is added to both sides so a failing comparison shows which file has
            // the wrong mode.
            QCOMPARE(Octal(file.st_mode) + " " + name, QString::number(fileMode, 8) + " " + name);
            if (savedMode & S_ISGID) QCOMPARE(file.st_gid, pupils);
        }
    }

    void recordingNeverGoesThroughALink()
    {
        // Another pupil may write a shared story folder: a link planted where the
        // recording is to go is refused, and what it points at stays as it was.
        QTemporaryDir victim, story;
        Write(victim.filePath(".bashrc"), "teacher's settings");
        // story.wav is planted as a link to a file outside the story folder.
        QVERIFY(QFile::link(victim.filePath(".bashrc"), story.filePath("story.wav")));
        WaveFileWriter recording;
        QVERIFY(!recording.create(story.filePath("story.wav"), WaveFormat{8, 1, 11025}));
        QCOMPARE(Read(victim.filePath(".bashrc")), QByteArray("teacher's settings"));
        // An ordinary file there is emptied and recorded into, as before.
        QVERIFY(QFile::remove(story.filePath("story.wav")));
        // An old 5000-byte file stands where the recording goes; after recording, only the new
        // frames must count.
        Write(story.filePath("story.wav"), QByteArray(5000, 'x'));
        QVERIFY(recording.create(story.filePath("story.wav"), WaveFormat{8, 1, 11025}));
        // 1000 bytes are appended and read back as 1000 frames, one byte per frame in this format.
        QVERIFY(recording.append(QByteArray(1000, '\x80').constData(), 1000));
        recording.close();
        QCOMPARE(ReadWaveFileInfo(story.filePath("story.wav")).frames, 1000);
    }

    // A pipe under the recording's name is turned away at once (nothing waits for a reader),
    // and a second name of a teacher's file is never emptied; a copy saved under a name
    // that is a link replaces the link only.
    void recordingNeverWaitsOrEmptiesAnotherFile()
    {
        QTemporaryDir victim, story;
        Write(victim.filePath("notes"), "teacher's notes");
        // Opening a pipe for writing would wait for a reader, so create must fail at once instead
        // of opening it.
        QCOMPARE(::mkfifo(QFile::encodeName(story.filePath("story.wav")).constData(), 0666), 0);
        WaveFileWriter recording;
        QVERIFY(!recording.create(story.filePath("story.wav"), WaveFormat{8, 1, 11025}));
        QVERIFY(QFile::remove(story.filePath("story.wav")));
        // A hard link makes story.wav a second name of the notes file; emptying it would empty the
        // notes, so create must refuse.
        QCOMPARE(::link(QFile::encodeName(victim.filePath("notes")).constData(),
                        QFile::encodeName(story.filePath("story.wav")).constData()),
                 0);
        QVERIFY(!recording.create(story.filePath("story.wav"), WaveFormat{8, 1, 11025}));
        QCOMPARE(Read(victim.filePath("notes")), QByteArray("teacher's notes"));

        QVERIFY(recording.create(story.filePath("capture.wav"), WaveFormat{8, 1, 11025}));
        QVERIFY(recording.append(QByteArray(500, '\x80').constData(), 500));
        // copy.wav is a link to the notes; saveCopy must replace the link with its own file and
        // leave the notes untouched.
        QVERIFY(QFile::link(victim.filePath("notes"), story.filePath("copy.wav")));
        QVERIFY(recording.saveCopy(story.filePath("copy.wav")));
        recording.close();
        QVERIFY(!QFileInfo(story.filePath("copy.wav")).isSymLink());
        QCOMPARE(ReadWaveFileInfo(story.filePath("copy.wav")).frames, 500);
        QCOMPARE(Read(victim.filePath("notes")), QByteArray("teacher's notes"));
    }

    void savesPictures()
    {
        QTemporaryDir admin;
        QDir(admin.path()).mkpath("storypicsets/Space.storypics");
        QDir(admin.path()).mkpath("endings");
        QDir(admin.path()).mkpath("saved/x.story");
        const QString picture = admin.filePath("storypicsets/Space.storypics/moon.jpg");
        const QString ending = admin.filePath("endings/THE END.gif");
        Write(picture, "moon");
        Write(ending, "end");
        // The ending folder is named "endings" on disk and "Endings" here, so it must still be
        // recognised.
        Options.EndingsFolder = admin.filePath("Endings");   // case does not matter
        TempStoryFolder = admin.filePath("saved/x.story") + "/";
        // Number 9 and a .jpg source give picture09.jpg.
        PictureNumber = 9;
        SavePictureResult saved = SaveCurrentPicture(picture);
        QVERIFY(saved.ok);
        QVERIFY(!saved.isEnding);
        QCOMPARE(saved.target, admin.filePath("saved/x.story/picture09.jpg"));
        QCOMPARE(Read(saved.target), QByteArray("moon"));
        Write(picture, "new moon");   // the same number again replaces the copy
        QVERIFY(SaveCurrentPicture(picture).ok);
        QCOMPARE(Read(saved.target), QByteArray("new moon"));
        PictureNumber = 10;
        // A picture taken from the endings folder is still copied, as picture10.gif, and is marked
        // as an ending.
        saved = SaveCurrentPicture(ending);
        QVERIFY(saved.ok);
        QVERIFY(saved.isEnding);
        QCOMPARE(Read(admin.filePath("saved/x.story/picture10.gif")), QByteArray("end"));
        QCOMPARE(QDir(TempStoryFolder).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"picture09.jpg", "picture10.gif"}));   // nothing left beside
    }

    void savePictureFailures_data()
    {
        QTest::addColumn<bool>("sourceThere");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("error");
        // A missing picture and a missing story folder each give their own error text, which is
        // checked word for word below.
        QTest::newRow("picture gone") << false << true << "Error 53 (File not found)";
        QTest::newRow("story folder gone") << true << false << "Error 76 (Path not found)";
    }
    void savePictureFailures()
    {
        QFETCH(bool, sourceThere);
        QFETCH(bool, folderThere);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString picture = dir.filePath("a.jpg");
        if (sourceThere) Write(picture, "a");
        if (folderThere) QDir(dir.path()).mkdir("s.story");
        TempStoryFolder = dir.filePath("s.story/");
        Options.EndingsFolder = dir.path();   // would make it an ending, but a failed save notices none
        PictureNumber = 3;
        const SavePictureResult saved = SaveCurrentPicture(picture);
        QVERIFY(!saved.ok);
        QVERIFY(!saved.isEnding);
        // The message joins the error, the fixed procedure and form text, the picture's path and
        // the target; the target is picture03.jpg because PictureNumber is 3, and the exact runs
        // of spaces are part of it.
        QCOMPARE(saved.errorText, error + " in procedure SaveCurrentPicture of Form frmTellYourStoryHere.    "
                                          "Current Picture Displayed:" + picture +
                                      "     Tried to save as: " + dir.filePath("s.story/picture03.jpg"));
    }

    // Milliseconds become seconds with trailing zeros dropped, the locale's decimal separator and
    // no digit grouping.
    void timingText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("0") << qint64(0) << english << "0";
        QTest::newRow("15000") << qint64(15000) << english << "15";
        QTest::newRow("15123") << qint64(15123) << english << "15.123";
        QTest::newRow("12500") << qint64(12500) << english << "12.5";
        // 30010 ms is 30.010 s, written "30.01" once the trailing zero is dropped.
        QTest::newRow("30010") << qint64(30010) << english << "30.01";
        QTest::newRow("an hour and a bit") << qint64(3600001) << english << "3600.001";
        QTest::newRow("comma") << qint64(15123) << german << "15,123";
        QTest::newRow("comma, whole") << qint64(15000) << german << "15";
        // 1234500 ms is "1234,5", with no "." grouping the thousands as German would otherwise.
        QTest::newRow("no grouping") << qint64(1234500) << german << "1234,5";
    }
    void timingText()
    {
        QFETCH(qint64, ms);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(TimingText(ms, locale), text);
    }

    void timingTextFollowsTheRegionalSettings()
    {
        // The program reads the user's regional settings when it starts: a probe started
        // with a comma locale writes a comma.
        QTemporaryDir dir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "de_DE.UTF-8");
        env.insert("LANG", "de_DE.UTF-8");
        p.setProcessEnvironment(env);
        // The probe logs 15123 ms and 2500 ms; the file must read " 15,123 2,5 " with a CRLF
        // ending.
        p.start(FW_PROBE, {"timing", dir.path(), "15123", "2500"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 15,123 2,5 \r\n"));
    }

    void timingList()
    {
        QTemporaryDir dir;
        const QLocale english(QLocale::English);
        TimingList list;
        // An empty list still holds an empty first and last entry, so its line is a single space.
        QCOMPARE(list.Line(), QStringLiteral(" "));
        QCOMPARE(list.TimesLogged(), 0);
        QVERIFY(list.WriteTimingFile(dir.path() + "/"));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" \r\n"));
        list.LogPictureTime(5000, english);
        list.LogPictureTime(12000, english);
        list.LogPictureTime(20000, english);
        // The entries are joined with single spaces: {"", "5", "12", "20", ""} gives " 5 12 20 ",
        // with a space at each end.
        QCOMPARE(list.Entries(), QStringList({"", "5", "12", "20", ""}));
        QCOMPARE(list.Line(), QStringLiteral(" 5 12 20 "));
        // The folder is given here without a trailing slash and above with one; both write the
        // same "timing" file.
        QVERIFY(list.WriteTimingFile(dir.path()));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 5 12 20 \r\n"));
        QCOMPARE(ReadTimingLine(dir.path()), QStringLiteral(" 5 12 20 "));
        // Only "timing" is there, Hidden included, so no temporary file is left after writing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"timing"}));
        list.Clear();
        QCOMPARE(list.Entries(), QStringList({"", ""}));
        QString problem;
        // Writing into a folder that does not exist fails, and the problem names the full path of
        // the timing file it tried.
        QVERIFY(!list.WriteTimingFile(dir.filePath("gone"), &problem));
        QVERIFY(problem.contains(dir.filePath("gone/timing")));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 5 12 20 \r\n"));   // the old file stays whole
    }

    void timingListWritesItsFileAtEveryChange()
    {
        // Written when the telling begins and after every time logged: a crash keeps them.
        QTemporaryDir dir;
        const QLocale english(QLocale::English);
        TimingList list;
        // StartStory writes the empty line at once, so a folder of a telling that has begun always
        // holds a timing file.
        QVERIFY(list.StartStory(dir.path() + "/"));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" \r\n"));
        QVERIFY(list.LogPictureTime(15123, english));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 15.123 \r\n"));
        QVERIFY(list.LogPictureTime(30000, english));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 15.123 30 \r\n"));
        QVERIFY(QDir(dir.path()).removeRecursively());
        QString problem;
        QVERIFY(!list.LogPictureTime(45000, english, &problem));
        QVERIFY(!problem.isEmpty());
        QCOMPARE(list.Line(), QStringLiteral(" 15.123 30 45 "));   // the times are still held
    }

    void takingBackTheLastTime()
    {
        QTemporaryDir dir;
        const QLocale english(QLocale::English);
        TimingList list;
        QVERIFY(list.StartStory(dir.path()));
        // Taking back from an empty list succeeds and leaves the two empty ends alone.
        QVERIFY(list.DropLastTime());   // nothing to take back
        QCOMPARE(list.Entries(), QStringList({"", ""}));
        QVERIFY(list.LogPictureTime(5000, english));
        QVERIFY(list.LogPictureTime(9500, english));
        // Dropping removes 9.5, the newest time, and rewrites the file with what is left.
        QVERIFY(list.DropLastTime());
        QCOMPARE(list.Entries(), QStringList({"", "5", ""}));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 5 \r\n"));
        QVERIFY(list.LogPictureTime(12000, english));
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" 5 12 \r\n"));
        QVERIFY(list.DropLastTime());
        // Two drops remove 12 and then 5, so the file is back to the empty line.
        QVERIFY(list.DropLastTime());
        QCOMPARE(Read(dir.filePath("timing")), QByteArray(" \r\n"));
    }
};

QTEST_GUILESS_MAIN(TestStoryFolder)
#include "tst_storyfolder.moc"
