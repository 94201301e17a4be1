#include "platform/display/DisplayModes.h"

int ChooseDisplayMode(const QList<DisplayMode>& modes, int width, int height, int depth)
{
    for (int i = 0; i < modes.size(); ++i) {
        const DisplayMode& m = modes[i];
        if (m.width == width && m.height == height && m.depth == depth) return i;
    }
    return -1;
}

bool DisplaySwitchPossible(const QString& qtPlatform, const QString& sessionType, bool waylandDisplaySet)
{
    if (waylandDisplaySet) return false;
    if (sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0) return false;
    // Only the X11 platform has a display whose mode a program may change; "offscreen",
    // "minimal", "vnc" and the like have none.
    return qtPlatform == QLatin1String("xcb");
}
