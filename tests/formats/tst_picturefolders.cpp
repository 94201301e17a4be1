// The picture folder rules shared by telling and the organiser, the proportional fit and
// the random generator's seam.
#include "formats/PictureFit.h"
#include "formats/PictureFolders.h"
#include "platform/Random.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Creates or overwrites a one-byte file, so the folder listing has something real to find.
void Touch(const QString& path)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("x");
}
}

// Tests the folder helpers directly on temporary folders, with no GUI.
class TestPictureFolders : public QObject {
    Q_OBJECT
private slots:
    // ReSizePic fits a picture into a box while keeping its proportions, scaling up as well as
    // down. For example, 100 x 50 into 600 x 425 takes min(6, 8.5) = 6 and gives 600 x 300.
    void fit_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("landscape, height limits") << QSize(600, 425) << QSize(800, 600) << QSize(567, 425);
        QTest::newRow("portrait") << QSize(600, 425) << QSize(600, 800) << QSize(319, 425);
        QTest::newRow("wide, scaled up") << QSize(600, 425) << QSize(100, 50) << QSize(600, 300);
        QTest::newRow("square into square") << QSize(120, 120) << QSize(200, 200) << QSize(120, 120);
        // At 0.5, 240 x 101 is 50.5 high and 240 x 103 is 51.5 high; rounding half to even gives
        // 50 and 52.
        QTest::newRow("half rounds down to even") << QSize(120, 120) << QSize(240, 101) << QSize(120, 50);
        QTest::newRow("half rounds up to even") << QSize(120, 120) << QSize(240, 103) << QSize(120, 52);
        QTest::newRow("thin strip") << QSize(120, 120) << QSize(1000, 10) << QSize(120, 1);
        // 10 x 1000 scaled by 0.425 is 4.25 wide, rounded to 4.
        QTest::newRow("tall into wide box") << QSize(600, 425) << QSize(10, 1000) << QSize(4, 425);
        // An empty picture or an empty box gives 0 x 0.
        QTest::newRow("empty picture") << QSize(600, 425) << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("empty box") << QSize(0, 425) << QSize(100, 100) << QSize(0, 0);
    }
    void fit()
    {
        QFETCH(QSize, box);
        QFETCH(QSize, picture);
        QFETCH(QSize, fitted);
        QCOMPARE(ReSizePic(box, picture), fitted);
    }

    // The picture is centred with spare room halved and rounded down. 800 x 600 fits as 567 x 425;
    // the spare 33 halves to 16.5, giving 16, so x = 96 + 16 = 112. 600 x 800 fits as 319 x 425;
    // the spare 281 gives 140, so x = 236.
    void placeFitted()
    {
        // The main box at (96, 16), 600 x 425: spare room halved, remainder dropped.
        QCOMPARE(PlaceFitted(QRect(96, 16, 600, 425), QSize(800, 600)), QRect(112, 16, 567, 425));
        QCOMPARE(PlaceFitted(QRect(96, 16, 600, 425), QSize(600, 800)), QRect(236, 16, 319, 425));
        // A thumbnail slot: a portrait picture moves right, a landscape one down.
        QCOMPARE(PlaceFitted(QRect(275, 448, 120, 120), QSize(101, 240)), QRect(310, 448, 50, 120));
        // 240 x 103 fits as 120 x 52; the spare 68 halves to 34, so y = 448 + 34 = 482. 101 x 240
        // fits as 50 x 120, giving x = 275 + 35 = 310.
        QCOMPARE(PlaceFitted(QRect(275, 448, 120, 120), QSize(240, 103)), QRect(275, 482, 120, 52));
    }

    // Only files with a picture extension, matched ignoring case, are kept; d.png is not among the
    // kinds kept. Hidden files, folders and a bare "jpg" are dropped, and names sort ignoring
    // case.
    void pictureOrderAndPattern()
    {
        QTemporaryDir dir;
        for (const char* name : {"b.JPG", "A.gif", "c.txt", "d.png", ".secret.jpg", "e.Bmp", "f.wmf", "jpg"})
            Touch(dir.filePath(name));
        QDir(dir.path()).mkdir("hidden");
        QDir(dir.path()).mkdir("folder.jpg");
        Touch(dir.filePath("hidden/0.jpg"));
        QCOMPARE(FolderPictureNames(dir.path()), QStringList({"A.gif", "b.JPG", "e.Bmp", "f.wmf"}));
        // Trailing slashes are removed from the path.
        PictureFileList list(dir.path() + "//");
        QCOMPARE(list.Path(), dir.path());
        QCOMPARE(list.ListCount(), 4);
        QCOMPARE(list.List(0), QStringLiteral("A.gif"));
        // An index outside 0 .. count - 1 gives an empty name, and FullPath then gives the folder
        // with a slash.
        QCOMPARE(list.List(-1), QString());
        QCOMPARE(list.List(4), QString());
        QCOMPARE(list.FullPath(1), dir.path() + "/b.JPG");
        QCOMPARE(list.FullPath(4), dir.path() + "/");
        // A picture moved into "hidden" is no longer one of the folder's pictures.
        QVERIFY(QFile::rename(dir.filePath("A.gif"), dir.filePath("hidden/A.gif")));
        // Refresh rereads the folder, and after it Names reflects the move.
        list.Refresh();
        QCOMPARE(list.Names(), QStringList({"b.JPG", "e.Bmp", "f.wmf"}));
        // A missing folder or an empty path gives an empty list.
        QCOMPARE(FolderPictureNames(dir.filePath("gone")), QStringList());
        QCOMPARE(FolderPictureNames(QString()), QStringList());
    }

    // A set is a folder whose name ends in ".storypics" in lower case. Upper-case extensions,
    // folders without it, hidden ones, a bare ".storypics" and plain files are left out, and names
    // sort ignoring case.
    void pictureSets()
    {
        QTemporaryDir dir;
        for (const char* name : {"Animals.STORYPICS", "Animals", "Animals.storypics", "space.storypics",
                                 "Castles.storypics", ".Old.storypics", ".storypics"})
            QVERIFY(QDir(dir.path()).mkdir(name));
        Touch(dir.filePath("Loose.storypics"));   // a file, not a folder
        const QList<PictureSet> sets = PictureSets(dir.path());
        QStringList names, folders;
        for (const PictureSet& s : sets) {
            names << s.name;
            folders << s.folder;
        }
        QCOMPARE(names, QStringList({"Animals", "Castles", "space"}));
        // folder holds the full path; name holds it without the extension.
        QCOMPARE(folders.first(), dir.path() + "/Animals.storypics");
        QVERIFY(IsPictureSetFolder("/a/Animals.storypics/"));
        QVERIFY(!IsPictureSetFolder("/a/Animals.STORYPICS"));
        QCOMPARE(PictureSetName("/a/Animals.storypics"), QStringLiteral("Animals"));
        QCOMPARE(PictureSetName("/a/Animals"), QString());
        QVERIFY(PictureSets(dir.filePath("gone")).isEmpty());
    }

    void randomSeam()
    {
        // ScriptRnd queues values that Rnd hands out in order, and ScriptedRndLeft counts those
        // still waiting.
        ScriptRnd({0.25f, 0.5f});
        QCOMPARE(ScriptedRndLeft(), 2);
        QCOMPARE(Rnd(), 0.25f);
        QCOMPARE(Rnd(), 0.5f);
        QCOMPARE(ScriptedRndLeft(), 0);
        // The same seed gives the same sequence.
        SeedRnd(7);
        const float a = Rnd(), b = Rnd();
        SeedRnd(7);
        QCOMPARE(Rnd(), a);
        QCOMPARE(Rnd(), b);
        // After Randomize, each of 100000 draws stays within [0, 1).
        Randomize();
        for (int i = 0; i < 100000; ++i) {
            const float r = Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
        // Halves go to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2; 2.6 is not
        // a half and rounds up to 3.
        QCOMPARE(RoundHalfEven(0.5), 0);
        QCOMPARE(RoundHalfEven(1.5), 2);
        QCOMPARE(RoundHalfEven(2.5), 2);
        QCOMPARE(RoundHalfEven(2.6), 3);
    }
};

QTEST_GUILESS_MAIN(TestPictureFolders)
#include "tst_picturefolders.moc"
