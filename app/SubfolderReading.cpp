#include "app/SubfolderReading.h"
#include "app/StoryCount.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Workers of their own, never waited for: a share that stops answering holds one of them,
// never the program's end (the shared pool is waited for when the program ends).
QThreadPool& ReadingWorkers()
{
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}
} // namespace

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
    watcher->setFuture(QtConcurrent::run(&ReadingWorkers(), [folder] { return ListSubfolders(folder); }));
}
