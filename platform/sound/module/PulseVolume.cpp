/*
 * Reads and sets the default PulseAudio output's volume through a private libpulse main loop, run
 * only while a call waits. open connects without starting a server and waits for the ready state.
 * Each query starts an asynchronous operation whose callback fills a small struct on the stack and
 * sets its done flag; complete runs the loop until that flag is set or TimeoutMs passes.
 */
#include "platform/sound/module/PulseVolume.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

namespace {
// Failed and terminated are states a context never leaves, so waiting on further is pointless.
bool ContextBroken(pa_context* c)
{
    const pa_context_state_t s = pa_context_get_state(c);
    return s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED;
}
}

PulseVolume::~PulseVolume() { close(); }

bool PulseVolume::isOpen() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseVolume::runUntil(const std::function<bool()>& done)
{
    if (!m_loop || !m_context) return false;
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (ContextBroken(m_context)) return false;
        // The limit covers the whole wait, not each pass: with 2000 ms and 1500 spent, the next
        // poll waits at most 500000 µs.
        const qint64 left = TimeoutMs - clock.elapsed();
        if (left <= 0) return false;
        if (pa_mainloop_prepare(m_loop, int(left * 1000)) < 0) return false;
        if (pa_mainloop_poll(m_loop) < 0) return false;
        if (pa_mainloop_dispatch(m_loop) < 0) return false;
    }
    return true;
}

bool PulseVolume::open()
{
    // Closing first makes a second open start afresh instead of leaving the earlier loop and
    // context behind.
    close();
    m_loop = pa_mainloop_new();
    if (!m_loop) return false;
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Fablewick volume");
    if (!m_context) {
        close();
        return false;
    }
    // Never start a server of our own: no server means no volume control.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        close();
        return false;
    }
    const bool ready = runUntil([this] { return pa_context_get_state(m_context) == PA_CONTEXT_READY; });
    if (!ready) close();
    return ready;
}

void PulseVolume::close()
{
    // The context is disconnected and dropped before the loop it was made on is freed.
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

namespace {
struct SinkQuery {
    bool done = false;
    bool found = false;
    SinkVolume sink;
};

void OnSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* q = static_cast<SinkQuery*>(userdata);
    // The callback comes once per sink and once more with eol set; when no sink matches the name,
    // found stays false.
    if (eol != 0 || !info) {
        q->done = true;
        return;
    }
    q->found = true;
    q->sink.name = info->name;
    q->sink.channels = info->volume.channels;
    // The loudest channel stands for the sink: channels at 30000 and 40000 give 40000.
    q->sink.volume = pa_cvolume_max(&info->volume);
}

struct ServerQuery {
    bool done = false;
    QByteArray defaultSink;
};

void OnServerInfo(pa_context*, const pa_server_info* info, void* userdata)
{
    auto* q = static_cast<ServerQuery*>(userdata);
    // A server without a default sink leaves the name empty, and defaultSink() then returns
    // nothing.
    if (info && info->default_sink_name) q->defaultSink = info->default_sink_name;
    q->done = true;
}

struct SuccessQuery {
    bool done = false;
    bool success = false;
};

void OnSuccess(pa_context*, int success, void* userdata)
{
    auto* q = static_cast<SuccessQuery*>(userdata);
    q->success = success != 0;
    q->done = true;
}

}

bool PulseVolume::complete(pa_operation* op, const bool& done)
{
    if (!op) return false;
    // The lambda reads done by reference, so each pass sees what the callback wrote.
    const bool finished = runUntil([&done] { return done; });
    // A cancelled operation never calls back, so its query may go out of scope.
    if (!finished) pa_operation_cancel(op);
    pa_operation_unref(op);
    return finished;
}

std::optional<SinkVolume> PulseVolume::defaultSink()
{
    if (!isOpen()) return std::nullopt;
    ServerQuery server;
    if (!complete(pa_context_get_server_info(m_context, OnServerInfo, &server), server.done))
        return std::nullopt;
    if (server.defaultSink.isEmpty()) return std::nullopt;
    SinkQuery sink;
    if (!complete(pa_context_get_sink_info_by_name(m_context, server.defaultSink.constData(), OnSinkInfo, &sink),
                  sink.done) ||
        !sink.found)
        return std::nullopt;
    return sink.sink;
}

std::optional<quint32> PulseVolume::sinkVolume(const QByteArray& name)
{
    if (!isOpen() || name.isEmpty()) return std::nullopt;
    SinkQuery sink;
    if (!complete(pa_context_get_sink_info_by_name(m_context, name.constData(), OnSinkInfo, &sink), sink.done) ||
        !sink.found)
        return std::nullopt;
    return sink.sink.volume;
}

bool PulseVolume::setSinkVolume(const QByteArray& name, int channels, quint32 value)
{
    if (!isOpen() || name.isEmpty() || channels < 1 || channels > int(PA_CHANNELS_MAX)) return false;
    pa_cvolume volume;
    // Every channel gets one value, capped at PA_VOLUME_MAX; channels was checked against
    // PA_CHANNELS_MAX first.
    pa_cvolume_set(&volume, unsigned(channels), pa_volume_t(qMin<quint32>(value, PA_VOLUME_MAX)));
    SuccessQuery result;
    if (!complete(pa_context_set_sink_volume_by_name(m_context, name.constData(), &volume, OnSuccess, &result),
                  result.done))
        return false;
    return result.success;
}
