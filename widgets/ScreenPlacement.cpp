/*
 * Centres a window by moving its frame rectangle, title bar and borders included, to the centre of
 * the screen's available area (which leaves out task bars) or of the owner's frame.
 */
#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void CentreOnOwner(QWidget* window, QWidget* owner)
{
    if (!owner) return CentreOnScreen(window);
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}
