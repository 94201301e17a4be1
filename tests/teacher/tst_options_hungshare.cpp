// The options screen with the saved stories folder on a share that stops answering (its
// sshfs frozen, as a server gone away leaves it): the screen loads and answers at once,
// and the stories come into Manage stories once the share answers again.
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "teacher/OptionsScreen.h"
#include "tests/support/DesktopDriver.h"
#include "tests/support/FrozenShare.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QListWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class TestOptionsHungShare : public QObject {
    Q_OBJECT
    std::unique_ptr<FrozenShare> frozen;
    QString mnt;

    static QStringList Listed(OptionsScreen* f)
    {
        QStringList out;
        for (int i = 0; i < f->lstGetStory->count(); ++i) out << f->lstGetStory->item(i)->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        frozen = std::make_unique<FrozenShare>();
        mnt = frozen->mountPoint();
        QCOMPARE(mnt, frozen->expectedMountPoint());
        QVERIFY2(frozen->hasSshfs(), "no sshfs process for the share");
        for (const char* story : {"Anna.story", "Ben.story"})
            QVERIFY(QDir().mkpath(frozen->exportFolder() + "/saved stories/" + story));
    }

    void cleanupTestCase()
    {
        if (frozen) frozen->thaw();
        CloseAllWindows();
        frozen.reset();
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

        QVERIFY(frozen->freeze(saved));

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
                frozen->thaw();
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
        frozen->thaw();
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
