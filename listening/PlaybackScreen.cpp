/*
 * Builds the playback screen on StoryScreen: PlaybackTraits words and lays out the chooser, and
 * the constructor adds Play, Pause, Stop and Finished, key hints and a story-name label, and hands
 * Player the callbacks that hide and show them. Form_Load puts pictures on the buttons and opens
 * the chooser or the story in CurrentStoryFolder. Play, Pause and Stop drive MMControlPlayOnly
 * through Recording(); m_playRun lets Stop, Exit or Escape make a Play still starting give up.
 * timePics steps the pictures and notices the recording's end.
 */
#include "listening/PlaybackScreen.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "widgets/Units.h"
#include "widgets/Fonts.h"
#include "widgets/ArtCache.h"
#include "platform/modItemExist.h"
#include "listening/ClickImage.h"
#include "widgets/PlaybackLook.h"
#include "story/StoryFolder.h"
#include "platform/sound/MMControl.h"
#include "story/StoryHandle.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTimer>

namespace {
// Settings that StoryScreen reads to lay out and word the chooser for playback; its texts are
// translated under the PlaybackScreen context.
StoryScreenTraits PlaybackTraits()
{
    StoryScreenTraits t;
    t.formName = QStringLiteral("frmPlayStory");
    t.problemTitle = QCoreApplication::translate("PlaybackScreen", "Play Story Problem");
    t.panel = QRect(4080, 360, 4080, 5175);
    t.panelColour = PlaybackScreenColour;
    t.panelTip = QCoreApplication::translate("PlaybackScreen", "Click the story you want to hear");
    t.headingName = QStringLiteral("Label1");
    t.headingText = QCoreApplication::translate("PlaybackScreen", "Choose a story to listen to");
    t.headingPoints = 12.75;
    t.heading = QRect(0, 120, 3975, 495);
    t.list = QRect(960, 720, 2295, 2760);
    t.listTip = QCoreApplication::translate("PlaybackScreen", "Click the story you want to hear");
    t.chosenLabel = QRect(600, 3600, 2295, 735);
    t.okButton = QRect(960, 4320, 735, 615);
    t.okTip = QCoreApplication::translate("PlaybackScreen", "Listen to the story you clicked");
    t.backButton = QRect(2520, 4320, 735, 615);
    t.backTip = QCoreApplication::translate("PlaybackScreen", "Go back to the menu");
    t.chooseFirstText = QCoreApplication::translate("PlaybackScreen", "Click the story you want to hear in the list, then click the green tick.");
    t.keyboardHints = true;
    t.showPanelFirst = true;
    t.mainPic = QRect(1500, 480, 9000, 6375);
    t.showScreenWhileLoading = true;
    t.openRecordingAtLoad = false;
    t.listingErrorRoutine = QStringLiteral("GetStory");
    t.timingErrorRoutine = QStringLiteral("LoadNewStory");
    return t;
}
}

PlaybackScreen::PlaybackScreen()
    : StoryScreen(QStringLiteral("frmPlayStory"), tr("Play your story"), QStringLiteral("bg_playback"),
                  PlaybackScreenColour, VolumePanel::Screen::Playback, PlaybackTraits())
{
    // Play and Pause are ClickImages because their pictures show state; Stop and Finished are
    // ImageButtons with fixed up and down pictures.
    imgPlay = new ClickImage(this, QStringLiteral("imgPlay"));
    imgPlay->setGeometry(TwRect(3120, 6960, 1695, 1455));
    imgPlay->setToolTip(tr("Click to play this story"));
    imgPause = new ClickImage(this, QStringLiteral("imgPause"));
    imgPause->setGeometry(TwRect(5160, 6960, 1695, 1455));
    imgPause->setToolTip(tr("Click to pause or un-pause this story"));
    imgStop = new ImageButton(this, QStringLiteral("imgStop"));
    imgStop->setGeometry(TwRect(7200, 6960, 1695, 1455));
    imgStop->setToolTip(tr("Click to stop playing this story"));
    imgExit = new ImageButton(this, QStringLiteral("imgExit"));
    imgExit->setGeometry(TwRect(10350, 0, 1575, 450));   // clear of the right edge at every scale
    imgExit->setToolTip(tr("Go back to the menu"));
    // Finished stays hidden until ShowControlButtons shows it with the other controls.
    imgExit->hide();
    picVolControl->setToolTip(tr("Drag the bar to change the volume"));

    // Form_Load gives these hints their pictures only when keyboard support is on.
    imgEnterPlay = MakeKeyHint(this, "imgEnterPlay", TwRect(3480, 8520, 900, 450));
    imgP = MakeKeyHint(this, "imgP", TwRect(5760, 8520, 450, 450));
    imgEnterStop = MakeKeyHint(this, "imgEnterStop", TwRect(7560, 8520, 900, 450));
    imgLeftArrow = MakeKeyHint(this, "imgLeftArrow", TwRect(9960, 7200, 450, 450));
    imgRightArrow = MakeKeyHint(this, "imgRightArrow", TwRect(11280, 7200, 450, 450));
    imgEsc2 = MakeKeyHint(this, "imgEsc2", TwRect(11040, 480, 450, 450));
    // Over the picture's top edge, centred on it and clear of the Finished button.
    lblStoryName = new QLabel(this);
    lblStoryName->setObjectName(QStringLiteral("lblStoryName"));
    lblStoryName->setGeometry(TwRect(1650, 0, 8700, 480));
    lblStoryName->setAlignment(Qt::AlignCenter);
    lblStoryName->setFont(FwFont(QStringLiteral("Comic Sans MS"), 12, true));
    // A light label of its own, so the name reads clearly over the curtain's edge.
    lblStoryName->setStyleSheet(QStringLiteral("color: #212529; background-color: rgba(255, 248, 225, 235); "
                                               "border: 1px solid #c9a227; border-radius: 6px;"));
    lblStoryName->hide();
    // Raised above the widgets created before this line, which would otherwise stack over it.
    Player->picGetStory->raise();

    // Player decides when the controls show; these callbacks let it hide and show this screen's
    // own widgets.
    Player->hideControlButtons = [this] { HideControlButtons(); };
    Player->showControlButtons = [this] { ShowControlButtons(); };
    connect(imgPlay, &ClickImage::clicked, this, &PlaybackScreen::imgPlay_Click);
    connect(imgPause, &ClickImage::clicked, this, &PlaybackScreen::imgPause_Click);
    connect(imgStop, &ImageButton::activated, this, &PlaybackScreen::imgStop_MouseUp);
    connect(imgExit, &ImageButton::activated, this, &PlaybackScreen::imgExit_MouseUp);
    connect(timePics, &QTimer::timeout, this, &PlaybackScreen::timePics_Timer);
}

PlaybackScreen::~PlaybackScreen()
{
}

void PlaybackScreen::Form_Load()
{
    picVolControl->LoadVolume();
    if (Options.ChangeRes) setWindowTitle(QString());
    setKeyPreview(Options.KbdSupport);
    // Each hint's picture comes from ArtCache at the hint's own size; both Enter hints share one
    // picture.
    if (Options.KbdSupport) {
        const auto picture = [](QLabel* hint, const char* name) {
            hint->setPixmap(ArtCache::Picture(QLatin1String(name), hint->size()));
        };
        picture(imgEnterPlay, "imgEnter");
        picture(imgEnterStop, "imgEnter");
        picture(imgP, "imgP");
        picture(imgLeftArrow, "imgArrowLeft");
        picture(imgRightArrow, "imgArrowRight");
        picture(imgEsc2, "imgEsc");
    }
    ShowBackgroundChoice();
    PutButtonPicturesUp();
    imgStop->setPictures(ArtCache::Picture(QStringLiteral("imgStopUp"), imgStop->size()),
                         ArtCache::Picture(QStringLiteral("imgStopDown"), imgStop->size()));
    // Stopped so that no picture step runs while the chooser or the story is being set up.
    timePics->stop();
    Player->PrepareChooser();
    if (!CurrentStoryFolder.isEmpty()) {
        Player->LoadNewStory();
    } else {
        Player->GetStory();
    }
    imgExit->setPictures(ArtCache::Picture(QStringLiteral("imgFinishedUP"), imgExit->size()),
                         ArtCache::Picture(QStringLiteral("imgFinishedDOWN"), imgExit->size()));
}

void PlaybackScreen::PutButtonPicturesUp()
{
    // Every caller uses this to clear the down pictures of a play that ended, stopped or failed.
    imgPause->showPicture(QStringLiteral("imgPauseUp"));
    imgPlay->showPicture(QStringLiteral("imgPlayUp"));
    imgStop->showUp();
}

void PlaybackScreen::HideControlButtons()
{
    for (QWidget* w : std::initializer_list<QWidget*>{imgPause, imgPlay, imgStop, picVolControl, imgExit}) w->hide();
    for (QLabel* hint : {imgEnterPlay, imgP, imgEnterStop, imgLeftArrow, imgRightArrow, imgEsc2}) hint->hide();
    lblStoryName->hide();
}

void PlaybackScreen::ShowControlButtons()
{
    // imgEnterStop is left out here; ShowEnterUnder chooses which Enter hint shows once play
    // starts or stops.
    if (Options.KbdSupport) {
        for (QLabel* hint : {imgEsc2, imgEnterPlay, imgP, imgLeftArrow, imgRightArrow}) hint->show();
    }
    imgPause->show();
    imgPlay->show();
    imgStop->show();
    if (picVolControl->VolumeAvailable) picVolControl->show();
    imgExit->show();
    // A name too long for the line ends in "..."; the whole of it is in the tip.
    const QString name = StoryNameOf(CurrentStoryFolder);
    // The same room as in the constructor; the label is then narrowed to its text and centred in
    // it.
    const QRect room = TwRect(1650, 0, 8700, 480);
    // Two average character widths of padding on each side. For example, with a room 600 pixels
    // wide and a padding of 14, the name is elided to 572 pixels, and a 300-pixel name gives a
    // label 328 wide whose left edge is the room's centre minus 164.
    const int padding = lblStoryName->fontMetrics().averageCharWidth() * 2;
    const QString shown = lblStoryName->fontMetrics().elidedText(name, Qt::ElideRight, room.width() - 2 * padding);
    const int width = qMin(room.width(), lblStoryName->fontMetrics().horizontalAdvance(shown) + 2 * padding);
    lblStoryName->setGeometry(room.center().x() - width / 2, room.y() + 2, width, room.height() - 4);
    lblStoryName->setText(shown);
    lblStoryName->setToolTip(name);
    lblStoryName->setAccessibleName(name);
    lblStoryName->show();
    // The keys go to the screen, not to a control that would also act on them.
    setFocus();
}

void PlaybackScreen::ShowEnterUnder(bool play)
{
    if (!Options.KbdSupport) return;
    imgEnterPlay->setVisible(play);
    imgEnterStop->setVisible(!play);
}

void PlaybackScreen::imgPlay_Click()
{
    PlaybackState& s = State();
    // Play while paused resumes through Pause, which checks that the sound works again.
    if (s.IsPaused) {
        imgPause_Click();
        return;
    }
    if (s.IsPlaying) return;
    Player->ResetPictureSchedule();
    // A path ending in a slash names a folder, not a recording, so it counts as none.
    if (!HasStoryFile(s.RecordingPath) || s.RecordingPath.endsWith(QLatin1Char('/'))) {
        MyMessageBox(tr("Problem with your story..."),
                     tr("Could not find a recording to play for this story."), false, false, true);
        return;
    }
    MMControl* mm = MMControlPlayOnly;
    Recording().Open();
    // Each Play takes a new run number; Stop, Exit, Escape and another Play raise m_playRun, which
    // the wait below watches.
    const int run = ++m_playRun;
    // The screen may be gone by the time play is issued or the wait ends, so self is checked
    // before any member is used.
    const QPointer<PlaybackScreen> self(this);
    // The wait's condition holds once the screen is gone, a newer run has begun, or the device's
    // position has moved from 0.
    const bool started = RepeatUntil(
        [&] {
            mm->setCommand(QStringLiteral("play"));
            if (!self) return;
            PutButtonPicturesUp();
            Recording().MarkPlaying();
            imgPlay->showPicture(QStringLiteral("imgPlayDown"));
        },
        [&] { return !self || run != m_playRun || mm->Position() != 0; }, true);
    if (!self) return;
    // A false result for a run still current is reported as a failure; a run replaced by Stop or
    // Exit is left alone, since those have set the buttons themselves.
    if (!started && run == m_playRun) {
        // The recording never started to move: it cannot be played here.
        mm->setCommand(QStringLiteral("close"));
        s.IsPlaying = false;
        PutButtonPicturesUp();
        ReportPlayFailure();
        return;
    }
    // Once playing, the Enter hint moves under Stop, since Enter now stops.
    if (run == m_playRun) ShowEnterUnder(false);
}

void PlaybackScreen::imgPause_Click()
{
    PlaybackState& s = State();
    // The device gets the same pause command both to pause and to resume.
    const bool resuming = s.IsPaused;
    MMControlPlayOnly->setCommand(QStringLiteral("pause"));
    // The sound still does not work: the story stays paused at its place.
    if (resuming && MMControlPlayOnly->Mode() == MMControl::ModePaused) {
        TellSoundStopped();
        return;
    }
    // Reached when pausing, or when resuming took the device out of its paused mode.
    s.IsPaused = !s.IsPaused;
    imgPause->showPicture(s.IsPaused ? QStringLiteral("imgPauseDown") : QStringLiteral("imgPauseUp"));
}

void PlaybackScreen::KeepPlaceAfterLostSound()
{
    // The device is paused where the sound stopped: Pause (or Play) goes on from there.
    imgPause->showPicture(QStringLiteral("imgPauseDown"));
}

void PlaybackScreen::imgStop_MouseUp()
{
    // Raising m_playRun makes a Play still waiting to start stop waiting and skip its failure
    // report.
    ++m_playRun;
    PutButtonPicturesUp();
    Recording().StopAndRewind();
    ShowEnterUnder(true);
}

void PlaybackScreen::imgExit_MouseUp()
{
    // A Play still starting must not act on a screen being unloaded.
    ++m_playRun;
    Unload();
}

void PlaybackScreen::timePics_Timer()
{
    // When CloseAtEnd reports true the buttons go back to up and Enter back under Play; the
    // picture step runs on every tick either way.
    if (Recording().CloseAtEnd()) {
        PutButtonPicturesUp();
        ShowEnterUnder(true);
    }
    Player->PictureStep();
}

void PlaybackScreen::Form_KeyDown(int key)
{
    // Keys are tried in order: Escape, Enter on the chooser, P, the arrows on the volume bar, then
    // Enter on an open story.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QSlider* slider = picVolControl->Slider1;
    if (key == Qt::Key_Escape) {
        ++m_playRun;
        Unload();
    } else if (enter && Player->ChooserShows()) {
        Player->OpenChosenStory();
    } else if (key == Qt::Key_P && !imgP->isHidden()) {
        imgPause_Click();
    } else if (key == Qt::Key_Right && !picVolControl->isHidden() && slider->value() < 89) {
        slider->setValue(slider->value() + 10);
    } else if (key == Qt::Key_Left && !picVolControl->isHidden() && slider->value() > 9) {
        slider->setValue(slider->value() - 10);
    } else if (enter && !Player->ChooserShows()) {
        if (State().IsPlaying) {
            imgStop_MouseUp();
        } else {
            imgPlay_Click();
        }
    }
}

bool ShowPlayStory()
{
    return ShowStoryScreen<PlaybackScreen>();
}
