#pragma once
// The sound device commands that both listening screens give a story's recording, each
// with the change it makes to the playing state. The screens put their own buttons'
// pictures around them.
#include "story/PlaybackState.h"

#include <QtGlobal>

class MMControl;

class RecordingControl {
public:
    RecordingControl(MMControl& device, PlaybackState& state) : m_device(device), m_state(state) {}

    // Opens the story's recording, its positions in milliseconds, and waits until it is open.
    void Open();
    // A "play" has been given: the story plays and its first picture change is timed.
    void MarkPlaying();
    // Stops and goes back to the start: the story is neither playing nor paused.
    void StopAndRewind();
    // Stops and sets the next play to start the given time before where it stopped (at
    // the start, 1 ms, when it had not played that long).
    void StopAndStepBack(qint64 ms);
    // When the recording has run to its end: closes it, and the story no longer plays.
    // True then.
    bool CloseAtEnd();

private:
    MMControl& m_device;
    PlaybackState& m_state;
};
