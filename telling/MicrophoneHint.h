#pragma once
// The hint the microphone check gives while it records, from the level meter's readings
// (the level after the voice has been cleaned up, 0 to 1): too quiet for a while, come
// closer; loud enough to clip, move back; otherwise nothing.
#include <QString>
#include <QtGlobal>

#include <deque>

class MicrophoneHint {
public:
    static QString TooQuiet();
    static QString TooLoud();

    // A new test recording begins at this moment.
    void start(qint64 nowMs);
    // Takes a reading and gives the hint to show now (empty: none).
    QString read(double level, qint64 nowMs);

    // How long the readings are looked back over.
    static constexpr qint64 WindowMs = 2000;
    // Quieter than this all through the window is too quiet (-20 dBFS peaks).
    static constexpr double QuietBelow = 0.1;
    // A reading this loud is at full scale: the voice clips.
    static constexpr double LoudFrom = 0.97;

private:
    struct Reading {
        qint64 atMs;
        double level;
    };
    std::deque<Reading> m_readings;
    qint64 m_startMs = 0;
};
