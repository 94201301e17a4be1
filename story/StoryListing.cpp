#include "story/StoryListing.h"
#include "story/StoryList.h"

#include <QPointer>

#include <algorithm>
#include <iterator>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Names come to the screen at most this often: each batch is put into the list in place.
constexpr int BatchMs = 100;

struct Handed {
    QPointer<StoryListing> listing;
};
Handed& HandedOver()
{
    static Handed handed;
    return handed;
}
} // namespace

QThreadPool& StoryFolderWorkers()
{
    // Not the shared pool, which is waited for when the program ends.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}

StoryListing::StoryListing(QObject* parent) : QObject(parent) {}

StoryListing::~StoryListing() { Stop(); }

void StoryListing::Stop()
{
    if (!m_watcher) return;
    m_watcher->disconnect(this);
    m_watcher->future().cancel();
    m_watcher->deleteLater();
    m_watcher = nullptr;
    m_busy = false;
}

void StoryListing::Start(const QString& savedStoriesFolder)
{
    Stop();
    m_folder = savedStoriesFolder;
    m_names.clear();
    m_busy = true;
    m_folderRead = true;
    m_watcher = new QFutureWatcher<QStringList>(this);
    QFutureWatcher<QStringList>* watcher = m_watcher;
    connect(watcher, &QFutureWatcher<QStringList>::resultReadyAt, this, [this, watcher](int index) {
        // Batches come in order, once each; an empty result is the word that the folder
        // could not be opened.
        const QStringList batch = watcher->resultAt(index);
        if (batch.isEmpty()) {
            m_folderRead = false;
            return;
        }
        QStringList sorted = batch;
        SortStoryNames(sorted);
        QStringList merged;
        merged.reserve(m_names.size() + sorted.size());
        std::merge(m_names.begin(), m_names.end(), sorted.begin(), sorted.end(), std::back_inserter(merged),
                   StoryNameBefore);
        m_names = std::move(merged);
        emit namesCame(batch);
    });
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_watcher = nullptr;
        m_busy = false;
        emit finished();
    });
    // Only the folder's name goes to the worker: a screen that closes meanwhile takes its
    // watcher with it, stops the reading and never waits for a share slow to answer.
    watcher->setFuture(QtConcurrent::run(&StoryFolderWorkers(), [folder = savedStoriesFolder](QPromise<QStringList>& promise) {
        const bool read = ReadStoryNames(
            folder, BatchMs, [&](QStringList&& batch) { promise.addResult(std::move(batch)); },
            [&] { return promise.isCanceled(); });
        if (!read) promise.addResult(QStringList());
    }));
}

void StoryListing::HandOver(StoryListing* listing)
{
    if (StoryListing* old = HandedOver().listing; old && old != listing && !old->parent()) old->deleteLater();
    HandedOver().listing = listing;
}

StoryListing* StoryListing::TakeHandedOver(const QString& savedStoriesFolder, QObject* owner)
{
    StoryListing* listing = std::exchange(HandedOver().listing, nullptr);
    if (!listing) return nullptr;
    if (savedStoriesFolder.isEmpty() || listing->Folder() != savedStoriesFolder) {
        if (!listing->parent()) listing->deleteLater();
        return nullptr;
    }
    listing->setParent(owner);
    return listing;
}
