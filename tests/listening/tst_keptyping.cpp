// The typing kept with a story is never written over unseen: a kept file that cannot be
// read is moved aside (and the pupil told), two keepers on one story both keep their
// pupil's work, a lock left by a stopped program does not block for ever, and typing
// follows a story renamed by the naming routine while it is typed.
#include "formats/Globals.h"
#include "story/TypingFiles.h"
#include "listening/TypingKeeper.h"
#include "story/StoryNaming.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>
#include <utime.h>

namespace {
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A keeper of a story with its pupil's text box and what it was told.
struct Pupil {
    TypingKeeper keeper;
    QString text;
    QStringList told;
    QString begun;
    explicit Pupil(const QString& story)
    {
        keeper.onFailure = [this] { told << "failure"; };
        keeper.onUnreadable = [this](const QString& aside) { told << "unreadable:" + aside; };
        keeper.onOwnFile = [this](const QString& own) { told << "own:" + own; };
        keeper.onFollowed = [this](const QString& folder) { told << "followed:" + QFileInfo(folder).fileName(); };
        begun = keeper.Begin(story, [this] { return text; });
        text = begun;
    }
    void type(const QString& more)
    {
        text += more;
        keeper.Changed();
        keeper.Flush();
    }
};
}

class TestKeptTyping : public QObject {
    Q_OBJECT
private slots:
    // A kept typing that cannot be read is moved aside whole, the pupil is told its new
    // name, and new typing is kept under the usual name.
    void unreadableTypingIsSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("asideBefore");
        QTest::addColumn<QString>("asideName");
        QTest::newRow("over 16 MB") << "large" << QStringList{} << "Fox (could not be read).txt";
        QTest::newRow("a folder in its place") << "folder" << QStringList{} << "Fox (could not be read).txt";
        QTest::newRow("an earlier one aside") << "large" << QStringList{"Fox (could not be read).txt"}
                                              << "Fox (could not be read) 2.txt";
    }
    void unreadableTypingIsSetAside()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, asideBefore);
        QFETCH(QString, asideName);
        QTemporaryDir dir;
        const QString story = dir.filePath("Fox.story");
        QVERIFY(QDir().mkdir(story));
        const QString kept = story + "/Fox.txt";
        if (kind == "large") {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("The fox typed a lot");
            QVERIFY(f.resize(17 * 1024 * 1024));
        } else {
            QVERIFY(QDir().mkdir(kept));
        }
        for (const QString& name : asideBefore) {
            QFile f(story + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("older");
        }
        Pupil pupil(story);
        QCOMPARE(pupil.begun, QString());
        QCOMPARE(pupil.told, QStringList{"unreadable:" + asideName});
        const QFileInfo aside(story + "/" + asideName);
        QVERIFY(aside.exists());
        if (kind == "large") QCOMPARE(aside.size(), qint64(17 * 1024 * 1024));
        for (const QString& name : asideBefore) QCOMPARE(ReadAll(story + "/" + name), QByteArray("older"));
        pupil.type("A new start");
        QCOMPARE(ReadAll(kept), QByteArray("A new start"));
        QCOMPARE(pupil.told.size(), 1);
    }

    // Unreadable and impossible to move (here: a story folder the pupil may not write):
    // it is left as it is and nothing is written over it.
    void unreadableTypingThatCannotMoveIsLeftAlone()
    {
        const QString root = NobodyReachableTempRoot();
        QTemporaryDir dir(root + "/unmovable-XXXXXX");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QString story = dir.filePath("Owl.story");
        QVERIFY(QDir().mkdir(story));
        {
            QFile f(story + "/Owl.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("secret");
        }
        // Only its owner may read it; the folder may be read but not written by others.
        QFile::setPermissions(story + "/Owl.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(story, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther);
        QByteArray out;
        QCOMPARE(RunAsNobody(QStringLiteral(FW_PROBE), {"keeper-begin-and-type", story, "hello"}, &out), 0);
        QVERIFY2(out.contains("unreadable:\n"), out.constData());
        QVERIFY2(out.contains("failure\n"), out.constData());
        QCOMPARE(ReadAll(story + "/Owl.txt"), QByteArray("secret"));
        QCOMPARE(Files(story), QStringList{"Owl.txt"});
    }

    // Two keepers on one story: whoever writes second after the other's change gets a
    // file of their own, and is told once; neither pupil's typing is lost.
    void twoPupilsTypingOneStoryKeepBoth()
    {
        QTemporaryDir dir;
        const QString story = dir.filePath("Hat.story");
        QVERIFY(QDir().mkdir(story));
        Pupil anna(story);
        Pupil ben(story);
        anna.type("Anna starts");
        QCOMPARE(ReadAll(story + "/Hat.txt"), QByteArray("Anna starts"));
        ben.type("Ben starts");
        QCOMPARE(ReadAll(story + "/Hat.txt"), QByteArray("Anna starts"));
        QCOMPARE(ReadAll(story + "/Hat 2.txt"), QByteArray("Ben starts"));
        QCOMPARE(ben.told, QStringList{"own:Hat 2.txt"});
        ben.type(", more");
        anna.type(", more");
        QCOMPARE(ReadAll(story + "/Hat.txt"), QByteArray("Anna starts, more"));
        QCOMPARE(ReadAll(story + "/Hat 2.txt"), QByteArray("Ben starts, more"));
        QCOMPARE(ben.told.size(), 1);
        QVERIFY(anna.told.isEmpty());

        // A third opens the story after Anna kept hers: it starts from Anna's typing, goes on
        // under the usual name, and Anna, writing next, is the one who moves.
        Pupil cara(story);
        QCOMPARE(cara.begun, QString("Anna starts, more"));
        cara.type(" and Cara");
        anna.type(" and Anna");
        QCOMPARE(ReadAll(story + "/Hat.txt"), QByteArray("Anna starts, more and Cara"));
        QCOMPARE(ReadAll(story + "/Hat 3.txt"), QByteArray("Anna starts, more and Anna"));
        QCOMPARE(anna.told, QStringList{"own:Hat 3.txt"});
        QCOMPARE(Files(story), (QStringList{"Hat 2.txt", "Hat 3.txt", "Hat.txt"}));   // no lock left
    }

    // A lock left by a program that stopped is taken over once it is old; a fresh one
    // held by another program is waited for and never written through.
    void locksLeftBehind()
    {
        QTemporaryDir dir;
        const QString story = dir.filePath("Lock.story");
        QVERIFY(QDir().mkdir(story));
        const QString lock = story + "/.typing-lock";
        QVERIFY(QDir().mkdir(lock));
        QCOMPARE(WriteIfUnchanged(story, story + "/Lock.txt", std::nullopt, "fresh"), KeepOutcome::Failed);
        QVERIFY(!QFile::exists(story + "/Lock.txt"));
        const time_t old = time(nullptr) - 60;
        const utimbuf times{old, old};
        QCOMPARE(utime(QFile::encodeName(lock).constData(), &times), 0);
        QCOMPARE(WriteIfUnchanged(story, story + "/Lock.txt", std::nullopt, "taken over"), KeepOutcome::Written);
        QCOMPARE(ReadAll(story + "/Lock.txt"), QByteArray("taken over"));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A pause in the typing writes it on a worker: the screen's thread runs on while the
    // writing waits (here for another program's lock), what is typed meanwhile is written
    // after it, and a flush waits for a writing under way before it writes the rest.
    void writtenOnAWorkerOnceThePupilPauses()
    {
        QTemporaryDir dir;
        const QString story = dir.filePath("Cat.story");
        QVERIFY(QDir().mkdir(story));
        const QString kept = story + "/Cat.txt";
        const QString lock = story + "/.typing-lock";
        Pupil pupil(story);
        QVERIFY(QDir().mkdir(lock));   // another program is writing this story's typing
        pupil.text = "The cat";
        pupil.keeper.Changed();
        QVERIFY(!pupil.keeper.Writing());
        QVERIFY(!QFile::exists(kept));
        // Seen from this thread while the writing waits: it is not done here.
        QTRY_VERIFY_WITH_TIMEOUT(pupil.keeper.Writing(), TypingKeeper::QuietMs + 2000);
        pupil.text += " sat";
        pupil.keeper.Changed();
        QVERIFY(QDir().rmdir(lock));
        QTRY_COMPARE_WITH_TIMEOUT(ReadAll(kept), QByteArray("The cat sat"), TypingKeeper::QuietMs * 2 + 3000);
        QVERIFY(pupil.told.isEmpty());
        // A flush while a writing is under way.
        QVERIFY(QDir().mkdir(lock));
        pupil.text += " down";
        pupil.keeper.Changed();
        QTRY_VERIFY_WITH_TIMEOUT(pupil.keeper.Writing(), TypingKeeper::QuietMs + 2000);
        pupil.text += ".";
        pupil.keeper.Changed();
        QVERIFY(QDir().rmdir(lock));
        pupil.keeper.Flush();
        QVERIFY(!pupil.keeper.Writing());
        QCOMPARE(ReadAll(kept), QByteArray("The cat sat down."));
        QCOMPARE(Files(story), QStringList{"Cat.txt"});
        QVERIFY(pupil.told.isEmpty());
    }

    // The naming routine renames a story while a pupil types it: the typing kept so far
    // takes the new name, and what is typed next is kept there too.
    void typingFollowsTheStoryToItsName()
    {
        ScratchAppFolder app;
        Options.SavedStoriesFolder = app.file("saved stories");
        const QString told = app.file("saved stories/kqzpw.story");
        QVERIFY(QDir().mkpath(told));
        QFile wav(told + "/story.wav");
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.close();
        TempStoryFolder = told + "/";
        TempStoryName = "kqzpw";
        Pupil pupil(told);
        pupil.type("Once upon a time");
        QCOMPARE(ReadAll(told + "/kqzpw.txt"), QByteArray("Once upon a time"));
        const NamingResult named = DoSaveFiles("Dragon");
        QVERIFY2(named.ok, qPrintable(named.message));
        const QString story = app.file("saved stories/Dragon.story");
        QCOMPARE(Files(story), (QStringList{".earlier-name", ".named", "Dragon.txt", "Dragon.wav"}));
        QCOMPARE(ReadAll(story + "/Dragon.txt"), QByteArray("Once upon a time"));
        pupil.type(" there was a dragon");
        QCOMPARE(pupil.told, QStringList{"followed:Dragon.story"});
        QCOMPARE(pupil.keeper.Folder(), story);
        QCOMPARE(ReadAll(story + "/Dragon.txt"), QByteArray("Once upon a time there was a dragon"));
        QCOMPARE(Files(story), (QStringList{".earlier-name", ".named", "Dragon.txt", "Dragon.wav"}));
        QCOMPARE(KeptTyping(story), QString("Once upon a time there was a dragon"));
    }
};

QTEST_MAIN(TestKeptTyping)
#include "tst_keptyping.moc"
