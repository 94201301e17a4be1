/*
 * Answers the schedule questions over TimingEntries. Each picture's moment is the running maximum
 * of its entry's time and the times before it, so moments never go backwards. PictureStep compares
 * the picture due at the position with the one NextPictureIndex implies, and moves the index
 * forward or back to match.
 */
#include "story/PlaybackState.h"
#include "story/StoryTiming.h"

qint16 PlaybackState::ChangeSecond(int entry) const
{
    if (entry < 0 || entry >= TimingEntries.size()) return 0;
    return TimingSecond(TimingEntries.at(entry));
}

int PlaybackState::ChangeCount() const
{
    // Entry 0 belongs to the first picture and the last entry is never a change time.
    return qMax(0, int(TimingEntries.size()) - 2);
}

qint64 PlaybackState::ChangeMs(int index) const
{
    if (index == 0) return 0;
    if (index < 0 || index > ChangeCount()) return -1;
    qint64 moment = 0;
    // Running maximum: if entry 1 reads as 5000 ms and entry 2 as 0, picture 2's moment is 5000,
    // not 0.
    for (int i = 1; i <= index; ++i) moment = qMax(moment, TimingMs(TimingEntries.at(i)));
    return moment;
}

int PlaybackState::PictureAt(qint64 positionMs) const
{
    int picture = 0;
    qint64 moment = 0;
    for (int i = 1; i <= ChangeCount(); ++i) {
        moment = qMax(moment, TimingMs(TimingEntries.at(i)));
        // The moments never decrease, so once one lies ahead, no later picture can be due.
        if (moment > positionMs) break;
        picture = i;
    }
    return picture;
}

qint64 PlaybackState::NextChangeMs() const
{
    if (NextPictureIndex < 0) return -1;
    return ChangeMs(NextPictureIndex);
}

void PlaybackState::StartSchedule()
{
    NextPictureIndex = 1;
    NextChangeSecond = ChangeSecond(1);
}

int PlaybackState::PictureStep(qint64 positionMs)
{
    if (NextPictureIndex < 0) return -1;
    const int shown = NextPictureIndex - 1;
    const int due = PictureAt(positionMs);
    // For example, NextPictureIndex 3 means picture 2 is shown; a position due for picture 1
    // returns 1 and sets the index to 2.
    if (due == shown) return -1;
    NextPictureIndex = qint16(due + 1);
    NextChangeSecond = ChangeSecond(NextPictureIndex);
    return due;
}
