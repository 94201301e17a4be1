#pragma once
// The module's side of PulseMixer (see there): the default output's volume through
// libpulse. Every wait on the server is bounded.
#include "platform/sound/SoundModule.h"

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>

struct pa_mainloop;
struct pa_context;
struct pa_operation;

class PulseVolume : public VolumeMixing {
public:
    static constexpr int TimeoutMs = 2000;          // longest wait for the server

    PulseVolume() = default;
    ~PulseVolume() override;
    PulseVolume(const PulseVolume&) = delete;
    PulseVolume& operator=(const PulseVolume&) = delete;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    std::optional<SinkVolume> defaultSink() override;
    std::optional<quint32> sinkVolume(const QByteArray& name) override;
    bool setSinkVolume(const QByteArray& name, int channels, quint32 value) override;

private:
    // Runs the connection until done() holds or the time is up; false on time-out or a
    // broken connection.
    bool runUntil(const std::function<bool()>& done);
    // Runs an operation until its callback set done; cancels it on failure.
    bool complete(pa_operation* op, const bool& done);

    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};
