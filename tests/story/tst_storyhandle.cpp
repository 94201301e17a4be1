// The story folder handle against what a pupil can plant under a story file's name: a
// link to a teacher's private file, a dangling link, a named pipe, a second name of the
// private file, a folder. For every planted thing and every action of the handle, the
// private file keeps its owner, group, mode and content, nothing is made where a link
// points, and nothing waits on the pipe. Runs as root: root may write anything, so a
// write through a link would show.
#include "story/StoryHandle.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TestSupport.h"

#include <QtConcurrent>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kSecret = "the teacher's private notes\n";
constexpr uid_t kTeacherUid = 4321;
constexpr gid_t kTeacherGid = 4322;

enum class Action { Kind, Open, Read, Written, Write, Create, RenameFrom, RenameTo, Remove };
}
Q_DECLARE_METATYPE(Action)

class TestStoryHandle : public QObject {
    Q_OBJECT
    QTemporaryDir* m_root = nullptr;
    QString m_story, m_private, m_dangling;

    // Plants the thing; what keeps this file system from holding it, if anything.
    QString Plant(Planted what, const QString& name)
    {
        return PlantAt(what, m_story + "/" + name, m_private, m_dangling);
    }

private slots:
    void init()
    {
        m_root = new QTemporaryDir(TestFolderRoot() + "/storyhandle-XXXXXX");
        QVERIFY(m_root->isValid());
        m_story = m_root->filePath("saved stories/Anna.story");
        QVERIFY(QDir().mkpath(m_story));
        QVERIFY(QDir().mkpath(m_root->filePath("teacher")));
        m_private = m_root->filePath("teacher/private.txt");
        m_dangling = m_root->filePath("teacher/made-through-a-link.txt");
        QFile file(m_private);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSecret);
        file.close();
        QVERIFY(::chmod(QFile::encodeName(m_private).constData(), 0600) == 0);
        // Another owner where the file system lets root give files away (not on sshfs).
        ::chown(QFile::encodeName(m_private).constData(), kTeacherUid, kTeacherGid);
        QVERIFY(QFile(m_story + "/own.txt").open(QIODevice::WriteOnly));
    }

    void cleanup()
    {
        // Anything still waiting on a pipe is let go before the folder goes.
        for (const QString& name : QDir(m_story).entryList(QDir::System | QDir::Hidden | QDir::Files)) {
            const int fd = ::open(QFile::encodeName(m_story + "/" + name).constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        delete m_root;
        m_root = nullptr;
    }

    void plantedNeverCounts_data()
    {
        QTest::addColumn<Planted>("planted");
        QTest::addColumn<Action>("action");
        const QList<std::pair<const char*, Planted>> planted{{"link to a private file", Planted::PrivateLink},
                                                           {"dangling link", Planted::DanglingLink},
                                                           {"named pipe", Planted::Pipe},
                                                           {"hard link", Planted::HardLink},
                                                           {"folder", Planted::Folder}};
        const QList<std::pair<const char*, Action>> actions{
            {"kind", Action::Kind},   {"open", Action::Open},     {"read", Action::Read},
            {"time", Action::Written}, {"write", Action::Write},  {"create", Action::Create},
            {"rename from", Action::RenameFrom}, {"rename to", Action::RenameTo}, {"remove", Action::Remove}};
        for (const auto& [plantedName, p] : planted)
            for (const auto& [actionName, a] : actions)
                QTest::addRow("%s, %s", plantedName, actionName) << p << a;
    }

    void plantedNeverCounts()
    {
        QFETCH(Planted, planted);
        QFETCH(Action, action);
        const QString name = "timing";
        const QString cannot = Plant(planted, name);
        if (cannot.startsWith("this file system")) QSKIP(qPrintable(cannot));
        QVERIFY2(cannot.isEmpty(), qPrintable(cannot));
        const struct stat before = Lstat(m_private);

        const StoryHandle story(m_story);
        QVERIFY(story.ok());
        const QByteArray n = name.toUtf8();
        // Run beside: an action that waits on the pipe fails the test instead of hanging it.
        QFuture<bool> done = QtConcurrent::run([&]() -> bool {
            switch (action) {
            case Action::Kind: return story.KindOf(n) != StoryHandle::Kind::File && !story.HasFile(n);
            case Action::Open: return !story.OpenFile(n).ok();
            case Action::Read: {
                const StoryHandle::FileBytes read = story.ReadFile(n, 1 << 20);
                return read.state == StoryHandle::FileBytes::State::Absent && read.bytes.isEmpty();
            }
            case Action::Written: return story.FileWrittenMs(n) == -1;
            case Action::Write: {
                const bool written = story.WriteFile(n, "new\r\n");
                // A folder is never replaced; anything else loses its name to the new file.
                if (planted == Planted::Folder) return !written && QFileInfo(m_story + "/timing/inside").exists();
                return written && story.ReadFile(n, 100).bytes == "new\r\n";
            }
            case Action::Create: return story.CreateFile(n, "new") == StoryHandle::NewFile::Exists;
            case Action::RenameFrom:
                return story.RenameFile(n, "moved") == ENOENT && story.KindOf("moved") == StoryHandle::Kind::None;
            case Action::RenameTo:
                return story.RenameFile("own.txt", n) == EEXIST && story.HasFile("own.txt");
            case Action::Remove: {
                const bool removed = story.RemoveFile(n);
                if (planted == Planted::Folder) return !removed && QFileInfo(m_story + "/timing/inside").exists();
                return removed && story.KindOf(n) == StoryHandle::Kind::None;
            }
            }
            return false;
        });
        QTRY_VERIFY2_WITH_TIMEOUT(done.isFinished(), "the action waited on what was planted", 5000);
        QVERIFY(done.result());

        const struct stat after = Lstat(m_private);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(ReadTestFile(m_private), kSecret);
        QVERIFY2(!QFileInfo::exists(m_dangling), "a file was made where the dangling link points");
    }

    // The file that counts: read whole, written whole, renamed without replacing.
    void plainFileWorks()
    {
        const StoryHandle story(m_story);
        QVERIFY(story.ok());
        QVERIFY(story.WriteFile("timing", " 5 12 \r\n"));
        QCOMPARE(story.ReadFile("timing", 100).bytes, QByteArray(" 5 12 \r\n"));
        QCOMPARE(story.ReadFile("timing", 3).state, StoryHandle::FileBytes::State::TooLarge);
        QVERIFY(story.WriteFile("timing", " 7 \r\n"));
        QCOMPARE(ReadTestFile(m_story + "/timing"), QByteArray(" 7 \r\n"));
        QCOMPARE(story.RenameFile("timing", "own.txt"), EEXIST);
        QCOMPARE(ReadTestFile(m_story + "/own.txt"), QByteArray());
        QCOMPARE(story.RenameFile("timing", "timing2"), 0);
        QCOMPARE(ReadTestFile(m_story + "/timing2"), QByteArray(" 7 \r\n"));
        QVERIFY(!QFileInfo::exists(m_story + "/timing"));
        // Nothing of the writing is left behind.
        for (const QByteArray& name : story.Names()) QVERIFY2(!StoryHandle::IsTemporaryName(name), name.constData());
    }

    // A link as the story folder itself is never opened.
    void folderLinkIsRefused()
    {
        const QString link = m_root->filePath("saved stories/Tim.story");
        QVERIFY(QFile::link(m_root->filePath("teacher"), link));
        const StoryHandle story(link);
        QVERIFY(!story.ok());
        QVERIFY(!story.WriteFile("timing", "x"));
        QVERIFY(!QFileInfo::exists(m_root->filePath("teacher/timing")));
    }

    // The share's clock: a file made now has about the time the folder's clock gives, and
    // a file whose time was set back is that much older by it.
    void clockOfTheFolder()
    {
        const StoryHandle story(m_story);
        QVERIFY(story.WriteFile(".telling", "x"));
        const qint64 now = story.NowMs();
        QVERIFY(qAbs(now - story.FileWrittenMs(".telling")) < 10000);
        const QString back = QDateTime::currentDateTimeUtc().addSecs(-600).toString("yyyy-MM-dd HH:mm:ss");
        QCOMPARE(QProcess::execute("touch", {"-d", back + " UTC", m_story + "/.telling"}), 0);
        const qint64 age = story.NowMs() - story.FileWrittenMs(".telling");
        QVERIFY2(age > 590000 && age < 620000, qPrintable(QString::number(age)));
    }

    void temporaryNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("made") << QByteArray(".fw1A2B.tmp") << true;
        QTest::newRow("lower case") << QByteArray(".fw1a2b.tmp") << false;
        QTest::newRow("no digits") << QByteArray(".fw.tmp") << false;
        QTest::newRow("not hidden") << QByteArray("fw12.tmp") << false;
        QTest::newRow("a pupil's") << QByteArray(".fwnotes.tmp") << false;
    }
    void temporaryNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, temporary);
        QCOMPARE(StoryHandle::IsTemporaryName(name), temporary);
    }
};

QTEST_GUILESS_MAIN(TestStoryHandle)
#include "tst_storyhandle.moc"
