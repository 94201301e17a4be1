#pragma once
// The bytes of an RTF document, read from a device a piece at a time, so that a file of
// hundreds of megabytes (mostly picture data) never sits in memory whole.
#include <QByteArray>

class QIODevice;

class RtfSource {
public:
    explicit RtfSource(QIODevice* device);

    // The next byte (0..255), or -1 at the end.
    int Next()
    {
        if (m_pos < m_len || Fill(1)) return static_cast<unsigned char>(m_buffer[m_pos++]);
        return -1;
    }
    // A byte ahead without taking it, or -1 past the end.
    int Peek(int ahead = 0)
    {
        if (m_pos + ahead < m_len || Fill(ahead + 1)) return static_cast<unsigned char>(m_buffer[m_pos + ahead]);
        return -1;
    }

    // Passes over bytes that are neither a brace nor a backslash: the body of something
    // not shown, such as a picture's data.
    void SkipPlain();
    // Takes hexadecimal digits (spaces and line ends between them are allowed) up to the
    // next brace or backslash, adding their bytes to `out` while it holds fewer than
    // `most`; a half byte left over waits in `nibble` (-1 when none).
    void TakeHex(QByteArray& out, qsizetype most, int& nibble);
    // Takes `count` bytes as they are (binary data), adding them to `out` while it holds
    // fewer than `most` (nothing is kept when `out` is null).
    void TakeBinary(qint64 count, QByteArray* out, qsizetype most);

private:
    bool Fill(qsizetype wanted);   // makes at least `wanted` bytes available, if the device has them

    QIODevice* m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_len = 0;
    bool m_ended = false;
};
