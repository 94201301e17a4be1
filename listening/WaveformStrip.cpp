/*
 * A strip widget that draws a recording's loudness outline across its width, shades the part
 * already played, flags each mark and draws a line at the playing position. msAt and xOf convert
 * between pixel columns and milliseconds, both scaling over width() - 1 so that the last column
 * stands for the end of the recording. A left press starts a drag, each move emits positionDragged
 * and the release emits positionChosen. While m_dragging is set, setPosition is ignored, so
 * playback cannot pull the line away from the mouse.
 */
#include "listening/WaveformStrip.h"
#include "widgets/Units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

WaveformStrip::WaveformStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbWhereAreWe"));
    setToolTip(tr("Click or drag to hear the story from there"));
    setAccessibleName(tr("Where are we"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WaveformStrip::setRecording(const QList<float>& outline, qint64 lengthMs)
{
    m_outline = outline;
    m_length = qMax<qint64>(0, lengthMs);
    // A new, shorter recording pulls the line back inside it: position 9000 with length 5000
    // becomes 5000.
    m_position = qBound<qint64>(0, m_position, m_length);
    update();
}

void WaveformStrip::setMarks(const QList<qint64>& marksMs)
{
    m_marks = marksMs;
    update();
}

void WaveformStrip::setPosition(qint64 ms)
{
    if (!m_dragging) moveLine(ms);
}

void WaveformStrip::moveLine(qint64 ms)
{
    ms = qBound<qint64>(0, ms, m_length);
    // Returning early skips a repaint when the line would not move.
    if (ms == m_position) return;
    m_position = ms;
    update();
}

qint64 WaveformStrip::msAt(int x) const
{
    // With one column or fewer, width() - 1 would be zero or negative, so every point maps to 0.
    if (width() <= 1 || m_length <= 0) return 0;
    // With width 101 and length 10000, x = 50 gives 50 * 10000 / 100 = 5000; a drag beyond either
    // edge clamps to 0 or the length.
    return qBound<qint64>(0, qint64(x) * m_length / (width() - 1), m_length);
}

int WaveformStrip::xOf(qint64 ms) const
{
    if (m_length <= 0) return 0;
    // This is the inverse of msAt and truncates: 5000 ms over width 101 and length 10000 gives 50.
    return int(qBound<qint64>(0, ms, m_length) * (width() - 1) / m_length);
}

void WaveformStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(255, 246, 246));
    const int played = xOf(m_position);
    p.fillRect(QRect(0, 0, m_length > 0 ? played : 0, height()), BgrColour(0x00C0C0FF));
    // The loudness, mirrored about the middle, one line per pixel column.
    const int middle = height() / 2;
    // This is the half-height a full-loudness column reaches, three pixels short of the edge and
    // at least 1.
    const int reach = qMax(1, height() / 2 - 3);
    if (!m_outline.isEmpty()) {
        for (int x = 0; x < width(); ++x) {
            // Each column takes the outline values from..to: 1000 values over 200 columns give
            // five per column, with column 3 taking values 15 to 19.
            const int from = int(qint64(x) * m_outline.size() / width());
            // With fewer values than columns, to is forced past from, so each column still reads
            // one value: 50 values over 200 columns give column 5 the value at index 1.
            const int to = qMax(from + 1, int(qint64(x + 1) * m_outline.size() / width()));
            float loud = 0;
            // The column shows the loudest value in its range, not the average, so short peaks
            // stay visible.
            for (int i = from; i < to && i < m_outline.size(); ++i) loud = qMax(loud, m_outline.at(i));
            // Silence still draws a one-pixel line, so the strip never looks empty where there is
            // sound data.
            const int h = qMax(1, int(loud * reach));
            p.setPen(x < played ? QColor(150, 40, 60) : QColor(210, 120, 130));
            p.drawLine(x, middle - h, x, middle + h);
        }
    }
    // A small flag at each picture change.
    p.setRenderHint(QPainter::Antialiasing);
    // Marks outside the recording are clamped by xOf and drawn at the edges.
    for (qint64 mark : m_marks) {
        const int x = xOf(mark);
        p.setPen(QPen(QColor(30, 90, 200), 2));
        p.drawLine(x, 0, x, height());
        QPainterPath flag;
        flag.moveTo(x - 4, 0);
        flag.lineTo(x + 4, 0);
        flag.lineTo(x, 6);
        flag.closeSubpath();
        p.fillPath(flag, QColor(30, 90, 200));
    }
    // Antialiasing is turned off again so the position line and the border stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(played, 0, played, height());
    p.setPen(BgrColour(0x008080FF));
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel so the right and bottom edges of the border fall inside
    // the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void WaveformStrip::mousePressEvent(QMouseEvent* event)
{
    // Without a recording there is nothing to seek, so no drag starts.
    if (event->button() != Qt::LeftButton || m_length <= 0) return;
    m_dragging = true;
    moveLine(msAt(event->position().toPoint().x()));
    emit positionDragged(m_position);
}

void WaveformStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return;
    moveLine(msAt(event->position().toPoint().x()));
    emit positionDragged(m_position);
}

void WaveformStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left release ends a drag; the final spot is emitted once as positionChosen.
    if (!m_dragging || event->button() != Qt::LeftButton) return;
    m_dragging = false;
    moveLine(msAt(event->position().toPoint().x()));
    emit positionChosen(m_position);
}
