/*
 * Carries out the media control's text commands on a player from the sound module, made at the
 * first "open" and kept by the control from then on. setCommand matches the command, sets the
 * error code and, for each known command but "open", emits moved(); the player's finish and loss
 * callbacks emit the same signals through a guarded pointer. Wait is cleared by every command, and
 * From by open, close and any play that reaches an open player. Speed is held here until a player
 * exists, then handed to it and read back from it.
 */
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundDevice.h"

#include <QPointer>
#include <cmath>

MMControl::MMControl(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

bool MMControl::makePlayer()
{
    if (m_player) return true;
    SoundModule* sound = SoundParts();
    if (!sound) return false;
    m_player = sound->newPlayer();
    // A speed set before the first open is handed over here, so it is not lost when the player is
    // made.
    m_player->setSpeed(m_speed);
    // The player goes with this control, and its listener with it.
    m_player->setFinishedListener([control = QPointer<MMControl>(this)] {
        if (control) emit control->moved();
    });
    m_player->setLostListener([control = QPointer<MMControl>(this)] {
        if (!control) return;
        emit control->moved();
        // Checked again: a slot on moved() may have destroyed the control.
        if (control) emit control->soundLost();
    });
    return true;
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
    // Wait is taken and cleared before anything can fail, so even an unknown command uses it up.
    const bool wait = m_wait;
    m_wait = false;   // Wait applies to one command
    m_error = SoundError::None;

    if (c == QLatin1String("open")) {
        if (m_player) m_player->close();
        m_fromSet = false;
        if (!makePlayer() || !(m_opener ? m_player->openFile(m_opener(m_fileName).release()) : m_player->open(m_fileName)))
            m_error = SoundError::DeviceNotReady;
    } else if (c == QLatin1String("play")) {
        if (!m_player || !m_player->isOpen()) {
            m_error = SoundError::DeviceNotReady;
            return;
        }
        // -1 stands for no From: setFrom(1500) then play starts at 1500 ms, and a second play
        // passes -1.
        const qint64 from = m_fromSet ? m_from : -1;
        m_fromSet = false;   // From applies to the next play only
        if (!m_player->play(from)) {
            m_error = SoundError::WaveOutputsUnsuitable;
            return;
        }
        if (wait) m_player->waitUntilDone();
    } else if (c == QLatin1String("pause")) {
        // Pause toggles: while paused it resumes, in any other state it asks the player to pause.
        if (m_player && m_player->state() == WavePlayback::State::Paused) {
            m_player->resume();
        } else if (m_player) {
            m_player->pause();
        }
    } else if (c == QLatin1String("stop")) {
        if (m_player) m_player->stop();
    } else if (c == QLatin1String("seek") || c == QLatin1String("prev")) {
        if (m_player) m_player->seek(0);
    } else if (c == QLatin1String("close")) {
        if (m_player) m_player->close();
        m_fromSet = false;
    } else {
        m_error = SoundError::UnrecognizedCommand;
        return;
    }
    // pause, stop, seek and close emit moved() even when there is no player.
    if (c != QLatin1String("open")) emit moved();
}

void MMControl::setSpeed(double speed)
{
    // Compared before and after, so at 1.5 with no player, setting 2.0 clamps to 1.5 and emits
    // nothing.
    const double before = Speed();
    if (m_player) {
        m_player->setSpeed(speed);
    } else if (std::isfinite(speed)) {
        // Held as the player holds it, to be handed over when there is one.
        m_speed = qBound(WavePlayback::SlowestSpeed, speed, WavePlayback::FastestSpeed);
    }
    if (Speed() != before) emit moved();
}

qint64 MMControl::Position() { return m_player && m_player->isOpen() ? m_player->positionMs() : 0; }

qint64 MMControl::Length() const { return m_player && m_player->isOpen() ? m_player->lengthMs() : 0; }

int MMControl::Mode()
{
    switch (m_player ? m_player->state() : WavePlayback::State::Closed) {
    case WavePlayback::State::Closed: return ModeNotOpen;
    case WavePlayback::State::Playing: return ModePlaying;
    case WavePlayback::State::Paused: return ModePaused;
    case WavePlayback::State::Stopped: break;
    }
    return ModeStopped;
}
