// A network share that stops answering (its sshfs frozen, as a server gone away leaves it)
// must not hold the drive lists: what the mount table says of it is enough.
#include "platform/drives.h"
#include "tests/support/DesktopDriver.h"

#include <QtConcurrent/QtConcurrent>
#include <QtTest>

class TestHungShare : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString mnt, sshfs;

    void Signal(const QString& name)
    {
        if (!sshfs.isEmpty()) RunCommand("kill", {"-" + name, sshfs});
    }

private slots:
    void initTestCase()
    {
        mnt = RunCommand("sh", {FW_SOURCE_DIR "/scripts/share/start.sh", dir.path()}, 60000);
        QCOMPARE(mnt, dir.filePath("mnt"));
        sshfs = RunCommand("pgrep", {"-f", "-n", "^sshfs .*:" + dir.filePath("export") + " " + mnt});
        QVERIFY2(!sshfs.isEmpty(), "no sshfs process for the share");
    }

    void cleanupTestCase()
    {
        Signal("CONT");
        RunCommand("sh", {FW_SOURCE_DIR "/scripts/share/stop.sh", dir.path()}, 60000);
    }

    void frozenShareIsListedAtOnce()
    {
        drives::Mount share;
        for (const drives::Mount& m : drives::Mounts())
            if (m.point == mnt) share = m;
        QCOMPARE(share.fsType, QStringLiteral("fuse.sshfs"));
        QVERIFY(drives::HoldsFolders(share));

        Signal("STOP");
        // Frozen for real once the kernel's remembered answer has run out: stat() waits.
        QTRY_VERIFY_WITH_TIMEOUT(RunCommand("timeout", {"1", "stat", "-c", "%i", mnt + "/"}).isEmpty(), 10000);

        auto held = QtConcurrent::run([share] { return drives::HoldsFolders(share); });
        const bool answered = QTest::qWaitFor([&] { return held.isFinished(); }, 3000);
        Signal("CONT");   // a held call can end now
        QVERIFY2(answered, "asking the frozen share held the drive list");
        QVERIFY(held.result());
    }
};

QTEST_GUILESS_MAIN(TestHungShare)
#include "tst_drives_hungshare.moc"
