#pragma once
// The story's pictures as the exports show them: read through the program's bounded
// picture reader (metafiles included), fitted with the screens' proportional fit, and
// laid on the playback screen's background colour, so a transparent picture or one
// with other proportions looks as it does on the screen.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The playback screen's background colour.
QColor ScreenBackground();

// A frame of the given size showing the picture fitted and centred on the background.
// A picture that cannot be read gives the bare background (as the screen shows nothing).
QImage PictureOnBackground(const QString& path, const QSize& frame);

// The picture at no more than maxSize (proportions kept, never enlarged), transparency
// flattened onto the background. Null when it cannot be read.
QImage PictureWithin(const QString& path, const QSize& maxSize);
