#pragma once
// The sound device for recording, driven by command texts on an alias, as the recorder
// sends them:
//   open new type waveaudio alias A          a new, empty recording (8-bit mono 11025 Hz)
//   set A bitspersample B channels C alignment L samplespersec S bytespersec Y format tag pcm wait
//                                             PCM format before recording; an invalid one
//                                             is refused and the format stays as it was
//   record A / pause A / resume A / stop A    record, halt, go on, end (the sound stays open)
//   status A position | length | mode         recorded milliseconds (or the playing position)
//   save A "path"                             the recording as a wave file
//   close A                                   closes; what was not saved is lost
//   play A [from N] [wait]                    plays the recording; returns at once unless wait
// Each command answers 0 or an error code (the numbering of the media control interface).
// The sound goes through Qt Multimedia on PulseAudio and streams to a wave file in the
// scratch folder as it arrives, so memory stays flat and the file is whole at any moment.
// With no sound server, or a device that fails, commands answer errors, never hang, and
// the position reads what was recorded (0 when nothing was).
#include <QString>
#include <functional>

namespace SoundError {
enum : int {
    None = 0,
    UnrecognizedKeyword = 259,
    UnrecognizedCommand = 261,
    Hardware = 262,
    InvalidDeviceName = 263,
    BadInteger = 270,
    MissingParameter = 273,
    UnsupportedFunction = 274,
    DeviceNotReady = 276,
    OutOfRange = 282,
    FileNotSaved = 286,
    DuplicateAlias = 289,
    NoClosingQuote = 294,
    NewRequiresAlias = 299,
    NonApplicableFunction = 302,
    FilenameRequired = 304,
    WaveOutputsUnsuitable = 326,
    WaveInputsUnsuitable = 328,
};
}

// Sends one command to the sound device and answers 0 or an error code. A status
// command's answer goes to reply (cut to replyLength - 1 characters, as into a buffer of
// that size); other commands leave reply empty.
int mciSendString(const QString& command, QString* reply = nullptr, int replyLength = 255);

namespace SoundDevice {
// Sees every command and its answer while the device acts on it (tests, diagnostics).
using CommandObserver = std::function<void(const QString& command, int result)>;
void setCommandObserver(CommandObserver observer);

// Where recordings are written while they are made: one wave file per open recording,
// removed when the recording is closed. A file left there by a program that ended
// without closing is a whole wave file of what had been recorded.
QString scratchFolder();
void setScratchFolder(const QString& folder);   // empty: the default folder
// The file of the open recording; empty when none is open.
QString recordingFile();
// The next "open new" records straight into this file instead of the scratch folder
// (created, or emptied), and closing leaves it on disk. Used once; empty: the scratch folder.
void recordNextInto(const QString& path);
// Called from the event loop, once per recording, when its file refuses more sound
// (disk full, quota): recording stops there and the file keeps what it holds.
using WriteFailureListener = std::function<void(const QString& file)>;
void setWriteFailureListener(WriteFailureListener listener);
// True when the open recording's file refused sound.
bool recordingWriteFailed();
// Called from the event loop, once per recording, when the sound stops coming in while
// recording or paused (the sound server went away, the microphone was unplugged, or
// nothing at all came for ten seconds): what was recorded until then stays in the file.
// A server slow to answer when the recording starts is waited for, not taken as lost.
using InputLostListener = std::function<void()>;
void setInputLostListener(InputLostListener listener);
// True while the open recording has lost its sound source (or never had one).
bool recordingInputLost();
// Called from the event loop when a recording that lost its sound hears again (the
// server is back): it goes on by itself, the time without sound left out.
void setInputBackListener(InputLostListener listener);
// Whether recordings opened from now on have the voice cleaned up as they are made
// (noise taken down, loudness evened, rumble filtered; see VoiceProcessor). On at first.
void setVoiceProcessing(bool on);
bool voiceProcessing();
}
