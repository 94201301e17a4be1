#pragma once
// The volume panel picVolControl of the playback and typing screens: the volume wedge
// imgVolTri and the slider Slider1 (0 to 100), which sets the speakers volume to that
// percentage of the volume control's range. The setting acts on the whole machine and
// stays after the screen closes. The panel stays hidden until the screen shows it, and
// the screen shows it only when VolumeAvailable is true.
#include "listening/modMixer.h"

#include <QFrame>
#include <memory>

class QLabel;
class QSlider;

class VolumePanel : public QFrame {
    Q_OBJECT
public:
    // The panel's place, size and tool tips differ between the two screens.
    enum class Screen { Playback, Typing };

    VolumePanel(QWidget* parent, Screen screen);
    ~VolumePanel() override;

    // The first step of the screen's loading: find the speakers volume control and, when
    // there is one, set the volume to 50 per cent. No server or no output: no panel.
    void LoadVolume();
    // Sets the speakers volume and the slider to the percentage (0 to 100).
    void VolFromPercent(int percent);

    QLabel* imgVolTri = nullptr;
    QSlider* Slider1 = nullptr;
    std::unique_ptr<PulseMixer> MixerHandle;   // kept while the screen is loaded
    VolumeControlRecord VolumeControl;
    bool VolumeAvailable = false;

private:
    void Slider1_Change(int value);
};
