#pragma once
#include <QWidget>

// Puts a window in the middle of the screen it will show on.
void CentreOnScreen(QWidget* window);
// Puts a window in the middle of its owner (or of the screen without one).
void CentreOnOwner(QWidget* window, QWidget* owner);
