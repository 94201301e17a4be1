#pragma once
// Reading a folder's subfolders (ListSubfolders) beside the screen: on a slow share the
// listing takes as long as the share does, and the screen answers meanwhile.
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

class SubfolderReading : public QObject {
    Q_OBJECT
public:
    explicit SubfolderReading(QObject* parent = nullptr);
    // Reads the folder's subfolders; a reading under way is dropped (its result never comes).
    void Start(const QString& folder);
    bool Busy() const { return m_busy; }
    const QString& Folder() const { return m_folder; }

signals:
    // The folder's subfolders, as ListSubfolders gives them.
    void read(const QString& folder, const QStringList& paths);

private:
    QFutureWatcher<QStringList>* m_watcher = nullptr;
    QString m_folder;
    bool m_busy = false;
};
