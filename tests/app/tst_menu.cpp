// The main menu, driven with real mouse events on the offscreen platform, in a scratch
// application folder with real folders.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "widgets/Units.h"
#include "app/ProblemsWindow.h"
#include "widgets/ArtCache.h"
#include "app/StoryTypesScreen.h"
#include "app/MainMenu.h"
#include "teacher/PasswordHash.h"
#include "tests/support/TestSupport.h"
#include "tests/teacher/PasswordScript.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

namespace {
// These are the title and text the menu's no-stories message must carry, compared with what
// MessageRecorder captures.
const QString kNoStoriesTitle = QStringLiteral("No Stories!");
const QString kNoStoriesText = QStringLiteral("You haven't saved any stories yet");

// FW_SOURCE_DIR is a string literal joined at compile time, so fixtures are read from the source
// tree and not from the scratch folder.
QString Fixture(const QString& name) { return QStringLiteral(FW_SOURCE_DIR "/tests/formats/data/rtf/") + name; }

// The background is switched on so that layout can check the background art on imgBackground.
void PointAt(const ScratchAppFolder& app)
{
    PointOptionsAt(app);
    Options.ShowBackground = true;
}

// The windows on the screen other than the menu.
QList<QWidget*> OtherWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden top-level widgets and any MainMenu are skipped, so what remains is whatever the
        // menu opened.
        if (w->isVisible() && !qobject_cast<MainMenu*>(w)) out << w;
    }
    return out;
}

// A screen that opens over the menu or takes its place shows, with no message.
bool ScreenOpened(const MessageRecorder& messages)
{
    // An empty message list rules out a notice shown in place of a screen. It does not tell which
    // screen opened.
    return messages.shown.isEmpty() && !OtherWindows().isEmpty();
}

// Sends a separate press and then a release at the centre, as a user does, with the mouse button
// chosen by the caller.
void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, button, Qt::NoModifier, w->rect().center());
}
}

// Each test builds its own scratch application folder, and cleanup closes every window afterwards,
// so no menu carries over from one test to the next.
class TestMenu : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function: scripted message answers are cleared and all windows closed.
    void cleanup()
    {
        MessageSeam::clearScript();
        CloseAllWindows();
    }

    // ---- the menu screen
    void layout()
    {
        ScratchAppFolder app;
        PointAt(app);
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->size(), QSize(Tw(7515), Tw(7965)));
        QCOMPARE(menu->palette().color(QPalette::Window), QColor(0x74, 0xAD, 0x19));
        QCOMPARE(menu->imgStartTelling->geometry(), TwRect(1320, 1800, 5280, 780));
        QCOMPARE(menu->imgListen->geometry(), TwRect(1320, 3120, 5280, 780));
        QCOMPARE(menu->imgType->geometry(), TwRect(1320, 4440, 5280, 780));
        QCOMPARE(menu->imgCheckMic->geometry(), TwRect(1320, 5760, 5280, 780));
        QCOMPARE(menu->imgFinished->geometry(), TwRect(5940, 0, 1575, 450));
        QCOMPARE(menu->cmdOptions->geometry(), TwRect(1080, 6840, 2415, 495));
        QCOMPARE(menu->cmdOrgPics->geometry(), TwRect(4200, 6840, 2415, 495));
        QCOMPARE(menu->cmdOptions->text(), QStringLiteral("Options"));
        QCOMPARE(menu->cmdOrgPics->text(), QStringLiteral("Organise pictures"));
        QCOMPARE(menu->Label1->geometry(), TwRect(1560, 7395, 4695, 510));
        QCOMPARE(menu->Image4->geometry(), TwRect(840, 5520, 6000, 1125));
        // Each named child must exist, because other tests find controls by these object names.
        for (const char* name : {"imgStartTelling", "imgListen", "imgType", "imgCheckMic", "imgFinished", "cmdOptions",
                                 "cmdOrgPics", "Label1", "Image1", "Image2", "Image3", "Image4"})
            QVERIFY2(menu->findChild<QWidget*>(QString::fromLatin1(name)), name);
        // The art: the background and the frames behind the four large buttons.
        const QPixmap frame = ArtCache::Picture("frame_menu", menu->Image1->size());
        QVERIFY(!frame.isNull());
        // Equal cache keys mean the label holds the very pixmap ArtCache returns for that name and
        // size, not merely a look-alike.
        QCOMPARE(menu->Image1->pixmap().cacheKey(), frame.cacheKey());
        QCOMPARE(menu->imgBackground->pixmap().cacheKey(), ArtCache::Picture("bg_menu", menu->size()).cacheKey());
        // Loading the menu again while it is loaded gives the same menu.
        ShowMenu();
        // The same pointer: ShowMenu builds no second menu while one is loaded.
        QCOMPARE(MainMenu::Current(), menu);
    }

    // Each big button stands in its frame as the first does (clear of the frame's star on the
    // left), nothing reaches past the menu, and the story ideas line fits whole in its box.
    void bigButtonsStandAlikeInTheirFrames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("language");
        // For each language in TestLanguages there are three rows, one for each big button after
        // the first, each paired with its frame. imgStartTelling in Image1 is the reference.
        for (const QString& language : TestLanguages) {
            QTest::addRow("Listen %s", qPrintable(language)) << "imgListen" << "Image2" << language;
            QTest::addRow("Type %s", qPrintable(language)) << "imgType" << "Image3" << language;
            QTest::addRow("Check mic %s", qPrintable(language)) << "imgCheckMic" << "Image4" << language;
        }
    }
    // In every language; the words of each control fit in it.
    void bigButtonsStandAlikeInTheirFrames()
    {
        QFETCH(QString, button);
        QFETCH(QString, frame);
        QFETCH(QString, language);
        ScratchAppFolder app;
        PointAt(app);
        // The language applies only while the menu is built and is then set back to en. The texts
        // checked are those the menu took when it was built.
        UseLanguage(language);
        ShowMenu();
        UseLanguage("en");
        MainMenu* menu = MainMenu::Current();
        QVERIFY(menu);
        // Any control whose words do not fit is listed, and the joined list becomes the failure
        // message.
        const QStringList cut = TextsThatDoNotFit(menu);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        const QRect b = menu->findChild<QWidget*>(button)->geometry();
        const QRect f = menu->findChild<QWidget*>(frame)->geometry();
        const QRect first = menu->imgStartTelling->geometry();
        QVERIFY(f.contains(b));
        // The button's offset from its frame's corner must equal imgStartTelling's offset from
        // Image1's, and its size must match, so all four buttons sit alike.
        QCOMPARE(b.topLeft() - f.topLeft(), first.topLeft() - menu->Image1->geometry().topLeft());
        QCOMPARE(b.size(), first.size());
        const QStringList outside = ControlsOutsideTheirHolders(menu);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        const QRect room = menu->Label1->contentsRect();
        // The text is laid out in the label's contents rect with the label's alignment. Any
        // overflow makes the bounding rect reach outside room.
        const QRect text = QFontMetrics(menu->Label1->font()).boundingRect(room, int(menu->Label1->alignment()),
                                                                           menu->Label1->text());
        QVERIFY2(room.contains(text), qPrintable(QStringLiteral("%1x%2").arg(text.width()).arg(text.height())));
    }

    void buttonsShowTheirDownPictureWhileHeld_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::addColumn<int>("mouseButton");
        // The picture names are used as ArtCache knows them, with their letter case exactly as
        // given.
        const struct { const char *button, *up, *down; } buttons[] = {
            {"imgStartTelling", "imgStartTellingUp", "imgStartTellingDOWN"},
            {"imgListen", "imgListenUP", "imgListenDOWN"},
            {"imgType", "imgTypeUP", "imgTypeDOWN"},
            {"imgCheckMic", "imgCheckMicUP", "imgCheckMicDOWN"},
        };   // Finished: see the last test
        for (const auto& b : buttons) {
            // Each big button is checked with both left and right mouse buttons, and both must
            // press and act.
            QTest::addRow("%s, left button", b.button) << b.button << b.up << b.down << int(Qt::LeftButton);
            QTest::addRow("%s, right button", b.button) << b.button << b.up << b.down << int(Qt::RightButton);
        }
    }
    void buttonsShowTheirDownPictureWhileHeld()
    {
        QFETCH(QString, button);
        QFETCH(QString, up);
        QFETCH(QString, down);
        QFETCH(int, mouseButton);
        ScratchAppFolder app;
        PointAt(app);
        MessageRecorder messages;
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        auto* b = menu->findChild<ImageButton*>(button);
        QVERIFY(b);
        const QPixmap upPicture = ArtCache::Picture(up, b->size());
        const QPixmap downPicture = ArtCache::Picture(down, b->size());
        QVERIFY(!upPicture.isNull() && !downPicture.isNull());
        // The two pictures must differ, or the checks after press and release could not tell them
        // apart.
        QVERIFY(upPicture.toImage() != downPicture.toImage());

        QCOMPARE(b->pixmap().cacheKey(), upPicture.cacheKey());
        QTest::mousePress(b, Qt::MouseButton(mouseButton), Qt::NoModifier, b->rect().center());
        QCOMPARE(b->pixmap().cacheKey(), downPicture.cacheKey());
        QVERIFY(messages.shown.isEmpty());   // nothing acts while the button is held
        QTest::mouseRelease(b, Qt::MouseButton(mouseButton), Qt::NoModifier, b->rect().center());
        QCOMPARE(b->pixmap().cacheKey(), upPicture.cacheKey());
        // The release acted.
        if (button == "imgListen" || button == "imgType") {
            // QTRY_COMPARE keeps processing events and retries until the count is 1 or its timeout
            // passes.
            QTRY_COMPARE(messages.shown.size(), 1);   // once the folder has been read
            QCOMPARE(messages.shown.first().title, kNoStoriesTitle);
        } else {
            QVERIFY(ScreenOpened(messages));
        }
    }

    void noStoriesRefusesListenAndType_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("removeFolder");
        // These are three ways to have no stories: an empty folder, only folders not ending in
        // .story in that exact case, and the folder removed after the menu loaded.
        for (const char* b : {"imgListen", "imgType"}) {
            QTest::addRow("%s, empty folder", b) << b << QStringList{} << false;
            QTest::addRow("%s, only old and x.STORY", b) << b << QStringList{"old", "x.STORY"} << false;
            QTest::addRow("%s, folder deleted while the menu shows", b) << b << QStringList{"a.story"} << true;
        }
    }
    void noStoriesRefusesListenAndType()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, folders);
        QFETCH(bool, removeFolder);
        ScratchAppFolder app;
        PointAt(app);
        // Each name is made as a subfolder of the saved-stories folder.
        for (const QString& f : folders) QVERIFY(QDir(Options.SavedStoriesFolder).mkpath(f));
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        // Removing the folder after ShowMenu shows that the click reads the folder when clicked,
        // not a list made at load.
        if (removeFolder) QVERIFY(QDir(Options.SavedStoriesFolder).removeRecursively());
        // Set beforehand, so the test can show that a refused click leaves it alone.
        CurrentStoryFolder = QStringLiteral("kept");

        MessageRecorder messages;
        Click(menu->findChild<ImageButton*>(button));
        QTRY_COMPARE(messages.shown.size(), 1);   // once the folder has been read
        const ShownMessage m = messages.shown.first();
        QVERIFY(m.own);
        QCOMPARE(m.title, kNoStoriesTitle);
        QCOMPARE(m.text, kNoStoriesText);
        // Only an OK button: the message offers no choice.
        QVERIFY(m.ok && !m.yes && !m.no);
        QCOMPARE(MainMenu::Current(), menu);   // the menu stays
        QVERIFY(menu->isVisible());
        QCOMPARE(CurrentStoryFolder, QStringLiteral("kept"));
    }

    void aStoryLetsListenAndTypeGoOn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Listen") << "imgListen";
        QTest::newRow("Type") << "imgType";
    }
    void aStoryLetsListenAndTypeGoOn()
    {
        QFETCH(QString, button);
        ScratchAppFolder app;
        PointAt(app);
        // A folder named with .story counts as a story, even with an apostrophe and spaces in its
        // name.
        QVERIFY(QDir(Options.SavedStoriesFolder).mkpath("Anna's dragon.story"));
        ShowMenu();
        // QPointer turns null if the menu is deleted, so the checks below can tell unloading from
        // hiding.
        QPointer<MainMenu> menu = MainMenu::Current();
        CurrentStoryFolder = QStringLiteral("an earlier story");
        MessageRecorder messages;
        Click(menu->findChild<ImageButton*>(button));
        QTRY_VERIFY(ScreenOpened(messages));   // once the folder has been read
        // Going on to a screen clears CurrentStoryFolder, so no earlier story is carried in.
        QVERIFY(CurrentStoryFolder.isEmpty());
        if (messages.shown.isEmpty()) {
            // The screen took the menu's place: the menu is unloaded.
            QVERIFY(!menu || !menu->isVisible());
        } else {
            // The screen is not there yet: the menu stays, so a window is always left.
            QVERIFY(menu && menu->isVisible());
        }
    }

    void startTellingComesBackWhenNothingOpens()
    {
        ScratchAppFolder app;
        PointAt(app);
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        MessageRecorder messages;
        // The right button is used here because the big buttons act on either button.
        Click(menu->imgStartTelling, Qt::RightButton);
        QVERIFY(ScreenOpened(messages));
        QVERIFY(menu);   // only hidden, never unloaded
        // Either the telling screen shows with the menu hidden, or the notice was shown
        // and the menu is back.
        QCOMPARE(menu->isVisible(), !messages.shown.isEmpty());
    }

    void checkMicOpensOverTheMenu()
    {
        ScratchAppFolder app;
        PointAt(app);
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        MessageRecorder messages;
        Click(menu->imgCheckMic);
        QVERIFY(ScreenOpened(messages));
        // The menu stays loaded and visible under the microphone check.
        QVERIFY(menu && menu->isVisible());
    }

    void teacherButtonsAskForThePassword_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("usePassword");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("opens");
        // OWL is accepted against a password made from Owl, so the check ignores letter case. cat
        // is refused, and Cancel gives up even though the typed word would match.
        for (const char* b : {"cmdOptions", "cmdOrgPics"}) {
            QTest::addRow("%s, password off", b) << b << false << "" << "" << true;
            QTest::addRow("%s, right password", b) << b << true << "OWL" << "Return" << true;
            QTest::addRow("%s, wrong password", b) << b << true << "cat" << "Return" << false;
            QTest::addRow("%s, Cancel", b) << b << true << "owl" << "click Cancel" << false;
        }
    }
    void teacherButtonsAskForThePassword()
    {
        QFETCH(QString, button);
        QFETCH(bool, usePassword);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(bool, opens);
        ScratchAppFolder app;
        PointAt(app);
        Options.UsePassword = usePassword;
        // The password is set even in the off rows, so those rows show that no prompt appears at
        // all.
        Options.Password = MakeStoredPassword("Owl", 1000);
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        MessageRecorder messages;
        // Scripts the prompt with the typed text followed by Return or a click on Cancel, and
        // records whether the prompt was shown.
        PasswordScript script(typed, action);
        QTest::mouseClick(menu->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(script.shown, usePassword);
        if (opens) {
            QVERIFY(ScreenOpened(messages));
        } else {
            // A refused or cancelled prompt opens nothing and shows no error.
            QVERIFY(messages.shown.isEmpty());   // no message at all
            QVERIFY(OtherWindows().isEmpty());
        }
        QVERIFY(menu && menu->isVisible());   // these screens open over the menu
    }

    void desktopCannotCloseTheMenu()
    {
        ScratchAppFolder app;
        PointAt(app);
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        // The close request of the window system, as a desktop sends it for Alt+F4.
        QVERIFY(menu->windowHandle());
        // setSpontaneous marks the event as coming from the window system and not from the program
        // itself.
        QCloseEvent byTheDesktop;
        QSpontaneKeyEvent::setSpontaneous(&byTheDesktop);
        // The event is sent to the QWindow, not the widget, which is where the platform delivers a
        // close request.
        QCoreApplication::sendEvent(menu->windowHandle(), &byTheDesktop);
        // The event is left unaccepted, and the same menu stays shown.
        QVERIFY(!byTheDesktop.isAccepted());
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(MainMenu::Current(), menu.data());
    }

    void eachLoadChecksTheFolders()
    {
        ScratchAppFolder app;
        PointAt(app);
        ShowMenu();
        QVERIFY(StartupProblems.isEmpty());
        QVERIFY(!ProblemsWindow::Current());
        // A data folder removed while the program runs is reported when the menu loads again.
        MainMenu::Current()->close();
        // The closed menu is only deleted when its deferred delete is delivered. Delivering it now
        // leaves Current() null, so the next ShowMenu loads afresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!MainMenu::Current());
        // The symbols folder goes between the two loads, so only the second load can report it.
        QVERIFY(QDir(app.file("symbols")).removeRecursively());
        ShowMenu();
        QVERIFY(MainMenu::Current());
        // Both the current and the original location are checked, and each failure is reported on
        // its own line.
        QVERIFY(StartupProblems.contains("Unable to find the symbols folder in the current location."));
        QVERIFY(StartupProblems.contains("Unable to find symbols folder in the original location."));
        QVERIFY(ProblemsWindow::Current() && ProblemsWindow::Current()->isVisible());
    }

    // ---- the information window
    void informationWindow_data()
    {
        QTest::addColumn<QString>("content");   // a fixture, or "missing" / "empty" / "cut"
        QTest::addColumn<QString>("shows");
        QTest::addColumn<bool>("damagedNote");
        // Missing, empty and plain-text files all show the unavailable text. A file cut short
        // still shows its start, with the damaged note added.
        QTest::newRow("the document") << "storytypes.rtf" << "Kinds of story" << false;
        QTest::newRow("missing") << "missing" << StoryTypesScreen::UnavailableText() << false;
        QTest::newRow("empty") << "empty" << StoryTypesScreen::UnavailableText() << false;
        QTest::newRow("not rich text") << "plain" << StoryTypesScreen::UnavailableText() << false;
        QTest::newRow("cut short") << "cut" << "Kinds of story" << true;
    }
    void informationWindow()
    {
        QFETCH(QString, content);
        QFETCH(QString, shows);
        QFETCH(bool, damagedNote);
        ScratchAppFolder app;
        PointAt(app);
        const QString path = app.file("storytypelist.rtf");
        // Only the .rtf row copies a fixture. The missing row writes nothing, so no
        // storytypelist.rtf exists.
        if (content.endsWith(".rtf")) QVERIFY(QFile::copy(Fixture(content), path));
        if (content == "empty") app.write("storytypelist.rtf", QByteArray());
        if (content == "plain") app.write("storytypelist.rtf", "Adventure, fairy tale, mystery");
        if (content == "cut") {
            QFile f(Fixture("storytypes.rtf"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Dropping the last 200 bytes keeps the heading but cuts off the end of the document.
            app.write("storytypelist.rtf", f.readAll().chopped(200));
        }
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        QTest::mouseClick(menu->Label1, Qt::LeftButton);
        StoryTypesScreen* info = menu->InformationWindow();
        QVERIFY(info && info->isVisible());
        // The window is not modal, so the menu stays usable while it shows.
        QVERIFY(!info->isModal());
        QCOMPARE(info->size(), QSize(Tw(12645), Tw(7665)));
        const QString text = info->RichTextBox1->toPlainText();
        QVERIFY2(text.contains(shows), qPrintable(text));
        QCOMPARE(text.contains(StoryTypesScreen::DamagedNote()), damagedNote);
        QVERIFY(info->RichTextBox1->isReadOnly());
        if (content == "storytypes.rtf") {
            // Shown formatted, not as plain text.
            const QTextCursor found = info->RichTextBox1->document()->find("Adventure");
            QVERIFY(!found.isNull());
            QCOMPARE(found.charFormat().fontWeight(), int(QFont::Bold));
            QCOMPARE(found.charFormat().foreground().color(), QColor(0, 0, 255));
        }
        // A second click brings the same window forward.
        QTest::mouseClick(menu->Label1, Qt::LeftButton);
        // The second click returns the same window and does not build a new one.
        QCOMPARE(menu->InformationWindow(), info);
    }

    // The window shows a teacher's page as the word processor that saved it shows it:
    // the text, a real table and the picture, seen in a picture of the window.
    void informationWindowShowsTeacherPages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("LibreOffice") << "teacher-page-libreoffice.rtf";
        QTest::newRow("LibreOffice through DOCX") << "teacher-page-via-docx.rtf";
        QTest::newRow("pandoc") << "teacher-page-pandoc.rtf";
    }
    void informationWindowShowsTeacherPages()
    {
        QFETCH(QString, file);
        ScratchAppFolder app;
        PointAt(app);
        QVERIFY(QFile::copy(Fixture(file), app.file("storytypelist.rtf")));
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        QTest::mouseClick(menu->Label1, Qt::LeftButton);
        StoryTypesScreen* info = menu->InformationWindow();
        QVERIFY(info && info->isVisible());
        QTextEdit* box = info->RichTextBox1;
        const QString text = box->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Kinds of story")));
        QVERIFY(!text.contains(StoryTypesScreen::DamagedNote()));
        // A bullet and a tab before Adventure show that the list item came through as list text.
        QVERIFY(text.contains(QString::fromUtf8("•\tAdventure")));

        // The picture, scrolled into view, is on the screen in its own colours.
        const QTextCursor picture = box->document()->find(QString(QChar::ObjectReplacementCharacter));
        QVERIFY(!picture.isNull());
        QTextCursor at(box->document());
        // The selection is collapsed to its start and then scrolled into view before the window is
        // grabbed.
        at.setPosition(picture.selectionStart());
        box->setTextCursor(at);
        box->ensureCursorVisible();
        const QImage shot = info->grab().toImage();
        // Setting FW_SHOTS_DIR saves each grab for inspection. The checks do not depend on it.
        if (qEnvironmentVariableIsSet("FW_SHOTS_DIR"))
            shot.save(qEnvironmentVariable("FW_SHOTS_DIR") + "/information-" + QFileInfo(file).baseName() + ".png");
        // Counts the pixels of exactly the colour the picture is checked for. More than 1500 must
        // be found.
        int sky = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(0x87, 0xce, 0xeb)) ++sky;
        QVERIFY2(sky > 1500, qPrintable(QString::number(sky)));   // most of the picture's top half
    }

    void informationWindowFitsWidePicturesToItsWidth()
    {
        ScratchAppFolder app;
        PointAt(app);
        // A 1600 by 1200 photo, placed below with a requested size of 24000 by 18000 twips, is far
        // wider than the box, so it must be scaled down.
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(QColor(0, 160, 0));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&buffer, "JPEG"));
        // The JPEG bytes go into a pict group as hex, the form RTF uses for picture data.
        app.write("storytypelist.rtf", "{\\rtf1 Our trip\\par{\\pict\\picwgoal24000\\pichgoal18000\\jpegblip " +
                                           jpeg.toHex() + "}\\par}");
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        // Calls the label's click handler directly, with no mouse event.
        menu->Label1_Click();
        StoryTypesScreen* info = menu->InformationWindow();
        QVERIFY(info);
        QTextEdit* box = info->RichTextBox1;
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);   // nothing to scroll sideways
        const QImage shot = box->viewport()->grab().toImage();
        if (qEnvironmentVariableIsSet("FW_SHOTS_DIR")) shot.save(qEnvironmentVariable("FW_SHOTS_DIR") + "/information-photo.png");
        // The photo fills the box's width, less its margins.
        const int y = shot.height() / 2;
        int green = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.green() > 120 && c.red() < 40 && c.blue() < 40) ++green;
        }
        // At most 60 pixels of the row may be other than green, to leave room for margins. For
        // example, a 500-pixel row needs at least 441 green pixels.
        QVERIFY2(green > shot.width() - 60, qPrintable(QStringLiteral("%1 of %2").arg(green).arg(shot.width())));
    }

    void informationWindowKeepsTheFocusOffTheDocument()
    {
        ScratchAppFolder app;
        PointAt(app);
        QVERIFY(QFile::copy(Fixture("storytypes.rtf"), app.file("storytypelist.rtf")));
        ShowMenu();
        MainMenu* menu = MainMenu::Current();
        menu->Label1_Click();
        StoryTypesScreen* info = menu->InformationWindow();
        // setFocus acts only within the active window, so activation is waited for before focus is
        // tested.
        QApplication::setActiveWindow(info);
        QVERIFY(QTest::qWaitForWindowActive(info));
        info->RichTextBox1->setFocus();
        // Focus given to the document is turned away to Text1, so keystrokes never reach the
        // document.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(info->Text1));
        const QString before = info->RichTextBox1->toPlainText();
        // Keys go to whichever widget has focus, and the document's text must stay unchanged.
        QTest::keyClicks(QApplication::focusWidget(), "typed by a pupil");
        QCOMPARE(info->RichTextBox1->toPlainText(), before);
    }

    // Finished last: EndProgram asks the application's event loop to stop, and from then
    // on no modal window could open in this test program.
    void finishedEndsTheProgram_data()
    {
        QTest::addColumn<int>("mouseButton");
        QTest::newRow("left button") << int(Qt::LeftButton);
        QTest::newRow("right button") << int(Qt::RightButton);
    }
    void finishedEndsTheProgram()
    {
        QFETCH(int, mouseButton);
        ScratchAppFolder app;
        PointAt(app);
        // The check at the end shows that ending the program clears this flag.
        ResolutionChanged = true;   // nothing was switched here, so nothing is restored
        ShowMenu();
        QPointer<MainMenu> menu = MainMenu::Current();
        // The information window is opened first, so the test can show that ending closes it too.
        menu->Label1_Click();
        QPointer<StoryTypesScreen> info = menu->InformationWindow();
        QVERIFY(info && info->isVisible());
        MessageRecorder messages;

        ImageButton* b = menu->imgFinished;
        const QPixmap upPicture = ArtCache::Picture("imgFinishedUP", b->size());
        const QPixmap downPicture = ArtCache::Picture("imgFinishedDOWN", b->size());
        QVERIFY(!upPicture.isNull() && !downPicture.isNull());
        QCOMPARE(b->pixmap().cacheKey(), upPicture.cacheKey());
        QTest::mousePress(b, Qt::MouseButton(mouseButton), Qt::NoModifier, b->rect().center());
        QCOMPARE(b->pixmap().cacheKey(), downPicture.cacheKey());
        QVERIFY(menu->isVisible());   // nothing happens while the button is held
        QTest::mouseRelease(b, Qt::MouseButton(mouseButton), Qt::NoModifier, b->rect().center());
        QCOMPARE(b->pixmap().cacheKey(), upPicture.cacheKey());

        // Each window is either hidden or deleted. A deleted one leaves its QPointer null, which
        // also passes.
        QVERIFY(!menu || !menu->isVisible());
        QVERIFY(!info || !info->isVisible());
        QVERIFY(!ResolutionChanged);
        // Ending the program asks nothing and shows no message.
        QVERIFY(messages.shown.isEmpty());
    }
};

// Creates the application and runs the slots in the order declared, which puts
// finishedEndsTheProgram last.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
