#pragma once
// A list whose items a screen reader is told are not showing while the list is hidden.
// Qt's accessible item views judge an item showing when its rectangle meets the view's,
// whether or not the view itself shows, so a panel hidden with its list still had every
// row read as on screen. While hidden, the list answers that no item has a place on screen;
// its own scrolling and finding a row at a point still see the real places, so a row
// scrolled to while hidden is in view when the list shows again.
// QListWidget::scrollToItem skips the virtual scrollTo: scroll with scrollTo, or through
// this class's own scrollToItem.
#include <QListWidget>

class ShownItemList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollToItem(const QListWidgetItem* item, ScrollHint hint = EnsureVisible);

private:
    mutable bool m_ownWork = false;
};
