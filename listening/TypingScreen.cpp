/*
 * Runs the typing screen on top of StoryScreen. The constructor builds the play controls, the
 * loudness strip, the speed panel and the typing box, then wires them to the player, the keeper
 * and the recording. When the player reports a chosen story, StoryChosen fills the box with the
 * typing the keeper brings back, and the player's showControlButtons callback draws the strip and
 * shows the controls. Play, pause, back, stop and strip clicks all drive MMControlPlayOnly and the
 * PlaybackState from State(), while timePics_Timer moves the strip and the pictures on. Finished,
 * Form_Unload and the destructor flush the keeper so the typing is written before the screen goes.
 */
#include "listening/TypingScreen.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"
#include "platform/UserFolders.h"
#include "platform/modFiling.h"
#include "listening/ClickImage.h"
#include "listening/SpeedPanel.h"
#include "story/StoryFolder.h"
#include "story/TypingFiles.h"
#include "listening/LoudnessReader.h"
#include "listening/TypingKeeper.h"
#include "listening/TypingPrint.h"
#include "listening/TypingSpeed.h"
#include "listening/WaveformStrip.h"
#include "platform/sound/MMControl.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTextEdit>
#include <QTreeView>
#include <QTimer>
#include <QCoreApplication>

namespace {
// The settings handed to StoryScreen for this screen: the chooser panel's places, colour and
// texts, whether it shows first, and the lead texts and routine names used when listing or timing
// a story fails.
StoryScreenTraits TypingTraits()
{
    StoryScreenTraits t;
    t.formName = QStringLiteral("frmTypeIt");
    t.problemTitle = QCoreApplication::translate("TypingScreen", "Type Story Problem");
    t.panel = QRect(4920, 1920, 3375, 4935);
    t.panelColour = 0x00C0C0FF;
    t.panelTip = QCoreApplication::translate("TypingScreen", "Choose the story you want to type out");
    t.headingName = QStringLiteral("Label2");
    t.headingText = QCoreApplication::translate("TypingScreen", "Choose a story to type");
    t.headingPoints = 14.25;
    t.heading = QRect(0, 120, 3255, 375);
    t.list = QRect(480, 600, 2295, 2760);
    t.listTip = QCoreApplication::translate("TypingScreen", "Choose the story you want to type out");
    t.chosenLabel = QRect(480, 3360, 2295, 735);
    t.okButton = QRect(480, 4080, 735, 615);
    t.okTip = QCoreApplication::translate("TypingScreen", "Click to start typing your story");
    t.backButton = QRect(2040, 4080, 735, 615);
    t.backTip = QCoreApplication::translate("TypingScreen", "Click to go back to the menu");
    t.chooseFirstText =
        QCoreApplication::translate("TypingScreen", "Click the story you want to type out in the list, then click the green tick.");
    t.keyboardHints = false;
    t.showPanelFirst = false;
    t.mainPic = QRect(480, 120, 3600, 2550);
    t.showScreenWhileLoading = false;
    t.openRecordingAtLoad = true;
    t.listingErrorLead = QCoreApplication::translate("TypingScreen", "Had a problem with that story, please choose another. ");
    t.listingErrorRoutine = QStringLiteral("UpDateStoryList");
    t.timingErrorLead = QCoreApplication::translate("TypingScreen", "Sorry - could not load that story, please try another. ");
    t.timingErrorRoutine = QStringLiteral("GetTiming");
    return t;
}

// The tip is translated here in the "TypingScreen" context, so callers pass it untranslated,
// marked with QT_TRANSLATE_NOOP in that same context so the translation tools find it.
ClickImage* MakeButton(QWidget* parent, const char* name, const QRect& place, const char* tip)
{
    auto* b = new ClickImage(parent, QLatin1String(name));
    b->setGeometry(place);
    b->setToolTip(QCoreApplication::translate("TypingScreen", tip));
    return b;
}

// Like MakeButton, but the up and down pictures come from ArtCache at the button's own size, which
// is why setGeometry must come before setPictures; the object name also serves as the accessible
// name.
ImageButton* MakeImageButton(QWidget* parent, const char* name, const QRect& place, const char* tip,
                             const char* up, const char* down)
{
    auto* b = new ImageButton(parent, QLatin1String(name));
    b->setGeometry(place);
    b->setToolTip(QCoreApplication::translate("TypingScreen", tip));
    b->setPictures(ArtCache::Picture(QLatin1String(up), b->size()),
                   ArtCache::Picture(QLatin1String(down), b->size()));
    b->setAccessibleName(QLatin1String(name));
    return b;
}
}

// Every widget is made here; the typing box, the strip and the Finished button stay hidden until a
// story is chosen, and the play controls until the player asks for them.
TypingScreen::TypingScreen()
    : StoryScreen(QStringLiteral("frmTypeIt"), tr("Type your story"), QStringLiteral("bg_typing"),
                  0x00C0C0FF, VolumePanel::Screen::Typing, TypingTraits())
{
    imgBackBack = MakeButton(this, "imgBackBack", TwRect(4560, 120, 735, 735), QT_TRANSLATE_NOOP("TypingScreen", "Back 20 seconds"));
    imgBack = MakeButton(this, "imgBack", TwRect(5520, 120, 735, 735), QT_TRANSLATE_NOOP("TypingScreen", "Back 10 seconds"));
    imgPause = MakeButton(this, "imgPause", TwRect(6480, 120, 735, 735), QT_TRANSLATE_NOOP("TypingScreen", "Pause and back 5 seconds"));
    imgPlay = MakeButton(this, "imgPlay", TwRect(7440, 120, 735, 735), QT_TRANSLATE_NOOP("TypingScreen", "Play "));
    imgStop = MakeButton(this, "imgStop", TwRect(8400, 120, 735, 735), "Stop");

    shapeButtonBack = new QFrame(this);
    shapeButtonBack->setObjectName(QStringLiteral("shapeButtonBack"));
    shapeButtonBack->setGeometry(TwRect(5160, 3120, 6615, 615));   // the buttons' panel below
    shapeButtonBack->setStyleSheet(QStringLiteral("#shapeButtonBack { background-color: %1; border: 1px solid %2; "
                                                  "border-radius: 8px; }")
                                       .arg(BgrColour(0x00C0C0FF).name(), BgrColour(0x008080FF).name()));
    // Copy, Save and Print spread evenly over their panel, with as much room at its ends
    // as between them, and centred on it from top to bottom.
    const QRect buttonBack(5160, 3120, 6615, 615);
    const QSize buttonSize(1950, 450);
    // With the numbers above: (6615 - 3 * 1950) / 4 = 765 / 4 = 191 by integer division, so the
    // buttons start at x 5351, 7492 and 9633, each at y 3120 + (615 - 450) / 2 = 3202.
    const int gap = (buttonBack.width() - 3 * buttonSize.width()) / 4;
    const auto place = [&](int i) {
        return TwRect(buttonBack.x() + gap + i * (buttonSize.width() + gap),
                      buttonBack.y() + (buttonBack.height() - buttonSize.height()) / 2, buttonSize.width(),
                      buttonSize.height());
    };
    imgCopy = MakeImageButton(this, "imgCopy", place(0), QT_TRANSLATE_NOOP("TypingScreen", "Copy your typing to the clipboard"), "imgCopyUp",
                              "imgCopyDOWN");
    imgSave = MakeImageButton(this, "imgSave", place(1), QT_TRANSLATE_NOOP("TypingScreen", "Save what you have typed"), "imgSaveUP", "imgSaveDOWN");
    imgPrint = MakeImageButton(this, "imgPrint", place(2), QT_TRANSLATE_NOOP("TypingScreen", "Print out what you have typed"), "imgPrintUP",
                               "imgPrintDOWN");

    // Taller than a progress bar, so the loudness can be seen; the typing area gives way.
    pbWhereAreWe = new WaveformStrip(this);
    pbWhereAreWe->setGeometry(TwRect(480, 3780, 11295, 540));

    picSpeed = new SpeedPanel(this);

    txtTypeMe = new QTextEdit(this);
    txtTypeMe->setObjectName(QStringLiteral("txtTypeMe"));
    txtTypeMe->setGeometry(TwRect(480, 4380, 11295, 4275));
    txtTypeMe->setToolTip(tr("Type your story here"));
    txtTypeMe->setAccessibleName(tr("Type your story here"));
    // What is typed is plain text: it is what the files, the printout and the copy hold.
    txtTypeMe->setAcceptRichText(false);
    // Tab leads on to the buttons, so that the keys alone can leave the screen.
    txtTypeMe->setTabChangesFocus(true);

    imgFinished = MakeImageButton(this, "imgFinished", TwRect(10350, 0, 1575, 450), QT_TRANSLATE_NOOP("TypingScreen", "Go back to the menu"),
                                  "imgFinishedUP", "imgFinishedDOWN");

    Label1 = new QLabel(tr("You can use the Escape key to pause and un-pause."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwRect(120, 8700, 3975, 255));   // clear of the window's edges
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, BgrColour(0x00C0C0FF));
    Label1->setPalette(pal);
    Label1->setFont(FwFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The substitute font runs wider than the one the label was measured for: the whole hint shows.
    Label1->resize(qMax(Label1->width(), Label1->sizeHint().width()), Label1->height());

    // The chooser is what the pupil sees first; StoryChosen shows these three once there is a
    // story to type.
    for (QWidget* w : std::initializer_list<QWidget*>{txtTypeMe, pbWhereAreWe, imgFinished}) w->hide();
    picVolControl->setToolTip(tr("Slide the bar to change the volume"));
    // Widgets made later are drawn above earlier siblings, so the chooser panel is raised again
    // over everything this constructor has just added.
    Player->picGetStory->raise();

    Keeper = new TypingKeeper(this);
    Loudness = new LoudnessReader(this);
    // The strip keeps the length ShowControlButtons gave it and only takes the new outline; the
    // other two arguments of the signal are not used here.
    connect(Loudness, &LoudnessReader::outlineRead, this,
            [this](const QList<float>& outline, int, bool) { pbWhereAreWe->setRecording(outline, pbWhereAreWe->length()); });
    // Besides the message, the flag set here is what makes Finished ask whether the pupil has
    // saved before leaving.
    Keeper->onFailure = [this] {
        m_typingNotKept = true;
        MyMessageBox(tr("Type your story"),
                     tr("Fablewick could not keep a copy of your typing with your story. "
                                    "Use the Save button to keep what you type."),
                     false, false, true);
    };
    Keeper->onUnreadable = [](const QString& aside) {
        MyMessageBox(tr("Your earlier typing"),
                     aside.isEmpty()
                         ? tr("The typing kept with this story could not be read. It has been left as it "
                                          "is, and what you type now is kept in a file of its own. Ask your teacher "
                                          "to look at it.")
                         : tr("The typing kept with this story could not be read, so it has been put "
                                          "aside as \"%1\" in the story's folder. Ask your teacher to look at it. "
                                          "What you type now is kept as usual.")
                               .arg(aside),
                     false, false, true);
    };
    Keeper->onOwnFile = [](const QString& own) {
        MyMessageBox(tr("Someone else is typing this story"),
                     tr("Someone else is typing this story at the same time. So that nobody's typing is "
                                    "lost, yours is now kept in a file of its own, \"%1\", in the story's folder.")
                         .arg(own),
                     false, false, true);
    };
    Keeper->onFollowed = [this](const QString& folder) { Player->FollowStory(folder); };

    // The player calls these two as the chooser comes and goes, so the controls follow it without
    // the player knowing this screen's widgets.
    Player->hideControlButtons = [this] { HideControlButtons(); };
    Player->showControlButtons = [this] { ShowControlButtons(); };
    connect(Player, &StoryPlayer::storyChosen, this, &TypingScreen::StoryChosen);
    connect(imgPlay, &ClickImage::clicked, this, &TypingScreen::imgPlay_Click);
    connect(imgPause, &ClickImage::clicked, this, &TypingScreen::imgPause_Click);
    // The pressed picture shows only while playing, matching GoBack, which does nothing when the
    // recording is not playing.
    connect(imgBack, &ClickImage::mouseDown, this, [this] {
        if (State().IsPlaying) imgBack->showPicture(QStringLiteral("imgTypeBackDown"));
    });
    connect(imgBack, &ClickImage::mouseUp, this, &TypingScreen::imgBack_MouseUp);
    connect(imgBackBack, &ClickImage::mouseDown, this, [this] {
        if (State().IsPlaying) imgBackBack->showPicture(QStringLiteral("imgTypeBackBackDown"));
    });
    connect(imgBackBack, &ClickImage::mouseUp, this, &TypingScreen::imgBackBack_MouseUp);
    connect(imgStop, &ClickImage::mouseDown, this, [this] { imgStop->showPicture(QStringLiteral("imgTypeStopDown")); });
    connect(imgStop, &ClickImage::mouseUp, this, &TypingScreen::imgStop_MouseUp);
    connect(imgCopy, &ImageButton::activated, this, &TypingScreen::Copy);
    connect(imgSave, &ImageButton::activated, this, &TypingScreen::Save);
    connect(imgPrint, &ImageButton::activated, this, &TypingScreen::Print);
    connect(imgFinished, &ImageButton::activated, this, &TypingScreen::Finished);
    connect(timePics, &QTimer::timeout, this, &TypingScreen::timePics_Timer);
    // Each change of the text reaches the keeper; StoryChosen blocks this signal while it puts the
    // earlier typing back, so restoring it does not count as a change.
    connect(txtTypeMe, &QTextEdit::textChanged, Keeper, &TypingKeeper::Changed);
    connect(picSpeed, &SpeedPanel::speedChosen, this, &TypingScreen::SpeedChosen);
    // A drag only shows the picture for that moment and holds the pictures there; playing moves
    // only when the strip reports a chosen position, which also lets the pictures move again.
    connect(pbWhereAreWe, &WaveformStrip::positionDragged, this, [this](qint64 ms) {
        Player->HoldPictures = true;
        Player->ShowPictureFor(ms);
    });
    connect(pbWhereAreWe, &WaveformStrip::positionChosen, this, [this](qint64 ms) {
        Player->HoldPictures = false;
        PlayFrom(ms);
    });
}

TypingScreen::~TypingScreen()
{
    // Whatever is left is written; the screen is going, so nothing is shown now.
    Keeper->onFailure = nullptr;
    Keeper->onOwnFile = nullptr;
    Keeper->onFollowed = nullptr;
    Keeper->Flush();
}

// The volume is loaded first; the key preview makes Form_KeyDown see keys meant for the child
// widgets; the timer is stopped so no picture step runs before a story is playing.
void TypingScreen::Form_Load()
{
    picVolControl->LoadVolume();
    if (Options.ChangeRes) setWindowTitle(QString());
    setKeyPreview(true);
    PutButtonPicturesUp();
    timePics->stop();
    Player->PrepareChooser();
    ShowBackgroundChoice();
    {
        // The speed this pupil chose last time; it is not chosen again by being shown.
        const QSignalBlocker quiet(picSpeed);
        // With signals blocked, SpeedChosen does not run, so the speed is not written back; the
        // device is given it directly on the next line instead.
        picSpeed->setSpeed(TypingSpeed::Remembered());
    }
    MMControlPlayOnly->setSpeed(picSpeed->speed());
    picSpeed->showKeyHints(Options.KbdSupport);
    Player->GetStory();
    // A font size of zero or below in the options falls back to 12 points.
    QFont font = FwFont(Options.TypeFontName, Options.TypeFontSize > 0 ? Options.TypeFontSize : 12);
    txtTypeMe->setFont(font);
    // The font is set on the document as well as on the widget, so the text StoryChosen puts in
    // later is drawn in it too.
    txtTypeMe->document()->setDefaultFont(font);
    QPalette pal = txtTypeMe->palette();
    pal.setColor(QPalette::Base, BgrColour(quint32(Options.TypeBackColour)));
    pal.setColor(QPalette::Text, BgrColour(quint32(Options.TypeFontColour)));
    txtTypeMe->setPalette(pal);
    // setTextColor sets the colour of the cursor's current format, which is what new typing takes;
    // StoryChosen sets it again after replacing the text.
    txtTypeMe->setTextColor(BgrColour(quint32(Options.TypeFontColour)));
}

// Returns all five play buttons to their up pictures; called after any change of playing state so
// no button is left looking pressed.
void TypingScreen::PutButtonPicturesUp()
{
    imgPause->showPicture(QStringLiteral("imgRecordPauseUp"));
    imgPlay->showPicture(QStringLiteral("imgTypePlayUp"));
    imgStop->showPicture(QStringLiteral("imgTypeStopUp"));
    imgBack->showPicture(QStringLiteral("imgTypeBackUp"));
    imgBackBack->showPicture(QStringLiteral("imgTypeBackBackUp"));
}

void TypingScreen::HideControlButtons()
{
    // The typing box, the strip and Finished are not in this list: they keep whatever StoryChosen
    // gave them.
    for (QWidget* w : std::initializer_list<QWidget*>{imgPause, imgPlay, imgStop, imgBack, imgBackBack, picVolControl,
                                                      imgCopy, imgSave, imgPrint, shapeButtonBack, picSpeed})
        w->hide();
}

void TypingScreen::ShowControlButtons()
{
    // The loudness is drawn as it is read, beside the screen.
    pbWhereAreWe->setRecording({}, MMControlPlayOnly->Length());
    Loudness->read(State().RecordingPath, pbWhereAreWe->width());
    QList<qint64> changes;
    // The change points are counted from 1 up to ChangeCount inclusive: with three changes,
    // ChangeMs(1), ChangeMs(2) and ChangeMs(3) become the marks.
    for (int i = 1; i <= State().ChangeCount(); ++i) changes << State().ChangeMs(i);
    pbWhereAreWe->setMarks(changes);
    pbWhereAreWe->setPosition(0);
    for (QWidget* w : std::initializer_list<QWidget*>{shapeButtonBack, imgPause, imgPlay, imgStop, imgBack,
                                                      imgBackBack, imgCopy, imgSave, imgPrint, picSpeed})
        w->show();
    // The volume panel shows only when LoadVolume found a speakers control; the other controls
    // always show.
    if (picVolControl->VolumeAvailable) picVolControl->show();
    imgCopy->showUp();
    imgSave->showUp();
    imgPrint->showUp();
}

void TypingScreen::StoryChosen()
{
    // The typing kept from an earlier time comes back; it is kept again as it changes.
    const QString kept = Keeper->Begin(CurrentStoryFolder, [this] { return txtTypeMe->toPlainText(); });
    {
        const QSignalBlocker quiet(txtTypeMe);
        txtTypeMe->setPlainText(kept);
        // The cursor goes to the end so the pupil carries on after what was already typed.
        txtTypeMe->moveCursor(QTextCursor::End);
        // setPlainText drops the character format, so the option's colour is set again for new
        // typing.
        txtTypeMe->setTextColor(BgrColour(quint32(Options.TypeFontColour)));
    }
    txtTypeMe->show();
    pbWhereAreWe->show();
    txtTypeMe->setFocus();
    imgFinished->showUp();
    imgFinished->show();
}

// Sends "play" through RepeatUntil until the device reports playing in timesInARow checks in a
// row; a check that finds it not playing sets the count back to zero. With timesInARow 2, the
// checks playing, stopped, playing, playing succeed on the fourth.
bool TypingScreen::PlayUntilPlaying(int timesInARow)
{
    MMControl* mm = MMControlPlayOnly;
    int inARow = 0;
    return RepeatUntil([&] { mm->setCommand(QStringLiteral("play")); },
                       [&] {
                           inARow = mm->Mode() == MMControl::ModePlaying ? inARow + 1 : 0;
                           return inARow >= timesInARow;
                       },
                       false);
}

// A press while paused resumes, as the pause button would; a press while already playing does
// nothing. Otherwise the picture schedule is reset, the recording opened and "play" sent until the
// device plays.
void TypingScreen::imgPlay_Click()
{
    PlaybackState& s = State();
    if (s.IsPaused && s.IsPlaying) {
        imgPause_Click();
        return;
    }
    // A pause left over from a recording that has since run to its end starts afresh.
    s.IsPaused = false;
    if (s.IsPlaying) return;
    Player->ResetPictureSchedule();
    MMControl* mm = MMControlPlayOnly;
    Recording().Open();
    // self turns null if the screen is destroyed while RepeatUntil runs; each step checks it
    // before touching the screen's widgets or state.
    const QPointer<TypingScreen> self(this);
    const bool started = RepeatUntil(
        [&] {
            mm->setCommand(QStringLiteral("play"));
            if (!self) return;
            PutButtonPicturesUp();
            Recording().MarkPlaying();
            imgPlay->showPicture(QStringLiteral("imgTypePlayDown"));
        },
        [&] { return !self || !s.IsPlaying || mm->Mode() == MMControl::ModePlaying; }, true);
    // A failure is reported only when playing was still wanted and the screen still exists.
    if (!self || started || !s.IsPlaying) return;
    s.IsPlaying = false;
    PutButtonPicturesUp();
    ReportPlayFailure();
}

void TypingScreen::imgPause_Click()
{
    // Pause acts only while playing: a first press pauses and steps back 5 seconds, a second press
    // resumes.
    PlaybackState& s = State();
    if (!s.IsPlaying) return;
    MMControl* mm = MMControlPlayOnly;
    if (s.IsPaused) {
        // Resume; the device plays on from the restart point set when it was paused. It
        // plays at once or not at all: asking again only keeps the pupil waiting.
        mm->setCommand(QStringLiteral("play"));
        s.IsPaused = false;
        imgPause->showPicture(QStringLiteral("imgRecordPauseUp"));
        if (mm->Mode() == MMControl::ModePlaying) return;
        // A recording file that is gone cannot play at all, so playing ends and the failure is
        // reported rather than keeping the pause.
        if (!QFile::exists(s.RecordingPath)) {
            s.IsPlaying = false;
            PutButtonPicturesUp();
            ReportPlayFailure();
            return;
        }
        // The sound does not work yet: the pupil's place is kept for the next Play.
        s.IsPaused = true;
        imgPause->showPicture(QStringLiteral("imgRecordPauseDown"));
        TellSoundStopped();
        return;
    }
    s.IsPaused = true;
    imgPause->showPicture(QStringLiteral("imgRecordPauseDown"));
    // Stepping back 5000 ms means the pupil hears the last 5 seconds again on resume.
    Recording().StopAndStepBack(5000);
}

void TypingScreen::KeepPlaceAfterLostSound()
{
    // As a pause, but the next play starts where the sound stopped, not 5 seconds before.
    imgPause->showPicture(QStringLiteral("imgRecordPauseDown"));
    Recording().StopAndStepBack(0);
}

// Steps back ms while playing, beeps, then sends "play" until two checks in a row find it playing.
// upAtFirstPlay picks when the button's up picture returns: false puts it up before stepping back,
// true at the first check that finds it playing. Either way it is put up again after the loop, and
// a failure stops playing and is reported.
void TypingScreen::GoBack(qint64 ms, ClickImage* button, const QString& upPicture, bool upAtFirstPlay)
{
    PlaybackState& s = State();
    if (!s.IsPlaying) return;
    if (!upAtFirstPlay) button->showPicture(upPicture);
    MMControl* mm = MMControlPlayOnly;
    Recording().StopAndStepBack(ms);
    QApplication::beep();
    int inARow = 0;
    const bool playing = RepeatUntil([&] { mm->setCommand(QStringLiteral("play")); },
                                     [&] {
                                         const bool now = mm->Mode() == MMControl::ModePlaying;
                                         if (now && upAtFirstPlay) button->showPicture(upPicture);
                                         inARow = now ? inARow + 1 : 0;
                                         return inARow >= 2;
                                     },
                                     false);
    button->showPicture(upPicture);
    if (!playing) {
        s.IsPlaying = false;
        PutButtonPicturesUp();
        ReportPlayFailure();
    }
}

// Back 10 seconds, its button up at once.
void TypingScreen::imgBack_MouseUp()
{
    GoBack(10000, imgBack, QStringLiteral("imgTypeBackUp"), false);
}

// Back 20 seconds, its button held down until the sound plays again.
void TypingScreen::imgBackBack_MouseUp()
{
    GoBack(20000, imgBackBack, QStringLiteral("imgTypeBackBackUp"), true);
}

// mouseDown showed the stop button pressed; putting all pictures up also clears it before the
// recording stops and goes back to its start.
void TypingScreen::imgStop_MouseUp()
{
    PutButtonPicturesUp();
    Recording().StopAndRewind();
}

// On each tick, a recording that has run to its end is closed and the buttons put up; then the
// strip follows the device's position and the pictures take their next step.
void TypingScreen::timePics_Timer()
{
    if (Recording().CloseAtEnd()) {
        PutButtonPicturesUp();
        // A pause given in the moment before the end was noticed ends with the playing.
        State().IsPaused = false;
    }
    pbWhereAreWe->setPosition(MMControlPlayOnly->Position());
    Player->PictureStep();
}

// Plays from ms after a click on the strip: a pause is dropped, the device is stopped, the start
// set, and one check that finds it playing is enough here.
void TypingScreen::PlayFrom(qint64 ms)
{
    PlaybackState& s = State();
    MMControl* mm = MMControlPlayOnly;
    if (mm->Mode() == MMControl::ModeNotOpen) Recording().Open();   // closed when it last ran to its end
    if (s.IsPaused) {
        s.IsPaused = false;
        imgPause->showPicture(QStringLiteral("imgRecordPauseUp"));
    }
    mm->setWait(true);
    mm->setCommand(QStringLiteral("stop"));
    // A moment before the start is clamped to 0: a drag ending at -300 ms plays from 0.
    mm->setFrom(qMax<qint64>(0, ms));
    if (!PlayUntilPlaying(1)) {
        s.IsPlaying = false;
        PutButtonPicturesUp();
        ReportPlayFailure();
        return;
    }
    // Only once the device plays does the screen count as playing and the play button show
    // pressed.
    s.IsPlaying = true;
    imgPlay->showPicture(QStringLiteral("imgTypePlayDown"));
    pbWhereAreWe->setPosition(mm->Position());
}

void TypingScreen::SpeedChosen(double speed)
{
    // The device takes the new speed at once, before it is stored.
    MMControlPlayOnly->setSpeed(speed);
    // A choice that cannot be kept still holds for now.
    TypingSpeed::Remember(speed);
}

void TypingScreen::Copy()
{
    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard is cleared first, so only the plain text is left on it, not any earlier
    // formats.
    clipboard->clear();
    clipboard->setText(txtTypeMe->toPlainText());
}

void TypingScreen::Save()
{
    // The pupil's own documents, not the program's story folders, with the story's name.
    const QString documents = GetSpecialFolder(CSIDL_PERSONAL);
    // When no documents folder is found, the dialog opens in the home folder.
    QFileDialog dialog(this, tr("Save your typing"), documents.isEmpty() ? QDir::homePath() : documents,
                       tr("Plain Text File (.txt) (*.txt)"));
    dialog.setObjectName(QStringLiteral("cdbSaveText"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, not the platform's, so the resize and the column setting below reach it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(StoryNameOf(CurrentStoryFolder) + QStringLiteral(".txt"));
    // Wide enough that names and dates show whole.
    dialog.resize(qMax(dialog.width(), 720), qMax(dialog.height(), 440));
    // "treeView" is the detail view inside Qt's file dialog; when it is not found the columns are
    // left as they are.
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A cancelled dialog leaves the name empty; OkToWrite decides whether anything is written.
    const QString name = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (!OkToWrite(name, false)) return;
    if (!WriteTypingFile(name, txtTypeMe->toPlainText())) {
        MyMessageBox(tr("Save your typing"),
                     tr("Sorry - your typing could not be saved in that file. Please choose another."),
                     false, false, true);
        return;
    }
    MyMessageBox(tr("Your typing is saved"),
                 tr("Your typing is saved as \"%1\" in the folder %2.")
                     .arg(QFileInfo(name).fileName(), QDir::toNativeSeparators(QFileInfo(name).absolutePath())),
                 false, false, true);
}

void TypingScreen::Print()
{
    // Only the two failures show a message; a printout gives none.
    switch (PrintTyping(*txtTypeMe, StoryNameOf(CurrentStoryFolder))) {
    case PrintOutcome::Printed: break;
    case PrintOutcome::NoPrinter:
        MyMessageBox(tr("Print"),
                     tr("There is no printer to print on. Ask your teacher to set up a printer."), false,
                     false, true);
        break;
    case PrintOutcome::Failed:
        MyMessageBox(tr("Print"), tr("Sorry - the printer could not print your typing."),
                     false, false, true);
        break;
    }
}

// Playing is stopped first. Flush comes before the flag is read because a failed last write calls
// onFailure, which sets m_typingNotKept; when the typing was kept, the screen closes without
// asking.
void TypingScreen::Finished()
{
    if (State().IsPlaying) imgStop_MouseUp();
    // The typing is kept with the story: only when it could not be is there anything to lose.
    Keeper->Flush();
    if (!m_typingNotKept) {
        Unload();
        return;
    }
    MyMessageBox(tr("Have you saved your story?"),
                 tr("Click Yes if you have and you want to go to the menu screen. Click No to go back "
                                "and save your story."),
                 true, true, false);
    // A result of 1 keeps the pupil on the screen to save; any other leaves.
    if (MessageBoxResult == 1) return;
    Unload();
}

void TypingScreen::DesktopClose()
{
    if (Player->ChooserShows())
        Unload();
    else
        Finished();
}

void TypingScreen::Form_KeyDown(int key)
{
    // Escape pauses or resumes through imgPause_Click, which ignores it when nothing is playing.
    if (key == Qt::Key_Escape) {
        imgPause_Click();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Player->ChooserShows() &&
               Player->lstGetStory->hasFocus()) {
        // Enter on the list opens the story chosen there, as OK does.
        Player->OpenChosenStory();
    }
    // The speed keys are checked after the keys above, and act only with keyboard support on and
    // the speed panel showing.
    if (!Options.KbdSupport || picSpeed->isHidden()) return;
    if (key == SpeedPanel::SlowerKey) picSpeed->slower();
    if (key == SpeedPanel::FasterKey) picSpeed->faster();
}

// The typing is written before the base unload takes the screen down.
void TypingScreen::Form_Unload()
{
    Keeper->Flush();
    StoryScreen::Form_Unload();
}

bool ShowTypeIt()
{
    return ShowStoryScreen<TypingScreen>();
}
