// The display module (libfablewick-display.so), loaded when the display is first read or
// switched, so that starting needs neither libXrandr nor libXext.
// The display modes over XRandR's screen configuration interface (RandR 1.0), which
// switches the whole screen the way the desktop's own settings do: the server resizes
// the screen and sets the primary output's mode together. The X headers stay in this
// file: their macros (None, Bool, Status...) break Qt's headers.
#include "platform/display/DisplayModes.h"

#include <QtGlobal>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace {
// Xlib's default error handler ends the program; while we talk to the server we note
// the error instead and put the previous handler back afterwards.
int g_lastError = 0;
int NoteError(Display*, XErrorEvent* e)
{
    g_lastError = e->error_code;
    return 0;
}

class ServerLink {
public:
    explicit ServerLink(const QByteArray& name)
    {
        m_dpy = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
        if (!m_dpy) return;
        g_lastError = 0;
        m_previous = XSetErrorHandler(NoteError);
        int event = 0, error = 0;
        if (!XRRQueryExtension(m_dpy, &event, &error)) return;
        m_root = RootWindow(m_dpy, DefaultScreen(m_dpy));
        m_config = XRRGetScreenInfo(m_dpy, m_root);
    }
    ~ServerLink()
    {
        if (m_config) XRRFreeScreenConfigInfo(m_config);
        if (m_dpy) {
            XSync(m_dpy, False);
            XSetErrorHandler(m_previous);
            XCloseDisplay(m_dpy);
        }
    }
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    bool ok() const { return m_dpy && m_config; }
    Display* dpy() const { return m_dpy; }
    Window root() const { return m_root; }
    XRRScreenConfiguration* config() const { return m_config; }
    void reread()
    {
        if (m_config) XRRFreeScreenConfigInfo(m_config);
        m_config = XRRGetScreenInfo(m_dpy, m_root);
    }

private:
    Display* m_dpy = nullptr;
    Window m_root = 0;
    XRRScreenConfiguration* m_config = nullptr;
    XErrorHandler m_previous = nullptr;
};

// Bits per pixel of the screen's depth (a 24-bit colour screen draws 32 bits a pixel).
int BitsPerPixel(Display* dpy)
{
    const int depth = DefaultDepth(dpy, DefaultScreen(dpy));
    int count = 0;
    int bpp = depth;
    if (XPixmapFormatValues* formats = XListPixmapFormats(dpy, &count)) {
        for (int i = 0; i < count; ++i) {
            if (formats[i].depth == depth) bpp = formats[i].bits_per_pixel;
        }
        XFree(formats);
    }
    return bpp;
}

bool Turned(Rotation r) { return (r & (RR_Rotate_90 | RR_Rotate_270)) != 0; }
}

DisplaySnapshot xrandr::Read(const QByteArray& displayName)
{
    DisplaySnapshot snap;
    ServerLink c(displayName);
    if (!c.ok()) return snap;

    // The root window's geometry: Xlib's own idea of the screen size lags a switch.
    Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(c.dpy(), c.root(), &rootReturn, &x, &y, &width, &height, &border, &depth)) return snap;
    snap.width = int(width);
    snap.height = int(height);
    snap.depth = BitsPerPixel(c.dpy());

    Rotation rotation = RR_Rotate_0;
    const SizeID current = XRRConfigCurrentConfiguration(c.config(), &rotation);
    const short currentRate = XRRConfigCurrentRate(c.config());
    int nsizes = 0;
    XRRScreenSize* sizes = XRRConfigSizes(c.config(), &nsizes);
    for (int i = 0; i < nsizes && sizes; ++i) {
        DisplayMode m;
        // A turned screen shows its sizes the other way round.
        m.width = Turned(rotation) ? sizes[i].height : sizes[i].width;
        m.height = Turned(rotation) ? sizes[i].width : sizes[i].height;
        m.depth = snap.depth;
        m.sizeIndex = i;
        m.rotation = int(rotation);
        int nrates = 0;
        short* rates = XRRConfigRates(c.config(), i, &nrates);
        if (nrates <= 0 || !rates) {
            snap.modes.append(m);
        } else {
            for (int r = 0; r < nrates; ++r) {
                m.rate = rates[r];
                snap.modes.append(m);
            }
        }
        if (i == current) {
            snap.present = m;
            snap.present.rate = currentRate;
        }
    }
    snap.ok = nsizes > 0 && snap.present.sizeIndex >= 0;
    return snap;
}

DisplayChange xrandr::Switch(const DisplayMode& mode, const QByteArray& displayName)
{
    ServerLink c(displayName);
    if (!c.ok()) return DisplayChange::Failed;
    int status = RRSetConfigFailed;
    // Someone else may change the configuration between our reading and our asking;
    // then the server answers that our data are stale and we ask once more afresh.
    for (int attempt = 0; attempt < 2; ++attempt) {
        g_lastError = 0;
        if (mode.rate > 0) {
            status = XRRSetScreenConfigAndRate(c.dpy(), c.config(), c.root(), SizeID(mode.sizeIndex),
                                               Rotation(mode.rotation), short(mode.rate), CurrentTime);
        } else {
            status = XRRSetScreenConfig(c.dpy(), c.config(), c.root(), mode.sizeIndex, Rotation(mode.rotation),
                                        CurrentTime);
        }
        XSync(c.dpy(), False);
        if (status != RRSetConfigInvalidConfigTime && status != RRSetConfigInvalidTime) break;
        c.reread();
        if (!c.config()) break;
    }
    return AnswerFor(status, g_lastError);
}

extern "C" Q_DECL_EXPORT DisplaySnapshot FablewickReadDisplay(const QByteArray& displayName)
{
    return xrandr::Read(displayName);
}

extern "C" Q_DECL_EXPORT DisplayChange FablewickSwitchDisplay(const DisplayMode& mode, const QByteArray& displayName)
{
    return xrandr::Switch(mode, displayName);
}
