/*
 * Builds the volume panel and ties its slider to the speakers' mixer control: LoadVolume opens the
 * mixer and finds the control, and each slider change or VolFromPercent call turns a percentage
 * into a level within that control's range.
 */
#include "listening/VolumePanel.h"
#include "widgets/PictureButton.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"

#include <QLabel>
#include <QSlider>

VolumePanel::VolumePanel(QWidget* parent, Screen screen) : QFrame(parent)
{
    // Only Playback differs; every other screen gets the typing screen's place, sizes and tip.
    const bool playback = screen == Screen::Playback;
    const QString tip = playback ? tr("Drag the bar to change the volume")
                                 : tr("Slide the bar to change the volume");
    setObjectName(QStringLiteral("picVolControl"));
    setGeometry(playback ? TwRect(9960, 7680, 1815, 1095) : TwRect(480, 2760, 1695, 975));
    setToolTip(tip);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BgrColour(0x00C0C0FF));
    setPalette(pal);

    imgVolTri = new QLabel(this);
    imgVolTri->setObjectName(QStringLiteral("imgVolTri"));
    imgVolTri->setGeometry(playback ? TwRect(120, 120, 1500, 315) : TwRect(120, 0, 1500, 315));
    imgVolTri->setScaledContents(true);
    imgVolTri->setPixmap(ArtCache::Picture(QStringLiteral("vol_wedge"), imgVolTri->size()));
    PictureButton::MarkDecoration(imgVolTri);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(playback ? TwRect(120, 480, 1575, 495) : TwRect(120, 360, 1455, 495));
    Slider1->setToolTip(tip);
    Slider1->setAccessibleName(tr("Volume"));
    Slider1->setRange(0, 100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(10);
    // The change comes when a drag ends, not at every step of it.
    Slider1->setTracking(false);
    connect(Slider1, &QSlider::valueChanged, this, &VolumePanel::Slider1_Change);

    hide();
}

VolumePanel::~VolumePanel() = default;

void VolumePanel::LoadVolume()
{
    // The flag is cleared first, so a reload that finds no mixer or no control leaves the panel
    // unused.
    VolumeAvailable = false;
    MixerHandle = OpenMixer();
    if (!MixerHandle) return;
    if (GetVolumeControl(MixerHandle.get(), MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME,
                         VolumeControl)) {
        VolumeAvailable = true;
        VolFromPercent(50);
    } else {
        // With no volume control the mixer is let go, so no handle is kept for nothing.
        MixerHandle.reset();
    }
}

// The percentage is clamped to 0 to 100 first: 150 becomes 100, -5 becomes 0. The slider moves
// even with no mixer, though no volume is set.
void VolumePanel::VolFromPercent(int percent)
{
    percent = qBound(0, percent, 100);
    if (VolumeAvailable)
        SetVolumeControl(MixerHandle.get(), VolumeControl,
                         VolumeLevel(VolumeControl.lMinimum, VolumeControl.lMaximum, percent));
    // A new value comes back through the slider's change once more, which changes nothing.
    Slider1->setValue(percent);
}

void VolumePanel::Slider1_Change(int value) { VolFromPercent(value); }
