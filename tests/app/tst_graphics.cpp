// Every picture the screens ask for is in the built application folder, and draws.
#include "formats/Globals.h"
#include "widgets/ArtCache.h"
#include "app/IntroScreen.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QSvgRenderer>
#include <QtTest>

class TestGraphics : public QObject {
    Q_OBJECT
private slots:
    void everyPictureResolves()
    {
        ScratchAppFolder app;   // links the built art folder
        QStringList missing;
        for (const QString& name : ArtCache::AllNames()) {
            const QPixmap pix = ArtCache::Picture(name);
            if (pix.isNull()) missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // The ArtCache names: 88 controls, five of them with two pictures.
        QVERIFY(ArtCache::AllNames().size() >= 93);
    }

    void pictureHasTheSizeAskedFor()
    {
        ScratchAppFolder app;
        const QPixmap pix = ArtCache::Picture("imgListenUP", QSize(352, 52));
        QCOMPARE(pix.deviceIndependentSize().toSize(), QSize(352, 52));
        // Drawn, not blank: the middle of a button is not transparent.
        const QImage image = pix.toImage();
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
    }

    // While a story is paused its Pause button is down and shows the sign of going on
    // (Play's sign), not the pause sign a pupil has just pressed.
    void pausedButtonShowsTheSignOfGoingOn()
    {
        ScratchAppFolder app;
        // The light parts of a button's sign, above its word.
        const auto sign = [](const char* name) {
            const QImage image = ArtCache::Picture(QLatin1String(name), QSize(113, 97)).toImage();
            QSet<int> light;
            for (int y = 20; y < 66; ++y)
                for (int x = 36; x < 84; ++x)
                    if (qGray(image.pixel(x, y)) > 200) light << y * 1000 + x;
            return light;
        };
        // Pixels in one sign and not in the other (the edges blend with each button's colour).
        const auto apart = [](const QSet<int>& a, const QSet<int>& b) {
            return (QSet<int>(a).subtract(b) + QSet<int>(b).subtract(a)).size();
        };
        const QSet<int> paused = sign("imgPauseDown");
        QVERIFY(paused.size() > 300);
        QVERIFY2(apart(paused, sign("imgPlayDown")) < 30, qPrintable(QString::number(apart(paused, sign("imgPlayDown")))));
        QVERIFY2(apart(paused, sign("imgPauseUp")) > 200, qPrintable(QString::number(apart(paused, sign("imgPauseUp")))));
    }

    // The telling screen's pause button, down while the telling is paused, shows the sign
    // of going on: a triangle, light in the middle, where the pause sign has its gap.
    void pausedTellingShowsTheSignOfGoingOn()
    {
        ScratchAppFolder app;
        const auto middleIsLight = [](const char* name) {
            const QImage image = ArtCache::Picture(QLatin1String(name), QSize(98, 98)).toImage();
            int light = 0;
            for (int y = 46; y < 52; ++y)
                for (int x = 46; x < 52; ++x) light += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
            return light > 30;
        };
        QVERIFY(middleIsLight("imgRecordPauseDown"));
        QVERIFY(!middleIsLight("imgRecordPauseUp"));
    }

    // The playback stage's pelmet runs along the whole top, the exit button's corner too:
    // while a story is chosen that corner has no button over it.
    void playbackPelmetRunsAlongTheWholeTop()
    {
        ScratchAppFolder app;
        const QImage stage = ArtCache::Picture(QStringLiteral("bg_playback"), QSize(798, 598)).toImage();
        const QColor night = stage.pixelColor(400, 300 - 280);   // the sky behind, below the pelmet
        for (const int x : {20, 400, 700, 750, 790}) {
            const QColor top = stage.pixelColor(x, 2), pelmet = stage.pixelColor(x, 9);
            QVERIFY2(top.red() > 200 && top.green() > 150, qPrintable(QStringLiteral("gold edge at x=%1").arg(x)));
            QVERIFY2(pelmet.red() > 150 && pelmet.red() > 2 * pelmet.blue(),
                     qPrintable(QStringLiteral("red pelmet at x=%1").arg(x)));
            QVERIFY(pelmet != night);
        }
    }

    // Where the screens put controls over a background, the background is plain sky (each
    // row one colour): no frame edge under a message or a thumbnail, no empty box waiting
    // for buttons that are not there yet.
    void backgroundIsPlainUnderControls_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("scale");
        const QRect belowFrame(0, 448, 800, 118), rightOfFrame(704, 0, 96, 566);
        for (const int scale : {1, 2}) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            QTest::newRow("telling, messages and thumbnails" + at) << "bg_telling" << QSize(800, 600) << belowFrame << scale;
            QTest::newRow("telling, speech and pause" + at) << "bg_telling" << QSize(800, 600) << rightOfFrame << scale;
        }
    }
    void backgroundIsPlainUnderControls()
    {
        QFETCH(QString, art);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(int, scale);
        ScratchAppFolder app;
        const QImage image = ArtCache::Picture(art, size * scale).toImage();
        QCOMPARE(image.size(), size * scale);
        const QRect pixels(area.topLeft() * scale, area.size() * scale);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const QColor sky = image.pixelColor(pixels.right(), y);
            for (int x = pixels.left(); x < pixels.right(); ++x) {
                const QColor here = image.pixelColor(x, y);
                const int apart = qAbs(here.red() - sky.red()) + qAbs(here.green() - sky.green()) +
                                  qAbs(here.blue() - sky.blue());
                QVERIFY2(apart <= 6, qPrintable(QStringLiteral("drawing at %1,%2").arg(x / scale).arg(y / scale)));
            }
        }
    }

    void missingOrBrokenArtGivesAnEmptyPicture()
    {
        ScratchAppFolder app;
        QFile::remove(app.file("art"));
        QDir(app.path()).mkdir("art");
        app.write("art/imgListenUP.svg", "<svg this is not");
        QVERIFY(ArtCache::Picture("imgListenUP").isNull());
        QVERIFY(ArtCache::Picture("imgNoSuchPicture").isNull());
    }

    void introShowsTheVersion()
    {
        QCOMPARE(IntroScreen::VersionText(1, 0, 22), QStringLiteral("V1 - 0 - 22"));
        ScratchAppFolder app;
        IntroScreen intro;
        QCOMPARE(intro.size(), QSize(599, 599));
        // Written as soon as the event loop turns, after the window has gone to the screen.
        QTRY_COMPARE(intro.lblVersion->text(), IntroScreen::VersionText(FABLEWICK_VERSION_MAJOR, FABLEWICK_VERSION_MINOR,
                                                                     FABLEWICK_VERSION_PATCH));
        QCOMPARE(intro.lblVersion->geometry(), QRect(480, 584, 113, 17));
    }
};
QTEST_MAIN(TestGraphics)
#include "tst_graphics.moc"
