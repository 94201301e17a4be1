#pragma once
// The picture that a drop or a paste brings in, as it is shown and saved: small pictures
// sit in the middle of a white canvas the size of the display area.
#include <QImage>
#include <QSize>

constexpr int DisplayWidth = 600;
constexpr int DisplayHeight = 425;

// True for a picture narrower than 550 and lower than 400 pixels (both bounds strict).
bool NeedsCanvas(QSize picture);

// A white 600 x 425 canvas with the picture drawn at its own size in the middle.
QImage PutOnCanvas(const QImage& picture);

// The picture with any transparency painted onto white, as a bitmap or JPEG holds it.
QImage OnWhite(const QImage& picture);
