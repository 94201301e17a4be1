#pragma once
// The speakers volume: the volume of the sound server's default output (PulseAudio's
// default sink). The range is 0 to 65536 (PA_VOLUME_NORM, 100 per cent). The work is
// done in the sound module, loaded on the first open. Every wait on the server is
// bounded; with no server, no output, or no sound module, there is no volume control and
// nothing waits for long.
#include "platform/sound/SoundModule.h"

#include <QByteArray>
#include <QtGlobal>
#include <memory>
#include <optional>

class PulseMixer {
public:
    static constexpr quint32 VolumeNorm = 65536;   // PA_VOLUME_NORM

    using Sink = SinkVolume;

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
    std::unique_ptr<VolumeMixing> m_mixer;
};
