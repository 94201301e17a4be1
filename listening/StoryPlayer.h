#pragma once
// The story player both listening screens are built on: the chooser panel that lists the
// saved stories, the loader that finds a story's recording, timing file and pictures,
// the main picture box, the media control and the one-second picture timer. The points
// where the playback and typing screens differ come in as StoryScreenTraits; the screen
// adds its own buttons and runs its own tick, which ends with PictureStep.
#include "story/PlaybackState.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>

class ImageButton;
class MMControl;
class PictureAhead;
struct AheadPicture;
class QFrame;
class QLabel;
class QListWidget;
class RowHeightFit;
class StoryListFill;
class StoryListing;
class QTimer;
class QWidget;

// How the two screens' copies of the player differ (positions in twips).
struct StoryScreenTraits {
    QString formName;            // for the error messages: "frmPlayStory", "frmTypeIt"
    QString problemTitle;        // the title of the boxes that refuse a story
    // The chooser panel.
    QRect panel;
    quint32 panelColour = 0;     // 0x00BBGGRR
    QString panelTip;
    QString headingName;         // "Label1" or "Label2"
    QString headingText;
    qreal headingPoints = 12;
    QRect heading;
    QRect list;
    QString listTip;
    QRect chosenLabel;
    QRect okButton;
    QString okTip;
    QRect backButton;
    QString backTip;
    QString chooseFirstText;     // OK with no story chosen says this
    bool keyboardHints = false;  // arrow, Enter and Escape hints on the panel
    bool showPanelFirst = false; // GetStory shows the panel before filling the list
    // The main picture box.
    QRect mainPic;
    // Loading.
    bool showScreenWhileLoading = false;   // visible as soon as the recording is found
    bool openRecordingAtLoad = false;      // the recording opened at once (and must open)
    // Errors while listing the stories: the text before "Error N (...)" and the routine.
    QString listingErrorLead;
    QString listingErrorRoutine;
    // Errors while reading the timing file: caught by the routine named, with this lead.
    QString timingErrorLead;
    QString timingErrorRoutine;
};

// The picture of a key beside what it works, hidden until keyboard support shows it.
QLabel* MakeKeyHint(QWidget* parent, const char* name, const QRect& place);

class StoryPlayer : public QObject {
    Q_OBJECT
public:
    StoryPlayer(QWidget* screen, const StoryScreenTraits& traits);
    ~StoryPlayer() override;

    const StoryScreenTraits& traits() const { return m_traits; }

    // The shared controls, each with the object name the program gives it.
    QFrame* picGetStory = nullptr;
    QLabel* imgPicBoxBackground = nullptr;   // the panel's background picture
    QLabel* lblHeading = nullptr;
    QListWidget* lstGetStory = nullptr;
    RowHeightFit* RowFit = nullptr;   // the rows' height, fitted to the longest name
    QLabel* lblGetStory = nullptr;
    ImageButton* imgOK_new_story = nullptr;
    ImageButton* imgGoBack = nullptr;
    QLabel* imgUpArrow = nullptr;
    QLabel* ImgDownArrow = nullptr;
    QLabel* imgEnter = nullptr;
    QLabel* imgEsc = nullptr;
    QLabel* imgMainPic = nullptr;
    MMControl* MMControlPlayOnly = nullptr;
    QTimer* timePics = nullptr;

    PlaybackState State;
    int MainPicTop = 0;
    int MainPicLeft = 0;
    QStringList filFindWav;     // the story's recordings
    QStringList filListPics;    // the story's pictures

    // The screen's own parts that the player calls.
    std::function<void()> hideControlButtons;
    std::function<void()> showControlButtons;

    // Reads the saved stories folder (as the screen loads, beside it, unless the menu has
    // begun reading it) and the panel's look.
    void PrepareChooser();
    // The saved stories folder is being read: the list fills as it is.
    bool ReadingStories() const;
    void UpDateStoryList();
    void GetStory();
    void lstGetStory_Click();
    // OK: opens the story named in lblGetStory. True when a story was loaded.
    bool OpenChosenStory();
    // Loads CurrentStoryFolder. A story that cannot be loaded is refused with a message
    // and the chooser comes back; false then.
    bool LoadNewStory();
    // Reads the timing file into State.TimingEntries; they stay as they were when it
    // cannot be read. False then, or when the file is missing.
    bool GetTiming();
    void LoadMainPic(const QString& path);
    // The story was renamed while it was open: its files are found in its new folder.
    void FollowStory(const QString& folder);
    // Re-reads the timing file and shows the first picture again.
    void ResetPictureSchedule();
    // The picture part of each tick: the picture that belongs at the playing position.
    void PictureStep();
    // Shows the picture that belongs at the playing position and, while the recording
    // plays, times the next change from the device's position, so that each picture
    // comes at its moment rather than at the next tick. Runs after every command that
    // moves the recording (play, pause, stop, a jump) and at each change.
    void FollowRecording();
    // Shows the picture that belongs at a moment of the recording (a place being chosen).
    void ShowPictureFor(qint64 positionMs);
    // While a place is being chosen its picture stays, whatever the recording does.
    bool HoldPictures = false;
    // The path of a picture of the list ("/" ended when there is no such entry).
    QString PicturePath(int index) const;
    bool ChooserShows() const;

signals:
    void pictureShown(int index);   // a picture of the story came on screen
    void storyChosen();         // OK loaded a story
    void backToMenu();          // the chooser's back button

private:
    void Refuse(const QString& message);
    // The picture's name for a screen reader: "Picture 3 of 8".
    void NameShownPicture(int index);
    // Shows picture `index`, or the last one the story has when it has fewer: at once
    // when it was read ahead, else as soon as a worker has read it.
    void ShowPicture(int index);
    // change: the schedule moved on to it (told by pictureShown), not a story's first
    // picture put (back) on screen.
    void PutPicture(int index, const AheadPicture& read, bool change = true);
    void PictureRead(const QString& path);
    // Has the picture the schedule comes to next read ahead.
    void PrepareNextPicture();
    QRect MainBox() const;
    QSize ReadingBox() const;
    QWidget* m_screen;
    QTimer* m_changeTimer = nullptr;
    PictureAhead* m_ahead = nullptr;
    int m_wantedIndex = -1;   // a picture due on screen, still being read
    QString m_wantedPath;
    bool m_wantedIsChange = true;
    void FollowListing(StoryListing* listing);
    void FolderNotFound();
    StoryListing* m_listing = nullptr;   // the saved stories, read as the screen loads
    StoryListFill* m_fill = nullptr;
    StoryScreenTraits m_traits;
};
