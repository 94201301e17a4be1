// Where a sound stream has got to when asked from another thread: the last look at the
// stream carried on by the time since, within limits that keep a stalled stream or a
// sound thread held up by the disk from putting the place where no sound is.
#include "platform/sound/CapturePlace.h"

#include <QtTest>

namespace {
constexpr qint64 Ms = 1'000'000;   // nanoseconds
}

class TestCapturePlace : public QObject {
    Q_OBJECT

private slots:
    // 1000 bytes a second in frames of 2 bytes: a byte is a millisecond.
    void placeAtAMoment_data()
    {
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<qint64>("capturedUs");
        QTest::addColumn<qint64>("lookedAtMs");
        QTest::addColumn<qint64>("askedAtMs");
        QTest::addColumn<qint64>("place");
        QTest::newRow("asked as it was looked at") << qint64(500) << qint64(560'000) << qint64(10) << qint64(10)
                                                   << qint64(560);
        QTest::newRow("carried on by the time since")
            << qint64(500) << qint64(560'000) << qint64(10) << qint64(47) << qint64(596);
        QTest::newRow("the sound thread held up by the disk for a while")
            << qint64(500) << qint64(560'000) << qint64(10) << qint64(610) << qint64(1160);
        QTest::newRow("carried no further than the limit")
            << qint64(500) << qint64(560'000) << qint64(10) << qint64(5010) << qint64(2560);
        QTest::newRow("clock level with what came") << qint64(500) << qint64(500'000) << qint64(0) << qint64(20)
                                                    << qint64(520);
        QTest::newRow("clock a little behind what came: what came, carried on")
            << qint64(500) << qint64(400'000) << qint64(0) << qint64(20) << qint64(520);
        QTest::newRow("clock far ahead (a stalled stream): only what came")
            << qint64(500) << qint64(900'000) << qint64(0) << qint64(20) << qint64(500);
        QTest::newRow("no clock") << qint64(500) << qint64(-1) << qint64(0) << qint64(20) << qint64(500);
        QTest::newRow("asked before the look (another core's clock)")
            << qint64(500) << qint64(560'000) << qint64(30) << qint64(29) << qint64(560);
        QTest::newRow("on a frame") << qint64(500) << qint64(561'700) << qint64(0) << qint64(0) << qint64(560);
    }
    void placeAtAMoment()
    {
        QFETCH(qint64, delivered);
        QFETCH(qint64, capturedUs);
        QFETCH(qint64, lookedAtMs);
        QFETCH(qint64, askedAtMs);
        QFETCH(qint64, place);
        CapturePlace p;
        p.start(1000, 2);
        p.look(delivered, capturedUs, lookedAtMs * Ms);
        QCOMPARE(p.at(askedAtMs * Ms), place);
        QCOMPARE(p.delivered(), delivered);
    }

    // Sound delivered after the look moves what came on, and the clock with it holds.
    void deliveredAfterTheLook()
    {
        CapturePlace p;
        p.start(44100, 1);
        p.look(4410, 110'000, 0);
        p.deliver(441);
        QCOMPARE(p.delivered(), qint64(4851));
        QCOMPARE(p.at(10 * Ms), qint64(4851 + 441));   // 110 ms by the clock, 10 ms since
        // A new stream forgets the old one's look.
        p.start(44100, 1);
        QCOMPARE(p.delivered(), qint64(0));
        QCOMPARE(p.at(50 * Ms), qint64(0));
    }
};

QTEST_APPLESS_MAIN(TestCapturePlace)
#include "tst_captureplace.moc"
