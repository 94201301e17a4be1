/*
 * Fits a picture into a box with its proportions kept, and PlaceFitted centres that fitted size in
 * the box.
 */
#include "formats/PictureFit.h"

#include <cmath>

namespace {
// To the nearest whole number, halves to even (the default rounding mode).
int RoundEven(double value) { return int(std::nearbyint(value)); }
}

QSize ReSizePic(const QSize& box, const QSize& picture)
{
    if (box.width() <= 0 || box.height() <= 0 || picture.width() <= 0 || picture.height() <= 0) return QSize(0, 0);
    const int boxWidth = box.width();
    const int boxHeight = box.height();
    const double w = picture.width();
    const double h = picture.height();
    int width = boxWidth;
    int height = boxHeight;
    // The picture's longer side takes the box's matching side first, and the two checks below
    // shrink whichever side still overflows. Example: a 400 x 300 picture in a 100 x 50 box gives
    // 100 x 75 here, then 67 x 50.
    if (h > w) {
        width = RoundEven(double(height) / h * w);
    } else {
        height = RoundEven(double(width) / w * h);
    }
    if (width > boxWidth) {
        height = RoundEven(double(boxWidth) / width * height);
        width = boxWidth;
    }
    if (height > boxHeight) {
        width = RoundEven(double(boxHeight) / height * width);
        height = boxHeight;
    }
    return QSize(width, height);
}

QRect PlaceFitted(const QRect& box, const QSize& picture)
{
    const QSize fitted = ReSizePic(box.size(), picture);
    const int left = box.left() + (box.width() - fitted.width()) / 2;
    const int top = box.top() + (box.height() - fitted.height()) / 2;
    return QRect(QPoint(left, top), fitted);
}
