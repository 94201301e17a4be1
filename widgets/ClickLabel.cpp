/*
 * A click counts only when the left button was pressed over the label and then released inside its
 * rect. Both moving over the label and entering it emit pointerMoved. press() gives a click
 * without the mouse.
 */
#include "widgets/ClickLabel.h"

#include "widgets/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(QWidget* parent, const QString& name) : QLabel(parent)
{
    setObjectName(name);
    setScaledContents(true);
    setMouseTracking(true);
    PictureButton::Make(this, [this] { press(); });
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    // A press of any other button clears the flag, so a right press followed by a left release is
    // not a click.
    m_pressed = e->button() == Qt::LeftButton;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // A release after dragging off the label is no click; the flag is cleared either way, so each
    // click needs a fresh press.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click) emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    emit pointerMoved();
}

void ClickLabel::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    emit pointerMoved();
}

void ClickLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    QPainter p(this);
    PictureButton::PaintFocusRing(this, p);
}
