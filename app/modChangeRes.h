#pragma once
// Switching the display to 800 by 600 while the program runs, and back at the end.
// On an X11 desktop this goes through XRandR (platform/display); on Wayland, without a
// real screen, or where the display offers no such mode at its present colour depth,
// nothing changes and nothing is shown.
#include "widgets/MessageBoxes.h"
#include "platform/display/DisplayModes.h"

#include <QString>
#include <QtGlobal>

// Bits per pixel of the screen (32 on a usual 24-bit colour X display); 0 when unknown.
qint16 GetColourDepth();
// Switches to the given size at the present colour depth.
void SetScreenSize(int width, int height);
// Remembers the present mode and switches to the first listed mode with the given size
// and depth; the system's answer is reported in the standard message box.
void SwitchDisplayMode(int width, int height, int depth);
// Switches back to the remembered mode; the answer is not checked.
void RestoreDisplayMode();

// The message for an answer of the system to a switch; empty text for none.
struct DisplayChangeNotice {
    QString text;
    MsgIcon icon = MsgIcon::None;
};
DisplayChangeNotice NoticeFor(DisplayChange answer);

// Whether this run of the program may switch the display (an X11 desktop, not Wayland).
bool CanSwitchDisplay();
