#include "app/modChangeRes.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>
#include <QCoreApplication>

namespace {
// The mode in use before the switch: the server's own configuration (size, rate and
// rotation) as it was, so the restore puts back exactly what the user had.
std::optional<DisplayMode>& remembered()
{
    static std::optional<DisplayMode> mode;
    return mode;
}
}

bool CanSwitchDisplay()
{
    const QString platform = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                 ? QGuiApplication::platformName()
                                 : QString();
    return DisplaySwitchPossible(platform, qEnvironmentVariable("XDG_SESSION_TYPE"),
                                 !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

qint16 GetColourDepth()
{
    if (CanSwitchDisplay()) {
        const DisplaySnapshot snap = xrandr::Read();
        if (snap.ok) return qint16(snap.depth);
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) return qint16(screen->depth());
    }
    return 0;
}

void SetScreenSize(int width, int height) { SwitchDisplayMode(width, height, GetColourDepth()); }

DisplayChangeNotice NoticeFor(DisplayChange answer)
{
    switch (answer) {
    case DisplayChange::BadMode: return {QCoreApplication::translate("modChangeRes", "The graphics mode is not supported"), MsgIcon::Critical};
    case DisplayChange::Failed:
        return {QCoreApplication::translate("modChangeRes", "The display driver failed the specified graphics mode"), MsgIcon::Critical};
    case DisplayChange::Restart:
        return {QCoreApplication::translate("modChangeRes", "The computer must be restarted in order for the graphics mode to work"),
                MsgIcon::Question};
    case DisplayChange::Successful: break;
    }
    return {};
}

void SwitchDisplayMode(int width, int height, int depth)
{
    if (!CanSwitchDisplay()) return;
    const DisplaySnapshot snap = xrandr::Read();
    if (!snap.ok) return;
    const int chosen = ChooseDisplayMode(snap.modes, width, height, depth);
    if (chosen < 0) return;   // no such mode at this depth: nothing changes, nothing is said
    remembered() = snap.present;
    const DisplayChangeNotice notice = NoticeFor(xrandr::Switch(snap.modes[chosen]));
    if (!notice.text.isEmpty()) StdMessageBox(notice.text, notice.icon);
}

void RestoreDisplayMode()
{
    if (!remembered()) return;   // nothing was switched
    const DisplayMode before = *remembered();
    remembered().reset();
    if (!CanSwitchDisplay()) return;
    // The server numbers its sizes afresh when modes come and go: look the old mode up
    // by its size and rate, and fall back to the number it had.
    DisplayMode target = before;
    const DisplaySnapshot snap = xrandr::Read();
    if (snap.ok) {
        for (const DisplayMode& m : snap.modes) {
            if (m.width == before.width && m.height == before.height && m.rate == before.rate) {
                target = m;
                target.rotation = before.rotation;
                break;
            }
        }
    }
    xrandr::Switch(target);
}
