#pragma once
// The media control each sound-playing screen holds (hidden, as MMControlPlayOnly): it
// plays one wave file, driven through its properties.
//   FileName    the wave file that "open" opens
//   TimeFormat  0: positions in milliseconds (the only unit used)
//   Wait        true: the next command returns only when done (a "play" then lasts the
//               whole sound, without running the event loop); applies to one command
//   Command     "open", "play", "pause" (again while paused: resumes), "stop", "seek"
//               (back to the start), "close"
//   From        start, in milliseconds, of the next "play"
//   Position, Length  in milliseconds; 0 while nothing is open
//   Mode        524 not open, 525 stopped, 526 playing, 529 paused
//   Speed       how fast the recording plays (0.5 to 1.5; 1 normal), its pitch kept;
//               positions and From stay in milliseconds of the recording at any speed
// A file that cannot be opened, or no sound output, leaves the control closed or stopped:
// nothing is reported and nothing waits for long. An output lost while playing leaves it
// paused at the place heard (soundLost). The playing is done by the sound
// module, loaded at the first "open".
#include "platform/files/Handle.h"
#include "platform/sound/SoundModule.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class MMControl : public QObject {
    Q_OBJECT
public:
    enum ModeValue { ModeNotOpen = 524, ModeStopped = 525, ModePlaying = 526, ModePaused = 529 };

    explicit MMControl(QObject* parent = nullptr, const QString& name = QStringLiteral("MMControlPlayOnly"));

    QString FileName() const { return m_fileName; }
    void setFileName(const QString& path) { m_fileName = path; }
    // How "open" opens FileName (a story's recording through its folder's handle, so that
    // a link or pipe planted in its place is never played); without one, by its path.
    using FileOpener = std::function<Handle(const QString& path)>;
    void setFileOpener(FileOpener opener) { m_opener = std::move(opener); }
    int TimeFormat() const { return m_timeFormat; }
    void setTimeFormat(int format) { m_timeFormat = format; }
    bool Wait() const { return m_wait; }
    void setWait(bool wait) { m_wait = wait; }
    qint64 From() const { return m_from; }
    void setFrom(qint64 ms);
    // Carries out a command; unknown commands are ignored.
    void setCommand(const QString& command);
    QString Command() const { return m_command; }

    qint64 Position();
    qint64 Length() const;
    int Mode();
    // 0 when the last command worked, else a non-zero code.
    int Error() const { return m_error; }
    double Speed() const { return m_player ? m_player->speed() : m_speed; }
    // Takes effect at once, also while playing.
    void setSpeed(double speed);

signals:
    // The playing position jumped or started or stopped moving: after "play", "pause",
    // "stop", "seek" and "close", when the sound ran to its end, and at a new speed.
    void moved();
    // The sound output stopped under the playing (the sound server went away): it is
    // paused where it was heard, and "pause" (or "play") goes on from there.
    void soundLost();

private:
    // The module's player, made at the first "open"; false when there is no module.
    bool makePlayer();

    QString m_fileName;
    FileOpener m_opener;
    int m_timeFormat = 0;
    bool m_wait = false;
    qint64 m_from = 0;
    bool m_fromSet = false;
    QString m_command;
    int m_error = 0;
    double m_speed = 1.0;   // until there is a player
    std::unique_ptr<WavePlayback> m_player;
};
