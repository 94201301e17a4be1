// The arrow keys on a list the pupil chooses from (picture sets, stories): the first key
// chooses the first row, a single row can be chosen at all, and the ends hold.
#include "widgets/ListKeys.h"

#include <QtTest>

class TestListKeys : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a key, the row chosen before it (-1 when none is chosen), the number of rows,
    // and the row RowChosenByKey should return, where -1 means the key chooses no row.
    void rowChosen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("one row: Down chooses it") << int(Qt::Key_Down) << -1 << 1 << 0;
        QTest::newRow("one row: Up chooses it") << int(Qt::Key_Up) << -1 << 1 << 0;
        QTest::newRow("one row chosen: Down keeps it") << int(Qt::Key_Down) << 0 << 1 << 0;
        QTest::newRow("first Down takes the first row") << int(Qt::Key_Down) << -1 << 3 << 0;
        QTest::newRow("first Up takes the first row") << int(Qt::Key_Up) << -1 << 3 << 0;
        QTest::newRow("Down steps") << int(Qt::Key_Down) << 0 << 3 << 1;
        QTest::newRow("Down stops at the last") << int(Qt::Key_Down) << 2 << 3 << 2;
        QTest::newRow("Up steps") << int(Qt::Key_Up) << 2 << 3 << 1;
        QTest::newRow("Up stops at the first") << int(Qt::Key_Up) << 0 << 3 << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << 2 << 3 << 0;
        QTest::newRow("End") << int(Qt::Key_End) << -1 << 3 << 2;
        // A chosen row past the end (5 when there are only 3 rows) counts as no choice, so Down
        // gives row 0 rather than stepping on to 6.
        QTest::newRow("a row gone: starts again") << int(Qt::Key_Down) << 5 << 3 << 0;
        QTest::newRow("no rows") << int(Qt::Key_Down) << -1 << 0 << -1;
        // Right with row 1 chosen still gives -1: a key the list does not handle returns -1
        // whatever row is chosen.
        QTest::newRow("other keys choose nothing") << int(Qt::Key_Right) << 1 << 3 << -1;
        QTest::newRow("Enter chooses nothing") << int(Qt::Key_Return) << -1 << 3 << -1;
    }
    void rowChosen()
    {
        QFETCH(int, key);
        QFETCH(int, chosen);
        QFETCH(int, count);
        QFETCH(int, expected);
        // QtTest runs this once for each data row and names a failure by that row's name.
        QCOMPARE(RowChosenByKey(key, chosen, count), expected);
    }
};

QTEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"
