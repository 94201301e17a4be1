/*
 * Checks for a sound server by connecting a libpulse context on a private main loop, never letting
 * the library start a server, and running the loop until the context is ready, fails or the time
 * runs out. Only a context that reached the ready state counts.
 */
#include "platform/sound/SoundServer.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

bool SoundServerResponds(int timeoutMs)
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Fablewick sound check");
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) break;
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0) break;
            // The loop takes its wait in microseconds: with 1500 ms given and 400 spent, the poll
            // waits at most 1100000.
            if (pa_mainloop_prepare(loop, int(left * 1000)) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                break;
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return ready;
}
