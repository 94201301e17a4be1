#pragma once
// The typing screen's "where are we" strip pbWhereAreWe: the recording's loudness drawn
// along its length, a tick at each picture change, the part already played shaded and a
// line at the playing position. A click or a drag on it chooses a moment of the
// recording: positionDragged follows the mouse, positionChosen comes when it is let go.
#include <QList>
#include <QWidget>

class WaveformStrip : public QWidget {
    Q_OBJECT
public:
    explicit WaveformStrip(QWidget* parent);

    // The recording: its loudness outline (0 to 1, any number of columns) and length.
    void setRecording(const QList<float>& outline, qint64 lengthMs);
    // The moments (ms) at which the pictures change.
    void setMarks(const QList<qint64>& marksMs);
    // The playing position; while a place is being dragged to, the drag holds the line.
    void setPosition(qint64 ms);
    qint64 position() const { return m_position; }
    qint64 length() const { return m_length; }
    const QList<float>& outline() const { return m_outline; }
    const QList<qint64>& marks() const { return m_marks; }
    // The moment under a point of the strip, and the point of a moment.
    qint64 msAt(int x) const;
    int xOf(qint64 ms) const;

signals:
    void positionDragged(qint64 ms);
    void positionChosen(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveLine(qint64 ms);
    QList<float> m_outline;
    QList<qint64> m_marks;
    qint64 m_length = 0;
    qint64 m_position = 0;
    bool m_dragging = false;
};
