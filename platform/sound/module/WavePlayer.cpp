#include "platform/sound/module/WavePlayer.h"
#include "platform/sound/SoundServer.h"
#include "platform/sound/module/StretchLead.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

#include <SoundTouch.h>
#include <sndfile.h>

#include <cmath>
#include <unistd.h>

namespace {
// The output is fed, and the player's view published, this often from the sound thread.
constexpr int FeedIntervalMs = 10;
// A view's heard position is carried on at most this far past its moment: an output that
// stalled is not taken to have played on.
constexpr qint64 MostCarriedOnUs = 30000;
constexpr int OutputBufferMs = 200;
// Silence handed over after the last sample, so that a sound shorter than the output's
// start-up buffer still starts, and the last sample is pushed out to be heard.
constexpr int TailSilenceMs = 300;
constexpr qint64 MaxFramesPerRead = 4096;
}

qint64 PlayerClockNs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

qint64 WavePlayerView::positionAt(qint64 nowNs) const
{
    if (state != WavePlayback::State::Playing || rate <= 0) return positionMs;
    qint64 us = heardUs;
    // Once the output moves it moves with the clock: carried on from its moment.
    if (us > 0) us += qBound<qint64>(0, (nowNs - atNs) / 1000, MostCarriedOnUs);
    const qint64 heardFrames = qMin(us * rate / 1000000, queuedFrames);
    // Each frame heard at another speed stands for `speed` frames of the file, and the
    // stretcher's sound comes from a little further on (or back) than that.
    qint64 fileFrames = heardFrames;
    if (stretched && heardFrames > 0) fileFrames = qMax<qint64>(0, std::llround(double(heardFrames) * speed + stretchLead));
    return qMin((startFrame + fileFrames) * 1000 / rate, lengthMs);
}

WavePlayer::WavePlayer(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(FeedIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WavePlayer::pump);
    connect(this, &WavePlayer::finished, this, [this] {
        if (m_finishedListener) m_finishedListener();
    });
    connect(this, &WavePlayer::lost, this, [this] {
        if (m_lostListener) m_lostListener();
    }, Qt::QueuedConnection);
}

WavePlayer::~WavePlayer() { close(); }

void WavePlayer::setSpeed(double speed)
{
    if (!std::isfinite(speed)) return;
    speed = qBound(SlowestSpeed, speed, FastestSpeed);
    if (qFuzzyCompare(speed, m_speed)) return;
    if (m_state != State::Playing) {
        m_speed = speed;
        return;
    }
    const qint64 at = positionMs();
    m_speed = speed;
    releaseSink();
    m_state = State::Stopped;
    m_positionMs = at;
    if (!startRun(at)) finish();
}

qint64 WavePlayer::frameToMs(qint64 frame) const { return m_rate > 0 ? frame * 1000 / m_rate : 0; }

bool WavePlayer::open(const QString& path)
{
    close();
    SF_INFO info{};
    return take(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), info);
}

bool WavePlayer::openFile(int fd)
{
    close();
    if (fd < 0) return false;
    SF_INFO info{};
    // Kept here and closed after the file, whether libsndfile could read it or not.
    m_descriptor = fd;
    if (take(sf_open_fd(fd, SFM_READ, &info, SF_FALSE), info)) return true;
    close();
    return false;
}

bool WavePlayer::take(SNDFILE* f, const SF_INFO& info)
{
    if (!f) return false;
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 192000 ||
        info.frames < 0) {
        sf_close(f);
        return false;
    }
    m_file = f;
    m_rate = info.samplerate;
    m_channels = info.channels;
    m_frames = info.frames;
    m_lengthMs = frameToMs(m_frames);
    m_positionMs = 0;
    m_state = State::Stopped;
    return true;
}

void WavePlayer::close()
{
    releaseSink();
    if (m_file) sf_close(m_file);
    m_file = nullptr;
    if (m_descriptor >= 0) ::close(m_descriptor);
    m_descriptor = -1;
    m_state = State::Closed;
    m_positionMs = 0;
    m_lengthMs = 0;
    m_frames = 0;
}

WavePlayer::State WavePlayer::state()
{
    pump();
    return m_state;
}

qint64 WavePlayer::positionMs()
{
    pump();
    return heardMs();
}

qint64 WavePlayer::heardMs() const
{
    const WavePlayerView now = viewNow();
    return now.positionAt(now.atNs);
}

WavePlayerView WavePlayer::viewNow() const
{
    WavePlayerView v;
    v.state = m_state;
    v.lengthMs = m_lengthMs;
    v.positionMs = m_positionMs;
    v.atNs = PlayerClockNs();
    if (m_state == State::Playing && m_sink) {
        v.heardUs = qMax<qint64>(0, m_sink->processedUSecs());
        v.startFrame = m_startFrame;
        v.queuedFrames = m_queuedFrames;
        v.rate = m_rate;
        v.speed = m_speed;
        v.stretched = m_stretch != nullptr;
        v.stretchLead = m_stretchLead;
    } else if (m_state == State::Playing) {
        v.state = State::Paused;   // the output is gone: nothing plays on
    }
    return v;
}

void WavePlayer::publish()
{
    const WavePlayerView v = viewNow();
    const QMutexLocker lock(&m_viewLock);
    m_view = v;
}

WavePlayerView WavePlayer::view() const
{
    const QMutexLocker lock(&m_viewLock);
    return m_view;
}

bool WavePlayer::play(qint64 fromMs)
{
    if (!m_file) return false;
    if (fromMs < 0) {
        if (m_state == State::Playing) return true;
        if (m_state == State::Paused) return resume();
    }
    const qint64 start = qBound<qint64>(0, fromMs >= 0 ? fromMs : positionMs(), m_lengthMs);
    releaseSink();
    m_state = State::Stopped;
    m_positionMs = start;
    if (start * m_rate / 1000 >= m_frames) {
        m_positionMs = m_lengthMs;
        return true;   // at the end: nothing to play
    }
    return startRun(start);
}

bool WavePlayer::startRun(qint64 startMs)
{
    // Qt waits for the server without a limit when it starts a stream: ask first.
    if (!SoundServerResponds()) return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(m_rate);
    format.setChannelCount(m_channels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = new QAudioSink(output, format);
    m_sink->setBufferSize(format.bytesForDuration(OutputBufferMs * 1000));
    m_io = m_sink->start();
    if (!m_io || m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError) {
        releaseSink();
        return false;
    }
    const qint64 startFrame = startMs * m_rate / 1000;
    sf_seek(m_file, startFrame, SEEK_SET);
    m_startFrame = startFrame;
    m_queuedFrames = 0;
    m_inputFrames = 0;
    m_inputDone = false;
    if (qFuzzyCompare(m_speed, 1.0)) {
        m_stretch.reset();
    } else {
        if (!m_stretch) m_stretch = std::make_unique<soundtouch::SoundTouch>();
        m_stretch->clear();
        m_stretch->setSampleRate(uint(m_rate));
        m_stretch->setChannels(uint(m_channels));
        m_stretch->setTempo(m_speed);
        m_stretchLead = StretchLeadFrames(m_rate, m_speed);
    }
    m_paddingBytes = 0;
    m_pending.clear();
    m_atEnd = false;
    m_lastProcessedUs = -1;
    m_lastHeardMs = startMs;
    m_progressClock.start();
    m_state = State::Playing;
    feed();
    m_timer.start();
    return true;
}

// Pausing closes the output and resuming opens a new one at the same place: pausing Qt's
// output would wait for the server without a limit.
void WavePlayer::pause()
{
    pump();
    if (m_state != State::Playing) return;
    m_positionMs = positionMs();
    releaseSink();
    m_state = State::Paused;
}

bool WavePlayer::resume()
{
    if (m_state != State::Paused) return false;
    if (startRun(m_positionMs)) return true;
    m_state = State::Paused;
    return false;
}

void WavePlayer::stop()
{
    if (m_state != State::Playing && m_state != State::Paused) return;
    if (m_state == State::Playing) m_positionMs = positionMs();
    releaseSink();
    if (m_state != State::Closed) m_state = State::Stopped;
}

void WavePlayer::seek(qint64 ms)
{
    if (!m_file) return;
    stop();
    m_positionMs = qBound<qint64>(0, ms, m_lengthMs);
}

void WavePlayer::waitUntilDone()
{
    if (m_state != State::Playing) return;
    QElapsedTimer clock;
    clock.start();
    const qint64 bound = qMax<qint64>(0, m_lengthMs - positionMs()) + StallLimitMs + 1000;
    while (m_state == State::Playing && clock.elapsed() < bound) {
        pump();
        if (m_state != State::Playing) break;
        QThread::msleep(5);
    }
    if (m_state == State::Playing) finish();
}

void WavePlayer::pump()
{
    pumpOnce();
    publish();
}

void WavePlayer::pumpOnce()
{
    if (m_state != State::Playing) return;
    if (!m_sink || !m_io) {
        lose();   // the output went (Qt lets it go when the server does)
        return;
    }
    const QAudio::Error error = m_sink->error();
    if (error == QAudio::FatalError || error == QAudio::OpenError || error == QAudio::IOError ||
        m_sink->state() == QAudio::StoppedState) {
        lose();   // the output failed or the server went away
        return;
    }
    feed();
    const qint64 heardUs = m_sink->processedUSecs();
    if (heardUs != m_lastProcessedUs) {
        m_lastProcessedUs = heardUs;
        m_progressClock.start();
        m_lastHeardMs = heardMs();   // kept for an output that goes without a word
    }
    if (m_atEnd && m_pending.isEmpty() && heardUs * m_rate / 1000000 >= m_queuedFrames) {
        finish();
        return;
    }
    if (m_progressClock.elapsed() > StallLimitMs) lose();   // the output stopped moving
}

void WavePlayer::lose()
{
    const qint64 at = qMax(heardMs(), m_lastHeardMs);
    releaseSink();
    // Past the last sound there is nothing to go on with: that is the end.
    if (at >= m_lengthMs) {
        finish();
        return;
    }
    m_positionMs = at;
    m_state = State::Paused;
    emit lost();
}

void WavePlayer::feed()
{
    if (!m_sink || !m_io) return;
    qint64 room = m_sink->bytesFree();
    if (room <= 0) return;
    const int frameBytes = 2 * m_channels;
    if (!m_pending.isEmpty()) {
        const qint64 n = m_io->write(m_pending);
        if (n > 0) {
            m_pending.remove(0, n);
            room -= n;
        }
        if (!m_pending.isEmpty()) return;
    }
    while (room >= frameBytes) {
        if (!m_atEnd) {
            const qint64 want = qMin(room / frameBytes, MaxFramesPerRead);
            const QByteArray buffer = nextFrames(want);
            if (m_atEnd) {
                const qint64 bytesPerMs = qint64(m_rate) * frameBytes / 1000;
                m_paddingBytes = (TailSilenceMs * bytesPerMs) / frameBytes * frameBytes;
            }
            if (buffer.isEmpty()) continue;
            m_queuedFrames += buffer.size() / frameBytes;
            const qint64 n = m_io->write(buffer);
            if (n < buffer.size()) {
                m_pending = buffer.mid(qMax<qint64>(0, n));
                return;
            }
            room -= n;
        } else if (m_paddingBytes > 0) {
            const qint64 chunk = qMin(room, m_paddingBytes) / frameBytes * frameBytes;
            if (chunk <= 0) return;
            const QByteArray silence(chunk, '\0');
            const qint64 n = m_io->write(silence);
            if (n <= 0) return;
            m_paddingBytes -= n;
            room -= n;
        } else {
            return;
        }
    }
}

QByteArray WavePlayer::nextFrames(qint64 want)
{
    const int frameBytes = 2 * m_channels;
    if (!m_stretch) {
        QByteArray buffer(want * frameBytes, Qt::Uninitialized);
        const sf_count_t got = sf_readf_short(m_file, reinterpret_cast<short*>(buffer.data()), want);
        if (got <= 0 || m_startFrame + m_queuedFrames + got >= m_frames) m_atEnd = true;
        buffer.truncate(qMax<qint64>(0, got) * frameBytes);
        return buffer;
    }
    // Stretched: the file goes into SoundTouch until it has enough to give.
    while (!m_inputDone && qint64(m_stretch->numSamples()) < want) {
        const qint64 left = m_frames - (m_startFrame + m_inputFrames);
        const qint64 chunk = qMin(MaxFramesPerRead, left);
        m_floats.resize(size_t(qMax<qint64>(chunk, want) * m_channels));
        const sf_count_t got = chunk > 0 ? sf_readf_float(m_file, m_floats.data(), chunk) : 0;
        if (got > 0) {
            m_stretch->putSamples(m_floats.data(), uint(got));
            m_inputFrames += got;
        }
        if (got <= 0 || m_startFrame + m_inputFrames >= m_frames) {
            m_stretch->flush();   // what it still holds comes out
            m_inputDone = true;
        }
    }
    m_floats.resize(size_t(want * m_channels));
    const uint got = m_stretch->receiveSamples(m_floats.data(), uint(want));
    if (got == 0 && m_inputDone) m_atEnd = true;
    QByteArray buffer(qint64(got) * frameBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<short*>(buffer.data());
    for (size_t i = 0; i < size_t(got) * size_t(m_channels); ++i)
        out[i] = short(std::lround(qBound(-1.0f, m_floats[i], 1.0f) * 32767.0f));
    return buffer;
}

void WavePlayer::finish()
{
    releaseSink();
    m_positionMs = m_lengthMs;
    m_state = State::Stopped;
    emit finished();
}

void WavePlayer::releaseSink()
{
    m_timer.stop();
    if (m_sink) {
        m_sink->stop();
        // Deleted from the event loop: deleting Qt's output runs pending events, which
        // must not happen inside a blocking play.
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    m_io = nullptr;
    m_pending.clear();
}
