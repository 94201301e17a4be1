/*
 * Checks whether a PulseAudio server answers by opening a client context on a private mainloop and
 * pumping that loop until the context is ready, fails or the time runs out. Each SoundServerWatch
 * is one connection attempt, torn down in its destructor, and SoundServerResponds makes one per
 * check.
 */
#include "platform/sound/SoundServer.h"
#include "platform/sound/module/SoundServerWatch.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

struct SoundServerWatch::Connection {
    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool gone = false;
};

SoundServerWatch::SoundServerWatch() : m_connection(std::make_unique<Connection>())
{
    Connection& c = *m_connection;
    c.loop = pa_mainloop_new();
    if (c.loop) c.context = pa_context_new(pa_mainloop_get_api(c.loop), "Fablewick sound check");
    // PA_CONTEXT_NOAUTOSPAWN means no server is started when none is running; failing to create or
    // connect the context marks the watch gone at once.
    c.gone = !c.context || pa_context_connect(c.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0;
}

SoundServerWatch::~SoundServerWatch()
{
    Connection& c = *m_connection;
    if (c.context) {
        pa_context_disconnect(c.context);
        pa_context_unref(c.context);
    }
    if (c.loop) pa_mainloop_free(c.loop);
}

SoundServerWatch::State SoundServerWatch::poll(int waitMs)
{
    Connection& c = *m_connection;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (c.gone) return State::Gone;
        // What the server sent meanwhile (or that it hung up) is taken in without waiting.
        while (pa_mainloop_iterate(c.loop, 0, nullptr) > 0) {}
        const pa_context_state_t state = pa_context_get_state(c.context);
        if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) c.gone = true;
        if (c.gone) return State::Gone;
        if (state == PA_CONTEXT_READY) return State::Ready;
        // Remaining time in milliseconds, turned into microseconds for pa_mainloop_prepare: waitMs
        // 500 with 120 elapsed waits at most 380000 microseconds.
        const qint64 left = waitMs - clock.elapsed();
        if (left <= 0) return State::Waiting;
        if (pa_mainloop_prepare(c.loop, int(left * 1000)) < 0 || pa_mainloop_poll(c.loop) < 0 ||
            pa_mainloop_dispatch(c.loop) < 0)
            c.gone = true;
    }
}

bool SoundServerResponds(int timeoutMs)
{
    SoundServerWatch watch;
    // A watch still Waiting when time runs out counts as no response.
    return watch.poll(timeoutMs) == SoundServerWatch::State::Ready;
}
