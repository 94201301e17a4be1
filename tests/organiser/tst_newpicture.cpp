// A new picture as it is held and saved: the canvas for small pictures, and writing the
// picture whole as a bitmap or a JPEG file.
#include "organiser/NewPicture.h"
#include "organiser/PictureSaving.h"
#include "platform/jpeg/JpegWriter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Makes a picture of one flat colour. Format_RGB32 has no alpha channel, so every pixel is fully
// opaque.
QImage Filled(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Compares each channel on its own within the tolerance, so a lossy JPEG round trip that shifts a
// colour by a few steps still counts as a match. Alpha is not compared.
bool Near(QRgb a, QColor b, int tolerance = 8)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

QStringList AllFiles(const QString& folder)
{
    // Hidden and system entries are listed too, so any leftover temporary file from a save shows
    // up in the comparisons that expect exactly one file.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
}

class TestNewPicture : public QObject {
    Q_OBJECT
private slots:
    // By these rows a picture goes on the canvas only when it is narrower than 550 and lower than
    // 400. Reaching either limit keeps it off, as 550 x 300 and 300 x 400 show.
    void smallPicturesGoOnTheCanvas_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("canvas");
        QTest::addRow("549 x 399") << QSize(549, 399) << true;
        QTest::addRow("550 x 300") << QSize(550, 300) << false;
        QTest::addRow("300 x 400") << QSize(300, 400) << false;
        QTest::addRow("1 x 1") << QSize(1, 1) << true;
        QTest::addRow("640 x 480") << QSize(640, 480) << false;
    }
    void smallPicturesGoOnTheCanvas()
    {
        QFETCH(QSize, size);
        QFETCH(bool, canvas);
        QCOMPARE(NeedsCanvas(size), canvas);
    }

    void theCanvasHoldsThePictureInTheMiddle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("place");
        // Halves round to even: (425 - 200) / 2 = 112.5 gives 112; (600 - 549) / 2 = 25.5 gives 26.
        QTest::addRow("300 x 200") << QSize(300, 200) << QRect(150, 112, 300, 200);
        // (425 - 399) / 2 = 13 exactly, while the width gives the rounded 26.
        QTest::addRow("549 x 399") << QSize(549, 399) << QRect(26, 13, 549, 399);
        // (600 - 1) / 2 = 299.5 rounds to the even 300, and (425 - 1) / 2 = 212 exactly.
        QTest::addRow("1 x 1") << QSize(1, 1) << QRect(300, 212, 1, 1);
    }
    void theCanvasHoldsThePictureInTheMiddle()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, place);
        const QImage canvas = PutOnCanvas(Filled(size, Qt::red));
        // The canvas is 600 x 425 for each of these sizes.
        QCOMPARE(canvas.size(), QSize(600, 425));
        // Samples the canvas edges, each edge of the placed rectangle and the pixel just outside
        // it. QRect's bottom() and right() are inclusive, so for 300 x 200 placed at (150, 112)
        // they are 311 and 449.
        for (int y : {0, place.top() - 1, place.top(), place.bottom(), place.bottom() + 1, 424}) {
            for (int x : {0, place.left() - 1, place.left(), place.right(), place.right() + 1, 599}) {
                const bool inside = place.contains(x, y);
                // Everything outside the placed picture must be the white background.
                QCOMPARE(canvas.pixelColor(x, y), inside ? QColor(Qt::red) : QColor(Qt::white));
            }
        }
    }

    void transparencyIsPaintedOntoWhite()
    {
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixelColor(0, 0, Qt::blue);
        // The transparent pixels come out white and the opaque blue one keeps its colour. The
        // alpha is painted over white, not simply dropped.
        const QImage flat = OnWhite(picture);
        QVERIFY(!flat.hasAlphaChannel());
        QCOMPARE(flat.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(flat.pixelColor(3, 1), QColor(Qt::white));
    }

    void savedPicturesReadBack_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addRow("bitmap") << "bmp";
        QTest::addRow("JPEG") << "jpg";
    }
    void savedPicturesReadBack()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        // Left half blue, right half red, so the checks at x = 100 and x = 500 must find two
        // different colours.
        QImage picture = Filled(QSize(640, 480), QColor(200, 30, 40));
        for (int x = 0; x < 320; ++x)
            for (int y = 0; y < 480; ++y) picture.setPixelColor(x, y, QColor(20, 40, 220));
        const QString path = dir.filePath("000000." + extension);
        for (int round = 0; round < 2; ++round) {   // the second save replaces the first
            if (extension == "bmp") {
                QCOMPARE(SavePictureAsBitmap(picture, path), QString());
            } else {
                // The JPEG writer returns problem bits, with 0 meaning nothing went wrong. The
                // quality here is 100.
                QCOMPARE(SavePictureAsJpegSilent(picture, path, 100), 0);
            }
            // Set after the first save, so only the second save carries the black corner. After
            // the second round it changes nothing on disk.
            picture.setPixelColor(639, 479, Qt::black);
        }
        QImageReader reader(path);
        // The reader names the JPEG format "jpeg", not "jpg".
        QCOMPARE(QString(reader.format()), extension == "bmp" ? QString("bmp") : QString("jpeg"));
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(640, 480));
        // Near() and not exact equality, because the JPEG case is lossy.
        QVERIFY(Near(back.pixel(100, 100), QColor(20, 40, 220)));
        QVERIFY(Near(back.pixel(500, 100), QColor(200, 30, 40)));
        // Only the lossless bitmap can be checked for the exact black corner. Finding it proves
        // that the second save replaced the first.
        if (extension == "bmp") QCOMPARE(back.pixelColor(639, 479), QColor(Qt::black));
        QCOMPARE(AllFiles(dir.path()), QStringList{"000000." + extension});   // nothing left beside it
    }

    void anEmptyPictureIsNotSaved()
    {
        QTemporaryDir dir;
        QFile old(dir.filePath("000000.jpg"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the picture that was there");
        old.close();
        // Bit 1 of the result is the one JpegProblemList turns into "Empty Picture".
        const int result = SavePictureAsJpegSilent(QImage(), dir.filePath("000000.jpg"), 100);
        QVERIFY(result & 1);
        // The bitmap saver reports a problem as a non-empty message rather than a number.
        QVERIFY(!SavePictureAsBitmap(QImage(), dir.filePath("000000.bmp")).isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The file already at the target stays byte for byte, and no bitmap file is created beside
        // it.
        QCOMPARE(old.readAll(), QByteArray("the picture that was there"));
        QCOMPARE(AllFiles(dir.path()), QStringList{"000000.jpg"});
    }

    void theWritersProblemsInOrder_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("list");
        // Each bit maps to one line ending in a carriage return, listed in the order 1, 2, 4
        // whatever the combination. 6 is 2 + 4, and 7 is all three.
        QTest::addRow("none") << 0 << "";
        QTest::addRow("empty") << 1 << "Empty Picture\r";
        QTest::addRow("quality and file") << 6 << "Bad Quality %\rSave File Error\r";
        QTest::addRow("all three") << 7 << "Empty Picture\rBad Quality %\rSave File Error\r";
    }
    void theWritersProblemsInOrder()
    {
        QFETCH(int, result);
        QFETCH(QString, list);
        QCOMPARE(JpegProblemList(result), list);
    }

    // A folder the teacher cannot write: the picture that is there stays whole and no
    // passing file is left behind.
    void anUnwritableFolderKeepsItsPictures_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addRow("bitmap") << "bmp";
        QTest::addRow("JPEG") << "jpg";
    }
    void anUnwritableFolderKeepsItsPictures()
    {
        QFETCH(QString, format);
        // The folder lies under NobodyReachableTempRoot. The permissions below give group and
        // others read and traverse rights but no write right, so the other user can see the old
        // file yet cannot create or replace anything.
        QTemporaryDir root(NobodyReachableTempRoot() + "/fwsave-XXXXXX");
        QVERIFY(root.isValid());
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString target = root.filePath("000000." + format);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the picture that was there");
        old.close();
        QByteArray out;
        // The probe runs as the other user. Exit code 0 only says the probe itself ran; the save's
        // own result comes back in its output.
        QCOMPARE(RunAsNobody(FW_PROBE, {"savepicture", target}, &out), 0);
        // Looks for "\nsaved" rather than "saved", because "not saved" itself contains "saved".
        QVERIFY2(out.contains("not saved") && !out.contains("\nsaved"), out.constData());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the picture that was there"));
        QCOMPARE(AllFiles(root.path()), QStringList{"000000." + format});
    }

    // The disk fills up half way through the write: the picture that was there before is
    // still whole, and no part-written file is left in the folder.
    void aWriteThatFailsHalfWayLeavesNoHalfPicture_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addRow("bitmap") << "bmp";
        QTest::addRow("JPEG") << "jpg";
    }
    void aWriteThatFailsHalfWayLeavesNoHalfPicture()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString target = dir.filePath("000000." + format);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the picture that was there");
        old.close();
        QProcess probe;
        // The third argument caps the write, so the save is cut off part way through.
        probe.start(FW_PROBE, {"savepicture", target, "20000"});
        // Allows up to 60 seconds for the probe.
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(probe.readAllStandardOutput().startsWith("not saved"), "the capped write must fail");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the picture that was there"));
        QCOMPARE(AllFiles(dir.path()), QStringList{"000000." + format});

        // Without the cap the same save goes through.
        probe.start(FW_PROBE, {"savepicture", target});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("saved"));
        // The uncapped save replaces the old text file with a readable 1500 x 1000 picture.
        QCOMPARE(QImageReader(target).size(), QSize(1500, 1000));
        // Even after a successful save, no extra file remains beside the target.
        QCOMPARE(AllFiles(dir.path()), QStringList{"000000." + format});
    }
};
QTEST_MAIN(TestNewPicture)
#include "tst_newpicture.moc"
