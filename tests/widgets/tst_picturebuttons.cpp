// Picture buttons as keys and assistive technology see them: every one on every screen
// has a name in words, the push-button role and a press action; Enter and Space press a
// focused one unless the screen takes the key first; thumbnails are named after their
// pictures. Also the ways around the menu and out of the small windows by keys alone.
#include "widgets/ClickLabel.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "widgets/UpDown.h"
#include "widgets/PictureButton.h"
#include "app/IntroScreen.h"
#include "app/StoryTypesScreen.h"
#include "widgets/OwnMessageBox.h"
#include "app/MainMenu.h"
#include "listening/ClickImage.h"
#include "listening/PlaybackScreen.h"
#include "listening/TypingScreen.h"
#include "network/NetworkScreen.h"
#include "organiser/PictureOrganiser.h"
#include "teacher/OptionsScreen.h"
#include "teacher/PasswordScreen.h"
#include "telling/MicrophoneCheck.h"
#include "telling/NamingScreen.h"
#include "telling/TellingScreen.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
void PointAt(const ScratchAppFolder& app)
{
    // Points the options at the scratch folder and turns the background on, so screens build as
    // they would in use.
    PointOptionsAt(app);
    Options.ShowBackground = true;
}

QList<QWidget*> PictureButtonsOf(QWidget* screen)
{
    // findChildren searches the whole tree, so picture buttons nested inside frames and panels are
    // found too.
    QList<QWidget*> found;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (PictureButton::IsPictureButton(w)) found << w;
    return found;
}

// False for a null pointer as well as for a hidden widget, so a lookup that finds no window counts
// as not shown.
bool Shows(QWidget* w) { return w && w->isVisible(); }

// One plain function per screen type, so the screens fit in one table and each data row can build
// a fresh one.
template <class Screen>
QWidget* Make()
{
    return new Screen;
}

// Every screen and window that a pupil or a teacher moves around with keys.
const QList<QPair<QString, QWidget* (*)()>>& EveryScreen()
{
    // Built once; the first of each pair is the screen's object name, and it serves as the data
    // row name.
    static const QList<QPair<QString, QWidget* (*)()>> screens = {
        {"frmIntro", Make<IntroScreen>},         {"frmSplash", Make<MainMenu>},
        {"frmTellYourStoryHere", Make<TellingScreen>},
        {"frmPlayStory", Make<PlaybackScreen>}, {"frmTypeIt", Make<TypingScreen>},
        {"frmNameStory", Make<NamingScreen>}, {"frmMessageBox", Make<OwnMessageBox>},
        {"frmBrowsPics", Make<PictureOrganiser>}, {"frmCheckMic", Make<MicrophoneCheck>},
        {"frmOptions", Make<OptionsScreen>},     {"frmPassword", Make<PasswordScreen>},
        {"frmNetworking", Make<NetworkScreen>}, {"frmListstorytypes", Make<StoryTypesScreen>},
    };
    return screens;
}
}

class TestPictureButtons : public QObject {
    Q_OBJECT
private slots:
    // Accessibility is made active before each test so queryAccessibleInterface hands back
    // interfaces for the widgets.
    void init() { QAccessible::setActive(true); }
    // Windows opened by Open, ShowMenu and the like are closed after each test so none carries
    // into the next.
    void cleanup() { CloseAllWindows(); }

    void thumbnailNames_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << 2 << 3 << "/sets/Fairy.storypics/castle.jpg" << "Picture 2 of 3: castle";
        // A leading order number is dropped ("03 the castle" gives "the castle"), while a number
        // that is the whole name stays, as the 1999 row shows.
        QTest::newRow("order number") << 1 << 6 << "/x/03 the castle.gif" << "Picture 1 of 6: the castle";
        // Underscores and hyphens become spaces, and the order number 04 is dropped.
        QTest::newRow("marks between words") << 4 << 4 << "/x/04_the-big_tree.bmp" << "Picture 4 of 4: the big tree";
        QTest::newRow("dots inside") << 1 << 2 << "/x/a.b.c.wmf" << "Picture 1 of 2: a b c";
        QTest::newRow("a number alone stays") << 1 << 3 << "/x/1999.jpg" << "Picture 1 of 3: 1999";
        // When nothing is left of the name, the colon goes too and only the position is given.
        QTest::newRow("no words at all") << 3 << 3 << "/x/__.jpg" << "Picture 3 of 3";
        QTest::newRow("words kept as written") << 2 << 2 << "/x/Dragon's Cave.jpg" << "Picture 2 of 2: Dragon's Cave";
    }
    void thumbnailNames()
    {
        QFETCH(int, slot);
        QFETCH(int, count);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(PictureButton::ThumbnailName(slot, count, path), name);
    }

    void namesByScreen()
    {
        // The same button can have a different name on each screen: imgPause and imgFinished each
        // have two.
        QCOMPARE(PictureButton::NameFor("frmTellYourStoryHere", "imgOK_new_story"), QString("OK"));
        QCOMPARE(PictureButton::NameFor("frmPlayStory", "imgGoBack"), QString("Go back"));
        QCOMPARE(PictureButton::NameFor("frmTypeIt", "imgPause"), QString("Pause and back 5 seconds"));
        QCOMPARE(PictureButton::NameFor("frmPlayStory", "imgPause"), QString("Pause"));
        QCOMPARE(PictureButton::NameFor("frmSplash", "imgFinished"), QString("Finished"));
        QCOMPARE(PictureButton::NameFor("frmNameStory", "imgFinished"), QString("Finished, save my story"));
        // An unknown button gets an empty name.
        QVERIFY(PictureButton::NameFor("frmSplash", "imgNoSuchButton").isEmpty());
    }

    // Every picture button of every screen: a name in words, the push-button role, the
    // focus by Tab and a press action, as a screen reader finds them.
    void everyScreensButtonsAreNamedButtons()
    {
        ScratchAppFolder app;
        PointAt(app);
        // A saved story folder, so screens that list stories have one to show.
        QDir(app.file("saved stories")).mkdir("Anna.story");
        std::vector<std::unique_ptr<QWidget>> screens;
        screens.emplace_back(new IntroScreen);
        screens.emplace_back(new MainMenu);
        screens.emplace_back(new TellingScreen);
        screens.emplace_back(new PlaybackScreen);
        screens.emplace_back(new TypingScreen);
        screens.emplace_back(new OwnMessageBox);
        screens.emplace_back(new NamingScreen);
        screens.emplace_back(new PictureOrganiser);
        int counted = 0;
        for (auto& screen : screens) {
            // The unique_ptr owns each screen; a screen that deleted itself on close would be
            // deleted twice.
            screen->setAttribute(Qt::WA_DeleteOnClose, false);
            const QList<QWidget*> buttons = PictureButtonsOf(screen.get());
            // Every screen in the list must have at least one picture button.
            QVERIFY2(!buttons.isEmpty(), qPrintable(screen->objectName()));
            for (QWidget* b : buttons) {
                const QString where = screen->objectName() + "/" + b->objectName();
                if (b->objectName().startsWith("imgThumb")) continue;   // named by their pictures
                if (PictureButton::IsDecoration(b)) continue;           // a hidden shortcut
                ++counted;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
                QVERIFY2(a, qPrintable(where));
                QVERIFY2(a->role() == QAccessible::Button, qPrintable(where));
                const QString name = a->text(QAccessible::Name);
                // A name that starts with img or lbl is the object name showing through, not
                // words.
                QVERIFY2(!name.isEmpty() && !name.startsWith("img") && !name.startsWith("lbl"), qPrintable(where));
                // Only a disabled button may be left out of focus.
                QVERIFY2(a->state().focusable || !b->isEnabled(), qPrintable(where));
                QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(where));
                QAccessibleActionInterface* act = a->actionInterface();
                QVERIFY2(act && act->actionNames().contains(QAccessibleActionInterface::pressAction()),
                         qPrintable(where));
            }
        }
        // A floor across the eight screens, so a run that skips most buttons as thumbnails or
        // decorations cannot pass quietly.
        QVERIFY(counted >= 40);
    }

    // What only decorates, and the teacher's hidden shortcut, are passed over by a screen
    // reader; the shortcut is no Tab stop either.
    void decorationsAreNotRead()
    {
        ScratchAppFolder app;
        PointAt(app);
        std::vector<std::unique_ptr<QWidget>> screens;
        screens.emplace_back(new MainMenu);
        screens.emplace_back(new TellingScreen);
        screens.emplace_back(new PlaybackScreen);
        screens.emplace_back(new OwnMessageBox);
        const QStringList decorations = {"frmSplash/imgBackground", "frmSplash/Image1", "frmSplash/Image2",
                                         "frmSplash/Image3", "frmSplash/Image4",
                                         "frmTellYourStoryHere/imgBackground",
                                         "frmTellYourStoryHere/lblshowendings", "frmPlayStory/imgBackground",
                                         "frmPlayStory/imgVolTri", "frmMessageBox/imgBackground"};
        for (const QString& where : decorations) {
            // "frmSplash/Image1" splits into the screen name frmSplash and the child name Image1.
            const QString screenName = where.section('/', 0, 0), name = where.section('/', 1);
            QWidget* screen = nullptr;
            for (auto& s : screens)
                if (s->objectName() == screenName) screen = s.get();
            QVERIFY2(screen, qPrintable(where));
            auto* w = screen->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(where));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            // A decoration is reported invisible with no name, so a screen reader passes over it.
            QVERIFY2(a && a->state().invisible && a->text(QAccessible::Name).isEmpty(), qPrintable(where));
            QVERIFY2(a->role() != QAccessible::Button && a->role() != QAccessible::Graphic, qPrintable(where));
        }
        // screens[1] is the TellingScreen, which holds the hidden shortcut.
        auto* shortcut = screens[1]->findChild<QWidget*>("lblshowendings");
        QCOMPARE(shortcut->focusPolicy(), Qt::NoFocus);
        // Press returns true, so the shortcut still works by click even though it is not a Tab
        // stop.
        QVERIFY(PictureButton::Press(shortcut));   // still the teacher's click
    }

    // The controls that are not buttons are read with the words a pupil sees beside them.
    void controlsAreNamed()
    {
        ScratchAppFolder app;
        PointAt(app);
        QDir(app.file("saved stories")).mkdir("Anna.story");
        std::vector<std::unique_ptr<QWidget>> screens;
        screens.emplace_back(new TellingScreen);
        screens.emplace_back(new PlaybackScreen);
        screens.emplace_back(new TypingScreen);
        screens.emplace_back(new NamingScreen);
        const QList<QPair<QString, QString>> expected = {
            {"frmTellYourStoryHere/lstCurrentStoryPicFolders", "Choose pictures for your story"},
            {"frmPlayStory/lstGetStory", "Choose a story to listen to"},
            {"frmPlayStory/Slider1", "Volume"},
            {"frmPlayStory/imgEnterPlay", "Enter key"},
            {"frmPlayStory/imgP", "P key"},
            {"frmPlayStory/imgLeftArrow", "Left arrow key"},
            {"frmTypeIt/lstGetStory", "Choose a story to type"},
            {"frmTypeIt/txtTypeMe", "Type your story here"},
            {"frmTypeIt/Slider1", "Volume"},
            {"frmNameStory/txtStoryName", "Give your story a name"},
            {"frmTellYourStoryHere/imgSpace", "Space bar"},
            {"frmTellYourStoryHere/imgEsc2", "Escape key"},
        };
        // Each entry names a screen and a child, and gives the words the child must be read with.
        for (const auto& [where, name] : expected) {
            QWidget* screen = nullptr;
            for (auto& s : screens)
                if (s->objectName() == where.section('/', 0, 0)) screen = s.get();
            QVERIFY2(screen, qPrintable(where));
            auto* w = screen->findChild<QWidget*>(where.section('/', 1));
            QVERIFY2(w, qPrintable(where));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a, qPrintable(where));
            QCOMPARE(a->text(QAccessible::Name), name);
        }
    }

    // Tab walks the controls of each screen and never stops on the window itself, where
    // no ring could show.
    void tabNeverStopsOnTheWindow()
    {
        ScratchAppFolder app;
        PointAt(app);
        QDir(app.file("saved stories")).mkdir("Anna.story");
        std::vector<std::unique_ptr<QWidget>> screens;
        screens.emplace_back(new IntroScreen);
        screens.emplace_back(new TellingScreen);
        screens.emplace_back(new PlaybackScreen);
        screens.emplace_back(new TypingScreen);
        for (auto& screen : screens) {
            screen->setAttribute(Qt::WA_DeleteOnClose, false);
            screen->show();
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen.get()));
            screen->setFocus();   // where the screen's own keys go
            // Twelve Tabs from the screen, each of which must land on a child and never on the
            // window.
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                QVERIFY2(now && now != screen.get(), qPrintable(screen->objectName()));
            }
            screen->hide();
        }
    }

    // With keyboard support on, every Tab stop of every screen is something a key works:
    // a button that Enter or Space presses, or a control that takes typing, arrows or a
    // choice; and a screen reader reads it by a name in words.
    void everyTabStopAnswersKeysAndIsNamed_data()
    {
        QTest::addColumn<QString>("screen");
        // One data row per screen, named by its object name.
        for (const auto& [name, make] : EveryScreen()) QTest::newRow(qPrintable(name)) << name;
    }
    void everyTabStopAnswersKeysAndIsNamed()
    {
        QFETCH(QString, screen);
        ScratchAppFolder app;
        PointAt(app);
        Options.KbdSupport = true;
        QDir(app.file("saved stories")).mkdir("Anna.story");
        std::unique_ptr<QWidget> window;
        // Only the screen named by this row is built.
        for (const auto& [name, make] : EveryScreen())
            if (name == screen) window.reset(make());
        QVERIFY(window);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // A widget takes keys when it is a button, a picture button, a text field, a spin box, a
        // list or tree, a slider, a combo box or an UpDown.
        const auto takesKeys = [](QWidget* w) {
            return qobject_cast<QAbstractButton*>(w) || PictureButton::IsPictureButton(w) ||
                   qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                   qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<UpDown*>(w);
        };
        QSet<QWidget*> visited;
        QStringList faults;
        // The walk starts from the window's focus widget, or from the window itself when it has
        // none.
        QWidget* start = window->focusWidget() ? window->focusWidget() : window.get();
        start->setFocus(Qt::TabFocusReason);
        // At most 60 steps. The walk ends when focus returns to a widget already seen, which means
        // a full cycle, or when nothing has focus.
        for (int i = 0; i < 60; ++i) {
            QWidget* now = QApplication::focusWidget();
            if (!now || visited.contains(now)) break;
            visited << now;
            // The window itself is not judged here; tabNeverStopsOnTheWindow checks that Tab never
            // stops on it.
            if (now != window.get()) {
                // A widget without an object name is reported by its class name.
                const QString where = now->objectName().isEmpty() ? QString::fromLatin1(now->metaObject()->className())
                                                                  : now->objectName();
                if (!takesKeys(now)) faults << where + " answers no key";
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(now);
                const QString name = a ? a->text(QAccessible::Name) : QString();
                // An empty name, or one starting with img, cmd or lbl, is an object name rather
                // than words.
                if (name.trimmed().isEmpty() || name.startsWith(QLatin1String("img")) ||
                    name.startsWith(QLatin1String("cmd")) || name.startsWith(QLatin1String("lbl")))
                    faults << where + " has no name in words";
            }
            QTest::keyClick(now, Qt::Key_Tab);
        }
        QVERIFY2(!visited.isEmpty(), qPrintable(screen));
        // All faults go into one message, so every offending stop on the screen shows up at once.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The ring on "Click here for story ideas" stands out from the light strip it sits on.
    void storyIdeasRingShows()
    {
        ScratchAppFolder app;
        PointAt(app);
        MainMenu menu;
        menu.setAttribute(Qt::WA_DeleteOnClose, false);
        menu.show();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QLabel* ideas = menu.Label1;
        menu.imgStartTelling->setFocus();
        // A picture with the focus on another button, to compare against once the label has the
        // ring.
        const QImage without = menu.grab().toImage();
        ideas->setFocus(Qt::TabFocusReason);
        QVERIFY(ideas->hasFocus());
        const QImage with = menu.grab().toImage();
        // The ring: a dark line at the edge, amber inside it.
        const QPoint at = ideas->geometry().topLeft();
        // Both points are at half the label's height: edge is on its left side at x 0, inside is 2
        // pixels in.
        const QPoint edge = at + QPoint(0, ideas->height() / 2), inside = at + QPoint(2, ideas->height() / 2);
        // With the ring, the edge must be more than 100 grey levels darker than without it; on
        // failure both colours are printed.
        QVERIFY2(qGray(with.pixel(edge)) + 100 < qGray(without.pixel(edge)),
                 qPrintable(QColor(with.pixel(edge)).name() + " " + QColor(without.pixel(edge)).name()));
        const QColor amber = with.pixelColor(inside);
        // Amber here means red above 200, green above 150 and blue below 80.
        QVERIFY2(amber.red() > 200 && amber.green() > 150 && amber.blue() < 80, qPrintable(amber.name()));
    }

    void keyHintNames_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::newRow("Enter under Play") << "imgEnterPlay" << "Enter key";
        QTest::newRow("second Escape") << "imgEsc2" << "Escape key";
        QTest::newRow("P") << "imgP" << "P key";
        // The prefix may start with a capital, as in ImgDownArrow.
        QTest::newRow("capital prefix") << "ImgDownArrow" << "Down arrow key";
        QTest::newRow("arrow named first") << "imgArrowRight" << "Right arrow key";
        QTest::newRow("space") << "imgSpace" << "Space bar";
        // An image that is not a key hint gets an empty name.
        QTest::newRow("not a key") << "imgMainPic" << "";
    }
    void keyHintNames()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QCOMPARE(PictureButton::KeyHintName(objectName), name);
    }

    // Pressing through the accessibility interface or by key acts as a click does.
    void pressByKeyAndAction()
    {
        QWidget window;
        window.setObjectName("frmPlayStory");
        // One of each of the three picture-button kinds, on a window named as the playback screen.
        auto* image = new ImageButton(&window, "imgStop");
        auto* label = new ClickLabel(&window, "imgPause");
        auto* click = new ClickImage(&window, "imgPlay");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy imageSpy(image, &ImageButton::activated);
        QSignalSpy labelSpy(label, &ClickLabel::clicked);
        QSignalSpy clickSpy(click, &ClickImage::clicked);
        QSignalSpy downSpy(click, &ClickImage::mouseDown);

        QAccessible::queryAccessibleInterface(image)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(imageSpy.size(), 1);   // from the event loop
        QVERIFY(!image->isDown());   // the up picture again after the press

        image->setFocus();
        QTest::keyClick(image, Qt::Key_Space);
        QCOMPARE(imageSpy.size(), 2);
        QTest::keyClick(image, Qt::Key_Return);
        QCOMPARE(imageSpy.size(), 3);
        // A held key presses once.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(image, &repeat);
        QCOMPARE(imageSpy.size(), 3);
        // Other keys go on to the screen.
        QTest::keyClick(image, Qt::Key_A);
        QCOMPARE(imageSpy.size(), 3);

        label->setFocus();
        QTest::keyClick(label, Qt::Key_Space);
        QCOMPARE(labelSpy.size(), 1);
        click->setFocus();
        // Keypad Enter on a ClickImage sends mouseDown and then clicked, once each.
        QTest::keyClick(click, Qt::Key_Enter);
        QCOMPARE(downSpy.size(), 1);
        QCOMPARE(clickSpy.size(), 1);

        // The screen's own keys come first: Enter taken by it does not press the button.
        QList<int> heard;
        // The screen's handler hears each key before the button does and returns true for a key it
        // takes; here it takes every key except Space.
        PictureButton::SetScreenKeys(&window, [&](int key) {
            heard << key;
            return key != Qt::Key_Space;
        });
        image->setFocus();
        QTest::keyClick(image, Qt::Key_Return);
        // The handler took Return, so the count stays at 3.
        QCOMPARE(imageSpy.size(), 3);
        QTest::keyClick(image, Qt::Key_Space);
        // Space is not taken, so it passes on to the button and the count rises to 4.
        QCOMPARE(imageSpy.size(), 4);
        QCOMPARE(heard, (QList<int>{Qt::Key_Return, Qt::Key_Space}));

        // A hidden button is not pressed by a screen reader, and is not reported showing.
        image->hide();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(image);
        QVERIFY(a->state().invisible);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // An accessible press arrives through the event loop, so there is a short wait before
        // checking that none came.
        QTest::qWait(50);
        QCOMPARE(imageSpy.size(), 4);
    }

    void thumbnailNameChangesWithItsPicture()
    {
        QWidget window;
        auto* thumb = new ClickLabel(&window, "imgThumb2");
        // The spoken name is set again whenever the thumbnail shows another picture.
        PictureButton::SetSpokenName(thumb, PictureButton::ThumbnailName(2, 3, "/s/castle.jpg"));
        QCOMPARE(QAccessible::queryAccessibleInterface(thumb)->text(QAccessible::Name),
                 QString("Picture 2 of 3: castle"));
        PictureButton::SetSpokenName(thumb, PictureButton::ThumbnailName(2, 3, "/s/moon.jpg"));
        QCOMPARE(QAccessible::queryAccessibleInterface(thumb)->text(QAccessible::Name),
                 QString("Picture 2 of 3: moon"));
    }

    // The intro answers Enter and Space as it answers a click.
    void introStartsByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void introStartsByKey()
    {
        QFETCH(int, key);
        ScratchAppFolder app;
        PointAt(app);
        IntroScreen* intro = IntroScreen::Open();
        QVERIFY(QTest::qWaitForWindowActive(intro));
        // The key goes to the focused widget if there is one, else to the intro itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : intro, Qt::Key(key));
        QTRY_VERIFY(Shows(MainMenu::Current()));
        QVERIFY(!Shows(FindOne<IntroScreen>()));
    }

    // On the menu the arrows and Tab walk every button and Enter or Space presses the
    // one with the focus.
    void menuByKeys()
    {
        ScratchAppFolder app;
        PointAt(app);
        Options.KbdSupport = true;
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // The menu opens with the focus on imgStartTelling.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu->imgStartTelling));
        const QList<QWidget*> order = {menu->imgStartTelling, menu->imgListen, menu->imgType, menu->imgCheckMic,
                                       menu->imgFinished, menu->cmdOptions, menu->cmdOrgPics, menu->Label1};
        for (int i = 1; i < order.size(); ++i) {
            // Odd steps use Down and even steps use Tab, so both keys follow the same order: step
            // 1 Down goes to imgListen, step 2 Tab to imgType.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Down : Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        // Up from Label1 (order[7]) goes back to cmdOrgPics (order[6]), and Left then goes to
        // cmdOptions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), order[6]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), order[5]);

        // Listen with no stories: the program's own message, by Enter.
        MessageRecorder messages;
        menu->imgListen->setFocus();
        QTest::keyClick(menu->imgListen, Qt::Key_Return);
        QTRY_COMPARE(messages.shown.size(), 1);   // once the folder has been read
        QCOMPARE(messages.shown[0].title, QString("No Stories!"));
        // Options by Enter: a command button answers Enter as well as Space.
        Options.UsePassword = false;
        menu->cmdOptions->setFocus();
        QTest::keyClick(menu->cmdOptions, Qt::Key_Return);
        QTRY_VERIFY(FindScreen("OptionsScreen") != nullptr);
        // The options screen is closed so the next keys go to the menu.
        FindScreen("OptionsScreen")->close();
        // The story ideas by Space, and Escape closes them again.
        menu->Label1->setFocus();
        QTest::keyClick(menu->Label1, Qt::Key_Space);
        QTRY_VERIFY(Shows(menu->InformationWindow()));
        StoryTypesScreen* ideas = menu->InformationWindow();
        // The ideas window is made active so that Escape reaches it rather than the menu.
        ideas->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(ideas));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(ideas),
                        Qt::Key_Escape);
        QTRY_VERIFY(!Shows(menu->InformationWindow()));
    }

    // Escape is the way out of the microphone check and the organiser, as their close
    // boxes are; in the organiser it backs out of an open panel first.
    void escapeClosesSmallWindows()
    {
        ScratchAppFolder app;
        PointAt(app);
        ShowMenu();
        QVERIFY(ShowCheckMic());
        auto* mic = FindOne<MicrophoneCheck>();
        QVERIFY(QTest::qWaitForWindowActive(mic));
        // Escape on the check's button closes the whole window.
        QTest::keyClick(mic->Command1, Qt::Key_Escape);
        QTRY_VERIFY(!Shows(FindOne<MicrophoneCheck>()));

        QVERIFY(ShowBrowsPics());
        auto* organiser = FindOne<PictureOrganiser>();
        QVERIFY(QTest::qWaitForWindowActive(organiser));
        // The new-set panel is shown with its text field focused, so Escape is pressed with the
        // panel open.
        organiser->picNewSet->show();
        organiser->txtNewSet->setFocus();
        QTest::keyClick(organiser->txtNewSet, Qt::Key_Escape);
        // The first Escape only hides the panel; the organiser stays open.
        QVERIFY(organiser->picNewSet->isHidden());
        QVERIFY(Shows(FindOne<PictureOrganiser>()));
        // With no panel open, Escape from the list closes the organiser.
        QTest::keyClick(organiser->lstCurrentStoryPicFolders, Qt::Key_Escape);
        QTRY_VERIFY(!Shows(FindOne<PictureOrganiser>()));
    }
};

QTEST_MAIN(TestPictureButtons)
#include "tst_picturebuttons.moc"
