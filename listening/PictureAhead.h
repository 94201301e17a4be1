#pragma once
// The pictures of a playing story, read and scaled on a worker before their moment: the
// next picture is asked for as soon as the one before it shows (and after a jump), so that
// when its moment comes it only has to be put on screen. Neither the screen nor the sound
// it feeds waits for a photo to be decoded, however large it is or far away its share.
#include "formats/PictureFile.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

// A picture read for a box: whether its file was there, and what reading it gave.
struct AheadPicture {
    bool exists = false;
    LoadedPicture picture;
};

class PictureAhead : public QObject {
    Q_OBJECT
public:
    explicit PictureAhead(QObject* parent = nullptr);

    // Begins reading the picture for a box of this size on a worker, unless it is held
    // or being read already.
    void prepare(const QString& path, const QSize& box);
    // The picture once it has been read for that box; none while it is being read, or
    // when it was never asked for. A held picture stays until it is pushed out by newer
    // ones or forgotten.
    std::optional<AheadPicture> ready(const QString& path, const QSize& box) const;
    bool reading(const QString& path, const QSize& box) const;
    // Holds a picture that was read elsewhere (the story's first, read as it loads).
    void keep(const QString& path, const QSize& box, const AheadPicture& picture);
    // Lets go of every held picture (a new story); readings under way are dropped.
    void forget();

    // How many read pictures are held at most: the one on screen, the next, and a few
    // that a jump back may want again.
    static constexpr int MostHeld = 4;

signals:
    // A picture asked for has been read (it is now ready()).
    void pictureReady(const QString& path);

private:
    struct Key {
        QString path;
        QSize box;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.path, key.box.width(), key.box.height()); }
    void took(const Key& key, const AheadPicture& picture, quint64 generation);
    void hold(const Key& key, const AheadPicture& picture);

    QHash<Key, AheadPicture> m_held;
    QList<Key> m_order;    // oldest first
    QList<Key> m_reading;
    quint64 m_generation = 0;   // readings of an older generation are dropped
};
