#pragma once
// What the playback and typing screens share beyond the story player: the window (a
// fixed 11970 x 8970 twip screen without a control box, centred), its background picture
// and the plain cover over it, the volume panel, the bounded waits on the sound device,
// the keys seen before the controls, and going back to the menu.
#include "widgets/Navigation.h"
#include "widgets/ScreenPlacement.h"
#include "listening/RecordingControl.h"
#include "listening/StoryPlayer.h"
#include "listening/VolumePanel.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;

class StoryScreen : public QWidget {
    Q_OBJECT
public:
    StoryScreen(const QString& formName, const QString& caption, const QString& backgroundArt, quint32 coverColour,
                VolumePanel::Screen panelScreen, const StoryScreenTraits& traits);
    ~StoryScreen() override;

    StoryPlayer* Player = nullptr;
    QLabel* imgBackground = nullptr;
    QFrame* shpHideBackground = nullptr;
    VolumePanel* picVolControl = nullptr;
    MMControl* MMControlPlayOnly = nullptr;
    QLabel* imgMainPic = nullptr;
    QTimer* timePics = nullptr;
    PlaybackState& State() { return Player->State; }
    // The commands to the story's recording, with the state they change.
    RecordingControl Recording() { return RecordingControl(*MMControlPlayOnly, State()); }

    // Unloads the screen (closing the media control) and shows the menu.
    void Unload();

    // How long a loop that gives the sound device a command again and again waits for
    // it to answer before it gives up: a recording that never starts cannot hang a screen.
    static constexpr int DeviceLoopLimitMs = 4000;
    // Repeats the step until done answers true or the limit passes; with runEvents the
    // window system runs between passes. True when done answered true.
    bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done, bool runEvents);

protected:
    // The screen's keys, seen before the control with the focus (which still gets them).
    virtual void Form_KeyDown(int key) = 0;
    virtual void Form_Unload();
    // What the desktop's close button does: the screen's own way out.
    virtual void DesktopClose() = 0;
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Whether the screen's own keys include Enter (which a focused button then leaves).
    virtual bool ScreenUsesEnter() const { return false; }
    // Shows the background picture, or covers it with the plain colour.
    void ShowBackgroundChoice();
    // A play that did not start: says why in plain words.
    void ReportPlayFailure();
    // The sound stopped under a playing story (the sound server went away): the story is
    // taken as paused at the place heard, the pupil is told, and Play goes on from there.
    void SoundStopped();
    // The screen's part of it: its pause button down, the place kept for its next play.
    virtual void KeepPlaceAfterLostSound() = 0;
    // Says the sound has stopped and the place is kept.
    void TellSoundStopped();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_keyPreview = false;
    const QEvent* m_keySeen = nullptr;   // the key press being delivered
    bool m_unloaded = false;
};

// Opens a listening screen in place of the menu (an open one comes to the front): built
// centred on the screen, then loaded.
template <class Screen>
bool ShowStoryScreen()
{
    return ShowOne<Screen>([] {
        auto* screen = new Screen;
        CentreOnScreen(screen);
        screen->Form_Load();
        return screen;
    });
}
