// Opening screens and coming back to the menu: one screen of each kind, closed screens
// forgotten at once, the menu unloaded only on the opened screen's answer, and input
// made during a prompt or a modal box dropped.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "platform/InputHold.h"
#include "widgets/Navigation.h"
#include "app/ProblemsWindow.h"
#include "app/MainMenu.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {
// A plain screen kind for the tests.
class frmSample : public QWidget {
    Q_OBJECT
public:
    // When set, closeEvent ignores the event, so QWidget::close() returns false and the window
    // stays open. aRefusedCloseKeepsTheScreen depends on this.
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuseClose)
            e->ignore();
        else
            QWidget::closeEvent(e);
    }
};

// Builds a new 100 by 100 screen with Qt::WA_DeleteOnClose set. Closing it therefore deletes it
// later through a deferred-delete event, not at once. The tests hold it in a QPointer and flush
// those events with sendPostedEvents to see the pointer go null.
frmSample* MakeSample()
{
    auto* w = new frmSample;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(100, 100);
    return w;
}

}

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function. A message script or window left by one test
    // therefore cannot reach the next.
    void cleanup()
    {
        MessageSeam::clearScript();
        CloseAllWindows();
    }

    // The counter counts calls to the maker. The second ShowOne must find the hidden screen of the
    // same kind and show it again. So made stays at 1, and FindOne still returns the same pointer.
    void oneScreenOfEachKind()
    {
        int made = 0;
        const auto make = [&] {
            ++made;
            return MakeSample();
        };
        QVERIFY(ShowOne<frmSample>(make));
        frmSample* first = FindOne<frmSample>();
        QVERIFY(first && first->isVisible());
        first->hide();
        QVERIFY(ShowOne<frmSample>(make));
        QCOMPARE(made, 1);
        QCOMPARE(FindOne<frmSample>(), first);
        QVERIFY(first->isVisible());   // the open one came back
    }

    void aClosedScreenIsForgottenAtOnce()
    {
        QVERIFY(ShowOne<frmSample>(&MakeSample));
        QPointer<frmSample> first = FindOne<frmSample>();
        first->close();
        // Qt deletes it later; until then it must not be handed out again.
        QVERIFY(first);
        QVERIFY(!FindOne<frmSample>());
        // Because the closed screen is no longer handed out, ShowOne has to call the maker again.
        // The second screen differs from the first even while the first still exists.
        QVERIFY(ShowOne<frmSample>(&MakeSample));
        QPointer<frmSample> second = FindOne<frmSample>();
        QVERIFY(second && second != first);
        // Flushing only the deferred deletes removes the first screen. The second must survive
        // this and stay visible.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(second && second->isVisible());
    }

    void aRefusedCloseKeepsTheScreen()
    {
        QVERIFY(ShowOne<frmSample>(&MakeSample));
        frmSample* w = FindOne<frmSample>();
        w->refuseClose = true;
        QVERIFY(!w->close());
        QCOMPARE(FindOne<frmSample>(), w);
        // Reset so the screen no longer refuses to close after the test.
        w->refuseClose = false;
    }

    void aMakerThatFindsNothingOpensNothing()
    {
        // A maker that returns null must make ShowOne report false and leave no screen behind.
        QVERIFY(!ShowOne<frmSample>([] { return static_cast<frmSample*>(nullptr); }));
        QVERIFY(!FindOne<frmSample>());
    }

    void menuShownRightAfterItWasUnloadedComesBack()
    {
        ScratchAppFolder app;
        PointOptionsAt(app);
        ShowMenu();
        QPointer<MainMenu> old = MainMenu::Current();
        QVERIFY(old);
        UnloadMenu();
        QVERIFY(!MenuWindow());
        ShowMenu();   // before Qt has deleted the old one
        QPointer<MainMenu> fresh = MainMenu::Current();
        QVERIFY(fresh && fresh != old);
        // Once the old menu is really deleted, its QPointer goes null. The fresh one must stay
        // visible and be the window MenuWindow() reports.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(static_cast<QWidget*>(fresh), MenuWindow());
    }

    // The menu goes only when the opened screen says it shows; a window that comes up
    // for another reason (a problem report) does not count.
    void menuUnloadedOnlyOnTheScreensAnswer_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("otherWindowAppears");
        QTest::newRow("opened") << true << false;
        QTest::newRow("refused") << false << false;
        QTest::newRow("refused, another window showed") << false << true;
    }
    void menuUnloadedOnlyOnTheScreensAnswer()
    {
        QFETCH(bool, answer);
        QFETCH(bool, otherWindowAppears);
        ScratchAppFolder app;
        PointOptionsAt(app);
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        // The lambda acts as the opened screen. It may first raise a problems window, then opens a
        // sample screen only when answering true, and returns answer as the screen's reply.
        ReplaceMenuWith([&] {
            if (otherWindowAppears) {
                StartupProblems = QStringLiteral("\r\nA problem");
                ProblemsWindow::ShowProblems();
            }
            if (answer) ShowOne<frmSample>(&MakeSample);
            return answer;
        });
        // The menu is unloaded exactly when the answer was true. After deferred deletes run, its
        // QPointer is null in the same case. In the "another window showed" row, the problems
        // window alone must not remove it.
        QCOMPARE(MenuWindow() == nullptr, answer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(menu.isNull(), answer);
        if (!answer) QVERIFY(menu->isVisible());
    }

    void listenWithAStoryReplacesTheMenu()
    {
        ScratchAppFolder app;
        PointOptionsAt(app);
        // Makes a saved story folder so there is a story to listen to.
        QVERIFY(QDir(Options.SavedStoriesFolder).mkpath("Tom.story"));
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        MessageRecorder messages;
        // Press and release are sent separately on the listen image. QTRY_VERIFY then keeps
        // processing events until the menu's QPointer goes null or the QtTest timeout runs out.
        QTest::mousePress(menu->imgListen, Qt::LeftButton);
        QTest::mouseRelease(menu->imgListen, Qt::LeftButton);
        QTRY_VERIFY(!menu);   // the folder read, the playback screen answered that it shows
        // No message box may have been shown along the way.
        QVERIFY(messages.shown.isEmpty());
    }

    void inputIsDroppedWhileHeldAndAfterwards()
    {
        ImageButton button(nullptr, QStringLiteral("imgTest"));
        button.resize(40, 40);
        button.show();
        int acted = 0;
        connect(&button, &ImageButton::activated, &button, [&] { ++acted; });
        {
            // The hold is a scoped object: input is held from here until the hold leaves this
            // block.
            const InputHold hold;
            QVERIFY(InputHold::held());
            // A click made now, and one that is still queued when the hold ends.
            QTest::mouseClick(&button, Qt::LeftButton);
            const QPoint centre = button.rect().center();
            QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                                 button.mapToGlobal(centre), Qt::LeftButton,
                                                                 Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                                 button.mapToGlobal(centre), Qt::LeftButton,
                                                                 Qt::NoButton, Qt::NoModifier));
        }
        // The posted press and release are still queued here. processEvents delivers them only
        // after the hold has ended, and they must still not activate the button.
        QVERIFY(!InputHold::held());
        QCoreApplication::processEvents();
        QCOMPARE(acted, 0);
        // Once the hold is over, clicks act again.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(acted, 1);
    }

    void nestedHoldsEndTogether()
    {
        QLineEdit edit;
        edit.show();
        {
            const InputHold outer;
            {
                // The inner hold ends at once, but the outer one still holds, so the typed keys
                // are dropped.
                const InputHold inner;
            }
            QVERIFY(InputHold::held());
            QTest::keyClicks(&edit, "abc");
        }
        // Input returns only when the outer hold ends. Nothing from the held typing is in the
        // field, and a new key goes in.
        QVERIFY(!InputHold::held());
        QCOMPARE(edit.text(), QString());
        QTest::keyClicks(&edit, "d");
        QCOMPARE(edit.text(), QStringLiteral("d"));
    }

    void clicksQueuedWhileAMessageBoxClosesDoNotActBelow()
    {
        ImageButton button(nullptr, QStringLiteral("imgBelow"));
        button.resize(40, 40);
        button.show();
        int acted = 0;
        connect(&button, &ImageButton::activated, &button, [&] { ++acted; });
        MessageRecorder messages;
        const QPoint centre = button.rect().center();
        // The pupil clicks again and again while the box shows; the clicks wait in the
        // queue behind it.
        MessageSeam::setScript([&](const ShownMessage&) {
            QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                                 button.mapToGlobal(centre), Qt::LeftButton,
                                                                 Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                                 button.mapToGlobal(centre), Qt::LeftButton,
                                                                 Qt::NoButton, Qt::NoModifier));
            return 2;
        });
        // The message box call runs the script, which queues a press and release on the button.
        // processEvents delivers them afterwards, and the button beneath must not act on them.
        MyMessageBox(QStringLiteral("Title"), QStringLiteral("Text"), false, false, true);
        QCoreApplication::processEvents();
        QCOMPARE(acted, 0);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
