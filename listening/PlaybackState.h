#pragma once
// The state of a story loaded on a listening screen, and the picture schedule that keeps
// the pictures in step with the recording: the playing position is compared with the
// logged change times on every tick of the screen's one-second timer.
#include <QString>
#include <QStringList>

struct PlaybackState {
    QString RecordingPath;        // the story's recording; ends in "/" when there is none
    QString TimingPath;           // the story's "timing" file
    QStringList TimingEntries;    // the timing line's pieces, empty ones made "0"
    qint16 NextPictureIndex = -1; // the next picture to show; -1 until the first one is handled
    qint16 NextChangeSecond = 0;  // the second of the recording at which it appears
    bool IsPlaying = false;       // Play was pressed and the recording has not stopped or ended
    bool IsPaused = false;        // the Pause button is down

    // The change time of the entry, in whole seconds; 0 for an entry that does not exist.
    qint16 ChangeSecond(int entry) const;

    // After the first picture was handled (shown, or missing): the next is picture 1,
    // due at the time of entry 1.
    void StartSchedule();

    // One tick of the picture step at the playing position: the index (in the story's
    // picture list) of the picture to show now, or -1 when nothing changes. The index
    // moves on even when the picture turns out to be missing, so a story with fewer
    // pictures than times keeps its last picture and the schedule goes on. At most one
    // picture changes per tick; the schedule never goes back.
    int PictureStep(qint64 positionMs);
};
