#pragma once
// A button's caption kept whole inside the button: its font is made a little smaller
// (down to a readable size) where a caption, often a translation, is wider than the
// button designed for another; past that, the caption ends in "..." and the whole of it
// is in the tip and read by screen readers.
class QAbstractButton;

void FitCaption(QAbstractButton* button, double smallestPoints = 7);
