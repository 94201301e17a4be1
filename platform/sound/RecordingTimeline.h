#pragma once
// Which bytes of a sound stream belong to a recording. The stream runs on while the
// recording is paused, and what it brings then is let go. A pause or a resume happens at
// a place in the stream (everything captured by that moment, whether it has reached the
// program yet or not), so the recording holds exactly the sound up to a pause however late
// its last piece arrives, and the recording's length can be told at any moment from how
// far the stream has got, not only in whole delivered pieces. Places count bytes from the
// stream's start.
#include <QtGlobal>

#include <vector>

class RecordingTimeline {
public:
    // A new stream begins; the recording already holds `recorded` bytes from before it.
    void start(qint64 recorded);
    // The recording pauses at this place (nothing happens when it is paused already).
    void pauseAt(qint64 place);
    // The recording goes on from this place, never from before the pause (nothing
    // happens when it is not paused).
    void resumeAt(qint64 place);
    bool paused() const { return !m_gaps.empty() && m_gaps.back().to < 0; }
    // Where the open pause began: the stream must be read that far for the recording to
    // be whole. -1 when not paused.
    qint64 pausePlace() const { return paused() ? m_gaps.back().from : -1; }
    // The sound up to the pause never came (the server stalled): the pause begins at
    // `place` instead, if that is earlier.
    void pullPauseBackTo(qint64 place);
    // The recording's length in bytes once the stream has got to `place` (at or after
    // every place already split).
    qint64 recordedAt(qint64 place) const;
    // For the stream's bytes [from, from + length), calls keep(offset, count) for each run
    // of them that belongs to the recording, in order (offset from `from`).
    template <typename Keep>
    void split(qint64 from, qint64 length, Keep keep);

private:
    struct Gap {
        qint64 from = 0;
        qint64 to = -1;   // -1: still paused
    };
    // Gaps wholly before `place` are counted into m_letGo and dropped.
    void forgetBefore(qint64 place);

    qint64 m_base = 0;     // recorded before this stream
    qint64 m_letGo = 0;    // bytes of gaps already passed
    std::vector<Gap> m_gaps;
};

template <typename Keep>
void RecordingTimeline::split(qint64 from, qint64 length, Keep keep)
{
    qint64 at = from;
    const qint64 end = from + length;
    for (const Gap& gap : m_gaps) {
        if (at >= end) break;
        const qint64 gapEnd = gap.to < 0 ? end : qMin(gap.to, end);
        if (gapEnd <= at) continue;
        if (gap.from > at) keep(at - from, qMin(gap.from, end) - at);
        at = qMax(at, gapEnd);
    }
    if (at < end) keep(at - from, end - at);
    forgetBefore(end);
}
