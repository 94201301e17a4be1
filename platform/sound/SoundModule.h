#pragma once
// The sound module (libfablewick-sound.so): recording, playing, wave files, the speakers
// volume and the MP3 sound of a web export, with Qt Multimedia, PulseAudio, libsndfile
// and SoundTouch, which start-up does not need. The program loads it when sound is first
// used (platform/modules) and reaches it through this one object; the functions and
// classes of the sound headers pass their calls on to it. Plain interfaces, no signals:
// the module and the program each hold their own copy of Qt's meta-objects.
#include "platform/sound/SoundDevice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct WaveFormat;
struct WaveFileInfo;

// A wave file played through the sound output (see WavePlayer in the module).
class WavePlayback {
public:
    enum class State { Closed, Stopped, Playing, Paused };
    // The speeds a recording plays at, its pitch kept (1 is normal).
    static constexpr double SlowestSpeed = 0.5;
    static constexpr double FastestSpeed = 1.5;
    virtual ~WavePlayback() = default;
    virtual bool open(const QString& path) = 0;
    // Opens the wave file already open as fd (a story's recording, opened through its
    // folder's handle); the player closes fd, also when it cannot be read.
    virtual bool openFile(int fd) = 0;
    virtual void close() = 0;
    virtual State state() = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 lengthMs() const = 0;
    virtual qint64 positionMs() = 0;
    virtual bool play(qint64 fromMs) = 0;
    virtual void pause() = 0;
    virtual bool resume() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual void waitUntilDone() = 0;
    virtual void setSpeed(double speed) = 0;
    virtual double speed() const = 0;
    // Called from the event loop when a playing comes to its end.
    virtual void setFinishedListener(std::function<void()> listener) = 0;
    // Called when the sound output stopped under a playing (the sound server went away, or
    // the output stopped moving): the playing is paused where it was heard, to go on from
    // there with resume().
    virtual void setLostListener(std::function<void()> listener) = 0;
};

// A wave file written as the sound arrives (see WaveFileWriter).
class WaveWriting {
public:
    virtual ~WaveWriting() = default;
    virtual bool create(const QString& path, const WaveFormat& format) = 0;
    virtual bool isOpen() const = 0;
    virtual bool append(const char* data, qint64 bytes) = 0;
    virtual qint64 frames() const = 0;
    virtual bool failed() const = 0;
    virtual void updateHeader() = 0;
    virtual bool saveCopy(const QString& path) = 0;
    virtual void close() = 0;
};

// The sound server's default output and its volume (see PulseMixer).
struct SinkVolume {
    QByteArray name;
    int channels = 0;
    quint32 volume = 0;   // the loudest channel
};

class VolumeMixing {
public:
    virtual ~VolumeMixing() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual std::optional<SinkVolume> defaultSink() = 0;
    virtual std::optional<quint32> sinkVolume(const QByteArray& name) = 0;
    virtual bool setSinkVolume(const QByteArray& name, int channels, quint32 value) = 0;
};

class SoundModule {
public:
    virtual ~SoundModule() = default;
    // The sound device (SoundDevice.h).
    virtual int sendCommand(const QString& command, QString* reply, int replyLength) = 0;
    virtual void setCommandObserver(SoundDevice::CommandObserver observer) = 0;
    virtual QString scratchFolder() = 0;
    virtual void setScratchFolder(const QString& folder) = 0;
    virtual QString recordingFile() = 0;
    virtual void recordNextInto(const QString& path) = 0;
    virtual void setWriteFailureListener(SoundDevice::WriteFailureListener listener) = 0;
    virtual bool recordingWriteFailed() = 0;
    virtual void setInputLostListener(SoundDevice::InputLostListener listener) = 0;
    virtual bool recordingInputLost() = 0;
    virtual void setInputBackListener(SoundDevice::InputLostListener listener) = 0;
    virtual void setVoiceProcessing(bool on) = 0;
    virtual bool voiceProcessing() = 0;
    virtual double inputLevel() = 0;
    // Sound files and the server.
    virtual WaveFileInfo readWaveFileInfo(const QString& path) = 0;
    virtual QList<float> loudnessOutline(const QString& path, int columns,
                                         const std::function<bool(const QList<float>&, int)>& soFar) = 0;
    // The same from a file already open as fd, which stays the caller's.
    virtual WaveFileInfo readOpenWaveFileInfo(int fd) = 0;
    virtual QList<float> openLoudnessOutline(int fd, int columns,
                                             const std::function<bool(const QList<float>&, int)>& soFar) = 0;
    virtual bool serverResponds(int timeoutMs) = 0;
    // The recording as MP3: an empty text, or what went wrong. progress is told the
    // per cent done (up to 80) and answers false to stop.
    virtual QString writeMp3(const QString& wavePath, const QString& mp3Path,
                             const std::function<bool(int percent)>& progress) = 0;
    // The same from a recording already open as fd, which stays the caller's.
    virtual QString writeMp3FromOpen(int waveFd, const QString& mp3Path,
                                     const std::function<bool(int percent)>& progress) = 0;
    virtual std::unique_ptr<WavePlayback> newPlayer() = 0;
    virtual std::unique_ptr<WaveWriting> newWaveWriter() = 0;
    virtual std::unique_ptr<VolumeMixing> newMixer() = 0;
};

// The module's entry, found by this name: the one SoundModule, kept for the program's life.
using SoundModuleEntry = SoundModule* (*)();
#define FW_SOUND_MODULE_ENTRY "FablewickSoundModule"

// The loaded module, loaded now if it was not yet; null when it cannot be loaded (told
// once, in plain words). LoadedSoundModule does not load: null until something has.
SoundModule* SoundParts();
SoundModule* LoadedSoundModule();
