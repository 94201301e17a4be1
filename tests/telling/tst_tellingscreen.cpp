// The telling screen driven with real mouse and key events on the offscreen platform, its
// timers on a virtual clock, over real picture folders and the real recorder.
#include "widgets/ClickLabel.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "platform/Random.h"
#include "widgets/ScreenTimer.h"
#include "app/MainMenu.h"
#include "listening/PlaybackScreen.h"
#include "platform/sound/WaveFile.h"
#include "telling/Recorder.h"
#include "story/NewStoryFolder.h"
#include "telling/NamingScreen.h"
#include "telling/TellingScreen.h"
#include "telling/TellingClose.h"
#include "story/TellingMark.h"
#include "story/CutShortStories.h"
#include "platform/ThisMachine.h"
#include "widgets/PictureButton.h"
#include "telling/ShownPicture.h"
#include "telling/UnnamedStoryOffer.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void WritePicture(const QString& path, QColor colour, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(image.save(path));
}

// A scratch installation with three sets, symbols and endings.
struct TellingFixture {
    ScratchAppFolder app;
    TellingFixture()
    {
        AdminFolder = app.path();
        Options.PicSetsFolder = app.file("storypicsets");
        Options.SymbolsFolder = app.file("symbols");
        Options.EndingsFolder = app.file("endings");
        Options.SavedStoriesFolder = app.file("saved stories");
        for (const char* sub : {"storypicsets", "symbols", "endings", "saved stories"})
            QDir(app.path()).mkpath(sub);
        const QString sets = Options.PicSetsFolder;
        WritePicture(sets + "/Animals.storypics/a cat.jpg", Qt::red);
        WritePicture(sets + "/Animals.storypics/B dog.bmp", Qt::green);
        WritePicture(sets + "/Animals.storypics/c hen.jpg", Qt::blue, QSize(48, 64));
        WritePicture(sets + "/Animals.storypics/d fox.jpg", Qt::yellow);
        WritePicture(sets + "/Animals.storypics/e owl.jpg", Qt::cyan);
        WritePicture(sets + "/One.storypics/only.jpg", Qt::magenta);
        QDir(sets).mkpath("Empty.storypics");
        QDir(sets).mkpath("Not a set");
        WritePicture(Options.EndingsFolder + "/the end.jpg", Qt::black);
        WritePicture(Options.EndingsFolder + "/happily.jpg", Qt::gray);
        WritePicture(Options.SymbolsFolder + "/star.jpg", Qt::darkYellow);
        Options.NumberOfThumbs = 3;
        Options.UsingSymbols = false;
        Options.SymbolChance = 0;
        Options.TimePerStage = 1;
        Options.TimeToEnd = 8;
        Options.RecordQuality = 1;
        Options.UseSequence = false;
        Options.UseVerbalPrompts = false;
        Options.PauseAvailable = true;
        Options.CanEndEarly = true;
        Options.KbdSupport = false;
        Options.ShowBackground = true;
        SeedRnd(7);
    }
    QString saved(const QString& name = QString()) const { return app.file("saved stories/" + name); }
};

void Click(QWidget* w)
{
    QTest::mouseMove(w, w->rect().center());
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Asks for the next row and waits until its pictures have been read beside the screen.
void AskForRow(TellingScreen* s)
{
    Click(s->imgNextPicMessage);
    QTest::qWaitFor([s] { return !s->RowBeingRead(); });
}

TellingScreen* OpenScreen()
{
    ShowMenu();
    Click(MainMenu::Current()->imgStartTelling);
    auto* s = FindOne<TellingScreen>();
    // Stories cut short are looked for beside the screen.
    if (s) QTest::qWaitFor([s] { return !s->LookingForCutShortStory(); });
    return s;
}

// The green tick, and the wait for the first row, which is read beside the screen (a
// screen that closes instead ends the wait).
void TellChosenSet(TellingScreen* s)
{
    const QPointer<TellingScreen> screen(s);
    Click(s->imgOK_new_story);
    QTest::qWaitFor([&] { return !screen || !screen->RowBeingRead(); });
}

void ChooseSet(TellingScreen* s, const QString& name)
{
    const auto found = s->lstCurrentStoryPicFolders->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    s->lstCurrentStoryPicFolders->setCurrentItem(found.first());
}

// Names the story as soon as the naming screen comes up (within 20 s).
void AnswerNaming(const QString& name)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, name] {
        auto* naming = qobject_cast<NamingScreen*>(QApplication::activeModalWidget());
        if (!naming) {
            if (++*tries > 1000) poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        QTest::keyClicks(naming->txtStoryName, name);
        QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
    });
    poll->start();
}

QStringList StoryFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

bool Shows(QWidget* w) { return w && !w->isHidden(); }

// Pairs of the screen's visible controls (and the picture's box) that overlap; the
// outlines round the thumbnails and what is decoration lie under the rest by design.
QStringList Overlaps(TellingScreen* s)
{
    QList<QPair<QString, QRect>> shown{{QStringLiteral("the picture's box"), QRect(s->MainPicLeft, s->MainPicTop, 600, 425)}};
    for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->isWindow() || PictureButton::IsDecoration(w) ||
            w->objectName().startsWith(QLatin1String("shpThumbBorder")) || w == s->imgMainPic)
            continue;
        shown.append({w->objectName(), w->geometry()});
    }
    QStringList overlaps;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects(shown[j].second)) overlaps << shown[i].first + " and " + shown[j].first;
    return overlaps;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Waits, running the event loop in real time, until the condition holds or the time is up.
template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < timeoutMs) QTest::qWait(20);
    return condition();
}

// A story whose telling was cut short a while ago: a random name, a recording, two
// pictures (the first green) and its times, untouched for longer than a telling mark lives.
QString MakeCutShortStory(const TellingFixture& fx)
{
    const QString story = fx.saved(TempStoryNameFor(0.3f, 0.5f) + ".story");
    QDir().mkpath(story);
    WritePicture(story + "/picture01.jpg", Qt::green);
    WritePicture(story + "/picture02.jpg", Qt::blue);
    SoundTestKit::MakeTone(story + "/story.wav", 440, 2, 11025);
    QFile timing(story + "/timing");
    if (timing.open(QIODevice::WriteOnly)) timing.write(" 1 \r\n");
    timing.close();
    const qint64 old = QDateTime::currentSecsSinceEpoch() - (TellingMarkLifeSeconds + 60);
    const timespec times[2] = {{time_t(old), 0}, {time_t(old), 0}};
    for (const QString& name : QDir(story).entryList(QDir::Files))
        ::utimensat(AT_FDCWD, QFile::encodeName(story + "/" + name).constData(), times, 0);
    ::utimensat(AT_FDCWD, QFile::encodeName(story).constData(), times, 0);
    return story;
}

// A small RAM disk for as long as it lives (root only).
class TinyDisk {
public:
    TinyDisk(const QString& folder, int kilobytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kilobytes),
                                                "tmpfs", folder}) == 0;
    }
    ~TinyDisk()
    {
        if (m_mounted) QProcess::execute("umount", {"-l", m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};
}

class TestTellingScreen : public QObject {
    Q_OBJECT
private slots:
    void init() { VirtualClock::Use(true); }
    void cleanup()
    {
        MessageSeam::clearScript();
        CloseAllWindows();
        VirtualClock::Use(false);
    }

    // Nothing on the screen reaches past the control or the window holding it, and the
    // set chooser's heading stands clear of the stars at its top corners.
    void controlsStayInsideTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : TestLanguages) QTest::newRow(qPrintable(language)) << language;
    }
    // In every language, and the words of each control fit in it.
    void controlsStayInsideTheScreen()
    {
        QFETCH(QString, language);
        TellingFixture fx;
        UseLanguage(language);
        auto* s = OpenScreen();
        UseLanguage("en");
        QVERIFY(s);
        const QStringList cut = TextsThatDoNotFit(s);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        const QStringList outside = ControlsOutsideTheirHolders(s);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        const QRect heading = s->Label13->geometry();
        const QRect stars[2] = {QRect(9, 9, 14, 13), QRect(282, 9, 14, 13)};   // in the panel's art
        for (const QRect& star : stars) QVERIFY2(!heading.intersects(star), qPrintable(QString::number(star.x())));
        const QRect text = QFontMetrics(s->Label13->font()).boundingRect(s->Label13->text());
        QVERIFY2(text.width() <= heading.width(), qPrintable(QString::number(text.width())));
    }

    // At every stage of a telling nothing visible covers another control or the picture's
    // box: no message or thumbnail over the frame, no key hint over a message, End now
    // clear of the picture.
    void stagesKeepTheirControlsApart_data()
    {
        QTest::addColumn<int>("thumbs");
        QTest::addColumn<bool>("keys");
        QTest::newRow("six thumbnails, key hints") << 6 << true;
        QTest::newRow("three thumbnails") << 3 << false;
    }
    void stagesKeepTheirControlsApart()
    {
        QFETCH(int, thumbs);
        QFETCH(bool, keys);
        TellingFixture fx;
        Options.NumberOfThumbs = thumbs;
        Options.KbdSupport = keys;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        const auto check = [s](const char* stage) {
            const QStringList overlaps = Overlaps(s);
            QVERIFY2(overlaps.isEmpty(), qPrintable(QString::fromLatin1(stage) + ": " + overlaps.join(", ")));
        };
        TellChosenSet(s);
        QVERIFY(Shows(s->imgStartMessage) && Shows(s->imgEndNow));
        check("before recording");
        Click(s->imgStartMessage);
        QVERIFY(Shows(s->imgAnimateRecording));
        check("recording");
        Click(s->imgPause);
        QVERIFY(Shows(s->imgAnimatePaused));
        check("paused");
        Click(s->imgPause);
        Click(s->lblshowendings);   // the row offered next ends with an ending
        VirtualClock::Advance(15000);
        QVERIFY(Shows(s->imgNextPicMessage));
        check("next picture offered");
        AskForRow(s);
        QVERIFY(s->ThumbsShowing);
        check("thumbnails");
        int ending = 0;
        for (int j = 1; j <= thumbs; ++j)
            if (s->Chooser.ThumbPath(j).startsWith(Options.EndingsFolder)) ending = j;
        QVERIFY(ending > 0);
        Click(s->imgThumb[ending]);
        QVERIFY(Shows(s->imgFinishedStoryMessage));
        check("ending chosen");
    }

    // Pictures are decoded in the screen's own pixels: on a high-DPI screen (two pixels a
    // unit) the main picture and the thumbnails are twice as sharp, in the same place.
    void picturesAreAsSharpAsTheScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("thumbnail");
        for (const qreal ratio : {1.0, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(ratio) + "x";
            QTest::newRow("main picture" + at) << ratio << false;
            QTest::newRow("thumbnail" + at) << ratio << true;
        }
    }
    void picturesAreAsSharpAsTheScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, thumbnail);
        QTemporaryDir dir;
        const QString photo = dir.filePath("photo.jpg");
        WritePicture(photo, Qt::darkGreen, QSize(1600, 1200));
        const QSize box = thumbnail ? QSize(PictureChooser::ThumbSide, PictureChooser::ThumbSide) : QSize(600, 425);
        ShownPicture shown;
        if (thumbnail) {
            ThumbnailRow row(box);
            row.ShowAt(ratio);
            row.PrepareNow({photo});
            shown = row.Take(photo);
        } else {
            shown = LoadShownPicture(photo, box, ratio);
        }
        QVERIFY(shown.ok());
        QCOMPARE(shown.fitted, thumbnail ? QSize(120, 90) : QSize(567, 425));
        const QPixmap pixmap = shown.pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QVERIFY2(qAbs(pixmap.width() - shown.fitted.width() * ratio) <= 1, qPrintable(QString::number(pixmap.width())));
        QVERIFY2(qAbs(pixmap.height() - shown.fitted.height() * ratio) <= 1, qPrintable(QString::number(pixmap.height())));
    }

    void panelListsTheSets()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        QVERIFY(s && s->isVisible());
        QVERIFY(!MainMenu::Current()->isVisible());   // hidden, still loaded
        QCOMPARE(s->windowTitle(), QStringLiteral("Here's where you tell your story"));
        QStringList listed;
        for (int i = 0; i < s->lstCurrentStoryPicFolders->count(); ++i)
            listed << s->lstCurrentStoryPicFolders->item(i)->text();
        QCOMPARE(listed, (QStringList{"Animals", "Empty", "One"}));
        QCOMPARE(s->picChoosePicSet->toolTip(), QStringLiteral("Click the kind of story you want to tell"));
        QCOMPARE(s->imgOK_new_story->toolTip(), QStringLiteral("Click to tell the story you chose"));
        {
            // The tick with no set chosen says what to do, and no story begins.
            MessageRecorder messages;
            TellChosenSet(s);
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].title, QStringLiteral("Choose a story first"));
            QVERIFY(Shows(s->picChoosePicSet));
            QVERIFY(TempStoryFolder.isEmpty() || !QDir(TempStoryFolder).exists());
        }
        ChooseSet(s, "Animals");
        QCOMPARE(s->lblChoseThisStory->text(), QStringLiteral("Animals"));
        QCOMPARE(CurrentPicFolder, Options.PicSetsFolder + "/Animals.storypics");
        // Nothing chosen yet is confirmed until the OK button.
        QVERIFY(Shows(s->picChoosePicSet));
    }

    // The sample sets (five, with pictures beside their names) show whole without
    // scrolling, the list stops above the chosen set's name, and the name above the
    // buttons: the list takes the room the panel has.
    void setListTakesThePanelsRoom()
    {
        TellingFixture fx;
        WritePicture(Options.PicSetsFolder + "/Space.storypics/rocket.jpg", Qt::red);
        WritePicture(Options.PicSetsFolder + "/The sea.storypics/boat.jpg", Qt::blue);
        auto* s = OpenScreen();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        QListWidget* list = s->lstCurrentStoryPicFolders;
        QCOMPARE(list->count(), 5);
        for (int row = 0; row < list->count(); ++row) {
            const QRect shown = list->visualItemRect(list->item(row));
            QVERIFY2(list->viewport()->rect().contains(shown), qPrintable(list->item(row)->text()));
        }
        QVERIFY(list->geometry().bottom() < s->lblChoseThisStory->geometry().top());
        QVERIFY(s->lblChoseThisStory->geometry().bottom() < s->imgOK_new_story->geometry().top());
        // No more than a row's height is left empty below the list.
        QVERIFY2(s->lblChoseThisStory->geometry().top() - list->geometry().bottom() < 12,
                 qPrintable(QString::number(list->geometry().bottom())));
    }

    // Each set is listed with a small picture of its own (its first picture that can be
    // read), the set with none with a plain card; the list answers at once.
    void setListShowsEachSetsPicture()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        const auto centre = [s](int row) {
            const QImage icon = s->lstCurrentStoryPicFolders->item(row)->icon().pixmap(
                TellingScreen::SetCoverSize).toImage();
            return icon.isNull() ? QRgb(0) : icon.pixel(icon.width() / 2, icon.height() / 2);
        };
        QCOMPARE(s->lstCurrentStoryPicFolders->iconSize(), TellingScreen::SetCoverSize);
        QCOMPARE(s->lstCurrentStoryPicFolders->count(), 3);
        // Animals (a red cat first), Empty, One (magenta).
        QVERIFY(WaitUntil([&] { return Near(centre(0), Qt::red) && Near(centre(2), Qt::magenta); }, 20000));
        QVERIFY(Near(centre(1), QColor(255, 250, 235), 8));
        ChooseSet(s, "One");
        QCOMPARE(s->lblChoseThisStory->text(), QStringLiteral("One"));
    }

    // A story cut short before it was named is offered in the set panel's place; Escape
    // leaves it (not offered again while the program runs), and the sets are there.
    void cutShortStoryIsOfferedAndCanBeLeft_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("leave button") << "button";
        QTest::newRow("Enter on the leave button") << "Enter";
    }
    void cutShortStoryIsOfferedAndCanBeLeft()
    {
        QFETCH(QString, way);
        TellingFixture fx;
        const QString story = MakeCutShortStory(fx);
        auto* s = OpenScreen();
        QVERIFY(Shows(s->picUnnamedStory));
        QVERIFY(!Shows(s->picChoosePicSet));
        QCOMPARE(s->picUnnamedStory->Folder(), story);
        QCOMPARE(s->picUnnamedStory->lblUnnamedStory->text(), UnnamedStoryOffer::Heading());
        // Its first picture (green) is shown, for the pupil to know it again.
        const QImage shown = s->picUnnamedStory->imgUnnamedStoryPicture->pixmap().toImage();
        QVERIFY(!shown.isNull() && Near(shown.pixel(shown.width() / 2, shown.height() / 2), Qt::green));
        QCOMPARE(s->focusWidget(), s->picUnnamedStory->imgNameItNow);
        if (way == "Escape") {
            QTest::keyClick(s->focusWidget(), Qt::Key_Escape);
        } else if (way == "button") {
            Click(s->picUnnamedStory->imgLeaveIt);
        } else {
            s->picUnnamedStory->imgLeaveIt->setFocus();
            QTest::keyClick(s->picUnnamedStory->imgLeaveIt, Qt::Key_Return);
        }
        QVERIFY(!Shows(s->picUnnamedStory));
        QVERIFY(Shows(s->picChoosePicSet));
        QVERIFY(s->isVisible());   // Escape left the story, not the screen
        QVERIFY(QFileInfo(story + "/story.wav").isFile());
        QVERIFY(!IsBeingTold(story));
        Click(s->imgGoBack);
        CloseAllWindows();
        auto* again = OpenScreen();
        QVERIFY(!Shows(again->picUnnamedStory));
        QVERIFY(Shows(again->picChoosePicSet));
    }

    // Named from the offer, by the button or Enter: the naming screen gives it its name as
    // usual and the playback screen opens with it.
    void cutShortStoryIsNamedFromTheOffer_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Enter") << true;
    }
    void cutShortStoryIsNamedFromTheOffer()
    {
        QFETCH(bool, byKey);
        TellingFixture fx;
        const QString story = MakeCutShortStory(fx);
        auto* s = OpenScreen();
        QVERIFY(Shows(s->picUnnamedStory));
        AnswerNaming("Lost boat");
        if (byKey) QTest::keyClick(s->focusWidget(), Qt::Key_Return);
        else Click(s->picUnnamedStory->imgNameItNow);
        const QString named = fx.saved("Lost boat.story");
        QCOMPARE(CurrentStoryFolder, named);
        QVERIFY(!QFileInfo::exists(story));
        QCOMPARE(StoryFiles(named), (QStringList{"Lost boat.wav", "picture01.jpg", "picture02.jpg", "timing"}));
        QVERIFY(!IsBeingTold(named));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindOne<TellingScreen>());
        QVERIFY(FindOne<PlaybackScreen>());
    }

    // The offered story is this program's while the offer shows: marked as being told, so
    // no other program offers it. Held up longer than a mark lives (a computer put to
    // sleep), it may lose it to another program: at the pupil's click the pupil is told in
    // plain words, and it is not taken.
    void cutShortStoryTakenMeanwhileIsNotTaken()
    {
        TellingFixture fx;
        const QString story = MakeCutShortStory(fx);
        auto* s = OpenScreen();
        QVERIFY(Shows(s->picUnnamedStory));
        QVERIFY(IsBeingTold(story));
        QVERIFY(HoldsTellingMark(story));
        QVERIFY(!TakeCutShortStory(story));
        // Another running program's mark, as it writes it.
        QProcess other;
        other.start("sleep", {"60"});
        QVERIFY(other.waitForStarted());
        QFile mark(story + "/" + TellingMarkName);
        QVERIFY(mark.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mark.write(QStringLiteral("%1 %2 2026-01-01T00:00:00Z %3\r\n")
                       .arg(QSysInfo::machineHostName())
                       .arg(other.processId())
                       .arg(QString::fromLatin1(BootId()))
                       .toUtf8());
        mark.close();
        QVERIFY(!HoldsTellingMark(story));
        MessageRecorder messages;
        Click(s->picUnnamedStory->imgNameItNow);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Someone else has it"));
        QVERIFY(Shows(s->picChoosePicSet));
        QVERIFY(!Shows(s->picUnnamedStory));
        QVERIFY(QFileInfo(story + "/story.wav").isFile());
        QVERIFY(TempStoryFolder.isEmpty() || !TempStoryFolder.startsWith(story));
        // The other program's mark stays.
        QVERIFY(IsBeingTold(story));
        QVERIFY(!HoldsTellingMark(story));
        other.kill();
        other.waitForFinished();
    }

    void goingBackShowsTheMenu()
    {
        TellingFixture fx;
        QPointer<TellingScreen> s = OpenScreen();
        Click(s->imgGoBack);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s);
        QVERIFY(MainMenu::Current() && MainMenu::Current()->isVisible());
    }

    void setsThatCannotBeToldKeepThePanel_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("removeFolder");
        QTest::newRow("empty") << "Empty" << false;
        QTest::newRow("vanished") << "Animals" << true;
    }
    void setsThatCannotBeToldKeepThePanel()
    {
        QFETCH(QString, set);
        QFETCH(bool, removeFolder);
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, set);
        if (removeFolder) QVERIFY(QDir(CurrentPicFolder).removeRecursively());
        MessageRecorder messages;
        TellChosenSet(s);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Empty Picture Set"));
        QCOMPARE(messages.shown[0].text, QStringLiteral("The picture set you have chosen doesn't have any "
                                                         "pictures in it.  Please choose another."));
        QVERIFY(Shows(s->picChoosePicSet));
        QVERIFY(StoryFiles(fx.saved()).isEmpty());
        QVERIFY(QDir(fx.saved()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // The list has the focus as the screen opens and no row looks chosen (none is current);
    // the arrows choose from the set chosen so far, so one set can be chosen and the first
    // Down takes the first set, which is then the current row.
    void arrowKeysOnTheSetList_data()
    {
        QTest::addColumn<bool>("onlyOneSet");
        QTest::addColumn<bool>("kbd");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        const int down = Qt::Key_Down, up = Qt::Key_Up, end = Qt::Key_End;
        QTest::newRow("one set, Down") << true << true << QList<int>{down} << "One";
        QTest::newRow("one set, Up") << true << true << QList<int>{up} << "One";
        QTest::newRow("one set, Down without keyboard support") << true << false << QList<int>{down} << "One";
        QTest::newRow("first Down takes the first set") << false << true << QList<int>{down} << "Animals";
        QTest::newRow("Down twice") << false << true << QList<int>{down, down} << "Empty";
        QTest::newRow("End then Up") << false << false << QList<int>{end, up} << "Empty";
        QTest::newRow("Down stops at the last") << false << true << QList<int>{end, down} << "One";
    }
    void arrowKeysOnTheSetList()
    {
        QFETCH(bool, onlyOneSet);
        QFETCH(bool, kbd);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        TellingFixture fx;
        Options.KbdSupport = kbd;
        if (onlyOneSet) {
            for (const char* set : {"Animals.storypics", "Empty.storypics"})
                QVERIFY(QDir(Options.PicSetsFolder + "/" + set).removeRecursively());
        }
        auto* s = OpenScreen();
        // As on a desktop: the screen is the active window and the list takes the focus.
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QVERIFY(s->lstCurrentStoryPicFolders->hasFocus());
        QCOMPARE(s->lstCurrentStoryPicFolders->currentRow(), -1);
        QCOMPARE(s->lstCurrentStoryPicFolders->count(), onlyOneSet ? 1 : 3);
        for (int key : keys) QTest::keyClick(s->lstCurrentStoryPicFolders, Qt::Key(key));
        QCOMPARE(s->lblChoseThisStory->text(), chosen);
        QCOMPARE(CurrentPicFolder, Options.PicSetsFolder + "/" + chosen + ".storypics");
        const auto selected = s->lstCurrentStoryPicFolders->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(), chosen);
        QCOMPARE(s->lstCurrentStoryPicFolders->currentItem(), selected.first());
        if (chosen == "Empty") return;
        // Enter starts the telling with keyboard support; without it, the OK button does.
        if (kbd)
            QTest::keyClick(s->lstCurrentStoryPicFolders, Qt::Key_Return);
        else
            TellChosenSet(s);
        QVERIFY(!Shows(s->picChoosePicSet));
        QVERIFY(Shows(s->imgStartMessage));
    }

    // The desktop's close button does what the screen's own way out does at that moment.
    void desktopCloseTakesTheScreensWayOut_data()
    {
        QTest::addColumn<int>("stage");   // 0 choosing a set, 1 first picture, 2 recording
        QTest::addColumn<bool>("canEndEarly");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("screenStays");
        QTest::newRow("choosing a set: back to the menu") << 0 << true << QString() << false;
        QTest::newRow("first picture: dropped, back to the menu") << 1 << false << QString() << false;
        QTest::newRow("recording: asked whether to stop") << 2 << true << "Stop recording?" << true;
        QTest::newRow("recording, no early end: told to carry on") << 2 << false << KeepTellingTitle() << true;
    }
    void desktopCloseTakesTheScreensWayOut()
    {
        QFETCH(int, stage);
        QFETCH(bool, canEndEarly);
        QFETCH(QString, told);
        QFETCH(bool, screenStays);
        TellingFixture fx;
        Options.CanEndEarly = canEndEarly;
        QPointer<TellingScreen> s = OpenScreen();
        if (stage >= 1) {
            ChooseSet(s, "Animals");
            TellChosenSet(s);
            QVERIFY(Shows(s->imgStartMessage));
        }
        if (stage >= 2) Click(s->imgStartMessage);
        MessageRecorder messages;
        messages.answers << 1;   // No: carry on
        SendDesktopClose(s);
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(messages.shown.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) QCOMPARE(messages.shown[0].title, told);
        QCOMPARE(bool(s) && s->isVisible(), screenStays);
        QCOMPARE(MainMenu::Current() && MainMenu::Current()->isVisible(), !screenStays);
        // Nothing half told is left behind when the screen goes before recording.
        if (!screenStays) QVERIFY(QDir(fx.saved()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    void unwritableSavedStoriesFolderGoesBack()
    {
        TellingFixture fx;
        // A file stands where a folder of the path should be: nothing can be made there.
        auto* s = OpenScreen();   // the menu's folder check runs first
        fx.app.write("blocked", "x");
        Options.SavedStoriesFolder = fx.app.file("blocked/saved stories");
        ChooseSet(s, "Animals");
        MessageRecorder messages;
        TellChosenSet(s);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Fablewick problem"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindOne<TellingScreen>());
        QVERIFY(MainMenu::Current()->isVisible());
    }

    void firstPictureIsSavedBeforeRecording()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        QVERIFY(!Shows(s->picChoosePicSet));
        QVERIFY(Shows(s->imgStartMessage));
        QVERIFY(Shows(s->imgMainPic));
        QVERIFY(Shows(s->imgEndNow));
        QVERIFY(!Shows(s->imgPause));
        QVERIFY(s->NotStarted);
        QCOMPARE(PictureNumber, 2);
        QVERIFY(TempStoryFolder.startsWith(fx.saved()));
        QTRY_COMPARE(StoryFiles(TempStoryFolder).size(), 1);
        const QStringList files = StoryFiles(TempStoryFolder);
        QVERIFY(files[0].startsWith("picture01."));
        QVERIFY(s->CurrentPicture.startsWith(CurrentPicFolder));
        // The main box holds the picture fitted and centred in 600 x 425 at 96, 16.
        const QRect box(96, 16, 600, 425);
        QVERIFY(box.contains(s->imgMainPic->geometry()));
        QVERIFY(s->imgMainPic->width() == 600 || s->imgMainPic->height() == 425);
        QCOMPARE(s->imgMainPic->geometry().center().x() / 2, box.center().x() / 2);
    }

    // The first row is read beside the screen: the screen shows its start and answers
    // meanwhile. A click to begin waits for the first picture; End now gives the story up,
    // and the row read after it keeps nothing.
    void firstRowIsNeverWaitedFor_data()
    {
        QTest::addColumn<bool>("endNow");
        QTest::newRow("begin meanwhile") << false;
        QTest::newRow("End now meanwhile") << true;
    }
    void firstRowIsNeverWaitedFor()
    {
        QFETCH(bool, endNow);
        TellingFixture fx;
        Options.CanEndEarly = true;
        QPointer<TellingScreen> s = OpenScreen();
        ChooseSet(s, "Animals");
        Click(s->imgOK_new_story);
        // Back from the click with the row still to come: no picture yet, nothing saved.
        QVERIFY(s->RowBeingRead());
        QVERIFY(Shows(s->imgStartMessage));
        QCOMPARE(PictureNumber, 1);
        const QString folder = TempStoryFolder;
        QVERIFY(StoryFiles(folder).isEmpty());
        if (endNow) {
            Click(s->imgEndNow);
            QVERIFY(QTest::qWaitFor([&] { return !s; }, 10000));
            QTest::qWait(200);   // the row's reading, had it gone on, would have kept its picture now
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        Click(s->imgStartMessage);
        QVERIFY(s->NotStarted);
        QVERIFY(QTest::qWaitFor([&] { return !s->RowBeingRead(); }, 10000));
        QCOMPARE(PictureNumber, 2);
        QVERIFY(Shows(s->imgMainPic));
        QVERIFY(StoryFiles(folder).first().startsWith("picture01."));
        // The click to begin began the story once its picture was there.
        QVERIFY(!s->NotStarted);
        QVERIFY(Shows(s->imgAnimateRecording));
    }

    // A whole telling in random mode: offers, thumbnails, an ending, naming.
    void wholeTellingInRandomMode()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        const QString folder = TempStoryFolder;
        Click(s->imgStartMessage);
        QVERIFY(!s->NotStarted);
        QVERIFY(Shows(s->imgAnimateRecording));
        QVERIFY(Shows(s->imgPause));
        QVERIFY(!Shows(s->imgNextPicMessage));
        VirtualClock::Advance(14999);
        QVERIFY(!Shows(s->imgNextPicMessage));
        VirtualClock::Advance(1);
        QVERIFY(Shows(s->imgNextPicMessage));
        // The row's pictures are read beside the screen: the click is answered at once,
        // and the row shows as soon as they are read.
        QVERIFY(s->RowBeingRead());
        Click(s->imgNextPicMessage);
        // A busy machine may have finished the reading while the click was delivered: then
        // the row shows at once; while it is still being read, nothing shows yet.
        if (s->RowBeingRead()) QVERIFY(!s->ThumbsShowing);
        QVERIFY(!Shows(s->imgNextPicMessage));
        QTRY_VERIFY(s->ThumbsShowing);
        QVERIFY(!Shows(s->imgNextPicMessage));
        int shown = 0;
        for (int j = 1; j <= 3; ++j) shown += Shows(s->imgThumb[j]) ? 1 : 0;
        QCOMPARE(shown, 3);
        QVERIFY(!Shows(s->imgThumb[4]));
        // Pointing at a thumbnail previews it in the main box; a click takes it.
        QTest::mouseMove(s->imgThumb[2], s->imgThumb[2]->rect().center());
        QCOMPARE(s->CurrentPicture, s->Chooser.ThumbPath(2));
        const QString taken = s->Chooser.ThumbPath(3);
        Click(s->imgThumb[3]);
        QCOMPARE(UsedPictures.value(2), taken);
        QVERIFY(!s->ThumbsShowing);
        QCOMPARE(s->Timing.TimesLogged(), 1);
        QVERIFY(QFile::exists(folder + "timing"));   // written at each change

        // Endings asked for: the next row ends with one; taking it shows the finished message.
        Click(s->lblshowendings);
        VirtualClock::Advance(15000);
        AskForRow(s);
        int ending = 0;
        for (int j = 1; j <= 3; ++j)
            if (s->Chooser.ThumbPath(j).startsWith(Options.EndingsFolder)) ending = j;
        QVERIFY(ending > 0);
        Click(s->imgThumb[ending]);
        QVERIFY(s->EndingChosen);
        QVERIFY(Shows(s->imgFinishedStoryMessage));
        // No further offer comes while the ending shows.
        VirtualClock::Advance(60000);
        QVERIFY(!Shows(s->imgNextPicMessage));

        AnswerNaming("The lost hen");
        QPointer<TellingScreen> screen = s;
        MessageRecorder messages;   // the playback screen's notice, while it is still to come
        Click(s->imgFinishedStoryMessage);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!screen);
        const QString named = fx.saved("The lost hen.story");
        QCOMPARE(CurrentStoryFolder, named);
        QVERIFY(!QDir(folder).exists());
        const QStringList files = StoryFiles(named);
        QCOMPARE(files.filter(QRegularExpression("^picture0[123]\\.")).size(), 3);
        QVERIFY(files.contains("The lost hen.wav"));
        QVERIFY(files.contains("timing"));
        QFile timing(named + "/timing");
        QVERIFY(timing.open(QIODevice::ReadOnly));
        const QByteArray line = timing.readAll();
        QVERIFY(line.endsWith("\r\n"));
        QCOMPARE(line.count(' '), 3);   // " t1 t2 ": two logged times
        // The playback screen took the menu's place with the new story, and nothing was
        // reported on the way.
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(" | ")));
        QVERIFY(!MenuWindow());
        auto* play = FindOne<PlaybackScreen>();
        QVERIFY(play && play->isVisible());
        QCOMPARE(CurrentStoryFolder, named);
    }

    void sequenceModeStepsThroughTheSet()
    {
        TellingFixture fx;
        Options.UseSequence = true;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        QVERIFY(s->CurrentPicture.endsWith("/a cat.jpg"));
        Click(s->imgStartMessage);
        const QStringList expected = {"B dog.bmp", "c hen.jpg", "d fox.jpg", "e owl.jpg"};
        for (const QString& next : expected) {
            QVERIFY(!s->EndingChosen);
            VirtualClock::Advance(15000);
            QVERIFY(Shows(s->imgNextPicMessage));
            AskForRow(s);
            QVERIFY(s->CurrentPicture.endsWith("/" + next));
            QVERIFY(!s->ThumbsShowing);
            QVERIFY(Shows(s->imgAnimateRecording));
        }
        QVERIFY(s->EndingChosen);
        QVERIFY(Shows(s->imgFinishedStoryMessage));
        QTRY_COMPARE(StoryFiles(TempStoryFolder).filter("picture").size(), 5);
        QCOMPARE(StoryFiles(TempStoryFolder).filter("picture05.jpg").size(), 1);
    }

    // Pictures asked for one after another faster than the disk keeps them: the story
    // folder ends with every picture under its own number, in the order shown, and the
    // timing file is at every moment one whole line the telling had, never an older one
    // after a newer, and at last the telling's own.
    void fastClicksKeepPicturesAndTimesInOrder()
    {
        TellingFixture fx;
        Options.UseSequence = true;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        Click(s->imgStartMessage);
        const QString folder = TempStoryFolder;
        QStringList lines{s->Timing.Line()};
        const QStringList shown = {"a cat.jpg", "B dog.bmp", "c hen.jpg", "d fox.jpg", "e owl.jpg"};
        for (int i = 1; i < shown.size(); ++i) {
            VirtualClock::Advance(15000);
            // No time for the disk between two clicks.
            Click(s->imgNextPicMessage);
            QVERIFY(s->CurrentPicture.endsWith("/" + shown[i]));
            lines << s->Timing.Line();
        }
        QCOMPARE(s->Timing.TimesLogged(), shown.size() - 1);
        qsizetype seen = 0;
        bool inOrder = true;
        const auto readTiming = [&] {
            const QByteArray bytes = ReadFile(folder + "timing");
            const qsizetype at = lines.indexOf(QString::fromUtf8(bytes.chopped(qMin<qsizetype>(2, bytes.size()))));
            if (!bytes.endsWith("\r\n") || at < seen) inOrder = false;
            seen = qMax(seen, at);
            return bytes;
        };
        QTRY_VERIFY((readTiming(), s->m_writer->Idle()));
        QVERIFY2(inOrder, qPrintable(QString("timing file out of order or not whole after line %1").arg(seen)));
        QCOMPARE(ReadFile(folder + "timing"), (lines.last() + "\r\n").toUtf8());
        const QStringList times = lines.last().split(' ', Qt::SkipEmptyParts);
        QCOMPARE(times.size(), shown.size() - 1);
        for (int i = 1; i < times.size(); ++i) QVERIFY2(QLocale::system().toDouble(times[i - 1]) <= QLocale::system().toDouble(times[i]), qPrintable(lines.last()));
        QCOMPARE(StoryFiles(folder).filter("picture").size(), shown.size());
        for (int i = 0; i < shown.size(); ++i) {
            const QString kept = folder + StoryPictureName(i + 1, shown[i]);
            QVERIFY2(QFile::exists(kept), qPrintable(kept));
            QCOMPARE(ReadFile(kept), ReadFile(CurrentPicFolder + "/" + shown[i]));
        }
    }

    void sequenceOfOnePictureShowsBothMessagesAndSpaceTwiceFinishes()
    {
        TellingFixture fx;
        Options.UseSequence = true;
        Options.KbdSupport = true;
        auto* s = OpenScreen();
        ChooseSet(s, "One");
        QTest::keyClick(s->lstCurrentStoryPicFolders, Qt::Key_Return);
        QVERIFY(Shows(s->imgStartMessage));
        QVERIFY(Shows(s->imgFinishedStoryMessage));
        QTest::keyClick(s, Qt::Key_Space);
        QVERIFY(!s->NotStarted);
        QVERIFY(Shows(s->imgFinishedStoryMessage));
        AnswerNaming("Purple");
        MessageRecorder messages;
        QTest::keyClick(s, Qt::Key_Space);
        QTRY_VERIFY(QDir(fx.saved("Purple.story")).exists());
    }

    void timePerStageZeroOffersAfterOneSecond()
    {
        TellingFixture fx;
        Options.TimePerStage = 0;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        Click(s->imgStartMessage);
        VirtualClock::Advance(999);
        QVERIFY(!Shows(s->imgNextPicMessage));
        VirtualClock::Advance(1);
        QVERIFY(Shows(s->imgNextPicMessage));
    }

    void pauseStopsTheStageClock()
    {
        TellingFixture fx;
        Options.KbdSupport = false;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        Click(s->imgStartMessage);
        QCOMPARE(PictureButton::SpokenName(s->imgPause), QStringLiteral("Pause"));
        QTest::keyClick(s, Qt::Key_P);   // the panel is hidden: keys reach the screen
        QVERIFY(s->RecordingPaused);
        QVERIFY(Shows(s->imgAnimatePaused));
        // Paused, the button says what it does next.
        QCOMPARE(PictureButton::SpokenName(s->imgPause), QStringLiteral("Go on"));
        QVERIFY(!Shows(s->imgAnimateRecording));
        VirtualClock::Advance(60000);
        QVERIFY(!Shows(s->imgNextPicMessage));
        QCOMPARE(s->StageTicks, 0);
        Click(s->imgPause);
        QVERIFY(!s->RecordingPaused);
        QVERIFY(Shows(s->imgAnimateRecording));
        QCOMPARE(PictureButton::SpokenName(s->imgPause), QStringLiteral("Pause"));
        VirtualClock::Advance(15000);
        QVERIFY(Shows(s->imgNextPicMessage));
        // The animation takes turns between its two frames each second.
        const int frame = s->AnimFrame;
        VirtualClock::Advance(1000);
        QCOMPARE(s->AnimFrame, 1 - frame);
    }

    void keys_data()
    {
        QTest::addColumn<bool>("kbd");
        QTest::newRow("keyboard support on") << true;
        QTest::newRow("keyboard support off") << false;
    }
    void keys()
    {
        QFETCH(bool, kbd);
        TellingFixture fx;
        Options.KbdSupport = kbd;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        s->lstCurrentStoryPicFolders->setFocus();
        QTest::keyClick(s->lstCurrentStoryPicFolders, Qt::Key_Return);
        // Enter on the list confirms only when the screen sees keys first.
        QCOMPARE(Shows(s->picChoosePicSet), !kbd);
        QCOMPARE(Shows(s->imgUpArrow), kbd);
        if (!kbd) TellChosenSet(s);
        QTest::qWaitFor([s] { return !s->RowBeingRead(); });   // the first row, read beside the screen
        QVERIFY(Shows(s->imgStartMessage));
        QCOMPARE(Shows(s->imgSpace), kbd);
        QTest::keyClick(s, Qt::Key_Space);
        QVERIFY(!s->NotStarted);
        VirtualClock::Advance(15000);
        QTest::keyClick(s, Qt::Key_Space);
        QTRY_VERIFY(s->ThumbsShowing);
        // No slot is taken by key until an arrow is pressed: the first Right takes the
        // first slot and rings it.
        const QString before = s->CurrentPicture;
        QCOMPARE(s->KeyThumb, 0);
        // Nor does any slot hold the focus, whose ring would say Enter takes it.
        for (int j = 1; j <= 3; ++j) QVERIFY(s->focusWidget() != s->imgThumb[j]);
        QTest::keyClick(s, Qt::Key_Return);
        QTRY_VERIFY(s->ThumbsShowing);
        QCOMPARE(s->CurrentPicture, before);
        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(s->KeyThumb, 1);
        QCOMPARE(s->CurrentPicture, s->Chooser.ThumbPath(1));
        QVERIFY(s->shpThumbBorder[1]->styleSheet().contains("4px"));
        QVERIFY(!s->shpThumbBorder[2]->styleSheet().contains("4px"));
        QTest::keyClick(s, Qt::Key_Left);
        QCOMPARE(s->KeyThumb, 3);
        QCOMPARE(s->CurrentPicture, s->Chooser.ThumbPath(s->KeyThumb));
        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(s->KeyThumb, 1);
        const QString chosen = s->Chooser.ThumbPath(1);
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(!s->ThumbsShowing);
        QCOMPARE(UsedPictures.value(2), chosen);
        // Esc asks whether to stop; No carries on.
        MessageRecorder messages;
        messages.answers << 1;
        QTest::keyClick(s, Qt::Key_Escape);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Stop recording?"));
        QVERIFY(FindOne<TellingScreen>() == s);
        QVERIFY(s->timStage->isActive());
    }

    // A slot reached with Tab is the one Enter takes, ringed, its picture previewed.
    void tabToASlotMakesItTheKeySlot()
    {
        TellingFixture fx;
        Options.KbdSupport = true;
        auto* s = OpenScreen();
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        ChooseSet(s, "Animals");
        QTest::keyClick(s->lstCurrentStoryPicFolders, Qt::Key_Return);
        QTest::qWaitFor([s] { return !s->RowBeingRead(); });
        QTest::keyClick(s, Qt::Key_Space);
        VirtualClock::Advance(15000);
        QTest::keyClick(s, Qt::Key_Space);
        QTRY_VERIFY(s->ThumbsShowing);
        QCOMPARE(s->KeyThumb, 0);
        s->imgThumb[2]->setFocus(Qt::TabFocusReason);
        QCOMPARE(s->KeyThumb, 2);
        QVERIFY(s->shpThumbBorder[2]->styleSheet().contains("4px"));
        QVERIFY(!s->shpThumbBorder[1]->styleSheet().contains("4px"));
        QCOMPARE(s->CurrentPicture, s->Chooser.ThumbPath(2));
        const QString chosen = s->Chooser.ThumbPath(2);
        QTest::keyClick(s->imgThumb[2], Qt::Key_Return);
        QVERIFY(!s->ThumbsShowing);
        QCOMPARE(UsedPictures.value(2), chosen);
        // The picture taken stays in view, and the focus is left on no button that Enter
        // or Space would press.
        QCOMPARE(s->CurrentPicture, chosen);
        QCOMPARE(QApplication::focusWidget(), s);
    }

    void endNowBeforeRecordingDiscardsTheStory()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        const QString folder = TempStoryFolder;
        QVERIFY(QDir(folder).exists());
        MessageRecorder messages;
        Click(s->imgEndNow);
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!QDir(folder).exists());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindOne<TellingScreen>());
        QVERIFY(MainMenu::Current()->isVisible());
    }

    // Pupils may write in the saved stories folder: a story folder swapped for a link to
    // another folder before it is discarded loses the link only.
    void discardingNeverLeavesTheStoryFolder()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        QTRY_VERIFY(s->m_writer->Idle());   // the first picture is kept before the swap
        const QString folder = QDir::cleanPath(TempStoryFolder);
        QTemporaryDir elsewhere;
        QFile options(elsewhere.filePath("fablewick.options"));
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write("the options");
        options.close();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), folder));
        // Meanwhile the telling's mark is refreshed: never into the other folder.
        QVERIFY(!MarkTelling(folder));
        Click(s->imgEndNow);
        QVERIFY(!QFileInfo(folder).isSymLink());
        QCOMPARE(ReadFile(options.fileName()), QByteArray("the options"));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fablewick.options"});
    }

    void endNowWhileThumbnailsShowSavesAnUnpicturedTime()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        Click(s->imgStartMessage);
        VirtualClock::Advance(15000);
        AskForRow(s);
        QTRY_VERIFY(s->ThumbsShowing);
        MessageRecorder messages;
        messages.answers << 0;   // Yes, stop
        AnswerNaming("Short");
        Click(s->imgEndNow);
        QCOMPARE(messages.shown.value(0).title, QStringLiteral("Stop recording?"));
        const QString named = fx.saved("Short.story");
        QTRY_VERIFY(QDir(named).exists());
        QCOMPARE(StoryFiles(named).filter("picture").size(), 1);
        QFile timing(named + "/timing");
        QVERIFY(timing.open(QIODevice::ReadOnly));
        QCOMPARE(timing.readAll().count(' '), 2);   // one time, no picture for it
    }

    void withoutEarlyEndThereIsNoWayBackOnceStarted()
    {
        TellingFixture fx;
        Options.CanEndEarly = false;
        Options.KbdSupport = true;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        QVERIFY(!Shows(s->imgEndNow));
        QVERIFY(!Shows(s->imgEsc2));
        MessageRecorder messages;
        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(FindOne<TellingScreen>(), s);
    }

    // The saved stories folder on a disk that fills up while the pupil tells: the real
    // recorder's file refuses sound, and the pupil is told at once, once.
    void recordingProblemIsShownAtOnce()
    {
        if (::geteuid() != 0) QSKIP("mounting a small disk needs root (the test command runs as root)");
        TellingFixture fx;
        const QString disk = fx.app.file("small disk");
        TinyDisk tiny(disk, 64);
        QVERIFY2(tiny.mounted(), "could not mount a tmpfs");
        Options.SavedStoriesFolder = disk;
        Options.RecordQuality = 3;   // 176 KB a second: full within a second
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        QVERIFY(TempStoryFolder.startsWith(disk));
        MessageRecorder messages;
        Click(s->imgStartMessage);
        QVERIFY(!Shows(s->lblRecordingProblem));
        QVERIFY(WaitUntil([&] { return !messages.shown.isEmpty(); }, 20000));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].own);
        QCOMPARE(messages.shown[0].text, RecordingNotWrittenMessage());
        QVERIFY(Shows(s->lblRecordingProblem));
        QCOMPARE(s->lblRecordingProblem->text(), RecordingNotWrittenMessage());
        QTest::qWait(1500);
        QCOMPARE(messages.shown.size(), 1);   // told once
        QVERIFY(RecordingWriteFailed());
        QVERIFY(ReadWaveFileInfo(TempStoryFolder + "story.wav").valid);   // what was recorded stays playable
    }

    // The timing file is on disk from the first moment of recording and follows every
    // change of picture, so a telling cut short at any moment leaves a story that plays.
    void timingFileKeptUpToDate()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        const QString timing = TempStoryFolder + "timing";
        QVERIFY(!QFile::exists(timing));   // nothing told yet: a story left now is discarded
        Click(s->imgStartMessage);
        QTRY_VERIFY(s->m_writer->Idle());
        QCOMPARE(ReadFile(timing), QByteArray(" \r\n"));
        VirtualClock::Advance(15000);
        AskForRow(s);
        QTRY_VERIFY(s->m_writer->Idle());
        const QByteArray one = ReadFile(timing);
        QVERIFY2(QRegularExpression("^ \\d+([.,]\\d+)? \r\n$").match(QString::fromUtf8(one)).hasMatch(), one);
        Click(s->imgThumb[1]);
        VirtualClock::Advance(15000);
        AskForRow(s);
        QTRY_VERIFY(s->m_writer->Idle());
        QCOMPARE(ReadFile(timing).count(' '), 3);   // " t1 t2 "
        QCOMPARE(ReadFile(timing).left(one.size() - 2), one.left(one.size() - 2));
    }

    // A picture that cannot be copied into the story leaves no gap in the numbers and no
    // time without its picture; the pupil is told in plain words and tells on.
    void pictureThatCannotBeKeptLeavesNoGap_data()
    {
        QTest::addColumn<bool>("sequence");
        QTest::newRow("random") << false;
        QTest::newRow("sequence") << true;
    }
    void pictureThatCannotBeKeptLeavesNoGap()
    {
        QFETCH(bool, sequence);
        TellingFixture fx;
        Options.UseSequence = sequence;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        Click(s->imgStartMessage);
        VirtualClock::Advance(15000);
        MessageRecorder messages;
        QString lost;
        if (sequence) {
            lost = CurrentPicFolder + "/B dog.bmp";
            QVERIFY(QFile::remove(lost));
            AskForRow(s);
        } else {
            AskForRow(s);
            lost = s->Chooser.ThumbPath(1);
            QVERIFY(QFile::remove(lost));
            Click(s->imgThumb[1]);
        }
        QTRY_COMPARE(messages.shown.size(), 1);
        QTRY_VERIFY(s->m_writer->Idle());
        QCOMPARE(messages.shown[0].title, PictureNotKeptTitle());
        QCOMPARE(messages.shown[0].text, PictureNotKept());
        QVERIFY(!messages.shown[0].text.contains("Error"));
        QCOMPARE(PictureNumber, 2);
        QCOMPARE(s->Timing.TimesLogged(), 0);
        QCOMPARE(ReadFile(TempStoryFolder + "timing"), QByteArray(" \r\n"));
        // The telling goes on: the next picture is picture 2, shown at the next time.
        VirtualClock::Advance(15000);
        AskForRow(s);
        if (!sequence) Click(s->imgThumb[1]);
        QTRY_VERIFY(s->m_writer->Idle());
        QCOMPARE(StoryFiles(TempStoryFolder).filter(QRegularExpression("^picture")).size(), 2);
        QVERIFY(QFile::exists(TempStoryFolder + "picture02." + QFileInfo(s->CurrentPicture).suffix()));
        QCOMPARE(s->Timing.TimesLogged(), 1);
        QCOMPARE(ReadFile(TempStoryFolder + "timing").count(' '), 2);
        if (sequence) QVERIFY(s->CurrentPicture.endsWith("/c hen.jpg"));   // the set moved on
        QCOMPARE(messages.shown.size(), 1);
    }

    // The sound lost under a telling and heard again (the sound server went away and came
    // back): the banner says the recording goes on and the animation comes back, and the
    // message at the end says what really happened to the story's sound.
    void soundLostAndHeardAgain_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("endWords");
        QTest::newRow("lost") << QStringList{"lost"} << "its sound stops where Fablewick stopped hearing you.";
        QTest::newRow("lost and heard again")
            << QStringList{"lost", "back"} << "for a while Fablewick couldn't hear you, and what you said then is not in it.";
        QTest::newRow("lost, heard again, lost")
            << QStringList{"lost", "back", "lost"} << "its sound stops where Fablewick last stopped hearing you.";
    }
    void soundLostAndHeardAgain()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, endWords);
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        MessageRecorder messages;
        Click(s->imgStartMessage);
        QTRY_VERIFY_WITH_TIMEOUT(RecordingPosition() > 300, 10000);
        QVERIFY(Shows(s->imgAnimateRecording));
        for (const QString& event : events) {
            if (event == "lost") {
                s->RecordingProblem(CannotHearMessage());
                QVERIFY(!Shows(s->imgAnimateRecording));
                QVERIFY(!s->timerRecord->isActive());
                QCOMPARE(s->lblRecordingProblem->text(), CannotHearMessage());
                QCOMPARE(messages.shown.last().title, CannotHearTitle());
            } else {
                const qsizetype told = messages.shown.size();
                s->RecordingProblem(HearingAgainMessage());
                QVERIFY(Shows(s->imgAnimateRecording));
                QVERIFY(s->timerRecord->isActive());
                QVERIFY(Shows(s->lblRecordingProblem));
                QCOMPARE(s->lblRecordingProblem->text(), HearingAgainMessage());
                QCOMPARE(messages.shown.size(), told);   // the banner says it; nothing to answer
                // The banner goes after a while.
                QTRY_VERIFY_WITH_TIMEOUT(!Shows(s->lblRecordingProblem), 8000);
            }
        }
        AnswerNaming("Gaps");
        messages.answers << 0;   // Yes: stop and keep the story
        s->EndNow();
        QVERIFY(!messages.shown.isEmpty());
        QCOMPARE(messages.shown.last().title, QStringLiteral("Your story has been kept"));
        QVERIFY2(messages.shown.last().text.endsWith(endWords), qPrintable(messages.shown.last().text));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    // A timing file that cannot be written is told once, however often it fails, and the
    // finishing step reports it as well.
    void timingFileThatCannotBeWrittenIsToldOnce()
    {
        TellingFixture fx;
        auto* s = OpenScreen();
        ChooseSet(s, "Animals");
        TellChosenSet(s);
        // A folder where the file should go: nothing can be written over it.
        QVERIFY(QDir(TempStoryFolder).mkdir("timing"));
        MessageRecorder messages;
        Click(s->imgStartMessage);
        QTRY_COMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].own);
        QVERIFY(messages.shown[0].text.startsWith("Fablewick could not write down when your pictures change"));
        QVERIFY(Shows(s->lblRecordingProblem));
        for (int i = 0; i < 2; ++i) {
            VirtualClock::Advance(15000);
            AskForRow(s);
            Click(s->imgThumb[1]);
        }
        QTRY_VERIFY(s->m_writer->Idle());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(s->Timing.TimesLogged(), 2);   // still held for the finishing step
    }
};

QTEST_MAIN(TestTellingScreen)
#include "tst_tellingscreen.moc"
