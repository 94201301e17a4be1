/*
 * Builds a Windows metafile in memory. Each drawing call appends one or two records of 16-bit
 * little-endian words, and bytes() adds the standard header in front and an end record behind,
 * plus a placeable header when an inch size is given. pen, brush and font return object slots that
 * select and remove refer to later. Freed slots are reused lowest first, and the highest number of
 * slots in use is written into the header, as is the size of the largest record.
 */
#pragma once
// Writes small Windows metafiles for tests, record by record, since no package ships
// sample metafiles. Coordinates are in the metafile's own units.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QtEndian>
#include <algorithm>

class WmfBuilder {
public:
    // The window the drawing is made in. A placeable header gives the picture its size:
    // the window's extent in units of which `unitsPerInch` make an inch.
    WmfBuilder(QRect window, int unitsPerInch = 0) : m_window(window), m_inch(unitsPerInch)
    {
        // These two records come first so that every later coordinate is read in the window's
        // units. Each pair is written y before x.
        record(0x020B, {word(window.top()), word(window.left())});            // window origin
        record(0x020C, {word(window.height()), word(window.width())});        // window extent
    }

    int pen(QColor colour, int width = 1, int style = 0)
    {
        return create(0x02FA, {quint16(style), word(width), 0, colourLow(colour), colourHigh(colour)});
    }
    int brush(QColor colour, int style = 0, int hatch = 0)
    {
        return create(0x02FC, {quint16(style), colourLow(colour), colourHigh(colour), quint16(hatch)});
    }
    int font(int height, const char* face = "DejaVu Sans")
    {
        // The height is written negated. The face name is then packed into 16 words, two bytes to
        // a word, padded with zero bytes.
        QList<quint16> w{word(-height), 0, 0, 0, 400, 0, 0, 0, 0};
        QByteArray name(32, '\0');
        name.replace(0, int(qstrlen(face)), face);
        for (int i = 0; i < 32; i += 2) w << quint16(quint8(name[i]) | (quint8(name[i + 1]) << 8));
        return create(0x02FB, w);
    }
    void select(int object) { record(0x012D, {quint16(object)}); }
    void remove(int object)
    {
        // The slot is noted as free, so the next create reuses it.
        record(0x01F0, {quint16(object)});
        m_free << object;
    }
    void rectangle(QRect r) { record(0x041B, corners(r)); }
    void ellipse(QRect r) { record(0x0418, corners(r)); }
    void polygon(const QList<QPoint>& points) { record(0x0324, pointList(points)); }
    void polyline(const QList<QPoint>& points) { record(0x0325, pointList(points)); }
    void line(QPoint from, QPoint to)
    {
        // Two records are written, one holding the start point and one the end point, each y
        // before x.
        record(0x0214, {word(from.y()), word(from.x())});
        record(0x0213, {word(to.y()), word(to.x())});
    }
    // A pie slice of the ellipse in r, anticlockwise from the ray through `start` to the
    // ray through `end`.
    void pie(QRect r, QPoint start, QPoint end)
    {
        // The end point comes before the start point, then the corners, so the parameter words run
        // in the reverse of the reading order.
        record(0x081A, QList<quint16>{word(end.y()), word(end.x()), word(start.y()), word(start.x())} + corners(r));
    }
    void textColour(QColor c) { record(0x0209, {colourLow(c), colourHigh(c)}); }
    void transparentText() { record(0x0102, {1}); }
    void text(QPoint at, const QByteArray& s)
    {
        QList<quint16> w{quint16(s.size())};
        QByteArray padded = s;
        if (padded.size() % 2) padded.append('\0');
        // The word before the text holds its length in bytes. Odd-length text gets one zero byte,
        // so its bytes pair into whole words, and the point follows the text.
        for (int i = 0; i < padded.size(); i += 2) w << quint16(quint8(padded[i]) | (quint8(padded[i + 1]) << 8));
        w << word(at.y()) << word(at.x());
        record(0x0521, w);
    }
    // A bitmap stretched into `to`, written as a device-independent bitmap.
    void bitmap(const QImage& image, QRect to)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        const int stride = (rgb.width() * 3 + 3) & ~3;
        QByteArray dib(40, '\0');
        put32(dib, 0, 40);
        put32(dib, 4, quint32(rgb.width()));
        put32(dib, 8, quint32(rgb.height()));
        put16(dib, 12, 1);
        put16(dib, 14, 24);
        put32(dib, 20, quint32(stride * rgb.height()));
        for (int y = rgb.height() - 1; y >= 0; --y) {   // bottom row first
            QByteArray row(stride, '\0');
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb p = rgb.pixel(x, y);
                row[3 * x] = char(qBlue(p));
                row[3 * x + 1] = char(qGreen(p));
                row[3 * x + 2] = char(qRed(p));
            }
            dib += row;
        }
        // These are the parameter words of the stretch record, with the source size and the
        // destination rectangle each given last-field first.
        QList<quint16> w{0x0020, 0x00CC,   // copy the source
                         0,                // colours given as RGB
                         quint16(rgb.height()), quint16(rgb.width()), 0, 0,
                         word(to.height()), word(to.width()), word(to.top()), word(to.left())};
        for (int i = 0; i < dib.size(); i += 2) w << quint16(quint8(dib[i]) | (quint8(dib[i + 1]) << 8));
        record(0x0F43, w);
    }
    // Any record, as it stands, for damaged files.
    void raw(quint32 sizeInWords, quint16 function, const QList<quint16>& words)
    {
        QByteArray r(6, '\0');
        put32(r, 0, sizeInWords);
        put16(r, 4, function);
        // The size field is written as given, even when it disagrees with the words, so damaged
        // records can be made. m_largest follows the real length.
        for (quint16 w : words) r += QByteArray(2, '\0'), put16(r, r.size() - 2, w);
        m_records += r;
        m_largest = std::max<quint32>(m_largest, quint32(r.size() / 2));
    }

    QByteArray bytes() const
    {
        QByteArray body = m_records;
        body += QByteArray::fromHex("030000000000");   // end of file
        QByteArray header(18, '\0');
        put16(header, 0, 1);
        put16(header, 2, 9);
        put16(header, 4, 0x0300);
        // The total size is counted in 16-bit words, from the header and all the records including
        // the end record.
        put32(header, 6, quint32((header.size() + body.size()) / 2));
        put16(header, 10, quint16(m_objects));
        put32(header, 12, m_largest);
        // Without units per inch, no placeable header is written.
        if (m_inch <= 0) return header + body;
        QByteArray placeable(22, '\0');
        put32(placeable, 0, 0x9AC6CDD7u);
        put16(placeable, 6, word(m_window.left()));
        put16(placeable, 8, word(m_window.top()));
        // The right and bottom bounds are exclusive: left + width and top + height.
        put16(placeable, 10, word(m_window.left() + m_window.width()));
        put16(placeable, 12, word(m_window.top() + m_window.height()));
        put16(placeable, 14, quint16(m_inch));
        quint16 sum = 0;
        // The check word is the XOR of the placeable header's first ten words.
        for (int i = 0; i < 20; i += 2) sum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
        put16(placeable, 20, sum);
        return placeable + header + body;
    }

private:
    // The value goes through qint16, so -1 becomes 0xFFFF, and values outside -32768..32767 wrap.
    static quint16 word(int v) { return quint16(qint16(v)); }
    // The colour takes two words: red in the low byte and green in the high byte of the first,
    // blue in the second.
    static quint16 colourLow(QColor c) { return quint16(c.red() | (c.green() << 8)); }
    static quint16 colourHigh(QColor c) { return quint16(c.blue()); }
    static void put16(QByteArray& d, int at, quint16 v) { qToLittleEndian(v, d.data() + at); }
    static void put32(QByteArray& d, int at, quint32 v) { qToLittleEndian(v, d.data() + at); }
    static QList<quint16> corners(QRect r)
    {
        // QRect's right and bottom are inclusive, so 1 is added. Example: QRect(0,0,10,5) writes
        // 5, 10, 0, 0.
        return {word(r.bottom() + 1), word(r.right() + 1), word(r.top()), word(r.left())};
    }
    static QList<quint16> pointList(const QList<QPoint>& points)
    {
        QList<quint16> w{quint16(points.size())};
        for (QPoint p : points) w << word(p.x()) << word(p.y());
        return w;
    }
    // Every record is 3 words of size and function plus its parameters, which is why m_largest
    // starts at 3.
    void record(quint16 function, const QList<quint16>& words) { raw(quint32(3 + words.size()), function, words); }
    int create(quint16 function, const QList<quint16>& words)
    {
        record(function, words);
        // The lowest freed slot is reused first. Example: with slots 0, 1 and 2 and slot 1
        // removed, the next create returns 1 and m_objects stays at 3.
        if (!m_free.isEmpty()) { std::sort(m_free.begin(), m_free.end()); return m_free.takeFirst(); }
        return m_objects++;
    }

    QRect m_window;
    int m_inch;
    QByteArray m_records;
    int m_objects = 0;
    QList<int> m_free;
    quint32 m_largest = 3;
};
