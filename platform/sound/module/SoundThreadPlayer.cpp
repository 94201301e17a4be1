#include "platform/sound/module/SoundThreadPlayer.h"
#include "platform/sound/module/SoundThread.h"
#include "platform/sound/module/WavePlayer.h"

#include <QMutex>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <set>
#include <unistd.h>

// What this object and the sound thread share: the player (null once it is gone) and
// where to tell its news (null once this object is going).
struct SoundThreadPlayer::Shared {
    WavePlayer* player = nullptr;
    QMutex lock;
    QObject* here = nullptr;

    // From the sound thread: the work runs where this object lives, if it still does.
    void tell(std::function<void()> work)
    {
        const QMutexLocker hold(&lock);
        if (here) QMetaObject::invokeMethod(here, std::move(work), Qt::QueuedConnection);
    }
};

namespace {
using SharedPlayer = std::shared_ptr<SoundThreadPlayer::Shared>;

QMutex& LiveLock()
{
    static QMutex lock;
    return lock;
}

// The players alive, let go on the sound thread as the program ends.
std::set<SharedPlayer>& LivePlayers()
{
    static std::set<SharedPlayer> players;
    return players;
}

void LetAllGo()
{
    std::set<SharedPlayer> players;
    {
        const QMutexLocker lock(&LiveLock());
        players.swap(LivePlayers());
    }
    for (const SharedPlayer& shared : players) {
        delete shared->player;
        shared->player = nullptr;
    }
}
}

SoundThreadPlayer::SoundThreadPlayer() : m_shared(std::make_shared<Shared>())
{
    static const bool letGoAtEnd = [] {
        SoundThread::atEnd(LetAllGo);
        return true;
    }();
    Q_UNUSED(letGoAtEnd);
    m_shared->here = &m_here;
    const SharedPlayer shared = m_shared;
    SoundThread::run([shared, this] {
        auto* player = new WavePlayer;
        player->setFinishedListener([shared, this] {
            shared->tell([this] {
                if (m_finishedListener) m_finishedListener();
            });
        });
        player->setLostListener([shared, this] {
            shared->tell([this] {
                if (m_lostListener) m_lostListener();
            });
        });
        shared->player = player;
    });
    const QMutexLocker lock(&LiveLock());
    if (m_shared->player) LivePlayers().insert(m_shared);
}

SoundThreadPlayer::~SoundThreadPlayer()
{
    {
        const QMutexLocker lock(&m_shared->lock);
        m_shared->here = nullptr;
    }
    {
        const QMutexLocker lock(&LiveLock());
        LivePlayers().erase(m_shared);
    }
    const SharedPlayer shared = m_shared;
    SoundThread::run([shared] {
        delete shared->player;
        shared->player = nullptr;
    });
}

bool SoundThreadPlayer::command(const std::function<void(WavePlayer&)>& work)
{
    bool done = false;
    const SharedPlayer shared = m_shared;
    SoundThread::run([&] {
        if (!shared->player) return;
        work(*shared->player);
        // What the command changed is read at once.
        shared->player->publish();
        done = true;
    });
    return done;
}

WavePlayerView SoundThreadPlayer::view() const
{
    // Only this object and the program's end let go of the player, both from here.
    return m_shared->player ? m_shared->player->view() : WavePlayerView{};
}

bool SoundThreadPlayer::open(const QString& path)
{
    bool opened = false;
    command([&](WavePlayer& p) { opened = p.open(path); });
    return opened;
}

bool SoundThreadPlayer::openFile(int fd)
{
    bool opened = false;
    if (!command([&](WavePlayer& p) { opened = p.openFile(fd); }) && fd >= 0) ::close(fd);   // closed in any case
    return opened;
}

void SoundThreadPlayer::close()
{
    command([](WavePlayer& p) { p.close(); });
}

WavePlayback::State SoundThreadPlayer::state() { return view().state; }

bool SoundThreadPlayer::isOpen() const { return view().state != State::Closed; }

qint64 SoundThreadPlayer::lengthMs() const { return view().lengthMs; }

qint64 SoundThreadPlayer::positionMs() { return view().positionAt(PlayerClockNs()); }

bool SoundThreadPlayer::play(qint64 fromMs)
{
    bool playing = false;
    command([&](WavePlayer& p) { playing = p.play(fromMs); });
    return playing;
}

void SoundThreadPlayer::pause()
{
    command([](WavePlayer& p) { p.pause(); });
}

bool SoundThreadPlayer::resume()
{
    bool playing = false;
    command([&](WavePlayer& p) { playing = p.resume(); });
    return playing;
}

void SoundThreadPlayer::stop()
{
    command([](WavePlayer& p) { p.stop(); });
}

void SoundThreadPlayer::seek(qint64 ms)
{
    command([ms](WavePlayer& p) { p.seek(ms); });
}

// Waits here, without the event loop, while the sound thread plays on; bounded by the
// length still to play and the player's own allowance for a stalled output.
void SoundThreadPlayer::waitUntilDone()
{
    WavePlayerView v = view();
    if (v.state != State::Playing) return;
    QElapsedTimer clock;
    clock.start();
    const qint64 bound = qMax<qint64>(0, v.lengthMs - v.positionAt(PlayerClockNs())) + WavePlayer::StallLimitMs + 1000;
    while (view().state == State::Playing && clock.elapsed() < bound) QThread::msleep(5);
    if (view().state == State::Playing) stop();
}

void SoundThreadPlayer::setSpeed(double speed)
{
    command([speed](WavePlayer& p) { p.setSpeed(speed); });
    m_speed = speed;
    command([this](WavePlayer& p) { m_speed = p.speed(); });
}

void SoundThreadPlayer::setFinishedListener(std::function<void()> listener)
{
    m_finishedListener = std::move(listener);
}

void SoundThreadPlayer::setLostListener(std::function<void()> listener) { m_lostListener = std::move(listener); }
