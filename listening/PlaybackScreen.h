#pragma once
// The playback screen: a pupil listens to a saved story while its pictures change in
// step with the recording, one large picture at a time. It opens on the story chooser,
// or straight on CurrentStoryFolder when that is set (a story that has just been named).
#include "listening/StoryScreen.h"

class ClickImage;
class ImageButton;

class PlaybackScreen : public StoryScreen {
    Q_OBJECT
public:
    PlaybackScreen();
    ~PlaybackScreen() override;


    ClickImage* imgPlay = nullptr;
    ClickImage* imgPause = nullptr;
    ImageButton* imgStop = nullptr;
    ImageButton* imgExit = nullptr;
    QLabel* imgEnterPlay = nullptr;
    QLabel* imgP = nullptr;
    QLabel* imgEnterStop = nullptr;
    QLabel* imgLeftArrow = nullptr;
    QLabel* imgRightArrow = nullptr;
    QLabel* imgEsc2 = nullptr;
    QLabel* lblStoryName = nullptr;   // the story's name above its picture while it is open

    // Sets the screen up and opens the chooser or the story; the screen shows itself as
    // the story loads.
    void Form_Load();

    void imgPlay_Click();
    void imgPause_Click();
    void imgStop_MouseUp();
    void imgExit_MouseUp();
    void timePics_Timer();
    void Form_KeyDown(int key) override;
    void DesktopClose() override { imgExit_MouseUp(); }
    bool ScreenUsesEnter() const override { return true; }
    void KeepPlaceAfterLostSound() override;

private:
    void PutButtonPicturesUp();
    void HideControlButtons();
    void ShowControlButtons();
    void ShowEnterUnder(bool play);
    int m_playRun = 0;   // a Stop or an end makes a Play that is still starting give up
};

// Opens the playback screen in place of the menu (an open one comes to the front).
bool ShowPlayStory();
