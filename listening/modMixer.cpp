/*
 * Answers the volume panel's mixer calls through PulseMixer. Only the speakers volume is
 * recognised: it is described from the default sink, with range 0 to VolumeNorm and the sink's
 * channel count, and setting it clamps the value to the record's range first.
 */
#include "listening/modMixer.h"

#include <cmath>

std::unique_ptr<PulseMixer> OpenMixer()
{
    auto mixer = std::make_unique<PulseMixer>();
    // A mixer that fails to open is dropped, and the caller gets null.
    if (!mixer->open()) return nullptr;
    return mixer;
}

bool GetVolumeControl(PulseMixer* mixer, quint32 componentType, quint32 controlType, VolumeControlRecord& control)
{
    if (!mixer || componentType != MIXERLINE_COMPONENTTYPE_DST_SPEAKERS ||
        controlType != MIXERCONTROL_CONTROLTYPE_VOLUME)
        return false;
    const auto sink = mixer->defaultSink();
    if (!sink || sink->channels < 1) return false;
    // The record is cleared and written only on success; it is left untouched when the call
    // returns false.
    control = VolumeControlRecord{};
    control.dwControlID = 1;
    control.lMinimum = 0;
    control.lMaximum = qint32(PulseMixer::VolumeNorm);
    control.sinkName = sink->name;
    control.channels = sink->channels;
    return true;
}

bool SetVolumeControl(PulseMixer* mixer, const VolumeControlRecord& control, qint32 value)
{
    if (!mixer || control.sinkName.isEmpty()) return false;
    const qint32 bounded = qBound(control.lMinimum, value, control.lMaximum);
    return mixer->setSinkVolume(control.sinkName, control.channels, quint32(qMax(0, bounded)));
}

qint32 VolumeLevel(qint32 minimum, qint32 maximum, int percent)
{
    // For range 0..65536 at 50 percent, this gives 65536 / 100 * 50 = 32768.
    const double exact = (double(maximum) - double(minimum)) / 100.0 * percent + minimum;
    const float level = float(exact);
    return qint32(std::nearbyint(double(level)));
}
