/*
 * Builds and runs the story chooser and picture player that the listening screens share.
 * PrepareChooser takes over or starts the listing of the saved stories folder, and GetStory shows
 * the panel and fills the list. OK leads through OpenChosenStory to LoadNewStory, which checks the
 * folder and timing file, opens the recording when the traits ask, shows picture 0 and starts
 * State's schedule. From then on FollowRecording, reached through PictureStep, each device move
 * and the one-shot change timer, steps the schedule at the device position and arms the timer for
 * the next change. Pictures are read by PictureAhead workers: one that is not ready yet is kept in
 * m_wantedIndex and m_wantedPath until pictureReady brings it to PictureRead.
 */
#include "listening/StoryPlayer.h"
#include "widgets/ShownItemList.h"
#include "widgets/ListKeys.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "formats/PictureFile.h"
#include "story/StoryHandle.h"
#include "story/StoryPicture.h"
#include "formats/PictureFit.h"
#include "widgets/PictureButton.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"
#include "widgets/PanelHeading.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "listening/PictureAhead.h"
#include "widgets/RowHeights.h"
#include "story/StoryFolder.h"
#include "widgets/StoryListFill.h"
#include "story/StoryTiming.h"
#include "platform/sound/MMControl.h"
#include "story/StoryListing.h"
#include "story/StoryManagement.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <cmath>

namespace {
// The art is fetched at the label's current size, so the label's geometry must be set before this.
void SetPicture(QLabel* label, const char* name)
{
    label->setPixmap(ArtCache::Picture(QLatin1String(name), label->size()));
}

void SetButtonPictures(ImageButton* button, const char* up, const char* down)
{
    // Both pictures are fetched at the button's size, so setGeometry must come first; the object
    // name doubles as the screen reader's name.
    button->setPictures(ArtCache::Picture(QLatin1String(up), button->size()),
                        ArtCache::Picture(QLatin1String(down), button->size()));
    button->setAccessibleName(button->objectName());
}
}

QLabel* MakeKeyHint(QWidget* parent, const char* name, const QRect& place)
{
    auto* hint = new QLabel(parent);
    hint->setObjectName(QLatin1String(name));
    hint->setGeometry(place);
    // Scaled contents stretch the key's art over the given rectangle; the hint stays hidden until
    // PrepareChooser shows it with keyboard support on.
    hint->setScaledContents(true);
    hint->setAccessibleName(PictureButton::KeyHintName(hint->objectName()));
    hint->hide();
    return hint;
}

StoryPlayer::StoryPlayer(QWidget* screen, const StoryScreenTraits& traits)
    : QObject(screen), m_screen(screen), m_traits(traits)
{
    setObjectName(QStringLiteral("StoryPlayer"));

    imgMainPic = new QLabel(screen);
    imgMainPic->setObjectName(QStringLiteral("imgMainPic"));
    // The traits give twips, and TwRect turns them into pixels, as for every other control here.
    imgMainPic->setGeometry(TwRect(traits.mainPic.x(), traits.mainPic.y(), traits.mainPic.width(),
                                   traits.mainPic.height()));
    imgMainPic->setScaledContents(true);

    picGetStory = new QFrame(screen);
    picGetStory->setObjectName(QStringLiteral("picGetStory"));
    picGetStory->setGeometry(TwRect(traits.panel.x(), traits.panel.y(), traits.panel.width(), traits.panel.height()));
    picGetStory->setToolTip(traits.panelTip);
    picGetStory->setAutoFillBackground(true);
    QPalette pal = picGetStory->palette();
    pal.setColor(QPalette::Window, BgrColour(traits.panelColour));
    picGetStory->setPalette(pal);
    picGetStory->setFrameShape(QFrame::Box);

    imgPicBoxBackground = new QLabel(picGetStory);
    imgPicBoxBackground->setObjectName(QStringLiteral("imgPicBoxBG"));
    // Covers the whole panel; PrepareChooser lowers it under the other controls when a background
    // is shown.
    imgPicBoxBackground->setGeometry(picGetStory->rect());
    imgPicBoxBackground->setScaledContents(true);
    imgPicBoxBackground->hide();
    PictureButton::MarkDecoration(imgPicBoxBackground);

    lblHeading = new QLabel(traits.headingText, picGetStory);
    lblHeading->setObjectName(traits.headingName);
    lblHeading->setGeometry(TwRect(traits.heading.x(), traits.heading.y(), traits.heading.width(),
                                   traits.heading.height()));
    lblHeading->setFont(FwFont(QStringLiteral("Comic Sans MS"), traits.headingPoints));
    PlaceBetweenCornerStars(lblHeading, lblHeading->y(), lblHeading->height());
    lblHeading->setAttribute(Qt::WA_TranslucentBackground);

    lstGetStory = new ShownItemList(picGetStory);
    lstGetStory->setObjectName(QStringLiteral("lstGetStory"));
    lstGetStory->setGeometry(TwRect(traits.list.x(), traits.list.y(), traits.list.width(), traits.list.height()));
    lstGetStory->setToolTip(traits.listTip);
    lstGetStory->setAccessibleName(traits.headingText);
    lstGetStory->setFont(FwFont(QStringLiteral("MS Sans Serif"), 12));
    // A long name shows whole, on as many lines as it needs, never behind a scroll bar.
    lstGetStory->setWordWrap(true);
    lstGetStory->setTextElideMode(Qt::ElideNone);
    lstGetStory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstGetStory->setResizeMode(QListView::Adjust);
    // Every row has the same height, tall enough for the longest name: the list measures
    // one row instead of laying out the text of thousands of stories before it shows.
    lstGetStory->setUniformItemSizes(true);
    // StoryListFill tells this fitter when names are shown or added, so the one uniform row height
    // can grow to the longest name.
    RowFit = new RowHeightFit(lstGetStory);

    lblGetStory = new QLabel(picGetStory);
    lblGetStory->setObjectName(QStringLiteral("lblGetStory"));
    lblGetStory->setGeometry(TwRect(traits.chosenLabel.x(), traits.chosenLabel.y(), traits.chosenLabel.width(),
                                    traits.chosenLabel.height()));
    lblGetStory->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblGetStory->setWordWrap(true);
    lblGetStory->setTextFormat(Qt::PlainText);   // the story's name, as the pupil typed it
    lblGetStory->setFont(FwFont(QStringLiteral("Comic Sans MS"), 12));
    lblGetStory->setAttribute(Qt::WA_TranslucentBackground);

    imgOK_new_story = new ImageButton(picGetStory, QStringLiteral("imgOK_new_story"));
    imgOK_new_story->setGeometry(TwRect(traits.okButton.x(), traits.okButton.y(), traits.okButton.width(),
                                        traits.okButton.height()));
    imgOK_new_story->setToolTip(traits.okTip);
    imgGoBack = new ImageButton(picGetStory, QStringLiteral("imgGoBack"));
    imgGoBack->setGeometry(TwRect(traits.backButton.x(), traits.backButton.y(), traits.backButton.width(),
                                  traits.backButton.height()));
    imgGoBack->setToolTip(traits.backTip);

    // The four hint labels exist only with keyboardHints and stay null otherwise; PrepareChooser
    // checks the same trait before it touches them.
    if (traits.keyboardHints) {
        imgUpArrow = MakeKeyHint(picGetStory, "imgUpArrow", TwRect(495, 1440, 450, 450));
        ImgDownArrow = MakeKeyHint(picGetStory, "ImgDownArrow", TwRect(495, 2160, 450, 450));
        imgEnter = MakeKeyHint(picGetStory, "imgEnter", TwRect(0, 4440, 900, 450));
        imgEsc = MakeKeyHint(picGetStory, "imgEsc", TwRect(3360, 4440, 495, 495));
    }
    // The chooser stays hidden until GetStory shows it.
    picGetStory->hide();

    MMControlPlayOnly = new MMControl(this);
    MMControlPlayOnly->setFileOpener(OpenStoryFile);
    timePics = new QTimer(this);
    timePics->setObjectName(QStringLiteral("timePics"));
    // LoadNewStory starts it; GetStory and Refuse stop it.
    timePics->setInterval(1000);
    m_changeTimer = new QTimer(this);
    // FollowRecording stops this timer on every call and arms it for the next change moment, so at
    // most one wait is ever pending.
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_changeTimer, &QTimer::timeout, this, &StoryPlayer::FollowRecording);
    // Every move the device reports re-runs the schedule at once, without waiting for the next
    // tick.
    connect(MMControlPlayOnly, &MMControl::moved, this, &StoryPlayer::FollowRecording);
    m_ahead = new PictureAhead(this);
    // A worker's finished picture goes to PictureRead, which shows it only if it is still the one
    // wanted.
    connect(m_ahead, &PictureAhead::pictureReady, this, &StoryPlayer::PictureRead);

    // A click, or the keyboard's arrows, choose a story; the chosen name follows.
    connect(lstGetStory, &QListWidget::itemSelectionChanged, this, [this] { lstGetStory_Click(); });
    ChooseWithArrows(lstGetStory);
    connect(imgOK_new_story, &ImageButton::activated, this, [this] { OpenChosenStory(); });
    connect(imgGoBack, &ImageButton::activated, this, [this] { emit backToMenu(); });
    // The list is its QObject parent and owns it.
    m_fill = new StoryListFill(lstGetStory, RowFit);
}

// False before any listing has been followed.
bool StoryPlayer::ReadingStories() const { return m_listing && m_listing->Busy(); }

void StoryPlayer::FollowListing(StoryListing* listing)
{
    // The previous listing is deleted here, and the new one is owned by this player from now on.
    delete m_listing;
    m_listing = listing;
    // A folder that could not be read is reported when reading ends, but only while the chooser
    // shows; otherwise UpDateStoryList reports it the next time the chooser opens.
    connect(m_listing, &StoryListing::finished, this, [this] {
        if (ChooserShows() && !m_listing->FolderRead()) FolderNotFound();
    });
}

StoryPlayer::~StoryPlayer() = default;

void StoryPlayer::PrepareChooser()
{
    // The listing the menu began (the stories come on as it goes), or the folder read now
    // beside the screen.
    if (StoryListing* handed = StoryListing::TakeHandedOver(Options.SavedStoriesFolder, this)) {
        FollowListing(handed);
    } else {
        FollowListing(new StoryListing(this));
        // Reading goes on beside the screen, and its names come through namesCame while
        // StoryListFill shows the list.
        m_listing->Start(Options.SavedStoriesFolder);
    }
    // The box's place as built, in pixels. MainBox measures fitted pictures from it, because
    // PutPicture later moves and resizes imgMainPic.
    MainPicTop = imgMainPic->y();
    MainPicLeft = imgMainPic->x();
    SetButtonPictures(imgOK_new_story, "imgOK_Green_up", "imgOK_Green_Down");
    SetButtonPictures(imgGoBack, "imgBackUp", "imgBackDown");
    if (Options.ShowBackground) {
        imgPicBoxBackground->setPixmap(ArtCache::Picture(QStringLiteral("imgPicBoxBG"), picGetStory->size()));
        imgPicBoxBackground->show();
        // Lowered so that the heading, list and buttons draw over it.
        imgPicBoxBackground->lower();
    } else {
        imgPicBoxBackground->hide();
    }
    // Shown only when the screen has the hints and keyboard support is on; otherwise they stay
    // hidden as MakeKeyHint left them.
    if (m_traits.keyboardHints && Options.KbdSupport) {
        SetPicture(ImgDownArrow, "imgArrowDown");
        SetPicture(imgUpArrow, "imgArrowUp");
        SetPicture(imgEnter, "imgEnter");
        SetPicture(imgEsc, "imgEsc");
        for (QLabel* hint : {ImgDownArrow, imgUpArrow, imgEnter, imgEsc}) hint->show();
    }
}

void StoryPlayer::UpDateStoryList()
{
    // The names read so far; the list fills on as the folder is read.
    m_fill->Show(m_listing);
    // A listing that is still busy reports later through its finished signal; one that has
    // finished without reading the folder is reported here.
    if (m_listing && !m_listing->Busy() && !m_listing->FolderRead()) FolderNotFound();
}

void StoryPlayer::FolderNotFound()
{
    // The lead and routine come from the traits, so each screen reports in its own form's words.
    StdMessageBox(m_traits.listingErrorLead + tr("Error 76 (Path not found) in procedure %1 of Form %2")
                                                  .arg(m_traits.listingErrorRoutine, m_traits.formName));
}

void StoryPlayer::GetStory()
{
    // Both timers stop first, so no tick or change timer moves a picture behind the chooser.
    timePics->stop();
    m_changeTimer->stop();
    // showPanelFirst decides whether the panel appears before or after the list is filled and the
    // screen's buttons are hidden.
    if (m_traits.showPanelFirst) picGetStory->show();
    UpDateStoryList();
    // With the folder empty, PrepareNextPicture reads nothing ahead while the chooser shows.
    CurrentStoryFolder.clear();
    if (hideControlButtons) hideControlButtons();
    if (!m_traits.showPanelFirst) picGetStory->show();
    picGetStory->raise();
    // With focus on the list, the arrow keys choose at once.
    lstGetStory->setFocus();
}

void StoryPlayer::lstGetStory_Click()
{
    const QList<QListWidgetItem*> chosen = lstGetStory->selectedItems();
    // Only the first chosen name is taken; when nothing is chosen, the label keeps the last name.
    if (!chosen.isEmpty()) lblGetStory->setText(chosen.first()->text());
}

bool StoryPlayer::OpenChosenStory()
{
    imgOK_new_story->showUp();
    // An empty label means nothing was ever chosen: the pupil is told and sent back to the list,
    // and nothing loads.
    if (lblGetStory->text().isEmpty()) {
        MyMessageBox(QCoreApplication::translate("ListKeys", ChooseFirstTitle), m_traits.chooseFirstText, false, false, true);
        lstGetStory->setFocus();
        return false;
    }
    // The folder is built from the label's text, the name as the list showed it.
    CurrentStoryFolder = StoryFolderPath(Options.SavedStoriesFolder, lblGetStory->text());
    // The panel hides before loading; a refused story brings it back through Refuse and GetStory.
    picGetStory->hide();
    if (!LoadNewStory()) return false;
    emit storyChosen();
    return true;
}

void StoryPlayer::Refuse(const QString& message)
{
    // Every failure in LoadNewStory ends here or in GetStory: the tick stops, the device is told
    // to close, the pupil is told why, and the chooser comes back.
    timePics->stop();
    MMControlPlayOnly->setCommand(QStringLiteral("close"));
    MyMessageBox(m_traits.problemTitle, message, false, false, true);
    GetStory();
}

bool StoryPlayer::GetTiming()
{
    const TimingRead read = ReadTimingFile(State.TimingPath);
    // A missing file is not reported here; LoadNewStory checks that it exists first and gives its
    // own message.
    if (read.problem == TimingRead::Problem::Missing) return false;
    if (!read.ok()) {
        // Only the screen whose traits name GetTiming reports a read error here; the other screen
        // refuses the story with a message from LoadNewStory.
        if (m_traits.timingErrorRoutine == QLatin1String("GetTiming"))
            StdMessageBox(m_traits.timingErrorLead + tr("Error %1 (%2) in procedure GetTiming of Form %3.")
                                                         .arg(read.errorNumber)
                                                         .arg(read.description, m_traits.formName));
        return false;
    }
    // The entries change only on a successful read, so a failed re-read in ResetPictureSchedule
    // keeps the old schedule.
    State.TimingEntries = read.entries;
    return true;
}

bool StoryPlayer::LoadNewStory()
{
    const QString folder = CleanPath(CurrentStoryFolder);
    // With -1, PictureStep moves no picture while loading; StartSchedule sets the schedule up at
    // the end.
    State.NextPictureIndex = -1;
    // The list takes a share's names on trust: a file or link with a story's name is no story.
    if (!IsStoryFolder(folder)) {
        Refuse(tr("Sorry, this story can't be opened: it is not a story folder. "
                              "Please choose another story."));
        return false;
    }
    // With no recording the list is empty; value(0) then gives an empty name, so RecordingPath
    // ends in '/'.
    filFindWav = StoryRecordings(folder);
    if (m_traits.showScreenWhileLoading) m_screen->show();
    State.RecordingPath = CleanPath(folder + QLatin1Char('/') + filFindWav.value(0));
    State.TimingPath = CleanPath(folder + QStringLiteral("/timing"));
    if (!ItemExists(State.TimingPath)) {
        Refuse(tr("Sorry, this story can't be played: the times for its pictures are missing. "
                              "Please choose another story."));
        return false;
    }
    // Cleared so that a failed read cannot leave the previous story's times in place.
    State.TimingEntries.clear();
    if (!GetTiming()) {
        if (m_traits.timingErrorRoutine == QLatin1String("GetTiming")) {
            // The reading routine has said what went wrong; the chooser comes back.
            timePics->stop();
            GetStory();
        } else {
            Refuse(tr("Sorry, this story can't be played: the times for its pictures can't be read. "
                                  "Please choose another story."));
        }
        return false;
    }
    // Entry 1 holds the first change and the last entry is never one, so fewer than two entries
    // leave nothing to schedule.
    if (State.TimingEntries.size() < 2) {
        Refuse(tr("Sorry, this story can't be played: the times for its pictures are damaged. "
                              "Please choose another story."));
        return false;
    }
    filListPics = StoryPictures(folder);
    // The last story's read-ahead and wanted picture are dropped, so a late worker result cannot
    // show in this story.
    m_ahead->forget();
    m_wantedIndex = -1;
    m_wantedPath.clear();
    // Picture 1 is timed before the recording is touched, so the first tick already knows when to
    // change.
    State.NextChangeSecond = State.ChangeSecond(1);
    MMControlPlayOnly->setTimeFormat(0);
    MMControlPlayOnly->setFileName(State.RecordingPath);
    // Without openRecordingAtLoad the recording is not opened here, and FollowRecording returns
    // early while the device reads not open.
    if (m_traits.openRecordingAtLoad) {
        if (filFindWav.isEmpty()) {
            Refuse(tr("Could not find a recording to play for this story. Please choose another"));
            return false;
        }
        MMControlPlayOnly->setCommand(QStringLiteral("open"));
        // The mode after the open command tells whether it opened.
        if (MMControlPlayOnly->Mode() == MMControl::ModeNotOpen) {
            Refuse(tr("The recording of this story could not be opened. Please choose another"));
            return false;
        }
    }
    State.IsPlaying = false;
    // The tick runs only once a story has loaded.
    timePics->start();
    if (showControlButtons) showControlButtons();
    // Picture 0 goes through LoadMainPic as no change, so pictureShown is not emitted for it;
    // picture 1 is then scheduled and read ahead.
    const QString first = PicturePath(0);
    if (ItemExists(first)) LoadMainPic(first);
    State.StartSchedule();
    PrepareNextPicture();
    return true;
}

void StoryPlayer::FollowStory(const QString& folder)
{
    // Only the paths and lists are renewed; State's entries and the schedule stay as they are.
    CurrentStoryFolder = CleanPath(folder);
    filFindWav = StoryRecordings(CurrentStoryFolder);
    State.RecordingPath = CleanPath(CurrentStoryFolder + QLatin1Char('/') + filFindWav.value(0));
    State.TimingPath = CleanPath(CurrentStoryFolder + QStringLiteral("/timing"));
    filListPics = StoryPictures(CurrentStoryFolder);
}

QString StoryPlayer::PicturePath(int index) const
{
    // An index past the list gives an empty name, so the path ends in '/', which LoadMainPic
    // skips.
    return CleanPath(CurrentStoryFolder + QLatin1Char('/') + filListPics.value(index));
}

QRect StoryPlayer::MainBox() const
{
    // The size comes from the traits, in twips, turned into pixels by Tw; the corner is the place
    // PrepareChooser saved.
    return QRect(MainPicLeft, MainPicTop, Tw(m_traits.mainPic.width()), Tw(m_traits.mainPic.height()));
}

// The main box in the screen's own pixels: pictures are decoded at that size, so that on
// a high-DPI screen they are as sharp as the screen and not stretched from half of it.
QSize StoryPlayer::ReadingBox() const
{
    // For example, a 400 by 300 box at a ratio of 2 is read at 800 by 600.
    return (QSizeF(MainBox().size()) * imgMainPic->devicePixelRatioF()).toSize();
}

void StoryPlayer::LoadMainPic(const QString& path)
{
    // A path ending in '/' means there is no such picture in the list.
    if (path.endsWith(QLatin1Char('/'))) return;
    const QSize box = ReadingBox();
    // Gives -1 when the name is not in the list; qMax below then counts it as picture 0.
    const int index = int(filListPics.indexOf(QFileInfo(path).fileName()));
    // Read ahead already when it was shown before (the first picture, again at Play);
    // else a worker reads it, and the box stays empty until then rather than showing
    // another story's picture.
    // The story's first picture, put back, is no change of picture.
    if (const std::optional<AheadPicture> read = m_ahead->ready(path, box)) {
        m_wantedIndex = -1;
        PutPicture(index, *read, false);
        return;
    }
    // Hidden so that the previous picture does not show while the worker reads.
    imgMainPic->hide();
    m_wantedIndex = qMax(0, index);
    m_wantedPath = path;
    m_wantedIsChange = false;
    m_ahead->prepare(path, box);
}

// -1 gives the plain name; index 2 of 8 pictures gives "Picture 3 of 8".
void StoryPlayer::NameShownPicture(int index)
{
    // A pupil who cannot see it is told which picture of the story shows.
    imgMainPic->setAccessibleName(index < 0 ? tr("Picture")
                                            : tr("Picture %1 of %2").arg(index + 1).arg(filListPics.size()));
}

void StoryPlayer::ResetPictureSchedule()
{
    // The result is not checked: on failure the previous entries remain.
    GetTiming();
    // Drops a picture still being awaited, so it cannot replace the first one when it arrives.
    m_wantedIndex = -1;
    const QString first = PicturePath(0);
    if (ItemExists(first)) LoadMainPic(first);
    // Picture 1 comes next, as after loading.
    State.NextPictureIndex = 1;
    PrepareNextPicture();
}

// The screen's tick ends here and does the same work as a device move or the change timer.
void StoryPlayer::PictureStep() { FollowRecording(); }

void StoryPlayer::ShowPicture(int index)
{
    // A story with fewer pictures than times keeps its last picture on screen.
    index = qMin(index, int(filListPics.size()) - 1);
    // With 3 pictures, index 5 becomes 2; with none, it becomes -1 and nothing is shown.
    if (index < 0) return;
    const QString path = PicturePath(index);
    const QSize box = ReadingBox();
    if (const std::optional<AheadPicture> read = m_ahead->ready(path, box)) {
        m_wantedIndex = -1;
        PutPicture(index, *read);
        return;
    }
    // Not read yet (a jump, or a moment that came before its picture): it comes as soon
    // as a worker has read it; the picture on screen stays until then.
    m_wantedIndex = index;
    m_wantedPath = path;
    // Marked as a change, so PutPicture emits pictureShown when the picture arrives.
    m_wantedIsChange = true;
    m_ahead->prepare(path, box);
}

void StoryPlayer::PictureRead(const QString& path)
{
    // Results for pictures no longer wanted, such as an earlier read or another story's, are
    // ignored.
    if (m_wantedIndex < 0 || path != m_wantedPath) return;
    const int index = m_wantedIndex;
    // When ready has nothing at the current reading box, m_wantedIndex stays set, so a later
    // result can still bring the picture.
    if (const std::optional<AheadPicture> read = m_ahead->ready(path, ReadingBox())) {
        m_wantedIndex = -1;
        PutPicture(index, *read, m_wantedIsChange);
    }
}

void StoryPlayer::PutPicture(int index, const AheadPicture& read, bool change)
{
    if (!read.exists) return;   // gone since the story was loaded: the one on screen stays
    const QRect box = MainBox();
    // A picture that cannot be read hides the box and is reported with the form's name.
    if (!read.picture.ok()) {
        imgMainPic->hide();
        ReportError(481, read.picture.problem.isEmpty() ? tr("Invalid picture") : read.picture.problem,
                    QStringLiteral("LoadMainPic"), QStringLiteral("Form ") + m_traits.formName);
    } else {
        // PlaceFitted gives the label's place and size from the picture's size inside MainBox.
        imgMainPic->setGeometry(PlaceFitted(box, read.picture.size));
        imgMainPic->setPixmap(QPixmap::fromImage(read.picture.image));
        imgMainPic->setToolTip(QString());
        NameShownPicture(index);
        imgMainPic->show();
        if (change) emit pictureShown(index);
    }
    // Reached after a picture is shown or fails, but not after a missing one, which returned
    // above.
    PrepareNextPicture();
}

void StoryPlayer::PrepareNextPicture()
{
    // Nothing is read ahead before the schedule starts (index -1) or past the count ChangeCount
    // gives.
    if (State.NextPictureIndex < 1 || State.NextPictureIndex > State.ChangeCount()) return;
    // Capped at the last picture, as ShowPicture does, so a story with few pictures reads its last
    // one ahead.
    const int next = qMin(int(State.NextPictureIndex), int(filListPics.size()) - 1);
    // An empty folder means the chooser is back, since GetStory clears it.
    if (next < 0 || CurrentStoryFolder.isEmpty()) return;
    m_ahead->prepare(PicturePath(next), ReadingBox());
}

void StoryPlayer::ShowPictureFor(qint64 positionMs)
{
    // Used while a place is chosen, with HoldPictures keeping FollowRecording out; each call moves
    // at most one picture, and only forward.
    const int show = State.PictureStep(positionMs);
    if (show >= 0) ShowPicture(show);
}

void StoryPlayer::FollowRecording()
{
    // Stopped first, so that each call leaves at most one pending change.
    m_changeTimer->stop();
    if (HoldPictures) return;
    MMControl* mm = MMControlPlayOnly;
    // A closed device reads 0: the picture on screen stays (the last one, at the end).
    if (mm->Mode() == MMControl::ModeNotOpen) return;
    const qint64 position = mm->Position();
    const int show = State.PictureStep(position);
    if (show >= 0) ShowPicture(show);
    // After a jump the next picture is another one.
    PrepareNextPicture();
    // When the recording is paused or stopped, no timer is set; the next tick or device move calls
    // again.
    if (mm->Mode() != MMControl::ModePlaying) return;
    const qint64 next = State.NextChangeMs();
    // A negative next change ends the timing. Otherwise, a change 3000 ms ahead at speed 1.5 waits
    // 2000 ms of clock time; speeds under 0.1 count as 0.1, and a wait under 2 ms becomes 2 ms.
    if (next < 0) return;
    // Milliseconds of the recording go by faster or slower than the clock's at other speeds.
    const double wait = double(next - position) / qMax(0.1, mm->Speed());
    // Never a busy wait: the position is read again when the timer comes.
    m_changeTimer->start(qMax(2, int(std::ceil(wait))));
}

// isHidden looks only at the panel itself, so the chooser counts as showing even while its screen
// is hidden.
bool StoryPlayer::ChooserShows() const { return !picGetStory->isHidden(); }
