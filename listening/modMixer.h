#pragma once
// The mixer routines of the volume panel: the speakers volume is the volume of the sound
// server's default output, a control whose range is 0 to 65536.
#include "platform/mixer/PulseMixer.h"

#include <QByteArray>
#include <memory>

// The kinds of line and control the panel asks for.
constexpr quint32 MIXERLINE_COMPONENTTYPE_DST_SPEAKERS = 4;
constexpr quint32 MIXERCONTROL_CONTROLTYPE_VOLUME = 0x50030001;

// The speakers volume control as the mixer describes it.
struct VolumeControlRecord {
    quint32 dwControlID = 0;
    qint32 lMinimum = 0;
    qint32 lMaximum = 0;
    QByteArray sinkName;   // the output it belongs to
    int channels = 0;
};

// Connects to the mixer (the sound server); null when there is none.
std::unique_ptr<PulseMixer> OpenMixer();

// True when the mixer has a line of that kind with a control of that kind (only the
// speakers' volume exists here); the record is filled then.
bool GetVolumeControl(PulseMixer* mixer, quint32 componentType, quint32 controlType, VolumeControlRecord& control);

// Sets the control to the value on all channels alike; true when the mixer took it.
bool SetVolumeControl(PulseMixer* mixer, const VolumeControlRecord& control, qint32 value);

// The control value for a percentage of the control's range: worked out in floating
// point, kept in single precision, then rounded to the nearest whole number, halves to even.
qint32 VolumeLevel(qint32 minimum, qint32 maximum, int percent);
