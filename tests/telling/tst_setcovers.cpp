// The small pictures beside the set names in the telling screen's list: which picture
// stands for a set, read at the size it is shown at through the shared picture reader
// and thumbnail cache, and the background reading of many sets.
#include "formats/ThumbnailCache.h"
#include "telling/SetCovers.h"
#include "tests/support/ExifJpeg.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QSize Box(96, 72);

QImage Filled(QColor colour, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QRgb Centre(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }
}

class TestSetCovers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The thumbnail cache of the test's own.
        QVERIFY(m_cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    }

    // Files are given as name=colour; a colour "damaged" writes a file that is no picture.
    void coverIsTheFirstPictureThatCanBeRead_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");   // the cover's colour; empty: none
        QTest::newRow("first one") << QStringList{"a.jpg=red", "b.jpg=green"} << "red";
        QTest::newRow("first damaged") << QStringList{"a.jpg=damaged", "b.bmp=green"} << "green";
        QTest::newRow("name order, case ignored") << QStringList{"B.bmp=blue", "a.jpg=green"} << "green";
        QTest::newRow("hidden and other files passed over")
            << QStringList{".a.jpg=red", "a notes.txt=red", "b.bmp=blue"} << "blue";
        QTest::newRow("none can be read") << QStringList{"a.jpg=damaged", "b.bmp=damaged"} << "";
        QTest::newRow("no pictures") << QStringList{} << "";
        QTest::newRow("only the first few are tried")
            << QStringList{"a.jpg=damaged", "b.jpg=damaged", "c.jpg=damaged", "d.jpg=green"} << "";
    }
    void coverIsTheFirstPictureThatCanBeRead()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString set = dir.filePath("Animals.storypics");
        QVERIFY(QDir().mkpath(set));
        for (const QString& file : files) {
            const QString name = file.section('=', 0, 0);
            const QString colour = file.section('=', 1);
            if (colour == "damaged") {
                WriteBytes(set + "/" + name, QByteArray("not a picture at all ").repeated(40));
            } else if (name.endsWith(".txt")) {
                WriteBytes(set + "/" + name, JpegBytes(Filled(QColor(colour))));   // a picture, by another name
            } else {
                QVERIFY(Filled(QColor(colour)).save(set + "/" + name));
            }
        }
        const QImage cover = LoadSetCover(set, Box);
        if (expected.isEmpty()) {
            QVERIFY(cover.isNull());
            return;
        }
        QVERIFY(!cover.isNull());
        QVERIFY2(Near(Centre(cover), QColor(expected)), qPrintable(QColor(Centre(cover)).name()));
        // Never larger than it is shown at.
        QVERIFY(cover.width() <= Box.width() && cover.height() <= Box.height());
    }

    // A large camera photo is not decoded whole: its cover is the camera's own thumbnail
    // (green here, while the photo is red), at the size shown, and it is kept in the
    // thumbnail cache that the desktop and the thumbnail row share.
    void cameraPhotoGivesItsOwnThumbnailAndIsCached()
    {
        QTemporaryDir dir;
        const QString set = dir.filePath("Holiday.storypics");
        const QString photo = set + "/beach.jpg";
        WriteBytes(photo, WithExifThumbnail(JpegBytes(Filled(Qt::red, QSize(4000, 3000))),
                                            JpegBytes(Filled(Qt::green, QSize(160, 120)))));
        QVERIFY(!QFile::exists(ThumbnailCache::EntryPath(photo)));
        const QImage cover = LoadSetCover(set, Box);
        QVERIFY(!cover.isNull());
        QCOMPARE(cover.size(), Box);
        QVERIFY2(Near(Centre(cover), Qt::green), qPrintable(QColor(Centre(cover)).name()));
        QVERIFY(QFile::exists(ThumbnailCache::EntryPath(photo)));
        // Read again, it comes from the cache just the same.
        QCOMPARE(LoadSetCover(set, Box).size(), Box);
    }

    void placeholderIsAPlainCardOfTheSizeShown()
    {
        const QImage card = SetCoverPlaceholder(Box);
        QCOMPARE(card.size(), Box);
        QVERIFY(Near(Centre(card), QColor(255, 250, 235), 8));
        QVERIFY(!Near(card.pixel(0, 0), QColor(255, 250, 235), 8));   // its edge
    }

    // Many sets are read in the background; each cover comes for its own place in the
    // list, and a set with nothing to show comes as no picture.
    void loaderGivesEverySetItsCoverInPlace()
    {
        QTemporaryDir dir;
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, QColor()};
        QStringList sets;
        for (int i = 0; i < 40; ++i) {
            const QString set = dir.filePath(QString("Set %1.storypics").arg(i, 2, 10, QChar('0')));
            QVERIFY(QDir().mkpath(set));
            const QColor c = colours[i % colours.size()];
            if (c.isValid()) QVERIFY(Filled(c, QSize(300 + i, 200)).save(set + "/1.jpg"));
            sets << set;
        }
        SetCoverLoader loader;
        QSignalSpy covers(&loader, &SetCoverLoader::coverRead);
        QSignalSpy done(&loader, &SetCoverLoader::allRead);
        loader.Load(sets, Box);
        QVERIFY(done.wait(60000));
        QCOMPARE(covers.size(), sets.size());
        QSet<int> seen;
        for (const QList<QVariant>& c : covers) {
            const int index = c.at(0).toInt();
            const QImage cover = c.at(1).value<QImage>();
            seen << index;
            const QColor want = colours[index % colours.size()];
            if (!want.isValid()) {
                QVERIFY2(cover.isNull(), qPrintable(QString::number(index)));
                continue;
            }
            QVERIFY2(!cover.isNull() && Near(Centre(cover), want), qPrintable(QString::number(index)));
        }
        QCOMPARE(seen.size(), sets.size());
    }

    // A new list drops the reading of the old one: only the new list's covers come.
    void newListDropsTheOldReading()
    {
        QTemporaryDir dir;
        QStringList many, one;
        for (int i = 0; i < 30; ++i) {
            const QString set = dir.filePath(QString("Old %1.storypics").arg(i));
            QVERIFY(QDir().mkpath(set));
            QVERIFY(Filled(Qt::red, QSize(400, 300 + i)).save(set + "/1.jpg"));
            many << set;
        }
        const QString set = dir.filePath("New.storypics");
        QVERIFY(QDir().mkpath(set));
        QVERIFY(Filled(Qt::blue).save(set + "/1.jpg"));
        one << set;
        SetCoverLoader loader;
        QSignalSpy covers(&loader, &SetCoverLoader::coverRead);
        QSignalSpy done(&loader, &SetCoverLoader::allRead);
        loader.Load(many, Box);
        loader.Load(one, Box);
        QVERIFY(done.wait(60000));
        QTest::qWait(200);   // anything of the old reading still on its way would come now
        QCOMPARE(covers.size(), 1);
        QCOMPARE(covers.first().at(0).toInt(), 0);
        QVERIFY(Near(Centre(covers.first().at(1).value<QImage>()), Qt::blue));
    }

private:
    QTemporaryDir m_cache;
};

QTEST_MAIN(TestSetCovers)
#include "tst_setcovers.moc"
