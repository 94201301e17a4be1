/*
 * Turns the story's timing entries into a picture schedule. Entry N holds the second at which
 * picture N comes, and PictureStep returns that index and moves one entry on once the playing
 * position reaches that second.
 */
#include "listening/PlaybackState.h"
#include "listening/StoryTiming.h"

qint16 PlaybackState::ChangeSecond(int entry) const
{
    if (entry < 0 || entry >= TimingEntries.size()) return 0;
    return TimingSecond(TimingEntries.at(entry));
}

void PlaybackState::StartSchedule()
{
    NextPictureIndex = 1;
    NextChangeSecond = ChangeSecond(1);
}

int PlaybackState::PictureStep(qint64 positionMs)
{
    if (NextPictureIndex < 0) return -1;
    // The last entry is never a change time: no more pictures to change to.
    if (NextPictureIndex >= TimingEntries.size() - 1) return -1;
    if (SecondOfPosition(positionMs) < NextChangeSecond) return -1;
    const int show = NextPictureIndex;
    NextPictureIndex = qint16(NextPictureIndex + 1);
    NextChangeSecond = ChangeSecond(NextPictureIndex);
    return show;
}
