// The story lists fill beside the screen. On a share 10 ms away (FW_FAR_SHARE_DIR, mounted
// through a delaying proxy by the test command) with thousands of stories, the menu answers
// while the folder is read (another click changes which screen comes), the chosen story
// opens, and a screen left while its list is read ends the listing quietly. The stories
// are made on the share's own disk (the folder the server exports), so the share reads
// them cold. Locally, a row chosen while names come stays chosen as rows come before it.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "app/MainMenu.h"
#include "widgets/RowHeights.h"
#include "widgets/StoryListFill.h"
#include "listening/StoryPlayer.h"
#include "listening/PlaybackScreen.h"
#include "listening/TypingScreen.h"
#include "story/StoryListing.h"
#include "tests/listening/StoryFixture.h"

#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {
constexpr int Stories = 3000;

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The far share's mount point and the folder its server exports, or empty with the reason.
bool FarShare(QString* mount, QString* exported, QString* why)
{
    *mount = qEnvironmentVariable("FW_FAR_SHARE_DIR");
    if (mount->isEmpty()) {
        *why = "No share 10 ms away: FW_FAR_SHARE_DIR is not set (scripts/servers.sh start mounts one).";
        return false;
    }
    const QString type = Run("findmnt", {"-n", "-o", "FSTYPE", "--mountpoint", *mount});
    if (type != "fuse.sshfs") {
        *why = "The share 10 ms away is not mounted at " + *mount + " (found: " + type + ")";
        return false;
    }
    // user@127.0.0.1:/path: the server runs on this machine.
    const QString source = Run("findmnt", {"-n", "-o", "SOURCE", "--mountpoint", *mount});
    *exported = source.mid(source.indexOf(':') + 1);
    if (!QFileInfo(*exported).isDir()) {
        *why = "The share's exported folder " + *exported + " is not on this machine";
        return false;
    }
    return true;
}

ImageButton* MenuButton(const char* name) { return MainMenu::Current()->findChild<ImageButton*>(name); }

StoryScreen* OpenScreen(const QString& which)
{
    if (which == "Listen") return FindOne<PlaybackScreen>();
    return FindOne<TypingScreen>();
}

void ClickRow(QListWidget* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

class TestListFilling : public QObject {
    Q_OBJECT
    QString m_mount, m_exported;

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(FarShare(&m_mount, &m_exported, &why), qPrintable(why));
    }
    void cleanup() { CloseAllWindows(); }

    // Clicked on the menu: Listen or Type, and, while the share is still being read, the
    // other one, which is the screen that opens.
    void menuAnswersWhileTheShareIsRead_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::newRow("Listen, then Type") << "imgListen" << "Type";
        QTest::newRow("Type, then Listen") << "imgType" << "Listen";
    }
    void menuAnswersWhileTheShareIsRead()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        StoryFixture::SavedStories s;
        MessageRecorder messages;
        // A folder of its own on the server's disk: the share has never read it.
        QTemporaryDir onServer(m_exported + "/fablewick-list-XXXXXX");
        QVERIFY(onServer.isValid());
        const QString name = QFileInfo(onServer.path()).fileName();
        for (int i = 0; i < Stories; ++i) QVERIFY(QDir(onServer.path()).mkdir(QString("Story %1.story").arg(i)));
        Options.SavedStoriesFolder = m_mount + "/" + name;

        ShowMenu();
        QTest::mouseClick(MenuButton(qPrintable(first)), Qt::LeftButton);
        // The click came back with the folder still being read: the menu is there to click.
        QVERIFY(MainMenu::Current() && MainMenu::Current()->isVisible());
        QVERIFY(!FindOne<PlaybackScreen>() && !FindOne<TypingScreen>());
        QTest::mouseClick(MenuButton(then == "Listen" ? "imgListen" : "imgType"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return OpenScreen(then) && OpenScreen(then)->isVisible(); }, 30000));
        QVERIFY(!OpenScreen(then == "Listen" ? "Type" : "Listen"));
        StoryScreen* shown = OpenScreen(then);
        QListWidget* list = shown->Player->lstGetStory;
        QVERIFY(QTest::qWaitFor([&] { return !shown->Player->ReadingStories(); }, 60000));
        QCOMPARE(list->count(), Stories);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Story 0"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Story 10"));

        // The pupil's story opens through the share.
        const int row = 1234;
        ClickRow(list, row);
        const QString chosen = list->item(row)->text();
        QCOMPARE(shown->Player->lblGetStory->text(), chosen);
        StoryFixture::MakeStory(onServer.path(), chosen, 1, 0.5, " ", QSize(64, 48));
        QSignalSpy opened(shown->Player, &StoryPlayer::storyChosen);
        QVERIFY(shown->Player->OpenChosenStory());
        QCOMPARE(opened.size(), 1);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
        QVERIFY(CurrentStoryFolder.endsWith("/" + name + "/" + chosen + ".story"));
    }

    // A screen that reads the folder itself, left before the share has answered: the
    // listing stops with it, and nothing of it comes later.
    void screenLeftWhileItsListIsRead_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Listen") << "Listen";
        QTest::newRow("Type") << "Type";
    }
    void screenLeftWhileItsListIsRead()
    {
        QFETCH(QString, screen);
        StoryFixture::SavedStories s;
        MessageRecorder messages;
        QTemporaryDir onServer(m_exported + "/fablewick-list-XXXXXX");
        QVERIFY(onServer.isValid());
        for (int i = 0; i < Stories; ++i) QVERIFY(QDir(onServer.path()).mkdir(QString("Story %1.story").arg(i)));
        Options.SavedStoriesFolder = m_mount + "/" + QFileInfo(onServer.path()).fileName();

        QVERIFY(screen == "Listen" ? ShowPlayStory() : ShowTypeIt());
        QPointer<StoryScreen> shown(OpenScreen(screen));
        QVERIFY(shown && shown->isVisible());
        QVERIFY(shown->Player->ReadingStories());
        QCOMPARE(shown->Player->lstGetStory->count(), 0);
        shown->Unload();
        QVERIFY(QTest::qWaitFor([&] { return !shown; }, 10000));
        QVERIFY(MainMenu::Current() && MainMenu::Current()->isVisible());
        QVERIFY(QTest::qWaitFor([] { return StoryFolderWorkers().activeThreadCount() == 0; }, 30000));
        QTest::qWait(200);   // anything late would come now
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    // Names put into the list as they come: a row chosen after the first name stays
    // chosen, the others come in their places, and the list ends in list order.
    void chosenRowStaysWhileNamesCome()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 2000; ++i) QVERIFY(QDir(dir.path()).mkdir(QString("s%1.story").arg(i, 4, 10, QChar('0'))));
        QListWidget list;
        list.resize(200, 300);
        list.show();
        RowHeightFit fit(&list);
        StoryListFill fill(&list, &fit);
        StoryListing listing;
        QSignalSpy done(&listing, &StoryListing::finished);
        listing.Start(dir.path());
        fill.Show(&listing);
        QString chosen;
        int batches = 0;
        // After the fill's own handler: the list holds the batch.
        connect(&listing, &StoryListing::namesCame, this, [&](const QStringList& names) {
            if (++batches > 1) return;
            QCOMPARE(list.count(), names.size());
            list.setCurrentRow(0);
            chosen = list.currentItem()->text();
        });
        QVERIFY(done.wait(20000));
        QVERIFY(batches >= 2);
        QCOMPARE(list.count(), 2000);
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(list.currentItem()->text(), chosen);
        QStringList rows;
        for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
        QCOMPARE(rows, listing.Names());
        QCOMPARE(rows.first(), QStringLiteral("s0000"));
        QCOMPARE(rows.last(), QStringLiteral("s1999"));
    }
};

QTEST_MAIN(TestListFilling)
#include "tst_listfilling.moc"
