// The JPEG writer: its result bits, what it writes (read back), and that a failed write
// leaves nothing half-written behind.
#include "formats/PictureFile.h"
#include "platform/jpeg/JpegWriter.h"

#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// Four solid quarters: red top left, green bottom left, blue top right and yellow bottom right.
// For 40×30 the split falls at x 20 and y 15. Flat areas survive JPEG almost unchanged, so a point
// well inside a quarter can be compared closely.
QImage Quarters(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(255, 0, 0) : qRgb(0, 160, 0))
                                           : (y < h / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return image;
}

// The sum of the absolute channel differences, from 0 for equal colours to 765 for black against
// white.
int ColourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes writes of this process fail once a file grows past a few kilobytes, as on a
// full disk, and puts things back when it goes.
class FileSizeCap {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process; the old limit and handler are kept to be restored by the destructor.
    FileSizeCap()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = m_old;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft limit again without privilege.
        cap.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// m_dir serves the slots that do not need a folder of their own.
class TestJpegWriter : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The rows show the result as bits joined by OR: 1 for an empty picture, 2 for a quality
    // outside 1 to 100, and 4 for a path that cannot be written. So an empty picture with quality
    // 200 gives 1+2 = 3, and everything wrong gives 7.
    void resultBits_data()
    {
        QTest::addColumn<bool>("emptyPicture");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("where");   // "folder", "missing folder", "is a folder", "no path"
        QTest::addColumn<int>("result");
        QTest::newRow("written") << false << 100 << "folder" << 0;
        QTest::newRow("lowest quality") << false << 1 << "folder" << 0;
        QTest::newRow("empty picture") << true << 100 << "folder" << 1;
        QTest::newRow("quality 0") << false << 0 << "folder" << 2;
        QTest::newRow("quality 101") << false << 101 << "folder" << 2;
        QTest::newRow("quality negative") << false << -5 << "folder" << 2;
        QTest::newRow("empty and bad quality") << true << 200 << "folder" << 3;
        QTest::newRow("missing folder") << false << 100 << "missing folder" << 4;
        QTest::newRow("path is a folder") << false << 100 << "is a folder" << 4;
        QTest::newRow("no path") << false << 100 << "no path" << 4;
        QTest::newRow("bad quality, missing folder") << false << 0 << "missing folder" << 6;
        QTest::newRow("everything wrong") << true << 0 << "missing folder" << 7;
    }
    void resultBits()
    {
        QFETCH(bool, emptyPicture);
        QFETCH(int, quality);
        QFETCH(QString, where);
        QFETCH(int, result);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        const QString path = where == "folder"         ? dir.filePath("000000.jpg")
                             : where == "missing folder" ? dir.filePath("gone/000000.jpg")
                             : where == "is a folder"    ? dir.filePath("sub")
                                                         : QString();
        const QImage picture = emptyPicture ? QImage() : Quarters(40, 30);
        QCOMPARE(SavePictureAsJpegSilent(picture, path, quality), result);
        // Written exactly when the result is 0; nothing else is ever left in the folder.
        const QStringList expected = result == 0 ? QStringList{"000000.jpg", "sub"} : QStringList{"sub"};
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 expected);
    }

    void writtenPictureReadsBack()
    {
        const QImage picture = Quarters(600, 425);
        const QString path = m_dir.filePath("000010.jpg");
        QCOMPARE(SavePictureAsJpegSilent(picture, path, 100), 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A JPEG begins with the start-of-image marker FF D8, followed by the FF of the next
        // marker.
        QVERIFY(f.read(3) == QByteArray("\xFF\xD8\xFF"));
        const LoadedPicture back = LoadPictureFile(path);
        QVERIFY2(back.ok(), qPrintable(back.problem));
        QCOMPARE(back.image.size(), picture.size());
        // The points lie inside each quarter: at 600×425 the split is at x 300 and y 212, so (500,
        // 300) is inside the yellow quarter.
        for (const QPoint p : {QPoint(100, 100), QPoint(500, 100), QPoint(100, 300), QPoint(500, 300)})
            QVERIFY(ColourDistance(back.image.pixel(p), picture.pixel(p)) < 12);
    }

    void qualityIsUsed()
    {
        QImage noisy(300, 200, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        QCOMPARE(SavePictureAsJpegSilent(noisy, m_dir.filePath("q100.jpg"), 100), 0);
        QCOMPARE(SavePictureAsJpegSilent(noisy, m_dir.filePath("q20.jpg"), 20), 0);
        QVERIFY(QFileInfo(m_dir.filePath("q100.jpg")).size() > 2 * QFileInfo(m_dir.filePath("q20.jpg")).size());
    }

    void transparencyGoesOnWhite()
    {
        QImage clear(20, 20, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        const QString path = m_dir.filePath("clear.jpg");
        QCOMPARE(SavePictureAsJpegSilent(clear, path, 100), 0);
        // Transparent pixels are written on white, so the centre reads back as nearly white.
        QVERIFY(ColourDistance(LoadPictureFile(path).image.pixel(10, 10), qRgb(255, 255, 255)) < 6);
    }

    void failedWriteKeepsTheOldPicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("000000.jpg");
        QCOMPARE(SavePictureAsJpegSilent(Quarters(40, 30), path, 100), 0);
        const QByteArray before = Contents(path);
        // 800×600 noise at quality 100 is far larger than the 4096-byte cap, so the write fails
        // partway.
        QImage noisy(800, 600, QImage::Format_RGB32);
        quint32 seed = 11;
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        int result = 0;
        {
            FileSizeCap full;   // the disk fills up part of the way through
            result = SavePictureAsJpegSilent(noisy, path, 100);
        }
        QCOMPARE(result, 4);
        // The failed write leaves the old picture byte for byte, and no temporary file remains
        // next to it.
        QCOMPARE(Contents(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"000000.jpg"});
        // With room again, the new picture replaces the old one.
        QCOMPARE(SavePictureAsJpegSilent(noisy, path, 100), 0);
        QCOMPARE(LoadPictureFile(path).size, QSize(800, 600));
    }
};

QTEST_MAIN(TestJpegWriter)
#include "tst_jpegwriter.moc"
