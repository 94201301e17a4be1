/*
 * Measures the peak of raw PCM blocks and keeps a meter value that falls linearly from the last
 * stored peak.
 */
#include "platform/sound/SoundLevel.h"

#include <algorithm>
#include <cstdlib>

double SoundLevel::Peak(const char* data, qint64 bytes, int bitsPerSample)
{
    int loudest = 0;
    if (bitsPerSample == 16) {
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        for (qint64 i = 0; i + 1 < bytes; i += 2) {
            // Low byte first, signed through qint16; an odd last byte is left out.
            const int sample = qint16(quint16(p[i]) | quint16(p[i + 1]) << 8);
            loudest = std::max(loudest, std::abs(sample));
        }
        return std::min(1.0, loudest / 32767.0);
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    // Any other width is read as 8-bit, centred on 128.
    for (qint64 i = 0; i < bytes; ++i) loudest = std::max(loudest, std::abs(int(p[i]) - 128));
    return std::min(1.0, loudest / 127.0);
}

void SoundLevel::feed(const char* data, qint64 bytes, int bitsPerSample, qint64 nowMs)
{
    const double peak = Peak(data, bytes, bitsPerSample);
    // A block quieter than the fallen level leaves the older peak to keep falling.
    if (peak >= level(nowMs)) {
        m_peak = peak;
        m_atMs = nowMs;
    }
}

double SoundLevel::level(qint64 nowMs) const
{
    // Peak 0.9 fed at 1000 ms reads 0.4 at 1300 ms and 0 from 1540 ms.
    const double fallen = double(std::max<qint64>(0, nowMs - m_atMs)) / FallMs;
    return std::max(0.0, m_peak - fallen);
}
