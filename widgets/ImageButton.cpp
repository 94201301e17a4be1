/*
 * A label showing one of two pixmaps, with m_down recording which one shows. Only a release that
 * comes after a press showing DOWN emits activated, and it carries the button released, not the
 * one pressed.
 */
#include "widgets/ImageButton.h"
#include "widgets/ArtCache.h"
#include "widgets/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

ImageButton::ImageButton(QWidget* parent, const QString& name) : QLabel(parent)
{
    setObjectName(name);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    PictureButton::Make(this, [this] { press(); });
}

void ImageButton::setPictures(const QString& upName, const QString& downName)
{
    setPictures(ArtCache::Picture(upName), ArtCache::Picture(downName));
}

void ImageButton::setPictures(const QPixmap& up, const QPixmap& down)
{
    m_up = up;
    m_down_pic = down;
    showUp();
}

void ImageButton::showUp()
{
    m_down = false;
    setPixmap(m_up);
}

void ImageButton::showDown()
{
    m_down = true;
    setPixmap(m_down_pic);
}

void ImageButton::mousePressEvent(QMouseEvent* e)
{
    // Middle and other buttons leave the UP picture showing, so their release emits nothing.
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) showDown();
    e->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!m_down) return;
    showUp();
    emit activated(e->button());
}

void ImageButton::press()
{
    showDown();
    // repaint paints at once, so the DOWN picture reaches the screen before showUp swaps it back
    // within this same call.
    repaint();
    showUp();
    emit activated(Qt::LeftButton);
}

void ImageButton::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    QPainter p(this);
    PictureButton::PaintFocusRing(this, p);
}
