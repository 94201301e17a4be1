#include "app/SubfolderReading.h"
#include "app/StoryCount.h"

#include <QtConcurrent/QtConcurrentRun>

SubfolderReading::SubfolderReading(QObject* parent) : QObject(parent) {}

void SubfolderReading::Start(const QString& folder)
{
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
    }
    m_folder = folder;
    m_busy = true;
    m_watcher = new QFutureWatcher<QStringList>(this);
    QFutureWatcher<QStringList>* watcher = m_watcher;
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher, folder] {
        const QStringList paths = watcher->result();
        watcher->deleteLater();
        if (m_watcher == watcher) m_watcher = nullptr;
        m_busy = false;
        emit read(folder, paths);
    });
    // Only the folder's name goes to the worker: a screen that closes meanwhile takes its
    // watcher with it and never waits for a share that is slow to answer.
    watcher->setFuture(QtConcurrent::run([folder] { return ListSubfolders(folder); }));
}
