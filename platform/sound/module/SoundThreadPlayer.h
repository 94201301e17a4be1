#pragma once
// The player the screens hold: a WavePlayer living on the sound thread, which feeds the
// output from there however busy the screens are. Commands wait for the sound thread;
// the state and position are read from what the player last published, at once; the
// end of a playing and a lost output are told on the thread that made this object.
#include "platform/sound/SoundModule.h"

#include <QObject>
#include <memory>

class WavePlayer;
struct WavePlayerView;

class SoundThreadPlayer : public WavePlayback {
public:
    SoundThreadPlayer();
    ~SoundThreadPlayer() override;
    SoundThreadPlayer(const SoundThreadPlayer&) = delete;
    SoundThreadPlayer& operator=(const SoundThreadPlayer&) = delete;

    bool open(const QString& path) override;
    bool openFile(int fd) override;
    void close() override;
    State state() override;
    bool isOpen() const override;
    qint64 lengthMs() const override;
    qint64 positionMs() override;
    bool play(qint64 fromMs) override;
    void pause() override;
    bool resume() override;
    void stop() override;
    void seek(qint64 ms) override;
    void waitUntilDone() override;
    void setSpeed(double speed) override;
    double speed() const override { return m_speed; }
    void setFinishedListener(std::function<void()> listener) override;
    void setLostListener(std::function<void()> listener) override;

private:
    // Runs the command on the player's thread; false when the player is gone (the
    // program is ending).
    bool command(const std::function<void(WavePlayer&)>& work);
    WavePlayerView view() const;

public:
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    QObject m_here;   // where the listeners are told
    double m_speed = 1.0;
    std::function<void()> m_finishedListener;
    std::function<void()> m_lostListener;
};
