/*
 * Keeps the pauses as gaps of stream places, in order, each from a pause to its resume, with to -1
 * while it is open; pauseAt, resumeAt and pullPauseBackTo change only the last gap, and gaps
 * wholly passed by split are folded into m_letGo.
 */
#include "platform/sound/RecordingTimeline.h"

void RecordingTimeline::start(qint64 recorded)
{
    m_base = recorded;
    m_letGo = 0;
    m_gaps.clear();
}

void RecordingTimeline::pauseAt(qint64 place)
{
    if (paused()) return;
    // A pause never reaches back into a gap that has not ended yet.
    if (!m_gaps.empty()) place = qMax(place, m_gaps.back().to);
    m_gaps.push_back(Gap{place, -1});
}

void RecordingTimeline::resumeAt(qint64 place)
{
    if (!paused()) return;
    Gap& gap = m_gaps.back();
    gap.to = qMax(place, gap.from);
    // A resume at or before the pause start leaves no gap: a pause at 500 and a resume at 400 keep
    // nothing out.
    if (gap.to == gap.from) m_gaps.pop_back();
}

void RecordingTimeline::pullPauseBackTo(qint64 place)
{
    if (!paused()) return;
    Gap& gap = m_gaps.back();
    const qint64 floor = m_gaps.size() > 1 ? m_gaps[m_gaps.size() - 2].to : 0;
    gap.from = qMax(floor, qMin(gap.from, place));
}

qint64 RecordingTimeline::recordedAt(qint64 place) const
{
    qint64 skipped = m_letGo;
    for (const Gap& gap : m_gaps) {
        // A gap [100,300) at place 500 skips 200 bytes, so with base 0 the length is 300.
        const qint64 end = gap.to < 0 ? place : qMin(gap.to, place);
        if (end > gap.from) skipped += end - gap.from;
    }
    return m_base + qMax<qint64>(0, place - skipped);
}

void RecordingTimeline::forgetBefore(qint64 place)
{
    while (!m_gaps.empty() && m_gaps.front().to >= 0 && m_gaps.front().to <= place) {
        m_letGo += m_gaps.front().to - m_gaps.front().from;
        m_gaps.erase(m_gaps.begin());
    }
}
