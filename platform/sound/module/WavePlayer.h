#pragma once
// Plays a wave file through the default sound output (Qt's QAudioSink on PulseAudio),
// reading it with libsndfile a little ahead of the sound, never whole. The playing
// position counts the sound that has been heard, so the end comes when the last sample
// has been played, not when it was handed over. Every wait is bounded: a device that
// stops moving ends the playing instead of holding the program. At speeds other than
// normal the sound goes through SoundTouch, which stretches it in time and keeps its
// pitch; positions still count milliseconds of the file.
#include "platform/sound/SoundModule.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace soundtouch { class SoundTouch; }

// What a player last published of itself, for other threads: they read it without
// waiting for the sound thread, and carry the heard position on to the moment they ask.
struct WavePlayerView {
    WavePlayback::State state = WavePlayback::State::Closed;
    qint64 lengthMs = 0;
    qint64 positionMs = 0;    // while not playing
    // While playing: the output's heard time at the moment atNs of PlayerClock, and how
    // its frames map onto the file.
    qint64 heardUs = 0;
    qint64 atNs = 0;
    qint64 startFrame = 0;
    qint64 queuedFrames = 0;
    int rate = 0;
    double speed = 1.0;
    bool stretched = false;
    double stretchLead = 0;
    // The millisecond of the file heard at the moment nowNs.
    qint64 positionAt(qint64 nowNs) const;
};

// The clock of the views' moments (monotonic, nanoseconds).
qint64 PlayerClockNs();
class QAudioSink;
class QIODevice;
struct sf_private_tag;

class WavePlayer : public QObject, public WavePlayback {
    Q_OBJECT
public:
    explicit WavePlayer(QObject* parent = nullptr);
    ~WavePlayer() override;

    // Opens the file for playing, at position 0; false when it is not a readable sound file.
    bool open(const QString& path) override;
    bool openFile(int fd) override;
    void close() override;
    State state() override;
    bool isOpen() const override { return m_file != nullptr; }
    qint64 lengthMs() const override { return m_lengthMs; }
    qint64 positionMs() override;

    // Plays from the given millisecond (from the present position when negative) and
    // returns at once. At or past the end nothing plays. False when there is no output.
    bool play(qint64 fromMs = -1) override;
    void pause() override;
    // Goes on from where it was paused; false when the output cannot start again (it stays
    // paused there, to be tried again).
    bool resume() override;
    // Stops where it is; the position stays.
    void stop() override;
    // Stops and moves to the given millisecond.
    void seek(qint64 ms) override;
    // Returns when the sound has been heard to its end (or was stopped), without running
    // the event loop; bounded by the length still to play and a short allowance.
    void waitUntilDone() override;

    // How long a device may show no progress before the playing is given up.
    static constexpr int StallLimitMs = 2000;

    // Plays at this speed (held within 0.5 to 1.5; 1 is normal), the pitch kept. Takes
    // effect at once: a playing sound goes on from the same place at the new speed.
    void setSpeed(double speed) override;
    double speed() const override { return m_speed; }

    // What the player is doing, from any thread (see WavePlayerView): as published by
    // the last feed of the output or the last publish().
    WavePlayerView view() const;
    // Makes the state as it is now the one other threads read.
    void publish();

    void setFinishedListener(std::function<void()> listener) override { m_finishedListener = std::move(listener); }
    void setLostListener(std::function<void()> listener) override { m_lostListener = std::move(listener); }

signals:
    // The playing came to its end.
    void finished();
    // The output stopped under the playing: it is paused where it was heard.
    void lost();

private:
    bool take(sf_private_tag* file, const struct SF_INFO& info);
    bool startRun(qint64 startMs);
    void pump();
    void pumpOnce();
    WavePlayerView viewNow() const;
    void feed();
    // The next frames to hand to the output (16-bit samples), at most `want`; sets
    // m_atEnd when the sound is used up.
    QByteArray nextFrames(qint64 want);
    void finish();
    // The output failed before the end: paused where the sound was heard.
    void lose();
    qint64 heardMs() const;
    void releaseSink();
    qint64 frameToMs(qint64 frame) const;

    sf_private_tag* m_file = nullptr;
    int m_descriptor = -1;   // the file handed in by openFile, closed with it
    int m_rate = 0;
    int m_channels = 0;
    qint64 m_frames = 0;
    qint64 m_lengthMs = 0;

    State m_state = State::Closed;
    qint64 m_positionMs = 0;      // while not playing
    qint64 m_startFrame = 0;      // where the present run started
    qint64 m_queuedFrames = 0;    // frames of this run handed to the output (after stretching)
    qint64 m_paddingBytes = 0;    // silence still to hand over after the end
    QByteArray m_pending;         // handed over but not yet taken by the output
    bool m_atEnd = false;

    double m_speed = 1.0;
    std::unique_ptr<soundtouch::SoundTouch> m_stretch;   // only at speeds other than normal
    double m_stretchLead = 0;     // frames of the file the stretcher's sound comes ahead (StretchLead)
    qint64 m_inputFrames = 0;     // frames of this run read from the file (stretching)
    bool m_inputDone = false;     // the file is read to its end and the stretcher flushed
    std::vector<float> m_floats;

    QAudioSink* m_sink = nullptr;
    QPointer<QIODevice> m_io;
    QTimer m_timer;
    QElapsedTimer m_progressClock;  // since the heard position last moved
    qint64 m_lastProcessedUs = -1;
    qint64 m_lastHeardMs = 0;     // the position when the output last moved
    std::function<void()> m_finishedListener;
    std::function<void()> m_lostListener;
    mutable QMutex m_viewLock;
    WavePlayerView m_view;
};
