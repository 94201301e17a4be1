/*
 * Drives the sound device through a story's recording (open, stop, seek, close) and keeps the
 * PlaybackState it shares with the screen in step. MarkPlaying, StopAndRewind and CloseAtEnd set
 * the playing and paused flags, and MarkPlaying also times the first picture change.
 */
#include "listening/RecordingControl.h"
#include "platform/sound/MMControl.h"

void RecordingControl::Open()
{
    m_device.setTimeFormat(0);
    m_device.setFileName(m_state.RecordingPath);
    m_device.setWait(true);
    m_device.setCommand(QStringLiteral("open"));
}

void RecordingControl::MarkPlaying()
{
    m_state.IsPlaying = true;
    m_state.NextChangeSecond = m_state.ChangeSecond(1);
}

void RecordingControl::StopAndRewind()
{
    m_device.setWait(true);
    m_device.setCommand(QStringLiteral("stop"));
    m_device.setWait(true);
    m_device.setCommand(QStringLiteral("seek"));
    m_state.IsPlaying = false;
    m_state.IsPaused = false;
}

void RecordingControl::StopAndStepBack(qint64 ms)
{
    m_device.setWait(true);
    m_device.setCommand(QStringLiteral("stop"));
    const qint64 position = m_device.Position();
    // Both values are in milliseconds. With 3000 ms asked and a stop at 2000 ms, the next play
    // starts at 1 ms.
    m_device.setFrom(position > ms ? position - ms : 1);
}

bool RecordingControl::CloseAtEnd()
{
    const qint64 length = m_device.Length();
    if (m_device.Position() < length) return false;
    m_device.setWait(true);
    m_device.setCommand(QStringLiteral("close"));
    m_state.IsPlaying = false;
    return true;
}
