#include "platform/sound/SoundDevice.h"
#include "platform/sound/CapturePlace.h"
#include "platform/sound/RecordingTimeline.h"
#include "platform/sound/SoundLevel.h"
#include "platform/sound/module/SoundServerWatch.h"
#include "platform/sound/module/SoundThread.h"
#include "platform/sound/module/VoiceProcessor.h"
#include "platform/sound/module/WaveFileWriter.h"
#include "platform/sound/module/WavePlayer.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <unistd.h>

namespace {
// The loudness of what the microphone delivers, for the level meters.
SoundLevel& InputLevel()
{
    static SoundLevel level;
    return level;
}

// The level is fed on the sound thread and read by the screens' meters.
QMutex& InputLevelLock()
{
    static QMutex lock;
    return lock;
}

const QElapsedTimer& LevelClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

// The source delivers sound in pieces of this length: long enough that the server,
// the program and the disk are woken ten times a second rather than fifty. The
// recording's position is not counted in pieces: it includes what the source has
// captured and not yet delivered (CapturePlace).
constexpr int FragmentMs = 100;
// How long a pause or a stop waits for the last of the sound captured before it.
constexpr int SettleLimitMs = 3 * FragmentMs;
// How long a recording waits for the server's first answer before it goes on without
// holding the program; the answer, or its failure, is taken when it comes.
constexpr int ServerAnswerMs = 1500;
// A recording that has heard nothing at all for this long (no sound, not even silence,
// from a server that stopped answering or never did) has lost its sound.
constexpr int NothingHeardMs = 10000;
// A recording that lost its sound looks this often for the server to be back, and goes on
// by itself once it is: the time without sound is simply not in the recording.
constexpr int LookAgainMs = 1000;
// The sound thread looks at the source this often, so the place it publishes is fresh.
constexpr int PumpIntervalMs = 20;
// At most this much sound is taken from the source in one pass: a pass always ends, and
// a slow disk is caught up with over the next passes.
constexpr int MostPerPassMs = 1000;
// The file's header is brought up to date this often while recording, not after every
// write (each rewrite costs a round trip on a share): a program that is killed loses at
// most about this much of the sound in the file's header.
constexpr int HeaderRefreshMs = 1000;

// Splits a command into words; a double-quoted part is one word without its quotes.
bool SplitCommand(const QString& command, QStringList& words)
{
    words.clear();
    QString word;
    bool inWord = false, quoted = false;
    for (const QChar c : command) {
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (quoted) return false;
    if (inWord) words.append(word);
    return true;
}

bool ReadNumber(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= 0;
}

// The recording device. It lives on a sound thread of its own, which reads the source
// and writes the file, so that neither a slow disk nor a busy screen holds the other.
// Commands are carried out there while the caller waits, except those that come many
// times during a telling (pause, resume and the recording's status), which are answered
// at once from what the sound thread last published (under m_lock).
class CaptureDevice : public QObject {
public:
    enum class State { Closed, Open, Recording, Paused, Stopped, Playing };

    CaptureDevice()
    {
        m_pumpTimer.setInterval(PumpIntervalMs);
        QObject::connect(&m_pumpTimer, &QTimer::timeout, this, [this] { pump(); });
        m_againTimer.setInterval(LookAgainMs);
        QObject::connect(&m_againTimer, &QTimer::timeout, this, [this] { hearAgain(); });
        QObject::connect(&m_player, &WavePlayer::finished, this, [this] {
            if (m_state == State::Playing) setState(State::Stopped);
        });
        m_clock.start();
    }
    ~CaptureDevice() override { close(); }

    int execute(const QStringList& words, QString& reply);
    // Pause, resume and status, answered on the caller's thread when the sound thread
    // is not needed for them; false when it is.
    bool answerAtOnce(const QStringList& words, QString& reply, int& result);
    QString recordingFile() const { return m_state == State::Closed ? QString() : m_writer.path(); }
    bool writeFailed() const { return m_state != State::Closed && m_writeFailed; }
    bool inputLost() const { return m_state != State::Closed && m_inputLost; }
    void close();

private:
    int open(const QStringList& words);
    int set(const QStringList& words);
    int record();
    int pause();
    int resume();
    int stop();
    int status(const QStringList& words, QString& reply);
    int save(const QStringList& words);
    int play(const QStringList& words);
    int checkAlias(const QStringList& words) const;

    bool startSource();
    bool openSource();
    void stopSource();
    void pump();
    void look();
    void write(const QByteArray& sound);
    void keepClean(const QByteArray& clean, QByteArray& kept);
    void letOutHeldBack(QByteArray& kept);
    void refreshHeader();
    void waitForServer();
    void reportInputLost();
    void hearAgain();
    bool sourceFailed() const;
    bool recordingOrPaused() const { return m_state == State::Recording || m_state == State::Paused; }
    void setState(State state);
    void setHearing(bool hearing);
    // Under m_lock: where the stream is now, and the recording's length there.
    qint64 streamPlace() const;
    qint64 recordedMs() const;
    void settle();

    std::atomic<State> m_state{State::Closed};
    QString m_alias;
    WaveFormat m_format;
    WaveStreamWriter m_writer;
    QAudioSource* m_source = nullptr;
    QPointer<QIODevice> m_input;
    std::unique_ptr<SoundServerWatch> m_server;   // the server's own word on being there
    std::unique_ptr<SoundServerWatch> m_againWatch;   // asking whether a lost server is back
    bool m_waitingForServer = false;              // recording, its source to come when the server answers
    QElapsedTimer m_lastHeard;                    // since sound last came in (or the recording began)
    QElapsedTimer m_headerClock;                  // since the file's header was last brought up to date
    qint64 m_headerFrames = 0;                    // the frames the header counts
    QTimer m_pumpTimer;
    QTimer m_againTimer;   // while the sound is lost under a recording
    WavePlayer m_player;
    int m_serial = 0;
    bool m_keepFile = false;          // recorded straight into a file of the caller's
    bool m_failureReported = false;
    std::atomic<bool> m_inputLost{false};     // the source failed under a recording
    std::atomic<bool> m_writeFailed{false};   // the file refused sound
    // The voice cleaned up on its way into the file (passed as it is when switched off),
    // on the sound thread. Its output lines up with the stream, so timeline places count
    // the same bytes; it holds a little back: the stream's sound is cleaned up to
    // m_cleanRead.
    std::unique_ptr<VoiceProcessor> m_voice;
    bool m_processVoice = true;   // the switch as it was when the recording opened
    qint64 m_cleanRead = 0;

    // What the caller's thread reads and changes while the sound thread runs.
    mutable QMutex m_lock;
    QElapsedTimer m_clock;          // the clock of the looks at the stream
    bool m_hearing = false;         // a source is open and delivering
    RecordingTimeline m_timeline;   // which of the source's bytes go into the file
    CapturePlace m_place;           // how far the source has got
    qint64 m_writtenFrames = 0;     // frames in the file
};

QString& NextRecordingFile()
{
    static QString path;
    return path;
}

SoundDevice::WriteFailureListener& FailureListener()
{
    static SoundDevice::WriteFailureListener listener;
    return listener;
}

SoundDevice::InputLostListener& InputListener()
{
    static SoundDevice::InputLostListener listener;
    return listener;
}

SoundDevice::InputLostListener& InputBackListener()
{
    static SoundDevice::InputLostListener listener;
    return listener;
}

// Two spellings of one file (doubled or missing separators, "..") compare equal.
bool SameFile(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QString& ScratchFolderSetting()
{
    static QString folder;
    return folder;
}

SoundDevice::CommandObserver& Observer()
{
    static SoundDevice::CommandObserver observer;
    return observer;
}

CaptureDevice*& Device()
{
    static CaptureDevice* device = nullptr;
    return device;
}

CaptureDevice* TheDevice()
{
    CaptureDevice*& device = Device();
    if (!device) {
        // The device is made on the sound thread, so its source, timers and player belong
        // there; it goes before the thread does, and an unsaved recording is discarded.
        SoundThread::run([&device] { device = new CaptureDevice; });
        SoundThread::atEnd([] {
            delete Device();
            Device() = nullptr;
        });
    }
    return device;
}

// Tells a listener from the program's event loop (it may show a message and wait).
template <class Tell>
void TellFromEventLoop(Tell tell)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, tell, Qt::QueuedConnection);
}

int CaptureDevice::checkAlias(const QStringList& words) const
{
    if (words.size() < 2) return SoundError::InvalidDeviceName;
    if (m_state == State::Closed || words.at(1).compare(m_alias, Qt::CaseInsensitive) != 0)
        return SoundError::InvalidDeviceName;
    return SoundError::None;
}

int CaptureDevice::execute(const QStringList& words, QString& reply)
{
    const QString verb = words.value(0).toLower();
    if (verb == QLatin1String("open")) return open(words);
    if (verb != QLatin1String("set") && verb != QLatin1String("record") && verb != QLatin1String("pause") &&
        verb != QLatin1String("resume") && verb != QLatin1String("stop") && verb != QLatin1String("status") &&
        verb != QLatin1String("save") && verb != QLatin1String("close") && verb != QLatin1String("play"))
        return SoundError::UnrecognizedCommand;
    if (const int bad = checkAlias(words)) return bad;
    if (verb == QLatin1String("set")) return set(words);
    if (verb == QLatin1String("status")) return status(words, reply);
    if (verb == QLatin1String("save")) return save(words);
    if (verb == QLatin1String("play")) return play(words);
    // The rest take no arguments but the usual flags.
    for (int i = 2; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        if (w != QLatin1String("wait") && w != QLatin1String("notify")) return SoundError::UnrecognizedKeyword;
    }
    if (verb == QLatin1String("record")) return record();
    if (verb == QLatin1String("pause")) return pause();
    if (verb == QLatin1String("resume")) return resume();
    if (verb == QLatin1String("stop")) return stop();
    close();
    return SoundError::None;
}

bool CaptureDevice::answerAtOnce(const QStringList& words, QString& reply, int& result)
{
    const QString verb = words.value(0).toLower();
    const bool isStatus = verb == QLatin1String("status");
    if (!isStatus && verb != QLatin1String("pause") && verb != QLatin1String("resume")) return false;
    // The state changes only on the sound thread inside a command (while the caller waits
    // for it), or from playing to stopped: playing is left to the sound thread.
    if (m_state == State::Playing) return false;
    if ((result = checkAlias(words))) return true;
    if (isStatus) {
        const QString item = words.value(2).toLower();
        if (item.isEmpty()) {
            result = SoundError::MissingParameter;
        } else if (item == QLatin1String("position") || item == QLatin1String("length")) {
            const QMutexLocker lock(&m_lock);
            reply = QString::number(recordedMs());
        } else if (item == QLatin1String("mode")) {
            reply = m_state == State::Recording ? QStringLiteral("recording")
                    : m_state == State::Paused  ? QStringLiteral("paused")
                                                : QStringLiteral("stopped");
        } else {
            result = SoundError::UnrecognizedKeyword;
        }
        return true;
    }
    for (int i = 2; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        if (w != QLatin1String("wait") && w != QLatin1String("notify")) {
            result = SoundError::UnrecognizedKeyword;
            return true;
        }
    }
    const QMutexLocker lock(&m_lock);
    if (verb == QLatin1String("pause")) {
        // The stream goes on while paused and what it brings is let go: pausing Qt's
        // source would wait for the server without a limit. What was captured up to now
        // still comes into the file.
        if (m_state == State::Recording) {
            m_timeline.pauseAt(streamPlace());
            m_state = State::Paused;
        }
        return true;
    }
    if (m_state != State::Paused) return true;
    // A source lost while paused is opened again on the sound thread.
    if (!m_hearing) return false;
    m_timeline.resumeAt(streamPlace());   // what came while paused is let go
    m_state = State::Recording;
    return true;
}

void CaptureDevice::setState(State state)
{
    const QMutexLocker lock(&m_lock);
    m_state = state;
}

int CaptureDevice::open(const QStringList& words)
{
    QString device = words.value(1).toLower(), type, alias;
    for (int i = 2; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        if ((w == QLatin1String("type") || w == QLatin1String("alias")) && i + 1 < words.size()) {
            (w == QLatin1String("type") ? type : alias) = words.at(++i);
        } else if (w != QLatin1String("wait") && w != QLatin1String("notify")) {
            return SoundError::UnrecognizedKeyword;
        }
    }
    if (device != QLatin1String("new") || type.compare(QLatin1String("waveaudio"), Qt::CaseInsensitive) != 0)
        return SoundError::UnsupportedFunction;
    if (alias.isEmpty()) return SoundError::NewRequiresAlias;
    if (m_state != State::Closed) return SoundError::DuplicateAlias;
    // Only a server that is not there, or has no microphone, refuses at once: a slow
    // answer is waited for while the recording goes on.
    auto server = std::make_unique<SoundServerWatch>();
    const SoundServerWatch::State answer = server->poll(ServerAnswerMs);
    if (answer == SoundServerWatch::State::Gone ||
        (answer == SoundServerWatch::State::Ready && QMediaDevices::defaultAudioInput().isNull()))
        return SoundError::WaveInputsUnsuitable;

    QString path = NextRecordingFile();
    NextRecordingFile().clear();
    m_keepFile = !path.isEmpty();
    if (!m_keepFile) {
        const QString folder = SoundDevice::scratchFolder();
        path = QDir(folder).filePath(QStringLiteral("capture-%1-%2.wav").arg(qint64(::getpid())).arg(++m_serial));
    }
    // Never over a file that is there already: it may be the only copy of a story.
    if (m_keepFile && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        m_keepFile = false;
        return SoundError::FileNotSaved;
    }
    m_format = DefaultWaveFormat();
    m_failureReported = false;
    m_inputLost = false;
    m_writeFailed = false;
    m_processVoice = SoundDevice::voiceProcessing();
    {
        const QMutexLocker lock(&m_lock);
        m_writtenFrames = 0;
        m_hearing = false;
    }
    if (!m_writer.create(path, m_format)) {
        m_writer.close();
        if (!m_keepFile) QFile::remove(path);
        m_keepFile = false;
        return SoundError::DeviceNotReady;
    }
    m_alias = alias;
    m_server = std::move(server);
    setState(State::Open);
    return SoundError::None;
}

int CaptureDevice::set(const QStringList& words)
{
    WaveFormat wanted = m_format;
    qint64 alignment = -1, bytesPerSecond = -1;
    bool formatGiven = false;
    for (int i = 2; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        qint64 n = 0;
        if (w == QLatin1String("bitspersample") || w == QLatin1String("channels") ||
            w == QLatin1String("alignment") || w == QLatin1String("samplespersec") ||
            w == QLatin1String("bytespersec")) {
            if (i + 1 >= words.size()) return SoundError::MissingParameter;
            if (!ReadNumber(words.at(++i), n) || n > 10000000) return SoundError::BadInteger;
            formatGiven = true;
            if (w == QLatin1String("bitspersample")) wanted.bitsPerSample = int(n);
            else if (w == QLatin1String("channels")) wanted.channels = int(n);
            else if (w == QLatin1String("samplespersec")) wanted.samplesPerSecond = int(n);
            else if (w == QLatin1String("alignment")) alignment = n;
            else bytesPerSecond = n;
        } else if (w == QLatin1String("format") && words.value(i + 1).toLower() == QLatin1String("tag")) {
            const QString tag = words.value(i + 2).toLower();
            if (tag != QLatin1String("pcm") && tag != QLatin1String("1")) return SoundError::OutOfRange;
            i += 2;
        } else if (w == QLatin1String("time") && words.value(i + 1).toLower() == QLatin1String("format")) {
            const QString unit = words.value(i + 2).toLower();
            if (unit != QLatin1String("milliseconds") && unit != QLatin1String("ms")) return SoundError::OutOfRange;
            i += 2;
        } else if (w != QLatin1String("wait") && w != QLatin1String("notify")) {
            return SoundError::UnrecognizedKeyword;
        }
    }
    if (!formatGiven) return SoundError::None;
    // A valid PCM format only: the alignment and rate in bytes must agree with the rest.
    if (!wanted.isValidPcm()) return SoundError::OutOfRange;
    if (alignment >= 0 && alignment != wanted.blockAlign()) return SoundError::OutOfRange;
    if (bytesPerSecond >= 0 && bytesPerSecond != wanted.bytesPerSecond()) return SoundError::OutOfRange;
    // The format belongs to the whole recording: it is set before anything is recorded.
    if (m_state != State::Open || m_writer.frames() > 0) return SoundError::NonApplicableFunction;
    if (wanted == m_format) return SoundError::None;
    const QString path = m_writer.path();
    if (!m_writer.create(path, wanted)) {
        m_writer.create(path, m_format);
        return SoundError::DeviceNotReady;
    }
    m_format = wanted;
    return SoundError::None;
}

bool CaptureDevice::startSource()
{
    if (!m_server || m_server->poll() == SoundServerWatch::State::Gone) {
        m_server = std::make_unique<SoundServerWatch>();
        if (m_server->poll(ServerAnswerMs) == SoundServerWatch::State::Gone) return false;
    }
    m_lastHeard.start();
    if (m_server->poll() == SoundServerWatch::State::Ready) return openSource();
    // Qt would wait for the server without a limit: the source comes when it answers.
    m_waitingForServer = true;
    m_pumpTimer.start();
    return true;
}

bool CaptureDevice::openSource()
{
    m_waitingForServer = false;
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull()) return false;
    const QAudioFormat format = ToQtFormat(m_format);
    m_source = new QAudioSource(input, format);
    m_source->setBufferSize(format.bytesForDuration(FragmentMs * 1000));
    m_input = m_source->start();
    m_voice = std::make_unique<VoiceProcessor>(m_format, m_processVoice);
    m_cleanRead = 0;
    {
        const QMutexLocker lock(&m_lock);
        m_place.start(m_format.bytesPerSecond(), m_format.blockAlign());
        m_timeline.start(m_writer.frames() * m_format.blockAlign());
        // Paused while the server was awaited: what the new stream brings waits for a resume.
        if (m_state == State::Paused) m_timeline.pauseAt(0);
    }
    if (!m_input || sourceFailed()) {
        stopSource();
        return false;
    }
    setHearing(true);
    m_headerClock.start();
    QObject::connect(m_input.data(), &QIODevice::readyRead, this, [this] { pump(); });
    m_pumpTimer.start();
    return true;
}

void CaptureDevice::setHearing(bool hearing)
{
    const QMutexLocker lock(&m_lock);
    m_hearing = hearing;
}

// A recording whose server had not answered yet: its source starts once it does; a
// server that fails, or never answers, means the sound is lost.
void CaptureDevice::waitForServer()
{
    const SoundServerWatch::State answer = m_server ? m_server->poll() : SoundServerWatch::State::Gone;
    if (answer == SoundServerWatch::State::Waiting && m_lastHeard.elapsed() < NothingHeardMs) return;
    m_waitingForServer = false;
    if (answer == SoundServerWatch::State::Ready && openSource()) return;
    stopSource();
    if (recordingOrPaused() && !m_inputLost) reportInputLost();
}

void CaptureDevice::reportInputLost()
{
    m_inputLost = true;
    TellFromEventLoop([] {
        if (InputListener()) InputListener()();
    });
    if (!m_writer.failed()) m_againTimer.start();
}

// The server may be back (restarted, or answering again): a new source carries the
// recording on from what it holds, paused or not as it is now.
void CaptureDevice::hearAgain()
{
    if (!recordingOrPaused() || m_source || m_waitingForServer || m_writer.failed()) {
        if (!recordingOrPaused() || m_writer.failed()) m_againTimer.stop();
        return;
    }
    // A new connection of its own, answered now: the one before may be to a server
    // that froze, and Qt would wait for that one without a limit.
    if (!m_againWatch) m_againWatch = std::make_unique<SoundServerWatch>();
    const SoundServerWatch::State answer = m_againWatch->poll();
    if (answer == SoundServerWatch::State::Gone) m_againWatch.reset();
    if (answer != SoundServerWatch::State::Ready) return;
    m_server = std::move(m_againWatch);
    if (!openSource()) return;
    m_againTimer.stop();
    m_lastHeard.start();
    m_inputLost = false;
    TellFromEventLoop([] {
        if (InputBackListener()) InputBackListener()();
    });
}

void CaptureDevice::stopSource()
{
    m_pumpTimer.stop();
    m_waitingForServer = false;
    setHearing(false);
    if (m_source) {
        m_source->stop();
        // Deleting Qt's source runs pending events: leave that to the event loop.
        m_source->deleteLater();
        m_source = nullptr;
    }
    m_input = nullptr;
}

bool CaptureDevice::sourceFailed() const
{
    if (!m_source) return true;
    const QAudio::Error e = m_source->error();
    return e == QAudio::OpenError || e == QAudio::FatalError || e == QAudio::IOError;
}

// Where the source has got to: what it has delivered, and what it has captured since and
// not yet delivered (the stream's own clock, carried on to this moment).
qint64 CaptureDevice::streamPlace() const
{
    return m_hearing ? m_place.at(m_clock.nsecsElapsed()) : m_place.delivered();
}

// Recorded milliseconds at this moment, the sound on its way from the source included:
// the moment a picture is shown is placed where its sound is in the file.
qint64 CaptureDevice::recordedMs() const
{
    if (m_format.samplesPerSecond <= 0) return 0;
    if (!m_hearing || (m_state != State::Recording && m_state != State::Paused))
        return m_writtenFrames * 1000 / m_format.samplesPerSecond;
    const qint64 place = qMax(streamPlace(), m_timeline.pausePlace());
    const qint64 frames = m_timeline.recordedAt(place) / m_format.blockAlign();
    return frames * 1000 / m_format.samplesPerSecond;
}

// Reads on until the sound captured before the pause is in the file: briefly, as it is
// at most a piece away, and never longer than the limit (the server may have stalled;
// then the recording ends with what came).
void CaptureDevice::settle()
{
    QElapsedTimer waited;
    waited.start();
    const auto stillToCome = [this] {
        const QMutexLocker lock(&m_lock);
        return m_timeline.paused() && m_cleanRead < m_timeline.pausePlace();
    };
    while (m_source && stillToCome() && waited.elapsed() < SettleLimitMs) {
        QThread::msleep(5);
        pump();
    }
    // What the voice processing still holds of the sound that came is let out.
    if (m_source && stillToCome()) {
        QByteArray kept;
        letOutHeldBack(kept);
        write(kept);
    }
    const QMutexLocker lock(&m_lock);
    if (m_source) m_timeline.pullPauseBackTo(m_cleanRead);
}

// The stream's clock as it stands now, for the caller's thread.
void CaptureDevice::look()
{
    const qint64 capturedUs = m_source ? m_source->processedUSecs() : -1;
    const QMutexLocker lock(&m_lock);
    m_place.look(m_place.delivered(), capturedUs, m_clock.nsecsElapsed());
}

void CaptureDevice::write(const QByteArray& sound)
{
    if (sound.isEmpty()) return;
    m_writer.append(sound.constData(), sound.size());
    const QMutexLocker lock(&m_lock);
    m_writtenFrames = m_writer.frames();
}

void CaptureDevice::refreshHeader()
{
    if (m_writer.frames() != m_headerFrames) m_writer.updateHeader();
    m_headerFrames = m_writer.frames();
    m_headerClock.start();
}

// Moves what the source has delivered into the file; sound that came while paused is
// let go. Each pass takes a bounded amount, so it ends however slow the disk is.
void CaptureDevice::pump()
{
    if (m_waitingForServer) {
        waitForServer();
        return;
    }
    if (!m_source) return;
    const qint64 mostPerPass = qint64(m_format.bytesPerSecond()) * MostPerPassMs / 1000;
    QByteArray kept;
    char buffer[16384];
    qint64 taken = 0;
    while (m_input && taken < mostPerPass) {
        const qint64 n = m_input->read(buffer, qMin<qint64>(sizeof buffer, mostPerPass - taken));
        if (n <= 0) break;
        taken += n;
        m_lastHeard.start();
        QByteArray clean;
        if (m_voice) m_voice->process(buffer, n, clean);
        else clean = QByteArray(buffer, n);
        {
            const QMutexLocker lock(&m_lock);
            m_place.deliver(n);
        }
        keepClean(clean, kept);
    }
    look();
    write(kept);
    if (m_headerClock.isValid() && m_headerClock.elapsed() >= HeaderRefreshMs) refreshHeader();
    // Qt reports no failure when the server goes away: the server's own connection tells,
    // and so does a stream that brings nothing at all for long.
    const bool serverGone = m_server && m_server->poll() == SoundServerWatch::State::Gone;
    const bool silentStream = recordingOrPaused() && m_lastHeard.isValid() && m_lastHeard.elapsed() > NothingHeardMs;
    const bool failed = !m_input || sourceFailed() || serverGone || silentStream;
    if (failed || m_writer.failed()) {
        // The server went away or the disk is full: keep what was recorded.
        if (failed && m_source) {
            QByteArray rest;
            letOutHeldBack(rest);
            write(rest);
        }
        stopSource();
        refreshHeader();
    }
    if (failed && !m_inputLost && recordingOrPaused()) reportInputLost();
    if (m_writer.failed() && !m_failureReported) {
        m_failureReported = true;
        m_writeFailed = true;
        const QString file = m_writer.path();
        TellFromEventLoop([file] {
            if (FailureListener()) FailureListener()(file);
        });
    }
}

// The cleaned-up sound that comes next in the stream: the recording's part of it is
// kept for the file, and the meters show its level.
void CaptureDevice::keepClean(const QByteArray& clean, QByteArray& kept)
{
    const qint64 at = m_cleanRead;
    m_cleanRead += clean.size();
    const QMutexLocker lock(&m_lock);
    if (clean.isEmpty() || (m_state != State::Recording && m_state != State::Paused)) return;
    m_timeline.split(at, clean.size(), [&](qint64 offset, qint64 count) { kept.append(clean.constData() + offset, count); });
    if (m_state == State::Recording) {
        const QMutexLocker levelLock(&InputLevelLock());
        InputLevel().feed(clean.constData(), clean.size(), m_format.bitsPerSample, LevelClock().elapsed());
    }
}

// The stream ends here (or pauses without the rest of its sound): what the processing
// holds back comes out.
void CaptureDevice::letOutHeldBack(QByteArray& kept)
{
    if (!m_voice) return;
    QByteArray rest;
    m_voice->finish(rest);
    keepClean(rest, kept);
}

int CaptureDevice::record()
{
    switch (m_state) {
    case State::Recording: return SoundError::None;
    case State::Paused: return resume();
    case State::Playing:
        m_player.close();
        break;
    default: break;
    }
    if (m_writer.failed()) return SoundError::Hardware;
    setState(State::Recording);
    if (!startSource()) {
        setState(State::Stopped);
        m_inputLost = true;
        return SoundError::WaveInputsUnsuitable;
    }
    pump();
    return SoundError::None;
}

int CaptureDevice::pause()
{
    if (m_state == State::Playing) {
        m_player.pause();
        return SoundError::None;
    }
    if (m_state != State::Recording) return SoundError::None;
    pump();
    const QMutexLocker lock(&m_lock);
    m_timeline.pauseAt(streamPlace());
    m_state = State::Paused;
    return SoundError::None;
}

int CaptureDevice::resume()
{
    if (m_state == State::Playing) {
        m_player.resume();
        return SoundError::None;
    }
    if (m_state != State::Paused) return SoundError::None;
    if (m_source) {
        pump();   // what came while paused is let go
        const QMutexLocker lock(&m_lock);
        m_timeline.resumeAt(streamPlace());
        m_state = State::Recording;
        return SoundError::None;
    }
    setState(State::Recording);
    // The source was lost while paused; a new one carries on if the server is back.
    if (!m_writer.failed() && startSource()) {
        pump();
        return SoundError::None;
    }
    m_inputLost = true;
    return SoundError::Hardware;
}

int CaptureDevice::stop()
{
    if (m_state == State::Playing) {
        m_player.stop();
        setState(State::Stopped);
        return SoundError::None;
    }
    if (m_state == State::Recording || m_state == State::Paused) {
        pump();
        {
            const QMutexLocker lock(&m_lock);
            m_timeline.pauseAt(streamPlace());
        }
        settle();
        stopSource();
        refreshHeader();
        setState(State::Stopped);
    }
    return SoundError::None;
}

int CaptureDevice::status(const QStringList& words, QString& reply)
{
    const QString item = words.value(2).toLower();
    if (item.isEmpty()) return SoundError::MissingParameter;
    if (m_state == State::Recording) pump();
    if (m_state == State::Playing && m_player.state() != WavePlayer::State::Playing &&
        m_player.state() != WavePlayer::State::Paused)
        setState(State::Stopped);
    const auto recorded = [this] {
        const QMutexLocker lock(&m_lock);
        return recordedMs();
    };
    if (item == QLatin1String("position")) {
        const qint64 ms = m_state == State::Playing ? m_player.positionMs() : recorded();
        reply = QString::number(ms);
    } else if (item == QLatin1String("length")) {
        reply = QString::number(recorded());
    } else if (item == QLatin1String("mode")) {
        switch (m_state) {
        case State::Recording: reply = QStringLiteral("recording"); break;
        case State::Paused: reply = QStringLiteral("paused"); break;
        case State::Playing:
            reply = m_player.state() == WavePlayer::State::Paused ? QStringLiteral("paused")
                                                                  : QStringLiteral("playing");
            break;
        default: reply = QStringLiteral("stopped"); break;
        }
    } else {
        return SoundError::UnrecognizedKeyword;
    }
    return SoundError::None;
}

int CaptureDevice::save(const QStringList& words)
{
    if (words.size() < 3 || words.at(2).isEmpty()) return SoundError::FilenameRequired;
    for (int i = 3; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        if (w != QLatin1String("wait") && w != QLatin1String("notify")) return SoundError::UnrecognizedKeyword;
    }
    if (m_state == State::Recording || m_state == State::Paused) pump();
    if (m_state == State::Paused) settle();
    if (SameFile(words.at(2), m_writer.path())) {
        // Recorded straight into that file: it only needs its header brought up to date.
        refreshHeader();
        return m_writer.failed() ? SoundError::FileNotSaved : SoundError::None;
    }
    return m_writer.saveCopy(words.at(2)) ? SoundError::None : SoundError::FileNotSaved;
}

int CaptureDevice::play(const QStringList& words)
{
    qint64 from = 0;
    bool wait = false;
    for (int i = 2; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        if (w == QLatin1String("from")) {
            if (!ReadNumber(words.value(i + 1), from)) return SoundError::BadInteger;
            ++i;
        } else if (w == QLatin1String("wait")) {
            wait = true;
        } else if (w != QLatin1String("notify")) {
            return SoundError::UnrecognizedKeyword;
        }
    }
    if (m_state == State::Recording || m_state == State::Paused) stop();
    refreshHeader();
    if (!m_player.open(m_writer.path())) return SoundError::DeviceNotReady;
    if (from > m_player.lengthMs()) return SoundError::OutOfRange;
    if (!m_player.play(from)) {
        m_player.close();
        setState(State::Stopped);
        return SoundError::WaveOutputsUnsuitable;
    }
    setState(State::Playing);
    if (wait) {
        m_player.waitUntilDone();
        setState(State::Stopped);
    }
    return SoundError::None;
}

void CaptureDevice::close()
{
    m_againTimer.stop();
    m_againWatch.reset();
    if (m_state == State::Closed) return;
    m_player.close();
    // A recording straight into a story's file ends with all the sound captured.
    if (m_keepFile && (m_state == State::Recording || m_state == State::Paused)) stop();
    stopSource();
    m_server.reset();
    m_lastHeard.invalidate();
    const QString path = m_writer.path();
    m_writer.updateHeader();
    m_writer.close();
    // A file of the caller's is the story's recording: it stays.
    if (!path.isEmpty() && !m_keepFile) QFile::remove(path);
    m_keepFile = false;
    {
        const QMutexLocker lock(&m_lock);
        m_state = State::Closed;
        m_writtenFrames = 0;
    }
    m_alias.clear();
    m_format = DefaultWaveFormat();
}

}  // namespace

int mciSendString(const QString& command, QString* reply, int replyLength)
{
    QString answer;
    QStringList words;
    int result;
    if (!SplitCommand(command, words)) {
        result = SoundError::NoClosingQuote;
    } else if (words.isEmpty()) {
        result = SoundError::UnrecognizedCommand;
    } else {
        CaptureDevice* device = TheDevice();
        if (!device) {
            result = SoundError::Hardware;   // the program is ending
        } else if (!device->answerAtOnce(words, answer, result)) {
            result = SoundError::Hardware;
            SoundThread::run([&] { result = device->execute(words, answer); });
        }
    }
    if (reply) {
        if (replyLength > 0 && answer.size() > replyLength - 1) answer.truncate(qMax(0, replyLength - 1));
        *reply = answer;
    }
    if (Observer()) Observer()(command, result);
    return result;
}

void SoundDevice::setCommandObserver(CommandObserver observer) { Observer() = std::move(observer); }

QString SoundDevice::scratchFolder()
{
    QString folder = ScratchFolderSetting();
    if (folder.isEmpty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        folder = data.isEmpty() ? QString() : data + QStringLiteral("/Fablewick/recordings");
    }
    if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::tempPath();
    return folder;
}

void SoundDevice::setScratchFolder(const QString& folder) { ScratchFolderSetting() = folder; }

QString SoundDevice::recordingFile() { return Device() ? Device()->recordingFile() : QString(); }

void SoundDevice::recordNextInto(const QString& path) { NextRecordingFile() = path; }

void SoundDevice::setWriteFailureListener(WriteFailureListener listener) { FailureListener() = std::move(listener); }

bool SoundDevice::recordingWriteFailed() { return Device() && Device()->writeFailed(); }

void SoundDevice::setInputLostListener(InputLostListener listener) { InputListener() = std::move(listener); }

bool SoundDevice::recordingInputLost() { return Device() && Device()->inputLost(); }

void SoundDevice::setInputBackListener(InputLostListener listener) { InputBackListener() = std::move(listener); }

double SoundDevice::inputLevel()
{
    const QMutexLocker lock(&InputLevelLock());
    return InputLevel().level(LevelClock().elapsed());
}

namespace {
// Set from the program's thread, read when a recording opens.
std::atomic<bool>& VoiceProcessingWanted()
{
    static std::atomic<bool> on{true};
    return on;
}
}

void SoundDevice::setVoiceProcessing(bool on) { VoiceProcessingWanted() = on; }

bool SoundDevice::voiceProcessing() { return VoiceProcessingWanted(); }
