#pragma once
// A window's close button (or Alt+F4) on a desktop with a window manager does what the
// screen's own way out does: the desktop's close is refused and the way out runs as soon
// as the close event is over, as if the pupil had pressed the screen's own button. A
// close the program asks for itself passes on as usual.
#include <functional>

class QCloseEvent;
class QWidget;

// True when the close came from the desktop and was sent on to the way out: the caller
// returns at once. False for a close the program asked for.
bool SendDesktopCloseTo(QCloseEvent* event, QWidget* window, std::function<void()> wayOut);
