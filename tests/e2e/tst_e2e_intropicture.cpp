// The intro's picture drawn ahead at build time (on no screen at all) is the picture the
// program would draw on the desktop's screen, pixel for pixel within rounding, at both
// the sizes it is drawn for; and the program takes it only while it is not older than
// its drawing.
#include "formats/Globals.h"
#include "widgets/ArtCache.h"
#include "app/IntroScreen.h"
#include "widgets/Fonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// How many pixels differ by more than a step of rounding in any channel.
int DifferentPixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int different = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (qAbs(qRed(p[col]) - qRed(q[col])) > 2 || qAbs(qGreen(p[col]) - qGreen(q[col])) > 2 ||
                qAbs(qBlue(p[col]) - qBlue(q[col])) > 2 || qAbs(qAlpha(p[col]) - qAlpha(q[col])) > 2)
                ++different;
    }
    return different;
}

// A 40 by 40 intro drawing in a fresh application folder's art: a rectangle of the given
// height and colour, the rest see-through.
bool DrawIntro(const QString& art, const char* colour, int height = 40)
{
    if (!QDir().mkpath(art)) return false;
    QFile f(art + QStringLiteral("/bg_intro.svg"));
    return f.open(QIODevice::WriteOnly) &&
           f.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' "
                              "height='") + QByteArray::number(height) + "' fill='" + colour + "'/></svg>") > 0;
}
}

class TestIntroPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server that the test command starts");
        InstallFontSubstitutes();
    }

    void drawnAheadAsOnTheScreen_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("ordinary screen") << 1;
        QTest::newRow("high-DPI screen") << 2;
    }
    void drawnAheadAsOnTheScreen()
    {
        QFETCH(int, ratio);
        const QString art = QStringLiteral(FW_APPDIR "/art");
        const QSize pixels = IntroScreen::WindowSize() * ratio;
        const QImage ahead =
            ArtCache::ReadPrerendered(ArtCache::PrerenderedFile(art, QStringLiteral("bg_intro"), pixels), pixels);
        QCOMPARE(ahead.size(), pixels);
        const QImage here = ArtCache::RenderSvg(art + QStringLiteral("/bg_intro.svg"), pixels);
        QCOMPARE(here.size(), pixels);
        const int different = DifferentPixels(ahead, here);
        QVERIFY2(different == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(different)));
    }

    // Taken while it is as new as its drawing; a drawing changed since is drawn anew.
    void takenOnlyWhileCurrent()
    {
        QTemporaryDir dir;
        ApplicationFolder = dir.path();
        const QString art = dir.filePath(QStringLiteral("art"));
        const QString svg = art + QStringLiteral("/bg_intro.svg");
        QVERIFY(DrawIntro(art, "red"));
        const QSize size(40, 40);
        QVERIFY(ArtCache::Prerender(art, QStringLiteral("bg_intro"), size));
        const QString ahead = ArtCache::PrerenderedFile(art, QStringLiteral("bg_intro"), size);
        // The file drawn ahead is the one shown: mark it so as to tell it from a new drawing.
        QImage marked = ArtCache::ReadPrerendered(ahead, size);
        QCOMPARE(marked.size(), size);
        marked.setPixelColor(0, 0, Qt::blue);
        QVERIFY(ArtCache::WritePrerendered(ahead, marked));
        ArtCache::Clear();
        QCOMPARE(ArtCache::Picture(QStringLiteral("bg_intro"), size).toImage().pixelColor(0, 0), QColor(Qt::blue));

        QVERIFY(DrawIntro(art, "green"));
        {
            // The new drawing is a minute newer, even on a file system that keeps whole seconds
            // (a file's times can be set only while it is open).
            QFile drawing(svg);
            QVERIFY(drawing.open(QIODevice::ReadWrite));
            QVERIFY(drawing.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        ArtCache::Clear();
        const QImage now = ArtCache::Picture(QStringLiteral("bg_intro"), size).toImage();
        QCOMPARE(now.pixelColor(0, 0), QColor(0, 128, 0));   // SVG green
        QCOMPARE(now.pixelColor(20, 20), QColor(0, 128, 0));
        ArtCache::Clear();
    }

    // A drawing ahead that is not exactly the size asked for (cut short, grown, or another
    // kind of file in its place) is not taken: the picture is drawn from its SVG file.
    void aFileOfAnotherLengthIsNotTaken_data()
    {
        QTest::addColumn<int>("change");   // bytes added (negative: taken away); 0: a PNG instead
        QTest::newRow("empty") << -40 * 40 * 4;
        QTest::newRow("one byte short") << -1;
        QTest::newRow("one byte more") << 1;
        QTest::newRow("a PNG file") << 0;
    }
    void aFileOfAnotherLengthIsNotTaken()
    {
        QFETCH(int, change);
        QTemporaryDir dir;
        ApplicationFolder = dir.path();
        const QString art = dir.filePath(QStringLiteral("art"));
        QVERIFY(DrawIntro(art, "red"));
        const QSize size(40, 40);
        QVERIFY(ArtCache::Prerender(art, QStringLiteral("bg_intro"), size));
        const QString ahead = ArtCache::PrerenderedFile(art, QStringLiteral("bg_intro"), size);
        QImage blue(size, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(ArtCache::WritePrerendered(ahead, blue));
        QCOMPARE(ArtCache::ReadPrerendered(ahead, size).pixelColor(5, 5), QColor(Qt::blue));
        if (change == 0) {
            QVERIFY(QFile::remove(ahead));
            QVERIFY(blue.save(ahead, "PNG"));
        } else {
            QFile f(ahead);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() + change));
        }
        QVERIFY(ArtCache::ReadPrerendered(ahead, size).isNull());
        ArtCache::Clear();
        QCOMPARE(ArtCache::Picture(QStringLiteral("bg_intro"), size).toImage().pixelColor(5, 5), QColor(Qt::red));
        ArtCache::Clear();
    }

    // The file keeps no see-through pixels: a drawing with any is not drawn ahead, and the
    // program draws it at start with its see-through parts intact.
    void aSeeThroughDrawingIsDrawnAtStart()
    {
        QTemporaryDir dir;
        ApplicationFolder = dir.path();
        const QString art = dir.filePath(QStringLiteral("art"));
        QVERIFY(DrawIntro(art, "red", 20));   // the lower half see-through
        const QSize size(40, 40);
        QVERIFY(!ArtCache::Prerender(art, QStringLiteral("bg_intro"), size));
        QVERIFY(!QFile::exists(ArtCache::PrerenderedFile(art, QStringLiteral("bg_intro"), size)));
        QImage halfClear(size, QImage::Format_ARGB32);
        halfClear.fill(Qt::red);
        halfClear.setPixelColor(39, 39, QColor(0, 0, 255, 128));
        QVERIFY(!ArtCache::WritePrerendered(ArtCache::PrerenderedFile(art, QStringLiteral("bg_intro"), size),
                                               halfClear));
        ArtCache::Clear();
        const QImage shown = ArtCache::Picture(QStringLiteral("bg_intro"), size).toImage();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(5, 30).alpha(), 0);
        ArtCache::Clear();
    }
};

QTEST_MAIN(TestIntroPicture)
#include "tst_e2e_intropicture.moc"
