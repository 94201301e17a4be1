#include "platform/sound/CapturePlace.h"

void CapturePlace::start(qint64 bytesPerSecond, int frameBytes)
{
    m_bytesPerSecond = qMax<qint64>(0, bytesPerSecond);
    m_frameBytes = qMax(1, frameBytes);
    m_delivered = 0;
    m_captured = -1;
    m_atNs = 0;
}

void CapturePlace::look(qint64 delivered, qint64 capturedUs, qint64 atNs)
{
    m_delivered = delivered;
    m_captured = capturedUs < 0 ? -1 : bytesFor(capturedUs);
    m_atNs = atNs;
}

qint64 CapturePlace::bytesFor(qint64 us) const
{
    return m_bytesPerSecond * us / 1000000 / m_frameBytes * m_frameBytes;
}

qint64 CapturePlace::at(qint64 nowNs) const
{
    if (m_captured < 0) return m_delivered;
    if (m_captured - m_delivered > bytesFor(MostUndeliveredMs * 1000)) return m_delivered;
    // A clock a little behind what came (the pieces come on their own schedule) is
    // carried on from what came.
    const qint64 sinceUs = qBound<qint64>(0, (nowNs - m_atNs) / 1000, MostCarriedMs * 1000);
    return qMax(m_captured, m_delivered) + bytesFor(sinceUs);
}
