/*
 * Keeps a two-second trail of level readings and turns it into a hint: too loud as soon as a
 * reading clips, too quiet only once a full window has passed since start.
 */
#include "telling/MicrophoneHint.h"

#include <algorithm>
#include <QCoreApplication>

QString MicrophoneHint::TooQuiet() { return QCoreApplication::translate("MicrophoneHint", "Come a bit closer to the microphone"); }
QString MicrophoneHint::TooLoud() { return QCoreApplication::translate("MicrophoneHint", "Move back a little from the microphone"); }

void MicrophoneHint::start(qint64 nowMs)
{
    m_readings.clear();
    m_startMs = nowMs;
}

QString MicrophoneHint::read(double level, qint64 nowMs)
{
    m_readings.push_back({nowMs, level});
    while (!m_readings.empty() && m_readings.front().atMs < nowMs - WindowMs) m_readings.pop_front();
    double loudest = 0;
    for (const Reading& r : m_readings) loudest = std::max(loudest, r.level);
    if (loudest >= LoudFrom) return TooLoud();
    // A voice is given the whole window to be heard before it is called too quiet.
    if (nowMs - m_startMs >= WindowMs && loudest < QuietBelow) return TooQuiet();
    return {};
}
