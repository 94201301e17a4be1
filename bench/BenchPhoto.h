/*
 * Builds a picture that depends only on its seed: a vertical gradient, forty filled ellipses, then
 * per-pixel grain from a linear congruential generator seeded from the same number.
 */
#pragma once
// Pictures for the picture benchmarks.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

// A photo-like 4000 x 3000 picture: smooth shapes with grain, so it compresses as
// photos do.
inline QImage MakePhoto(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    // Hues step 50 degrees per seed and wrap at 360, so seed 3 gives a top hue of 150 and a bottom
    // hue of 270.
    sky.setColorAt(0, QColor::fromHsv((seed * 50) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 50 + 120) % 360, 160, 90));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv((seed * 37 + i * 23) % 360, 180, 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint((i * 997 + seed * 131) % 4000, (i * 613 + seed * 71) % 3000), 200 + i * 7, 150 + i * 5);
    }
    // Painting is finished first so the grain lands on top of the drawn shapes.
    painter.end();
    quint32 state = 1234567u + quint32(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The generator's top four bits give 0 to 15, shifted to -8 to 7; clamping keeps each
            // channel within 0 to 255.
            const int grain = int(state >> 28) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                           std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

