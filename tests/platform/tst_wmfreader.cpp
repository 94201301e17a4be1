// Windows metafiles drawn through our own drawing functions: shapes, text and bitmaps
// land where the metafile puts them, at the size asked for; damaged metafiles give a
// problem and never crash or hang.
#include "formats/PictureFile.h"
#include "platform/wmf/WmfReader.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WmfBuilder.h"

#include <QtTest>

namespace {

// A 1000 x 1000 unit drawing: a red square top left, a blue circle bottom right, a green
// triangle top right, a yellow bitmap bottom left, and a black line across the middle.
WmfBuilder FourShapes(int unitsPerInch)
{
    WmfBuilder w(QRect(0, 0, 1000, 1000), unitsPerInch);
    const int none = w.pen(Qt::black, 1, 5);
    w.select(none);
    const int red = w.brush(Qt::red);
    w.select(red);
    w.rectangle(QRect(100, 100, 300, 300));
    const int blue = w.brush(Qt::blue);
    w.select(blue);
    w.ellipse(QRect(600, 600, 300, 300));
    const int green = w.brush(QColor(0, 160, 0));
    w.select(green);
    w.polygon({{550, 400}, {950, 400}, {750, 50}});
    QImage yellow(2, 2, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    w.bitmap(yellow, QRect(100, 600, 300, 300));
    const int thick = w.pen(Qt::black, 20);
    w.select(thick);
    w.line({0, 500}, {1000, 500});
    return w;
}

QRgb At(const QImage& image, double fx, double fy)
{
    return image.pixel(int(fx * image.width()), int(fy * image.height()));
}

} // namespace

class TestWmfReader : public QObject {
    Q_OBJECT
    ScratchFiles m_files;

private slots:
    void drawsShapesWhereTheyBelong_data()
    {
        QTest::addColumn<int>("unitsPerInch");
        QTest::addColumn<QSize>("fitInto");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("drawn");
        // 1000 units at 250 an inch are 4 inches: 384 pixels at 96 dots an inch.
        QTest::newRow("own size") << 250 << QSize() << QSize(384, 384) << QSize(384, 384);
        QTest::newRow("thumbnail") << 250 << QSize(120, 120) << QSize(384, 384) << QSize(120, 120);
        QTest::newRow("main box: drawn large") << 250 << QSize(600, 425) << QSize(384, 384) << QSize(425, 425);
        QTest::newRow("tiny picture in the main box") << 5000 << QSize(600, 425) << QSize(19, 19) << QSize(425, 425);
    }
    void drawsShapesWhereTheyBelong()
    {
        QFETCH(int, unitsPerInch);
        QFETCH(QSize, fitInto);
        QFETCH(QSize, size);
        QFETCH(QSize, drawn);
        const LoadedPicture p = LoadPictureFile(m_files.write("shapes.wmf", FourShapes(unitsPerInch).bytes()), fitInto);
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QCOMPARE(p.size, size);
        QCOMPARE(p.image.size(), drawn);
        const QImage& i = p.image;
        QVERIFY(Near(At(i, 0.25, 0.25), Qt::red));
        QVERIFY(Near(At(i, 0.75, 0.75), Qt::blue));
        QVERIFY(Near(At(i, 0.75, 0.3), QColor(0, 160, 0)));
        QVERIFY(Near(At(i, 0.25, 0.75), Qt::yellow));
        QVERIFY(Near(At(i, 0.5, 0.5), Qt::black, 80));
        // Outside the shapes the paper stays white: the circle's corner box, the corners.
        QVERIFY(Near(At(i, 0.62, 0.62), Qt::white));
        QVERIFY(Near(At(i, 0.03, 0.03), Qt::white));
        QVERIFY(Near(At(i, 0.97, 0.97), Qt::white));
        QVERIFY(Near(At(i, 0.6, 0.1), Qt::white));   // beside the triangle's tip
    }

    void plainMetafileWithoutPlaceableHeader()
    {
        const LoadedPicture p = LoadPictureFile(m_files.write("plain.wmf", FourShapes(0).bytes()), QSize(200, 200));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QVERIFY(p.size.width() > 0 && p.size.height() > 0);
        QVERIFY(Near(At(p.image, 0.25, 0.25), Qt::red));
        QVERIFY(Near(At(p.image, 0.75, 0.75), Qt::blue));
    }

    void recognisedByContentUnderAnyName()
    {
        const LoadedPicture p = LoadPictureFile(m_files.write("drawing.gif", FourShapes(250).bytes()), QSize(100, 100));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QVERIFY(Near(At(p.image, 0.25, 0.25), Qt::red));
    }

    void arcsTextAndHatches()
    {
        WmfBuilder w(QRect(0, 0, 1000, 1000), 250);
        w.select(w.pen(Qt::black, 1, 5));
        w.select(w.brush(Qt::magenta));
        // The quarter of the circle from the ray to the right, anticlockwise, to the ray up.
        w.pie(QRect(0, 0, 1000, 1000), {1000, 500}, {500, 0});
        w.select(w.brush(Qt::blue, 2, 4));   // blue cross hatch
        w.rectangle(QRect(50, 550, 400, 400));
        w.select(w.font(120));
        w.textColour(Qt::darkGreen);
        w.transparentText();
        w.text({550, 700}, "WWWW");
        const LoadedPicture p = LoadPictureFile(m_files.write("pie.wmf", w.bytes()), QSize(400, 400));
        QVERIFY2(p.ok(), qPrintable(p.problem));
        QVERIFY(Near(At(p.image, 0.7, 0.3), Qt::magenta));
        QVERIFY(Near(At(p.image, 0.3, 0.3), Qt::white));   // the other quarters stay empty
        // The hatched square holds both blue lines and white gaps.
        int blue = 0, white = 0, textPixels = 0;
        for (int y = 240; y < 360; ++y)
            for (int x = 40; x < 160; ++x) {
                blue += Near(p.image.pixel(x, y), Qt::blue, 60);
                white += Near(p.image.pixel(x, y), Qt::white, 30);
            }
        QVERIFY(blue > 200);
        QVERIFY(white > 2000);
        // The text hangs below and to the right of its point (0.55, 0.7), as text does
        // when its alignment is left alone.
        for (int y = int(0.7 * 400); y < int(0.95 * 400); ++y)
            for (int x = int(0.55 * 400); x < 400; ++x) textPixels += Near(p.image.pixel(x, y), Qt::darkGreen, 70);
        QVERIFY2(textPixels > 100, qPrintable(QString::number(textPixels)));
        for (int y = int(0.45 * 400); y < int(0.69 * 400); ++y)
            for (int x = 0; x < 400; ++x) QVERIFY(!Near(p.image.pixel(x, y), Qt::darkGreen, 30));
    }

    void damagedMetafilesGiveAProblem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problemHas");
        const QByteArray good = FourShapes(250).bytes();
        QTest::newRow("cut in the middle") << good.left(good.size() / 2) << "damaged";
        QTest::newRow("headers only") << good.left(22 + 18) << "damaged";
        QTest::newRow("placeable header only") << good.left(22) << "";

        WmfBuilder zero(QRect(0, 0, 100, 100), 100);
        zero.raw(0, 0x041B, {10, 10, 0, 0});   // a record claiming no length at all
        QTest::newRow("record of no length") << zero.bytes() << "damaged";

        WmfBuilder endless(QRect(0, 0, 100, 100), 100);
        endless.raw(0x7FFFFFFF, 0x0324, {3, 0, 0});
        QTest::newRow("record longer than the file") << endless.bytes() << "damaged";

        WmfBuilder shortPolygon(QRect(0, 0, 100, 100), 100);
        shortPolygon.raw(5, 0x0324, {65535, 1});   // 65535 points promised, none given
        QTest::newRow("polygon short of its points") << shortPolygon.bytes() << "";

        WmfBuilder huge(QRect(0, 0, 32000, 32000), 1);   // 32000 inches across
        QTest::newRow("huge declared size") << huge.bytes() << "too big";

        WmfBuilder bigBitmap(QRect(0, 0, 100, 100), 100);
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(Qt::red);
        bigBitmap.bitmap(dot, QRect(0, 0, 100, 100));
        QByteArray bomb = bigBitmap.bytes();
        const int dib = int(bomb.indexOf(QByteArray::fromHex("28000000")));   // the bitmap's header
        qToLittleEndian<quint32>(60000, bomb.data() + dib + 4);
        qToLittleEndian<quint32>(60000, bomb.data() + dib + 8);
        QTest::newRow("bitmap declaring 60000 x 60000") << bomb << "";

        QByteArray badSum = good;
        badSum[6] = char(0x55);   // the placeable header no longer matches its checksum
        QTest::newRow("placeable header with wrong checksum") << badSum << "";
    }
    void damagedMetafilesGiveAProblem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problemHas);
        const QString path = m_files.write("bad.wmf", bytes);
        for (const QSize& fit : {QSize(120, 120), QSize()}) {
            const LoadedPicture p = LoadPictureFile(path, fit);
            if (problemHas.isEmpty() && p.ok()) {
                // Some damage can be drawn past: then the picture is whole and sensible.
                QVERIFY(!p.image.isNull());
                QVERIFY(p.image.width() <= 32768 && p.image.height() <= 32768);
                continue;
            }
            QVERIFY(!p.ok());
            QVERIFY(p.image.isNull());
            QVERIFY2(p.problem.contains(problemHas, Qt::CaseInsensitive), qPrintable(p.problem));
        }
    }

    void recognition_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wmf");
        QTest::newRow("placeable") << FourShapes(250).bytes() << true;
        QTest::newRow("plain") << FourShapes(0).bytes() << true;
        QTest::newRow("text") << QByteArray("Once upon a time, a metafile was here.") << false;
        QTest::newRow("short") << QByteArray::fromHex("d7cdc69a") << false;
        QTest::newRow("bmp") << QByteArray("BM") + QByteArray(60, '\0') << false;
    }
    void recognition()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wmf);
        QCOMPARE(LooksLikeWmf(bytes), wmf);
    }
};

QTEST_MAIN(TestWmfReader)
#include "tst_wmfreader.moc"
