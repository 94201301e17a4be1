#pragma once
// Pictures made for tests, and a colour check that allows for JPEG's small shifts.
#include <QColor>
#include <QImage>

// A picture whose left half is red and right half blue, so that a read can be checked.
inline QImage Halves(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// True when each channel is within the tolerance (exclusive) of the expected colour.
inline bool Near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) < tolerance && qAbs(qGreen(a) - b.green()) < tolerance &&
           qAbs(qBlue(a) - b.blue()) < tolerance;
}
