// The playback and typing screens in one process, with the test command's sound server
// and printer: loading stories (and refusing broken ones), fitting pictures, the picture
// step against a playing recording, the buttons' restart points, and saving, printing
// and keeping the typing.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "listening/ClickImage.h"
#include "widgets/RowHeights.h"
#include "story/StoryTiming.h"
#include "story/TypingFiles.h"
#include "listening/TypingKeeper.h"
#include "listening/PlaybackScreen.h"
#include "listening/TypingScreen.h"
#include "platform/mixer/PulseMixer.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/WaveFile.h"
#include "story/StoryNaming.h"
#include "tests/listening/StoryFixture.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFontMetrics>
#include <QSlider>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include "listening/WaveformStrip.h"
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <unistd.h>

using namespace StoryFixture;

namespace {
// The colour in the middle of the main picture as the screen shows it.
QColor ShownColour(QWidget* screen)
{
    auto* pic = screen->findChild<QLabel*>("imgMainPic");
    if (!pic || pic->isHidden()) return QColor();
    const QImage shot = screen->grab().toImage();
    return shot.pixelColor(pic->geometry().center());
}

// The playback or the typing screen, opened on its chooser.
std::unique_ptr<StoryScreen> OpenChooser(bool playback)
{
    if (playback) return Open<PlaybackScreen>();
    return Open<TypingScreen>();
}

// What the save dialog offered before it was answered: its folder and the name in its box.
struct DialogOffer {
    QString folder = "no dialog";
    QString name;
};

// Answers the next save dialog as a pupil would: types the name and presses Enter (or
// Escape for an empty name).
void AnswerSaveDialog(const QString& name, DialogOffer* offer = nullptr)
{
    QTimer::singleShot(300, [name, offer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (offer) *offer = {dialog->directory().absolutePath(), edit ? edit->text() : QString()};
        if (name.isEmpty() || !edit) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

bool WaitForPrintedFile(const QString& path)
{
    for (int i = 0; i < 300; ++i) {
        QProcess lpstat;
        lpstat.start("lpstat", {"-W", "not-completed", "-o"});
        lpstat.waitForFinished(5000);
        if (lpstat.readAllStandardOutput().trimmed().isEmpty() && QFile::exists(path)) return true;
        QTest::qWait(100);
    }
    return false;
}

QString PdfText(const QString& path)
{
    QProcess p;
    p.start("pdftotext", {path, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
}

class TestListeningScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(SoundTestKit::ServerConfigured(), "run with the test command's servers"); }

    // A picture is fitted with its proportions kept and centred in the main picture box.
    void picturesFitTheBox_data()
    {
        QTest::addColumn<bool>("playback");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("shown");   // within the screen
        QTest::newRow("wide, playback") << true << QSize(1200, 600) << QRect(100, 32 + 62, 600, 300);
        QTest::newRow("tall, playback") << true << QSize(400, 850) << QRect(100 + 200, 32, 200, 425);
        QTest::newRow("4:3, playback") << true << QSize(800, 600) << QRect(100 + 16, 32, 567, 425);
        QTest::newRow("wide, typing") << false << QSize(1200, 600) << QRect(32, 8 + 25, 240, 120);
        QTest::newRow("small, typing, made larger") << false << QSize(24, 17) << QRect(32, 8, 240, 170);
    }
    void picturesFitTheBox()
    {
        QFETCH(bool, playback);
        QFETCH(QSize, picture);
        QFETCH(QRect, shown);
        SavedStories s;
        MakeStory(s.saved, "Fit", 1, 1.0, " ", picture);
        MessageRecorder messages;
        std::unique_ptr<StoryScreen> screen;
        if (playback) {
            screen = Open<PlaybackScreen>("Fit");
        } else {
            screen = Open<TypingScreen>("Fit");
        }
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
        // The first picture is read beside the screen: loading returns before it has been
        // decoded, and it comes as soon as it has been.
        QVERIFY(screen->imgMainPic->isHidden());
        QTRY_COMPARE(screen->imgMainPic->geometry(), shown);
        QTRY_VERIFY(SameColour(ShownColour(screen.get()), PictureColour(1)));
    }

    // Nothing on either screen reaches past the control or the window holding it, and the
    // chooser's heading fits whole between the stars at the panel art's top corners.
    void controlsStayInsideTheScreen_data()
    {
        QTest::addColumn<bool>("playback");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("language");
        for (const QString& language : TestLanguages) {
            QTest::addRow("playback %s", qPrintable(language)) << true << "Label1" << language;
            QTest::addRow("typing %s", qPrintable(language)) << false << "Label2" << language;
        }
    }
    // In every language, and the words of each control fit in it.
    void controlsStayInsideTheScreen()
    {
        QFETCH(bool, playback);
        QFETCH(QString, heading);
        QFETCH(QString, language);
        SavedStories s;
        MakeStory(s.saved, "Whole", 2, 1.0, " 0.5 ");
        MessageRecorder messages;
        UseLanguage(language);
        std::unique_ptr<StoryScreen> screen;
        if (playback) screen = Open<PlaybackScreen>("Whole");
        else screen = Open<TypingScreen>("Whole");
        UseLanguage("en");
        QVERIFY(screen);
        const QStringList cut = TextsThatDoNotFit(screen.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        const QStringList outside = ControlsOutsideTheirHolders(screen.get());
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        auto* panel = screen->findChild<QWidget*>("picGetStory");
        QVERIFY(panel);
        auto* label = panel->findChild<QLabel*>(heading);
        QVERIFY(label);
        const int starEnd = 23 * panel->width() / 305;   // the art's stars: 9 to 23 of its 305 pixels
        QVERIFY2(label->x() > starEnd && label->geometry().right() < panel->width() - starEnd,
                 qPrintable(QString::number(label->x())));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    }

    // Copy, Save and Print on the typing screen: apart from each other, as far apart as
    // from the ends of their panel, and centred on it.
    void typingButtonsSpreadEvenly()
    {
        SavedStories s;
        MakeStory(s.saved, "Even", 2, 1.0, " 0.5 ");
        MessageRecorder messages;
        const std::unique_ptr<StoryScreen> screen = Open<TypingScreen>("Even");
        QVERIFY(screen);
        const QRect panel = screen->findChild<QWidget*>("shapeButtonBack")->geometry();
        QList<QRect> buttons;
        for (const char* name : {"imgCopy", "imgSave", "imgPrint"}) buttons << screen->findChild<QWidget*>(name)->geometry();
        // The room left of each button and right of the last one (pixels, rounding allowed).
        const QList<int> gaps = {buttons[0].left() - panel.left(), buttons[1].left() - buttons[0].right() - 1,
                                 buttons[2].left() - buttons[1].right() - 1, panel.right() - buttons[2].right()};
        for (int gap : gaps) {
            QVERIFY2(gap >= 4, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(gaps[0]).arg(gaps[1]).arg(gaps[2]).arg(gaps[3])));
            QVERIFY2(qAbs(gap - gaps[0]) <= 2, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(gaps[0]).arg(gaps[1]).arg(gaps[2]).arg(gaps[3])));
        }
        for (const QRect& b : buttons)
            QVERIFY2(qAbs((b.top() - panel.top()) - (panel.bottom() - b.bottom())) <= 2,
                     qPrintable(QStringLiteral("%1 above, %2 below").arg(b.top() - panel.top()).arg(panel.bottom() - b.bottom())));
    }

    // The chooser lists only folders ending exactly in ".story"; OK with nothing
    // clicked opens nothing and says what to do; back goes to the menu.
    void chooser()
    {
        SavedStories s;
        for (const char* n : {"Anna's dragon.story", "notes", "Tim.STORY"}) QDir(s.saved).mkdir(n);
        for (bool playback : {true, false}) {
            MessageRecorder messages;
            const std::unique_ptr<StoryScreen> screen = OpenChooser(playback);
            QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
            auto* list = screen->findChild<QListWidget*>("lstGetStory");
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->item(0)->text(), QString("Anna's dragon"));
            list->setFocus();   // focus alone chooses nothing
            QVERIFY(!screen->Player->OpenChosenStory());
            QVERIFY(!screen->findChild<QWidget*>("picGetStory")->isHidden());
            QVERIFY(screen->findChild<QLabel*>("lblGetStory")->text().isEmpty());
            QVERIFY(CurrentStoryFolder.isEmpty());
            QVERIFY(screen->findChild<QWidget*>("imgPlay")->isHidden());
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].title, QString("Choose a story first"));
            QVERIFY2(messages.shown[0].text.contains(playback ? "hear" : "type out"), qPrintable(messages.shown[0].text));
        }
    }

    // A long name shows whole on as many lines as it needs; every row has that height,
    // measured at the width the rows have on screen, once, when the list shows.
    void rowsFitTheLongestName()
    {
        SavedStories s;
        const QString longName = "The dragon who ate all the pies in the village and then the village hall too";
        for (const QString& n : {QString("Ann"), longName, QString("Bob")}) QDir(s.saved).mkdir(n + ".story");
        for (bool playback : {true, false}) {
            const std::unique_ptr<StoryScreen> screen = OpenChooser(playback);
            QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
            auto* list = screen->findChild<QListWidget*>("lstGetStory");
            QTRY_COMPARE(screen->Player->RowFit->Measurements(), 1);
            const int width = screen->Player->RowFit->TextWidth();
            const QFontMetrics metrics(list->font());
            QVERIFY(metrics.horizontalAdvance(longName) > width);   // the name needs wrapping
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, longName);
            QVERIFY(wrapped.height() >= 2 * metrics.lineSpacing());
            // Every row as tall, once the list has laid them out again.
            for (int row = 0; row < list->count(); ++row)
                QTRY_VERIFY2(list->visualItemRect(list->item(row)).height() >= wrapped.height(),
                             qPrintable(QString::number(row)));
            // The same names again at the same width measure nothing; another width does.
            screen->Player->GetStory();
            QCOMPARE(screen->Player->RowFit->Measurements(), 1);
            list->resize(list->width() - 40, list->height());
            QTRY_COMPARE(screen->Player->RowFit->Measurements(), 2);
            QCOMPARE(screen->Player->RowFit->TextWidth(), width - 40);
        }
    }

    // The lines the longest name needs: names within a line are not laid out.
    void wrappedLines_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("widthInXs");   // the width, in widths of "x"
        QTest::addColumn<int>("lines");
        QTest::newRow("none") << QStringList{} << 10 << 1;
        QTest::newRow("all within a line") << QStringList{"xx xx", "xxx"} << 10 << 1;
        QTest::newRow("one wraps to two") << QStringList{"xx", "xxxxxx xxxxxx"} << 10 << 2;
        QTest::newRow("one wraps to three") << QStringList{"xxxxxx xxxxxx xxxxxx", "xxxxxx xxxxxx"} << 10 << 3;
        QTest::newRow("no width") << QStringList{"xxxxxx xxxxxx"} << 0 << 1;
        QTest::newRow("other letters, laid out") << QStringList{"xx", QString::fromUtf8("ξξξξξξξξξξξξξξξξξξξξ ξξ")} << 10 << 2;
        QTest::newRow("just within a line") << QStringList{"xxxxxxxxx", "xxxxxxxxxx"} << 10 << 1;
        QTest::newRow("just over a line") << QStringList{"xxxxx xxxxxx"} << 10 << 2;
    }
    void wrappedLines()
    {
        QFETCH(QStringList, names);
        QFETCH(int, widthInXs);
        QFETCH(int, lines);
        const QFontMetrics metrics(QFont("DejaVu Sans", 12));
        // A little over the letters themselves, so that a space's width decides nothing.
        const int width = widthInXs ? widthInXs * metrics.horizontalAdvance('x') + metrics.horizontalAdvance(' ') / 2 : 0;
        QCOMPARE(WrappedLinesNeeded(names, metrics, width), lines);
    }


    // The list has the focus as a desktop gives it: no row looks chosen (none is current)
    // until one is, the first Down chooses the single story, and a click makes the row it
    // chooses the current one, on both screens.
    // The chosen story's name is the pupil's own text: shown as written, never as markup.
    void chosenNameIsShownAsWritten()
    {
        SavedStories s;
        Options.KbdSupport = true;
        QDir(s.saved).mkdir("<b>Big & <i>bold.story");
        for (bool playback : {true, false}) {
            const std::unique_ptr<StoryScreen> screen = OpenChooser(playback);
            auto* list = screen->findChild<QListWidget*>("lstGetStory");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            auto* chosen = screen->findChild<QLabel*>("lblGetStory");
            QCOMPARE(chosen->text(), QString("<b>Big & <i>bold"));
            QCOMPARE(chosen->textFormat(), Qt::PlainText);
        }
    }

    void singleStoryChosenByArrow()
    {
        SavedStories s;
        Options.KbdSupport = true;
        QDir(s.saved).mkdir("Anna's dragon.story");
        for (bool playback : {true, false}) {
            const std::unique_ptr<StoryScreen> screen = OpenChooser(playback);
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen.get()));
            auto* list = screen->findChild<QListWidget*>("lstGetStory");
            list->setFocus();
            QVERIFY(list->hasFocus());
            QCOMPARE(list->currentRow(), -1);
            QVERIFY(screen->findChild<QLabel*>("lblGetStory")->text().isEmpty());
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(screen->findChild<QLabel*>("lblGetStory")->text(), QString("Anna's dragon"));
            QCOMPARE(list->selectedItems().size(), 1);
            QCOMPARE(list->currentRow(), 0);
            list->clearSelection();
            QCOMPARE(list->currentRow(), -1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            QCOMPARE(list->selectedItems().size(), 1);
            QCOMPARE(list->currentRow(), 0);
        }
    }

    // Stories with missing or broken pieces: refused with a message in plain words and
    // the chooser comes back on both screens; the rest load.
    void storiesWithMissingPieces_data()
    {
        QTest::addColumn<bool>("playback");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");   // empty: the story loads
        const QString noTiming = "Sorry, this story can't be played: the times for its pictures are missing. Please choose another story.";
        for (bool playback : {true, false}) {
            const char* screen = playback ? "playback: " : "typing: ";
            QTest::newRow(qPrintable(screen + QString("no timing"))) << playback << "no timing" << noTiming;
            QTest::newRow(qPrintable(screen + QString("one entry")))
                << playback << "one entry"
                << "Sorry, this story can't be played: the times for its pictures are damaged. Please choose another story.";
            QTest::newRow(qPrintable(screen + QString("no pictures"))) << playback << "no pictures" << QString();
            QTest::newRow(qPrintable(screen + QString("words for times"))) << playback << "words" << QString();
            // Names the list takes on trust from a share: a link or file with a story's name.
            const QString noFolder = "Sorry, this story can't be opened: it is not a story folder. Please choose another story.";
            QTest::newRow(qPrintable(screen + QString("link for a folder"))) << playback << "link" << noFolder;
            QTest::newRow(qPrintable(screen + QString("file for a folder"))) << playback << "file" << noFolder;
        }
        QTest::newRow("playback: empty timing")
            << true << "empty timing"
            << "Sorry, this story can't be played: the times for its pictures can't be read. Please choose another story.";
        QTest::newRow("typing: empty timing")
            << false << "empty timing"
            << "Sorry - could not load that story, please try another. Error 62 (Input past end of file) in procedure "
               "GetTiming of Form frmTypeIt.";
        QTest::newRow("playback: no recording loads") << true << "no recording" << QString();
        QTest::newRow("typing: no recording")
            << false << "no recording" << "Could not find a recording to play for this story. Please choose another";
        QTest::newRow("playback: damaged recording loads") << true << "damaged recording" << QString();
        QTest::newRow("typing: damaged recording")
            << false << "damaged recording" << "The recording of this story could not be opened. Please choose another";
    }
    void storiesWithMissingPieces()
    {
        QFETCH(bool, playback);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        SavedStories s;
        const Story story = MakeStory(s.saved, "Broken", damage == "no pictures" ? 0 : 2, 2.0, " 1 ");
        if (damage == "no timing") QFile::remove(story.file("timing"));
        if (damage == "one entry") {
            QFile f(story.file("timing"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("7\r\n");
        }
        if (damage == "empty timing") QFile(story.file("timing")).resize(0);
        if (damage == "words") {
            QFile f(story.file("timing"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(" one two \r\n");
        }
        if (damage == "no recording") QFile::remove(story.file("Broken.wav"));
        if (damage == "damaged recording") {
            QFile f(story.file("Broken.wav"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("RIFF this is not a sound");
        }
        if (damage == "link") {
            const QString elsewhere = s.app.file("elsewhere");
            QVERIFY(QDir().rename(story.folder, elsewhere));
            QVERIFY(QFile::link(elsewhere, story.folder));
        }
        if (damage == "file") {
            QVERIFY(QDir(story.folder).removeRecursively());
            QFile f(story.folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        MessageRecorder messages;
        std::unique_ptr<StoryScreen> screen;
        if (damage == "link" || damage == "file") {
            // Here the folder says what they are and the list leaves them out; a share's
            // list may hold them, and choosing one is refused.
            screen = OpenChooser(playback);
            QVERIFY(screen->findChild<QListWidget*>("lstGetStory")->findItems("Broken", Qt::MatchExactly).isEmpty());
            screen->findChild<QLabel*>("lblGetStory")->setText("Broken");
            screen->Player->OpenChosenStory();
        } else if (playback) {
            screen = Open<PlaybackScreen>("Broken");
        } else {
            screen = Open<TypingScreen>("Broken");
        }
        auto* chooser = screen->findChild<QWidget*>("picGetStory");
        if (message.isEmpty()) {
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
            QVERIFY(chooser->isHidden());
            QCOMPARE(CurrentStoryFolder, story.folder);
            QVERIFY(!screen->findChild<QWidget*>("imgPlay")->isHidden());
            QVERIFY(screen->timePics->isActive());
        } else {
            QCOMPARE(messages.texts(), QStringList{message});
            QVERIFY(!chooser->isHidden());
            QVERIFY(CurrentStoryFolder.isEmpty());
            QVERIFY(screen->findChild<QWidget*>("imgPlay")->isHidden());
            QVERIFY(!screen->timePics->isActive());
        }
        if (playback && damage == "damaged recording") {
            // Play gives up within its bound and says so; nothing hangs.
            QElapsedTimer clock;
            clock.start();
            static_cast<PlaybackScreen*>(screen.get())->imgPlay_Click();
            QVERIFY(clock.elapsed() < StoryScreen::DeviceLoopLimitMs + 3000);
            QCOMPARE(messages.texts(), QStringList{"Sorry - the recording of this story could not be played."});
            QVERIFY(!screen->State().IsPlaying);
        }
        if (playback && damage == "no recording") {
            static_cast<PlaybackScreen*>(screen.get())->imgPlay_Click();
            QCOMPARE(messages.texts(), QStringList{"Could not find a recording to play for this story."});
            QVERIFY(!screen->State().IsPlaying);
        }
    }

    // A recording swapped for a link to another file, or for a second name of one, after
    // the story was chosen is not played: the pupil is told there is no recording.
    void recordingSwappedAfterChoosingIsNotPlayed_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("link to a teacher's recording") << false;
        QTest::newRow("second name of a teacher's recording") << true;
    }
    void recordingSwappedAfterChoosingIsNotPlayed()
    {
        QFETCH(bool, hardLink);
        SavedStories s;
        const Story story = MakeStory(s.saved, "Swapped", 2, 1.0, " 0.5 ");
        const QString lesson = s.app.file("lesson.wav");
        SoundTestKit::MakeTone(lesson, 880, 3.0, 11025);
        MessageRecorder messages;
        const std::unique_ptr<StoryScreen> screen = Open<PlaybackScreen>("Swapped");
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(QFile::remove(story.file("Swapped.wav")));
        const QByteArray from = QFile::encodeName(lesson), to = QFile::encodeName(story.file("Swapped.wav"));
        QCOMPARE(hardLink ? ::link(from.constData(), to.constData()) : ::symlink(from.constData(), to.constData()), 0);
        static_cast<PlaybackScreen*>(screen.get())->imgPlay_Click();
        QCOMPARE(messages.texts(), QStringList{"Could not find a recording to play for this story."});
        QVERIFY(!screen->State().IsPlaying);
        QCOMPARE(screen->MMControlPlayOnly->Mode(), int(MMControl::ModeNotOpen));
    }

    // Opened with a story already chosen (a story just named), the playback screen shows
    // that story at once, without the chooser.
    void openedStraightOnAStory()
    {
        SavedStories s;
        const Story story = MakeStory(s.saved, "Just named", 2, 1.0, " 0.5 ");
        CurrentStoryFolder = story.folder;
        MessageRecorder messages;
        QVERIFY(ShowPlayStory());
        auto* screen = FindOne<PlaybackScreen>();
        QVERIFY(screen && screen->isVisible());
        QVERIFY(screen->findChild<QWidget*>("picGetStory")->isHidden());
        QVERIFY(!screen->findChild<QWidget*>("imgPlay")->isHidden());
        QCOMPARE(CurrentStoryFolder, story.folder);
        QTRY_VERIFY(SameColour(ShownColour(screen), PictureColour(1)));
        QVERIFY(messages.shown.isEmpty());
        screen->imgExit_MouseUp();
        QTRY_VERIFY(!FindOne<PlaybackScreen>());
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    // The story's name is shown above its picture while the story is open, and nowhere
    // while the chooser shows; a name too long for the line ends in "..." with the whole
    // of it in the tip and for the screen reader.
    void storyNameAboveThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "The sea" << true;
        QTest::newRow("long") << QString("The very long journey of the little owl ").repeated(3).trimmed() << false;
    }

    void storyNameAboveThePicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        SavedStories s;
        MakeStory(s.saved, name, 2, 1.0, " 0.5 ");
        MessageRecorder messages;
        const std::unique_ptr<StoryScreen> screen = OpenChooser(true);
        auto* label = screen->findChild<QLabel*>("lblStoryName");
        QVERIFY(label);
        QVERIFY(label->isHidden());
        auto* list = screen->findChild<QListWidget*>("lstGetStory");
        list->setCurrentRow(0);
        QVERIFY(screen->Player->OpenChosenStory());
        QVERIFY(label->isVisible());
        QCOMPARE(label->text() == name, whole);
        if (!whole) QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        QVERIFY(name.startsWith(label->text().chopped(whole ? 0 : 1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(label->toolTip(), name);
        QCOMPARE(label->accessibleName(), name);
        // Above the picture, clear of the Finished button.
        const QRect picture = screen->findChild<QWidget*>("imgMainPic")->geometry();
        QVERIFY(label->geometry().bottom() <= picture.top() + 1);
        QVERIFY(!label->geometry().intersects(screen->findChild<QWidget*>("imgExit")->geometry()));
        QVERIFY(messages.shown.isEmpty());
    }

    // The pictures change at the logged moments of a recording playing on the sound
    // server: whenever it is looked at, the picture on screen is the one that belongs at
    // the playing position.
    void picturesFollowThePlayingRecording()
    {
        SavedStories s;
        MakeStory(s.saved, "Steps", 4, 5.5, " 1 2.5 4 ");
        MessageRecorder messages;
        auto screen = Open<PlaybackScreen>("Steps");
        QTRY_VERIFY(SameColour(ShownColour(screen.get()), PictureColour(1)));
        screen->imgPlay_Click();
        QVERIFY(screen->State().IsPlaying);
        const QList<qint64> changes{0, 1000, 2500, 4000};   // picture n+1 shows from changes[n]
        const auto due = [&](qint64 position) {
            int picture = 1;
            for (int i = 0; i < changes.size(); ++i)
                if (position >= changes[i]) picture = i + 1;
            return picture;
        };
        QList<int> seen;
        QElapsedTimer clock;
        clock.start();
        while (screen->State().IsPlaying && clock.elapsed() < 15000) {
            QTest::qWait(50);
            const qint64 before = screen->MMControlPlayOnly->Position();
            const QColor shown = ShownColour(screen.get());
            const qint64 after = screen->MMControlPlayOnly->Position();
            if (!screen->State().IsPlaying || after < before) break;
            int showing = 0;
            for (int n = 1; n <= 4; ++n)
                if (SameColour(shown, PictureColour(n))) showing = n;
            // A screen reader is told the same picture.
            QCOMPARE(screen->imgMainPic->accessibleName(), QString("Picture %1 of 4").arg(showing));
            // Between the picture due when the screen was looked at and the one due after
            // (a change comes within moments of its time; a busy machine may add some).
            QVERIFY2(showing >= due(before - 250) && showing <= due(after),
                     qPrintable(QString("between %1 and %2 ms picture %3 shows").arg(before).arg(after).arg(showing)));
            if (seen.isEmpty() || seen.last() != showing) seen << showing;
            QTest::qWait(150);
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4}));
        QVERIFY(messages.shown.isEmpty());
        // The end: the device is closed, Play is up again, the last picture stays.
        QCOMPARE(screen->MMControlPlayOnly->Mode(), int(MMControl::ModeNotOpen));
        QCOMPARE(screen->findChild<ClickImage*>("imgPlay")->pictureName(), QString("imgPlayUp"));
        QVERIFY(SameColour(ShownColour(screen.get()), PictureColour(4)));
        // The next Play starts from the beginning with the first picture.
        screen->imgPlay_Click();
        QVERIFY(SameColour(ShownColour(screen.get()), PictureColour(1)));
        QVERIFY(screen->MMControlPlayOnly->Position() < 1500);
        screen->imgStop_MouseUp();
    }

    // Play, Pause, Play (which resumes), Stop; Pause before any Play.
    void playPausePlayStop()
    {
        SavedStories s;
        MakeStory(s.saved, "Buttons", 2, 6.0, " 3 ");
        MessageRecorder messages;
        auto screen = Open<PlaybackScreen>("Buttons");
        auto* mm = screen->MMControlPlayOnly;
        auto* pause = screen->findChild<ClickImage*>("imgPause");
        // Pause before Play: down, and back up at the next tick, but still set.
        screen->imgPause_Click();
        QCOMPARE(pause->pictureName(), QString("imgPauseDown"));
        screen->timePics_Timer();
        QCOMPARE(pause->pictureName(), QString("imgPauseUp"));
        QVERIFY(screen->State().IsPaused);
        screen->imgPlay_Click();   // only undoes the pause
        QVERIFY(!screen->State().IsPaused);
        QVERIFY(!screen->State().IsPlaying);
        QCOMPARE(mm->Mode(), int(MMControl::ModeNotOpen));
        screen->imgPlay_Click();
        QVERIFY(screen->State().IsPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 800, 5000);
        screen->imgPause_Click();
        QCOMPARE(mm->Mode(), int(MMControl::ModePaused));
        const qint64 pausedAt = mm->Position();
        QTest::qWait(600);
        QCOMPARE(mm->Position(), pausedAt);
        screen->imgPlay_Click();   // resumes where it was
        QVERIFY(!screen->State().IsPaused);
        QCOMPARE(mm->Mode(), int(MMControl::ModePlaying));
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > pausedAt + 200, 5000);
        screen->imgStop_MouseUp();
        QVERIFY(!screen->State().IsPlaying);
        QCOMPARE(mm->Position(), qint64(0));
        QCOMPARE(mm->Mode(), int(MMControl::ModeStopped));   // still open, at its start
        QVERIFY(messages.shown.isEmpty());
    }

    // The keys with keyboard support: Enter opens the chosen story, plays and stops; P
    // pauses; the arrows move the volume by ten within their limits.
    void playbackKeys()
    {
        SavedStories s;
        Options.KbdSupport = true;
        MakeStory(s.saved, "Keys", 1, 4.0, " ");
        MessageRecorder messages;
        auto screen = Open<PlaybackScreen>();
        QTest::qWaitForWindowExposed(screen.get());
        auto* list = screen->findChild<QListWidget*>("lstGetStory");
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(screen->findChild<QWidget*>("picGetStory")->isHidden());
        QVERIFY(!screen->findChild<QWidget*>("imgP")->isHidden());
        QTest::keyClick(screen.get(), Qt::Key_Return);
        QVERIFY(screen->State().IsPlaying);
        QVERIFY(screen->findChild<QWidget*>("imgEnterPlay")->isHidden());
        QTest::keyClick(screen.get(), Qt::Key_P);
        QVERIFY(screen->State().IsPaused);
        QTest::keyClick(screen.get(), Qt::Key_P);
        QVERIFY(!screen->State().IsPaused);
        QTest::keyClick(screen.get(), Qt::Key_Return);
        QVERIFY(!screen->State().IsPlaying);
        // The test command's sound server has a default output: its volume is the control.
        QVERIFY2(screen->picVolControl->VolumeAvailable, "no volume control found on the test sound server");
        PulseMixer server;
        QVERIFY(server.open());
        const auto sink = server.defaultSink();
        QVERIFY(sink.has_value());
        const auto serverPercent = [&] { return qRound(double(*server.sinkVolume(sink->name)) * 100 / 65536); };
        auto* slider = screen->picVolControl->Slider1;
        QCOMPARE(slider->value(), 50);
        QCOMPARE(serverPercent(), 50);
        for (int i = 0; i < 6; ++i) QTest::keyClick(screen.get(), Qt::Key_Right);
        QCOMPARE(slider->value(), 90);
        QCOMPARE(serverPercent(), 90);
        slider->setValue(88);
        QTest::keyClick(screen.get(), Qt::Key_Right);
        QCOMPARE(slider->value(), 98);
        for (int i = 0; i < 12; ++i) QTest::keyClick(screen.get(), Qt::Key_Left);
        QCOMPARE(slider->value(), 8);
        QCOMPARE(serverPercent(), 8);
        QVERIFY(messages.shown.isEmpty());
    }

    // Pause and the back buttons set the restart point from where the recording stopped.
    void typingRestartPoints()
    {
        SavedStories s;
        MakeStory(s.saved, "Long", 3, 16.0, " 2 4 ");
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("Long");
        auto* mm = screen->MMControlPlayOnly;
        QCOMPARE(screen->pbWhereAreWe->length(), mm->Length());
        screen->imgPause_Click();   // nothing before Play
        QVERIFY(!screen->State().IsPaused);
        screen->imgPlay_Click();
        QVERIFY(screen->State().IsPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 1500, 5000);
        // Under 5 seconds in: Escape pauses with the restart point at 1 ms.
        QTest::keyClick(screen->txtTypeMe, Qt::Key_Escape);
        QVERIFY(screen->State().IsPaused);
        QCOMPARE(mm->From(), qint64(1));
        QCOMPARE(screen->findChild<ClickImage*>("imgPause")->pictureName(), QString("imgRecordPauseDown"));
        screen->imgPause_Click();   // resumes from 1 ms
        QVERIFY(!screen->State().IsPaused);
        QCOMPARE(mm->Mode(), int(MMControl::ModePlaying));
        QVERIFY(mm->Position() < 1000);
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 6500, 10000);
        screen->imgPause_Click();
        const qint64 stoppedAt = mm->Position();
        QCOMPARE(mm->From(), stoppedAt - 5000);
        // Back 10 while paused: from 10 seconds before the paused point (or 1 ms), Pause stays down.
        screen->imgBack_MouseUp();
        QCOMPARE(mm->From(), qint64(1));
        QCOMPARE(mm->Mode(), int(MMControl::ModePlaying));
        QVERIFY(screen->State().IsPaused);
        QCOMPARE(screen->findChild<ClickImage*>("imgPause")->pictureName(), QString("imgRecordPauseDown"));
        screen->imgPause_Click();   // only puts Pause up
        QVERIFY(!screen->State().IsPaused);
        QCOMPARE(mm->Mode(), int(MMControl::ModePlaying));
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 12000, 15000);
        screen->imgBack_MouseUp();
        const qint64 from10 = mm->From();
        QVERIFY2(from10 >= 2000 && from10 < 6000, qPrintable(QString::number(from10)));
        QVERIFY(mm->Position() < from10 + 1500);
        // The pictures go back with the recording: the one of the new position shows.
        QTRY_VERIFY(SameColour(ShownColour(screen.get()),
                               PictureColour(screen->State().PictureAt(mm->Position()) + 1)));
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 9000, 10000);
        const qint64 before20 = mm->Position();
        screen->imgBackBack_MouseUp();
        QVERIFY(mm->From() <= before20 - 19000 || mm->From() == 1);
        QCOMPARE(mm->From(), qint64(1));   // under 20 seconds in
        QCOMPARE(mm->Mode(), int(MMControl::ModePlaying));
        screen->imgStop_MouseUp();
        QVERIFY(!screen->State().IsPlaying);
        QCOMPARE(mm->Position(), qint64(0));
        QVERIFY(messages.shown.isEmpty());
    }

    // Save through the save dialog: it offers the story's name in the pupil's documents
    // folder; the file holds exactly the text and one CR LF, and the pupil is told where it
    // went; Cancel writes nothing and says nothing.
    void savingTheTyping()
    {
        SavedStories s;
        QTemporaryDir home;
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        const QString documents = UseDocumentsFolderIn(home.path());
        MakeStory(s.saved, "Saved", 1, 1.0, " ");
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("Saved");
        QTest::keyClicks(screen->txtTypeMe, "The owl flew home");
        DialogOffer offer;
        AnswerSaveDialog("owl", &offer);
        screen->Save();
        QCOMPARE(offer.folder, documents);
        QCOMPARE(offer.name, QString("Saved.txt"));
        QFile saved(documents + "/owl.txt");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("The owl flew home\r\n"));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QString("Your typing is saved"));
        QVERIFY2(messages.shown[0].text.contains("\"owl.txt\"") && messages.shown[0].text.contains(documents),
                 qPrintable(messages.shown[0].text));
        // Nothing of it among the program's own story folders.
        QVERIFY(QDir(s.saved).entryList(QDir::Files).isEmpty());
        const QStringList before = QDir(documents).entryList(QDir::Files);
        AnswerSaveDialog(QString());
        screen->Save();
        QCOMPARE(QDir(documents).entryList(QDir::Files), before);
        QCOMPARE(messages.shown.size(), 1);
        if (configBefore.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", configBefore);
    }

    // Print: all of the text, or only the selection, through the test printer.
    void printingTheTyping()
    {
        const QString out = qEnvironmentVariable("FW_PRINT_DIR");
        if (out.isEmpty()) QSKIP("needs the test command's printer (FW_PRINT_DIR)");
        SavedStories s;
        MakeStory(s.saved, "PrintAll", 1, 1.0, " ");
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("PrintAll");
        QTest::keyClicks(screen->txtTypeMe, "Zebras dance at midnight. Then they sleep.");
        QFile::remove(out + "/PrintAll.pdf");
        screen->Print();
        QVERIFY(WaitForPrintedFile(out + "/PrintAll.pdf"));
        // The text, then the page's number.
        QCOMPARE(PdfText(out + "/PrintAll.pdf"), QString("Zebras dance at midnight. Then they sleep. 1"));
        // Only the selection.
        QTextCursor cursor = screen->txtTypeMe->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        screen->txtTypeMe->setTextCursor(cursor);
        QFile::remove(out + "/PrintAll.pdf");
        screen->Print();
        QVERIFY(WaitForPrintedFile(out + "/PrintAll.pdf"));
        QCOMPARE(PdfText(out + "/PrintAll.pdf"), QString("Zebras 1"));
        // Copy takes all of it, whatever is selected.
        screen->Copy();
        QCOMPARE(QApplication::clipboard()->text(), QString("Zebras dance at midnight. Then they sleep."));
        QVERIFY(messages.shown.isEmpty());
    }

    // Finished asks only when something would be lost: typing kept with the story goes
    // straight back to the menu; typing that could not be kept is asked about, No staying
    // with the typing and Yes going back to the menu.
    void finishedAsksOnlyWhenTypingWouldBeLost()
    {
        SavedStories s;
        MakeStory(s.saved, "Done", 1, 1.0, " ");
        MakeStory(s.saved, "Gone", 1, 1.0, " ");
        {
            MessageRecorder messages;
            auto* screen = Open<TypingScreen>("Done").release();
            QPointer<TypingScreen> alive(screen);
            QTest::keyClicks(screen->txtTypeMe, "kept");
            screen->Finished();
            QTRY_VERIFY(alive.isNull());
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
            QCOMPARE(KeptTyping(s.saved + "/Done.story"), QString("kept"));
        }
        MessageRecorder messages;
        auto* screen = Open<TypingScreen>("Gone").release();
        QPointer<TypingScreen> alive(screen);
        // The story's folder goes while it is typed: the typing cannot be kept with it.
        QVERIFY(QDir(s.saved + "/Gone.story").removeRecursively());
        QTest::keyClicks(screen->txtTypeMe, "lost");
        messages.answers << 2 << 1;   // the failure's OK, then No
        screen->Finished();
        QCOMPARE(messages.shown.last().title, QString("Have you saved your story?"));
        QVERIFY(messages.shown.last().yes && messages.shown.last().no);
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->txtTypeMe->toPlainText(), QString("lost"));
        messages.answers << 0;
        screen->Finished();
        QTRY_VERIFY(alive.isNull());
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    // The typing is kept with the story a moment after the last change, and comes back
    // when the same story is typed again.
    void typingIsKeptAndComesBack()
    {
        SavedStories s;
        const Story story = MakeStory(s.saved, "Kept", 1, 1.0, " ");
        MessageRecorder messages;
        {
            auto screen = Open<TypingScreen>("Kept");
            QTest::keyClicks(screen->txtTypeMe, "Once there was");
            QTRY_COMPARE_WITH_TIMEOUT(KeptTyping(story.folder), QString("Once there was"), 5000);
            QTest::keyClicks(screen->txtTypeMe, " a fox");
        }   // the screen goes: what is left is written
        QCOMPARE(KeptTyping(story.folder), QString("Once there was a fox"));
        auto again = Open<TypingScreen>("Kept");
        QCOMPARE(again->txtTypeMe->toPlainText(), QString("Once there was a fox"));
        QVERIFY(messages.shown.isEmpty());
    }

    // Typing kept with the story that cannot be read is never overwritten: it is put
    // aside, the pupil is told its name, and the new typing is kept as usual.
    void unreadableTypingIsPutAsideAndTold()
    {
        SavedStories s;
        const Story story = MakeStory(s.saved, "Big", 1, 1.0, " ");
        {
            QFile f(story.file("Big.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(17 * 1024 * 1024));
        }
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("Big");
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QString("Your earlier typing"));
        QVERIFY2(messages.shown[0].text.contains("\"Big (could not be read).txt\""), qPrintable(messages.shown[0].text));
        QCOMPARE(QFileInfo(story.file("Big (could not be read).txt")).size(), qint64(17 * 1024 * 1024));
        QCOMPARE(screen->txtTypeMe->toPlainText(), QString());
        QTest::keyClicks(screen->txtTypeMe, "Fresh");
        screen->Keeper->Flush();
        QCOMPARE(KeptTyping(story.folder), QString("Fresh"));
        QCOMPARE(messages.shown.size(), 1);
    }

    // A story named while it is typed (told elsewhere, named by the naming routine): the
    // screen follows it, keeps the typing under the new name and plays from there.
    void typingFollowsAStoryNamedMeanwhile()
    {
        SavedStories s;
        const Story story = MakeStory(s.saved, "kqzpw", 2, 2.0, " 1 ");
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("kqzpw");
        QTest::keyClicks(screen->txtTypeMe, "Once");
        screen->Keeper->Flush();
        QCOMPARE(KeptTyping(story.folder), QString("Once"));
        TempStoryFolder = story.folder + "/";
        TempStoryName = "kqzpw";
        QVERIFY(DoSaveFiles("Dragon").ok);
        const QString named = s.saved + "/Dragon.story";
        QCOMPARE(KeptTyping(named), QString("Once"));
        QTest::keyClicks(screen->txtTypeMe, " there was");
        screen->Keeper->Flush();
        QCOMPARE(KeptTyping(named), QString("Once there was"));
        QCOMPARE(CurrentStoryFolder, named);
        QCOMPARE(screen->State().RecordingPath, named + "/Dragon.wav");
        screen->imgStop_MouseUp();
        screen->imgPlay_Click();
        QVERIFY(screen->State().IsPlaying);
        QVERIFY(!QFileInfo::exists(story.folder));
        QVERIFY(messages.shown.isEmpty());
        screen->imgStop_MouseUp();
    }

    // A story being told right now: its recording grows and its header is brought up to
    // date every moment while the playback screen plays it; nothing disturbs the writer.
    void listeningWhileTheStoryIsTold()
    {
        SavedStories s;
        const Story story = MakeStory(s.saved, "Telling", 2, 0, " 1 ");
        WaveFileWriter writer;
        QVERIFY(writer.create(story.file("story.wav"), WaveFormat{16, 1, 11025}));
        QByteArray second(11025 * 2, '\0');
        for (int i = 0; i < second.size(); i += 2) second[i + 1] = char((i / 2) % 50);   // a quiet buzz
        QVERIFY(writer.append(second.constData(), second.size()));
        writer.updateHeader();
        MessageRecorder messages;
        auto screen = Open<PlaybackScreen>("Telling");
        screen->imgPlay_Click();
        QVERIFY(screen->State().IsPlaying);
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(300);
            QVERIFY(writer.append(second.constData(), second.size()));
            writer.updateHeader();
        }
        QVERIFY(!writer.failed());
        writer.close();
        const WaveFileInfo info = ReadWaveFileInfo(story.file("story.wav"));
        QVERIFY(info.valid);
        QCOMPARE(info.frames, qint64(4 * 11025));
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestListeningScreens)
#include "tst_listeningscreens.moc"
