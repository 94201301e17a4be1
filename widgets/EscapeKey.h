#pragma once
// Escape as a window's way out: the function given runs, as the window's own close or
// back button would, whichever control has the focus.
#include <functional>

class QWidget;

void OnEscape(QWidget* window, std::function<void()> wayOut);
