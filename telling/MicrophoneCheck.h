#pragma once
// The microphone check: a small window over the menu on which a pupil or teacher plays a
// test sound, records a few words and plays them back. The test recording never leaves
// the sound device.
#include "telling/MicrophoneHint.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class LevelMeter;
class MMControl;
class QTimer;

class MicrophoneCheck : public QWidget {
    Q_OBJECT
public:
    explicit MicrophoneCheck(QWidget* owner = nullptr);
    ~MicrophoneCheck() override;

    QLabel* Label3;
    QPushButton* Command3;   // "Check speakers"
    QLabel* Label1;
    QPushButton* Command1;   // "Record"
    LevelMeter* lvlMicrophone;   // shows while recording
    QLabel* lblMicHint;          // too quiet or too loud, while recording
    QTimer* timMicHint;
    QLabel* lblPlaying;          // shows while the words play back
    QTimer* timPlaying;
    QLabel* Label2;
    QPushButton* Command2;   // "Play"
    MMControl* MMControlPlayOnly;

    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // True unless the open recording belongs to another screen (a story being told).
    bool RecordingIsOurs() const;
    void Form_Unload();

    void ShowMicHint();

    MicrophoneHint m_hint;
    QElapsedTimer m_clock;
    quint64 m_recording = 0;   // the recording this window started
    bool m_unloaded = false;
};

// Shows the microphone check over the menu, not modally; an open one comes to the front.
bool ShowCheckMic();
