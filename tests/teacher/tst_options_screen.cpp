// The options screen on the offscreen platform, in a scratch admin folder: each control
// writes its field at once, sequence mode, the minutes in the regional format, the font
// and colour dialogs (the real dialogs, answered as a teacher would), the password box,
// "Save and use" and "Change network options".
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "widgets/UpDown.h"
#include "app/StoryTypesScreen.h"
#include "app/MainMenu.h"
#include "teacher/OptionsRules.h"
#include "teacher/PasswordChoice.h"
#include "teacher/PasswordHash.h"
#include "teacher/OptionsScreen.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

namespace {
// A scratch admin folder with a default options file, and the screen open on it.
struct OpenScreen {
    // The order matters. The defaults go in first and `before` then changes `Options` in memory.
    // The file is read afterwards and the screen opens last. So every fixture change is what the
    // screen loads, and `fileAtStart` holds the bytes on disk before any control is touched.
    explicit OpenScreen(const std::function<void()>& before = {})
    {
        AdminFolder = app.path();
        DefaultStartup();
        if (before) before();
        fileAtStart = app.read("fablewick.options");
        ShowOptions();
        screen = OptionsScreen::Current();
    }
    // Closes every window so the next test starts with no screens left from this one.
    ~OpenScreen() { CloseAllWindows(); }
    ScratchAppFolder app;
    // Collects the message boxes the code under test shows. Tests read `shown` for the count, the
    // title and the text.
    MessageRecorder messages;
    // The options file as it was just before the screen opened. Comparing against it shows that a
    // step did not write the file.
    QByteArray fileAtStart;
    // A `QPointer`, so it turns null once the screen object is deleted. The "Save and use" test
    // relies on that to see the screen gone.
    QPointer<OptionsScreen> screen;
};

// Clicks 8 pixels in from the left edge at half height, not at the centre that `QTest` uses by
// default. On a check box or radio button that is the end where the indicator is drawn.
void ClickBox(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Maps a field name to a pointer-to-member of `OptionsRecord` and applies it to the global
// `Options`. The returned reference lets a test both set a field before opening and read it after
// a click. Only the nine names listed here are meant to be passed.
bool& BoolField(const QString& name)
{
    static const QMap<QString, bool OptionsRecord::*> fields = {
        {"UseVerbalPrompts", &OptionsRecord::UseVerbalPrompts}, {"PauseAvailable", &OptionsRecord::PauseAvailable},
        {"CanEndEarly", &OptionsRecord::CanEndEarly},           {"UsingSymbols", &OptionsRecord::UsingSymbols},
        {"UseSequence", &OptionsRecord::UseSequence},           {"ShowBackground", &OptionsRecord::ShowBackground},
        {"ChangeRes", &OptionsRecord::ChangeRes},               {"KbdSupport", &OptionsRecord::KbdSupport},
        {"UsePassword", &OptionsRecord::UsePassword}};
    // `QMap::value` looks the name up; the member pointer is then applied to the live global
    // record, not to a copy.
    return Options.*fields.value(name);
}

qint16& NumberField(const QString& name)
{
    // Any name other than the first two gives `TimeToEnd`.
    if (name == "NumberOfThumbs") return Options.NumberOfThumbs;
    if (name == "TimePerStage") return Options.TimePerStage;
    return Options.TimeToEnd;
}

// Answers the next modal dialog of type T as soon as it shows.
template <typename T>
void AnswerDialog(std::function<void(T*)> answer, bool* seen)
{
    // The polling function is kept in a `shared_ptr` so that the lambda can schedule itself again
    // through its own copy of that pointer.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [answer, seen, poll](int triesLeft) {
        // `qobject_cast` yields null both when no modal widget is open and when the open one is of
        // another type. Either way the poll keeps waiting.
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *seen = true;
            answer(d);
            return;
        }
        // Retries every 20 ms, counting down from 500, so the wait ends after about ten seconds.
        // If no dialog of type `T` appeared, `*seen` stays false and the caller's `QVERIFY(seen)`
        // fails rather than the test hanging.
        if (triesLeft > 0) QTimer::singleShot(20, [poll, triesLeft] { (*poll)(triesLeft - 1); });
    };
    // The first try is queued before the caller's click. It runs once the dialog's own modal event
    // loop starts inside that click.
    QTimer::singleShot(0, [poll] { (*poll)(500); });
}

// A label counts as greyed when its style sheet carries the grey colour `#c0c0c0`. The screen
// greys labels through the style sheet, not through `setEnabled`.
bool IsGrey(const QLabel* l) { return l->styleSheet().contains("#c0c0c0"); }
}

class TestOptionsScreen : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. It undoes the German locale that
    // `minutesInTheRegionalFormat` sets and closes any screens a failed check left open.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        CloseAllWindows();
    }

    // Each frame's caption stands inside its border, and no control covers it or reaches past the frame.
    void framesHoldTheirCaptions_data()
    {
        // One row for each frame in each language of `TestLanguages`, so every frame is checked in
        // every translation.
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("language");
        for (const QString& language : TestLanguages)
            for (const char* name : {"Frame1", "frmRecordQuality", "frmManageStories", "frmTypeFont", "Frame2", "Frame3",
                                     "Frame4"})
                QTest::addRow("%s %s", name, qPrintable(language)) << name << language;
    }
    // In every language: the words of each control fit in it, too.
    void framesHoldTheirCaptions()
    {
        QFETCH(QString, frame);
        QFETCH(QString, language);
        // The language is set before the screen opens so that all its texts are built translated.
        UseLanguage(language);
        OpenScreen s;
        const QStringList cut = TextsThatDoNotFit(s.screen);
        // English is restored before the first check. A failing `QVERIFY2` returns from the
        // function at once and would otherwise leave the language set for the tests that follow.
        UseLanguage("en");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        auto* box = s.screen->findChild<QGroupBox*>(frame);
        QVERIFY(box);
        // `FrameFaults` reports a caption outside the frame's border, or a control covering it or
        // reaching past the frame.
        const QStringList faults = FrameFaults(box);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        const QStringList outside = ControlsOutsideTheirHolders(s.screen);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    }

    void looksAsLaidOut()
    {
        OpenScreen s;
        QVERIFY(s.screen && s.screen->isVisible());
        QCOMPARE(s.screen->windowTitle(), QStringLiteral("Fablewick Options"));
        // At 15 twips to the pixel, 11895 / 15 = 793 and 8880 / 15 = 592.
        QCOMPARE(s.screen->size(), QSize(793, 592));   // 11895 x 8880 twips
        // Without a close button the teacher can leave only through the screen's own buttons.
        QVERIFY(!(s.screen->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(s.screen->chkUseSequence->text(),
                 QStringLiteral("Show pictures in sequence according to file names. This option switches off symbols, "
                                "endings and thumbnails and just steps through the pictures."));
        // The `optRecordQuality` array is used from index 1, matching the object name
        // `optRecordQuality_1`. Index 3 is the highest quality.
        QCOMPARE(s.screen->optRecordQuality[3]->text(), QStringLiteral("High: 10 mins= 100 MB.  (CD quality)"));
        QCOMPARE(s.screen->Command1->text(), QStringLiteral("Save and use"));
        QCOMPARE(s.screen->Command5->text(), QStringLiteral("Change network options"));
        QCOMPARE(s.screen->txtPassword->echoMode(), QLineEdit::Password);
        // Each control is found by its name.
        for (const char* name : {"udNumberOfThumbs", "udTimePerStage", "udTimeToEnd", "lblShowfont", "lstGetStory",
                                 "comDeleteStory", "comOpenStory", "comOpenAll", "optRecordQuality_1", "chkKbdSupport"})
            QVERIFY2(s.screen->findChild<QWidget*>(name), name);
        // The defaults, shown.
        QCOMPARE(s.screen->lblNumberOfThumbs->text(), QStringLiteral("6"));
        // Time per stage is stored in quarter-minute steps, so "0.25" is one step. Time to end is
        // stored in half minutes, so "4" is eight.
        QCOMPARE(s.screen->lblTimePerStage->text(), QStringLiteral("0.25"));
        QCOMPARE(s.screen->lblTimeToEnd->text(), QStringLiteral("4"));
        QVERIFY(s.screen->optRecordQuality[1]->isChecked());
        QCOMPARE(s.screen->lblShowfont->text(), QStringLiteral("Arial"));
    }

    // Each of the nine boxes gets two rows, starting from off and from on, so the write is checked
    // in both directions.
    void checkBoxesWriteTheirFieldAtOnce_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("start");
        const QList<std::pair<const char*, const char*>> boxes = {
            {"chkUseVerbalPrompts", "UseVerbalPrompts"}, {"chkPauseAvailable", "PauseAvailable"},
            {"chkCanEndEarly", "CanEndEarly"},           {"chkUsingSymbols", "UsingSymbols"},
            {"chkUseSequence", "UseSequence"},           {"chkShowBackground", "ShowBackground"},
            {"chkChangeRes", "ChangeRes"},               {"chkKbdSupport", "KbdSupport"},
            {"chkUsePassword", "UsePassword"}};
        for (const auto& [box, field] : boxes) {
            QTest::addRow("%s, from off", box) << box << field << false;
            QTest::addRow("%s, from on", box) << box << field << true;
        }
    }
    void checkBoxesWriteTheirFieldAtOnce()
    {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(bool, start);
        // The field is set before the screen opens, so the box must load showing `start`.
        OpenScreen s([&] { BoolField(field) = start; });
        auto* check = s.screen->findChild<QCheckBox*>(box);
        QVERIFY(check);
        QCOMPARE(check->isChecked(), start);
        // Three clicks: away from the start, back, and away again. Each must reach `Options` at
        // once, with no button pressed.
        ClickBox(check);
        QCOMPARE(BoolField(field), !start);
        ClickBox(check);
        QCOMPARE(BoolField(field), start);
        ClickBox(check);
        QCOMPARE(BoolField(field), !start);
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);   // only "Save and use" writes the file
    }

    void recordQualityButtons()
    {
        // Starting at 2, the click order 3, 1, 2, 3 moves up, down past the start and back to the
        // start. It also repeats an earlier choice. Each click must store its own index.
        OpenScreen s([] { Options.RecordQuality = 2; });
        QVERIFY(s.screen->optRecordQuality[2]->isChecked());
        for (int i : {3, 1, 2, 3}) {
            ClickBox(s.screen->optRecordQuality[i]);
            QCOMPARE(Options.RecordQuality, qint16(i));
        }
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);
    }

    void upDowns_data()
    {
        QTest::addColumn<QString>("upDown");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("shownAtStart");
        // `start` and `after` are the stored step counts; `shownAtStart` and `shownAfter` are the
        // label texts.
        QTest::addColumn<QString>("clicks");   // u for up, d for down
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("thumbnails up") << "udNumberOfThumbs" << "NumberOfThumbs" << 4 << "4" << "u" << 5 << "5";
        QTest::newRow("thumbnails stop at 6") << "udNumberOfThumbs" << "NumberOfThumbs" << 5 << "5" << "uuu" << 6 << "6";
        QTest::newRow("thumbnails stop at 2") << "udNumberOfThumbs" << "NumberOfThumbs" << 3 << "3" << "ddd" << 2 << "2";
        // A stored 9 is beyond the top limit of 6. It is shown as 6, and one step down gives 5
        // counted from 6, not 8 counted from 9.
        QTest::newRow("thumbnails out of range") << "udNumberOfThumbs" << "NumberOfThumbs" << 9 << "6" << "d" << 5 << "5";
        // Time per stage counts quarter minutes in one step per click. 0 goes up to 1, shown
        // "0.25", and the range 0 to 20 is 0 to 5 minutes.
        QTest::newRow("time per stage 0") << "udTimePerStage" << "TimePerStage" << 0 << "0" << "u" << 1 << "0.25";
        QTest::newRow("time per stage 6") << "udTimePerStage" << "TimePerStage" << 6 << "1.5" << "dd" << 4 << "1";
        QTest::newRow("time per stage stops at 20") << "udTimePerStage" << "TimePerStage" << 20 << "5" << "u" << 20 << "5";
        QTest::newRow("time per stage stops at 0") << "udTimePerStage" << "TimePerStage" << 1 << "0.25" << "dd" << 0 << "0";
        // Time to end counts half minutes and moves two per click. 4 is shown "2" and one up gives
        // 6, shown "3". The range 4 to 90 is 2 to 45 minutes.
        QTest::newRow("time to end 4") << "udTimeToEnd" << "TimeToEnd" << 4 << "2" << "u" << 6 << "3";
        QTest::newRow("time to end stops at 90") << "udTimeToEnd" << "TimeToEnd" << 90 << "45" << "u" << 90 << "45";
        // From 8, three clicks down reach the lower limit 4 after two of them, and the third
        // changes nothing.
        QTest::newRow("time to end stops at 4") << "udTimeToEnd" << "TimeToEnd" << 8 << "4" << "ddd" << 4 << "2";
        // A click adds 2, so an odd start stays odd: 9 ("4.5") becomes 11 ("5.5").
        QTest::newRow("time to end odd") << "udTimeToEnd" << "TimeToEnd" << 9 << "4.5" << "u" << 11 << "5.5";
    }
    void upDowns()
    {
        QFETCH(QString, upDown);
        QFETCH(QString, field);
        QFETCH(int, start);
        QFETCH(QString, shownAtStart);
        QFETCH(QString, clicks);
        QFETCH(int, after);
        QFETCH(QString, shownAfter);
        OpenScreen s([&] { NumberField(field) = qint16(start); });
        auto* ud = s.screen->findChild<UpDown*>(upDown);
        QVERIFY(ud);
        // The label's name is the control's name with its two-letter prefix swapped for "lbl". For
        // example, "udTimeToEnd" becomes "lblTimeToEnd".
        QLabel* label = s.screen->findChild<QLabel*>("lbl" + upDown.mid(2));
        QVERIFY(label);
        QCOMPARE(label->text(), shownAtStart);
        // Each letter of `clicks` is one real mouse click on the matching arrow.
        for (QChar c : clicks) QTest::mouseClick(c == 'u' ? ud->upButton() : ud->downButton(), Qt::LeftButton);
        QCOMPARE(int(NumberField(field)), after);
        QCOMPARE(label->text(), shownAfter);
        // Outside sequence mode the labels are never greyed, whatever the value.
        QVERIFY(!IsGrey(label));
        // Arrows write `Options` only; the file stays as it was.
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);
    }

    void sequenceMode()
    {
        OpenScreen s([] {
            Options.UseSequence = true;
            Options.NumberOfThumbs = 4;
            Options.TimeToEnd = 12;
            Options.UsingSymbols = true;
        });
        OptionsScreen* f = s.screen;
        // Loaded in sequence mode: no thumbnails, no endings, greyed.
        QVERIFY(f->chkUseSequence->isChecked());
        // In sequence mode the labels show "0" and "N/A" instead of the stored 4 and 12.
        QCOMPARE(f->lblNumberOfThumbs->text(), QStringLiteral("0"));
        QCOMPARE(f->lblTimeToEnd->text(), QStringLiteral("N/A"));
        QVERIFY(IsGrey(f->lblNumberOfThumbs) && IsGrey(f->lblTimeToEnd));
        QVERIFY(!f->udNumberOfThumbs->isEnabled() && !f->udTimeToEnd->isEnabled());
        // Sequence mode greys only thumbnails and endings. Time per stage and symbols stay usable.
        QVERIFY(f->udTimePerStage->isEnabled() && f->chkUsingSymbols->isEnabled());
        // The numbers themselves are kept.
        QCOMPARE(Options.NumberOfThumbs, qint16(4));
        QCOMPARE(Options.TimeToEnd, qint16(12));
        QVERIFY(Options.UsingSymbols);

        ClickBox(f->chkUseSequence);
        QVERIFY(!Options.UseSequence);
        QCOMPARE(f->lblNumberOfThumbs->text(), QStringLiteral("4"));
        // Leaving sequence mode brings back the stored 12 half minutes, shown as "6".
        QCOMPARE(f->lblTimeToEnd->text(), QStringLiteral("6"));
        QVERIFY(!IsGrey(f->lblNumberOfThumbs) && !IsGrey(f->lblTimeToEnd));
        QVERIFY(f->udNumberOfThumbs->isEnabled() && f->udTimeToEnd->isEnabled());
        QCOMPARE(f->udNumberOfThumbs->value(), 4);
        QCOMPARE(f->udTimeToEnd->value(), 12);
        // Lowers the thumbnails from 4 to 3 while the control is enabled. The next lines check
        // that sequence mode hides the new value without resetting it.
        QTest::mouseClick(f->udNumberOfThumbs->downButton(), Qt::LeftButton);

        ClickBox(f->chkUseSequence);
        QVERIFY(Options.UseSequence);
        QCOMPARE(f->lblNumberOfThumbs->text(), QStringLiteral("0"));
        QCOMPARE(f->lblTimeToEnd->text(), QStringLiteral("N/A"));
        QCOMPARE(Options.NumberOfThumbs, qint16(3));
        ClickBox(f->chkUseSequence);
        // Leaving sequence mode again shows the 3 kept from before.
        QCOMPARE(f->lblNumberOfThumbs->text(), QStringLiteral("3"));
    }

    void minutesInTheRegionalFormat()
    {
        // Set before the screen opens so that the labels are formatted in it. `cleanup` restores
        // the C locale afterwards.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        OpenScreen s([] {
            Options.TimePerStage = 1;
            Options.TimeToEnd = 9;
        });
        QCOMPARE(s.screen->lblTimePerStage->text(), QStringLiteral("0,25"));
        // One quarter minute gives "0,25" and 9 half minutes give "4,5", with the German decimal
        // comma.
        QCOMPARE(s.screen->lblTimeToEnd->text(), QStringLiteral("4,5"));
        QTest::mouseClick(s.screen->udTimePerStage->upButton(), Qt::LeftButton);
        // Up from 1 to 2 quarter minutes, "0,5"; the comma also holds for text set after a click.
        QCOMPARE(s.screen->lblTimePerStage->text(), QStringLiteral("0,5"));
    }

    void minutesText_data()
    {
        // `parts` is a count of steps and `perMinute` the number of steps in one minute. The text
        // shows their quotient in the given locale.
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("perMinute");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("quarter") << 1 << 4 << "en_GB" << "0.25";
        QTest::newRow("three quarters") << 3 << 4 << "en_GB" << "0.75";
        // 8 / 4 = 2 shows as "2", with no trailing ".0".
        QTest::newRow("whole") << 8 << 4 << "en_GB" << "2";
        QTest::newRow("nothing") << 0 << 4 << "en_GB" << "0";
        QTest::newRow("half, comma") << 3 << 2 << "fr_FR" << "1,5";
        QTest::newRow("forty-five") << 90 << 2 << "de_DE" << "45";
        // 2002 / 2 = 1001 shows with no group separator, not as "1,001".
        QTest::newRow("large, no grouping") << 2002 << 2 << "en_US" << "1001";
    }
    void minutesText()
    {
        QFETCH(int, parts);
        QFETCH(int, perMinute);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(MinutesText(parts, perMinute, QLocale(locale)), shown);
    }

    void wholePointsAndColours()
    {
        // Rounding is half to even: 13.5 goes up to 14, while 14.5 stays at 14.
        QCOMPARE(WholePoints(13.5), qint16(14));
        QCOMPARE(WholePoints(14.5), qint16(14));   // halves to even
        QCOMPARE(WholePoints(12.4), qint16(12));
        // A fraction below one half still gives 1 here, not 0.
        QCOMPARE(WholePoints(0.2), qint16(1));
        // The colour value is packed with blue in the high byte and red in the low byte. So red
        // 0x10, green 0x20, blue 0x30 gives 0x302010, and white gives 0xFFFFFF = 16777215.
        QCOMPARE(BgrValue(QColor(0x10, 0x20, 0x30)), qint32(0x302010));
        QCOMPARE(BgrValue(Qt::white), qint32(16777215));
    }

    void fontDialog()
    {
        OpenScreen s;
        // The first family the font database lists is taken, so the chosen font surely exists on
        // the offscreen platform.
        const QString family = QFontDatabase::families().value(0);
        QVERIFY(!family.isEmpty());
        bool seen = false;
        QString title, name;
        // The answer is armed before the click, because the click does not return until the modal
        // dialog is closed.
        AnswerDialog<QFontDialog>(
            [&](QFontDialog* d) {
                title = d->windowTitle();
                name = d->objectName();
                QFont f(family);
                f.setPointSize(18);
                d->setCurrentFont(f);
                d->accept();
            },
            &seen);
        QTest::mouseClick(s.screen->Command2, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(title, QStringLiteral("Set Font"));
        // The dialog is found by its title and object name as well as its type.
        QCOMPARE(name, QStringLiteral("cdbFonts"));
        QCOMPARE(Options.TypeFontName, family);
        QCOMPARE(Options.TypeFontSize, qint16(18));
        QCOMPARE(s.screen->lblShowfont->text(), family);
        QCOMPARE(s.screen->lblShowfont->font().pointSize(), 18);

        // Cancel changes nothing.
        seen = false;
        // A rejected dialog must leave the family and size from the first answer in place.
        AnswerDialog<QFontDialog>([](QFontDialog* d) { d->reject(); }, &seen);
        QTest::mouseClick(s.screen->Command2, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(Options.TypeFontName, family);
        QCOMPARE(Options.TypeFontSize, qint16(18));
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);
    }

    void colourDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("text");
        QTest::newRow("Font colour") << "Command3" << true;
        QTest::newRow("Background") << "Command4" << false;
    }
    void colourDialogs()
    {
        QFETCH(QString, button);
        QFETCH(bool, text);
        OpenScreen s;
        auto* b = s.screen->findChild<QPushButton*>(button);
        bool seen = false;
        QColor offered;
        AnswerDialog<QColorDialog>(
            [&](QColorDialog* d) {
                // The colour the dialog opens with, recorded to check that it starts from the
                // colour in use.
                offered = d->currentColor();
                // 0x12, 0x34, 0x56 in red, green and blue order is stored as 0x563412 in
                // blue-first order.
                d->setCurrentColor(QColor(0x12, 0x34, 0x56));
                d->accept();
            },
            &seen);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(offered, text ? QColor(Qt::black) : QColor(Qt::white));   // starts at the colour in use
        // The other colour field must keep its default: white (16777215) for the background, black
        // (0) for the text.
        const qint32 other = text ? Options.TypeBackColour : Options.TypeFontColour;
        QCOMPARE(text ? Options.TypeFontColour : Options.TypeBackColour, qint32(0x563412));
        QCOMPARE(other, text ? qint32(16777215) : qint32(0));
        // The sample label shows the new colour through its style sheet, written in red-first
        // `#123456` form.
        QVERIFY(s.screen->lblShowfont->styleSheet().contains(QString(text ? "color: " : "background-color: ") + "#123456"));

        seen = false;
        AnswerDialog<QColorDialog>(
            [](QColorDialog* d) {
                // The colour is changed and then cancelled, so only the cancel decides whether
                // anything is stored.
                d->setCurrentColor(Qt::red);
                d->reject();
            },
            &seen);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(text ? Options.TypeFontColour : Options.TypeBackColour, qint32(0x563412));
    }

    void saveAndUseWritesTheFileAndShowsTheMenu()
    {
        OpenScreen s;
        // Three changes, one of each kind of control: thumbnails 6 to 5, the verbal prompts box
        // toggled, and quality set to 3.
        QTest::mouseClick(s.screen->udNumberOfThumbs->downButton(), Qt::LeftButton);
        ClickBox(s.screen->chkUseVerbalPrompts);
        ClickBox(s.screen->optRecordQuality[3]);
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);
        QVERIFY(s.messages.shown.isEmpty());
        const QByteArray saved = s.app.read("fablewick.options");
        QCOMPARE(saved, FormatOptionsFile(Options));
        const QList<QByteArray> lines = saved.split('\n');
        // Splitting on `'\n'` leaves each line's `'\r'`. Index 2, the third line, holds the
        // thumbnail count 5, and index 10 holds the record quality 3. The index 12 and 28 checks
        // that follow expect `#TRUE#`, the form true is written in.
        QCOMPARE(lines[2], QByteArray("5\r"));
        QCOMPARE(lines[10], QByteArray("3\r"));
        QCOMPARE(lines[12], QByteArray("#TRUE#\r"));
        QCOMPARE(lines[28], QByteArray("#TRUE#\r"));
        // The menu shows; the options screen is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.screen);
        QVERIFY(MainMenu::Current() && MainMenu::Current()->isVisible());
        // What was saved is what the next start reads.
        const OptionsRecord inMemory = Options;
        Options = OptionsRecord{};
        LoadOptions();
        QCOMPARE(Options, inMemory);
    }

    // The language list: the desktop's first, then each language by its own name; the choice
    // is saved (a 30th line) and shown again, and "Follow the desktop" leaves the file as before.
    void languageChoice_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("saved");
        QTest::newRow("German") << QStringLiteral("Deutsch") << QStringLiteral("de");
        QTest::newRow("Spanish") << QStringLiteral("Espa\u00F1ol") << QStringLiteral("es");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("en");
        QTest::newRow("the desktop's") << QStringLiteral("Follow the desktop") << QString();
    }
    void languageChoice()
    {
        QFETCH(QString, item);
        QFETCH(QString, saved);
        // Starting from "fr" makes the list open on Français, which is not the first item.
        OpenScreen s([] { Options.Language = QStringLiteral("fr"); });
        QComboBox* list = s.screen->cboLanguage;
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        QCOMPARE(items, QStringList({"Follow the desktop", "English", "Deutsch", "Fran\u00E7ais", "Espa\u00F1ol"}));
        QCOMPARE(list->currentText(), QStringLiteral("Fran\u00E7ais"));
        QCOMPARE(list->accessibleName(), QStringLiteral("Language"));
        // The choice is made without "Save and use", and `Options.Language` must change at once.
        list->setCurrentIndex(list->findText(item));
        QCOMPARE(Options.Language, saved);
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);
        QVERIFY(s.messages.shown.isEmpty());
        const QList<QByteArray> lines = s.app.read("fablewick.options").split('\n');
        // A file of 29 lines, each ending in `"\r\n"`, splits into 30 pieces, the last one empty.
        // A saved language adds a 30th line and so 31 pieces.
        QCOMPARE(lines.size(), saved.isEmpty() ? 30 : 31);
        if (!saved.isEmpty()) QCOMPARE(lines[29], '"' + saved.toUtf8() + "\"\r");
        // `Options.Language` is reset to "fr" before loading, so the file itself must set it,
        // including to empty.
        Options.Language = QStringLiteral("fr");
        LoadOptions();
        QCOMPARE(Options.Language, saved);
        // Reopening shows that the saved choice is selected again in the list.
        CloseAllWindows();
        ShowOptions();
        QVERIFY(OptionsScreen::Current());
        QCOMPARE(OptionsScreen::Current()->cboLanguage->currentText(), item);
    }

    // The three number controls: each is read with its own words and the number shown
    // beside it, and shows a ring while it has the focus.
    void numberControlsAreNamedAndShowTheirFocus()
    {
        OpenScreen s;
        // The window must really be active, or `setFocus` below would not give the control focus.
        s.screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.screen));
        const struct {
            UpDown* control;
            QLabel* shown;
            const char* name;
        } controls[] = {
            {s.screen->udNumberOfThumbs, s.screen->lblNumberOfThumbs, "Number of thumbnails to choose from"},
            {s.screen->udTimePerStage, s.screen->lblTimePerStage, "Minimum time between pictures, in minutes"},
            {s.screen->udTimeToEnd, s.screen->lblTimeToEnd, "Time before endings start to appear, in minutes"},
        };
        for (const auto& c : controls) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.control);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::SpinBox);
            QCOMPARE(a->text(QAccessible::Name), QString(c.name));
            QCOMPARE(a->text(QAccessible::Value), c.shown->text());
            // Just outside the arrows, the ring comes with the focus and goes with it.
            QWidget* frame = c.control->parentWidget();
            // Three pixels left of the control, in its parent's coordinates, which are also the
            // coordinates of the frame's grabbed image.
            const QPoint beside(c.control->geometry().left() - 3, c.control->geometry().center().y());
            s.screen->Command1->setFocus();
            const QColor without = frame->grab().toImage().pixelColor(beside);
            c.control->setFocus(Qt::TabFocusReason);
            QVERIFY(c.control->hasFocus());
            const QColor with = frame->grab().toImage().pixelColor(beside);
            // The sum of the red, green and blue differences, out of at most 765. The ring must
            // change the pixel by more than 150.
            const int change = qAbs(with.red() - without.red()) + qAbs(with.green() - without.green()) +
                               qAbs(with.blue() - without.blue());
            QVERIFY2(change > 150, qPrintable(QString("%1 -> %2").arg(without.name(), with.name())));
            s.screen->Command1->setFocus();
            // After focus leaves, the pixel must return exactly to its colour without focus.
            QCOMPARE(frame->grab().toImage().pixelColor(beside), without);
        }
    }

    void passwordIsKeptOnlyInStoredForm()
    {
        // A stored, hashed password exists already. The screen must still show an empty box and
        // never the stored form.
        OpenScreen s([] { Options.Password = MakeStoredPassword("old one", 1000); });
        const QString oldStored = Options.Password;
        // The box is disabled until the "use password" box is checked.
        QVERIFY(!s.screen->txtPassword->isEnabled());
        QVERIFY(s.screen->txtPassword->text().isEmpty());
        ClickBox(s.screen->chkUsePassword);
        QVERIFY(s.screen->txtPassword->isEnabled());
        QTest::keyClicks(s.screen->txtPassword, "Kestrel9");
        QVERIFY(s.screen->txtPasswordAgain->isEnabled());
        QCOMPARE(s.screen->txtPasswordAgain->echoMode(), QLineEdit::Password);

        // A slip in the second box: nothing is saved, both boxes are emptied for a new try.
        QTest::keyClicks(s.screen->txtPasswordAgain, "Kestrel8");
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);
        // Exactly one message, and the mismatch leaves `Options`, the file and the screen as they
        // were.
        QCOMPARE(s.messages.shown.size(), 1);
        QCOMPARE(s.messages.shown[0].title, QStringLiteral("The passwords are not the same"));
        QCOMPARE(Options.Password, oldStored);
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);
        QVERIFY(s.screen && s.screen->isVisible());
        QVERIFY(s.screen->txtPassword->text().isEmpty() && s.screen->txtPasswordAgain->text().isEmpty());

        QTest::keyClicks(s.screen->txtPassword, "Kestrel9");
        QTest::keyClicks(s.screen->txtPasswordAgain, "Kestrel9");
        QCOMPARE(Options.Password, oldStored);   // nothing happens before "Save and use"
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);

        const QByteArray saved = s.app.read("fablewick.options");
        // Checked in lower case, so the typed text appears in the file in no letter case.
        QVERIFY(!saved.toLower().contains("kestrel"));
        // Index 25, the 26th line, holds the stored password in quotes; `trimmed` drops its
        // `'\r'`.
        const QByteArray line = saved.split('\n')[25].trimmed();
        QVERIFY(line.startsWith("\"pbkdf2-sha256$") && line.endsWith('"'));
        const QString stored = QString::fromUtf8(line.mid(1, line.size() - 2));
        QCOMPARE(stored, Options.Password);
        // The lower-case "kestrel9" matches what was typed as "Kestrel9". The old password must no
        // longer match.
        QVERIFY(StoredPasswordMatches(stored, "kestrel9"));
        QVERIFY(!StoredPasswordMatches(stored, "old one"));
        QCOMPARE(saved.split('\n')[26], QByteArray("#TRUE#\r"));

        // Opened again, the box is empty and the stored form stays as it is.
        CloseAllWindows();
        ShowOptions();
        QPointer<OptionsScreen> again = OptionsScreen::Current();
        QVERIFY(again->txtPassword->text().isEmpty());
        QVERIFY(again->txtPassword->isEnabled());
        QVERIFY(again->chkUsePassword->isChecked());
        // Saving with the box left empty must keep the stored hash byte for byte. It must not
        // replace it with a fresh one.
        QTest::mouseClick(again->Command1, Qt::LeftButton);
        QCOMPARE(Options.Password, stored);
        QCOMPARE(s.app.read("fablewick.options").split('\n')[25].trimmed(), line);
    }

    void olderClearPasswordIsStoredHashedAtSaveAndUse()
    {
        // A password in clear text, as an older file holds it.
        OpenScreen s([] { Options.Password = QStringLiteral("badger"); });   // an older file's clear password
        // Checking "use password" and saving with empty boxes must turn the clear password into
        // its stored form.
        ClickBox(s.screen->chkUsePassword);
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);
        QVERIFY(s.messages.shown.isEmpty());
        QVERIFY(IsHashedPassword(Options.Password));
        QVERIFY(StoredPasswordMatches(Options.Password, "badger"));
        const QByteArray saved = s.app.read("fablewick.options");
        QVERIFY(!saved.toLower().contains("badger"));
        // The file holds exactly the in-memory stored form, in quotes.
        QCOMPARE(saved.split('\n')[25], '"' + Options.Password.toUtf8() + "\"\r");
        QCOMPARE(saved.split('\n')[26], QByteArray("#TRUE#\r"));
    }

    void useThisWithAnEmptyPasswordIsRefused()
    {
        OpenScreen s([] { Options.Password.clear(); });
        ClickBox(s.screen->chkUsePassword);
        QVERIFY(Options.UsePassword);
        // "Use password" is on with no password stored or typed.
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);
        // Told in plain words; nothing saved, and the screen stays for a password.
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(s.messages.shown[0].own);
        QCOMPARE(s.messages.shown[0].title, QStringLiteral("No password"));
        QCOMPARE(s.messages.shown[0].text, EmptyPasswordMessage());
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);
        QVERIFY(s.screen && s.screen->isVisible());
        QVERIFY(s.screen->txtPassword->isEnabled());

        // With a password typed it is saved.
        QTest::keyClicks(s.screen->txtPassword, "Heron");
        QTest::keyClicks(s.screen->txtPasswordAgain, "Heron");
        QTest::mouseClick(s.screen->Command1, Qt::LeftButton);
        // The count is still one: the second save, with a password typed twice, shows no new
        // message.
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(StoredPasswordMatches(Options.Password, "heron"));
        QCOMPARE(s.app.read("fablewick.options").split('\n')[26], QByteArray("#TRUE#\r"));
    }

    void noCaptionOnThe800By600Display()
    {
        // With `ChangeRes` set, the screen has no title and no frame.
        OpenScreen s([] { Options.ChangeRes = true; });
        QVERIFY(s.screen->windowTitle().isEmpty());
        QVERIFY(s.screen->windowFlags() & Qt::FramelessWindowHint);
    }

    void desktopCannotCloseTheScreen()
    {
        OpenScreen s;
        QCloseEvent byTheDesktop;
        // Marked as spontaneous, as if the window system had sent it. The screen must ignore it
        // and stay open.
        QSpontaneKeyEvent::setSpontaneous(&byTheDesktop);
        QCoreApplication::sendEvent(s.screen->windowHandle(), &byTheDesktop);
        QVERIFY(!byTheDesktop.isAccepted());
        QVERIFY(s.screen && s.screen->isVisible());
    }

    void onlyOneOptionsScreen()
    {
        OpenScreen s;
        // A second request while the screen is open must not create another one.
        ShowOptions();
        int count = 0;
        // Counts the options screens among all top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets()) count += qobject_cast<OptionsScreen*>(w) != nullptr;
        QCOMPARE(count, 1);
    }

    void changeNetworkOptions()
    {
        OpenScreen s;
        ClickBox(s.screen->chkKbdSupport);
        QTest::mouseClick(s.screen->Command5, Qt::LeftButton);
        // The screen is only hidden, not deleted. Its unsaved change stays in `Options` and the
        // file is untouched.
        QVERIFY(s.screen);   // stays loaded, with its changes in Options
        QVERIFY(Options.KbdSupport);
        QCOMPARE(s.app.read("fablewick.options"), s.fileAtStart);   // not written
        bool otherShows = false;
        // Some top-level window other than the options screen must be visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            otherShows |= w != s.screen && w->isVisible();
        QVERIFY(otherShows);
        QVERIFY(s.messages.shown.isEmpty());
        QVERIFY(!s.screen->isVisible());   // the network screen took its place
    }
};
// Creates the application and runs each private slot as a test. The `.moc` include is needed
// because `Q_OBJECT` is declared in this `.cpp` file.
QTEST_MAIN(TestOptionsScreen)
#include "tst_options_screen.moc"
