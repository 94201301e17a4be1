/*
 * Table-driven test of twip-to-pixel conversion: each row pairs a twip count with the whole pixel
 * count expected, including rows just below and just above half a pixel, so both rounding
 * directions are checked.
 */
#include "widgets/Units.h"
#include <QtTest>

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("intro") << 8985 << 599;
        QTest::newRow("message box") << 6600 << 440;
        QTest::newRow("rounds down below a half") << 22 << 1;   // 1.47
        QTest::newRow("rounds up above a half") << 23 << 2;     // 1.53
        QTest::newRow("version label") << 255 << 17;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Tw(twips), pixels);
    }
};
QTEST_MAIN(TestUnits)
#include "tst_units.moc"
