// Marks and locks are judged by the clock of the share that holds them, never by this
// machine's: a share whose clock is minutes away from this machine's must neither make a
// story being told look abandoned nor make an abandoned one look told, and the same for
// the typing lock. This machine's clock is moved here (the file system's stays as it is)
// by answering the program's calls for the time of day ten minutes off; the files' ages
// by the share's clock are set with utimensat, as touch -d does.
#include "story/TypingFiles.h"
#include "story/StoryHandle.h"
#include "story/CutShortStories.h"
#include "story/NewStoryFolder.h"
#include "tests/support/TestSupport.h"
#include "story/TellingMark.h"
#include "tests/support/DesktopDriver.h"

#include <QProcess>
#include <QtTest>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
std::atomic<qint64> g_localOffsetMs{0};
}

// This machine's time of day, as the program and Qt ask for it, moved by the offset; the
// kernel's clock, which stamps the files, stays as it is.
extern "C" int clock_gettime(clockid_t clock, struct timespec* ts)
{
    const int r = int(::syscall(SYS_clock_gettime, clock, ts));
    if (r == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
        const qint64 ns = qint64(ts->tv_sec) * 1000000000 + ts->tv_nsec + g_localOffsetMs.load() * 1000000;
        ts->tv_sec = time_t(ns / 1000000000);
        ts->tv_nsec = long(ns % 1000000000);
    }
    return r;
}

extern "C" int gettimeofday(struct timeval* tv, void*)
{
    struct timespec ts {};
    const int r = clock_gettime(CLOCK_REALTIME, &ts);
    if (r == 0) {
        tv->tv_sec = ts.tv_sec;
        tv->tv_usec = ts.tv_nsec / 1000;
    }
    return r;
}

extern "C" time_t time(time_t* out)
{
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out) *out = ts.tv_sec;
    return ts.tv_sec;
}

namespace {
constexpr qint64 kTenMinutesMs = 10 * 60 * 1000;

// Sets the entry's time to its own time less the age (its file system's clock).
bool MakeOlder(const QString& path, qint64 ageMs)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    const qint64 ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec - ageMs * 1000000;
    const struct timespec times[2] = {{time_t(ns / 1000000000), long(ns % 1000000000)},
                                      {time_t(ns / 1000000000), long(ns % 1000000000)}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

quint64 InodeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}
}

class TestShareClock : public QObject {
    Q_OBJECT
    QTemporaryDir* m_root = nullptr;
    QString m_story;

private slots:
    void init()
    {
        g_localOffsetMs = 0;
        m_root = new QTemporaryDir(TestFolderRoot() + "/shareclock-XXXXXX");
        QVERIFY(m_root->isValid());
        m_story = m_root->filePath("saved stories/Anna.story");
        QVERIFY(QDir().mkpath(m_story));
    }
    void cleanup()
    {
        g_localOffsetMs = 0;
        delete m_root;
        m_root = nullptr;
    }

    void thisMachinesClockIsMoved()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        g_localOffsetMs = kTenMinutesMs;
        QVERIFY(QDateTime::currentMSecsSinceEpoch() - before >= kTenMinutesMs);
        // The file system's clock is not.
        const StoryHandle story(m_story);
        QVERIFY(qAbs(story.NowMs() - before) < 60000);
    }

    void markJudgedByTheSharesClock_data()
    {
        QTest::addColumn<qint64>("localOffsetMs");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("live");
        for (const auto& [name, offset] : {std::pair{"same clocks", qint64(0)},
                                           std::pair{"share ten minutes behind", kTenMinutesMs},
                                           std::pair{"share ten minutes ahead", -kTenMinutesMs}}) {
            QTest::addRow("%s, fresh mark", name) << offset << qint64(5000) << true;
            QTest::addRow("%s, mark left by a stopped telling", name)
                << offset << qint64(TellingMarkLifeSeconds + 120) * 1000 << false;
        }
    }
    void markJudgedByTheSharesClock()
    {
        QFETCH(qint64, localOffsetMs);
        QFETCH(qint64, ageMs);
        QFETCH(bool, live);
        // Written by a program of another machine: only its age can say it is left over.
        const StoryHandle story(m_story);
        QVERIFY(story.WriteFile(".telling", "another-machine 4242 2026-01-01T00:00:00Z other-boot\r\n"));
        QVERIFY(MakeOlder(m_story + "/.telling", ageMs));
        g_localOffsetMs = localOffsetMs;
        QCOMPARE(ReadTellingMark(m_story), live ? TellingMarkState::Live : TellingMarkState::Stale);
        QCOMPARE(IsBeingTold(m_story), live);
    }

    // A story whose telling was cut short is offered for naming only once nothing in it has
    // changed for a while by the share's clock: one told into a moment ago is left alone.
    void cutShortStoryJudgedByTheSharesClock_data()
    {
        QTest::addColumn<qint64>("localOffsetMs");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("offered");
        for (const auto& [name, offset] : {std::pair{"same clocks", qint64(0)},
                                           std::pair{"share ten minutes behind", kTenMinutesMs},
                                           std::pair{"share ten minutes ahead", -kTenMinutesMs}}) {
            QTest::addRow("%s, changed a moment ago", name) << offset << qint64(5000) << false;
            QTest::addRow("%s, left long ago", name) << offset << qint64(TellingMarkLifeSeconds + 120) * 1000 << true;
        }
    }
    void cutShortStoryJudgedByTheSharesClock()
    {
        QFETCH(qint64, localOffsetMs);
        QFETCH(qint64, ageMs);
        QFETCH(bool, offered);
        const QString folder = m_root->filePath("saved stories/") + FolderNamePool.left(6) + ".story";
        QVERIFY(QDir().mkdir(folder));
        for (const char* name : {"story.wav", "timing", "picture01.jpg"}) {
            WriteTestFile(folder + "/" + name, "told");
            QVERIFY(MakeOlder(folder + "/" + name, ageMs));
        }
        QVERIFY(MakeOlder(folder, ageMs));
        g_localOffsetMs = localOffsetMs;
        QCOMPARE(CutShortStoryAt(folder).has_value(), offered);
    }

    // A lock in use is waited for, however far this machine's clock is from the share's; a
    // lock left over is taken over; nothing removes a lock that is not its own.
    void typingLockJudgedByTheSharesClock_data()
    {
        QTest::addColumn<qint64>("localOffsetMs");
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("takenOver");
        for (const auto& [name, offset] : {std::pair{"same clocks", qint64(0)},
                                           std::pair{"share ten minutes behind", kTenMinutesMs},
                                           std::pair{"share ten minutes ahead", -kTenMinutesMs}}) {
            QTest::addRow("%s, lock in use", name) << offset << qint64(0) << false;
            QTest::addRow("%s, lock left over", name) << offset << qint64(TypingLock::StaleLockSeconds + 60) * 1000
                                                      << true;
        }
    }
    void typingLockJudgedByTheSharesClock()
    {
        QFETCH(qint64, localOffsetMs);
        QFETCH(qint64, ageMs);
        QFETCH(bool, takenOver);
        const QString lock = m_story + "/.typing-lock";
        QVERIFY(QDir().mkdir(lock));
        QVERIFY(MakeOlder(lock, ageMs));
        const quint64 other = InodeOf(lock);
        g_localOffsetMs = localOffsetMs;
        {
            const TypingLock mine(m_story);
            QCOMPARE(mine.held(), takenOver);
            // Waiting never removed the other program's lock; taking over put a claim in it.
            QVERIFY(QFileInfo(lock).isDir());
            QCOMPARE(InodeOf(lock), other);
            QCOMPARE(QDir(lock).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                     takenOver ? 1 : 0);
            if (takenOver) {
                // A second program finds the lock just taken over fresh, and waits.
                const TypingLock second(m_story);
                QVERIFY(!second.held());
                QVERIFY(QFileInfo(lock).isDir());
            }
        }
        // Let go only by the program that holds it.
        QCOMPARE(QFileInfo::exists(lock), !takenOver);
        const QStringList left = QDir(m_story).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, takenOver ? QStringList() : QStringList{".typing-lock"});
    }

    // Programs that find one lock left over at the same moment: one takes it over, the
    // others wait for it; never do two hold it at once. Round after round, each on a lock
    // left over afresh.
    void programsRacingForALeftOverLock()
    {
        const QString lock = m_story + "/.typing-lock";
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < 3; ++i) {
            programs.push_back(std::make_unique<QProcess>());
            programs.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            programs.back()->start(FW_PROBE, {"typinglock", m_story});
        }
        for (const auto& p : programs) {
            QVERIFY(p->waitForReadyRead(10000));
            QCOMPARE(p->readLine().trimmed(), QByteArray("ready"));
        }
        int held = 0;
        for (int round = 0; round < 15; ++round) {
            QVERIFY(QDir().mkdir(lock));
            QVERIFY(MakeOlder(lock, qint64(TypingLock::StaleLockSeconds + 60) * 1000));
            const QByteArray at = QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 100) + "\n";
            for (const auto& p : programs) p->write(at);
            for (const auto& p : programs) {
                QVERIFY(p->canReadLine() || p->waitForReadyRead(15000));
                const QByteArray answer = p->readLine().trimmed();
                QVERIFY2(answer == "held" || answer == "waited", answer.constData());
                held += answer == "held";
            }
            // Every holder let go, and took its claim with it.
            QVERIFY2(!QFileInfo::exists(lock), qPrintable(QString::number(round)));
            QVERIFY(!QFileInfo::exists(m_story + "/holding"));
        }
        // Each round one took the lock over and the others had it after, in turn.
        QVERIFY2(held >= 15, qPrintable(QString::number(held)));
        for (const auto& p : programs) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(10000));
            QCOMPARE(p->exitCode(), 0);
        }
    }

    // A program that found the lock left over a moment before another took it over, and
    // comes late with its own claim renamed over the lock (as programs before did), cannot
    // replace it: the lock taken over stays its taker's, and the late claim is not a lock.
    void lateClaimCannotReplaceALockTakenOver()
    {
        const QString lock = m_story + "/.typing-lock";
        QVERIFY(QDir().mkdir(lock));
        QVERIFY(MakeOlder(lock, qint64(TypingLock::StaleLockSeconds + 60) * 1000));
        const TypingLock taker(m_story);
        QVERIFY(taker.held());
        const QString late = m_story + "/.typing-lock-late";
        QVERIFY(QDir().mkdir(late));
        QVERIFY(::rename(QFile::encodeName(late).constData(), QFile::encodeName(lock).constData()) != 0);
        QVERIFY(QFileInfo(late).isDir());
        QCOMPARE(QDir(lock).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
        // Nor does a program that finds it now take it: it is fresh.
        const TypingLock waiter(m_story);
        QVERIFY(!waiter.held());
        QVERIFY(QDir().rmdir(late));
    }

    // A lock taken from its holder meanwhile (it was held past the stale time) is the
    // taker's: the first holder leaves it in place when it lets go.
    void heldLockTakenOverIsNotRemoved()
    {
        const QString lock = m_story + "/.typing-lock";
        auto first = std::make_unique<TypingLock>(m_story);
        QVERIFY(first->held());
        QVERIFY(MakeOlder(lock, qint64(TypingLock::StaleLockSeconds + 60) * 1000));
        const TypingLock second(m_story);
        QVERIFY(second.held());
        const quint64 taken = InodeOf(lock);
        first.reset();
        QVERIFY(QFileInfo(lock).isDir());
        QCOMPARE(InodeOf(lock), taken);
    }
};

QTEST_GUILESS_MAIN(TestShareClock)
#include "tst_shareclock.moc"
