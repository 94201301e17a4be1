#include "listening/StoryListFill.h"
#include "listening/RowHeights.h"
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
    for (const QString& name : batch) {
        const qsizetype place = StoryNamePlace(m_names, name);
        m_names.insert(place, name);
        m_list->insertItem(int(place), name);
    }
    if (m_fit) m_fit->NamesAdded(batch);
}
