// The program's side of the sound module: the sound headers' functions and classes pass
// their calls on to the module, loaded when sound is first used. Asking whether anything
// is recording, or how loud it is, never loads it: before it is loaded nothing records.
// Without the module the sound device answers errors, nothing plays, no wave file is
// read or written and there is no volume control; the user is told once, in plain words.
#include "platform/mixer/PulseMixer.h"
#include "platform/modules/ModuleLoader.h"
#include "platform/sound/Loudness.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/SoundLevel.h"
#include "platform/sound/SoundModule.h"
#include "platform/sound/SoundServer.h"
#include "platform/sound/WaveFile.h"
#include <QCoreApplication>

namespace {
const QString ModuleFile = QStringLiteral("libfablewick-sound.so");

// A function-local static, so every caller reads and sets the same pointer.
SoundModule*& Loaded()
{
    static SoundModule* module = nullptr;
    return module;
}
}

SoundModule* LoadedSoundModule() { return Loaded(); }

SoundModule* SoundParts()
{
    // The loader remembers a module that failed and tells its problem once.
    if (!Loaded()) {
        // A null entry leaves Loaded() null, so each later call asks the loader again.
        const auto entry = reinterpret_cast<SoundModuleEntry>(
            NeedModuleEntry(ModuleFile, FW_SOUND_MODULE_ENTRY,
                            QCoreApplication::translate("SoundCalls", "Fablewick could not load its sound part (%1), so it cannot record or "
                                           "play sound.")));
        // The object the entry returns is the one module every call below reaches.
        if (entry) Loaded() = entry();
    }
    return Loaded();
}

int mciSendString(const QString& command, QString* reply, int replyLength)
{
    // No module: every command answers Hardware (262) and any reply is emptied, so a status reader
    // does not see old text.
    if (SoundModule* sound = SoundParts()) return sound->sendCommand(command, reply, replyLength);
    if (reply) reply->clear();
    return SoundError::Hardware;
}

void SoundDevice::setCommandObserver(CommandObserver observer)
{
    // Settings and listeners given while the module cannot load are dropped, not kept for a later
    // load.
    if (SoundModule* sound = SoundParts()) sound->setCommandObserver(std::move(observer));
}

QString SoundDevice::scratchFolder()
{
    SoundModule* sound = SoundParts();
    return sound ? sound->scratchFolder() : QString();
}

void SoundDevice::setScratchFolder(const QString& folder)
{
    if (SoundModule* sound = SoundParts()) sound->setScratchFolder(folder);
}

QString SoundDevice::recordingFile()
{
    // Before a load this answers empty, as recordingWriteFailed, recordingInputLost and inputLevel
    // answer false, false and 0.
    SoundModule* sound = LoadedSoundModule();
    return sound ? sound->recordingFile() : QString();
}

void SoundDevice::recordNextInto(const QString& path)
{
    if (SoundModule* sound = SoundParts()) sound->recordNextInto(path);
}

void SoundDevice::setWriteFailureListener(WriteFailureListener listener)
{
    if (SoundModule* sound = SoundParts()) sound->setWriteFailureListener(std::move(listener));
}

bool SoundDevice::recordingWriteFailed()
{
    SoundModule* sound = LoadedSoundModule();
    return sound && sound->recordingWriteFailed();
}

void SoundDevice::setInputLostListener(InputLostListener listener)
{
    if (SoundModule* sound = SoundParts()) sound->setInputLostListener(std::move(listener));
}

bool SoundDevice::recordingInputLost()
{
    SoundModule* sound = LoadedSoundModule();
    return sound && sound->recordingInputLost();
}

void SoundDevice::setInputBackListener(InputLostListener listener)
{
    if (SoundModule* sound = SoundParts()) sound->setInputBackListener(std::move(listener));
}

void SoundDevice::setVoiceProcessing(bool on)
{
    if (SoundModule* sound = SoundParts()) sound->setVoiceProcessing(on);
}

bool SoundDevice::voiceProcessing()
{
    // Loads the module to ask, and reads false when it cannot be loaded.
    SoundModule* sound = SoundParts();
    return sound && sound->voiceProcessing();
}

double SoundDevice::inputLevel()
{
    SoundModule* sound = LoadedSoundModule();
    return sound ? sound->inputLevel() : 0.0;
}

WaveFileInfo ReadWaveFileInfo(const QString& path)
{
    SoundModule* sound = SoundParts();
    // Without a module the info is a default WaveFileInfo and the outline below is empty, as for
    // an unreadable file.
    return sound ? sound->readWaveFileInfo(path) : WaveFileInfo{};
}

QList<float> LoudnessOutline(const QString& path, int columns, const LoudnessSoFar& soFar)
{
    SoundModule* sound = SoundParts();
    return sound ? sound->loudnessOutline(path, columns, soFar) : QList<float>();
}

WaveFileInfo ReadWaveFileInfo(int fd)
{
    SoundModule* sound = SoundParts();
    return sound ? sound->readOpenWaveFileInfo(fd) : WaveFileInfo{};
}

QList<float> LoudnessOutline(int fd, int columns, const LoudnessSoFar& soFar)
{
    SoundModule* sound = SoundParts();
    return sound ? sound->openLoudnessOutline(fd, columns, soFar) : QList<float>();
}

bool SoundServerResponds(int timeoutMs)
{
    SoundModule* sound = SoundParts();
    // A missing module reads as a server that does not respond, whatever the timeout.
    return sound && sound->serverResponds(timeoutMs);
}

// WaveFileWriter

WaveFileWriter::~WaveFileWriter() = default;

bool WaveFileWriter::create(const QString& path, const WaveFormat& format)
{
    // Path and format are kept even when creation fails; durationMs uses the format.
    m_path = path;
    m_format = format;
    // The module's writer is made at the first create and reused by later ones.
    if (!m_writer) {
        SoundModule* sound = SoundParts();
        if (!sound) return false;
        m_writer = sound->newWaveWriter();
    }
    return m_writer->create(path, format);
}

bool WaveFileWriter::isOpen() const { return m_writer && m_writer->isOpen(); }

// Without a writer these calls answer false or 0 or do nothing.
bool WaveFileWriter::append(const char* data, qint64 bytes) { return m_writer && m_writer->append(data, bytes); }

qint64 WaveFileWriter::frames() const { return m_writer ? m_writer->frames() : 0; }

qint64 WaveFileWriter::durationMs() const
{
    // Whole milliseconds, rounded down: 22050 frames at 11025 Hz give 2000 ms, 5000 frames give
    // 453 ms; a zero rate gives 0.
    return m_format.samplesPerSecond > 0 ? frames() * 1000 / m_format.samplesPerSecond : 0;
}

bool WaveFileWriter::failed() const { return m_writer && m_writer->failed(); }

void WaveFileWriter::updateHeader()
{
    if (m_writer) m_writer->updateHeader();
}

bool WaveFileWriter::saveCopy(const QString& path) { return m_writer && m_writer->saveCopy(path); }

// close leaves the writer in place, so a later create reuses it for a new file.
void WaveFileWriter::close()
{
    if (m_writer) m_writer->close();
}

// PulseMixer

PulseMixer::~PulseMixer() = default;

bool PulseMixer::open()
{
    // Made at the first open, as the writer is, and reused by later opens after close.
    if (!m_mixer) {
        SoundModule* sound = SoundParts();
        if (!sound) return false;
        m_mixer = sound->newMixer();
    }
    return m_mixer->open();
}

void PulseMixer::close()
{
    if (m_mixer) m_mixer->close();
}

bool PulseMixer::isOpen() const { return m_mixer && m_mixer->isOpen(); }

std::optional<PulseMixer::Sink> PulseMixer::defaultSink()
{
    // No mixer: no sink and no volume, and setting a volume reads as failed.
    return m_mixer ? m_mixer->defaultSink() : std::nullopt;
}

std::optional<quint32> PulseMixer::sinkVolume(const QByteArray& name)
{
    return m_mixer ? m_mixer->sinkVolume(name) : std::nullopt;
}

bool PulseMixer::setSinkVolume(const QByteArray& name, int channels, quint32 value)
{
    return m_mixer && m_mixer->setSinkVolume(name, channels, value);
}
