/*
 * Drives the one waveaudio device opened under the alias "capture" through MCI command strings.
 * StartRecording closes any open recording, opens a new one, sets its PCM format from
 * Options.RecordQuality and starts it. The other routines send pause, resume, stop, play, save,
 * close and status commands to that alias. g_openSerial tells which opening is current, and device
 * problems reach a single stored listener through SoundDevice callbacks.
 */
#include "telling/Recorder.h"
#include "formats/Globals.h"
#include "platform/InputHold.h"
#include "formats/VoiceSetting.h"
#include "platform/modFiling.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundDevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cmath>

namespace {
const QString Alias = QStringLiteral("capture");
// Serial of the recording now open: set by a successful open and reset to 0 by CloseRecording.
quint64 g_openSerial = 0;
quint64 g_serialCounter = 0;

// Rounds to the nearest whole number, halves to even.
qint64 RoundEven(double value) { return qint64(std::nearbyint(value)); }
}

std::optional<RecordingFormat> FormatForQuality(int recordQuality)
{
    switch (recordQuality) {
    case 1: return RecordingFormat{4, 1, 16000};    // refused by the device: its default stays
    case 2: return RecordingFormat{8, 1, 44100};
    case 3: return RecordingFormat{16, 2, 44100};
    default: return std::nullopt;
    }
}

QString WaveFormatCommand(const QString& alias, int bits, int channels, int samplesPerSecond)
{
    // Bytes per frame and per second come from bits times channels: quality 3 gives 16*2/8 = 4 and
    // 16*2*44100/8 = 176400, while quality 1 gives 4*1/8 = 0.5, which rounds to even as 0.
    const qint64 alignment = RoundEven(double(bits) * channels / 8.0);
    const qint64 bytesPerSecond = RoundEven(double(bits) * channels * samplesPerSecond / 8.0);
    return QStringLiteral("set %1 bitspersample %2 channels %3 alignment %4 samplespersec %5 bytespersec %6 "
                          "format tag pcm wait")
        .arg(alias)
        .arg(bits)
        .arg(channels)
        .arg(alignment)
        .arg(samplesPerSecond)
        .arg(bytesPerSecond);
}

bool SetWaveFormat(const QString& alias, int bits, int channels, int samplesPerSecond)
{
    return mciSendString(WaveFormatCommand(alias, bits, channels, samplesPerSecond)) == 0;
}

QString RecordingNotWrittenMessage() { return QCoreApplication::translate("Recorder", "Fablewick cannot save any more of your story's sound because the disk is full. Your story is kept up to "
    "here. Please tell your teacher."); }

QString CannotHearTitle() { return QCoreApplication::translate("Recorder", "Fablewick can't hear you"); }
QString CannotHearMessage() { return QCoreApplication::translate("Recorder", "Fablewick can't hear you... Your voice is not being recorded, so your story will not have all its sound. "
    "Please ask your teacher to check that the microphone is plugged in and that the computer's sound is "
    "working."); }
QString HearingAgainMessage() { return QCoreApplication::translate("Recorder", "Fablewick can hear you again, so your voice is being recorded again. Carry on telling your story."); }

namespace {
RecordingProblemListener& ProblemListener()
{
    // A function-local static, so one listener serves every recording for the program's life.
    static RecordingProblemListener listener;
    return listener;
}
}

bool StartRecording(const QString& intoFile)
{
    // The callbacks look the listener up only when they fire, so a listener replaced or emptied
    // later takes effect at once.
    SoundDevice::setWriteFailureListener([](const QString&) {
        if (ProblemListener()) ProblemListener()(RecordingNotWrittenMessage());
    });
    SoundDevice::setInputLostListener([] {
        if (ProblemListener()) ProblemListener()(CannotHearMessage());
    });
    SoundDevice::setInputBackListener([] {
        if (ProblemListener()) ProblemListener()(HearingAgainMessage());
    });
    // Closing first means no older recording, whoever opened it, is left on the alias before the
    // new open.
    CloseRecording();
    // The target file is set just before the open command and cleared right after it, so it
    // applies to this opening alone.
    SoundDevice::recordNextInto(intoFile);
    SoundDevice::setVoiceProcessing(VoiceSetting::ProcessVoice());
    const bool opened = mciSendString(QStringLiteral("open new type waveaudio alias capture")) == 0;
    if (opened) g_openSerial = ++g_serialCounter;
    SoundDevice::recordNextInto(QString());
    // Qualities outside 1 to 3 send no format command, and a refused command is ignored: recording
    // goes on in the device's own format.
    if (const auto format = FormatForQuality(Options.RecordQuality))
        SetWaveFormat(Alias, format->bits, format->channels, format->samplesPerSecond);
    const bool recording = mciSendString(QStringLiteral("record capture")) == 0;
    // If the open fails, the serial stays at the 0 that CloseRecording left.
    return opened && recording;
}

QString StoryRecordingPath() { return CleanPath(TempStoryFolder + QStringLiteral("/") + QStringLiteral("story.wav")); }

void SetRecordingProblemListener(RecordingProblemListener listener) { ProblemListener() = std::move(listener); }

bool RecordingWriteFailed() { return SoundDevice::recordingWriteFailed(); }

bool RecordingInputLost() { return SoundDevice::recordingInputLost(); }

void StartRecording() { StartRecording(QString()); }

void PauseRecording() { mciSendString(QStringLiteral("pause capture")); }

void ResumeRecording() { mciSendString(QStringLiteral("resume capture")); }

void StopRecording() { mciSendString(QStringLiteral("stop capture")); }

void PlayRecording() { mciSendString(QStringLiteral("play capture from 0")); }

bool SaveRecording()
{
    const QString path = StoryRecordingPath();
    // Sound already streamed into the story's file has no separate copy to rescue.
    const bool recordedThere = !SoundDevice::recordingFile().isEmpty() &&
                               QFileInfo(SoundDevice::recordingFile()).absoluteFilePath() ==
                                   QFileInfo(path).absoluteFilePath();
    const int result = mciSendString(QStringLiteral("save capture \"") + path + QStringLiteral("\""));
    // The rescue save is tried only when the save failed, a recording is open and it lives
    // somewhere other than the story path; its own result is not checked.
    if (result != 0 && OpenRecordingSerial() != 0 && !recordedThere) {
        // The story folder could not take it: keep the sound where it can be found.
        const QString rescue = QDir(SoundDevice::scratchFolder())
                                   .filePath(QStringLiteral("unsaved-%1.wav")
                                                 .arg(QDateTime::currentDateTime().toString(
                                                     QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
        mciSendString(QStringLiteral("save capture \"") + rescue + QStringLiteral("\""));
    }
    CloseRecording();
    return result == 0;
}

void CloseRecording()
{
    mciSendString(QStringLiteral("close capture"));
    g_openSerial = 0;
}

qint64 RecordingPosition()
{
    QString reply;
    // Only the reply's leading digits count, so "12345" gives 12345 and an empty reply (nothing
    // open) gives 0.
    mciSendString(QStringLiteral("status capture position"), &reply, 255);
    qint64 value = 0;
    for (const QChar c : reply) {
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
        // Digits stop being added once the value passes 2^50, so a long reply cannot overflow
        // qint64.
        if (value > (qint64(1) << 50)) break;
    }
    return value;
}

quint64 OpenRecordingSerial() { return g_openSerial; }

void PlayPrompt(QWidget* screen, MMControl* control, const QString& path)
{
    // Clicks and keys made while the prompt plays are dropped, here and on every screen.
    const InputHold hold;
    if (screen) screen->setEnabled(false);
    const QString clean = CleanPath(path);
    MMControl local;
    // With a null control, the prompt plays through a local control that ends with the call.
    MMControl* mm = control ? control : &local;
    mm->setFileName(clean);
    mm->setCommand(QStringLiteral("open"));
    mm->setWait(true);
    mm->setCommand(QStringLiteral("play"));
    mm->setWait(true);
    mm->setCommand(QStringLiteral("close"));
    // Pending events run while the screen is still disabled and the hold still alive, so input
    // queued during the prompt is handled before the screen is enabled again.
    QCoreApplication::processEvents();
    if (screen) screen->setEnabled(true);
}
