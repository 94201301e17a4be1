// The close button of every window under a real window manager (openbox, started here for
// these tests): the real program on the X server, each window asked to close as its
// frame's close button asks, and what happens seen from outside. Each does what the
// screen's own way out does; none is offered and then left doing nothing.
#include "tests/e2e/TellingDriver.h"

#include <QtTest>
#include <memory>

using namespace TellingDriver;

namespace {
// The title the menu window is looked up by; MenuShows and every row after the intro wait on it.
const QString MenuTitle = QStringLiteral("Fablewick - Main menu");
const QString TypeTitle = QStringLiteral("Type your story");
// Points clicked inside the menu window to open a screen: TypeButton feeds the Type chooser rows,
// and the other four feed the Options, CheckMic, StoryIdeas and Organiser rows, where a chain of
// conditionals picks one of them.
const QPoint TypeButton(257, 322);
const QPoint CheckMicButton(264, 410);
const QPoint OptionsButton(152, 472);
const QPoint OrganiseButton(360, 472);
const QPoint StoryIdeasLabel(260, 520);

// One value per data row of closeButtonTakesTheWayOut, and the switch there picks each row's steps
// by it; Intro is handled and returned from before the switch, so its label there only breaks.
enum class Case {
    Intro,
    Menu,
    TellingSetList,
    TellingRecording,
    StopQuestion,
    NamingWithName,
    NamingWithoutName,
    ListenChooser,
    TypeChooser,
    Options,
    CheckMic,
    StoryIdeas,
    Organiser,
};

// Used after a screen has closed, to confirm the program is back at its menu; it passes a 15000
// wait, where most other calls pass none.
bool MenuShows(const QProcess& program) { return !WaitForWindowOf(program, MenuTitle, 15000).isEmpty(); }

// Asks the window manager to close the window, after checking that it offers to.
bool CloseFromItsFrame(const QString& window)
{
    // An empty name, from a window that never appeared, fails here before the window manager is
    // asked. CloseOffered is checked first, so a frame that shows no close button fails the row
    // even if a close request alone would have worked.
    if (window.isEmpty() || !CloseOffered(window)) return false;
    return AskWindowManagerToClose(window);
}
}

// Lets QTest::addColumn<Case> and QFETCH carry the enum in the data table.
Q_DECLARE_METATYPE(Case)

class TestEndToEndCloseBox : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowManager> m_desktop;

private slots:
    // One window manager serves every row. It lives in m_desktop until cleanupTestCase. Without
    // DISPLAY the whole test is skipped before it is started.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        m_desktop = std::make_unique<WindowManager>();
        QVERIFY2(m_desktop->running(), "openbox did not start");
    }
    // Destroys the shared WindowManager once all the rows have run.
    void cleanupTestCase() { m_desktop.reset(); }

    // Each row's name says where the close button must lead, and its Case picks the steps that
    // check it.
    void closeButtonTakesTheWayOut_data()
    {
        QTest::addColumn<Case>("which");
        QTest::newRow("intro: the program ends") << Case::Intro;
        QTest::newRow("menu: Finished, the program ends") << Case::Menu;
        QTest::newRow("telling, choosing a set: back to the menu") << Case::TellingSetList;
        QTest::newRow("telling, recording: asked whether to stop") << Case::TellingRecording;
        QTest::newRow("message box: the answer that changes nothing") << Case::StopQuestion;
        QTest::newRow("naming, a name typed: saved and played") << Case::NamingWithName;
        QTest::newRow("naming, no name: told to type one") << Case::NamingWithoutName;
        QTest::newRow("Listen's chooser: back to the menu") << Case::ListenChooser;
        QTest::newRow("Type's chooser: back to the menu") << Case::TypeChooser;
        QTest::newRow("options: saved and used") << Case::Options;
        QTest::newRow("microphone check: closes") << Case::CheckMic;
        QTest::newRow("story ideas: closes") << Case::StoryIdeas;
        QTest::newRow("organiser: closes") << Case::Organiser;
    }
    // Every row gets a fresh application copy and a fresh program. The Intro and Menu rows expect
    // the program to end within 15000 ms; every other row must leave it running and then stops it.
    void closeButtonTakesTheWayOut()
    {
        QFETCH(Case, which);
        TellingCopy app;
        // This folder is also the baseline for the set-list row, which must end with Old.story as
        // the only story folder.
        QDir(app.saved()).mkdir("Old.story");   // Listen and Type open only with a story
        QProcess program;
        program.start(app.program(), {});
        QVERIFY(program.waitForStarted());
        const QString intro = WaitForWindowOf(program, "Fablewick");
        QVERIFY(!intro.isEmpty());
        if (which == Case::Intro) {
            QVERIFY(CloseFromItsFrame(intro));
            QVERIFY2(program.waitForFinished(15000), "the program did not end");
            return;
        }
        // The click inside the intro leads on to the menu; the half-second pause lets the menu
        // settle before anything is clicked in it.
        ClickIn(intro, {300, 300});
        const QString menu = WaitForWindowOf(program, MenuTitle);
        QVERIFY(!menu.isEmpty());
        QTest::qWait(500);

        switch (which) {
        case Case::Menu:
            QVERIFY(CloseFromItsFrame(menu));
            QVERIFY2(program.waitForFinished(15000), "the program did not end");
            return;
        // Closing while a set is still being chosen must return to the menu without starting a
        // story, so no folder besides Old.story may appear.
        case Case::TellingSetList: {
            ClickIn(menu, {264, 146});
            const QString telling = WaitForWindowOf(program, TellingTitle);
            QVERIFY(CloseFromItsFrame(telling));
            QVERIFY(WaitUntilGone(program, TellingTitle));
            QVERIFY(MenuShows(program));
            QCOMPARE(app.storyFolders(), QStringList{"Old.story"});
            break;
        }
        // These four rows share their start: telling begins, StartMessage is clicked, and after
        // 1.5 s of recording the frame is closed. That must raise a question box while the telling
        // window stays. TellingRecording stops checking there.
        case Case::TellingRecording:
        case Case::StopQuestion:
        case Case::NamingWithName:
        case Case::NamingWithoutName: {
            const QString telling = StartTelling(program, menu);
            QVERIFY(!telling.isEmpty());
            ClickIn(telling, StartMessage);
            QTest::qWait(1500);
            QVERIFY(CloseFromItsFrame(telling));
            const QString box = WaitForWindowOf(program, MessageBoxTitle, 10000);
            QVERIFY2(!box.isEmpty(), "no question whether to stop");
            QVERIFY(!WindowsOf(program, TellingTitle).isEmpty());
            Shot("closebox-stop-question");
            if (which == Case::TellingRecording) break;
            // Closing the question box itself must count as the answer that keeps the story going.
            if (which == Case::StopQuestion) {
                QVERIFY(CloseFromItsFrame(box));
                QVERIFY(WaitUntilGone(program, MessageBoxTitle));
                QTest::qWait(1000);
                // No: the story goes on being told, and nothing asks for its name.
                QVERIFY(!WindowsOf(program, TellingTitle).isEmpty());
                // The naming window, found by the title "Fablewick" further on, must not have
                // appeared.
                QVERIFY(WindowsOf(program, "Fablewick").isEmpty());
                break;
            }
            // Yes ends the telling and leads to the naming window.
            AnswerBox(box, Answer::Yes);
            const QString naming = WaitForWindowOf(program, "Fablewick");
            QVERIFY(!naming.isEmpty());
            // With a name typed, closing the naming window must both play the story and save it as
            // Closed.story.
            if (which == Case::NamingWithName) {
                ClickIn(naming, {130, 56});
                TypeText("Closed");
                QVERIFY(CloseFromItsFrame(naming));
                QVERIFY2(!WaitForWindowOf(program, PlayTitle).isEmpty(), "the story was not played after naming");
                QVERIFY(WaitUntil([&] { return app.storyFolders().contains("Closed.story"); }));
            } else {
                // With no name, closing must produce a box saying a name is needed. After OK the
                // naming window is still open.
                QVERIFY(CloseFromItsFrame(naming));
                const QString told = WaitForWindowOf(program, MessageBoxTitle, 10000);
                QVERIFY2(!told.isEmpty(), "nothing said a name is needed");
                Shot("closebox-name-needed");
                AnswerBox(told, Answer::Ok);
                QVERIFY(WaitUntilGone(program, MessageBoxTitle));
                QVERIFY(!WindowsOf(program, "Fablewick").isEmpty());   // still asking for a name
            }
            break;
        }
        // Listen opens the play screen and Type opens its chooser; closing either must lead
        // straight back to the menu.
        case Case::ListenChooser:
        case Case::TypeChooser: {
            const bool listen = which == Case::ListenChooser;
            ClickIn(menu, listen ? ListenButton : TypeButton);
            const QString screen = WaitForWindowOf(program, listen ? PlayTitle : TypeTitle);
            QTest::qWait(500);
            QVERIFY(CloseFromItsFrame(screen));
            QVERIFY(WaitUntilGone(program, listen ? PlayTitle : TypeTitle));
            QVERIFY(MenuShows(program));
            break;
        }
        case Case::Options:
        case Case::CheckMic:
        case Case::StoryIdeas:
        case Case::Organiser: {
            const QPoint button = which == Case::Options    ? OptionsButton
                                  : which == Case::CheckMic ? CheckMicButton
                                  : which == Case::StoryIdeas ? StoryIdeasLabel
                                                              : OrganiseButton;
            const QString title = which == Case::Options      ? QStringLiteral("Fablewick Options")
                                  : which == Case::CheckMic   ? QStringLiteral("Check your microphone")
                                  : which == Case::StoryIdeas ? QStringLiteral("Fablewick - Kinds of story")
                                                              : QStringLiteral("Organise picture sets");
            const QString optionsFile = app.path() + "/fablewick.options";
            ClickIn(menu, button);
            const QString window = WaitForWindowOf(program, title);
            QTest::qWait(1100);   // a file written from now on has a newer time
            // The time is read after the wait and before the close, so only a write caused by
            // closing can look newer.
            const QDateTime optionsTime = QFileInfo(optionsFile).lastModified();
            QVERIFY(CloseFromItsFrame(window));
            QVERIFY2(WaitUntilGone(program, title), "the window stayed");
            QVERIFY(MenuShows(program));
            // "Save and use" writes the options file afresh; the others leave it.
            QCOMPARE(QFileInfo(optionsFile).lastModified() > optionsTime, which == Case::Options);
            break;
        }
        // Intro returns before the switch. This label is listed only so that the switch covers
        // every value.
        case Case::Intro:
            break;
        }
        // Every row that breaks out of the switch must leave the program still running; Stop then
        // ends it.
        QVERIFY(program.state() == QProcess::Running);
        Stop(program);
    }
};

QTEST_MAIN(TestEndToEndCloseBox)
#include "tst_e2e_closebox.moc"
