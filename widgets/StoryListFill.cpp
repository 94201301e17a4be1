#include "widgets/StoryListFill.h"
#include "widgets/RowHeights.h"
#include "story/StoryList.h"
#include "story/StoryListing.h"

#include <QListWidget>

StoryListFill::StoryListFill(QListWidget* list, RowHeightFit* fit) : QObject(list), m_list(list), m_fit(fit) {}

void StoryListFill::Show(StoryListing* listing)
{
    if (m_listing) m_listing->disconnect(this);
    m_listing = listing;
    m_names = listing ? listing->Names() : QStringList();
    m_list->clear();
    m_list->addItems(m_names);
    if (m_fit) m_fit->NamesChanged();
    // Nothing looks chosen until the pupil chooses; the first arrow key chooses the first
    // story, even when it is the only one.
    m_list->setCurrentRow(-1);
    if (listing && listing->Busy()) connect(listing, &StoryListing::namesCame, this, &StoryListFill::Add);
}

void StoryListFill::Add(const QStringList& batch)
{
    // A few names go into their places; many at once (a share gives thousands together)
    // make the list anew, which costs less than thousands of insertions.
    if (batch.size() <= 32 || !m_listing) {
        for (const QString& name : batch) {
            const qsizetype place = StoryNamePlace(m_names, name);
            m_names.insert(place, name);
            m_list->insertItem(int(place), name);
        }
    } else {
        // The chosen row stays chosen, and the row at the top stays there.
        const QListWidgetItem* current = m_list->currentItem();
        const QString chosen = current && current->isSelected() ? current->text() : QString();
        const QListWidgetItem* top = m_list->itemAt(QPoint(1, 1));
        const QString topName = top ? top->text() : QString();
        m_names = m_listing->Names();
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addItems(m_names);
        m_list->setCurrentRow(-1);
        if (!topName.isEmpty())
            // By the view's own scrollTo, which a list may tell apart (see widgets/ShownItemList.h).
            m_list->scrollTo(m_list->model()->index(int(StoryNamePlace(m_names, topName)), 0),
                             QAbstractItemView::PositionAtTop);
        if (!chosen.isEmpty()) m_list->setCurrentRow(int(StoryNamePlace(m_names, chosen)));
    }
    if (m_fit) m_fit->NamesAdded(batch);
}
