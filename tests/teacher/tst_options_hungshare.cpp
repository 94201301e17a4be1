// The options screen with the saved stories folder on a share that stops answering (its
// sshfs frozen, as a server gone away leaves it): the screen loads and answers at once,
// and the stories come into Manage stories once the share answers again.
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "teacher/OptionsScreen.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QListWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class TestOptionsHungShare : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString mnt, sshfs;

    void Signal(const QString& name)
    {
        if (!sshfs.isEmpty()) RunCommand("kill", {"-" + name, sshfs});
    }

    static QStringList Listed(OptionsScreen* f)
    {
        QStringList out;
        for (int i = 0; i < f->lstGetStory->count(); ++i) out << f->lstGetStory->item(i)->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        mnt = RunCommand("sh", {FW_SOURCE_DIR "/scripts/share/start.sh", dir.path()}, 60000);
        QCOMPARE(mnt, dir.filePath("mnt"));
        sshfs = RunCommand("pgrep", {"-f", "-n", "^sshfs .*:" + dir.filePath("export") + " " + mnt});
        QVERIFY2(!sshfs.isEmpty(), "no sshfs process for the share");
        for (const char* story : {"Anna.story", "Ben.story"})
            QVERIFY(QDir().mkpath(dir.filePath("export/saved stories/") + story));
    }

    void cleanupTestCase()
    {
        Signal("CONT");
        CloseAllWindows();
        RunCommand("sh", {FW_SOURCE_DIR "/scripts/share/stop.sh", dir.path()}, 60000);
    }

    void loadsWhileTheShareDoesNotAnswer()
    {
        ScratchAppFolder app;
        AdminFolder = app.path();
        MessageRecorder messages;
        DefaultStartup();
        const QString saved = mnt + "/saved stories";
        Options.SavedStoriesFolder = saved;
        CurrentStoryFolder = saved + "/Ben.story";

        Signal("STOP");
        // Frozen for real once the kernel's remembered answer about the folder has run out.
        QTRY_VERIFY_WITH_TIMEOUT(RunCommand("timeout", {"1", "stat", "-c", "%i", saved}).isEmpty(), 10000);

        // Should the screen wait for the share, the share is woken after a while so that
        // the test ends, and says so.
        std::mutex m;
        std::condition_variable cv;
        bool returned = false;
        std::atomic<bool> held{false};
        std::thread watchdog([&] {
            std::unique_lock lock(m);
            if (!cv.wait_for(lock, std::chrono::seconds(5), [&] { return returned; })) {
                held = true;
                Signal("CONT");
            }
        });
        ShowOptions();
        {
            std::lock_guard lock(m);
            returned = true;
        }
        cv.notify_all();
        watchdog.join();
        OptionsScreen* f = OptionsScreen::Current();
        const bool busy = f && f->ListingStories();
        Signal("CONT");
        QVERIFY2(!held, "the options screen waited for the share that did not answer");
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(busy);   // the share had not answered yet
        QCOMPARE(CurrentStoryFolder, saved + "/Ben.story");

        // Answering again, the share's stories come into the list.
        QTRY_VERIFY_WITH_TIMEOUT(!f->ListingStories(), 20000);
        QCOMPARE(Listed(f), QStringList({"Anna", "Ben"}));
        QVERIFY(CurrentStoryFolder.isEmpty());   // no story stays chosen for listening
    }
};

QTEST_MAIN(TestOptionsHungShare)
#include "tst_options_hungshare.moc"
