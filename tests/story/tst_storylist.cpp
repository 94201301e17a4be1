// The one rule every story list follows (Listen, Type, Manage stories, exports, the search
// for stories cut short), on real folders: which entries are stories and under what name,
// their order, and the listing beside the screen that hands names over as they come.
#include "story/StoryList.h"
#include "story/StoryListing.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <sys/stat.h>

namespace {
// Makes one entry of the kind named in the folder.
bool Plant(const QString& folder, const QString& kind, const QString& name)
{
    const QString path = folder + '/' + name;
    if (kind == "folder") return QDir().mkpath(path);
    if (kind == "file") {
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    }
    if (kind == "link to a folder") return QDir().mkpath(folder + "/target") && QFile::link(folder + "/target", path);
    if (kind == "dangling link") return QFile::link(folder + "/nowhere", path);
    if (kind == "pipe") return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return false;
}
} // namespace

class TestStoryList : public QObject {
    Q_OBJECT
private slots:
    // Each entry alone in the saved stories folder: listed under its name, or not at all.
    void oneEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("story folder") << "folder" << "Anna's dragon.story" << QStringList{"Anna's dragon"};
        QTest::newRow("name with dots") << "folder" << "x.y.story" << QStringList{"x.y"};
        QTest::newRow("letters beyond ASCII") << "folder" << "Éléphant.story" << QStringList{"Éléphant"};
        QTest::newRow("empty name: only the ending") << "folder" << ".story" << QStringList{};
        QTest::newRow("hidden") << "folder" << ".hidden.story" << QStringList{};
        QTest::newRow("no ending") << "folder" << "Notes" << QStringList{};
        QTest::newRow("ending in capitals") << "folder" << "Old.STORY" << QStringList{};
        QTest::newRow("ending not at the end") << "folder" << "a.story.old" << QStringList{};
        QTest::newRow("file named x.story") << "file" << "x.story" << QStringList{};
        QTest::newRow("link to a folder") << "link to a folder" << "linked.story" << QStringList{};
        QTest::newRow("dangling link") << "dangling link" << "broken.story" << QStringList{};
        QTest::newRow("pipe") << "pipe" << "pipe.story" << QStringList{};
    }
    void oneEntry()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        QVERIFY(Plant(dir.path(), kind, entry));
        QCOMPARE(ListStoryNames(dir.path()), names);
        QCOMPARE(ListStoryNames(dir.path() + "/"), names);   // a trailing separator changes nothing
        // The listing beside the screen follows the same rule.
        StoryListing listing;
        QSignalSpy done(&listing, &StoryListing::finished);
        listing.Start(dir.path());
        QVERIFY(done.wait(10000));
        QCOMPARE(listing.Names(), names);
        QVERIFY(listing.FolderRead());
    }

    // One folder named as a story (an export's, the network screen's copy): its own kind is
    // looked up and never followed, and the name follows the listing's rule.
    void oneFolderNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("found");
        QTest::newRow("story folder") << "folder" << "Anna's dragon.story" << int(StoryFolderKind::Story);
        QTest::newRow("link to a folder") << "link to a folder" << "linked.story" << int(StoryFolderKind::Link);
        QTest::newRow("dangling link") << "dangling link" << "broken.story" << int(StoryFolderKind::Link);
        QTest::newRow("file") << "file" << "x.story" << int(StoryFolderKind::NotAFolder);
        QTest::newRow("pipe") << "pipe" << "pipe.story" << int(StoryFolderKind::NotAFolder);
        QTest::newRow("hidden") << "folder" << ".hidden.story" << int(StoryFolderKind::Hidden);
        QTest::newRow("ending alone") << "folder" << ".story" << int(StoryFolderKind::Hidden);
        QTest::newRow("no ending") << "folder" << "Notes" << int(StoryFolderKind::OtherName);
        QTest::newRow("ending in capitals") << "folder" << "Old.STORY" << int(StoryFolderKind::OtherName);
        QTest::newRow("nothing there") << "none" << "Gone.story" << int(StoryFolderKind::Missing);
    }
    void oneFolderNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        QFETCH(int, found);
        QTemporaryDir dir;
        if (kind != "none") QVERIFY(Plant(dir.path(), kind, entry));
        const QString path = dir.path() + '/' + entry;
        QCOMPARE(int(StoryFolderAt(path)), found);
        QCOMPARE(int(StoryFolderAt(path + "/")), found);   // a slash after names the same entry
        // Whatever the one folder is taken for, the list of the folder agrees.
        QCOMPARE(ListStoryNames(dir.path()).contains(entry.chopped(qMin<qsizetype>(6, entry.size()))),
                 found == int(StoryFolderKind::Story));
    }

    // What the directory says of an entry decides alone; where it leaves the kind unsaid
    // (sshfs does, from its cache), the name is taken on trust by the same ending.
    void kindFromTheDirectory_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("folder") << int(DT_DIR) << QByteArray("a.story") << true;
        QTest::newRow("folder, other name") << int(DT_DIR) << QByteArray("gamma") << false;
        QTest::newRow("file") << int(DT_REG) << QByteArray("a.story") << false;
        QTest::newRow("link") << int(DT_LNK) << QByteArray("a.story") << false;
        QTest::newRow("pipe") << int(DT_FIFO) << QByteArray("a.story") << false;
        QTest::newRow("unsaid, story") << int(DT_UNKNOWN) << QByteArray("Anna's dragon.story") << true;
        QTest::newRow("unsaid, other name") << int(DT_UNKNOWN) << QByteArray("notes") << false;
        QTest::newRow("unsaid, capitals") << int(DT_UNKNOWN) << QByteArray("Tim.STORY") << false;
        QTest::newRow("unsaid, hidden") << int(DT_UNKNOWN) << QByteArray(".a.story") << false;
        QTest::newRow("unsaid, ending alone") << int(DT_UNKNOWN) << QByteArray(".story") << false;
        QTest::newRow("dot entries") << int(DT_DIR) << QByteArray("..") << false;
    }
    void kindFromTheDirectory()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, name);
        QFETCH(bool, listed);
        QCOMPARE(IsListedStory((unsigned char)kind, name.constData()), listed);
    }

    // The order of a folder list: folder names with case ignored.
    void order_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("case ignored") << QStringList{"beta.story", "Alpha.story", "gamma", "Delta.story"}
                                      << QStringList{"Alpha", "beta", "Delta"};
        QTest::newRow("digits, spaces and marks")
            << QStringList{"story 10.story", "story 2.story", "_draft.story", "story-1.story", "Story 1.story"}
            << QStringList{"_draft", "Story 1", "story 10", "story 2", "story-1"};
        // By the folder's whole name: "a b.story" comes before "a.story" as in a folder list.
        QTest::newRow("a name inside another") << QStringList{"a.story", "a b.story"} << QStringList{"a b", "a"};
        QTest::newRow("only case differs") << QStringList{"tale.story", "Tale.story"} << QStringList{"Tale", "tale"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void order()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        for (const QString& f : folders) QVERIFY(QDir(dir.path()).mkdir(f));
        QCOMPARE(ListStoryNames(dir.path()), names);
        // Names put one by one in their places end in the same order, whatever order they came in.
        QStringList placed;
        for (auto it = names.crbegin(); it != names.crend(); ++it) placed.insert(StoryNamePlace(placed, *it), *it);
        QCOMPARE(placed, names);
    }

    void missingFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("never made") << "never made";
        QTest::newRow("a file") << "plain file";
        QTest::newRow("not given") << "";
    }
    void missingFolder()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(Plant(dir.path(), "file", "plain file"));
        const QString path = folder.isEmpty() ? QString() : dir.filePath(folder);
        QVERIFY(ListStoryNames(path).isEmpty());
        StoryListing listing;
        QSignalSpy done(&listing, &StoryListing::finished);
        listing.Start(path);
        QVERIFY(done.wait(10000));
        QVERIFY(listing.Names().isEmpty());
        QVERIFY(!listing.FolderRead());
    }

    // Thousands of stories come in batches, the first at once, each name once; the listing
    // ends with the names in list order.
    void namesComeInBatches()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 3000; ++i) QVERIFY(QDir(dir.path()).mkdir(QString("Story %1.story").arg(i)));
        StoryListing listing;
        QSignalSpy came(&listing, &StoryListing::namesCame);
        QSignalSpy done(&listing, &StoryListing::finished);
        listing.Start(dir.path());
        QVERIFY(listing.Busy());
        QVERIFY(done.wait(20000));
        QVERIFY(came.size() >= 2);
        QCOMPARE(came.first().first().toStringList().size(), 1);   // the first name alone, at once
        QStringList all;
        for (const QList<QVariant>& batch : came) all += batch.first().toStringList();
        QCOMPARE(all.size(), 3000);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 3000);
        QCOMPARE(listing.Names(), ListStoryNames(dir.path()));
        QVERIFY(!listing.Busy());
    }

    // Started again, or gone, a listing under way sends nothing more.
    void droppedListingSendsNothing()
    {
        QTemporaryDir dir, other;
        for (int i = 0; i < 2000; ++i) QVERIFY(QDir(dir.path()).mkdir(QString("s%1.story").arg(i)));
        QVERIFY(QDir(other.path()).mkdir("only.story"));
        StoryListing listing;
        QSignalSpy done(&listing, &StoryListing::finished);
        listing.Start(dir.path());
        listing.Start(other.path());
        QVERIFY(done.wait(10000));
        QTest::qWait(200);   // anything late from the first would come now
        QCOMPARE(done.size(), 1);
        QCOMPARE(listing.Names(), QStringList{"only"});

        for (int i = 0; i < 20; ++i) {
            auto* gone = new StoryListing;
            gone->Start(dir.path());
            if (i % 2) QCoreApplication::processEvents();
            delete gone;
        }
    }

    // The menu's listing goes on with the screen it opens, once, for its own folder only.
    void handedOverOnceForItsFolder()
    {
        QTemporaryDir dir, other;
        QVERIFY(QDir(dir.path()).mkdir("a.story"));
        QObject screen;
        auto* listing = new StoryListing;
        listing->Start(dir.path());
        StoryListing::HandOver(listing);
        QCOMPARE(StoryListing::TakeHandedOver(other.path(), &screen), nullptr);   // another folder: dropped
        QCOMPARE(StoryListing::TakeHandedOver(dir.path(), &screen), nullptr);

        auto* next = new StoryListing;
        next->Start(dir.path());
        QPointer<StoryListing> watched(next);
        StoryListing::HandOver(next);
        QCOMPARE(StoryListing::TakeHandedOver(dir.path(), &screen), next);
        QCOMPARE(next->parent(), &screen);
        QCOMPARE(StoryListing::TakeHandedOver(dir.path(), &screen), nullptr);
        QSignalSpy done(next, &StoryListing::finished);
        if (next->Busy()) QVERIFY(done.wait(10000));
        QCOMPARE(next->Names(), QStringList{"a"});
        StoryListing::HandOver(nullptr);   // one taken is never deleted by the next hand-over
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched);
    }
};

QTEST_MAIN(TestStoryList)
#include "tst_storylist.moc"
