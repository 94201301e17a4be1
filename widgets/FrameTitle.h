#pragma once
// Frames on the teacher's screens carry their caption inside their border, as the screens
// were drawn: the fill and the line end at the frame's edges and no band of the frame shows
// above its line.
#include <QColor>

class QGroupBox;

void TitleInsideFrame(QGroupBox* frame, const QColor& fill);
