// A network share that stops answering (its sshfs frozen, as a server gone away leaves it)
// must not hold the drive lists: what the mount table says of it is enough.
#include "platform/drives.h"
#include "tests/support/FrozenShare.h"

#include <QtConcurrent/QtConcurrent>
#include <QtTest>

#include <memory>

class TestHungShare : public QObject {
    Q_OBJECT
    std::unique_ptr<FrozenShare> frozen;
    QString mnt;

private slots:
    void initTestCase()
    {
        frozen = std::make_unique<FrozenShare>();
        mnt = frozen->mountPoint();
        QCOMPARE(mnt, frozen->expectedMountPoint());
        QVERIFY2(frozen->hasSshfs(), "no sshfs process for the share");
    }

    void cleanupTestCase()
    {
        frozen.reset();
    }

    void frozenShareIsListedAtOnce()
    {
        drives::Mount share;
        for (const drives::Mount& m : drives::Mounts())
            if (m.point == mnt) share = m;
        QCOMPARE(share.fsType, QStringLiteral("fuse.sshfs"));
        QVERIFY(drives::HoldsFolders(share));

        QVERIFY(frozen->freeze(mnt + "/"));

        auto held = QtConcurrent::run([share] { return drives::HoldsFolders(share); });
        const bool answered = QTest::qWaitFor([&] { return held.isFinished(); }, 3000);
        frozen->thaw();   // a held call can end now
        QVERIFY2(answered, "asking the frozen share held the drive list");
        QVERIFY(held.result());
    }
};

QTEST_GUILESS_MAIN(TestHungShare)
#include "tst_drives_hungshare.moc"
