// Keys alone, with keyboard support on: the real program on the X server under a real
// window manager (which gives new windows the keyboard's focus, as a desktop does) and the
// real sound server, driven only by keys pressed on the keyboard, from the first screen
// through a whole telling (the set list holding a single set, the row of thumbnails),
// naming, playback, the Listen and Type choosers, typing, and back to the menu each time;
// the focus ring and the highlighted thumbnail seen on the screen.
#include "telling/PictureChooser.h"
#include "tests/e2e/TellingDriver.h"

#include <QtTest>

using namespace TellingDriver;

namespace {
const QString Shots = QStringLiteral(FW_BUILD_DIR "/screenshots/keys");
const QString MenuTitle = QStringLiteral("Fablewick - Main menu");
const QString TypeTitle = QStringLiteral("Type your story");
// The menu's buttons (pixels in the menu window).
const QRect StartTellingRect(88, 120, 352, 52);
const QRect ListenButtonRect(88, 208, 352, 52);
const QRect TypeButtonRect(81, 296, 352, 52);
// The art's amber focus ring and the thumbnail row's key ring.
const QColor Amber(0xFF, 0xC1, 0x07);

// Amber pixels inside a part of a window (and as far around it as the margin) as the
// screen shows it now.
int AmberIn(const QString& window, const QRect& part, const QString& shot, int margin = 0)
{
    QDir().mkpath(Shots);
    const QImage picture = Screenshot(window, Shots + "/" + shot + ".png");
    return CountColour(picture.copy(part.adjusted(-margin, -margin, margin, margin)), Amber, 40);
}

// Waits until the part of the window wears a ring (many amber pixels on it or just around it).
bool RingOn(const QString& window, const QRect& part, const QString& shot)
{
    return WaitUntil([&] { return AmberIn(window, part, shot, 6) > 200; }, 5000);
}

// The whole screen, for a look afterwards.
void Snap(const QString& name)
{
    QDir().mkpath(Shots);
    RunCommand("import", {"-window", "root", Shots + "/" + name + ".png"});
}

QRect ThumbRect(int slot) { return PictureChooser::ThumbHome(slot, 3); }
}

class TestEndToEndKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
    }

    void aWholeRoundByKeysAlone()
    {
        WindowManager desktop;
        QVERIFY2(desktop.running(), "openbox did not start");
        // One picture set only: the set list's arrow must still choose it.
        TellingCopy app({.thumbs = 3, .timePerStage = 0, .timeToEnd = 8, .sequence = false, .keyboard = true});
        QProcess program;
        program.start(app.program(), {});
        QVERIFY(program.waitForStarted());

        // The intro answers Space.
        const QString intro = WaitForWindowOf(program, "Fablewick");
        QVERIFY(!intro.isEmpty());
        QTest::qWait(500);
        TypeKey("space");
        QString menu = WaitForWindowOf(program, MenuTitle);
        QVERIFY2(!menu.isEmpty(), "Space on the intro did not open the menu");

        // The menu: the first big button wears the ring; the arrows and Tab move it.
        QVERIFY2(RingOn(menu, StartTellingRect, "1-menu"), "no focus ring on Start telling");
        QVERIFY(AmberIn(menu, ListenButtonRect, "1-menu") < 50);
        TypeKey("Down");
        QVERIFY2(RingOn(menu, ListenButtonRect, "2-menu-down"), "Down did not move the ring to Listen");
        QVERIFY(AmberIn(menu, StartTellingRect, "2-menu-down") < 50);
        TypeKey("Up");
        QVERIFY2(RingOn(menu, StartTellingRect, "3-menu-up"), "Up did not bring the ring back");
        TypeKey("Tab");
        QVERIFY2(RingOn(menu, ListenButtonRect, "4-menu-tab"), "Tab did not move the ring to Listen");
        TypeKey("shift+Tab");
        QVERIFY2(RingOn(menu, StartTellingRect, "5-menu-shift-tab"), "Shift+Tab did not bring the ring back");
        TypeKey("Return");

        // The set list holds one set: Down chooses it and Enter starts the telling.
        const QString telling = WaitForWindowOf(program, TellingTitle);
        QVERIFY(!telling.isEmpty());
        QTest::qWait(500);
        TypeKey("Down");
        QTest::qWait(300);
        Snap("6-set-chosen");
        TypeKey("Return");
        const bool started = WaitUntil([&] { return SetPictureOf(PixelIn(telling, MainPicture)) != 0; });
        Snap("6b-after-enter");
        QVERIFY2(started, "Down then Enter on a single set did not start the telling");
        const int opening = SetPictureOf(PixelIn(telling, MainPicture));   // drawn at random
        QCOMPARE(app.storyFolders().size(), 1);

        // Space starts the recording; a second later Space asks for the next pictures.
        TypeKey("space");
        QTest::qWait(1500);
        TypeKey("space");
        const bool rowShows = WaitUntil([&] { return SetPictureOf(PixelIn(telling, ThumbRect(1).center())) != 0; }, 5000);
        Snap("6c-row-asked");
        QVERIFY2(rowShows, "Space did not bring the thumbnails");
        QTest::qWait(300);
        // No slot is taken by key yet; the first Right takes the first, ringed in amber.
        QVERIFY(AmberIn(telling, ThumbRect(1), "7-row") < 50);
        TypeKey("Right");
        QVERIFY2(RingOn(telling, ThumbRect(1), "8-row-right"), "the first Right did not ring the first slot");
        for (int other : {2, 3}) QVERIFY(AmberIn(telling, ThumbRect(other), "8-row-right") < 50);
        const int taken = SetPictureOf(PixelIn(telling, ThumbRect(1).center()));
        QVERIFY(taken != 0 && taken != opening);
        QVERIFY(WaitUntil([&] { return SetPictureOf(PixelIn(telling, MainPicture)) == taken; }, 3000));
        TypeKey("Right");
        QVERIFY2(RingOn(telling, ThumbRect(2), "9-row-right-again"), "Right did not move on to the second slot");
        TypeKey("Left");
        QVERIFY(RingOn(telling, ThumbRect(1), "10-row-left"));
        TypeKey("Return");
        QVERIFY2(WaitUntil([&] { return SetPictureOf(PixelIn(telling, ThumbRect(1).center())) == 0; }, 5000),
                 "Enter did not take the ringed slot");
        Snap("11-slot-taken");
        QCOMPARE(SetPictureOf(PixelIn(telling, MainPicture)), taken);
        QTest::qWait(1500);

        // Escape ends the story early; Y answers the question.
        TypeKey("Escape");
        const QString box = WaitForWindowOf(program, MessageBoxTitle, 10000);
        QVERIFY2(!box.isEmpty(), "Escape did not ask whether to stop");
        Snap("12-stop-question");
        TypeKey("y");

        // Naming: type the name and press Enter; the story plays on its screen.
        const QString naming = WaitForWindowOf(program, "Fablewick");
        QVERIFY2(!naming.isEmpty(), "the naming screen did not come");
        QTest::qWait(500);
        TypeText("Keys");
        TypeKey("Return");
        QString play = WaitForWindowOf(program, PlayTitle);
        QVERIFY2(!play.isEmpty(), "the story did not open for playback after naming");
        QVERIFY(WaitUntil([&] { return app.storyFolders() == QStringList{"Keys.story"}; }));
        Snap("13-playback");
        QTest::qWait(4000);   // the story plays to its end
        // Escape goes back to the menu.
        TypeKey("Escape");
        QVERIFY(WaitUntilGone(program, PlayTitle));
        menu = WaitForWindowOf(program, MenuTitle);
        QVERIFY2(!menu.isEmpty(), "Escape on the playback screen did not go back to the menu");
        QVERIFY(RingOn(menu, StartTellingRect, "14-menu-again"));

        // Listen: the chooser holds one story; Down chooses it, Enter opens it, Enter plays.
        TypeKey("Down");
        QVERIFY(RingOn(menu, ListenButtonRect, "14-menu-listen"));
        TypeKey("Return");
        play = WaitForWindowOf(program, PlayTitle);
        QVERIFY(!play.isEmpty());
        QTest::qWait(500);
        TypeKey("Down");
        QTest::qWait(300);
        Snap("15-story-chosen");
        TypeKey("Return");
        const bool opened = WaitUntil([&] { return SetPictureOf(PixelIn(play, PlayPicture)) == opening; });
        Snap("15b-opened");
        QVERIFY2(opened, "Down then Enter on a single story did not open it");
        TypeKey("Return");
        QVERIFY2(WaitUntil([&] { return SetPictureOf(PixelIn(play, PlayPicture)) == taken; }),
                 "Enter did not play the story on to its second picture");
        Snap("16-played");
        TypeKey("Escape");
        menu = WaitForWindowOf(program, MenuTitle);
        QVERIFY(!menu.isEmpty());

        // Type: the chooser as above, then typing, then Tab to the finished button and Enter;
        // Y answers that the typing is saved.
        QVERIFY(RingOn(menu, StartTellingRect, "17-menu-back"));
        TypeKey("Down");
        TypeKey("Down");
        QVERIFY(RingOn(menu, TypeButtonRect, "18-menu-type"));
        TypeKey("Return");
        const QString typing = WaitForWindowOf(program, TypeTitle);
        QVERIFY(!typing.isEmpty());
        QTest::qWait(500);
        TypeKey("Down");
        TypeKey("Return");
        QTest::qWait(1000);
        TypeText("Once upon a time");
        QVERIFY2(WaitUntil([&] {
                     for (const QString& f : QDir(app.saved() + "/Keys.story").entryList(QDir::Files))
                         if (ReadBytes(app.saved() + "/Keys.story/" + f).contains("Once upon a time")) return true;
                     return false;
                 }),
                 "the typing was not kept with the story");
        Snap("19-typed");
        TypeKey("Tab");
        QTest::qWait(300);
        Snap("20-finished-focused");
        // The typing is kept with the story: Finished goes back to the menu, asking nothing.
        TypeKey("Return");
        QVERIFY2(WaitUntilGone(program, TypeTitle), "Enter on the finished button did not go back to the menu");
        QVERIFY(WaitForWindowOf(program, MessageBoxTitle, 500).isEmpty());
        menu = WaitForWindowOf(program, MenuTitle);
        QVERIFY2(!menu.isEmpty(), "the typing screen did not go back to the menu");
        Snap("21-menu-at-the-end");
        Stop(program);
    }
};

QTEST_MAIN(TestEndToEndKeys)
#include "tst_e2e_keys.moc"
