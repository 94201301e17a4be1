// Finding stories whose telling was cut short before they were named, over real folders:
// what counts as one, what a live telling of another program looks like, that nothing
// planted in a story folder is followed, that a named story is never one, and that of
// several programs taking one at the same moment exactly one does.
#include "formats/Globals.h"
#include "story/StoryFolder.h"
#include "platform/ThisMachine.h"
#include "story/StoryRemoval.h"
#include "story/CutShortStories.h"
#include "story/NewStoryFolder.h"
#include "story/StoryNaming.h"
#include "story/TellingMark.h"
#include "tests/support/DesktopDriver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
constexpr int LongAgo = TellingMarkLifeSeconds + 600;

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// Sets the modification time of a file or folder (never through a link).
void SetAge(const QString& path, int seconds)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() - seconds;
    const timespec times[2] = {{time_t(when), 0}, {time_t(when), 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A mark as a telling program writes it (or a claim of taking the story, which is one).
void WriteMark(const QString& folder, qint64 pid, const QByteArray& boot, int ageSeconds,
               const QString& name = TellingMarkName)
{
    const QString mark = folder + "/" + name;
    Write(mark, QStringLiteral("%1 %2 %3 %4\r\n")
                    .arg(QSysInfo::machineHostName())
                    .arg(pid)
                    .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                    .arg(QString::fromLatin1(boot))
                    .toUtf8());
    SetAge(mark, ageSeconds);
}
}

class TestCutShortStories : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(!BootId().isEmpty());
        // Another program that is running: a live telling's mark names it.
        m_running.start("sleep", {"300"});
        QVERIFY(m_running.waitForStarted());
        // A program that has ended.
        QProcess ended;
        ended.start("true", {});
        QVERIFY(ended.waitForStarted());
        m_endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QVERIFY(!ProcessRunsHere(m_endedPid));
    }
    void cleanupTestCase()
    {
        m_running.kill();
        m_running.waitForFinished();
    }
    void cleanup() { ResetGlobals(); }

    void randomNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("random");
        QTest::newRow("drawn, shortest") << TempStoryNameFor(0.0f, 0.0f) << true;
        QTest::newRow("drawn, longest, last start") << TempStoryNameFor(0.9999f, 0.9999f) << true;
        QTest::newRow("drawn, middle") << TempStoryNameFor(0.37f, 0.55f) << true;
        QTest::newRow("with a number added") << TempStoryNameFor(0.1f, 0.2f) + "2" << true;
        QTest::newRow("with a long number added") << TempStoryNameFor(0.1f, 0.2f) + "1234" << true;
        QTest::newRow("number 1 is never added") << TempStoryNameFor(0.1f, 0.2f) + "1" << false;
        QTest::newRow("number with a leading zero") << TempStoryNameFor(0.1f, 0.2f) + "02" << false;
        QTest::newRow("too short a piece") << FolderNamePool.mid(3, 4) << false;
        QTest::newRow("a piece starting too late") << FolderNamePool.right(6) << false;
        QTest::newRow("a pupil's name") << "Seaside trip" << false;
        QTest::newRow("a piece with more after it") << TempStoryNameFor(0.2f, 0.0f) + " the end" << false;
        QTest::newRow("empty") << "" << false;
    }
    void randomNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, random);
        QCOMPARE(IsRandomStoryName(name), random);
    }

    // files: names in the story folder; "link:" plants a link to a real file elsewhere.
    // mark: none, stale, ended here (a program of this boot that ended, written just
    // now), live here (a running program of this machine), other machine (fresh),
    // other machine stale, link (a link to a fresh file in the mark's place).
    void whatIsACutShortStory_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("offered");
        const QString name = TempStoryNameFor(0.1f, 0.3f) + ".story";
        const QStringList whole{"story.wav", "picture01.jpg", "picture02.jpg", "timing"};
        QTest::newRow("stale mark") << name << whole << "stale" << LongAgo << true;
        QTest::newRow("program here ended a moment ago") << name << whole << "ended here" << 0 << true;
        QTest::newRow("live telling of another program here") << name << whole << "live here" << 0 << false;
        QTest::newRow("live telling of another program, paused long")
            << name << whole << "live here" << LongAgo << false;
        QTest::newRow("live telling on another computer") << name << whole << "other machine" << LongAgo << false;
        QTest::newRow("stale mark of another computer") << name << whole << "other machine stale" << LongAgo << true;
        QTest::newRow("no mark, long ago") << name << whole << "none" << LongAgo << true;
        QTest::newRow("no mark, changed a moment ago") << name << whole << "none" << 0 << false;
        QTest::newRow("stale mark, changed a moment ago") << name << whole << "stale" << 0 << false;
        QTest::newRow("no recording: the telling never began")
            << name << QStringList{"picture01.jpg"} << "stale" << LongAgo << false;
        QTest::newRow("no recording, pictures and times")
            << name << QStringList{"picture01.jpg", "picture02.gif", "timing"} << "stale" << LongAgo << true;
        QTest::newRow("a recording only") << name << QStringList{"story.wav"} << "stale" << LongAgo << true;
        QTest::newRow("empty") << name << QStringList{} << "stale" << LongAgo << false;
        QTest::newRow("already named")
            << "Seaside trip.story" << QStringList{"Seaside trip.wav", "picture01.jpg", "timing"} << "stale"
            << LongAgo << false;
        QTest::newRow("named with its own random name")
            << name << QStringList{name.chopped(6) + ".wav", "picture01.jpg", "timing", NamedStoryNote} << "none"
            << LongAgo << false;
        QTest::newRow("named with its own random name, no recording")
            << name << QStringList{"picture01.jpg", "timing", NamedStoryNote} << "none" << LongAgo << false;
        QTest::newRow("recording with the folder's name, named before the note")
            << name << QStringList{name.chopped(6) + ".wav", "picture01.jpg", "timing"} << "stale" << LongAgo
            << false;
        QTest::newRow("recording named by a naming cut short, another name")
            << name << QStringList{"Seaside trip.wav", "picture01.jpg", "timing"} << "stale" << LongAgo << true;
        QTest::newRow("note of naming planted as a link")
            << name << QStringList{"story.wav", "link:" + QString(NamedStoryNote)} << "stale" << LongAgo << true;
        QTest::newRow("not a story folder") << name.chopped(6) << whole << "stale" << LongAgo << false;
        QTest::newRow("a numbered random name")
            << TempStoryNameFor(0.5f, 0.5f) + "3.story" << whole << "stale" << LongAgo << true;
        QTest::newRow("recording planted as a link")
            << name << QStringList{"link:story.wav"} << "stale" << LongAgo << false;
        QTest::newRow("pictures planted as links")
            << name << QStringList{"link:picture01.jpg", "timing"} << "stale" << LongAgo << false;
        QTest::newRow("mark planted as a link to a fresh file") << name << whole << "link" << LongAgo << true;
    }
    void whatIsACutShortStory()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QString, mark);
        QFETCH(int, ageSeconds);
        QFETCH(bool, offered);
        QTemporaryDir saved, elsewhere;
        const QString story = saved.filePath(folder);
        QVERIFY(QDir().mkpath(story));
        Write(elsewhere.filePath("fresh"), "someone else's file");
        for (const QString& file : files) {
            if (file.startsWith("link:")) {
                const QString target = elsewhere.filePath(file.mid(5));
                Write(target, "elsewhere");
                QVERIFY(QFile::link(target, story + "/" + file.mid(5)));
            } else {
                Write(story + "/" + file, "x");
                SetAge(story + "/" + file, ageSeconds);
            }
        }
        if (mark == "stale") WriteMark(story, m_running.processId(), BootId(), LongAgo);
        else if (mark == "ended here") WriteMark(story, m_endedPid, BootId(), 0);
        else if (mark == "live here") WriteMark(story, m_running.processId(), BootId(), 5);
        else if (mark == "other machine") WriteMark(story, m_endedPid, "another-boot", 5);
        else if (mark == "other machine stale") WriteMark(story, m_endedPid, "another-boot", LongAgo);
        else if (mark == "link") QVERIFY(QFile::link(elsewhere.filePath("fresh"), story + "/" + TellingMarkName));
        SetAge(story, ageSeconds);
        const QStringList before = QDir(story).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const std::optional<CutShortStory> found = CutShortStoryAt(story);
        QCOMPARE(found.has_value(), offered);
        const QList<CutShortStory> all = FindCutShortStories(saved.path());
        QCOMPARE(all.size(), offered ? 1 : 0);
        if (offered) {
            QCOMPARE(found->folder, story);
            QCOMPARE(found->name, folder.chopped(6));
            QCOMPARE(all.first().folder, story);
            const QString first = files.contains("picture01.jpg") ? story + "/picture01.jpg" : QString();
            QCOMPARE(found->firstPicture, first);
        }
        // Looking changes nothing, here or where links lead.
        QCOMPARE(QDir(story).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QFile fresh(elsewhere.filePath("fresh"));
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QCOMPARE(fresh.readAll(), QByteArray("someone else's file"));
    }

    // A story folder that is itself a link to a cut-short story elsewhere is not offered.
    void storyFolderThatIsALinkIsPassedOver()
    {
        QTemporaryDir saved, elsewhere;
        const QString real = elsewhere.filePath(TempStoryNameFor(0.2f, 0.2f) + ".story");
        QVERIFY(QDir().mkpath(real));
        Write(real + "/story.wav", "x");
        SetAge(real + "/story.wav", LongAgo);
        SetAge(real, LongAgo);
        QVERIFY(CutShortStoryAt(real).has_value());
        const QString planted = saved.filePath(TempStoryNameFor(0.3f, 0.3f) + ".story");
        QVERIFY(QFile::link(real, planted));
        QVERIFY(!CutShortStoryAt(planted).has_value());
        QVERIFY(FindCutShortStories(saved.path()).isEmpty());
        QVERIFY(!TakeCutShortStory(planted));
        QVERIFY(!QFileInfo::exists(real + "/" + TellingMarkName));
    }

    // Several are found newest first; one the pupil left is not offered again while the
    // program runs.
    void newestFirstAndLeftOnesStayLeft()
    {
        QTemporaryDir saved;
        QStringList folders;
        for (int i = 0; i < 3; ++i) {
            const QString story = saved.filePath(TempStoryNameFor(0.1f * (i + 1), 0.0f) + ".story");
            QVERIFY(QDir().mkpath(story));
            Write(story + "/story.wav", "x");
            SetAge(story + "/story.wav", LongAgo + 100 * i);
            SetAge(story, LongAgo + 100 * i);
            folders << story;
        }
        const auto folderOf = [](const QList<CutShortStory>& l) {
            QStringList out;
            for (const CutShortStory& s : l) out << s.folder;
            return out;
        };
        QCOMPARE(folderOf(FindCutShortStories(saved.path())), folders);
        LeaveCutShortStory(folders[0] + "/");
        QCOMPARE(folderOf(FindCutShortStories(saved.path())), folders.mid(1));
        ResetGlobals();   // the program starts again
        QCOMPARE(folderOf(FindCutShortStories(saved.path())), folders);
    }

    // Taking a story marks it as being told by this program, and neither this program nor
    // another offers or takes it again; named, it becomes the story in hand.
    void takingMarksItForThisProgramAlone()
    {
        QTemporaryDir saved;
        const QString story = saved.filePath(TempStoryNameFor(0.6f, 0.4f) + ".story");
        QVERIFY(QDir().mkpath(story));
        Write(story + "/story.wav", "x");
        Write(story + "/picture01.jpg", "x");
        WriteMark(story, m_endedPid, BootId(), 0);
        QVERIFY(TakeCutShortStory(story));
        QCOMPARE(ReadTellingMark(story), TellingMarkState::Live);
        QVERIFY(HoldsTellingMark(story));
        QVERIFY(NameTakenStory(story));
        QCOMPARE(TempStoryFolder, story + "/");
        QCOMPARE(TempStoryName, TempStoryNameFor(0.6f, 0.4f));
        QVERIFY(!CutShortStoryAt(story).has_value());
        QVERIFY(FindCutShortStories(saved.path()).isEmpty());
        QVERIFY(!TakeCutShortStory(story));
    }

    // A mark written by a program of this boot that has ended no longer counts as a live
    // telling anywhere (naming may replace that story), though it is fresh.
    void markOfAnEndedProgramIsNoLiveTelling()
    {
        QTemporaryDir saved;
        const QString story = saved.filePath("Dragons.story");
        QVERIFY(QDir().mkpath(story));
        WriteMark(story, m_endedPid, BootId(), 0);
        QCOMPARE(ReadTellingMark(story), TellingMarkState::Ended);
        QVERIFY(!IsBeingTold(story));
        WriteMark(story, m_running.processId(), BootId(), 0);
        QVERIFY(IsBeingTold(story));
        // A mark of an older build, which does not name its boot, goes by its age.
        Write(story + "/" + TellingMarkName, "host 1 2026-01-01T00:00:00Z\r\n");
        QCOMPARE(ReadTellingMark(story), TellingMarkState::Live);
        SetAge(story + "/" + TellingMarkName, LongAgo);
        QCOMPARE(ReadTellingMark(story), TellingMarkState::Stale);
        // One the program writes names this process, which runs.
        QVERIFY(MarkTelling(story));
        QCOMPARE(ReadTellingMark(story), TellingMarkState::Live);
    }

    // A story named from the offer, whatever the name: the files Listen, Type and export
    // read are as for any named story, with nothing more to see, and it is never offered
    // again (here, or after the program starts again).
    void namedStoryIsNeverOfferedAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withRecording");
        const QString own = TempStoryNameFor(0.7f, 0.2f);
        QTest::newRow("its own random name") << own << true;
        QTest::newRow("its own random name, no recording") << own << false;
        QTest::newRow("another name that looks random") << TempStoryNameFor(0.2f, 0.9f) << true;
        QTest::newRow("another random-looking name, no recording") << TempStoryNameFor(0.2f, 0.9f) + "2" << false;
        QTest::newRow("a pupil's name") << "The lost boat" << true;
    }
    void namedStoryIsNeverOfferedAgain()
    {
        QFETCH(QString, name);
        QFETCH(bool, withRecording);
        QTemporaryDir saved;
        Options.SavedStoriesFolder = saved.path();
        const QString own = TempStoryNameFor(0.7f, 0.2f);
        const QString story = saved.filePath(own + ".story");
        QVERIFY(QDir().mkpath(story));
        QStringList files{"picture01.jpg", "picture02.jpg", "timing"};
        if (withRecording) files << "story.wav";
        for (const QString& file : files) Write(story + "/" + file, file.toUtf8());
        WriteMark(story, m_endedPid, BootId(), 0);   // its program was killed mid-telling
        QVERIFY(CutShortStoryAt(story).has_value());

        QVERIFY(TakeCutShortStory(story));
        QVERIFY(NameTakenStory(story));
        QCOMPARE(TempStoryName, own);
        const NamingResult named = DoSaveFiles(name);
        QVERIFY2(named.ok, qPrintable(named.message));
        const QString folder = saved.filePath(name + ".story");
        QCOMPARE(CurrentStoryFolder, folder);

        // What the listening screens and export read: the recording, the pictures in order.
        QCOMPARE(StoryRecordings(folder), withRecording ? QStringList{name + ".wav"} : QStringList{});
        QCOMPARE(StoryPictures(folder), (QStringList{"picture01.jpg", "picture02.jpg"}));
        QStringList seen = QDir(folder).entryList(QDir::Files, QDir::Name);
        QStringList expected{"picture01.jpg", "picture02.jpg", "timing"};
        if (withRecording) expected.prepend(name + ".wav");
        QCOMPARE(seen, expected);
        QCOMPARE(ReadFile(folder + "/timing"), QByteArray("timing"));
        if (withRecording) QCOMPARE(ReadFile(folder + "/" + name + ".wav"), QByteArray("story.wav"));
        QVERIFY(!IsBeingTold(folder));

        // Long after, and with the program started again.
        for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden)) SetAge(folder + "/" + file, LongAgo);
        SetAge(folder, LongAgo);
        QVERIFY(!CutShortStoryAt(folder).has_value());
        QVERIFY(FindCutShortStories(saved.path()).isEmpty());
        ResetGlobals();
        QVERIFY(FindCutShortStories(saved.path()).isEmpty());
        QVERIFY(!TakeCutShortStory(folder));
        // It is removed whole, its note with it.
        QVERIFY(RemoveStoryWhole(folder).ok());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Claims left in the story by takers that stopped inside the taking step are passed
    // by and cleared; one of a taker that runs means another program is taking it now.
    // claims: one word a claim, from the first: "ended" (a program of this boot that has
    // ended), "running" (one that runs), "old" (another computer's, long ago).
    void claimsLeftByStoppedTakers_data()
    {
        QTest::addColumn<QStringList>("claims");
        QTest::addColumn<bool>("taken");
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("one of an ended program") << QStringList{"ended"} << true;
        QTest::newRow("one of another computer, long ago") << QStringList{"old"} << true;
        QTest::newRow("one of a running program") << QStringList{"running"} << false;
        QTest::newRow("ended, then running") << QStringList{"ended", "running"} << false;
        QTest::newRow("three ended") << QStringList{"ended", "old", "ended"} << true;
    }
    void claimsLeftByStoppedTakers()
    {
        QFETCH(QStringList, claims);
        QFETCH(bool, taken);
        QTemporaryDir saved;
        const QString story = saved.filePath(TempStoryNameFor(0.8f, 0.8f) + ".story");
        QVERIFY(QDir().mkpath(story));
        Write(story + "/story.wav", "x");
        WriteMark(story, m_endedPid, BootId(), 0);
        for (int i = 0; i < claims.size(); ++i) {
            const QString claim = QStringLiteral(".taking%1").arg(i + 1);
            if (claims[i] == "ended") WriteMark(story, m_endedPid, BootId(), 0, claim);
            else if (claims[i] == "running") WriteMark(story, m_running.processId(), BootId(), 0, claim);
            else WriteMark(story, m_endedPid, "another-boot", LongAgo, claim);
        }
        QCOMPARE(TakeCutShortStory(story), taken);
        QCOMPARE(HoldsTellingMark(story), taken);
        const QStringList left = QDir(story).entryList({".taking*"}, QDir::Files | QDir::Hidden);
        if (taken) QCOMPARE(left, QStringList{});
        else QCOMPARE(left.size(), claims.size());
    }

    // Programs opening the telling screen at the same moment, here or on computers sharing
    // the folder (the share run puts it there): two programs take the stories of one
    // folder together, each all it can, starting at one instant; each story is taken by
    // exactly one of them, round after round. Once a taker stops, the stories it took are
    // taken again.
    void exactlyOneOfTwoTakesEachStory()
    {
        QTemporaryDir root(TestFolderRoot() + "/cutshort-XXXXXX");
        QVERIFY2(root.isValid(), qPrintable(root.errorString()));
        constexpr int Rounds = 20;
        constexpr int Stories = 30;
        const QString base = TempStoryNameFor(0.4f, 0.6f);
        const auto start = [](QProcess& p, const QString& saved) {
            p.start(FW_PROBE, {"takecutshort", saved});
            return p.waitForStarted() && p.waitForReadyRead(30000) && p.readLine().trimmed() == "ready";
        };
        // Both begin 200 ms from now, whichever is woken first.
        const auto go = [](const std::vector<QProcess*>& takers) {
            const QByteArray at = QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 200) + "\n";
            for (QProcess* p : takers) {
                p->write(at);
                p->waitForBytesWritten();
            }
        };
        // The names it took, once it says it is done.
        const auto took = [](QProcess& p) {
            QStringList names;
            while (p.canReadLine() || p.waitForReadyRead(60000)) {
                const QString line = QString::fromUtf8(p.readLine().trimmed());
                if (line == "done") return names;
                if (line.startsWith("took ")) names << line.mid(5);
            }
            return QStringList{"no answer"};
        };
        for (int round = 0; round < Rounds; ++round) {
            const QString saved = root.filePath(QString::number(round));
            QStringList all;
            for (int i = 0; i < Stories; ++i) {
                const QString name = base + QString::number(i + 2);
                const QString story = saved + "/" + name + ".story";
                QVERIFY(QDir().mkpath(story));
                Write(story + "/story.wav", "x");
                WriteMark(story, m_endedPid, BootId(), 0);   // its program was killed
                all << name;
            }
            QProcess first, second;
            QVERIFY(start(first, saved));
            QVERIFY(start(second, saved));
            go({&first, &second});
            const QStringList byFirst = took(first);
            const QStringList bySecond = took(second);
            QStringList both = byFirst + bySecond;
            both.sort();
            all.sort();
            const QString said = QStringLiteral("round %1: first took %2, second %3")
                                     .arg(round)
                                     .arg(byFirst.join(' '))
                                     .arg(bySecond.join(' '));
            QVERIFY2(both == all, qPrintable(said));   // each once: none twice, none left
            for (const QString& name : all)
                QVERIFY2(QDir(saved + "/" + name + ".story").entryList({".taking*"}, QDir::Hidden).isEmpty(),
                         qPrintable(name));

            // The first stops (killed): what it took is taken again, and only that.
            first.kill();
            QVERIFY(first.waitForFinished());
            QProcess next;
            QVERIFY(start(next, saved));
            go({&next});
            QStringList again = took(next);
            QStringList expected = byFirst;
            again.sort();
            expected.sort();
            QCOMPARE(again, expected);
            for (QProcess* p : {&second, &next}) {
                p->closeWriteChannel();
                QVERIFY(p->waitForFinished());
            }
        }
    }

private:
    QProcess m_running;
    qint64 m_endedPid = 0;
};

QTEST_MAIN(TestCutShortStories)
#include "tst_cutshortstories.moc"
