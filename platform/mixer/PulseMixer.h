#pragma once
// The speakers volume: the volume of the sound server's default output (PulseAudio's
// default sink), through libpulse. The range is 0 to 65536 (PA_VOLUME_NORM, 100 per
// cent). Every wait on the server is bounded; with no server, or no output, there is no
// volume control and nothing waits for long.
#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>

struct pa_mainloop;
struct pa_context;
struct pa_operation;

class PulseMixer {
public:
    static constexpr quint32 VolumeNorm = 65536;   // PA_VOLUME_NORM
    static constexpr int TimeoutMs = 2000;          // longest wait for the server

    struct Sink {
        QByteArray name;
        int channels = 0;
        quint32 volume = 0;   // the loudest channel
    };

    PulseMixer() = default;
    ~PulseMixer();
    PulseMixer(const PulseMixer&) = delete;
    PulseMixer& operator=(const PulseMixer&) = delete;

    // Connects to the sound server; false when there is none.
    bool open();
    void close();
    bool isOpen() const;

    // The default output and its volume; none when the server has no output.
    std::optional<Sink> defaultSink();
    std::optional<quint32> sinkVolume(const QByteArray& name);
    // Sets every channel of the output to the value (0 to 65536); true when the server
    // took it.
    bool setSinkVolume(const QByteArray& name, int channels, quint32 value);

private:
    // Runs the connection until done() holds or the time is up; false on time-out or a
    // broken connection.
    bool runUntil(const std::function<bool()>& done);
    // Runs an operation until its callback set done; cancels it on failure.
    bool complete(pa_operation* op, const bool& done);

    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};
