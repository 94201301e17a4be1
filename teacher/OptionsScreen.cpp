/*
 * Builds the teacher's options window and keeps it in step with the global Options record. Each
 * control writes its own Options field the moment it changes. Form_Load sets every control from
 * Options and runs its handler, so each field comes back tidied into range. The story list is read
 * beside the screen by a StoryListing, drawn into the list by a StoryListFill, and finished off in
 * StoriesListed; export waits for such a fresh listing before it opens. "Save and use" checks the
 * password, saves, installs the chosen language, shows the menu and closes the window, and the
 * desktop's close takes that same path.
 */
#include "teacher/OptionsScreen.h"
#include "formats/Language.h"
#include "widgets/CaptionFit.h"
#include "widgets/DesktopClose.h"
#include "widgets/Fonts.h"
#include "widgets/FrameTitle.h"
#include "formats/Globals.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/UpDown.h"
#include "widgets/Units.h"
#include "formats/VoiceSetting.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "widgets/RowHeights.h"
#include "widgets/StoryListFill.h"
#include "story/StoryListing.h"
#include "teacher/OptionsRules.h"
#include "teacher/PasswordChoice.h"
#include "story/StoryManagement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>
#include <utility>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <optional>

namespace {
// The window background, the frame titles, the command buttons, and the grey for numbers that have
// no meaning in sequence mode.
const QColor kWindowPink(255, 208, 208);
const QColor kFramePink(255, 192, 192);
const QColor kButtonRed(255, 128, 128);
const QColor kLightGrey(192, 192, 192);

// A check box whose long caption wraps over the lines of its box.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    // The height its caption needs, wrapped within that width.
    bool hasHeightForWidth() const override { return true; }
    // The indicator's width plus the label spacing is taken off the width, with at least 1 pixel
    // left for the text. The caption is then measured word-wrapped in a rectangle 100000 pixels
    // tall, so its height is never cut short. For example, a width of 300 with a 13-pixel box and
    // 4 pixels of spacing wraps the text in 283.
    int heightForWidth(int width) const override
    {
        QStyleOptionButton box;
        initStyleOption(&box);
        const int left = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, this).width() +
                         style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &box, this);
        return fontMetrics()
            .boundingRect(QRect(0, 0, qMax(1, width - left), 100000), Qt::AlignLeft | Qt::TextWordWrap, text())
            .height();
    }

protected:
    // Draws the box and caption itself, so the caption can wrap over several lines. The option's
    // text is cleared so the primitive draws only the indicator. The caption goes into the space
    // to the right of the box, and the pen takes the Disabled colour group when the box is
    // disabled, so it shows greyed out.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionButton box;
        initStyleOption(&box);
        const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, this);
        box.rect = indicator;
        // Centres the box on the widget's height: a 49-pixel widget with a 13-pixel box puts its
        // top at 18.
        box.rect.moveTop((height() - indicator.height()) / 2);
        box.text.clear();
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
        const int left = indicator.width() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &box, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(rect().adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame starts 2 pixels left of the caption and surrounds all of its lines.
            focus.rect = rect().adjusted(left - 2, 0, 0, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    // A click anywhere in the widget's rectangle toggles it, including on the wrapped lines below
    // the first.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Every frame gets a bold 12-point Arial caption, titled inside the frame in the frame pink, and
// an object name to be found by.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    frame->setFont(FwFont(QStringLiteral("Arial"), 12, true));
    TitleInsideFrame(frame, kFramePink);
    return frame;
}

// Controls inside a frame keep the plain dialog font, not the frame's bold caption font.
template <typename W>
W* Place(W* w, const char* name, QRect place)
{
    // Returns the same pointer it was given, so a control can be made and placed in one
    // expression.
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    w->setFont(FwFont(QStringLiteral("MS Sans Serif"), 8.25));
    return w;
}

// Command buttons share one font, the red background and auto-default switched off, so a focused
// button is never made the default one.
QPushButton* MakeCommand(QWidget* parent, const char* name, const QString& caption, QRect place, bool bold = false)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // Where the desktop has no font as narrow as the one designed for, the caption is
    // made a little smaller rather than cut off.
    b->setFont(FwFont(QStringLiteral("Arial"), 11.25, bold));
    FitCaption(b);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(kButtonRed.name()));
    b->setAutoDefault(false);
    return b;
}

// Numbers always sit on white. They are grey when the value does not apply (sequence mode) and
// black otherwise.
void ShowNumber(QLabel* label, const QString& text, bool grey)
{
    label->setText(text);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: white; color: %1; }")
                             .arg(grey ? kLightGrey.name() : QStringLiteral("black")));
}
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons. WA_DeleteOnClose means close() destroys the screen, so FindOne finds none
// afterwards. The size is fixed, given in twips through Tw.
OptionsScreen::OptionsScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Fablewick Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(11895), Tw(8880));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowPink);
    setPalette(pal);

    // Telling the story.
    Frame1 = MakeFrame(this, "Frame1", tr("Telling the story"), TwRect(120, 120, 11535, 3375));
    // Small makers so each control is made, named, placed and given the dialog font in one line.
    const auto label = [](QWidget* parent, const char* name, const QString& caption, QRect place) {
        auto* l = Place(new QLabel(caption, parent), name, place);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    const auto number = [](QWidget* parent, const char* name, QRect place) {
        auto* l = Place(new QLabel(parent), name, place);
        l->setAlignment(Qt::AlignCenter);
        ShowNumber(l, QString(), false);
        return l;
    };
    // The ranges come from OptionsRules. TimeToEnd, for instance, runs 4 to 90 in steps of 2
    // halves, which is 2 to 45 minutes, one minute per click.
    const auto upDown = [](QWidget* parent, const char* name, QRect place, const UpDownRange& range) {
        auto* u = Place(new UpDown(parent), name, place);
        u->setRange(range.minimum, range.maximum);
        u->setIncrement(range.step);
        return u;
    };
    Label1 = label(Frame1, "Label1", tr("Number of thumbnails to choose from: "), TwRect(240, 360, 4000, 375));
    lblNumberOfThumbs = number(Frame1, "lblNumberOfThumbs", TwRect(4320, 360, 495, 375));
    udNumberOfThumbs = upDown(Frame1, "udNumberOfThumbs", TwRect(4800, 360, 255, 375), kThumbsRange);
    Label2 = label(Frame1, "Label2", tr("Minimum time between pictures:"), TwRect(240, 1140, 4000, 375));
    lblTimePerStage = number(Frame1, "lblTimePerStage", TwRect(4320, 1140, 495, 375));
    udTimePerStage = upDown(Frame1, "udTimePerStage", TwRect(4800, 1140, 255, 375), kTimePerStageRange);
    Label3 = label(Frame1, "Label3", tr("minutes"), TwRect(5160, 1140, 1200, 375));
    Label4 = label(Frame1, "Label4", tr("Time before endings start to appear:"), TwRect(240, 1920, 4000, 375));
    lblTimeToEnd = number(Frame1, "lblTimeToEnd", TwRect(4320, 1920, 495, 375));
    udTimeToEnd = upDown(Frame1, "udTimeToEnd", TwRect(4800, 1920, 255, 375), kTimeToEndRange);
    Label5 = label(Frame1, "Label5", tr("minutes"), TwRect(5160, 1920, 1200, 375));
    // Each is read with the words beside it and the number it shows.
    udNumberOfThumbs->setAccessibleName(tr("Number of thumbnails to choose from"));
    udNumberOfThumbs->setShownBy(lblNumberOfThumbs);
    udTimePerStage->setAccessibleName(tr("Minimum time between pictures, in minutes"));
    udTimePerStage->setShownBy(lblTimePerStage);
    udTimeToEnd->setAccessibleName(tr("Time before endings start to appear, in minutes"));
    udTimeToEnd->setShownBy(lblTimeToEnd);
    const auto check = [](QWidget* parent, const char* name, const QString& caption, QRect place) {
        return Place(new QCheckBox(caption, parent), name, place);
    };
    chkUseVerbalPrompts = check(Frame1, "chkUseVerbalPrompts", tr("Use verbal prompts"), TwRect(6840, 360, 4575, 375));
    chkPauseAvailable = check(Frame1, "chkPauseAvailable", tr("Pause available"), TwRect(6840, 880, 4575, 375));
    chkCanEndEarly = check(Frame1, "chkCanEndEarly", tr("Allow story to be finished any time"),
                           TwRect(6840, 1400, 4575, 375));
    chkUsingSymbols = check(Frame1, "chkUsingSymbols", tr("Include symbols in pictures"),
                            TwRect(6840, 1920, 4575, 375));
    // Two lines tall (735 twips), so the long caption needs the wrapping check box.
    chkUseSequence = Place(new WrappingCheckBox(tr("Show pictures in sequence according to file names. This option switches off symbols, "
                               "endings and thumbnails and just steps through the pictures."), Frame1),
                           "chkUseSequence", TwRect(240, 2520, 11055, 735));

    // Recording quality.
    frmRecordQuality = MakeFrame(this, "frmRecordQuality", tr("Recording quality"), TwRect(120, 3600, 6375, 1575));
    // Entry 0 is empty and the loop makes buttons 1 to 3, so each button's index is the very value
    // stored in Options.RecordQuality.
    const QString qualities[4] = {QString(), tr("Low: 10 mins= about 6 MB"),
                                  tr("Medium: 10 mins= about 25 MB"),
                                  tr("High: 10 mins= 100 MB.  (CD quality)")};
    for (int i = 1; i <= 3; ++i) {
        optRecordQuality[i] = Place(new QRadioButton(qualities[i], frmRecordQuality), "", TwRect(240, 360 * i, 3720, 330));
        optRecordQuality[i]->setObjectName(QStringLiteral("optRecordQuality_%1").arg(i));
        // Both the button turned off and the one turned on emit toggled. Only the one turned on
        // writes its index.
        connect(optRecordQuality[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optRecordQuality_Click(i);
        });
    }

    // This setting is kept by VoiceSetting, not in Options, and is saved separately in
    // Command1_Click.
    chkVoiceProcessing = Place(new WrappingCheckBox(tr("Clear voice: less classroom noise, soft voices "
                                                                   "made louder"), frmRecordQuality),
                               "chkVoiceProcessing", TwRect(4080, 360, 2175, 1050));
    chkVoiceProcessing->setToolTip(tr("Cleans up the pupils' voices while they record. Untick it to "
                                                  "record the microphone exactly as it is."));

    // Manage stories.
    frmManageStories = MakeFrame(this, "frmManageStories", tr("Manage stories"), TwRect(6600, 3600, 5055, 2655));
    Label6 = label(frmManageStories, "Label6", tr("Select a story"), TwRect(240, 360, 2415, 315));
    lstGetStory = Place(new QListWidget(frmManageStories), "lstGetStory", TwRect(240, 720, 2415, 1740));
    lstGetStory->setFont(FwFont(QStringLiteral("MS Sans Serif"), 9.75));
    lstGetStory->setAccessibleName(Label6->text());
    // A long name wraps onto the lines it needs, as in the pupils' lists, never behind a
    // sideways scroll bar.
    lstGetStory->setWordWrap(true);
    lstGetStory->setTextElideMode(Qt::ElideNone);
    lstGetStory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the items out again when the width changes, so wrapped names get their row
    // heights recomputed through the row fit.
    lstGetStory->setResizeMode(QListView::Adjust);
    lstGetStory->setUniformItemSizes(true);
    StoryRowFit = new RowHeightFit(lstGetStory);
    // The listing is parented to the screen. The fill draws the names into the list as the listing
    // delivers them, and the listing's finished signal ends in StoriesListed.
    m_storyListing = new StoryListing(this);
    m_storyFill = new StoryListFill(lstGetStory, StoryRowFit);
    connect(m_storyListing, &StoryListing::finished, this, &OptionsScreen::StoriesListed);
    comDeleteStory = MakeCommand(frmManageStories, "comDeleteStory", tr("Delete story"), TwRect(2880, 720, 1935, 495));
    comOpenStory = MakeCommand(frmManageStories, "comOpenStory", tr("Open story"), TwRect(2880, 1320, 1935, 495));
    comOpenAll = MakeCommand(frmManageStories, "comOpenAll", tr("Open all"), TwRect(2880, 1920, 1935, 495));
    comDeleteStory->setToolTip(tr("Delete the selected story"));
    comOpenStory->setToolTip(tr("Open the selected story's folder to access files"));
    comOpenAll->setToolTip(tr("Open the top level story folder to see all the stories"));
    comExportStories = MakeCommand(frmManageStories, "comExportStories", tr("Export..."),
                                   TwRect(2880, 240, 1935, 420));
    comExportStories->setToolTip(tr("Make a web page, a video or a storybook of stories"));

    // Type story font.
    frmTypeFont = MakeFrame(this, "frmTypeFont", tr("Type story font"), TwRect(120, 5280, 6375, 1935));
    Command2 = MakeCommand(frmTypeFont, "Command2", tr("Font"), TwRect(240, 480, 1935, 495));
    Command3 = MakeCommand(frmTypeFont, "Command3", tr("Font colour"), TwRect(2520, 480, 1935, 495));
    Command4 = MakeCommand(frmTypeFont, "Command4", tr("Background"), TwRect(4800, 480, 1335, 495));
    // Not made through Place, because ShowFontSample gives it the chosen typing font rather than
    // the dialog font.
    lblShowfont = new QLabel(frmTypeFont);
    lblShowfont->setObjectName(QStringLiteral("lblShowfont"));
    lblShowfont->setGeometry(TwRect(960, 1200, 4455, 495));
    lblShowfont->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Display, keyboard and password.
    Frame2 = MakeFrame(this, "Frame2", tr("Display"), TwRect(6600, 6360, 5055, 855));
    chkShowBackground = check(Frame2, "chkShowBackground", tr("Show background"), TwRect(120, 360, 2175, 375));
    chkChangeRes = check(Frame2, "chkChangeRes", tr("Set 800x600 screen"), TwRect(2400, 360, 2535, 375));
    Frame3 = MakeFrame(this, "Frame3", tr("Additional keyboard support"), TwRect(120, 7320, 6375, 855));
    chkKbdSupport = check(Frame3, "chkKbdSupport", tr("Use additional keyboard support in Tell and Listen"),
                          TwRect(240, 360, 6015, 375));
    Frame4 = MakeFrame(this, "Frame4", tr("Options password"), TwRect(6600, 7320, 5055, 855));
    chkUsePassword = check(Frame4, "chkUsePassword", tr("Use this: "), TwRect(120, 360, 1395, 375));
    txtPassword = Place(new QLineEdit(Frame4), "txtPassword", TwRect(1560, 360, 1635, 330));
    txtPasswordAgain = Place(new QLineEdit(Frame4), "txtPasswordAgain", TwRect(3255, 360, 1635, 330));
    // Both boxes are frameless and hide what is typed.
    for (QLineEdit* box : {txtPassword, txtPasswordAgain}) {
        box->setFrame(false);
        box->setEchoMode(QLineEdit::Password);
    }
    txtPassword->setAccessibleName(tr("New password"));
    txtPassword->setPlaceholderText(tr("New password"));
    txtPasswordAgain->setAccessibleName(tr("New password again"));
    txtPasswordAgain->setPlaceholderText(tr("Type it again"));

    // The language of the screens, the prompts and the kinds-of-story document.
    lblLanguage = Place(new QLabel(tr("Language:"), this), "lblLanguage", TwRect(240, 8340, 1500, 375));
    lblLanguage->setFont(FwFont(QStringLiteral("Arial"), 11.25));
    cboLanguage = Place(new QComboBox(this), "cboLanguage", TwRect(1800, 8280, 3300, 495));
    cboLanguage->setFont(FwFont(QStringLiteral("Arial"), 11.25));
    // The first item's data is an empty code. Form_Load falls back to it when the stored code is
    // not in the list.
    cboLanguage->addItem(tr("Follow the desktop"), QString());
    for (const Language::Choice& choice : Language::Known()) cboLanguage->addItem(choice.name, choice.code);
    cboLanguage->setAccessibleName(tr("Language"));
    lblLanguage->setBuddy(cboLanguage);
    cboLanguage->setToolTip(tr("The language of Fablewick's screens and spoken prompts. "
                               "\"Follow the desktop\" speaks the language the computer is set to."));

    Command5 = MakeCommand(this, "Command5", tr("Change network options"), TwRect(6600, 8280, 2655, 495));
    Command1 = MakeCommand(this, "Command1", tr("Save and use"), TwRect(9360, 8280, 2295, 495), true);

    // Each control writes its own field at once.
    const auto onClick = [this](QCheckBox* box, bool OptionsRecord::*field) {
        connect(box, &QCheckBox::toggled, this, [field](bool ticked) { Options.*field = ticked; });
    };
    onClick(chkUseVerbalPrompts, &OptionsRecord::UseVerbalPrompts);
    onClick(chkPauseAvailable, &OptionsRecord::PauseAvailable);
    onClick(chkCanEndEarly, &OptionsRecord::CanEndEarly);
    onClick(chkUsingSymbols, &OptionsRecord::UsingSymbols);
    onClick(chkShowBackground, &OptionsRecord::ShowBackground);
    onClick(chkChangeRes, &OptionsRecord::ChangeRes);
    onClick(chkKbdSupport, &OptionsRecord::KbdSupport);
    // These controls change other controls as well, so they have handlers of their own.
    connect(chkUseSequence, &QCheckBox::toggled, this, &OptionsScreen::chkUseSequence_Click);
    connect(chkVoiceProcessing, &QCheckBox::toggled, this, [](bool ticked) { VoiceSetting::SetProcessVoice(ticked); });
    connect(chkUsePassword, &QCheckBox::toggled, this, &OptionsScreen::chkUsePassword_Click);
    connect(udNumberOfThumbs, &UpDown::valueChanged, this, &OptionsScreen::udNumberOfThumbs_Change);
    connect(udTimePerStage, &UpDown::valueChanged, this, &OptionsScreen::udTimePerStage_Change);
    connect(udTimeToEnd, &UpDown::valueChanged, this, &OptionsScreen::udTimeToEnd_Change);
    connect(Command2, &QPushButton::clicked, this, &OptionsScreen::ChooseTypeFont);
    connect(Command3, &QPushButton::clicked, this, &OptionsScreen::ChooseTypeFontColour);
    connect(Command4, &QPushButton::clicked, this, &OptionsScreen::ChooseTypeBackColour);
    // Stores the item's code, which is empty for "Follow the desktop".
    connect(cboLanguage, &QComboBox::currentIndexChanged, this,
            [this](int index) { Options.Language = cboLanguage->itemData(index).toString(); });
    connect(Command1, &QPushButton::clicked, this, &OptionsScreen::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &OptionsScreen::Command5_Click);
    connect(comDeleteStory, &QPushButton::clicked, this, &OptionsScreen::comDeleteStory_Click);
    connect(comOpenStory, &QPushButton::clicked, this, &OptionsScreen::comOpenStory_Click);
    connect(comOpenAll, &QPushButton::clicked, this, &OptionsScreen::comOpenAll_Click);
    connect(comExportStories, &QPushButton::clicked, this, &OptionsScreen::comExportStories_Click);

    // Runs only after every connect above, so setting the controls reaches their handlers.
    Form_Load();
}

OptionsScreen::~OptionsScreen() = default;

// The open options screen, if there is one.
OptionsScreen* OptionsScreen::Current() { return FindOne<OptionsScreen>(); }

void OptionsScreen::Form_Load()
{
    // Setting each control runs its handler, so every field is written back with the
    // value it holds (a number outside an up-down's range comes back inside it).
    if (Options.ChangeRes) {
        // On the 800 by 600 display the screen has no title bar at all.
        setWindowTitle(QString());
        // Frameless as well, so no title bar is drawn.
        setWindowFlag(Qt::FramelessWindowHint, true);
    }
    txtPassword->clear();   // the stored password is never shown
    txtPasswordAgain->clear();
    chkUsePassword->setChecked(Options.UsePassword);
    // Called directly as well: setChecked emits toggled only when the state changes, and the boxes
    // must be enabled or disabled to match in either case.
    chkUsePassword_Click();

    udNumberOfThumbs->setValue(Options.NumberOfThumbs);
    // Each handler is called directly after setValue, so the field and its label are written even
    // when the value did not change.
    udNumberOfThumbs_Change();
    udTimePerStage->setValue(Options.TimePerStage);
    udTimePerStage_Change();
    udTimeToEnd->setValue(Options.TimeToEnd);
    udTimeToEnd_Change();

    // A stored quality outside 1 to 3 selects no button and leaves Options.RecordQuality as it
    // was.
    if (Options.RecordQuality >= 1 && Options.RecordQuality <= 3) {
        optRecordQuality[Options.RecordQuality]->setChecked(true);
        optRecordQuality_Click(Options.RecordQuality);
    }

    const auto tick = [](QCheckBox* box, bool value) {
        box->setChecked(value);
        // When the state does change, setChecked has already emitted toggled, so the handler runs
        // twice. Both runs write the same value.
        emit box->toggled(value);   // also when it already showed that value
    };
    tick(chkUseSequence, Options.UseSequence);
    tick(chkKbdSupport, Options.KbdSupport);
    tick(chkCanEndEarly, Options.CanEndEarly);
    tick(chkUsingSymbols, Options.UsingSymbols);
    ShowFontSample();
    tick(chkUseVerbalPrompts, Options.UseVerbalPrompts);
    tick(chkShowBackground, Options.ShowBackground);
    tick(chkChangeRes, Options.ChangeRes);
    tick(chkPauseAvailable, Options.PauseAvailable);
    tick(chkVoiceProcessing, VoiceSetting::ProcessVoice());
    // findData gives -1 for an unknown code, which max turns into 0 ("Follow the desktop"). The
    // next line stores that item's empty code back.
    cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(Options.Language)));
    Options.Language = cboLanguage->currentData().toString();

    // Whether the saved stories folder is there is the listing's own answer, found beside
    // the screen: a share that does not answer never holds the screen while it loads.
    m_clearChosenOnceRead = true;
    ListStories();
}

void OptionsScreen::chkUsePassword_Click()
{
    // The boxes are only disabled, not cleared, when the password is not used.
    Options.UsePassword = chkUsePassword->isChecked();
    txtPassword->setEnabled(Options.UsePassword);
    txtPasswordAgain->setEnabled(Options.UsePassword);
}

void OptionsScreen::chkUseSequence_Click()
{
    // Sequence mode greys out the thumbnail and ending numbers and disables their up-downs, but
    // leaves the values in Options. Unticking it puts the up-downs and labels back from Options.
    // For example, TimeToEnd 9 halves shows "4.5".
    const bool sequence = chkUseSequence->isChecked();
    Options.UseSequence = sequence;
    // Sequence mode offers no thumbnails and no endings; the numbers are kept for later.
    udNumberOfThumbs->setEnabled(!sequence);
    udTimeToEnd->setEnabled(!sequence);
    if (sequence) {
        ShowNumber(lblNumberOfThumbs, QStringLiteral("0"), true);
        ShowNumber(lblTimeToEnd, QStringLiteral("N/A"), true);
        return;
    }
    udNumberOfThumbs->setValue(Options.NumberOfThumbs);
    ShowNumber(lblNumberOfThumbs, QString::number(Options.NumberOfThumbs), false);
    udTimeToEnd->setValue(Options.TimeToEnd);
    ShowNumber(lblTimeToEnd, MinutesText(Options.TimeToEnd, 2), false);
}

void OptionsScreen::udNumberOfThumbs_Change()
{
    // The up-down ranges are small, so the value always fits in qint16.
    Options.NumberOfThumbs = qint16(udNumberOfThumbs->value());
    if (!Options.UseSequence) ShowNumber(lblNumberOfThumbs, QString::number(Options.NumberOfThumbs), false);
}

void OptionsScreen::udTimePerStage_Change()
{
    Options.TimePerStage = qint16(udTimePerStage->value());
    // TimePerStage is held in quarters: 6 shows "1.5" and 0 shows "0".
    ShowNumber(lblTimePerStage, MinutesText(Options.TimePerStage, 4), false);
}

void OptionsScreen::udTimeToEnd_Change()
{
    Options.TimeToEnd = qint16(udTimeToEnd->value());
    // While in sequence mode the label keeps showing "N/A". Only the field is updated.
    if (!Options.UseSequence) ShowNumber(lblTimeToEnd, MinutesText(Options.TimeToEnd, 2), false);
}

void OptionsScreen::optRecordQuality_Click(int index) { Options.RecordQuality = qint16(index); }

// The sample shows the font's own name in that font, at the stored size but at least 1 point. The
// stored 0x00BBGGRR colours go through BgrColour to become style-sheet colour names.
void OptionsScreen::ShowFontSample()
{
    QFont font(Options.TypeFontName);
    font.setPointSize(qMax<int>(1, Options.TypeFontSize));
    lblShowfont->setFont(font);
    lblShowfont->setText(Options.TypeFontName);
    lblShowfont->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                                   .arg(BgrColour(quint32(Options.TypeFontColour)).name(),
                                        BgrColour(quint32(Options.TypeBackColour)).name()));
}

void OptionsScreen::ChooseTypeFont()
{
    // The dialog starts at the font in use; Cancel changes nothing.
    QFontDialog dialog(this);
    dialog.setObjectName(QStringLiteral("cdbFonts"));
    dialog.setWindowTitle(tr("Set Font"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // A font this desktop lacks (Arial) is shown as the font that stands in for it.
    QFont start(QFontInfo(QFont(Options.TypeFontName)).family());
    start.setPointSize(qMax<int>(1, Options.TypeFontSize));
    dialog.setCurrentFont(start);
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont chosen = dialog.selectedFont();
    // A dialog answer with no family changes nothing.
    if (chosen.family().isEmpty()) return;
    // The font name is written into the options file, so names the file cannot hold are refused
    // before anything is stored.
    if (!FitsOptionsFile(chosen.family())) {
        StdMessageBox(tr("Fablewick can't use this font, because its name has a line break or a double "
                                     "quote (\") in it. Please choose another font."),
                      MsgIcon::Exclamation, tr("Fablewick file problem"));
        return;
    }
    Options.TypeFontName = chosen.family();
    // A font sized in pixels has no point size (pointSizeF is -1), so the old size is kept.
    // WholePoints rounds halves to even: 10.5 becomes 10 and 11.5 becomes 12.
    Options.TypeFontSize = WholePoints(chosen.pointSizeF() > 0 ? chosen.pointSizeF() : Options.TypeFontSize);
    ShowFontSample();
}

namespace {
// The colour dialog, starting at the colour in use; no answer on Cancel.
std::optional<QColor> AskColour(QWidget* parent, qint32 bgr, const QString& title)
{
    // Opens at the stored colour. An invalid selection counts as Cancel.
    QColorDialog dialog(BgrColour(quint32(bgr)), parent);
    dialog.setObjectName(QStringLiteral("cdbColour"));
    dialog.setWindowTitle(title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return chosen.isValid() ? std::optional(chosen) : std::nullopt;
}
}

void OptionsScreen::ChooseTypeFontColour()
{
    if (const auto colour = AskColour(this, Options.TypeFontColour, tr("Font colour"))) {
        // Stored as 0x00BBGGRR: RGB(255, 128, 0) becomes 0x000080FF.
        Options.TypeFontColour = BgrValue(*colour);
        ShowFontSample();
    }
}

void OptionsScreen::ChooseTypeBackColour()
{
    if (const auto colour = AskColour(this, Options.TypeBackColour, tr("Background"))) {
        Options.TypeBackColour = BgrValue(*colour);
        ShowFontSample();
    }
}

void OptionsScreen::Command1_Click()
{
    // "Save and use": a password is kept only in its stored form, and the typed text does
    // not stay in the box. "Use this" without any password is refused: the screen stays.
    const PasswordChoice choice =
        ChoosePasswordToKeep(txtPassword->text(), txtPasswordAgain->text(), Options.Password, Options.UsePassword);
    if (!choice.ok) {
        MyMessageBox(choice.title, choice.message, false, false, true);
        // Only mismatched entries are wiped. Otherwise the typing stays for the teacher to
        // correct.
        if (txtPassword->text() != txtPasswordAgain->text()) {
            txtPassword->clear();
            txtPasswordAgain->clear();
        }
        txtPassword->setFocus();
        return;
    }
    txtPassword->clear();
    txtPasswordAgain->clear();
    // A message that comes with an accepted choice is shown as a warning, and saving goes on.
    if (!choice.message.isEmpty()) StdMessageBox(choice.message, MsgIcon::Exclamation);
    Options.Password = choice.stored;
    // The clear voice switch is kept beside the options file, when that could be written.
    if (SaveOptions() && !VoiceSetting::Save())
        StdMessageBox(tr("Fablewick could not keep the clear voice setting in this file:\r\n%1\r\nIt "
                                     "applies until Fablewick is closed.")
                          .arg(VoiceSetting::SettingsFile()),
                      MsgIcon::Exclamation);
    // The menu that comes next speaks the language chosen.
    Language::InstallFor(Options.Language);
    ShowMenu();
    // WA_DeleteOnClose makes this close destroy the screen, so nothing may use it after this line.
    close();
}

void OptionsScreen::Command5_Click()
{
    // The screen stays loaded, with its changes in Options, while the network screen
    // shows; it hides only when that screen answers that it shows.
    const QPointer<OptionsScreen> self(this);
    if (ShowNetworking() && self) hide();
}

void OptionsScreen::ShowAgain()
{
    // Reads the folder again, so stories told while the screen was hidden appear.
    ListStories();
    show();
    raise();
    activateWindow();
}

void OptionsScreen::ListStories()
{
    // Read beside the screen: the names come into the list as the folder gives them.
    m_storyListing->Start(Options.SavedStoriesFolder);
    m_storyFill->Show(m_storyListing);
}

bool OptionsScreen::ListingStories() const { return m_storyListing->Busy(); }

void OptionsScreen::StoriesListed()
{
    // No saved story stays chosen for listening or typing once the folder is found.
    if (std::exchange(m_clearChosenOnceRead, false) && m_storyListing->FolderRead()) CurrentStoryFolder.clear();
    if (!m_exportWaits) return;
    m_exportWaits = false;
    unsetCursor();
    // A hidden screen, such as one behind the network screen, opens no export. The wait has
    // already ended.
    if (!isVisible()) return;
    // The story chosen stays chosen in the list read again.
    if (const auto found = lstGetStory->findItems(m_exportChosen, Qt::MatchExactly); !found.isEmpty())
        lstGetStory->setCurrentItem(found.first());
    // The chosen story goes to the export as its only preselection, or none when nothing was
    // selected.
    ShowExportStories(Options.SavedStoriesFolder, m_storyListing->Names(),
                      m_exportChosen.isEmpty() ? QStringList() : QStringList{m_exportChosen}, this);
}

QString OptionsScreen::SelectedStory() const
{
    // The first selected item's text, or empty when nothing is selected.
    const QList<QListWidgetItem*> selected = lstGetStory->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void OptionsScreen::comDeleteStory_Click()
{
    const QString name = SelectedStory();
    if (name.isEmpty()) {
        MyMessageBox(tr("Problem..."), tr("You need to choose a story from the list to delete."),
                     false, false, true);
        return;
    }
    MyMessageBox(tr("Delete Story..."), tr("Click Yes to delete %1").arg(name), true, true, false);
    // Only answer 0 goes on to the delete.
    if (MessageBoxResult != 0) return;
    const QString path = StoryFolderPath(Options.SavedStoriesFolder, name);
    // A symbolic link still goes on to be deleted even when ItemExists does not report its path.
    if (!ItemExists(path) && !QFileInfo(path).isSymLink()) {
        ListStories();   // gone already: the list catches up
        return;
    }
    // DeleteStoryFolder returns a problem only when the folder was not deleted. Plain words mean
    // the story is in use and are shown as they are.
    if (const auto problem = DeleteStoryFolder(path)) {
        if (!problem->plainWords.isEmpty()) {
            MyMessageBox(tr("Story being told"), problem->plainWords, false, false, true);
            return;
        }
        // Nothing of the story was deleted: the teacher is told what kept it.
        QString text = tr("Error %1 (%2) Fablewick couldn't delete that folder completely. It may contain "
                                      "system files like 'thumbs.db'")
                           .arg(problem->number).arg(problem->description);
        // The reason, when one is given, follows the error number and description.
        if (!problem->why.isEmpty()) text += tr("\r\n\r\nThe story was left as it was. ") + problem->why;
        StdMessageBox(text);
        return;
    }
    ListStories();
}

void OptionsScreen::comOpenStory_Click()
{
    const QString name = SelectedStory();
    if (name.isEmpty()) {
        MyMessageBox(tr("Problem..."), tr("You need to choose a story from the list to open."),
                     false, false, true);
        return;
    }
    OpenFolder(StoryFolderPath(Options.SavedStoriesFolder, name));
}

// The whole saved stories folder, path cleaned first.
void OptionsScreen::comOpenAll_Click() { OpenFolder(CleanPath(Options.SavedStoriesFolder)); }

void OptionsScreen::comExportStories_Click()
{
    // Stories told since the screen opened can be exported too: the export offers the
    // stories once the folder has been read again, and the screen answers meanwhile.
    m_exportChosen = SelectedStory();
    if (m_exportWaits) return;
    m_exportWaits = true;
    // The busy cursor stays until StoriesListed unsets it.
    setCursor(Qt::BusyCursor);
    ListStories();
}

void OptionsScreen::OpenFolder(const QString& path)
{
    // When the desktop cannot open the folder, the path is shown so it can be found by hand.
    if (OpenInShell(path)) return;
    StdMessageBox(tr("Fablewick could not open this folder on the desktop:\r\n%1\r\n"
                                 "You can open it yourself with the computer's file manager.")
                      .arg(path),
                  MsgIcon::Exclamation);
}

void OptionsScreen::closeEvent(QCloseEvent* e)
{
    // The desktop's close is "Save and use", the screen's only way out.
    if (SendDesktopCloseTo(e, this, [this] { Command1_Click(); })) return;
    QWidget::closeEvent(e);
}

void ShowOptionsAgain()
{
    // An existing screen is listed afresh and brought forward rather than made again.
    if (OptionsScreen* options = FindOne<OptionsScreen>())
        options->ShowAgain();
    else
        ShowOptions();
}

bool ShowOptions()
{
    // ShowOne makes the screen only when none exists. A new one is a child of the menu window and
    // is centred on the screen.
    return ShowOne<OptionsScreen>([] {
        auto* screen = new OptionsScreen(MenuWindow());
        CentreOnScreen(screen);
        return screen;
    });
}
