// The sound module's one entry: the SoundModule object through which the program reaches
// the sound device, the players, the wave files and the mixer built into this module.
#include "platform/sound/Loudness.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/SoundLevel.h"
#include "platform/sound/SoundModule.h"
#include "platform/sound/SoundServer.h"
#include "platform/sound/WaveFile.h"
#include "platform/sound/module/Mp3Writer.h"
#include "platform/sound/module/PulseVolume.h"
#include "platform/sound/module/WaveFileWriter.h"
#include "platform/sound/module/SoundThread.h"
#include "platform/sound/module/SoundThreadPlayer.h"

#include <QtGlobal>

namespace {
// Every override forwards to a SoundDevice static, a free function or a constructor, so the object
// holds no state of its own and each call acts on whatever those shared functions keep.
class SoundModuleHere : public SoundModule {
public:
    int sendCommand(const QString& command, QString* reply, int replyLength) override
    {
        // The reply buffer and its length are passed through unchanged, and the result of
        // mciSendString is returned as is.
        return mciSendString(command, reply, replyLength);
    }
    void setCommandObserver(SoundDevice::CommandObserver observer) override
    {
        SoundDevice::setCommandObserver(std::move(observer));
    }
    QString scratchFolder() override { return SoundDevice::scratchFolder(); }
    void setScratchFolder(const QString& folder) override { SoundDevice::setScratchFolder(folder); }
    QString recordingFile() override { return SoundDevice::recordingFile(); }
    void recordNextInto(const QString& path) override { SoundDevice::recordNextInto(path); }
    void setWriteFailureListener(SoundDevice::WriteFailureListener listener) override
    {
        SoundDevice::setWriteFailureListener(std::move(listener));
    }
    bool recordingWriteFailed() override { return SoundDevice::recordingWriteFailed(); }
    void setInputLostListener(SoundDevice::InputLostListener listener) override
    {
        SoundDevice::setInputLostListener(std::move(listener));
    }
    bool recordingInputLost() override { return SoundDevice::recordingInputLost(); }
    void setInputBackListener(SoundDevice::InputLostListener listener) override
    {
        SoundDevice::setInputBackListener(std::move(listener));
    }
    void setVoiceProcessing(bool on) override { SoundDevice::setVoiceProcessing(on); }
    bool voiceProcessing() override { return SoundDevice::voiceProcessing(); }
    double inputLevel() override { return SoundDevice::inputLevel(); }
    // The path and open-descriptor variants here and below differ only in which overload of the
    // same function they call: ReadWaveFileInfo, LoudnessOutline or WriteMp3File.
    WaveFileInfo readWaveFileInfo(const QString& path) override { return ReadWaveFileInfo(path); }
    // soFar is passed by reference to LoudnessOutline, which decides when to call it and what its
    // bool result does.
    QList<float> loudnessOutline(const QString& path, int columns,
                                 const std::function<bool(const QList<float>&, int)>& soFar) override
    {
        return LoudnessOutline(path, columns, soFar);
    }
    WaveFileInfo readOpenWaveFileInfo(int fd) override { return ReadWaveFileInfo(fd); }
    QList<float> openLoudnessOutline(int fd, int columns,
                                     const std::function<bool(const QList<float>&, int)>& soFar) override
    {
        return LoudnessOutline(fd, columns, soFar);
    }
    bool serverResponds(int timeoutMs) override
    {
        // Asked where the rest of the sound lives, like every connection to the server.
        bool responds = false;
        // The check runs inside SoundThread::run and writes responds by reference, so the value
        // read afterwards is the check's result only if run has finished the call before
        // returning; otherwise it stays false.
        SoundThread::run([&] { responds = SoundServerResponds(timeoutMs); });
        return responds;
    }
    QString writeMp3(const QString& wavePath, const QString& mp3Path,
                     const std::function<bool(int percent)>& progress) override
    {
        return WriteMp3File(wavePath, mp3Path, progress);
    }
    QString writeMp3FromOpen(int waveFd, const QString& mp3Path,
                             const std::function<bool(int percent)>& progress) override
    {
        return WriteMp3File(waveFd, mp3Path, progress);
    }
    // Each of these returns a fresh object owned by the caller, so players, writers and mixers are
    // not shared between callers through this module.
    std::unique_ptr<WavePlayback> newPlayer() override { return std::make_unique<SoundThreadPlayer>(); }
    std::unique_ptr<WaveWriting> newWaveWriter() override { return std::make_unique<WaveStreamWriter>(); }
    std::unique_ptr<VolumeMixing> newMixer() override { return std::make_unique<PulseVolume>(); }
};
}

// extern "C" keeps the symbol name unmangled so it can be found by name in the loaded library, and
// Q_DECL_EXPORT makes it visible outside that library.
extern "C" Q_DECL_EXPORT SoundModule* FablewickSoundModule()
{
    // Built on the first call, with one initialisation guaranteed even across threads; every later
    // call returns the same address.
    static SoundModuleHere module;
    return &module;
}
