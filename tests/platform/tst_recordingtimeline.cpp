// Which bytes of a sound stream go into a recording when pauses and resumes happen at
// places the stream has not delivered yet: the stream is a run of numbered bytes,
// delivered in pieces, and the bytes kept are compared with the stretches that should be.
#include "platform/sound/RecordingTimeline.h"

#include <QtTest>

namespace {
// An event happens once this much of the stream has been delivered, at the given place
// (which may lie ahead of what was delivered: captured, still on its way).
struct Event {
    qint64 delivered;
    char what;   // 'p' pause, 'r' resume, 'b' the pause's sound never came: pulled back
    qint64 place;
};
using Stretch = QPair<qint64, qint64>;   // [from, to) of the stream
}
Q_DECLARE_METATYPE(QList<Event>)
Q_DECLARE_METATYPE(QList<Stretch>)

class TestRecordingTimeline : public QObject {
    Q_OBJECT

private slots:
    void keepsTheRecordedStretches_data()
    {
        QTest::addColumn<qint64>("before");   // recorded before this stream
        QTest::addColumn<qint64>("piece");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<QList<Stretch>>("kept");
        QTest::newRow("no pause") << qint64(0) << qint64(100) << qint64(1000) << QList<Event>{}
                                  << QList<Stretch>{{0, 1000}};
        QTest::newRow("pause ahead of the delivered sound, kept when it comes")
            << qint64(0) << qint64(100) << qint64(1000) << QList<Event>{{300, 'p', 370}}
            << QList<Stretch>{{0, 370}};
        QTest::newRow("pause and resume, both ahead")
            << qint64(0) << qint64(100) << qint64(1000) << QList<Event>{{300, 'p', 370}, {500, 'r', 580}}
            << QList<Stretch>{{0, 370}, {580, 1000}};
        QTest::newRow("pause and resume inside one piece not yet delivered")
            << qint64(0) << qint64(100) << qint64(1000) << QList<Event>{{300, 'p', 320}, {300, 'r', 340}}
            << QList<Stretch>{{0, 320}, {340, 1000}};
        QTest::newRow("two pauses before either is delivered")
            << qint64(40) << qint64(250) << qint64(1000)
            << QList<Event>{{250, 'p', 260}, {250, 'r', 280}, {250, 'p', 300}, {250, 'r', 310}}
            << QList<Stretch>{{0, 260}, {280, 300}, {310, 1000}};
        QTest::newRow("a resume cannot come before its pause")
            << qint64(0) << qint64(100) << qint64(600) << QList<Event>{{200, 'p', 250}, {200, 'r', 230}}
            << QList<Stretch>{{0, 600}};
        QTest::newRow("the pause's sound never came")
            << qint64(0) << qint64(100) << qint64(600) << QList<Event>{{200, 'p', 290}, {200, 'b', 200}}
            << QList<Stretch>{{0, 200}};
        QTest::newRow("pause at a place already delivered")
            << qint64(0) << qint64(100) << qint64(600) << QList<Event>{{300, 'p', 300}, {400, 'r', 450}}
            << QList<Stretch>{{0, 300}, {450, 600}};
    }
    void keepsTheRecordedStretches()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, piece);
        QFETCH(qint64, length);
        QFETCH(QList<Event>, events);
        QFETCH(QList<Stretch>, kept);

        RecordingTimeline timeline;
        timeline.start(before);
        QList<qint64> bytes;   // the stream's numbers of the bytes kept
        qint64 delivered = 0;
        int next = 0;
        while (delivered < length) {
            while (next < events.size() && events[next].delivered <= delivered) {
                const Event& e = events[next++];
                if (e.what == 'p') timeline.pauseAt(e.place);
                else if (e.what == 'r') timeline.resumeAt(e.place);
                else timeline.pullPauseBackTo(e.place);
            }
            const qint64 n = qMin(piece, length - delivered);
            timeline.split(delivered, n, [&](qint64 offset, qint64 count) {
                QVERIFY(offset >= 0 && count > 0 && offset + count <= n);
                for (qint64 i = 0; i < count; ++i) bytes << delivered + offset + i;
            });
            delivered += n;
        }
        QList<qint64> expected;
        for (const Stretch& s : kept)
            for (qint64 i = s.first; i < s.second; ++i) expected << i;
        QCOMPARE(bytes, expected);
        // The length told for the end of the stream is what was kept, and what was there before.
        QCOMPARE(timeline.recordedAt(length), before + qint64(expected.size()));
    }

    // The length told at a place not yet delivered counts the sound on its way, stops at a
    // pause, and goes on from the resume.
    void lengthAtPlacesAhead()
    {
        RecordingTimeline timeline;
        timeline.start(1000);
        timeline.split(0, 100, [](qint64, qint64) {});
        QCOMPARE(timeline.recordedAt(130), qint64(1130));
        timeline.pauseAt(150);
        QVERIFY(timeline.paused());
        QCOMPARE(timeline.pausePlace(), qint64(150));
        QCOMPARE(timeline.recordedAt(150), qint64(1150));
        QCOMPARE(timeline.recordedAt(400), qint64(1150));
        timeline.resumeAt(400);
        QVERIFY(!timeline.paused());
        QCOMPARE(timeline.pausePlace(), qint64(-1));
        QCOMPARE(timeline.recordedAt(450), qint64(1200));
        timeline.split(100, 500, [](qint64, qint64) {});   // the gap is passed and forgotten
        QCOMPARE(timeline.recordedAt(600), qint64(1350));
    }
};

QTEST_GUILESS_MAIN(TestRecordingTimeline)
#include "tst_recordingtimeline.moc"
