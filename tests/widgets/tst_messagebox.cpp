// The program's own message box, shown for real and answered with keys and clicks.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "platform/InputHold.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ArtCache.h"
#include "widgets/OwnMessageBox.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QtTest>
#include <functional>

namespace {
// Runs the action on the box once it is showing; gives up (closing nothing) after 5 s.
void WhenBoxShows(std::function<void(OwnMessageBox*)> action)
{
    // The box is modal, and MyMessageBox returns only once it is answered, so this must be set up
    // before that call. The checks then run on timer ticks inside the box's own event loop, once
    // every 20 ms.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    // The timer has no parent and the clock lives on the heap so both outlive this function; both
    // are freed on the tick that ends the polling.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        auto* box = qobject_cast<OwnMessageBox*>(QApplication::activeModalWidget());
        // Until 5000 ms have passed, a tick that finds no modal OwnMessageBox just waits for the
        // next one; after that, polling stops with box null and the action is never run.
        if (!box && clock->elapsed() < 5000) return;
        // The timer is stopped before the action runs. Actions that spin the event loop (qWaitFor,
        // mouse clicks) would otherwise let a later tick run the action a second time.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (box) action(box);
    });
    timer->start(20);
}

// Keys, then a click on OK as a way out if the keys did not close the box.
struct Outcome {
    // The answer left in MessageBoxResult once MyMessageBox has returned.
    int result;
    // False when the keys left the box open and the fallback click had to close it.
    bool closedByKeys;
};
Outcome PressKeys(bool yes, bool no, bool ok, const QList<Qt::Key>& keys)
{
    bool closedByKeys = true;
    // The lambda captures closedByKeys by reference; it runs before MyMessageBox returns, while
    // PressKeys is still on the stack.
    WhenBoxShows([&](OwnMessageBox* box) {
        for (Qt::Key key : keys) QTest::keyClick(box, key);
        if (box->isVisible()) {
            closedByKeys = false;
            // The way out: the first visible button.
            for (ImageButton* button : box->imgButton) {
                // Buttons are tried in imgButton order, which the rows show as Yes, No, OK. A
                // question that Enter leaves open is therefore closed by Yes, giving 0 with
                // closedByKeys false.
                if (!button->isHidden()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                }
            }
        }
    });
    MyMessageBox("Title", "Message", yes, no, ok);
    // MessageBoxResult is read only after the modal call has returned, so it holds the answer to
    // this box.
    return {MessageBoxResult, closedByKeys};
}
}

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    // Globals are reset before every test and every data row, so a KbdSupport value set by one row
    // does not carry over to the next.
    void init() { ResetGlobals(); }

    void keys_data()
    {
        QTest::addColumn<bool>("kbd");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<Qt::Key>>("keys");
        // The expected MessageBoxResult: 0 for Yes, 1 for No, 2 for OK, as the rows named after
        // their keys show.
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("closedByKeys");
        using K = QList<Qt::Key>;
        QTest::newRow("notice: Enter is OK") << true << false << false << true << K{Qt::Key_Return} << 2 << true;
        QTest::newRow("notice: keypad Enter") << true << false << false << true << K{Qt::Key_Enter} << 2 << true;
        QTest::newRow("notice: Y and N do nothing") << true << false << false << true << K{Qt::Key_Y, Qt::Key_N} << 2 << false;
        QTest::newRow("question: Y is Yes") << true << true << true << false << K{Qt::Key_Y} << 0 << true;
        QTest::newRow("question: N is No") << true << true << true << false << K{Qt::Key_N} << 1 << true;
        // Enter does not answer a question. The fallback then clicks Yes, the first visible
        // button, so the result is 0 and closedByKeys is false.
        QTest::newRow("question: Enter does nothing") << true << true << true << false << K{Qt::Key_Return} << 0 << false;
        QTest::newRow("question: Escape does nothing") << true << true << true << false << K{Qt::Key_Escape} << 0 << false;
        // With keyboard support off, Enter leaves even a notice open; the fallback click on OK
        // gives 2.
        QTest::newRow("keyboard support off") << false << false << false << true << K{Qt::Key_Return} << 2 << false;
    }
    void keys()
    {
        QFETCH(bool, kbd);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        QFETCH(bool, ok);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, result);
        QFETCH(bool, closedByKeys);
        Options.KbdSupport = kbd;
        const Outcome outcome = PressKeys(yes, no, ok, keys);
        QCOMPARE(outcome.result, result);
        QCOMPARE(outcome.closedByKeys, closedByKeys);
    }

    // A message carries the pupils' own text (a story's name): shown as written, never read
    // as markup.
    void textIsShownAsWritten()
    {
        // Both formats start as AutoText, so if the box never shows, the PlainText compares below
        // fail.
        Qt::TextFormat title = Qt::AutoText, message = Qt::AutoText;
        QString shown;
        WhenBoxShows([&](OwnMessageBox* box) {
            title = box->lblTitle->textFormat();
            message = box->lblMessage->textFormat();
            shown = box->lblMessage->text();
            QTest::keyClick(box, Qt::Key_Return);
            // Enter may not close the box when keyboard support is off, so OK (index 2) is clicked
            // in that case and the modal call can return.
            if (box->isVisible()) QTest::mouseClick(box->imgButton[2], Qt::LeftButton);
        });
        MyMessageBox("<i>Replace?", "Replace the story <b>Big</b> & <font color=red>bold</font>?", false, false, true);
        QCOMPARE(title, Qt::PlainText);
        QCOMPARE(message, Qt::PlainText);
        // The text must come back unchanged: the tags and the & are neither stripped nor escaped.
        QCOMPARE(shown, QStringLiteral("Replace the story <b>Big</b> & <font color=red>bold</font>?"));
    }

    // With keyboard support the box says which keys answer it (Enter only a notice).
    void keysAreShown_data()
    {
        QTest::addColumn<bool>("kbd");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("shown");   // empty: no keys shown
        QTest::newRow("question") << true << true << true << false << "Keys: Y Yes, N No";
        QTest::newRow("notice") << true << false << false << true << "Keys: Enter OK";
        QTest::newRow("all three") << true << true << true << true << "Keys: Y Yes, N No, Enter OK";
        QTest::newRow("keyboard support off") << false << true << true << false << QString();
    }
    void keysAreShown()
    {
        QFETCH(bool, kbd);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        QFETCH(bool, ok);
        QFETCH(QString, shown);
        Options.KbdSupport = kbd;
        // This starts as a text that no row expects. A box that never shows then fails the
        // compare, instead of matching the empty expectation of the keyboard-off row.
        QString seen = "box never showed";
        QRect keys, message;
        WhenBoxShows([&](OwnMessageBox* box) {
            // A hidden key line counts as an empty text, which is what the keyboard-off row
            // expects.
            seen = box->lblKeys->isVisible() ? box->lblKeys->text() : QString();
            keys = box->lblKeys->geometry();
            message = box->lblMessage->geometry();
            for (ImageButton* button : box->imgButton) {
                if (!button->isHidden()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                }
            }
        });
        MyMessageBox("Title", "Message", yes, no, ok);
        QCOMPARE(seen, shown);
        // Only when keys are shown must their line stay clear of the message.
        if (kbd) QVERIFY(!keys.intersects(message));
    }

    void clickShowsThePressedButtonForASecond()
    {
        ScratchAppFolder app;   // the real art
        bool pressedShown = false;
        // Set after MyMessageBox returns, from a clock started just before the click, so it
        // measures the time from the click until the box closed.
        qint64 closedAfter = 0;
        QElapsedTimer clock;
        WhenBoxShows([&](OwnMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Fablewick - Where you tell the stories"));
            QCOMPARE(box->lblTitle->text(), QStringLiteral("No Stories!"));
            QVERIFY(box->imgButton[0]->isHidden() && box->imgButton[1]->isHidden());
            QVERIFY(!box->imgButton[2]->isHidden());
            // Half a second after the click the button still shows its pressed picture.
            QTimer::singleShot(500, box, [box, &pressedShown] {
                // Matching cacheKey values mean the button shows the same pixmap as
                // imgButton_Down[2], its pressed picture.
                pressedShown = box->imgButton[2]->pixmap().cacheKey() ==
                               box->imgButton_Down[2]->pixmap().cacheKey();
            });
            clock.start();
            QTest::mouseClick(box->imgButton[2], Qt::LeftButton);
        });
        MyMessageBox("No Stories!", "You haven't saved any stories yet", false, false, true);
        closedAfter = clock.elapsed();
        QVERIFY(pressedShown);
        // On failure the message gives the measured milliseconds.
        QVERIFY2(closedAfter >= 1000, qPrintable(QString::number(closedAfter)));
        QCOMPARE(MessageBoxResult, qint16(2));
    }

    void closingTheWindowIsRefused()
    {
        WhenBoxShows([](OwnMessageBox* box) {
            // stillOpen is captured before the click, because the click closes the box. QVERIFY
            // comes after the click because a failing check returns from the lambda, and the box
            // must already be answered by then.
            box->close();
            const bool stillOpen = box->isVisible();
            QTest::mouseClick(box->imgButton[1], Qt::LeftButton);
            QVERIFY(stillOpen);
        });
        MyMessageBox("Delete Story...", "Are you sure?", true, true, false);
        // The click on imgButton[1], No, gives 1.
        QCOMPARE(MessageBoxResult, qint16(1));
    }

    // The desktop's close button answers with the button that changes nothing.
    void desktopCloseGivesTheQuietAnswer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes and No: No") << true << true << false << 1;
        QTest::newRow("OK alone: OK") << false << false << true << 2;
    }
    void desktopCloseGivesTheQuietAnswer()
    {
        QFETCH(bool, yes);
        QFETCH(bool, no);
        QFETCH(bool, ok);
        QFETCH(int, answer);
        bool closed = false;
        WhenBoxShows([&](OwnMessageBox* box) {
            // qWaitFor keeps the event loop running for up to 5 s while waiting for the box to
            // hide; if it never hides, OK is clicked so the modal call can return.
            SendDesktopClose(box);
            closed = QTest::qWaitFor([&] { return !box->isVisible(); }, 5000);
            if (!closed) QTest::mouseClick(box->imgButton[2], Qt::LeftButton);
        });
        // Set to -1, which is not a valid answer, so the compare cannot pass on a value left from
        // an earlier box.
        MessageBoxResult = -1;
        MyMessageBox("Stop recording?", "Are you sure?", yes, no, ok);
        QVERIFY(closed);
        QCOMPARE(MessageBoxResult, qint16(answer));
    }

    // A standard box asked for later (a part of the program that could not be loaded, found
    // inside a call) comes once the call has returned; while a prompt holds the input it
    // waits for the hold to end, as a box then could not be answered. Asked for from
    // another thread, it comes on the program's own.
    void laterBoxWaitsUntilInputIsFree()
    {
        // messages records each box the program shows, with its text, title, icon, buttons and
        // whether it is the program's own box.
        MessageRecorder messages;
        {
            // The hold lasts until the closing brace of this block; only after that may the box
            // come.
            const InputHold prompt;
            StdMessageBoxLater("The sound part is missing.", MsgIcon::Exclamation);
            QVERIFY(messages.texts().isEmpty());   // not inside the call
            // The event loop runs for 400 ms here, so a box queued for later has had time to
            // appear if the hold did not stop it.
            QTest::qWait(400);
            QVERIFY(messages.texts().isEmpty());   // not while the input is held
        }
        // QTRY_COMPARE keeps the event loop running and retries until the box arrives or the
        // default timeout passes.
        QTRY_COMPARE(messages.texts(), QStringList{"The sound part is missing."});
        // No title was given, so the default title is used.
        QCOMPARE(messages.shown.first().title, "Fablewick");
        QCOMPARE(messages.shown.first().icon, MsgIcon::Exclamation);
        // own is false: this is a standard box, not OwnMessageBox.
        QVERIFY(!messages.shown.first().own);

        // The worker only asks for the box and ends. The box is counted only after the main
        // thread's event loop runs, which the QTRY_COMPARE below does.
        std::unique_ptr<QThread> worker(QThread::create([] { StdMessageBoxLater("From a worker.", {}, "Title"); }));
        worker->start();
        QVERIFY(worker->wait(5000));
        QTRY_COMPARE(messages.texts().size(), 2);
        QCOMPARE(messages.shown.last().text, "From a worker.");
        QCOMPARE(messages.shown.last().title, "Title");
    }

    void resultIsResetBeforeEachBox()
    {
        // Preset to 2, an answer a Yes/No box cannot give. The 0 checked below must then come from
        // the recorded answer to this box.
        MessageBoxResult = 2;
        MessageRecorder messages;
        // The recorder answers the next box with 0, Yes.
        messages.answers = {0};
        MyMessageBox("Do you want to overwrite?", "A story has this name", true, true, false);
        QCOMPARE(MessageBoxResult, qint16(0));
        // The box was recorded as the program's own, with Yes and No buttons and no OK.
        QVERIFY(messages.shown[0].own && messages.shown[0].yes && messages.shown[0].no && !messages.shown[0].ok);
    }
};
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
