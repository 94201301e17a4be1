#pragma once
// Listing the saved stories beside the screen (story/StoryList.h has the rule): on a slow
// share the names come as the share gives them, and the screen answers meanwhile.
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

class QThreadPool;

// Workers for reading the saved stories folder, never waited for: a share that stops
// answering holds one of them, never the program's end.
QThreadPool& StoryFolderWorkers();

class StoryListing : public QObject {
    Q_OBJECT
public:
    explicit StoryListing(QObject* parent = nullptr);
    // A listing under way stops, and nothing more comes from it.
    ~StoryListing() override;

    // Lists the folder anew; a listing under way is dropped (nothing more comes from it).
    void Start(const QString& savedStoriesFolder);
    // Drops the listing under way.
    void Stop();
    bool Busy() const { return m_busy; }
    const QString& Folder() const { return m_folder; }
    // The names come so far, in list order.
    const QStringList& Names() const { return m_names; }
    // Whether the folder could be opened (known once the listing has finished).
    bool FolderRead() const { return m_folderRead; }

    // The menu hands its listing (finished or not) to the screen it opens, which goes on
    // with it instead of reading the folder again. Main thread only.
    static void HandOver(StoryListing* listing);
    // The listing handed over for this folder, now the new owner's; null when none was.
    static StoryListing* TakeHandedOver(const QString& savedStoriesFolder, QObject* owner);

signals:
    // Names that came, in the folder's order; they are in Names() already.
    void namesCame(const QStringList& names);
    // The folder has been read (FolderRead says whether it could be).
    void finished();

private:
    QFutureWatcher<QStringList>* m_watcher = nullptr;
    QString m_folder;
    QStringList m_names;
    bool m_busy = false;
    bool m_folderRead = false;
};
