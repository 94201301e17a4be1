// How the server's answer to a switch reads in the program's terms. Only numbers from the
// X headers are needed here, no X library.
#include "platform/display/DisplayModes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

DisplayChange xrandr::AnswerFor(int setConfigStatus, int xErrorCode)
{
    // The server refused the request itself: a size or rate it does not offer (BadValue)
    // or a rotation it cannot do (BadMatch) is a mode it does not support.
    if (xErrorCode == BadValue || xErrorCode == BadMatch) return DisplayChange::BadMode;
    if (xErrorCode != 0) return DisplayChange::Failed;
    switch (setConfigStatus) {
    case RRSetConfigSuccess: return DisplayChange::Successful;
    // The driver could not set the mode, or the configuration kept changing under us.
    case RRSetConfigFailed:
    case RRSetConfigInvalidConfigTime:
    case RRSetConfigInvalidTime:
    default: return DisplayChange::Failed;
    }
}
