// The sound level behind the level meters: the peak of 8- and 16-bit samples, and how a
// reading falls back towards silence with time.
#include "platform/sound/SoundLevel.h"

#include <QtTest>
#include <vector>

namespace {
QByteArray Bytes8(std::initializer_list<int> samples)
{
    QByteArray b;
    for (int s : samples) b.append(char(quint8(s)));
    return b;
}
QByteArray Bytes16(std::initializer_list<int> samples)
{
    QByteArray b;
    for (int s : samples) {
        const quint16 u = quint16(qint16(s));
        b.append(char(u & 0xff));
        b.append(char(u >> 8));
    }
    return b;
}
}

class TestSoundLevel : public QObject {
    Q_OBJECT
private slots:
    void peak_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("bits");
        QTest::addColumn<double>("peak");
        QTest::newRow("8-bit silence sits at 128") << Bytes8({128, 128, 128}) << 8 << 0.0;
        QTest::newRow("8-bit full low") << Bytes8({128, 1, 128}) << 8 << 1.0;
        QTest::newRow("8-bit full high") << Bytes8({255, 128}) << 8 << 1.0;
        QTest::newRow("8-bit half") << Bytes8({128, 192, 100}) << 8 << 64 / 127.0;
        QTest::newRow("8-bit zero is loud, not silent") << Bytes8({0}) << 8 << 1.0;
        QTest::newRow("16-bit silence") << Bytes16({0, 0, 0}) << 16 << 0.0;
        QTest::newRow("16-bit negative peak") << Bytes16({100, -16384, 200}) << 16 << 16384 / 32767.0;
        QTest::newRow("16-bit most negative") << Bytes16({-32768}) << 16 << 1.0;
        QTest::newRow("16-bit high byte counts") << Bytes16({0x0100}) << 16 << 256 / 32767.0;
        QTest::newRow("16-bit odd byte left over") << Bytes16({1000}).append(char(0x7f)) << 16 << 1000 / 32767.0;
        QTest::newRow("nothing") << QByteArray() << 16 << 0.0;
    }
    void peak()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, bits);
        QFETCH(double, peak);
        QVERIFY2(qAbs(SoundLevel::Peak(bytes.constData(), bytes.size(), bits) - peak) < 1e-9,
                 qPrintable(QString::number(SoundLevel::Peak(bytes.constData(), bytes.size(), bits))));
    }

    // A loud moment shows at once and falls back over FallMs; a quieter block does not
    // pull the reading below what is left of the loud one.
    void fallsBackWithTime()
    {
        SoundLevel level;
        QCOMPARE(level.level(0), 0.0);
        const QByteArray loud = Bytes16({32767});
        const QByteArray quiet = Bytes16({3277});
        level.feed(loud.constData(), loud.size(), 16, 1000);
        QVERIFY(qAbs(level.level(1000) - 1.0) < 1e-9);
        QVERIFY(qAbs(level.level(1000 + SoundLevel::FallMs / 2) - 0.5) < 1e-3);
        level.feed(quiet.constData(), quiet.size(), 16, 1000 + SoundLevel::FallMs / 2);
        QVERIFY(qAbs(level.level(1000 + SoundLevel::FallMs / 2) - 0.5) < 1e-3);
        QCOMPARE(level.level(1000 + SoundLevel::FallMs * 2), 0.0);
        // Once the loud moment has fallen below it, the quiet block is what shows.
        level.feed(quiet.constData(), quiet.size(), 16, 5000);
        QVERIFY(qAbs(level.level(5000) - 0.1) < 1e-3);
        level.reset();
        QCOMPARE(level.level(5000), 0.0);
    }
};

QTEST_APPLESS_MAIN(TestSoundLevel)
#include "tst_soundlevel.moc"
