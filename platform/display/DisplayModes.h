#pragma once
// The display modes of the screen and switching between them (over XRandR on X11).
// Nothing here shows a message: the caller turns the answer into words.
#include <QByteArray>
#include <QList>
#include <QString>

struct DisplayMode {
    int width = 0;
    int height = 0;
    int depth = 0;       // bits per pixel of the screen, as a program draws on it
    int rate = 0;        // refresh rate in Hz; 0 when the system gives none
    int sizeIndex = -1;  // the system's own number for the size
    int rotation = 1;    // the system's rotation of the screen
    bool operator==(const DisplayMode&) const = default;
};

// The answer of the system to a switch, in the terms the program reports.
enum class DisplayChange {
    Successful = 0,
    Restart = 1,    // the change needs a restart of the computer
    Failed = -1,    // the display driver failed the mode
    BadMode = -2,   // the mode is not supported
};

// The first listed mode with the width, height and depth asked for; -1 when none has them.
int ChooseDisplayMode(const QList<DisplayMode>& modes, int width, int height, int depth);

// What the display looks like now, read from the X server.
struct DisplaySnapshot {
    bool ok = false;              // false: no X server, or no RandR on it
    int width = 0;                // the root window's present size in pixels
    int height = 0;
    int depth = 0;                // bits per pixel
    QList<DisplayMode> modes;     // every size at every rate, in the server's order
    DisplayMode present;          // the configuration in use
};

namespace xrandr {
// Reads the display. An empty name means the DISPLAY of the environment.
DisplaySnapshot Read(const QByteArray& displayName = QByteArray());
// Asks the server to switch to the mode, for this session only.
DisplayChange Switch(const DisplayMode& mode, const QByteArray& displayName = QByteArray());
// How the answer of a switch maps to the program's terms: the status of
// XRRSetScreenConfigAndRate and the code of an X error it raised (0: none).
DisplayChange AnswerFor(int setConfigStatus, int xErrorCode);
}

// Whether the display mode may be switched at all: only on an X11 desktop, never on
// Wayland (where programs cannot change the mode) nor without a real screen.
bool DisplaySwitchPossible(const QString& qtPlatform, const QString& sessionType, bool waylandDisplaySet);
