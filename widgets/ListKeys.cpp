#include "widgets/ListKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <algorithm>

int RowChosenByKey(int key, int chosenRow, int count)
{
    if (count <= 0) return -1;
    const int last = count - 1;
    const bool none = chosenRow < 0 || chosenRow > last;
    switch (key) {
    case Qt::Key_Down: return none ? 0 : std::min(chosenRow + 1, last);
    case Qt::Key_Up: return none ? 0 : std::max(chosenRow - 1, 0);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return last;
    default: return -1;
    }
}

namespace {
class ArrowChooser : public QObject {
public:
    explicit ArrowChooser(QListWidget* list) : QObject(list), m_list(list) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        const int row =
            RowChosenByKey(key->key(), selected.isEmpty() ? -1 : m_list->row(selected.first()), m_list->count());
        if (row < 0) return false;
        m_list->setCurrentRow(row);
        m_list->item(row)->setSelected(true);
        return true;
    }

private:
    QListWidget* m_list;
};
}

void ChooseWithArrows(QListWidget* list)
{
    list->installEventFilter(new ArrowChooser(list));
    QItemSelectionModel* selection = list->selectionModel();
    // The list makes its first row current as it takes the focus, and a click makes the
    // row current before it selects it: a current row with nothing selected is let go.
    QObject::connect(selection, &QItemSelectionModel::currentChanged, list, [list](const QModelIndex& now) {
        if (now.isValid() && list->selectedItems().isEmpty()) list->selectionModel()->clearCurrentIndex();
    });
    // A row selected without moving the current one (a click, a screen reader's select)
    // becomes the current one, so the arrows go on from it; a choice undone leaves none.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, list, [list] {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        if (chosen.isEmpty()) {
            if (list->currentIndex().isValid()) list->selectionModel()->clearCurrentIndex();
        } else if (list->currentItem() != chosen.first()) {
            list->setCurrentItem(chosen.first());
        }
    });
}
