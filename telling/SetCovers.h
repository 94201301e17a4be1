#pragma once
// The small picture beside each picture set's name in the telling screen's list, so that a
// child who cannot read yet chooses a set by its picture. Covers are read through the
// bounded picture reader and the desktop's thumbnail cache at the size they are shown
// at, in the background: the list is there and answers keys at once, and each picture
// takes its place as it is read.
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>

// How many of a set's first pictures are tried before it gets the plain card.
constexpr int SetCoverTries = 3;

// The picture that stands for the set in setFolder: the first of its first few pictures
// that can be read, at no more than box; a null image when none can be read.
QImage LoadSetCover(const QString& setFolder, const QSize& box);

// A plain card for a set with no picture that can be read (or not read yet).
QImage SetCoverPlaceholder(const QSize& box);

class SetCoverLoader : public QObject {
    Q_OBJECT
public:
    explicit SetCoverLoader(QObject* parent = nullptr);
    ~SetCoverLoader() override;
    // Reads the covers of these set folders, in the background; a reading under way is
    // dropped.
    void Load(const QStringList& setFolders, const QSize& box);
    // Stops reading (the covers not read yet never come).
    void Cancel();

signals:
    // The cover of the set at this place in the list given; a null image when none of
    // its pictures can be read.
    void coverRead(int index, const QImage& cover);
    void allRead();

private:
    QFutureWatcher<QImage> m_watcher;
};
