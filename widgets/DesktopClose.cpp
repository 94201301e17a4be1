#include "widgets/DesktopClose.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

bool SendDesktopCloseTo(QCloseEvent* event, QWidget* window, std::function<void()> wayOut)
{
    if (!event->spontaneous()) return false;
    event->ignore();
    // A modal box above the window is answered first; the window's way out waits for it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
        modal->raise();
        modal->activateWindow();
        return true;
    }
    QTimer::singleShot(0, window, std::move(wayOut));
    return true;
}
