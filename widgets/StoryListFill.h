#pragma once
// A story list that fills as its listing reads the saved stories folder: the names so far
// at once, then each batch put in its place, so a pupil can choose while it fills (the
// chosen row stays chosen as rows come before it).
#include <QObject>
#include <QPointer>
#include <QStringList>

class QListWidget;
class RowHeightFit;
class StoryListing;

class StoryListFill : public QObject {
    Q_OBJECT
public:
    StoryListFill(QListWidget* list, RowHeightFit* fit);
    // Shows the listing's names, nothing chosen, and follows it while it reads.
    void Show(StoryListing* listing);

private:
    void Add(const QStringList& batch);
    QListWidget* m_list;
    RowHeightFit* m_fit;
    QPointer<StoryListing> m_listing;
    QStringList m_names;   // the list's rows, in order
};
