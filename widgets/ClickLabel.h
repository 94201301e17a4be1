#pragma once
// A picture that acts on a plain click (pressed and released over it), and tells when the
// pointer moves over it.
#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr, const QString& name = QString());
    // Pressed by a key or a screen reader: acts as a click.
    void press() { emit clicked(); }

signals:
    void clicked();
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_pressed = false;
};
