#pragma once
// The telling screen: the pupil picks a picture set, then tells a story over the pictures
// while it records. The rules (which pictures come, the story folder, the timing file,
// the recorder) live beneath it; this screen shows them and reacts to the pupil.
#include "telling/PictureChooser.h"
#include "telling/ShownPicture.h"
#include "story/CutShortStories.h"
#include "story/NewStoryFolder.h"
#include "telling/StoryWriter.h"

#include <QFutureWatcher>
#include <QList>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

class ClickLabel;
class ImageButton;
class LevelMeter;
class MMControl;
class QFrame;
class QLabel;
class QListWidget;
class ScreenTimer;
class SetCoverLoader;
class UnnamedStoryOffer;

class TellingScreen : public QWidget {
    Q_OBJECT
public:
    explicit TellingScreen(QWidget* parent = nullptr);
    ~TellingScreen() override;

    // The set panel.
    QLabel* picChoosePicSet;
    QLabel* Label13;
    QListWidget* lstCurrentStoryPicFolders;
    QLabel* lblChoseThisStory;
    ImageButton* imgOK_new_story;
    ImageButton* imgGoBack;
    QLabel* imgUpArrow;
    QLabel* ImgDownArrow;
    QLabel* imgEnter;
    QLabel* imgEsc;
    QList<PictureSet> dirFolderOfFolders;   // the sets listed, in list order
    // In the panel's place as the screen opens, when a story's telling was cut short
    // before it was named.
    UnnamedStoryOffer* picUnnamedStory;

    // The pictures.
    QLabel* imgBackground;
    QFrame* shpHideBackground;
    QLabel* imgMainPic;
    std::array<ClickLabel*, 7> imgThumb{};        // 1 ... 6; 0 unused
    std::array<QFrame*, 7> shpThumbBorder{};      // 1 ... 6; 0 unused

    // The messages, buttons and key hints.
    ClickLabel* imgStartMessage;
    ClickLabel* imgNextPicMessage;
    ClickLabel* imgFinishedStoryMessage;
    ImageButton* imgEndNow;
    QLabel* imgEsc2;
    ClickLabel* imgPause;
    QLabel* imgP;
    ClickLabel* imgSpeechBut;
    QLabel* imgAnimateRecording;
    QLabel* imgAnimatePaused;
    LevelMeter* lvlRecording;   // the microphone's level while recording
    QLabel* imgSpace;
    QLabel* imgLeftArrow;
    QLabel* imgEnter2;
    QLabel* imgRightArrow;
    ClickLabel* lblshowendings;
    QLabel* lblRecordingProblem;   // a recording that cannot be written, in plain words

    ScreenTimer* timStage;
    ScreenTimer* timerRecord;
    MMControl* MMControlPlayOnly;

    // The chooser's lists and draws (filePictureFolder, fileSymbolsfolder, fileEndingsFolder).
    PictureChooser Chooser;
    ThumbnailRow Thumbnails{QSize(PictureChooser::ThumbSide, PictureChooser::ThumbSide)};
    // A row's pictures are being read: the next row's (it shows once they are, if asked
    // for), or the first row's, which the story's first picture comes from.
    bool RowBeingRead() const { return m_rowReading || m_firstRowReading; }
    // The stories cut short are being looked for (one found is offered once they are).
    bool LookingForCutShortStory() const { return m_cutShortSearch != nullptr; }
    TimingList Timing;
    // The story's pictures and times are written beside the screen, in order.
    StoryWriter* m_writer = nullptr;

    // Screen state.
    QString CurrentPicture;
    int MainPicTop = 16, MainPicLeft = 96;
    bool NotStarted = true;
    bool EndingsDue = false;
    bool EndingChosen = false;
    bool ThumbsShowing = false;
    bool RecordingPaused = false;
    bool SpeechOn = false;
    int KeyThumb = 0;
    int StageTicks = 0;
    int AnimFrame = 0;

    // What the pupil does.
    void lstCurrentStoryPicFolders_Click();
    void imgGoBack_MouseUp();
    void imgOK_new_story_MouseUp();
    void imgStartMessage_Click();
    void imgNextPicMessage_Click();
    void imgFinishedStoryMessage_Click();
    void imgThumb_Click(int slot);
    void imgThumb_MouseMove(int slot);
    void imgPause_Click();
    void ShowPauseButton(bool paused);
    void imgSpeechBut_Click();
    void lblshowendings_Click();
    void EndNow();
    // The desktop's close button: the screen's own way out at this moment.
    void DesktopClose();
    // The offer of a cut-short story: named now (the naming screen), or left as it is.
    void NameCutShortStory();
    void LeaveCutShortStory();
    bool OfferShows() const;
    // The recorder could not write the story's sound, or hears nothing: told to the
    // pupil at once.
    void RecordingProblem(const QString& plainWords);
    // A key as the screen's key handler sees it (Qt key code); true when it acted.
    bool Form_KeyDown(int key);

    void timStage_Timer();
    void timerRecord_Timer();

    // The chooser's screen parts.
    void ShowThumbs();
    void HideThumbs();
    void PreviewThumb(int slot);
    void UseThumb(int slot);
    void ShowMainPicture(const QString& path);
    void ListPicSets();
    // The size of the small picture beside each set's name in the list.
    static constexpr QSize SetCoverSize{48, 36};

    // The number of thumbnail slots in use (at least one, so a row can always be offered).
    int ThumbCount() const;

signals:
    // The story has been named and saved (its folder is CurrentStoryFolder).
    void storySaved();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void GoBackToMenu();
    void OfferCutShortStory();
    void OfferTakenStory(const CutShortStory& story);
    // The offered story is no longer this screen's: its mark goes.
    void LetGoOfOfferedStory();
    void ShowSetPanel();
    void StorySavedGoToPlayback();
    void StartNewStory();
    void ChooseFirstPicture();
    void ContinueFirstRow();
    // The rest of a new story's start, once its first picture shows (or none can).
    void FirstPictureShown();
    void NextInSequence();
    bool SaveShownPicture();
    void PictureKept(const SavePictureResult& saved);
    void CannotHear();
    void HearingAgain();
    // No recording could be opened (no sound server yet): it is tried again now and then,
    // and the telling goes on with sound from when it opens.
    void TryRecordingAgain();
    void TellOnce(bool& told, const QString& title, const QString& words);
    void TimingProblem(bool written, const QString& problem);
    void ShowRecordingAnimation();
    void ShowFinishedMessage();
    void StartStageTimer();
    void HighlightKeyThumb();
    void Announce(QWidget* message);
    void ShowPauseButton();
    void Prompt(const QString& name);
    void FinishStory();
    void DiscardStoryFolder();
    bool LoadThumb(int slot, const QString& path);
    bool PanelShows() const;

    quint64 m_recording = 0;   // the recording this screen started
    bool m_closing = false;
    int m_sequenceStep = 1;          // sequence mode: the set's picture shown next
    // The next row, read beside the screen once a stage has passed.
    bool m_rowReading = false;       // its pictures are being read
    bool m_rowWanted = false;        // the pupil asked for it meanwhile: shown once read
    bool m_firstRowReading = false;  // the row the first picture comes from is being read
    bool m_startWanted = false;      // the pupil clicked to begin meanwhile
    bool m_rowNotStarted = false, m_rowEndingsDue = false;   // what it is drawn for
    void ReadNextRow();
    void ContinueRow();
    void OfferRow();                 // the row, or the end when nothing can be offered
    bool m_cannotHear = false;       // nothing is being recorded: told once
    bool m_soundGap = false;         // the sound was lost and came back: part of it is missing
    bool m_soundNotWrittenTold = false;
    bool m_timingProblemTold = false;
    QString m_markedFolder;          // the story folder this screen marks as being told
    // The search for a story cut short, while it runs beside the screen; it offers what it
    // finds only while the screen still wants it.
    QFutureWatcher<CutShortStory>* m_cutShortSearch = nullptr;
    std::shared_ptr<std::atomic_bool> m_cutShortWanted = std::make_shared<std::atomic_bool>(true);
    class QTimer* m_markTimer = nullptr;
    class QTimer* m_recordAgainTimer = nullptr;
    bool m_finishWaiting = false;
    SetCoverLoader* m_covers = nullptr;   // the set list's pictures, read in the background
};

// Opens the telling screen in place of the menu, which stays loaded and hidden meanwhile.
bool ShowTelling();
