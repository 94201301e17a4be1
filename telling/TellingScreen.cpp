#include "telling/TellingScreen.h"
#include "widgets/ShownItemList.h"
#include "formats/Language.h"
#include "widgets/DesktopClose.h"
#include "widgets/ListKeys.h"
#include "widgets/ClickLabel.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/LevelMeter.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "formats/PictureFit.h"
#include "widgets/PictureButton.h"
#include "formats/PictureFolders.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/ScreenTimer.h"
#include "widgets/ArtCache.h"
#include "widgets/PanelHeading.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundLevel.h"
#include "platform/sound/WaveFile.h"
#include "story/CutShortStories.h"
#include "telling/Recorder.h"
#include "telling/TellingClose.h"
#include "telling/SetCovers.h"
#include "telling/ShownPicture.h"
#include "story/StoryHandle.h"
#include "story/StoryListing.h"
#include "story/StoryRemoval.h"
#include "story/TellingMark.h"
#include "telling/UnnamedStoryOffer.h"
#include "telling/NamingScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace {
const QColor LightYellow(255, 255, 192);
// How often a telling that could open no recording tries again.
constexpr int RecordAgainMs = 1000;
QString Title() { return QCoreApplication::translate("TellingScreen", "Here's where you tell your story"); }
QString SetTip() { return QCoreApplication::translate("TellingScreen", "Click the kind of story you want to tell"); }

QLabel* Hint(QWidget* parent, const char* name, const QString& art, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setScaledContents(true);
    label->setPixmap(ArtCache::Picture(art, place.size()));
    label->setAccessibleName(PictureButton::KeyHintName(label->objectName()));
    label->hide();
    return label;
}

// A set's picture in the list, sharp on a high-density screen.
QIcon CoverIcon(const QImage& cover, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(cover);
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}

// A picture that cannot be shown: a plain card that says so, so the telling goes on.
QPixmap CannotShowCard(const QSize& size)
{
    QPixmap card(size);
    card.fill(QColor(255, 250, 235));
    QPainter p(&card);
    p.setPen(QPen(QColor(200, 170, 120), 3));
    p.drawRect(card.rect().adjusted(1, 1, -2, -2));
    p.setPen(QColor(90, 70, 40));
    p.setFont(FwFont(QStringLiteral("Comic Sans MS"), 16));
    p.drawText(card.rect(), Qt::AlignCenter | Qt::TextWordWrap,
               QCoreApplication::translate("TellingScreen", "This picture can't be shown.\nCarry on with your story!"));
    return card;
}
}

TellingScreen::TellingScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmTellYourStoryHere"));
    setWindowTitle(Title());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 600);
    // The keys come to the screen itself, but Tab never stops on it: no ring would show.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);

    imgBackground = new QLabel(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setGeometry(rect());
    imgBackground->setScaledContents(true);
    PictureButton::MarkDecoration(imgBackground);

    shpHideBackground = new QFrame(this);
    shpHideBackground->setObjectName(QStringLiteral("shpHideBackground"));
    shpHideBackground->setGeometry(rect());
    shpHideBackground->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); border: none;"));
    PictureButton::MarkDecoration(shpHideBackground);

    // The set panel.
    picChoosePicSet = new QLabel(this);
    picChoosePicSet->setObjectName(QStringLiteral("picChoosePicSet"));
    picChoosePicSet->setGeometry(232, 32, 305, 393);
    picChoosePicSet->setAutoFillBackground(true);
    picChoosePicSet->setScaledContents(true);
    {
        QPalette pal = picChoosePicSet->palette();
        pal.setColor(QPalette::Window, LightYellow);
        picChoosePicSet->setPalette(pal);
    }
    picChoosePicSet->setToolTip(SetTip());

    Label13 = new QLabel(tr("Choose pictures for your story"), picChoosePicSet);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setFont(FwFont(QStringLiteral("Comic Sans MS"), 14.25));
    PlaceBetweenCornerStars(Label13, 6, 28);

    lstCurrentStoryPicFolders = new ShownItemList(picChoosePicSet);
    lstCurrentStoryPicFolders->setObjectName(QStringLiteral("lstCurrentStoryPicFolders"));
    // As tall as the panel allows above the chosen set's name and the buttons.
    lstCurrentStoryPicFolders->setGeometry(48, 48, 201, 230);
    lstCurrentStoryPicFolders->setToolTip(SetTip());
    lstCurrentStoryPicFolders->setAccessibleName(Label13->text());
    lstCurrentStoryPicFolders->setFont(FwFont(QStringLiteral("MS Sans Serif"), 12));
    // Each set shows a small picture of its own beside its name.
    lstCurrentStoryPicFolders->setIconSize(SetCoverSize);
    // Beside its picture a long set name is shown whole, on two lines, never clipped
    // behind a sideways scroll bar.
    lstCurrentStoryPicFolders->setWordWrap(true);
    lstCurrentStoryPicFolders->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCurrentStoryPicFolders->setResizeMode(QListView::Adjust);
    m_covers = new SetCoverLoader(this);
    connect(m_covers, &SetCoverLoader::coverRead, this, [this](int row, const QImage& cover) {
        QListWidgetItem* item = lstCurrentStoryPicFolders->item(row);
        if (item && !cover.isNull()) item->setIcon(CoverIcon(cover, devicePixelRatioF()));
    });

    lblChoseThisStory = new QLabel(picChoosePicSet);
    lblChoseThisStory->setObjectName(QStringLiteral("lblChoseThisStory"));
    lblChoseThisStory->setGeometry(48, 280, 201, 54);   // two lines of a long name, under the list
    lblChoseThisStory->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lblChoseThisStory->setWordWrap(true);
    lblChoseThisStory->setFont(FwFont(QStringLiteral("Comic Sans MS"), 14.25));

    imgOK_new_story = new ImageButton(picChoosePicSet, QStringLiteral("imgOK_new_story"));
    imgOK_new_story->setGeometry(72, 336, 49, 41);
    imgOK_new_story->setToolTip(tr("Click to tell the story you chose"));
    imgGoBack = new ImageButton(picChoosePicSet, QStringLiteral("imgGoBack"));
    imgGoBack->setGeometry(176, 336, 49, 41);
    imgGoBack->setToolTip(tr("Click to go back to the menu"));

    imgUpArrow = Hint(picChoosePicSet, "imgUpArrow", QStringLiteral("imgArrowUp"), QRect(256, 56, 33, 33));
    ImgDownArrow = Hint(picChoosePicSet, "ImgDownArrow", QStringLiteral("imgArrowDown"), QRect(256, 245, 33, 33));
    imgEnter = Hint(picChoosePicSet, "imgEnter", QStringLiteral("imgEnter"), QRect(24, 340, 44, 33));
    imgEsc = Hint(picChoosePicSet, "imgEsc", QStringLiteral("imgEsc"), QRect(229, 340, 44, 33));

    picUnnamedStory = new UnnamedStoryOffer(this, Options.ShowBackground, Options.KbdSupport);
    connect(picUnnamedStory, &UnnamedStoryOffer::nameIt, this, &TellingScreen::NameCutShortStory);
    connect(picUnnamedStory, &UnnamedStoryOffer::leaveIt, this, &TellingScreen::LeaveCutShortStory);

    // The pictures.
    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName(QStringLiteral("imgMainPic"));
    imgMainPic->setGeometry(96, 16, 600, 425);
    imgMainPic->setScaledContents(true);
    imgMainPic->hide();

    for (int j = 1; j <= 6; ++j) {
        auto* border = new QFrame(this);
        border->setObjectName(QStringLiteral("shpThumbBorder%1").arg(j));
        border->setGeometry(25 + (j - 1) * 125, PictureChooser::ThumbTop, 121, 121);
        border->setFrameShape(QFrame::Box);
        border->setLineWidth(1);
        border->setStyleSheet(QStringLiteral("QFrame { border: 1px solid black; background: transparent; }"));
        border->hide();
        shpThumbBorder[j] = border;

        auto* thumb = new ClickLabel(this, QStringLiteral("imgThumb%1").arg(j));
        thumb->setGeometry(25 + (j - 1) * 125, PictureChooser::ThumbTop, 120, 120);
        thumb->setCursor(Qt::PointingHandCursor);
        thumb->hide();
        imgThumb[j] = thumb;
        connect(thumb, &ClickLabel::clicked, this, [this, j] { imgThumb_Click(j); });
        connect(thumb, &ClickLabel::pointerMoved, this, [this, j] { imgThumb_MouseMove(j); });
        thumb->installEventFilter(this);
    }

    const auto message = [this](const char* name, const QString& art, const QRect& place, const QString& tip) {
        auto* m = new ClickLabel(this, QLatin1String(name));
        m->setGeometry(place);
        m->setPixmap(ArtCache::Picture(art, place.size()));
        m->setToolTip(tip);
        m->setCursor(Qt::PointingHandCursor);
        m->hide();
        return m;
    };
    // Level with the finished message, so the Space bar's hint under it does not cover its edge.
    imgStartMessage = message("imgStartMessage", QStringLiteral("msg_start"), QRect(56, 448, 700, 120),
                              tr("Click here when you're ready to start recording your story"));
    imgNextPicMessage = message("imgNextPicMessage", QStringLiteral("msg_nextpicture"), QRect(48, 448, 700, 120),
                                tr("Click here when you're ready for a new picture"));
    imgFinishedStoryMessage =
        message("imgFinishedStoryMessage", QStringLiteral("msg_finished"), QRect(56, 448, 700, 120),
                tr("Click here when you've finished telling your story"));

    imgEndNow = new ImageButton(this, QStringLiteral("imgEndNow"));
    // A pixel narrower than 105, so it stays inside the window and clear of the picture's box.
    imgEndNow->setGeometry(696, 0, 104, 30);
    imgEndNow->setToolTip(tr("Click to stop now and keep your story"));
    imgEndNow->hide();
    imgEsc2 = Hint(this, "imgEsc2", QStringLiteral("imgEsc"), QRect(736, 32, 44, 33));

    imgPause = new ClickLabel(this, QStringLiteral("imgPause"));
    imgPause->setGeometry(720, 392, 49, 49);
    imgPause->setCursor(Qt::PointingHandCursor);
    imgPause->hide();
    imgP = Hint(this, "imgP", QStringLiteral("imgP"), QRect(728, 360, 33, 29));

    imgSpeechBut = new ClickLabel(this, QStringLiteral("imgSpeechBut"));
    imgSpeechBut->setGeometry(720, 288, 49, 49);
    imgSpeechBut->setToolTip(tr("Switch speech on and off."));
    imgSpeechBut->setCursor(Qt::PointingHandCursor);
    imgSpeechBut->hide();

    imgAnimateRecording = new QLabel(this);
    imgAnimateRecording->setObjectName(QStringLiteral("imgAnimateRecording"));
    imgAnimateRecording->setGeometry(672, 568, 124, 28);
    imgAnimateRecording->setScaledContents(true);
    imgAnimateRecording->hide();
    // Beside "Recording", how loud the microphone hears the pupil; it shows and goes
    // with the recording sign.
    lvlRecording = new LevelMeter(this, QStringLiteral("lvlRecording"), [] { return SoundDevice::inputLevel(); });
    lvlRecording->setGeometry(582, 575, 86, 15);
    lvlRecording->setToolTip(tr("How loud the microphone hears you"));
    lvlRecording->hide();
    imgAnimateRecording->installEventFilter(this);
    imgAnimatePaused = new QLabel(this);
    imgAnimatePaused->setObjectName(QStringLiteral("imgAnimatePaused"));
    imgAnimatePaused->setGeometry(664, 568, 124, 28);
    imgAnimatePaused->setScaledContents(true);
    imgAnimatePaused->hide();

    imgSpace = Hint(this, "imgSpace", QStringLiteral("imgSpace"), QRect(200, 568, 369, 29));
    imgLeftArrow = Hint(this, "imgLeftArrow", QStringLiteral("imgArrowLeft"), QRect(264, 568, 29, 29));
    imgEnter2 = Hint(this, "imgEnter2", QStringLiteral("imgEnter"), QRect(360, 568, 39, 29));
    imgRightArrow = Hint(this, "imgRightArrow", QStringLiteral("imgArrowRight"), QRect(488, 568, 29, 29));

    lblshowendings = new ClickLabel(this, QStringLiteral("lblshowendings"));
    lblshowendings->setGeometry(0, 567, 41, 33);   // the bottom left corner, inside the window
    lblshowendings->setStyleSheet(QStringLiteral("background: transparent;"));
    // The teacher's hidden shortcut: a click only, neither a Tab stop nor a button that a
    // screen reader offers the pupil.
    lblshowendings->setFocusPolicy(Qt::NoFocus);
    PictureButton::MarkDecoration(lblshowendings);

    lblRecordingProblem = new QLabel(this);
    lblRecordingProblem->setObjectName(QStringLiteral("lblRecordingProblem"));
    lblRecordingProblem->setGeometry(96, 4, 592, 60);
    lblRecordingProblem->setWordWrap(true);
    lblRecordingProblem->setAlignment(Qt::AlignCenter);
    lblRecordingProblem->setFont(FwFont(QStringLiteral("Comic Sans MS"), 12));
    lblRecordingProblem->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 235, 235); color: rgb(150, 0, 0); border: 2px solid rgb(200, 0, 0);"));
    lblRecordingProblem->hide();

    timStage = new ScreenTimer(this);
    timerRecord = new ScreenTimer(this);
    timerRecord->setInterval(1000);
    MMControlPlayOnly = new MMControl(this);
    // The story folder's mark is kept fresh in real time while the screen tells into it.
    m_markTimer = new QTimer(this);
    m_markTimer->setInterval(TellingMarkRefreshMs);
    connect(m_markTimer, &QTimer::timeout, this, [this] {
        if (!m_markedFolder.isEmpty()) MarkTelling(m_markedFolder);
    });
    // In real time: a sound server comes when it comes.
    m_recordAgainTimer = new QTimer(this);
    m_recordAgainTimer->setInterval(RecordAgainMs);
    connect(m_recordAgainTimer, &QTimer::timeout, this, &TellingScreen::TryRecordingAgain);
    m_writer = new StoryWriter(this);
    Timing.WriteLinesThrough([this](const QString& folder, const QString& line) { m_writer->WriteTiming(folder, line); });
    connect(m_writer, &StoryWriter::TimingWritten, this, &TellingScreen::TimingProblem);
    connect(m_writer, &StoryWriter::PictureSaved, this, &TellingScreen::PictureKept);

    // A set is chosen by selecting it (a click or the arrows), never by the current row
    // alone: the list makes its first row current when it gets the focus.
    connect(lstCurrentStoryPicFolders, &QListWidget::itemSelectionChanged, this,
            [this] { lstCurrentStoryPicFolders_Click(); });
    connect(imgGoBack, &ImageButton::activated, this, &TellingScreen::imgGoBack_MouseUp);
    connect(imgOK_new_story, &ImageButton::activated, this, &TellingScreen::imgOK_new_story_MouseUp);
    connect(imgEndNow, &ImageButton::activated, this, &TellingScreen::EndNow);
    connect(imgStartMessage, &ClickLabel::clicked, this, &TellingScreen::imgStartMessage_Click);
    connect(imgNextPicMessage, &ClickLabel::clicked, this, &TellingScreen::imgNextPicMessage_Click);
    connect(imgFinishedStoryMessage, &ClickLabel::clicked, this,
            &TellingScreen::imgFinishedStoryMessage_Click);
    connect(imgPause, &ClickLabel::clicked, this, &TellingScreen::imgPause_Click);
    connect(imgSpeechBut, &ClickLabel::clicked, this, &TellingScreen::imgSpeechBut_Click);
    connect(lblshowendings, &ClickLabel::clicked, this, &TellingScreen::lblshowendings_Click);
    connect(timStage, &ScreenTimer::timeout, this, &TellingScreen::timStage_Timer);
    connect(timerRecord, &ScreenTimer::timeout, this, &TellingScreen::timerRecord_Timer);

    Thumbnails.ShowAt(devicePixelRatioF());
    Chooser.SetThumbLoader([this](int slot, const QString& path) { return LoadThumb(slot, path); });
    connect(&Thumbnails, &ThumbnailRow::prepared, this, &TellingScreen::ContinueRow);
    lstCurrentStoryPicFolders->installEventFilter(this);
    ChooseWithArrows(lstCurrentStoryPicFolders);
    // Enter and Space on a focused picture button are the screen's keys first, as they
    // are once the panel is hidden and whenever keyboard support is on.
    PictureButton::SetScreenKeys(this, [this](int key) {
        if (!Options.KbdSupport && PanelShows()) return false;
        return Form_KeyDown(key);
    });

    Form_Load();
}

TellingScreen::~TellingScreen()
{
    *m_cutShortWanted = false;
    if (m_recording != 0 && OpenRecordingSerial() == m_recording) CloseRecording();
}

int TellingScreen::ThumbCount() const { return qBound(1, int(Options.NumberOfThumbs), 6); }

void TellingScreen::Form_Load()
{
    if (Options.ChangeRes) setWindowTitle(QString());
    // The key hints' pictures are given when they are made; the panel's show with KbdSupport.
    for (QLabel* hint : {imgUpArrow, ImgDownArrow, imgEnter, imgEsc}) hint->setVisible(Options.KbdSupport);
    if (Options.ShowBackground) {
        shpHideBackground->hide();
        imgBackground->setPixmap(ArtCache::Picture(QStringLiteral("bg_telling"), size()));
        picChoosePicSet->setPixmap(ArtCache::Picture(QStringLiteral("imgPicBoxBG"), picChoosePicSet->size()));
    } else {
        shpHideBackground->show();
    }
    Chooser.SetSymbolsFolder(Options.SymbolsFolder);
    Chooser.SetEndingsFolder(Options.EndingsFolder);
    AnimFrame = 0;
    imgAnimateRecording->hide();
    imgAnimatePaused->hide();

    // Lay out the row (slots beyond the count stay hidden for the screen's life).
    const int n = ThumbCount();
    for (int j = 1; j <= n; ++j) {
        const QRect home = PictureChooser::ThumbHome(j, n);
        imgThumb[j]->setGeometry(home);
        shpThumbBorder[j]->setGeometry(home.x(), home.y(), 121, 121);
    }
    MainPicTop = 16;
    MainPicLeft = 96;
    HideThumbs();
    ShowPauseButton(false);

    ListPicSets();
    imgOK_new_story->setPictures(ArtCache::Picture(QStringLiteral("imgOK_Green_up"), imgOK_new_story->size()),
                                 ArtCache::Picture(QStringLiteral("imgOK_Green_Down"), imgOK_new_story->size()));
    imgGoBack->setPictures(ArtCache::Picture(QStringLiteral("imgBackUp"), imgGoBack->size()),
                           ArtCache::Picture(QStringLiteral("imgBackDown"), imgGoBack->size()));
    imgEndNow->setPictures(ArtCache::Picture(QStringLiteral("imgEndnowUP"), imgEndNow->size()),
                           ArtCache::Picture(QStringLiteral("imgEndnowDOWN"), imgEndNow->size()));
    lstCurrentStoryPicFolders->setFocus();

    timStage->stop();
    timerRecord->stop();
    timStage->setInterval(Options.TimePerStage != 0 ? 15000 : 1000);
    OfferCutShortStory();
}

void TellingScreen::OfferCutShortStory()
{
    // Looked for beside the screen, which answers meanwhile: every story cut short found is
    // opened to be sure of it, a round trip or more each on a share.
    const QString saved = Options.SavedStoriesFolder;
    const QStringList left = LeftUnnamedStories;
    const std::shared_ptr<std::atomic_bool> wanted = m_cutShortWanted;
    auto* watcher = new QFutureWatcher<CutShortStory>(this);
    m_cutShortSearch = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (m_cutShortSearch == watcher) m_cutShortSearch = nullptr;
        const CutShortStory story = watcher->result();
        if (!story.folder.isEmpty()) OfferTakenStory(story);
    });
    watcher->setFuture(QtConcurrent::run(&StoryFolderWorkers(), [saved, left, wanted] {
        // Only where a story can be named: the saved stories folder takes new names.
        if (!OkToWrite(saved, true)) return CutShortStory{};
        // Taken before it is offered, so that of programs opening this screen together
        // only one offers it; it stays marked as being told here while the offer shows.
        for (const CutShortStory& story : FindCutShortStories(saved, left)) {
            if (!*wanted) break;
            if (!TakeCutShortStory(story.folder)) continue;
            if (*wanted) return story;
            UnmarkTelling(story.folder);   // the screen has closed meanwhile
            break;
        }
        return CutShortStory{};
    }));
}

void TellingScreen::OfferTakenStory(const CutShortStory& story)
{
    // The pupil has gone on meanwhile (a set chosen, a story begun, the screen closing):
    // the story is left for another time.
    if (m_closing || picChoosePicSet->isHidden() || !m_markedFolder.isEmpty()) {
        UnmarkTelling(story.folder);
        return;
    }
    m_markedFolder = story.folder;
    m_markTimer->start();
    picChoosePicSet->hide();
    picUnnamedStory->Offer(story);
}

void TellingScreen::LetGoOfOfferedStory()
{
    m_markTimer->stop();
    UnmarkTelling(m_markedFolder);
    m_markedFolder.clear();
}

bool TellingScreen::OfferShows() const { return !picUnnamedStory->isHidden(); }

void TellingScreen::ShowSetPanel()
{
    picUnnamedStory->hide();
    picChoosePicSet->show();
    lstCurrentStoryPicFolders->setFocus();
}

void TellingScreen::LeaveCutShortStory()
{
    ::LeaveCutShortStory(picUnnamedStory->Folder());
    LetGoOfOfferedStory();
    ShowSetPanel();
}

void TellingScreen::NameCutShortStory()
{
    if (!NameTakenStory(picUnnamedStory->Folder())) {
        // Held up so long that its mark ended and another program took it meanwhile.
        m_markTimer->stop();
        m_markedFolder.clear();
        ShowSetPanel();
        MyMessageBox(tr("Someone else has it"),
                     tr("Someone else is giving that story a name just now. You can tell a new story."),
                     false, false, true);
        return;
    }
    // Kept marked as being told while the pupil names it.
    picUnnamedStory->hide();
    if (!NameStory(this)) {
        LetGoOfOfferedStory();
        ShowSetPanel();
        return;
    }
    StorySavedGoToPlayback();
}

void TellingScreen::StorySavedGoToPlayback()
{
    // The story has its name: this screen goes and the playback screen takes the menu's
    // place (or the menu comes back while there is none).
    m_closing = true;
    close();
    emit storySaved();
    ReplaceMenuWith(&ShowPlayStory);
}

void TellingScreen::ListPicSets()
{
    dirFolderOfFolders = PictureSets(Options.PicSetsFolder);
    lstCurrentStoryPicFolders->clear();
    // Every set is listed at once with a plain card; its own picture replaces the card as
    // soon as it is read, so the list answers the pupil from the first moment.
    const qreal ratio = devicePixelRatioF();
    const QSize box = (QSizeF(SetCoverSize) * ratio).toSize();
    const QIcon card = CoverIcon(SetCoverPlaceholder(box), ratio);
    QStringList folders;
    for (const PictureSet& set : dirFolderOfFolders) {
        lstCurrentStoryPicFolders->addItem(new QListWidgetItem(card, set.name));
        folders << set.folder;
    }
    m_covers->Load(folders, box);
}

void TellingScreen::lstCurrentStoryPicFolders_Click()
{
    const QList<QListWidgetItem*> selected = lstCurrentStoryPicFolders->selectedItems();
    const int row = selected.isEmpty() ? -1 : lstCurrentStoryPicFolders->row(selected.first());
    if (row < 0 || row >= dirFolderOfFolders.size()) return;
    const QString name = lstCurrentStoryPicFolders->item(row)->text();
    CurrentPicFolder = CleanPath(Options.PicSetsFolder + QStringLiteral("/") + name + PictureSetSuffix);
    lblChoseThisStory->setText(name);
}

bool TellingScreen::PanelShows() const { return !picChoosePicSet->isHidden(); }

void TellingScreen::GoBackToMenu()
{
    close();
    ShowMenu();
}

void TellingScreen::imgGoBack_MouseUp() { GoBackToMenu(); }

void TellingScreen::imgOK_new_story_MouseUp()
{
    if (!OkToWrite(Options.SavedStoriesFolder, true)) {
        StdMessageBox(tr("Fablewick can't save into the saved stories folder you have chosen in Network "
                                     "options. This needs to be changed before you can tell stories - sorry."),
                      MsgIcon::Exclamation, tr("Fablewick problem"));
        GoBackToMenu();
        return;
    }
    if (lblChoseThisStory->text().isEmpty()) {
        MyMessageBox(QCoreApplication::translate("ListKeys", ChooseFirstTitle),
                     tr("Click the kind of story you want to tell in the list, then click the green tick."),
                     false, false, true);
        lstCurrentStoryPicFolders->setFocus();
        return;
    }
    // A set whose folder has gone since the list was filled reads as an empty set.
    Chooser.SetPictureFolder(CurrentPicFolder);
    Chooser.SetEndingsFolder(Options.EndingsFolder);
    if (Chooser.PictureFolder().ListCount() == 0) {
        StdMessageBox(tr("The picture set you have chosen doesn't have any pictures in it.  Please choose "
                                     "another."),
                      MsgIcon::Exclamation, tr("Empty Picture Set"));
        return;
    }
    // The set is chosen: the list's pictures still to come are not wanted.
    m_covers->Cancel();
    picChoosePicSet->hide();
    imgEndNow->showUp();
    imgEndNow->setVisible(Options.CanEndEarly);
    imgEsc2->setVisible(Options.KbdSupport && Options.CanEndEarly);
    imgSpeechBut->setVisible(Options.UseVerbalPrompts);
    imgSpeechBut->setPixmap(ArtCache::Picture(QStringLiteral("imgSpeechOn"), imgSpeechBut->size()));
    SpeechOn = Options.UseVerbalPrompts;
    imgPause->hide();
    imgP->hide();
    // No control can hold the focus now: the keys come to the screen.
    setFocus();
    StartNewStory();
}

void TellingScreen::StartNewStory()
{
    PictureNumber = 1;
    m_sequenceStep = 1;
    ResetUsedPictures();
    m_writer->BeginStory(PictureNumber);
    Timing.Clear();
    StageTicks = 0;
    EndingsDue = false;
    NotStarted = true;
    EndingChosen = false;
    Chooser.ClearThumbs();
    m_rowReading = m_rowWanted = m_firstRowReading = m_startWanted = false;

    const StoryFolderResult folder = MakeTempStoryFolder();
    if (!folder.ok) {
        StdMessageBox(folder.problem, MsgIcon::Exclamation, tr("Fablewick problem"));
        GoBackToMenu();
        return;
    }
    m_markedFolder = TempStoryFolder;
    m_markTimer->start();

    HideThumbs();
    // Above the finished message, which a set of one picture shows from the start: the
    // recording begins before the story can be finished.
    imgStartMessage->show();
    imgStartMessage->raise();
    Announce(imgStartMessage);
    imgSpace->setVisible(Options.KbdSupport);
    imgSpace->raise();   // the key's picture whole, over the message's bottom edge

    if (Options.UseSequence) {
        NextInSequence();
        FirstPictureShown();
    } else {
        ChooseFirstPicture();
    }
}

void TellingScreen::FirstPictureShown()
{
    if (CurrentPicture.isEmpty()) {
        // Not one picture of the set can be shown: nothing to tell over.
        DiscardStoryFolder();
        imgStartMessage->hide();
        imgSpace->hide();
        imgFinishedStoryMessage->hide();
        imgEndNow->hide();
        imgEsc2->hide();
        imgSpeechBut->hide();
        picChoosePicSet->show();
        lstCurrentStoryPicFolders->setFocus();
        StdMessageBox(tr("None of the pictures in the set you have chosen can be shown.  Please choose "
                                     "another."),
                      MsgIcon::Exclamation, tr("Empty Picture Set"));
        return;
    }

    imgPause->hide();
    imgP->hide();
    if (Options.UseVerbalPrompts && SpeechOn) {
        repaint();
        QCoreApplication::processEvents();
        Prompt(QStringLiteral("start.wav"));
    }
    RecordingPaused = false;
    ShowPauseButton(false);
    // The pupil clicked to begin while the first picture was being read.
    if (std::exchange(m_startWanted, false)) imgStartMessage_Click();
}

void TellingScreen::ChooseFirstPicture()
{
    HideThumbs();
    // The first row is read beside the screen, its pictures side by side: the screen
    // answers meanwhile, and the first picture shows once the row has been read.
    Thumbnails.Forget();
    m_firstRowReading = true;
    ContinueFirstRow();
}

void TellingScreen::ContinueFirstRow()
{
    const QStringList missing = Chooser.RowStillToRead(true, EndingsDue,
                                                       [this](const QString& path) { return Thumbnails.Known(path); }, true);
    if (!missing.isEmpty()) {
        Thumbnails.Prepare(missing);
        return;
    }
    m_firstRowReading = false;
    const int slot = Chooser.ChooseFirstPicture(EndingsDue);
    if (slot >= 1) {
        PreviewThumb(slot);
        UseThumb(slot);
    }
    FirstPictureShown();
}

void TellingScreen::NextInSequence()
{
    // The set's place moves on even when a picture could not be kept in the story.
    const QString path = Chooser.NextInSequencePath(m_sequenceStep);
    if (path.isEmpty()) {
        ShowFinishedMessage();
        return;
    }
    ShowMainPicture(path);
    ++m_sequenceStep;
    if (SaveShownPicture()) ++PictureNumber;
    if (Chooser.SequenceFinished(m_sequenceStep)) ShowFinishedMessage();
}

bool TellingScreen::SaveShownPicture()
{
    // The story's pictures and times stay paired: picture n + 1 appears at time n. A story
    // whose first picture could not be kept begins with this one.
    QString problem;
    while (Timing.TimesLogged() > PictureNumber - 1) TimingProblem(Timing.DropLastTime(&problem), problem);
    // Copied beside the screen, which shows the picture at once; counted as kept until
    // the copy tells otherwise.
    m_writer->SavePicture(CurrentPicture, TempStoryFolder, Options.EndingsFolder);
    if (IsEndingPicture(CurrentPicture, Options.EndingsFolder)) ShowFinishedMessage();
    return true;
}

void TellingScreen::PictureKept(const SavePictureResult& saved)
{
    if (saved.ok || m_closing) return;
    // Not kept after all: no gap in the numbers, and no time without its picture; the
    // picture before it stays on in the story until the next change.
    PictureNumber = qMax(1, PictureNumber - 1);
    QString problem;
    while (Timing.TimesLogged() > qMax(0, PictureNumber - 2)) TimingProblem(Timing.DropLastTime(&problem), problem);
    MyMessageBox(PictureNotKeptTitle(), saved.plainWords, false, false, true);
}

void TellingScreen::ShowFinishedMessage()
{
    EndingChosen = true;
    const bool appears = imgFinishedStoryMessage->isHidden();
    imgFinishedStoryMessage->show();
    if (Options.KbdSupport) imgSpace->show();
    // Over the start message of a one-picture set, the start comes first.
    if (appears && imgStartMessage->isHidden()) Announce(imgFinishedStoryMessage);
}

void TellingScreen::Prompt(const QString& name)
{
    PlayPrompt(this, MMControlPlayOnly, Language::LocalFile(ApplicationFolder, QStringLiteral("waves/") + name));
}

void TellingScreen::ShowPauseButton()
{
    if (!Options.PauseAvailable) return;
    imgPause->show();
    if (Options.KbdSupport) imgP->show();
}

void TellingScreen::StartStageTimer()
{
    timStage->stop();
    timStage->start();
}

void TellingScreen::imgStartMessage_Click()
{
    // The recording begins with the first picture on screen.
    if (m_firstRowReading) {
        m_startWanted = true;
        return;
    }
    RecordingPaused = false;
    ShowPauseButton();
    // The timing file is there from the first moment of sound, so a telling cut short
    // at any point leaves a story that plays.
    QString problem;
    TimingProblem(Timing.StartStory(TempStoryFolder, &problem), problem);
    // The sound goes straight into the story folder, so a telling cut short keeps it.
    const QPointer<TellingScreen> self(this);
    SetRecordingProblemListener([self](const QString& words) {
        if (self) self->RecordingProblem(words);
    });
    const bool recording = StartRecording(StoryRecordingPath());
    m_recording = OpenRecordingSerial();
    imgStartMessage->hide();
    imgSpace->setVisible(Options.KbdSupport && EndingChosen);
    if (EndingChosen) Announce(imgFinishedStoryMessage);
    else setFocus();
    NotStarted = false;
    StageTicks = 0;
    StartStageTimer();
    timerRecord->start();
    ShowRecordingAnimation();
    if (!recording) CannotHear();
    if (!recording && m_recording == 0) m_recordAgainTimer->start();
}

void TellingScreen::TryRecordingAgain()
{
    if (m_closing || m_recording != 0 || !m_cannotHear) {
        m_recordAgainTimer->stop();
        return;
    }
    const bool recording = StartRecording(StoryRecordingPath());
    m_recording = OpenRecordingSerial();
    // Opened but deaf: the device itself goes on once it hears.
    if (m_recording != 0) m_recordAgainTimer->stop();
    if (!recording) return;
    if (RecordingPaused || ThumbsShowing) PauseRecording();
    HearingAgain();
}

void TellingScreen::ShowRecordingAnimation()
{
    // No animation over a recording that hears nothing.
    if (!m_cannotHear) imgAnimateRecording->show();
}

void TellingScreen::timStage_Timer()
{
    if (NotStarted || ThumbsShowing || EndingChosen || RecordingPaused) return;
    ++StageTicks;
    if (RecordingPosition() / 1000.0 >= Options.TimeToEnd * 30.0) EndingsDue = true;
    if (StageTicks >= Options.TimePerStage) {
        if (!Options.UseSequence) ReadNextRow();
        const bool appears = imgNextPicMessage->isHidden();
        imgNextPicMessage->show();
        if (Options.KbdSupport) imgSpace->show();
        if (appears) Announce(imgNextPicMessage);
    }
}

void TellingScreen::timerRecord_Timer()
{
    imgAnimateRecording->setPixmap(
        ArtCache::Picture(QStringLiteral("imgRecording_%1").arg(AnimFrame), imgAnimateRecording->size()));
    imgAnimatePaused->setPixmap(
        ArtCache::Picture(QStringLiteral("imgPaused_%1").arg(AnimFrame), imgAnimatePaused->size()));
    AnimFrame = AnimFrame == 1 ? 0 : 1;
}

void TellingScreen::imgNextPicMessage_Click()
{
    PauseRecording();
    // Kept on disk at once, so a telling cut short still has its times.
    QString problem;
    TimingProblem(Timing.LogPictureTime(RecordingPosition(), QLocale::system(), &problem), problem);
    imgAnimateRecording->hide();
    imgPause->hide();
    imgP->hide();
    timStage->stop();
    if (Options.UseVerbalPrompts && SpeechOn) Prompt(QStringLiteral("choosenext.wav"));
    if (RecordingPaused) {
        RecordingPaused = false;
        imgAnimatePaused->hide();
        ShowPauseButton(false);
    }
    imgNextPicMessage->hide();
    imgSpace->hide();
    if (Options.UseSequence) {
        NextInSequence();
        if (!EndingChosen && Options.UseVerbalPrompts && SpeechOn) Prompt(QStringLiteral("carryon.wav"));
        StageTicks = 0;
        StartStageTimer();
        ResumeRecording();
        // The pupil sees that the recording goes on.
        ShowRecordingAnimation();
        ShowPauseButton();
    } else if (m_rowReading) {
        // The row shows as soon as its pictures have been read.
        m_rowWanted = true;
    } else {
        OfferRow();
    }
    if (EndingChosen && Options.KbdSupport) imgSpace->show();
}

void TellingScreen::ReadNextRow()
{
    m_rowNotStarted = NotStarted;
    m_rowEndingsDue = EndingsDue;
    m_rowReading = true;
    Thumbnails.Forget();
    ContinueRow();
}

void TellingScreen::ContinueRow()
{
    if (m_firstRowReading) {
        // The story was given up meanwhile (End now, the screen left): nothing is kept in it.
        if (m_closing || m_markedFolder.isEmpty()) m_firstRowReading = m_startWanted = false;
        else ContinueFirstRow();
        return;
    }
    if (!m_rowReading) return;
    // The row's pictures are read beside the screen, round by round: a picture that cannot
    // be shown makes the draw go on to another, read in the next round.
    const QStringList missing = Chooser.RowStillToRead(m_rowNotStarted, m_rowEndingsDue,
                                                       [this](const QString& path) { return Thumbnails.Known(path); });
    if (!missing.isEmpty()) {
        Thumbnails.Prepare(missing);
        return;
    }
    Chooser.LoadThumbFiles(m_rowNotStarted, m_rowEndingsDue);
    m_rowReading = false;
    if (std::exchange(m_rowWanted, false)) OfferRow();
}

void TellingScreen::OfferRow()
{
    if (!Chooser.AnyThumb()) {
        // No picture can be offered: the pupil tells on over this one and then finishes.
        ShowFinishedMessage();
        ResumeRecording();
        ShowRecordingAnimation();
        ShowPauseButton();
    } else {
        ShowThumbs();
    }
}

void TellingScreen::imgThumb_MouseMove(int slot) { PreviewThumb(slot); }

void TellingScreen::imgThumb_Click(int slot)
{
    if (!ThumbsShowing || Chooser.ThumbPath(slot).isEmpty()) return;
    // The picture taken is the one in the main box: a click without a pointer move first
    // (a touch screen) still takes the slot clicked.
    PreviewThumb(slot);
    UseThumb(slot);
    ResumeRecording();
    ShowRecordingAnimation();
    ShowPauseButton();
    StartStageTimer();
    StageTicks = 0;
}

void TellingScreen::ShowThumbs()
{
    const int n = ThumbCount();
    for (int j = 1; j <= n; ++j) {
        const bool filled = !Chooser.ThumbPath(j).isEmpty();
        imgThumb[j]->setVisible(filled);
        shpThumbBorder[j]->setVisible(filled);
    }
    ThumbsShowing = true;
    // No slot is chosen by key yet: the first Right arrow takes the first one.
    KeyThumb = 0;
    HighlightKeyThumb();
    if (Options.KbdSupport) {
        imgLeftArrow->show();
        imgRightArrow->show();
        imgEnter2->show();
    }
    // No slot holds the focus either: its ring would say Enter takes it. The screen keeps
    // the keys until an arrow (or Tab) reaches a slot.
    setFocus();
}

void TellingScreen::HighlightKeyThumb()
{
    // The slot that Enter takes wears the art's amber ring; the others a thin line.
    for (int j = 1; j <= 6; ++j) {
        shpThumbBorder[j]->setStyleSheet(
            j == KeyThumb ? QStringLiteral("QFrame { border: 4px solid rgb(255, 193, 7); background: transparent; }")
                          : QStringLiteral("QFrame { border: 1px solid black; background: transparent; }"));
    }
    if (KeyThumb >= 1 && KeyThumb <= 6) {
        const QRect home = PictureChooser::ThumbHome(KeyThumb, ThumbCount());
        shpThumbBorder[KeyThumb]->setGeometry(home.adjusted(-4, -4, 5, 5));
        shpThumbBorder[KeyThumb]->raise();
        imgThumb[KeyThumb]->raise();
        if (!imgThumb[KeyThumb]->isHidden()) imgThumb[KeyThumb]->setFocus();
    }
    for (int j = 1; j <= 6; ++j) {
        if (j == KeyThumb) continue;
        const QRect home = PictureChooser::ThumbHome(j, ThumbCount());
        shpThumbBorder[j]->setGeometry(home.x(), home.y(), 121, 121);
    }
}

void TellingScreen::Announce(QWidget* message)
{
    // The message takes the focus: a screen reader reads it out as it appears, and Enter
    // or Space answers it.
    message->setFocus(Qt::OtherFocusReason);
}

void TellingScreen::HideThumbs()
{
    ThumbsShowing = false;
    // The focus leaves the row for the screen, not for the next slot along (whose picture
    // would then show) nor for a button that Enter would press.
    for (int j = 1; j <= 6; ++j) {
        if (focusWidget() == imgThumb[j]) setFocus();
    }
    for (int j = 1; j <= 6; ++j) {
        imgThumb[j]->hide();
        shpThumbBorder[j]->hide();
    }
    imgLeftArrow->hide();
    imgRightArrow->hide();
    imgEnter2->hide();
}

bool TellingScreen::LoadThumb(int slot, const QString& path)
{
    if (slot < 1 || slot > 6) return false;
    const ShownPicture shown = Thumbnails.Take(path);
    if (!shown.ok()) return false;
    const QRect home = PictureChooser::ThumbHome(slot, ThumbCount());
    imgThumb[slot]->setGeometry(PlaceFitted(home, shown.fitted));
    imgThumb[slot]->setPixmap(shown.pixmap());
    PictureButton::SetSpokenName(imgThumb[slot], PictureButton::ThumbnailName(slot, ThumbCount(), path));
    return true;
}

void TellingScreen::PreviewThumb(int slot)
{
    const QString path = Chooser.ThumbPath(slot);
    if (path.isEmpty() || path == CurrentPicture) return;
    ShowMainPicture(path);
}

void TellingScreen::ShowMainPicture(const QString& path)
{
    imgMainPic->hide();
    CurrentPicture = CleanPath(path);
    const QRect box(MainPicLeft, MainPicTop, 600, 425);
    const ShownPicture shown = LoadShownPicture(CurrentPicture, box.size(), devicePixelRatioF());
    if (shown.ok()) {
        imgMainPic->setGeometry(PlaceFitted(box, shown.fitted));
        imgMainPic->setPixmap(shown.pixmap());
    } else {
        imgMainPic->setGeometry(box);
        imgMainPic->setPixmap(CannotShowCard(box.size()));
    }
    imgMainPic->show();
}

void TellingScreen::UseThumb(int slot)
{
    if (Chooser.ThumbPath(slot).isEmpty()) return;
    RecordUsedPicture(CurrentPicture);
    const bool first = PictureNumber == 1;
    if (SaveShownPicture()) ++PictureNumber;
    HideThumbs();
    if (first || !Options.UseVerbalPrompts || !SpeechOn) return;
    Prompt(EndingChosen ? QStringLiteral("chosend.wav") : QStringLiteral("carryon.wav"));
}

// Paused, the button shows and says what a press does next: go on.
void TellingScreen::ShowPauseButton(bool paused)
{
    imgPause->setPixmap(ArtCache::Picture(paused ? QStringLiteral("imgRecordPauseDown") : QStringLiteral("imgRecordPauseUp"),
                                             imgPause->size()));
    PictureButton::SetSpokenName(imgPause, paused ? tr("Go on") : tr("Pause"));
}

void TellingScreen::imgPause_Click()
{
    if (RecordingPaused) {
        ResumeRecording();
        RecordingPaused = false;
        imgAnimatePaused->hide();
        ShowRecordingAnimation();
        ShowPauseButton(false);
    } else {
        RecordingPaused = true;
        imgAnimateRecording->hide();
        if (!m_cannotHear) imgAnimatePaused->show();
        ShowPauseButton(true);
        PauseRecording();
    }
}

void TellingScreen::imgSpeechBut_Click()
{
    if (SpeechOn) {
        imgSpeechBut->setPixmap(ArtCache::Picture(QStringLiteral("imgSpeechOff"), imgSpeechBut->size()));
        SpeechOn = false;
        Prompt(QStringLiteral("speechoff.wav"));
    } else {
        imgSpeechBut->setPixmap(ArtCache::Picture(QStringLiteral("imgSpeechOn"), imgSpeechBut->size()));
        SpeechOn = true;
        Prompt(QStringLiteral("speechon.wav"));
    }
}

void TellingScreen::lblshowendings_Click() { EndingsDue = true; }

void TellingScreen::DiscardStoryFolder()
{
    // The folder was made for this telling alone; it is removed through a handle on it, so
    // a folder swapped for a link meanwhile never costs anyone else's files.
    if (TempStoryFolder.isEmpty()) return;
    m_writer->WaitForDisk();
    m_writer->Forget();
    m_markTimer->stop();
    m_markedFolder.clear();
    RemoveStoryWhole(CleanPath(TempStoryFolder));
}

void TellingScreen::EndNow()
{
    if (!imgStartMessage->isHidden()) {
        DiscardStoryFolder();
        GoBackToMenu();
        return;
    }
    timStage->stop();
    MyMessageBox(tr("Stop recording?"),
                 tr("You can stop your recording and save your story as it is, but you cannot come back "
                                "and continue recording it. Are you sure you want to stop?"),
                 true, true, false);
    if (MessageBoxResult == 1) {
        timStage->start();
        return;
    }
    FinishStory();
}

void TellingScreen::imgFinishedStoryMessage_Click() { FinishStory(); }

void TellingScreen::FinishStory()
{
    if (!m_writer->Idle()) {
        // The pictures and times still on their way reach the story before it is closed.
        if (!std::exchange(m_finishWaiting, true))
            connect(m_writer, &StoryWriter::AllWritten, this, [this] {
                m_finishWaiting = false;
                if (!m_closing) FinishStory();
            }, Qt::SingleShotConnection);
        return;
    }
    m_recordAgainTimer->stop();
    m_rowReading = m_rowWanted = false;
    imgFinishedStoryMessage->hide();
    imgSpace->hide();
    imgAnimateRecording->hide();
    timStage->stop();
    QStringList problems;
    qint64 heardMs = 0;
    const bool soundLost = m_cannotHear || m_soundNotWrittenTold || m_soundGap;
    if (m_recording != 0) {
        PauseRecording();
        heardMs = RecordingPosition();
        if (!SaveRecording() && !soundLost) problems << tr("the recording could not be saved whole");
        CloseRecording();
        m_recording = 0;
    }
    // A recording that heard nothing is no recording: the story is kept without one.
    const QString recording = StoryRecordingPath();
    if (m_cannotHear && heardMs == 0) {
        const WaveFileInfo heard = ReadWaveFileInfo(OpenStoryFile(recording).fd());
        if (heard.valid && heard.frames == 0)
            StoryHandle(FolderOfStoryFile(recording)).RemoveFile(NameOfStoryFile(recording));
    }
    QString problem;
    if (!Timing.WriteTimingFile(TempStoryFolder, &problem)) problems << problem;

    const bool saved = NameStory(this);
    if (!problems.isEmpty())
        StdMessageBox(tr("Error 75 (%1) in procedure imgFinishedStoryMessage_Click of Form "
                                     "frmTellYourStoryHere")
                          .arg(problems.join(QStringLiteral("; "))));
    if (!saved) return;
    // The pupil is never left thinking the story has sound it does not have.
    if (soundLost)
        MyMessageBox(tr("Your story has been kept"),
                     heardMs == 0 ? tr("Your story has been kept with its pictures, but it has no "
                                                   "sound, because Fablewick couldn't hear you.")
                     : m_soundNotWrittenTold
                         ? tr("Your story has been kept, but its sound stops where the disk became full.")
                     : m_cannotHear && m_soundGap
                         ? tr("Your story has been kept, but some of its sound is missing: Fablewick "
                                          "couldn't hear you for a while, and its sound stops where Fablewick last "
                                          "stopped hearing you.")
                     : m_cannotHear ? tr("Your story has been kept, but its sound stops where Fablewick "
                                                     "stopped hearing you.")
                                    : tr("Your story has been kept, but some of its sound is missing: "
                                                     "for a while Fablewick couldn't hear you, and what you said "
                                                     "then is not in it."),
                     false, false, true);
    StorySavedGoToPlayback();
}

bool TellingScreen::Form_KeyDown(int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (OfferShows()) {
        // Escape leaves the story; Enter names it, or leaves it when the leave button has
        // the focus.
        if (key == Qt::Key_Escape || (enter && focusWidget() == picUnnamedStory->imgLeaveIt)) LeaveCutShortStory();
        else if (enter) NameCutShortStory();
        else return false;
        return true;
    }
    if (key == Qt::Key_Escape && PanelShows()) {
        GoBackToMenu();
    } else if (enter && PanelShows()) {
        imgOK_new_story_MouseUp();
    } else if (key == Qt::Key_Space && !imgStartMessage->isHidden()) {
        imgStartMessage_Click();
    } else if (key == Qt::Key_Space && !imgNextPicMessage->isHidden()) {
        imgNextPicMessage_Click();
    } else if (key == Qt::Key_Space && !imgFinishedStoryMessage->isHidden()) {
        imgFinishedStoryMessage_Click();
    } else if (key == Qt::Key_P && Options.PauseAvailable) {
        imgPause_Click();
    } else if (key == Qt::Key_Right && ThumbsShowing) {
        KeyThumb = KeyThumb >= ThumbCount() ? 1 : KeyThumb + 1;
        PreviewThumb(KeyThumb);
        HighlightKeyThumb();
    } else if (key == Qt::Key_Left && ThumbsShowing) {
        KeyThumb = KeyThumb <= 1 ? ThumbCount() : KeyThumb - 1;
        PreviewThumb(KeyThumb);
        HighlightKeyThumb();
    } else if (enter && ThumbsShowing) {
        imgThumb_Click(KeyThumb);
    } else if (key == Qt::Key_Escape && Options.CanEndEarly) {
        EndNow();
    } else {
        return false;
    }
    return true;
}

bool TellingScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgAnimateRecording && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        lvlRecording->setVisible(event->type() == QEvent::Show);
    // A slot reached with Tab becomes the one Enter takes, ringed as the arrows ring it.
    const auto reason = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
    if (ThumbsShowing && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        for (int j = 1; j <= ThumbCount(); ++j) {
            if (watched != imgThumb[j] || j == KeyThumb) continue;
            KeyThumb = j;
            PreviewThumb(j);
            HighlightKeyThumb();
        }
    }
    if (watched == lstCurrentStoryPicFolders && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // With keyboard support the screen sees every key before the list does.
        if (Options.KbdSupport && (!key->isAutoRepeat() || key->key() != Qt::Key_Escape) && Form_KeyDown(key->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TellingScreen::keyPressEvent(QKeyEvent* e)
{
    // Without keyboard support, keys count only once no control can take them (the panel
    // hidden); a key the list passed on is not the screen's.
    if (!Options.KbdSupport && PanelShows()) {
        e->ignore();
        return;
    }
    if (Form_KeyDown(e->key()))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void TellingScreen::closeEvent(QCloseEvent* e)
{
    // The desktop's close does what the screen's own way out does now; a story is never
    // dropped half told without the pupil's answer.
    if (!m_closing && SendDesktopCloseTo(e, this, [this] { DesktopClose(); })) return;
    m_closing = true;
    *m_cutShortWanted = false;
    timStage->stop();
    timerRecord->stop();
    m_markTimer->stop();
    m_recordAgainTimer->stop();
    // What was asked to be written reaches the story before the screen goes.
    m_writer->WaitForDisk();
    m_writer->Forget();
    // A story left unnamed stays under its random name, no longer being told.
    UnmarkTelling(m_markedFolder);
    m_markedFolder.clear();
    SetRecordingProblemListener(nullptr);
    if (m_recording != 0 && OpenRecordingSerial() == m_recording) CloseRecording();
    m_recording = 0;
    QWidget::closeEvent(e);
}

void TellingScreen::DesktopClose()
{
    if (m_closing) return;
    switch (WhatTellingCloseDoes(PanelShows(), !NotStarted, Options.CanEndEarly)) {
    case TellingClose::BackToMenu: GoBackToMenu(); break;
    case TellingClose::Discard:
    case TellingClose::AskToStop: EndNow(); break;
    case TellingClose::KeepTelling:
        MyMessageBox(KeepTellingTitle(), KeepTellingMessage(), false, false, true);
        break;
    }
}

void TellingScreen::RecordingProblem(const QString& problem)
{
    if (problem == CannotHearMessage()) {
        CannotHear();
        return;
    }
    if (problem == HearingAgainMessage()) {
        HearingAgain();
        return;
    }
    TellOnce(m_soundNotWrittenTold, tr("Fablewick problem"), problem);
}

void TellingScreen::TellOnce(bool& told, const QString& title, const QString& words)
{
    if (told || m_closing) return;
    told = true;
    // It stays on the screen after the window is closed.
    lblRecordingProblem->setText(words);
    lblRecordingProblem->show();
    lblRecordingProblem->raise();
    MyMessageBox(title, words, false, false, true);
}

void TellingScreen::CannotHear()
{
    if (m_cannotHear || m_closing) return;
    m_cannotHear = true;
    // Nothing is recorded: the animation must not say otherwise.
    imgAnimateRecording->hide();
    imgAnimatePaused->hide();
    timerRecord->stop();
    bool told = false;
    TellOnce(told, CannotHearTitle(), CannotHearMessage());
}

void TellingScreen::HearingAgain()
{
    if (!m_cannotHear || m_closing) return;
    m_cannotHear = false;
    m_soundGap = true;
    // The banner said nothing was recorded: now it says the recording goes on.
    lblRecordingProblem->setText(HearingAgainMessage());
    timerRecord->start();
    if (RecordingPaused) imgAnimatePaused->show();
    else if (!ThumbsShowing && imgNextPicMessage->isHidden()) ShowRecordingAnimation();
    QTimer::singleShot(5000, lblRecordingProblem, [label = lblRecordingProblem] {
        if (label->text() == HearingAgainMessage()) label->hide();
    });
}

void TellingScreen::TimingProblem(bool written, const QString& problem)
{
    if (written) return;
    TellOnce(m_timingProblemTold, tr("Fablewick problem"),
             tr("Fablewick could not write down when your pictures change, so your story may not play "
                            "in step with its pictures. Carry on telling your story, and please tell your teacher.") +
                 QStringLiteral("\r\n\r\n") + problem);
}

bool ShowTelling()
{
    return ShowOne<TellingScreen>([] {
        auto* screen = new TellingScreen;
        CentreOnScreen(screen);
        return screen;
    });
}
