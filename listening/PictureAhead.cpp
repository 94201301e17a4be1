/*
 * Reads pictures on the thread pool and keeps up to MostHeld of them, keyed by path and box:
 * prepare marks a key as reading and posts the result back to took on the main thread, hold stores
 * it and evicts the oldest by m_order, and forget raises the generation so earlier readings are
 * ignored.
 */
#include "listening/PictureAhead.h"
#include "platform/modItemExist.h"
#include "story/StoryPicture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

PictureAhead::PictureAhead(QObject* parent) : QObject(parent) {}

void PictureAhead::prepare(const QString& path, const QSize& box)
{
    const Key key{path, box};
    if (path.isEmpty() || m_held.contains(key) || m_reading.contains(key)) return;
    m_reading << key;
    const quint64 generation = m_generation;
    // The worker never touches this object: a screen closed meanwhile is simply not told.
    QPointer<PictureAhead> self(this);
    QThreadPool::globalInstance()->start([self, key, generation] {
        AheadPicture read;
        read.exists = ItemExists(key.path);
        // A missing file comes back with exists false and no picture read.
        if (read.exists) read.picture = LoadStoryPicture(key.path, key.box);
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, key, read, generation] {
                if (self) self->took(key, read, generation);
            },
            Qt::QueuedConnection);
    });
}

void PictureAhead::took(const Key& key, const AheadPicture& picture, quint64 generation)
{
    // A reading begun before forget is dropped; forget has already emptied m_reading.
    if (generation != m_generation) return;
    m_reading.removeAll(key);
    hold(key, picture);
    emit pictureReady(key.path);
}

void PictureAhead::hold(const Key& key, const AheadPicture& picture)
{
    m_held.insert(key, picture);
    // Storing a key again moves it to the newest end. For example, with four held, a fifth key
    // pushes out the first one stored.
    m_order.removeAll(key);
    m_order << key;
    while (m_order.size() > MostHeld) m_held.remove(m_order.takeFirst());
}

void PictureAhead::keep(const QString& path, const QSize& box, const AheadPicture& picture)
{
    if (!path.isEmpty()) hold(Key{path, box}, picture);
}

std::optional<AheadPicture> PictureAhead::ready(const QString& path, const QSize& box) const
{
    const auto found = m_held.constFind(Key{path, box});
    if (found == m_held.constEnd()) return std::nullopt;
    return *found;
}

bool PictureAhead::reading(const QString& path, const QSize& box) const { return m_reading.contains(Key{path, box}); }

void PictureAhead::forget()
{
    ++m_generation;
    m_held.clear();
    m_order.clear();
    m_reading.clear();
}
