#pragma once
// The state of a story loaded on a listening screen, and the picture schedule that keeps
// the pictures in step with the recording: the picture on screen is always the one that
// belongs at the sound device's playing position, to the millisecond of the logged times.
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

    // The moment (ms of the recording) from which picture `index` is shown: its logged
    // time, but never before an earlier picture's (an entry read as 0 follows the one
    // before it). 0 for picture 0; -1 when the story has no such change.
    qint64 ChangeMs(int index) const;
    // The number of pictures the schedule changes to (the timing line's times).
    int ChangeCount() const;
    // The picture that belongs at the position: the last one whose moment has come.
    int PictureAt(qint64 positionMs) const;
    // When the next change after the picture on screen is due; -1 when none follows.
    qint64 NextChangeMs() const;

    // After the first picture was handled (shown, or missing): the next is picture 1,
    // due at the time of entry 1.
    void StartSchedule();

    // The picture step at the playing position: the index (in the story's picture list)
    // of the picture to show now, or -1 when the one on screen still belongs there. The
    // schedule follows the position both ways: a recording moved back brings back the
    // picture of that moment. Nothing changes before the first picture was handled.
    int PictureStep(qint64 positionMs);
};
