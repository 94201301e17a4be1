#pragma once
// The recorder: the pupil's voice as one recording on the sound device's alias
// "capture", and the spoken prompts. One set of routines serves the telling screen and
// the microphone check; there is one recording at a time in the whole program.
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class MMControl;

// The format asked for at each recording quality; none for a quality outside 1 to 3
// (the device's default format is used then).
struct RecordingFormat {
    int bits = 0;
    int channels = 0;
    int samplesPerSecond = 0;
};
std::optional<RecordingFormat> FormatForQuality(int recordQuality);

// The format command: "set <alias> bitspersample B channels C alignment L samplespersec S
// bytespersec Y format tag pcm wait", alignment and bytes per second worked out from the
// rest and rounded to the nearest whole number, halves to even.
QString WaveFormatCommand(const QString& alias, int bits, int channels, int samplesPerSecond);
// Sends the format command; true when the device took it.
bool SetWaveFormat(const QString& alias, int bits, int channels, int samplesPerSecond);

// Opens a new, empty recording in the format of Options.RecordQuality and records. A
// recording still open (the microphone check's) is closed first, so the new one always
// begins empty.
void StartRecording();
// The same, writing the sound straight into intoFile as it comes (the story's
// "story.wav"), kept playable at every moment; the file stays when the recording closes.
// True when the recording runs; false when nothing can be heard (no sound server, no
// microphone, or the device refused to open or to record).
bool StartRecording(const QString& intoFile);
// Where the story being told is recorded: TempStoryFolder + "/story.wav".
QString StoryRecordingPath();
void PauseRecording();
void ResumeRecording();
void StopRecording();
// Plays the recording from its start and returns at once.
void PlayRecording();
// Saves the recording as "story.wav" in TempStoryFolder, then closes it. A recording made
// straight into that file is only brought up to date. Should the save fail, a recording
// held in the scratch folder is first kept there as "unsaved-<date>-<time>.wav", so that
// no story is ever lost. True when "story.wav" holds the whole recording.
bool SaveRecording();
// Closes the recording; what was not saved is lost. Harmless when nothing is open.
void CloseRecording();
// The milliseconds recorded so far (pauses are not counted); 0 when nothing is open.
qint64 RecordingPosition();

// Told at once (from the event loop) when the recording's file cannot take any more
// sound (disk full, quota), or when the sound stops coming in (CannotHearMessage()): what
// was recorded until then stays in the file. The telling screen shows the words it is
// given. An empty listener stops the telling.
using RecordingProblemListener = std::function<void(const QString& plainWords)>;
void SetRecordingProblemListener(RecordingProblemListener listener);
// True once the open recording lost sound because its file could not be written.
bool RecordingWriteFailed();
QString RecordingNotWrittenMessage();
// Nothing is heard: no sound server or microphone, or the device stopped.
QString CannotHearTitle();
QString CannotHearMessage();
// Told through the same listener when a recording that could not hear hears again (the
// sound server is back): it goes on by itself, the time without sound left out.
QString HearingAgainMessage();
// True while the open recording has lost its sound, or when it could not start it.
bool RecordingInputLost();

// Identifies the open recording: a new number for each StartRecording that opened one,
// 0 while none is open. A screen uses it to leave alone a recording it did not start.
quint64 OpenRecordingSerial();

// Plays a spoken prompt on the screen's media control. The screen is disabled and the
// call returns when the sound has ended; the event loop does not run meanwhile, so timer
// ticks wait until then. A missing file plays nothing.
void PlayPrompt(QWidget* screen, MMControl* control, const QString& path);
