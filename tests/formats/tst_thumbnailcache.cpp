// Thumbnails kept in the desktop's thumbnail cache: where an entry goes and what it
// holds, that a row seen before comes from the cache, and that an entry no longer
// matching its file (or not made for it) is never shown.
#include "formats/ThumbnailCache.h"
#include "tests/support/TestPictures.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QtTest>
#include <sys/stat.h>

namespace {

int Mode(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

class TestThumbnailCache : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_cache;

    QString Picture(const QString& name, const QImage& image, const QDateTime& mtime)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "JPEG")) qFatal("cannot write %s", qPrintable(name));
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(mtime, QFileDevice::FileModificationTime)) qFatal("mtime");
        return path;
    }

    // Paints the cached entry green, keeping everything it says about its file.
    static void PaintEntryGreen(const QString& entry)
    {
        QImage cached(entry);
        QVERIFY(!cached.isNull());
        QImage green(cached.size(), QImage::Format_RGB32);
        green.fill(Qt::green);
        for (const QString& key : cached.textKeys()) green.setText(key, cached.text(key));
        QVERIFY(green.save(entry, "PNG"));
    }

private slots:
    void init()
    {
        m_cache = m_dir.filePath(QStringLiteral("cache-%1").arg(QDateTime::currentMSecsSinceEpoch()));
        qputenv("XDG_CACHE_HOME", m_cache.toUtf8());
    }

    void entryIsTheDesktopsFormat()
    {
        const QDateTime mtime = QDateTime::fromSecsSinceEpoch(1700000000);
        const QString path = Picture(QStringLiteral("a photo.jpg"), Halves(1600, 1200), mtime);
        const LoadedPicture p = LoadThumbnail(path, QSize(120, 120));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QCOMPARE(p.size, QSize(1600, 1200));
        QCOMPARE(p.image.size(), QSize(120, 90));

        const QByteArray uri = "file://" + QUrl::toPercentEncoding(path, "/");
        QCOMPARE(uri, QUrl::fromLocalFile(path).toEncoded());
        const QString entry = m_cache + "/thumbnails/normal/"
                              + QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
        QCOMPARE(ThumbnailCache::EntryPath(path), entry);
        QVERIFY(QFile::exists(entry));
        QCOMPARE(QImageReader(entry).format(), QByteArray("png"));
        const QImage stored(entry);
        QCOMPARE(stored.text("Thumb::URI"), QString::fromUtf8(uri));
        QCOMPARE(stored.text("Thumb::MTime"), QStringLiteral("1700000000"));
        QCOMPARE(stored.text("Thumb::Size"), QString::number(QFileInfo(path).size()));
        QCOMPARE(stored.text("Thumb::Image::Width"), QStringLiteral("1600"));
        QCOMPARE(stored.text("Thumb::Image::Height"), QStringLiteral("1200"));
        QCOMPARE(stored.size(), QSize(128, 96));   // a "normal" thumbnail: 128 at most
        QVERIFY(Near(stored.pixel(5, 48), Qt::red));
        QVERIFY(Near(stored.pixel(122, 48), Qt::blue));
        // Private to the user, as the desktop keeps them.
        QCOMPARE(Mode(entry), 0600);
        QCOMPARE(Mode(m_cache + "/thumbnails/normal"), 0700);
        QCOMPARE(Mode(m_cache + "/thumbnails"), 0700);
    }

    // A second read is the cached entry (painted green here to tell it apart), as long
    // as the file is unchanged; a changed file is decoded again and its entry remade.
    void secondReadComesFromTheCache_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << QString();
        QTest::newRow("new modification time") << QStringLiteral("mtime");
        QTest::newRow("same time, another size") << QStringLiteral("size");
        QTest::newRow("entry made for another file") << QStringLiteral("uri");
        QTest::newRow("entry without the picture's size") << QStringLiteral("nosize");
    }
    void secondReadComesFromTheCache()
    {
        QFETCH(QString, change);
        const QDateTime mtime = QDateTime::fromSecsSinceEpoch(1700000000);
        const QString path = Picture(QStringLiteral("b.jpg"), Halves(800, 600), mtime);
        QVERIFY(LoadThumbnail(path, QSize(120, 120)).ok());
        const QString entry = ThumbnailCache::EntryPath(path);
        const qint64 sizeBefore = QFileInfo(path).size();
        PaintEntryGreen(entry);
        if (change == "mtime") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(mtime.addSecs(60), QFileDevice::FileModificationTime));
        } else if (change == "size") {
            Picture(QStringLiteral("b.jpg"), Halves(1600, 1200), mtime);
            QVERIFY(QFileInfo(path).size() != sizeBefore);
        } else if (change == "uri" || change == "nosize") {
            QImage cached(entry);
            if (change == "uri") cached.setText("Thumb::URI", "file:///elsewhere/b.jpg");
            QImage copy(cached.size(), cached.format());
            copy.fill(Qt::green);
            for (const QString& key : cached.textKeys())
                if (change != "nosize" || !key.startsWith("Thumb::Image::")) copy.setText(key, cached.text(key));
            QVERIFY(copy.save(entry, "PNG"));
        }
        const LoadedPicture p = LoadThumbnail(path, QSize(120, 120));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QCOMPARE(p.image.size(), QSize(120, 90));
        const bool fromCache = change.isEmpty();
        QCOMPARE(Near(p.image.pixel(60, 45), Qt::green), fromCache);
        if (!fromCache) {
            QVERIFY(Near(p.image.pixel(3, 45), Qt::red));
            // The entry was made again for the file as it is now.
            const QImage remade(entry);
            QCOMPARE(remade.text("Thumb::URI"), QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded()));
            QCOMPARE(remade.text("Thumb::MTime"), QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch()));
            QVERIFY(Near(remade.pixel(3, 45), Qt::red));
        }
    }

    // Smaller boxes are scaled from the entry; larger ones, whole pictures and pictures
    // that cannot be read leave the cache alone.
    void onlyThumbnailsAreKept()
    {
        const QString path = Picture(QStringLiteral("c.jpg"), Halves(900, 1200), QDateTime::currentDateTime());
        const LoadedPicture small = LoadThumbnail(path, QSize(60, 60));
        QCOMPARE(small.image.size(), QSize(45, 60));
        QCOMPARE(small.size, QSize(900, 1200));
        QVERIFY(QFile::exists(ThumbnailCache::EntryPath(path)));

        const QString other = Picture(QStringLiteral("d.jpg"), Halves(900, 1200), QDateTime::currentDateTime());
        const LoadedPicture large = LoadThumbnail(other, QSize(600, 425));
        QCOMPARE(large.image.size(), QSize(319, 425));
        QVERIFY(LoadThumbnail(other, QSize()).ok());
        QVERIFY(!QFile::exists(ThumbnailCache::EntryPath(other)));

        const QString damaged = m_dir.filePath("damaged.jpg");
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));   // headers cut short
        f.close();
        const LoadedPicture bad = LoadThumbnail(damaged, QSize(120, 120));
        QVERIFY(!bad.ok());
        QVERIFY(!bad.problem.isEmpty());
        QVERIFY(!QFile::exists(ThumbnailCache::EntryPath(damaged)));
        QVERIFY(LoadThumbnail(m_dir.filePath("missing.jpg"), QSize(120, 120)).problem.contains("could not be found"));
    }

    // The cache folder: XDG_CACHE_HOME when absolute, otherwise ~/.cache; a cache that
    // cannot be written is passed over and the picture still shows.
    void cacheFolder()
    {
        QCOMPARE(ThumbnailCache::Folder(), m_cache + "/thumbnails");
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", m_dir.filePath("home").toUtf8());
        qputenv("XDG_CACHE_HOME", "relative/cache");
        QCOMPARE(ThumbnailCache::Folder(), m_dir.filePath("home/.cache/thumbnails"));
        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(ThumbnailCache::Folder(), m_dir.filePath("home/.cache/thumbnails"));
        qputenv("HOME", home);

        QFile blocker(m_dir.filePath("a-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_CACHE_HOME", blocker.fileName().toUtf8());
        const QString path = Picture(QStringLiteral("e.jpg"), Halves(800, 600), QDateTime::currentDateTime());
        const LoadedPicture p = LoadThumbnail(path, QSize(120, 120));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QCOMPARE(p.image.size(), QSize(120, 90));
    }
};

QTEST_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
