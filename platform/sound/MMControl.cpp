#include "platform/sound/MMControl.h"
#include "platform/sound/SoundDevice.h"

MMControl::MMControl(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
    connect(&m_player, &WavePlayer::finished, this, &MMControl::moved);
}

void MMControl::setFrom(qint64 ms)
{
    m_from = qMax<qint64>(0, ms);
    m_fromSet = true;
}

void MMControl::setCommand(const QString& command)
{
    m_command = command;
    const QString c = command.trimmed().toLower();
    const bool wait = m_wait;
    m_wait = false;   // Wait applies to one command
    m_error = SoundError::None;

    if (c == QLatin1String("open")) {
        m_player.close();
        m_fromSet = false;
        if (!m_player.open(m_fileName)) m_error = SoundError::DeviceNotReady;
    } else if (c == QLatin1String("play")) {
        if (!m_player.isOpen()) {
            m_error = SoundError::DeviceNotReady;
            return;
        }
        const qint64 from = m_fromSet ? m_from : -1;
        m_fromSet = false;   // From applies to the next play only
        if (!m_player.play(from)) {
            m_error = SoundError::WaveOutputsUnsuitable;
            return;
        }
        if (wait) m_player.waitUntilDone();
    } else if (c == QLatin1String("pause")) {
        if (m_player.state() == WavePlayer::State::Paused) {
            m_player.resume();
        } else {
            m_player.pause();
        }
    } else if (c == QLatin1String("stop")) {
        m_player.stop();
    } else if (c == QLatin1String("seek") || c == QLatin1String("prev")) {
        m_player.seek(0);
    } else if (c == QLatin1String("close")) {
        m_player.close();
        m_fromSet = false;
    } else {
        m_error = SoundError::UnrecognizedCommand;
        return;
    }
    if (c != QLatin1String("open")) emit moved();
}

void MMControl::setSpeed(double speed)
{
    const double before = m_player.speed();
    m_player.setSpeed(speed);
    if (m_player.speed() != before) emit moved();
}

qint64 MMControl::Position() { return m_player.isOpen() ? m_player.positionMs() : 0; }

qint64 MMControl::Length() const { return m_player.isOpen() ? m_player.lengthMs() : 0; }

int MMControl::Mode()
{
    switch (m_player.state()) {
    case WavePlayer::State::Closed: return ModeNotOpen;
    case WavePlayer::State::Playing: return ModePlaying;
    case WavePlayer::State::Paused: return ModePaused;
    case WavePlayer::State::Stopped: break;
    }
    return ModeStopped;
}
