// Listing the saved stories folder: the order and the entries of a folder list (QDir's
// case-blind name order, hidden folders and files left out), and the listing the menu
// hands to the screen it opens, taken once.
#include "app/StoryCount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>

class TestStoryCount : public QObject {
    Q_OBJECT

    static QStringList AsQDirLists(const QString& folder)
    {
        const QDir dir(folder);
        QStringList paths;
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
            paths << dir.filePath(name);
        return paths;
    }

private slots:
    void sameOrderAsAFolderList_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("expected");   // names, in order
        QTest::newRow("case ignored") << QStringList{"beta.story", "Alpha.story", "gamma", "Delta.story"}
                                      << QStringList{"Alpha.story", "beta.story", "Delta.story", "gamma"};
        QTest::newRow("digits, spaces and marks")
            << QStringList{"story 10.story", "story 2.story", "_draft.story", "story-1.story", "Story 1.story"}
            << QStringList{"_draft.story", "Story 1.story", "story 10.story", "story 2.story", "story-1.story"};
        QTest::newRow("letters beyond ASCII") << QStringList{"Éléphant.story", "zebra.story", "Äpfel.story", "apfel.story"}
                                              << QStringList{"apfel.story", "zebra.story", "Äpfel.story", "Éléphant.story"};
        QTest::newRow("hidden folders left out") << QStringList{".hidden.story", "seen.story", ".git"}
                                                 << QStringList{"seen.story"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void sameOrderAsAFolderList()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const QString& f : folders) QVERIFY(QDir(dir.path()).mkdir(f));
        // Files are no folders, whatever their names.
        QFile file(dir.filePath("file.story"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList paths;
        for (const QString& name : expected) paths << dir.filePath(name);
        QCOMPARE(ListSubfolders(dir.path()), paths);
        QCOMPARE(ListSubfolders(dir.path()), AsQDirLists(dir.path()));
        QCOMPARE(ListSubfolders(dir.path() + "/"), paths);   // a trailing separator changes nothing
    }

    // A story is never reached through a link: a link the directory names as one is left
    // out, to a folder or to nowhere.
    void linksAreLeftOut()
    {
        QTemporaryDir dir, elsewhere;
        QVERIFY(QDir(dir.path()).mkdir("real.story"));
        QVERIFY(QFile::link(elsewhere.path(), dir.filePath("linked.story")));
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("broken.story")));
        QCOMPARE(ListSubfolders(dir.path()), QStringList({dir.filePath("real.story")}));
    }

    // What the directory says of each entry decides alone. Where it leaves the kind unsaid
    // (as sshfs does from its cache), only a story's ending counts, case included.
    void kindFromTheDirectory_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("folder") << int(DT_DIR) << QByteArray("gamma") << true;
        QTest::newRow("story folder") << int(DT_DIR) << QByteArray("a.story") << true;
        QTest::newRow("file named as a story") << int(DT_REG) << QByteArray("a.story") << false;
        QTest::newRow("link named as a story") << int(DT_LNK) << QByteArray("a.story") << false;
        QTest::newRow("pipe") << int(DT_FIFO) << QByteArray("a.story") << false;
        QTest::newRow("unsaid, story") << int(DT_UNKNOWN) << QByteArray("Anna's dragon.story") << true;
        QTest::newRow("unsaid, other name") << int(DT_UNKNOWN) << QByteArray("notes") << false;
        QTest::newRow("unsaid, upper case") << int(DT_UNKNOWN) << QByteArray("Tim.STORY") << false;
        QTest::newRow("unsaid, ending inside") << int(DT_UNKNOWN) << QByteArray("a.story.bak") << false;
        QTest::newRow("unsaid, ending alone") << int(DT_UNKNOWN) << QByteArray(".story") << false;
    }
    void kindFromTheDirectory()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, name);
        QFETCH(bool, listed);
        QCOMPARE(ListedAsSubfolder((unsigned char)kind, name.constData()), listed);
    }

    void missingFoldersHaveNoSubfolders()
    {
        QTemporaryDir dir;
        QVERIFY(ListSubfolders(dir.filePath("missing")).isEmpty());
        QVERIFY(ListSubfolders(QString()).isEmpty());
    }

    // The listing handed over is taken once, for its own folder only: a folder made since
    // shows only in a listing taken afresh.
    void handedOverListingIsTakenOnce()
    {
        QTemporaryDir dir, other;
        QVERIFY(QDir(dir.path()).mkdir("a.story"));
        QVERIFY(QDir(other.path()).mkdir("o.story"));
        const QStringList counted = ListSubfolders(dir.path());
        HandOverSubfolders(dir.path(), counted);
        QVERIFY(QDir(dir.path()).mkdir("b.story"));
        QCOMPARE(TakeSubfolders(dir.path()), counted);
        QCOMPARE(TakeSubfolders(dir.path()), QStringList({dir.filePath("a.story"), dir.filePath("b.story")}));

        HandOverSubfolders(dir.path(), counted);
        QCOMPARE(TakeSubfolders(other.path()), QStringList({other.filePath("o.story")}));
        // Asking for another folder used the hand-over up.
        QCOMPARE(TakeSubfolders(dir.path()).size(), 2);

        HandOverSubfolders(dir.path(), counted);
        HandOverSubfolders({}, {});
        QCOMPARE(TakeSubfolders(dir.path()).size(), 2);
    }
};

QTEST_MAIN(TestStoryCount)
#include "tst_storycount.moc"
