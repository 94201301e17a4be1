// What a screen reader is told of a list's rows, through Qt's accessibility (as the AT-SPI
// bridge asks it): rows of a hidden list, or of a list in a hidden panel, are not showing;
// rows of a showing list are, as far as they are in view; and the list scrolls as ever.
#include "widgets/ShownItemList.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QScrollBar>
#include <QtTest>

namespace {
// The row's own accessible state, as read by a screen reader.
bool RowShowing(QListWidget* list, int row)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    if (!view) return false;
    QAccessibleTableInterface* table = view->tableInterface();
    if (!table) return false;
    QAccessibleInterface* cell = table->cellAt(row, 0);
    return cell && !cell->state().invisible && !cell->state().offscreen;
}
} // namespace

class TestShownItemList : public QObject {
    Q_OBJECT
private slots:
    void rowsShowOnlyWithTheirList_data()
    {
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<bool>("showing");
        QTest::newRow("nothing hidden") << "" << true;
        QTest::newRow("the panel holding the list") << "panel" << false;
        QTest::newRow("the list itself") << "list" << false;
        QTest::newRow("the window") << "window" << false;
        QTest::newRow("hidden, then shown again") << "panel shown again" << true;
    }
    void rowsShowOnlyWithTheirList()
    {
        QFETCH(QString, hidden);
        QFETCH(bool, showing);
        QAccessible::setActive(true);
        QWidget window;
        window.resize(300, 300);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 300, 300);
        auto* list = new ShownItemList(panel);
        list->setGeometry(10, 10, 200, 200);
        list->addItems({"Seaside", "Space", "The sea"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(RowShowing(list, 0));
        if (hidden.startsWith("panel")) panel->hide();
        if (hidden == "list") list->hide();
        if (hidden == "window") window.hide();
        if (hidden == "panel shown again") panel->show();
        for (int row = 0; row < list->count(); ++row) QCOMPARE(RowShowing(list, row), showing);
    }

    // Rows out of view are not showing either, and a row chosen while the list is hidden is
    // in view once it shows.
    void scrollingStaysAsEver()
    {
        QAccessible::setActive(true);
        QWidget panel;
        panel.resize(220, 120);
        auto* list = new ShownItemList(&panel);
        list->setGeometry(0, 0, 200, 100);
        for (int i = 0; i < 60; ++i) list->addItem(QStringLiteral("Story %1").arg(i));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(RowShowing(list, 0));
        QVERIFY(!RowShowing(list, 59));
        list->hide();
        list->scrollToItem(list->item(59));
        QVERIFY(list->verticalScrollBar()->value() > 0);
        list->scrollToItem(list->item(0));
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        static_cast<QAbstractItemView*>(list)->scrollTo(list->model()->index(59, 0));
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QCOMPARE(list->itemAt(QPoint(1, list->viewport()->height() - 2)), list->item(59));   // found while hidden
        list->show();
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(59))));
        QVERIFY(RowShowing(list, 59));
        QVERIFY(!RowShowing(list, 0));
    }
};

QTEST_MAIN(TestShownItemList)
#include "tst_shownitemlist.moc"
