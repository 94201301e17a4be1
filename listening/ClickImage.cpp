/*
 * Turns a scaled label into a button: a left press and release become mouseDown, mouseUp and
 * clicked, press() gives the same three for keys, and the focus ring is painted over the label.
 */
#include "listening/ClickImage.h"
#include "widgets/ArtCache.h"
#include "widgets/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

ClickImage::ClickImage(QWidget* parent, const QString& name) : QLabel(parent)
{
    setObjectName(name);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    PictureButton::Make(this, [this] { press(); });
}

void ClickImage::showPicture(const QString& pictureName)
{
    // The art lookup is skipped only when the same picture is already shown; a null pixmap forces
    // a reload.
    if (pictureName == m_picture && !pixmap().isNull()) return;
    m_picture = pictureName;
    setPixmap(ArtCache::Picture(pictureName, size()));
}

void ClickImage::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    m_pressed = true;
    emit mouseDown();
}

void ClickImage::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    emit mouseUp();
    // mouseUp is sent even when the pointer has left; clicked only when it is released inside.
    if (rect().contains(e->position().toPoint())) emit clicked();
}

void ClickImage::press()
{
    // A receiver may delete this widget, so later signals check the guard.
    const QPointer<ClickImage> self(this);
    emit mouseDown();
    if (self) emit mouseUp();
    if (self) emit clicked();
}

void ClickImage::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    QPainter p(this);
    PictureButton::PaintFocusRing(this, p);
}
