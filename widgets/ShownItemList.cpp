/*
 * m_ownWork is raised, and put back by a guard, for the length of scrollTo and indexAt, so within
 * them visualRect gives real rectangles while the hidden list gives others an empty one.
 */
#include "widgets/ShownItemList.h"

#include <QScopedValueRollback>

QRect ShownItemList::visualRect(const QModelIndex& index) const
{
    if (!isVisible() && !m_ownWork) return {};
    return QListWidget::visualRect(index);
}

void ShownItemList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const QScopedValueRollback ownWork(m_ownWork, true);
    QListWidget::scrollTo(index, hint);
}

QModelIndex ShownItemList::indexAt(const QPoint& point) const
{
    const QScopedValueRollback ownWork(m_ownWork, true);
    return QListWidget::indexAt(point);
}

void ShownItemList::scrollToItem(const QListWidgetItem* item, ScrollHint hint)
{
    // A null item scrolls nowhere.
    if (item) scrollTo(indexFromItem(item), hint);
}
