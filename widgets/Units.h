#pragma once
// Screens are laid out in twips (15 to a pixel); Qt scales pixels on high-DPI screens.
#include <QColor>
#include <QRect>
#include <cmath>

// Twips to pixels, rounded to the nearest pixel, halves to even.
inline int Tw(int twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }
inline QRect TwRect(int x, int y, int w, int h) { return QRect(Tw(x), Tw(y), Tw(w), Tw(h)); }

// A colour written as 0x00BBGGRR.
inline QColor BgrColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
