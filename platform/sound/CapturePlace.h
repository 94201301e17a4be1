#pragma once
// Where a sound stream has got to at this moment, told from any thread. The sound thread
// looks at the stream now and then: how many bytes it has delivered, how far its own
// clock (the sound server's timing) says it has captured, and when that was. Between
// looks the stream runs on in real time, so the place is the last look plus the time
// since; a disk write that holds the sound thread for a moment does not hold the place
// back. A clock a little behind what was delivered is carried on from what was
// delivered. A stream whose clock ran far ahead of what it delivered has stalled: then
// only what arrived counts, as it does when the stream has no clock at all.
#include <QtGlobal>

class CapturePlace {
public:
    // Captured but undelivered sound is at most about two of the source's pieces.
    static constexpr qint64 MostUndeliveredMs = 200;
    // A look older than this is not carried further: the sound thread is that far behind.
    static constexpr qint64 MostCarriedMs = 2000;

    // A new stream of this many bytes per second, frames of frameBytes.
    void start(qint64 bytesPerSecond, int frameBytes);
    // A look at the stream at atNs (on the clock the caller also gives to at()):
    // delivered bytes, and captured microseconds by the stream's clock (negative: none).
    void look(qint64 delivered, qint64 capturedUs, qint64 atNs);
    // More bytes have been delivered (the last look's clock still holds).
    void deliver(qint64 bytes) { m_delivered += bytes; }
    // Bytes delivered so far.
    qint64 delivered() const { return m_delivered; }
    // The place at nowNs, in bytes from the stream's start, on a frame.
    qint64 at(qint64 nowNs) const;

private:
    qint64 bytesFor(qint64 us) const;

    qint64 m_bytesPerSecond = 0;
    int m_frameBytes = 1;
    qint64 m_delivered = 0;
    qint64 m_captured = -1;   // bytes, by the stream's clock at the last look
    qint64 m_atNs = 0;
};
