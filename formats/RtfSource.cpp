/*
 * Reads an RTF device through one fixed buffer of kChunk bytes, where m_pos is the next unread
 * byte and m_len the end of what has been read. Fill slides the unread bytes to the front and
 * reads behind them, and after the device has ended it never reads again. SkipPlain and TakeHex
 * consume bytes in place and stop before a brace or backslash, so the caller's parser sees that
 * byte next.
 */
#include "formats/RtfSource.h"

#include <QIODevice>
#include <cstring>

namespace {
constexpr qsizetype kChunk = 256 * 1024;

bool IsSpecial(char c) { return c == '{' || c == '}' || c == '\\'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}

RtfSource::RtfSource(QIODevice* device) : m_device(device) { m_buffer.resize(kChunk); }

bool RtfSource::Fill(qsizetype wanted)
{
    if (m_len - m_pos >= wanted) return true;
    if (m_ended || !m_device) return false;
    // Keep what is left at the front, then read more behind it.
    const qsizetype left = m_len - m_pos;
    if (left > 0 && m_pos > 0) std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(left));
    m_pos = 0;
    m_len = left;
    while (m_len < wanted) {
        const qint64 got = m_device->read(m_buffer.data() + m_len, m_buffer.size() - m_len);
        if (got <= 0) {
            m_ended = true;
            break;
        }
        m_len += got;
    }
    return m_len >= wanted;
}

void RtfSource::SkipPlain()
{
    for (;;) {
        const char* data = m_buffer.constData();
        while (m_pos < m_len && !IsSpecial(data[m_pos])) ++m_pos;
        // Stops at a special byte or when the device has nothing more; an emptied buffer is
        // refilled and the scan goes on.
        if (m_pos < m_len || !Fill(1)) return;
    }
}

void RtfSource::TakeHex(QByteArray& out, qsizetype most, int& nibble)
{
    for (;;) {
        const char* data = m_buffer.constData();
        while (m_pos < m_len) {
            const char c = data[m_pos];
            if (IsSpecial(c)) return;
            ++m_pos;
            const int v = HexValue(c);
            if (v < 0) continue;   // line ends and spaces between the digits
            if (nibble < 0) {
                nibble = v;
            } else {
                // With `most` reached, digit pairs are still consumed but dropped. For example,
                // "4f" first sets nibble to 4, then adds 0x4f.
                if (out.size() < most) out += char(nibble << 4 | v);
                nibble = -1;
            }
        }
        if (!Fill(1)) return;
    }
}

void RtfSource::TakeBinary(qint64 count, QByteArray* out, qsizetype most)
{
    while (count > 0) {
        if (m_pos >= m_len && !Fill(1)) return;
        // Each round takes only what the buffer holds, so larger counts take several rounds.
        const qsizetype n = qsizetype(qMin<qint64>(count, m_len - m_pos));
        if (out && out->size() < most) out->append(m_buffer.constData() + m_pos, qMin(n, most - out->size()));
        m_pos += n;
        count -= n;
    }
}
