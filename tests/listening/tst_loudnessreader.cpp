// The typing screen's loudness strip read beside the screen: the first part is told as
// soon as it is read and each part told is already as it will stay, the whole outline is
// the one read in one go, a file that cannot be read is told as empty, and a new reading
// silences the one before it. The typing screen draws what it is told.
#include "listening/LoudnessReader.h"
#include "listening/WaveformStrip.h"
#include "listening/TypingScreen.h"
#include "platform/sound/Loudness.h"
#include "tests/listening/StoryFixture.h"
#include "tests/platform/SoundTestKit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SoundTestKit;
using namespace StoryFixture;

class TestLoudnessReader : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_long;    // 40 s: quiet, then louder, then quiet
    QString m_short;   // 1 s of tone

private slots:
    void initTestCase()
    {
        m_long = m_dir.filePath("long.wav");
        QVERIFY(MakeTone(m_long, 220, 20, 22050, 1, 0.8, 10, 10));
        m_short = m_dir.filePath("short.wav");
        QVERIFY(MakeTone(m_short, 440, 1, 22050, 1, 0.3));
    }

    void toldAsItIsRead_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("a strip's width") << 753;
        QTest::newRow("a few columns") << 40;
    }
    void toldAsItIsRead()
    {
        QFETCH(int, columns);
        const QList<float> whole = LoudnessOutline(m_long, columns);
        QCOMPARE(whole.size(), columns);
        LoudnessReader reader;
        QSignalSpy told(&reader, &LoudnessReader::outlineRead);
        reader.read(m_long, columns);
        QVERIFY(reader.reading());
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty() && told.last().at(2).toBool(), 20000);
        QVERIFY(!reader.reading());
        // The first part came before the whole, and every part told is final.
        QVERIFY2(told.size() >= 2, qPrintable(QString::number(told.size())));
        const int first = told.first().at(1).toInt();
        QVERIFY2(first >= 1 && first < columns / 2, qPrintable(QString::number(first)));
        int before = 0;
        for (const QList<QVariant>& t : told) {
            const QList<float> soFar = t.at(0).value<QList<float>>();
            const int read = t.at(1).toInt();
            QCOMPARE(soFar.size(), columns);
            QVERIFY(read >= before);
            before = read;
            for (int c = 0; c < read; ++c) QCOMPARE(soFar[c], whole[c]);
        }
        QCOMPARE(told.last().at(0).value<QList<float>>(), whole);
        QCOMPARE(told.last().at(1).toInt(), columns);
        // The quiet first quarter and the loud middle.
        QVERIFY(whole[0] < 0.01f && whole[columns / 2] > 0.7f);
    }

    void unreadableIsToldEmpty()
    {
        LoudnessReader reader;
        QSignalSpy told(&reader, &LoudnessReader::outlineRead);
        reader.read(m_dir.filePath("missing.wav"), 100);
        QTRY_COMPARE(told.size(), 1);
        QVERIFY(told.first().at(0).value<QList<float>>().isEmpty());
        QVERIFY(told.first().at(2).toBool());
    }

    // A second story's strip: nothing more of the first is told once it is asked for.
    void newReadingSilencesTheOld()
    {
        LoudnessReader reader;
        QSignalSpy told(&reader, &LoudnessReader::outlineRead);
        reader.read(m_long, 500);
        reader.read(m_short, 100);
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty() && told.last().at(2).toBool(), 20000);
        QTest::qWait(500);
        const QList<float> shortOutline = LoudnessOutline(m_short, 100);
        for (const QList<QVariant>& t : told) QCOMPARE(t.at(0).value<QList<float>>().size(), 100);
        QCOMPARE(told.last().at(0).value<QList<float>>(), shortOutline);
    }

    // The typing screen's strip shows the outline once it has been read, with its length
    // known at once.
    void typingScreenDrawsWhatIsRead()
    {
        SavedStories s;
        MakeStory(s.saved, "Loud", 2, 0, " 10 ");
        QVERIFY(MakeTone(s.saved + "/Loud.story/Loud.wav", 220, 20, 22050, 1, 0.8, 10, 10));
        auto screen = Open<TypingScreen>("Loud");
        WaveformStrip* strip = screen->pbWhereAreWe;
        QCOMPARE(strip->length(), qint64(40000));
        const QList<float> whole = LoudnessOutline(s.saved + "/Loud.story/Loud.wav", strip->width());
        QTRY_COMPARE_WITH_TIMEOUT(strip->outline(), whole, 20000);
    }
};

QTEST_MAIN(TestLoudnessReader)
#include "tst_loudnessreader.moc"
