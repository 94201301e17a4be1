// A pupil's story survives what can happen to a telling, with the real program on the X
// server and a real sound server: the program killed while the first picture shows, or
// mid-telling and then offering the story for naming when it runs again, a story told where the decimal separator is a comma and played anywhere, no sound server
// or one that ends mid-telling, and two programs naming stories in one folder.
#include "tests/e2e/TellingDriver.h"
#include "tests/listening/StoryFixture.h"

#include "story/TellingMark.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

using namespace TellingDriver;
using namespace SoundTestKit;

namespace {
// The environment of a program whose regional settings are these.
QProcessEnvironment WithLanguage(const QString& lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.remove("LC_NUMERIC");
    env.remove("LANGUAGE");
    env.insert("LANG", lang);
    return env;
}

// A sound server of the test's own, which it may end.
struct OwnSoundServer {
    QTemporaryDir dir;
    qint64 pid = 0;
    bool start()
    {
        QProcess p;
        p.start("sh", {FW_SOURCE_DIR "/scripts/pulseaudio/start.sh", dir.filePath("pulse")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
        pid = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong();
        return pid > 0;
    }
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("PULSE_SERVER", "unix:" + dir.filePath("pulse") + "/native");
        e.insert("XDG_RUNTIME_DIR", dir.filePath("pulse") + "/run");
        return e;
    }
    void end()
    {
        if (pid > 0) ::kill(pid_t(pid), SIGKILL);
        pid = 0;
    }
    ~OwnSoundServer() { end(); }
};

bool ShowsProblemBanner(const QString& telling)
{
    const QColor c = PixelIn(telling, ProblemBanner);
    return c.red() > 240 && c.green() > 215 && c.green() < 250 && c.blue() > 215 && c.blue() < 250;
}

// Makes a folder and its files look as if nothing changed in them for longer than a
// telling mark lives.
void LongAgo(const QString& folder)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() - (TellingMarkLifeSeconds + 60);
    const timespec times[2] = {{time_t(when), 0}, {time_t(when), 0}};
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder + "/" + name).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

// The one story folder a telling made, waiting for it.
QString OnlyStoryFolder(const TellingCopy& app)
{
    WaitUntil([&] { return app.storyFolders().size() == 1; });
    return app.storyFolders().size() == 1 ? app.saved() + "/" + app.storyFolders().first() : QString();
}
}

class TestEndToEndStorySafety : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        if (!ServerConfigured()) QSKIP("needs the sound server that the test command starts");
        QVERIFY(MakeTone(m_tone.filePath("tone.wav"), 440, 60));
        // A key whose window closes before its release would repeat into the next one.
        RunCommand("xset", {"r", "off"});
    }

    // Killed while the first picture shows, the story still plays, pictures and sound.
    void killedDuringTheFirstPictureStillPlays()
    {
        TellingCopy app;
        // The tone is heard back at the speakers' volume: recorded raw, as a steady tone is
        // just what the voice processing takes for noise.
        app.write("voice.ini", "[recording]\nprocessVoice=false\n");
        QProcess program;
        const QString telling = StartTelling(program, OpenMenu(program, app));
        QVERIFY(!telling.isEmpty());
        const QString folder = OnlyStoryFolder(app);
        QVERIFY(!folder.isEmpty());
        {
            Feed feed(m_tone.filePath("tone.wav"));
            QTest::qWait(300);
            Space(telling);
            QVERIFY(WaitUntil([&] { return RecordedMs(folder + "/story.wav") >= 2500; }));
            Stop(program);   // SIGKILL: nothing is tidied up
        }
        QCOMPARE(ReadBytes(folder + "/timing"), QByteArray(" \r\n"));
        const Samples told = ReadSamples(folder + "/story.wav");
        QVERIFY2(LoudMs(told) > 2000, qPrintable(QString::number(LoudMs(told))));

        const QString menu = OpenMenu(program, app);
        QVERIFY(!menu.isEmpty());
        const QString play = OpenFirstStory(program, menu);
        if (play.isEmpty()) Shot("killed-not-playable");
        QVERIFY(!play.isEmpty());
        SpeakerTap tap(m_tone.filePath("heard.wav"));
        const auto seen = WatchPlayback(play, 2, 3000);
        Shot("killed-playing");
        const Samples heard = tap.stop();
        QCOMPARE(seen.size(), 1);   // one picture, shown all along
        QCOMPARE(SetPictureOf(PixelIn(play, PlayPicture)), 1);
        const Measure m = MeasureStretch(heard, 700, 2000);
        // Played at the speakers' volume (half, on the test server): quieter, never silent.
        QVERIFY2(LoudMs(heard, 0.01) > 1500, qPrintable(QString("%1 ms of %2").arg(LoudMs(heard, 0.01)).arg(heard.durationMs())));
        QVERIFY2(std::abs(m.frequency - 440) < 60, qPrintable(QString::number(m.frequency)));
        Stop(program);
    }

    // Killed mid-telling, before the story had a name: the next time the telling screen
    // opens, the story is offered (its first picture shows); the pupil names it, and it is
    // the story the Listen list has, under that name. Named, it is not offered again, also
    // when the pupil gave it the random name it had.
    void killedMidTellingIsOfferedForNaming_data()
    {
        QTest::addColumn<bool>("ownName");
        QTest::newRow("a name of the pupil's") << false;
        QTest::newRow("the random name it has") << true;
    }
    void killedMidTellingIsOfferedForNaming()
    {
        QFETCH(bool, ownName);
        TellingCopy app;
        // The story's tone is measured: recorded raw (the processing takes it for noise).
        app.write("voice.ini", "[recording]\nprocessVoice=false\n");
        QProcess program;
        const QString telling = StartTelling(program, OpenMenu(program, app));
        QVERIFY(!telling.isEmpty());
        const QString folder = OnlyStoryFolder(app);
        QVERIFY(!folder.isEmpty());
        {
            Feed feed(m_tone.filePath("tone.wav"));
            QTest::qWait(300);
            Space(telling);
            QVERIFY(WaitUntil([&] { return RecordedMs(folder + "/story.wav") >= 1500; }));
            QVERIFY(NextPicture(telling, 2));
            const qint64 atTwo = RecordedMs(folder + "/story.wav");
            QVERIFY(WaitUntil([&] { return RecordedMs(folder + "/story.wav") >= atTwo + 1000; }));
            Stop(program);   // SIGKILL: nothing is tidied up, the mark stays
        }
        QVERIFY(QFileInfo(folder + "/.telling").isFile());

        const QString menu = OpenMenu(program, app);
        QVERIFY(!menu.isEmpty());
        const QString again = OpenTellingScreen(program, menu);
        QVERIFY(!again.isEmpty());
        const bool offered = WaitUntil([&] { return SetPictureOf(PixelIn(again, OfferPicture)) == 1; }, 10000);
        Shot("cut-short-offered");
        QVERIFY(offered);
        ClickIn(again, OfferNameIt);
        const QString naming = WaitForWindowOf(program, "Fablewick");
        QVERIFY(!naming.isEmpty());
        const QString name = ownName ? QFileInfo(folder).completeBaseName() : QStringLiteral("The lost boat");
        GiveName(naming, name);
        const QString story = app.saved() + "/" + name + ".story";
        QVERIFY(WaitUntil([&] { return QFileInfo(story + "/" + name + ".wav").isFile(); }));
        QVERIFY(!WaitForWindowOf(program, PlayTitle).isEmpty());
        Shot("cut-short-named");
        Stop(program);
        QCOMPARE(app.storyFolders(), QStringList{name + ".story"});
        QStringList files = QDir(story).entryList(QDir::Files);
        QStringList expected{name + ".wav", "picture01.jpg", "picture02.jpg", "timing"};
        files.sort();
        expected.sort();
        QCOMPARE(files, expected);
        QCOMPARE(TimingTimes(story).size(), 1);
        QVERIFY(LoudMs(ReadSamples(story + "/" + name + ".wav")) > 2000);

        // The Listen list holds it (its only story), and it plays its first picture.
        const QString play = OpenFirstStory(program, OpenMenu(program, app));
        if (play.isEmpty()) Shot("cut-short-not-listed");
        QVERIFY(!play.isEmpty());
        // Not offered again: it has its name, also long after.
        Stop(program);
        LongAgo(story);
        const QString third = OpenTellingScreen(program, OpenMenu(program, app));
        QVERIFY(!third.isEmpty());
        QTest::qWait(500);
        QCOMPARE(SetPictureOf(PixelIn(third, OfferPicture)), 0);
        Stop(program);
    }

    void cleanup() { UseLanguage("en"); }

    // Told with the program in German, where the decimal separator is a comma, a story
    // plays in step with the program in English, where it is a full stop, and back in
    // German. The test finds the program's windows by their German titles meanwhile.
    void toldWithACommaPlaysInStepAnywhere()
    {
        TellingCopy app;
        QProcess program;
        UseLanguage("de");
        QCOMPARE(Shown("Fablewick - Main menu"), QStringLiteral("Fablewick - Men\u00FC"));
        const QString telling = StartTelling(program, OpenMenu(program, app, WithLanguage("de_DE.UTF-8")));
        if (telling.isEmpty()) Shot("comma-not-telling");
        QVERIFY(!telling.isEmpty());
        const QString folder = OnlyStoryFolder(app);
        QVERIFY(!folder.isEmpty());
        {
            Feed feed(m_tone.filePath("tone.wav"));
            QTest::qWait(300);
            Space(telling);
            // Each picture held for two seconds of recorded sound, however late a busy
            // machine begins recording.
            const QString naming = TellToTheEnd(program, telling, 2000, folder + "/story.wav");
            QVERIFY(!naming.isEmpty());
            GiveName(naming, "Am Meer");
        }
        const QString story = app.saved() + "/Am Meer.story";
        const bool named = WaitUntil([&] { return QFile::exists(story + "/Am Meer.wav"); });
        if (!named) Shot("comma-not-named");
        QVERIFY2(named, qPrintable(app.storyFolders().join(", ")));
        Stop(program);
        const QStringList times = TimingTimes(story);
        QCOMPARE(times.size(), 2);
        // Written with the German separator (a time on a whole second has none).
        QVERIFY2(times.join(' ').contains(','), qPrintable(times.join(' ')));
        QList<double> seconds;
        for (QString t : times) seconds << t.replace(',', '.').toDouble();
        QVERIFY2(seconds[0] > 1.5 && seconds[1] > seconds[0] + 1.5, qPrintable(times.join(' ')));

        for (const QString lang : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
            UseLanguage(lang.left(2));
            const QString play = OpenFirstStory(program, OpenMenu(program, app, WithLanguage(lang)));
            QVERIFY2(!play.isEmpty(), qPrintable(lang));
            const auto seen = WatchPlayback(play, 3);
            Shot("comma-played-" + lang.left(2));
            QString shown;
            for (const auto& s : seen) shown += QString(" %1@%2").arg(s.first).arg(s.second);
            QCOMPARE(seen.size(), 3);
            QVERIFY2(seen[1].first == 2 && seen[2].first == 3, qPrintable(lang + shown));
            // Each change comes at its time (the press starts the sound a little late on a
            // busy machine, never early).
            for (int i = 1; i <= 2; ++i) {
                const qint64 due = qint64(seconds[i - 1] * 1000);
                QVERIFY2(seen[i].second >= due - 400 && seen[i].second <= due + 2000, qPrintable(lang + shown));
            }
            const qint64 gap = seen[2].second - seen[1].second;
            const qint64 told = qint64((seconds[1] - seconds[0]) * 1000);
            QVERIFY2(std::abs(gap - told) < 800, qPrintable(lang + shown));
            Stop(program);
        }
    }

    // No sound server at all: the pupil is told at once, and the story is kept with its
    // pictures and never as a story with sound.
    void noSoundServerIsToldAtOnce()
    {
        TellingCopy app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", "unix:/nonexistent/fablewick-no-sound-server");
        QProcess program;
        const QString telling = StartTelling(program, OpenMenu(program, app, env));
        QVERIFY(!telling.isEmpty());
        QVERIFY(WindowsOf(program, MessageBoxTitle).isEmpty());
        Space(telling);
        QElapsedTimer clock;
        clock.start();
        const QString box = WaitForWindowOf(program, MessageBoxTitle, 10000);
        Shot("no-server-told");
        QVERIFY(!box.isEmpty());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(ShowsProblemBanner(telling));
        AnswerBox(box, Answer::Ok);
        QVERIFY(WaitUntilGone(program, MessageBoxTitle));
        finishAndCheckKept(program, app, telling, "Quiet", 0, 0);
    }

    // The sound server ends mid-telling: told at once, and the story keeps the sound
    // heard until then and says so.
    void soundServerEndsMidTelling()
    {
        OwnSoundServer server;
        QVERIFY(server.start());
        TellingCopy app;
        QProcess program;
        const QString telling = StartTelling(program, OpenMenu(program, app, server.env()));
        QVERIFY(!telling.isEmpty());
        const QString folder = OnlyStoryFolder(app);
        Feed feed(m_tone.filePath("tone.wav"), server.env());
        QTest::qWait(300);
        Space(telling);
        QVERIFY(WaitUntil([&] { return RecordedMs(folder + "/story.wav") >= 2000; }));
        QVERIFY(WindowsOf(program, MessageBoxTitle).isEmpty());
        server.end();
        QElapsedTimer clock;
        clock.start();
        const QString box = WaitForWindowOf(program, MessageBoxTitle, 10000);
        Shot("server-ended-told");
        QVERIFY(!box.isEmpty());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(ShowsProblemBanner(telling));
        const qint64 heard = RecordedMs(folder + "/story.wav");
        AnswerBox(box, Answer::Ok);
        QVERIFY(WaitUntilGone(program, MessageBoxTitle));
        finishAndCheckKept(program, app, telling, "Cut short", 1800, heard + 300);
    }

    // Two programs on one saved stories folder: a name equal to another program's live
    // telling folder never removes it, and a Yes to "replace?" given after the other
    // program saved under that name is asked again.
    void twoProgramsNeverRemoveEachOthersStories()
    {
        TellingCopy app;
        QProcess first, second;
        const QString t1 = StartTelling(first, OpenMenu(first, app));
        QVERIFY(!t1.isEmpty());
        const QString live = OnlyStoryFolder(app);
        QVERIFY(!live.isEmpty());
        Feed feed(m_tone.filePath("tone.wav"));
        QTest::qWait(300);
        Space(t1);
        QVERIFY(WaitUntil([&] { return RecordedMs(live + "/story.wav") >= 1000; }));

        // The second pupil tells a story and names it as the first one's live folder.
        const QString t2 = StartTelling(second, OpenMenu(second, app));
        QVERIFY(!t2.isEmpty());
        Space(t2);
        const QString naming = TellToTheEnd(second, t2, 1200);
        QVERIFY(!naming.isEmpty());
        const QStringList folders = app.storyFolders();
        QCOMPARE(folders.size(), 2);
        QString secondsFolder = folders.at(0) == QFileInfo(live).fileName() ? folders.at(1) : folders.at(0);
        secondsFolder = app.saved() + "/" + secondsFolder;
        GiveName(naming, QFileInfo(live).completeBaseName());
        QString box = WaitForWindowOf(second, MessageBoxTitle);
        QVERIFY(!box.isEmpty());
        QTest::qWait(300);
        Shot("two-live-name-refused");
        AnswerBox(box, Answer::Ok);
        QVERIFY(WaitUntilGone(second, MessageBoxTitle));
        QVERIFY(QFileInfo(live).isDir());
        const qint64 before = RecordedMs(live + "/story.wav");
        QVERIFY(WaitUntil([&] { return RecordedMs(live + "/story.wav") > before + 500; }));
        QVERIFY(QFileInfo(secondsFolder).isDir());

        // A story called Pirates is there. The second pupil asks to replace it; before the
        // Yes, the first pupil finishes and saves as Pirates, replacing the old one.
        StoryFixture::MakeStory(app.saved(), "Pirates", 1, 0, " ");
        GiveName(naming, "Pirates");
        const QString secondAsks = WaitForWindowOf(second, MessageBoxTitle);
        QVERIFY(!secondAsks.isEmpty());
        Raise(t1);
        const QString firstNaming = TellToTheEnd(first, t1, 500);
        QVERIFY(!firstNaming.isEmpty());
        GiveName(firstNaming, "Pirates");
        const QString firstAsks = WaitForWindowOf(first, MessageBoxTitle);
        if (firstAsks.isEmpty()) Shot("two-first-not-asked");
        QVERIFY(!firstAsks.isEmpty());
        AnswerBox(firstAsks, Answer::Yes);
        const QString pirates = app.saved() + "/Pirates.story";
        QVERIFY(WaitUntil([&] { return QFile::exists(pirates + "/Pirates.wav"); }));
        QVERIFY(!QFileInfo(live).exists());
        Stop(first);

        AnswerBox(secondAsks, Answer::Yes);
        // Asked again, about the story there now; nothing is removed meanwhile.
        QTest::qWait(2500);
        Shot("two-asked-again");
        QVERIFY(!WindowsOf(second, MessageBoxTitle).isEmpty());
        QVERIFY(QFile::exists(pirates + "/Pirates.wav"));
        QVERIFY(QFileInfo(secondsFolder).isDir());
        AnswerBox(WindowsOf(second, MessageBoxTitle).last(), Answer::No);
        QVERIFY(WaitUntilGone(second, MessageBoxTitle));
        QVERIFY(!WindowsOf(second, "Fablewick").isEmpty());   // back to naming
        QCOMPARE(QDir(pirates).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Pirates.wav", "picture01.jpg", "picture02.jpg", "picture03.jpg", "timing"}));
        QVERIFY(QFileInfo(secondsFolder + "/story.wav").isFile());
        Stop(second);
    }

private:
    // Finishes the telling, names the story and checks that the pupil is told the story
    // was kept without all its sound, and that its recording holds what was heard
    // (between the bounds, in ms; none at all when both are 0).
    void finishAndCheckKept(QProcess& program, const TellingCopy& app, const QString& telling, const QString& name,
                            qint64 atLeastMs, qint64 atMostMs)
    {
        const QString naming = TellToTheEnd(program, telling, 800);
        QVERIFY(!naming.isEmpty());
        GiveName(naming, name);
        const QString story = app.saved() + "/" + name + ".story";
        const bool named = WaitUntil([&] { return QFileInfo(story).isDir(); });
        if (!named) Shot("not-named-" + name);
        QVERIFY(named);
        const QString kept = WaitForWindowOf(program, MessageBoxTitle);
        Shot("kept-" + name);
        QVERIFY2(!kept.isEmpty(), "a story without all its sound was saved as if it had it");
        QVERIFY(WindowsOf(program, PlayTitle).isEmpty());
        AnswerBox(kept, Answer::Ok);
        QVERIFY(!WaitForWindowOf(program, PlayTitle).isEmpty());
        const QString wav = story + "/" + name + ".wav";
        if (atMostMs == 0) {
            QVERIFY2(!QFileInfo::exists(wav) && QDir(story).entryList({"*.wav"}).isEmpty(),
                     qPrintable(QDir(story).entryList().join(',')));
        } else {
            const qint64 ms = RecordedMs(wav);
            QVERIFY2(ms >= atLeastMs && ms <= atMostMs, qPrintable(QString("%1 ms").arg(ms)));
        }
        QCOMPARE(TimingTimes(story).size(), 2);
        Stop(program);
    }

    QTemporaryDir m_tone;
};

QTEST_MAIN(TestEndToEndStorySafety)
#include "tst_e2e_storysafety.moc"
