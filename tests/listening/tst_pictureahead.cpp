// The pictures of a playing story read ahead on a worker: nothing is read on the caller's
// thread, a picture is ready (at the size it is shown at) once its reading is told, a
// missing or damaged file is told as such, a few pictures are held and the oldest let
// go, and a new story drops what was being read for the old one.
#include "listening/PictureAhead.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestPictureAhead : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString picture(const QString& name, QSize size, QColor colour) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        image.save(path, "JPG", 95);
        return path;
    }

private slots:
    void readOnAWorker_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QSize>("decoded");   // for a box of 600 x 425
        QTest::newRow("a photo, read at the size shown") << "photo" << true << true << QSize(567, 425);
        QTest::newRow("a small picture, never made larger") << "small" << true << true << QSize(40, 30);
        QTest::newRow("a damaged file") << "damaged" << true << false << QSize();
        QTest::newRow("no file") << "missing" << false << false << QSize();
    }
    void readOnAWorker()
    {
        QFETCH(QString, kind);
        QFETCH(bool, exists);
        QFETCH(bool, ok);
        QFETCH(QSize, decoded);
        QString path = m_dir.filePath(kind + ".jpg");
        if (kind == "photo") path = picture("photo.jpg", {4000, 3000}, Qt::red);
        if (kind == "small") path = picture("small.jpg", {40, 30}, Qt::green);
        if (kind == "damaged") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xFF\xD8\xFF\xE0 not a picture at all", 26));
        }
        const QSize box(600, 425);
        PictureAhead ahead;
        QSignalSpy told(&ahead, &PictureAhead::pictureReady);
        ahead.prepare(path, box);
        // Not read here: nothing is ready until the worker is done.
        QVERIFY(!ahead.ready(path, box));
        QVERIFY(ahead.reading(path, box));
        ahead.prepare(path, box);   // asked again while being read: read once
        QVERIFY(told.wait(10000));
        QTest::qWait(100);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), path);
        const std::optional<AheadPicture> read = ahead.ready(path, box);
        QVERIFY(read);
        QVERIFY(!ahead.reading(path, box));
        QCOMPARE(read->exists, exists);
        QCOMPARE(read->picture.ok(), ok);
        if (ok) QCOMPARE(read->picture.image.size(), decoded);
        if (exists && !ok) QVERIFY(!read->picture.problem.isEmpty());
        // Another box is another reading.
        QVERIFY(!ahead.ready(path, QSize(240, 170)));
    }

    // A few pictures are held; the oldest goes first, and one held is never read again.
    void holdsTheLatestFew()
    {
        PictureAhead ahead;
        QSignalSpy told(&ahead, &PictureAhead::pictureReady);
        const QSize box(240, 170);
        QStringList paths;
        for (int i = 0; i <= PictureAhead::MostHeld; ++i) {
            paths << picture(QString("held%1.jpg").arg(i), {320, 240}, QColor(i * 40, 100, 200));
            ahead.prepare(paths.last(), box);
            QTRY_COMPARE(told.size(), i + 1);
        }
        QVERIFY(!ahead.ready(paths.first(), box));
        for (int i = 1; i <= PictureAhead::MostHeld; ++i) QVERIFY(ahead.ready(paths[i], box));
        ahead.prepare(paths.last(), box);
        QVERIFY(!ahead.reading(paths.last(), box));
        // One kept from elsewhere is held the same way.
        const QString kept = picture("kept.jpg", {320, 240}, Qt::blue);
        ahead.keep(kept, box, AheadPicture{true, LoadPictureFile(kept, box)});
        QVERIFY(ahead.ready(kept, box));
        QVERIFY(!ahead.ready(paths[1], box));
    }

    // A new story: nothing held, and a reading under way for the old one is not told.
    void forgetDropsEverything()
    {
        PictureAhead ahead;
        QSignalSpy told(&ahead, &PictureAhead::pictureReady);
        const QSize box(600, 425);
        const QString first = picture("first.jpg", {800, 600}, Qt::yellow);
        ahead.prepare(first, box);
        QVERIFY(told.wait(10000));
        const QString second = picture("second.jpg", {4000, 3000}, Qt::cyan);
        ahead.prepare(second, box);
        ahead.forget();
        QVERIFY(!ahead.ready(first, box));
        QVERIFY(!ahead.reading(second, box));
        QTest::qWait(1500);
        QCOMPARE(told.size(), 1);
        QVERIFY(!ahead.ready(second, box));
    }
};

QTEST_GUILESS_MAIN(TestPictureAhead)
#include "tst_pictureahead.moc"
