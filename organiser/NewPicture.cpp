/*
 * Prepares an incoming picture for display and saving. NeedsCanvas decides whether it is small
 * enough to go on the white 600 x 425 canvas, PutOnCanvas centres it there, and OnWhite flattens
 * any transparency onto white.
 */
#include "organiser/NewPicture.h"

#include <QPainter>
#include <cmath>

bool NeedsCanvas(QSize picture)
{
    return picture.width() < 550 && picture.height() < 400;
}

QImage PutOnCanvas(const QImage& picture)
{
    QImage canvas(DisplayWidth, DisplayHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Halves round to even, as every fraction the program turns into pixels does.
    const int left = int(std::nearbyint((DisplayWidth - picture.width()) / 2.0));
    const int top = int(std::nearbyint((DisplayHeight - picture.height()) / 2.0));
    painter.drawImage(QPoint(left, top), picture);
    return canvas;
}

QImage OnWhite(const QImage& picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel()) return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(QPoint(0, 0), picture);
    return flat;
}
