#pragma once
// The typing screen: a pupil picks a saved story, listens to it and types what was said,
// going back 5, 10 or 20 seconds to hear a sentence again, slower or faster with the
// voice's pitch kept; the pictures change in step in a small box and a strip of the
// recording's loudness shows how far it has played and takes a click to play from
// anywhere. The typing can be
// saved as a text file, printed or copied, and is kept with the story as it is typed.
#include "listening/StoryScreen.h"

class ClickImage;
class ImageButton;
class QFrame;
class QTextEdit;
class SpeedPanel;
class TypingKeeper;
class LoudnessReader;
class WaveformStrip;

class TypingScreen : public StoryScreen {
    Q_OBJECT
public:
    TypingScreen();
    ~TypingScreen() override;

    ClickImage* imgBackBack = nullptr;
    ClickImage* imgBack = nullptr;
    ClickImage* imgPause = nullptr;
    ClickImage* imgPlay = nullptr;
    ClickImage* imgStop = nullptr;
    QFrame* shapeButtonBack = nullptr;
    ImageButton* imgCopy = nullptr;
    ImageButton* imgSave = nullptr;
    ImageButton* imgPrint = nullptr;
    WaveformStrip* pbWhereAreWe = nullptr;
    SpeedPanel* picSpeed = nullptr;
    QTextEdit* txtTypeMe = nullptr;
    ImageButton* imgFinished = nullptr;
    QLabel* Label1 = nullptr;
    TypingKeeper* Keeper = nullptr;
    LoudnessReader* Loudness = nullptr;   // the strip's outline, read beside the screen

    void Form_Load();

    void StoryChosen();
    void imgPlay_Click();
    void imgPause_Click();
    void imgBack_MouseUp();
    void imgBackBack_MouseUp();
    void imgStop_MouseUp();
    // Plays from a moment of the recording (a click on the strip), with its picture.
    void PlayFrom(qint64 ms);
    void SpeedChosen(double speed);
    void Copy();
    void Save();
    void Print();
    void Finished();
    void timePics_Timer();
    void Form_KeyDown(int key) override;
    // The chooser's back button while it shows, else Finished.
    void DesktopClose() override;

protected:
    void Form_Unload() override;
    void KeepPlaceAfterLostSound() override;

private:
    void PutButtonPicturesUp();
    void HideControlButtons();
    void ShowControlButtons();
    void GoBack(qint64 ms, ClickImage* button, const QString& upPicture, bool upAtFirstPlay);
    bool PlayUntilPlaying(int timesInARow);
    bool m_typingNotKept = false;   // the typing could not be kept with the story
};

// Opens the typing screen in place of the menu (an open one comes to the front).
bool ShowTypeIt();
