// The chooser's rules with a scripted random generator: where the slots stand, what each
// slot of a row gets, the first picture, sequence mode and the used-picture list.
#include "formats/Globals.h"
#include "platform/Random.h"
#include "telling/PictureChooser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QHash>
#include <QtTest>

namespace {
// For a list of n entries, the Rnd value that draws entry i (round(n x r)).
float Pick(int i, int n) { return float(i) / float(n); }
}

// Fields hold one temporary directory and three folders made in it once for the whole test case.
// m_set holds pictures a to e, m_symbols holds s1 and s2, and m_endings holds e1 and e2.
class TestPictureChooser : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_set, m_symbols, m_endings;

    // Makes a folder under the temporary directory with a one-byte file for each name, and returns
    // its path; the tests compare file names only.
    QString Make(const QString& folder, const QStringList& names)
    {
        const QString path = m_dir.filePath(folder);
        QDir().mkpath(path);
        for (const QString& name : names) {
            QFile f(path + "/" + name);
            if (f.open(QIODevice::WriteOnly)) f.write("x");
        }
        return path;
    }

    // A chooser for the given picture set, sharing the case's symbols and endings folders.
    PictureChooser Chooser(const QString& set)
    {
        PictureChooser c;
        c.SetPictureFolder(set);
        c.SetSymbolsFolder(m_symbols);
        c.SetEndingsFolder(m_endings);
        return c;
    }

    // Slot numbers start at 1. An empty slot gives an empty path, so its entry in the row is an
    // empty string.
    QStringList Row(const PictureChooser& c, int n)
    {
        QStringList row;
        for (int k = 1; k <= n; ++k) row << QFileInfo(c.ThumbPath(k)).fileName();
        return row;
    }

private slots:
    void initTestCase()
    {
        m_set = Make("storypicsets/Animals.storypics", {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
        m_symbols = Make("symbols", {"s1.gif", "s2.gif"});
        m_endings = Make("endings", {"e1.bmp", "e2.bmp"});
    }

    // Each test starts from reset globals and an empty used-picture list, three thumbs, and
    // symbols on with chance 2. ScriptRnd with an empty list leaves no scripted numbers over from
    // an earlier test.
    void init()
    {
        ResetGlobals();
        ResetUsedPictures();
        Options.NumberOfThumbs = 3;
        Options.UsingSymbols = true;
        Options.SymbolChance = 2;
        Options.SymbolsFolder = m_symbols;
        Options.EndingsFolder = m_endings;
        ScriptRnd({});
    }

    // Lefts step by 125. A row of n starts 62.5 x (6 − n) to the right of 25, so 3 gives 212.5,
    // listed as 212, and 5 gives 87.5, listed as 88; halves go to the even number, and later slots
    // add 125 to the rounded first. Seven is held to six and nought gives no slots.
    void layOutThumbs_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("2") << 2 << QList<int>{275, 400};
        QTest::newRow("3") << 3 << QList<int>{212, 337, 462};
        QTest::newRow("4") << 4 << QList<int>{150, 275, 400, 525};
        QTest::newRow("5") << 5 << QList<int>{88, 213, 338, 463, 588};
        QTest::newRow("6") << 6 << QList<int>{25, 150, 275, 400, 525, 650};
        QTest::newRow("1 in the middle") << 1 << QList<int>{338};
        QTest::newRow("0") << 0 << QList<int>{};
        QTest::newRow("7 counts as 6") << 7 << QList<int>{25, 150, 275, 400, 525, 650};
    }
    void layOutThumbs()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, lefts);
        QCOMPARE(PictureChooser::LayOutThumbs(n), lefts);
        // Each home is a 120 by 120 square with its top at 448; slot 0 has an empty rectangle for
        // every count.
        if (n >= 1) QCOMPARE(PictureChooser::ThumbHome(1, n), QRect(lefts[0], 448, 120, 120));
        QCOMPARE(PictureChooser::ThumbHome(0, n), QRect());
    }

    // Each draw takes m = round(10 Rnd), an index, and for a set picture r = 10 Rnd (and
    // an ending index when it becomes an ending).
    void draws_data()
    {
        QTest::addColumn<bool>("notStarted");
        QTest::addColumn<bool>("endingsDue");
        QTest::addColumn<int>("symbolChance");
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("endingPlaced");

        // Pick(i, 5) is i / 5, so round(5 x i / 5) = i draws set picture i: set4 gives 0.8, and
        // round(4.0) draws e.jpg.
        const float set0 = Pick(0, 5), set1 = Pick(1, 5), set2 = Pick(2, 5), set4 = Pick(4, 5);
        // Each slot takes three numbers: m = round(10 x 0.5) = 5 is not below 2, so the slot gets
        // a set picture. The index is then drawn, and r = 9 has no effect while endings are not
        // due.
        QTest::newRow("set pictures") << false << false << 2 << QList<float>{0.5f, set0, 0.9f, 0.5f, set1, 0.9f,
                                                                            0.5f, set4, 0.9f}
                                      << QStringList{"a.jpg", "b.jpg", "e.jpg"} << false;
        // m = round(10 x 0.1) = 1 < 2: a symbol; the first slot's index round(2 x 0.25) = 0.
        QTest::newRow("symbol when m is below the chance")
            << false << false << 2 << QList<float>{0.1f, 0.25f, 0.5f, set1, 0.9f, 0.12f, 0.5f}
            << QStringList{"s1.gif", "b.jpg", "s2.gif"} << false;
        // m = round(0.5) = 0 is below 1 (half to even); round(1.5) = 2 is not below 2.
        QTest::newRow("rounding of m") << false << false << 1 << QList<float>{0.05f, 0.0f, 0.15f, set1, 0.9f, 0.5f,
                                                                             set2, 0.9f}
                                       << QStringList{"s1.gif", "b.jpg", "c.jpg"} << false;
        // Before recording starts, m = 0 is below 10 and yet each slot gets a set picture; m is
        // still drawn, so each slot takes three numbers.
        QTest::newRow("no symbols before recording starts")
            << true << false << 10 << QList<float>{0.0f, set0, 0.9f, 0.0f, set1, 0.9f, 0.0f, set2, 0.9f}
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << false;
        // Index round(2 x 0.99) = 2 is the count: the last entry. A third symbol repeats and is
        // drawn again; m = round(9.7) = 10 is not below 10.
        QTest::newRow("chance 10, last index, m of 10")
            << false << false << 10 << QList<float>{0.9f, 0.0f, 0.9f, 0.99f, 0.9f, 0.0f, 0.97f, set0, 0.9f}
            << QStringList{"s1.gif", "s2.gif", "a.jpg"} << false;
        // The last slot becomes an ending when none was drawn in the row.
        QTest::newRow("last slot an ending") << false << true << 0 << QList<float>{0.5f, set0, 0.5f, 0.5f, set1, 0.5f,
                                                                                  0.5f, set2, 0.5f, 0.5f}
                                             << QStringList{"a.jpg", "b.jpg", "e2.bmp"} << true;
        // For slot 1, r = 10 x 0.35 = 3.5 turns a.jpg into an ending, with index round(2 x 0) = 0
        // giving e1. An r of 5 in slots 2 and 3 does not, and with one ending already in the row
        // the last slot is not forced.
        QTest::newRow("ending by chance, none forced")
            << false << true << 0 << QList<float>{0.5f, set0, 0.35f, 0.0f, 0.5f, set1, 0.5f, 0.5f, set2, 0.5f}
            << QStringList{"e1.bmp", "b.jpg", "c.jpg"} << true;
        // Here r = 1 on every slot, which would be low, yet no ending appears while endings are
        // not due.
        QTest::newRow("no endings before due") << false << false << 0 << QList<float>{0.5f, set0, 0.1f, 0.5f, set1,
                                                                                     0.1f, 0.5f, set2, 0.1f}
                                               << QStringList{"a.jpg", "b.jpg", "c.jpg"} << false;
    }
    void draws()
    {
        QFETCH(bool, notStarted);
        QFETCH(bool, endingsDue);
        QFETCH(int, symbolChance);
        QFETCH(QList<float>, script);
        QFETCH(QStringList, row);
        QFETCH(bool, endingPlaced);
        Options.SymbolChance = qint16(symbolChance);
        PictureChooser c = Chooser(m_set);
        script << 0.77f;   // one to spare: the row must not take more than its draws
        ScriptRnd(script);
        c.LoadThumbFiles(notStarted, endingsDue);
        QCOMPARE(Row(c, 3), row);
        QCOMPARE(c.EndingPlaced(), endingPlaced);
        // Only the spare is left, so the row used every scripted number and no more.
        QCOMPARE(ScriptedRndLeft(), 1);
    }

    // With chance 0 every slot draws set pictures, and a picture is drawn again when it is either
    // used already or already in the row.
    void rejectsUsedAndRowPictures()
    {
        Options.SymbolChance = 0;
        ResetUsedPictures();
        RecordUsedPicture(m_set + "/a.jpg");
        // a.jpg is recorded while PictureNumber is still 1 from the reset; the row is then drawn
        // as for picture 2.
        PictureNumber = 2;
        PictureChooser c = Chooser(m_set);
        // Slot 1: a (used) then b. Slot 2: b (in slot 1) then c. Slot 3: d.
        ScriptRnd({0.5f, 0.0f, 0.9f, 0.5f, 0.2f, 0.9f, 0.5f, 0.2f, 0.9f, 0.5f, 0.4f, 0.9f, 0.5f, 0.6f, 0.9f});
        c.LoadThumbFiles(false, false);
        QCOMPARE(Row(c, 3), QStringList({"b.jpg", "c.jpg", "d.jpg"}));
        // Five attempts of three numbers each use the whole script, so a rejected draw uses all
        // three of its numbers too.
        QCOMPARE(ScriptedRndLeft(), 0);
        QCOMPARE(c.ThumbPath(1), m_set + "/b.jpg");
    }

    // With a single picture, slot 2 draws only.jpg ten times, each a repeat within the row, and
    // after the tenth attempt the repeat is kept; the index is round(1 x 0.3) = 0.
    void tenAttemptsThenARepeatStands()
    {
        Options.SymbolChance = 0;
        Options.NumberOfThumbs = 2;
        const QString one = Make("one.storypics", {"only.jpg"});
        PictureChooser c = Chooser(one);
        QList<float> script;
        for (int i = 0; i < 1 + 10; ++i) script << 0.5f << 0.3f << 0.9f;   // slot 1 once, slot 2 ten times
        script << 0.5f;
        ScriptRnd(script);
        c.LoadThumbFiles(false, false);
        QCOMPARE(Row(c, 2), QStringList({"only.jpg", "only.jpg"}));
        // The 0.5 that is left shows that slot 2 stopped after exactly ten attempts.
        QCOMPARE(ScriptedRndLeft(), 1);
    }

    void anEndingRejectedStillCounts()
    {
        Options.SymbolChance = 0;
        ResetUsedPictures();
        RecordUsedPicture(m_endings + "/e1.bmp");
        PictureNumber = 2;
        PictureChooser c = Chooser(m_set);
        // Slot 1 draws ending e1 (used: drawn again as a set picture); no slot is forced after.
        ScriptRnd({0.5f, 0.0f, 0.1f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.2f, 0.5f, 0.5f, 0.4f, 0.5f});
        c.LoadThumbFiles(false, true);
        QCOMPARE(Row(c, 3), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
        // The refused e1 still counts as the row's ending, so slot 3 keeps c.jpg without a forced
        // ending draw.
        QVERIFY(c.EndingPlaced());
        QCOMPARE(ScriptedRndLeft(), 0);
    }

    void noSymbolsWhenOffOrMissing_data()
    {
        QTest::addColumn<bool>("usingSymbols");
        QTest::addColumn<QString>("folder");
        QTest::newRow("not using symbols") << false << QString();
        QTest::newRow("symbols folder missing") << true << QStringLiteral("/nonexistent/symbols");
    }
    // Chance 10 would put symbols into most slots. With symbols off, or with a symbols folder that
    // does not exist, all 60 thumbs over 20 seeded rows come from the set.
    void noSymbolsWhenOffOrMissing()
    {
        QFETCH(bool, usingSymbols);
        QFETCH(QString, folder);
        Options.UsingSymbols = usingSymbols;
        Options.SymbolChance = 10;
        if (!folder.isEmpty()) Options.SymbolsFolder = folder;
        PictureChooser c = Chooser(m_set);
        SeedRnd(3);
        for (int row = 0; row < 20; ++row) {
            c.LoadThumbFiles(false, false);
            for (int k = 1; k <= 3; ++k) QVERIFY2(c.ThumbPath(k).startsWith(m_set), qPrintable(c.ThumbPath(k)));
        }
    }

    // The loader is called for each slot with each path drawn, and its false result makes the slot
    // draw again.
    void unloadablePicturesAreDrawnAgain()
    {
        Options.SymbolChance = 0;
        Options.NumberOfThumbs = 2;
        PictureChooser c = Chooser(m_set);
        QStringList asked;
        c.SetThumbLoader([&](int slot, const QString& path) {
            asked << QString::number(slot) + ":" + QFileInfo(path).fileName();
            return !path.endsWith("b.jpg");
        });
        // Slot 1 draws b (fails to load), then c; slot 2 draws b again (refused at once), then d.
        ScriptRnd({0.5f, 0.2f, 0.9f, 0.5f, 0.4f, 0.9f, 0.5f, 0.2f, 0.9f, 0.5f, 0.6f, 0.9f});
        c.LoadThumbFiles(false, false);
        QCOMPARE(Row(c, 2), QStringList({"c.jpg", "d.jpg"}));
        // b.jpg reaches the loader only once: in slot 2 it is refused at once, without a second
        // load.
        QCOMPARE(asked, QStringList({"1:b.jpg", "1:c.jpg", "2:d.jpg"}));
    }

    // A row prepared ahead (decoded on every core) is the row that is then drawn, with the
    // same random numbers used: the preparer changes nothing but the speed. Scripted and
    // seeded numbers, symbols and endings, and a picture that turns out unloadable.
    void preparedRowIsTheRowDrawn_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("endingsDue");
        QTest::addColumn<QString>("unloadable");
        QTest::newRow("seed 1") << 1u << false << QString();
        QTest::newRow("seed 7, endings due") << 7u << true << QString();
        QTest::newRow("seed 3, one picture unloadable") << 3u << false << QStringLiteral("c.jpg");
        QTest::newRow("seed 5, endings due, one ending unloadable") << 5u << true << QStringLiteral("e1.bmp");
    }
    // The same seed is run twice, once without a preparer and once with one. The rows, the loads
    // in order and the next random number must all match.
    void preparedRowIsTheRowDrawn()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, endingsDue);
        QFETCH(QString, unloadable);
        Options.NumberOfThumbs = 4;
        Options.SymbolChance = 5;
        // The loader records every path it is asked for, and the preparer, when set, gathers every
        // list of paths it is handed.
        const auto run = [&](bool prepared, QStringList& preparedPaths, QStringList& loaded) {
            PictureChooser c = Chooser(m_set);
            c.SetThumbLoader([&](int, const QString& path) {
                loaded << path;
                return unloadable.isEmpty() || !path.endsWith(unloadable);
            });
            if (prepared) c.SetRowPreparer([&](const QStringList& paths) { preparedPaths << paths; });
            SeedRnd(seed);
            // Three scripted numbers are set after seeding in both runs, so both start from the
            // same scripted and seeded state.
            ScriptRnd({0.1f, 0.7f, 0.35f});
            QStringList rows;
            for (int row = 0; row < 3; ++row) {
                c.LoadThumbFiles(row == 0, endingsDue);
                rows << Row(c, 4).join(',');
            }
            // If the preparer had used random numbers, this next value would differ between the
            // runs.
            rows << QString::number(Rnd());   // what comes next is unchanged too
            return rows;
        };
        QStringList noPreparing, plainLoaded, preparedPaths, loaded;
        const QStringList plain = run(false, noPreparing, plainLoaded);
        QVERIFY(noPreparing.isEmpty());
        const QStringList withPreparer = run(true, preparedPaths, loaded);
        QCOMPARE(withPreparer, plain);
        QCOMPARE(loaded, plainLoaded);
        // Every picture loaded had been prepared, but for those drawn again in place of
        // one that could not be loaded.
        int notPrepared = 0;
        for (const QString& path : loaded) notPrepared += preparedPaths.contains(path) ? 0 : 1;
        // Only when nothing is unloadable must every load have been prepared; pictures drawn in
        // place of an unloadable one may not have been.
        if (unloadable.isEmpty()) QCOMPARE(notPrepared, 0);
        QVERIFY(preparedPaths.size() >= 4);
    }

    // A row read beside the screen, round by round (what is still to read, read it, ask
    // again), is the row drawn at once, with the same random numbers: every picture it
    // loads was read in a round, and the rounds come to an end. The first row too.
    void rowReadInRoundsIsTheRowDrawn_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("endingsDue");
        QTest::addColumn<QString>("unloadable");
        QTest::addColumn<bool>("firstRow");
        QTest::newRow("seed 1") << 1u << false << QString() << false;
        QTest::newRow("seed 7, endings due") << 7u << true << QString() << false;
        QTest::newRow("seed 3, one picture unloadable") << 3u << false << QStringLiteral("c.jpg") << false;
        QTest::newRow("seed 5, endings due, one ending unloadable") << 5u << true << QStringLiteral("e1.bmp") << false;
        QTest::newRow("first row, seed 2") << 2u << false << QString() << true;
        QTest::newRow("first row, seed 3, one picture unloadable") << 3u << false << QStringLiteral("c.jpg") << true;
    }
    // The loop asks RowStillToRead what it still needs, reads those paths and asks again until the
    // list is empty. The chooser learns what it has read only through known: nullopt for a path
    // not yet read, and the load result otherwise.
    void rowReadInRoundsIsTheRowDrawn()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, endingsDue);
        QFETCH(QString, unloadable);
        QFETCH(bool, firstRow);
        Options.NumberOfThumbs = 4;
        Options.SymbolChance = 5;
        const auto shows = [&](const QString& path) { return unloadable.isEmpty() || !path.endsWith(unloadable); };
        const auto run = [&](bool inRounds, QStringList& loadedUnread, int& rounds) {
            PictureChooser c = Chooser(m_set);
            QHash<QString, bool> read;
            c.SetThumbLoader([&](int, const QString& path) {
                if (inRounds && !read.contains(path)) loadedUnread << path;
                return shows(path);
            });
            SeedRnd(seed);
            QStringList rows;
            for (int row = 0; row < 3; ++row) {
                const bool notStarted = firstRow || row == 0;
                if (inRounds) {
                    const auto known = [&](const QString& path) -> std::optional<bool> {
                        if (!read.contains(path)) return std::nullopt;
                        return read.value(path);
                    };
                    for (QStringList missing; !(missing = c.RowStillToRead(notStarted, endingsDue, known, firstRow)).isEmpty();) {
                        // The cap of 50 rounds makes a loop that never empties fail this test
                        // instead of hanging it.
                        if (++rounds > 50) return QStringList{"the rounds never end"};
                        for (const QString& path : missing) read.insert(path, shows(path));
                    }
                }
                // For a first row, ChooseFirstPicture draws the row, and its chosen slot becomes
                // part of what both runs must match.
                if (firstRow) rows << QString::number(c.ChooseFirstPicture(endingsDue));
                else c.LoadThumbFiles(notStarted, endingsDue);
                rows << Row(c, 4).join(',');
            }
            rows << QString::number(Rnd());   // what comes next is unchanged too
            return rows;
        };
        QStringList unused, loadedUnread;
        int noRounds = 0, rounds = 0;
        const QStringList atOnce = run(false, unused, noRounds);
        const QStringList inRounds = run(true, loadedUnread, rounds);
        QCOMPARE(inRounds, atOnce);
        // An empty list means the loader was never given a path that no round had read.
        QCOMPARE(loadedUnread, QStringList());
        QVERIFY(rounds >= 1);
        // Drawing first rows leaves the symbol chance option as it was.
        QCOMPARE(Options.SymbolChance, qint16(5));
    }

    void nothingLoadableLeavesSlotsEmpty_data()
    {
        QTest::addColumn<bool>("emptySet");
        QTest::newRow("set with no pictures") << true;
        QTest::newRow("set whose pictures cannot be loaded") << false;
    }
    // Whether the set is empty or every load fails, all four slots stay empty, AnyThumb is false
    // and ChooseFirstPicture gives 0.
    void nothingLoadableLeavesSlotsEmpty()
    {
        QFETCH(bool, emptySet);
        Options.SymbolChance = 0;
        Options.NumberOfThumbs = 4;
        const QString set = emptySet ? Make("empty.storypics", {}) : m_set;
        PictureChooser c = Chooser(set);
        int loads = 0;
        if (!emptySet)
            c.SetThumbLoader([&](int, const QString&) {
                ++loads;
                return false;
            });
        // A fixed seed, so the draws that fail to load are the same on every run.
        SeedRnd(11);
        c.LoadThumbFiles(false, false);
        QCOMPARE(Row(c, 4), QStringList({"", "", "", ""}));
        QVERIFY(!c.AnyThumb());
        QVERIFY(loads <= 5);   // each bad file is tried once per row
        QCOMPARE(c.ChooseFirstPicture(), 0);
    }

    // The slot is round(6 x r), with 0 taken as slot 1. For 2.5 / 6 the product is 2.5, and it
    // goes to the even 2.
    void firstPicture_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("slot");
        QTest::newRow("round(0.3) = 0 gives slot 1") << 0.05f << 1;
        QTest::newRow("round(3.0)") << 0.5f << 3;
        QTest::newRow("round(5.94)") << 0.99f << 6;
        QTest::newRow("round(2.5) = 2") << 2.5f / 6.0f << 2;
    }
    // Each of the six slots takes m = 0, an index and 0.9, and then r picks the slot. Although m =
    // 0 is below chance 10, no symbol appears in the first row.
    void firstPicture()
    {
        QFETCH(float, r);
        QFETCH(int, slot);
        Options.NumberOfThumbs = 6;
        Options.SymbolChance = 10;
        PictureChooser c = Chooser(Make("six.storypics", {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"}));
        QList<float> script;
        for (int k = 0; k < 6; ++k) script << 0.0f << Pick(k, 6) << 0.9f;
        script << r;
        ScriptRnd(script);
        QCOMPARE(c.ChooseFirstPicture(), slot);
        QCOMPARE(QFileInfo(c.ThumbPath(slot)).fileName(), QString::number(slot) + ".jpg");   // no symbols
        QCOMPARE(Options.SymbolChance, qint16(10));
        // All 19 scripted numbers are used: three for each slot, then r.
        QCOMPARE(ScriptedRndLeft(), 0);
    }

    // NextInSequencePath(n) gives the set's nth picture in name order, counting from 1, and an
    // empty path beyond the last. SequenceFinished(n) holds once n is past the picture count, and
    // at once for an empty set.
    void sequence()
    {
        PictureChooser c = Chooser(m_set);
        QCOMPARE(c.NextInSequencePath(1), m_set + "/a.jpg");
        QCOMPARE(c.NextInSequencePath(5), m_set + "/e.jpg");
        QCOMPARE(c.NextInSequencePath(6), QString());
        QVERIFY(!c.SequenceFinished(5));   // picture 4 saved: e is still to come
        QVERIFY(c.SequenceFinished(6));    // picture 5 saved: the last is showing
        PictureChooser empty = Chooser(Make("none.storypics", {}));
        QCOMPARE(empty.NextInSequencePath(1), QString());
        QVERIFY(empty.SequenceFinished(1));
    }

    // The reset gives two empty entries and PictureNumber 1. Recording a picture places it at
    // index PictureNumber, and the list still ends with one empty entry.
    void usedPictures()
    {
        ResetUsedPictures();
        QCOMPARE(UsedPictures, QStringList({"", ""}));
        QCOMPARE(PictureNumber, 1);
        RecordUsedPicture("/x/a.jpg");
        QCOMPARE(UsedPictures, QStringList({"", "/x/a.jpg", ""}));
        PictureNumber = 2;
        RecordUsedPicture("/x/b.jpg");
        QCOMPARE(UsedPictures, QStringList({"", "/x/a.jpg", "/x/b.jpg", ""}));
    }

    // The test expects matches to ignore letter case and doubled or trailing slashes, and an empty
    // endings folder to match nothing.
    void endings()
    {
        QVERIFY(IsEndingPicture("/Admin/Endings/e1.bmp", "/admin/endings"));
        QVERIFY(IsEndingPicture("/admin/endings/e1.bmp", "/admin//endings/"));
        QVERIFY(IsEndingPicture("/admin/endings2/x.storypics/a.jpg", "/admin/endings"));
        QVERIFY(!IsEndingPicture("/admin/storypicsets/x.storypics/a.jpg", "/admin/endings"));
        QVERIFY(!IsEndingPicture("/admin/storypicsets/x.storypics/a.jpg", ""));
    }
};

// QTEST_GUILESS_MAIN is enough because the chooser is tested without widgets.
QTEST_GUILESS_MAIN(TestPictureChooser)
#include "tst_picturechooser.moc"
