#pragma once
// A control's words kept whole inside it: its font is made a little smaller (down to a
// readable size) where the words, often a translation, are wider than the control designed
// for another language; past that, the words end in "..." and the whole of them is in the
// tip and read by screen readers.
class QAbstractButton;
class QLabel;

void FitCaption(QAbstractButton* button, double smallestPoints = 7);
// A label on one line (word-wrapped labels take the lines they need).
void FitCaption(QLabel* label, double smallestPoints = 7);
