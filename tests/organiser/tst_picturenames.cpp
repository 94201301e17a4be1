// The names the organiser proposes and accepts, and where moved pictures go.
#include "platform/modFiling.h"
#include "organiser/HiddenPictures.h"
#include "organiser/PictureNames.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void Touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    // A QVERIFY2 failure here returns only from this helper, but QtTest still records it against
    // the running test.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, so a content check on it fails instead of
    // stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Files(const QString& folder)
{
    // Hidden entries are included so a file such as .keep is listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
}

class TestPictureNames : public QObject {
    Q_OBJECT
private slots:
    void proposesTheFirstFreeName_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("proposed");
        // Names go in steps of 10, six digits with leading zeros. The first step whose name is not
        // taken by a .jpg, a .bmp or a folder is proposed.
        QTest::addRow("empty folder") << QStringList{} << "000000";
        QTest::addRow("a jpg and a bmp") << QStringList{"000000.jpg", "000010.bmp"} << "000020";
        QTest::addRow("other extensions are not looked at") << QStringList{"000000.gif", "000000.wmf"} << "000000";
        QTest::addRow("a gap is filled") << QStringList{"000000.bmp", "000020.jpg"} << "000010";
        // 000005 lies between steps, so it blocks nothing, and 000010 is the next free step after
        // 000000.
        QTest::addRow("names between the steps do not count") << QStringList{"000000.bmp", "000005.bmp"} << "000010";
        // The trailing slash marks an entry that the loop below creates as a folder instead of a
        // file.
        QTest::addRow("a folder of that name counts") << QStringList{"000000.jpg/"} << "000010";
    }
    void proposesTheFirstFreeName()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, proposed);
        QTemporaryDir dir;
        for (const QString& f : files) {
            if (f.endsWith('/')) QDir(dir.path()).mkdir(f.chopped(1));
            else Touch(dir.filePath(f));
        }
        QCOMPARE(NextFreePicName(dir.path()), proposed);
        // A trailing slash on the folder path must give the same answer.
        QCOMPARE(NextFreePicName(dir.path() + "/"), proposed);
    }

    void everyNameTakenProposesNone()
    {
        QTemporaryDir dir;
        // Takes every step from 000000 to 032760, 3277 names in all, so no name is left.
        for (int n = 0; n <= 32760; n += 10) Touch(dir.filePath(QStringLiteral("%1.bmp").arg(n, 6, 10, QChar('0'))));
        QCOMPARE(NextFreePicName(dir.path()), QString());
        QFile::remove(dir.filePath("032760.bmp"));
        // Freeing the last step makes it the proposal, which shows that 032760 is still inside the
        // range.
        QCOMPARE(NextFreePicName(dir.path()), QStringLiteral("032760"));
    }

    void namesThatWouldLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::addRow("plain") << "Animals" << false;
        QTest::addRow("spaces and dots inside") << "my pic.v2" << false;
        QTest::addRow("digits") << "000020" << false;
        // NameProblem returns an empty string for an accepted name and a non-empty message for a
        // refused one.
        QTest::addRow("empty") << "" << true;
        QTest::addRow("parent") << ".." << true;
        QTest::addRow("this folder") << "." << true;
        QTest::addRow("up and out") << "../../etc/evil" << true;
        QTest::addRow("absolute") << "/tmp/evil" << true;
        QTest::addRow("backslash") << "a\\b" << true;
        QTest::addRow("slash inside") << "a/b" << true;
        // A leading dot is refused even with no slash in the name.
        QTest::addRow("hidden file") << ".secret" << true;
        QTest::addRow("newline") << "a\nb" << true;
    }
    void namesThatWouldLeaveTheFolderAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QCOMPARE(!NameProblem(name).isEmpty(), refused);
    }

    void duplicateNames_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("name");
        // In these rows the number is r times 2000 without its fraction, placed in front of the
        // original name. 0.0285 gives 57, and 0.99999 gives 1999.98 and so 1999.
        QTest::addRow("zero") << 0.0f << "duplicate 0tree.jpg";
        QTest::addRow("57") << 0.0285f << "duplicate 57tree.jpg";
        QTest::addRow("largest") << 0.99999f << "duplicate 1999tree.jpg";
    }
    void duplicateNames()
    {
        QFETCH(float, r);
        QFETCH(QString, name);
        QCOMPARE(DuplicateName("tree.jpg", r), name);
    }

    void movingKeepsTheNameOrTakesADuplicateOne()
    {
        QTemporaryDir dir;
        const QString hidden = HiddenFolderOf(dir.path());
        // The hidden folder is the "hidden" subfolder with a trailing slash, so file names are
        // simply appended to it.
        QCOMPARE(hidden, dir.path() + "/hidden/");
        QVERIFY(QDir().mkpath(hidden));
        Touch(dir.filePath("tree.jpg"), "new");
        Touch(hidden + "tree.jpg", "old");
        // The lambda supplies r for when the name is taken. tree.jpg already exists in the hidden
        // folder, so r = 0.0285 gives "duplicate 57tree.jpg".
        const MoveOutcome moved = MoveKeepingName(dir.filePath("tree.jpg"), hidden, [] { return 0.0285f; });
        QVERIFY(moved.ok);
        QCOMPARE(moved.target, hidden + "duplicate 57tree.jpg");
        // The file already in the hidden folder is not overwritten.
        QCOMPARE(Read(hidden + "tree.jpg"), QByteArray("old"));
        QCOMPARE(Read(hidden + "duplicate 57tree.jpg"), QByteArray("new"));
        QVERIFY(!QFile::exists(dir.filePath("tree.jpg")));
    }

    void aTakenDuplicateNameMovesNothing()
    {
        QTemporaryDir dir;
        const QString hidden = HiddenFolderOf(dir.path());
        QVERIFY(QDir().mkpath(hidden));
        Touch(dir.filePath("tree.jpg"), "new");
        Touch(hidden + "tree.jpg", "old");
        Touch(hidden + "duplicate 0tree.jpg", "older");
        // With r = 0 the duplicate name is also taken, and no other duplicate name is tried.
        const MoveOutcome moved = MoveKeepingName(dir.filePath("tree.jpg"), hidden, [] { return 0.0f; });
        QVERIFY(!moved.ok);
        // The move fails with error number 58 and leaves both the source and the taken duplicate
        // as they were.
        QCOMPARE(moved.errorNumber, 58);
        QCOMPARE(Read(dir.filePath("tree.jpg")), QByteArray("new"));
        QCOMPARE(Read(hidden + "duplicate 0tree.jpg"), QByteArray("older"));
    }

    void restoreBringsEveryFileBack()
    {
        QTemporaryDir dir;
        const QString hidden = HiddenFolderOf(dir.path());
        QVERIFY(QDir().mkpath(hidden));
        Touch(hidden + "a.bmp", "a");
        Touch(hidden + "notes.txt", "n");
        Touch(hidden + "tree.jpg", "hidden tree");
        Touch(hidden + ".keep", "k");   // hidden files stay
        Touch(dir.filePath("tree.jpg"), "tree");
        // Every file whose name does not start with a dot moves back. The returning tree.jpg
        // clashes with the one already there, so r = 0.5 renames it "duplicate 1000tree.jpg".
        const MoveOutcome restored = RestoreHidden(dir.path(), [] { return 0.5f; });
        QVERIFY(restored.ok);
        QCOMPARE(Files(hidden), QStringList{".keep"});
        QCOMPARE(Files(dir.path()), (QStringList{"a.bmp", "duplicate 1000tree.jpg", "notes.txt", "tree.jpg"}));
        QCOMPARE(Read(dir.filePath("duplicate 1000tree.jpg")), QByteArray("hidden tree"));
    }

    void restoreStopsAtAFileThatCannotComeBack()
    {
        QTemporaryDir dir;
        const QString hidden = HiddenFolderOf(dir.path());
        QVERIFY(QDir().mkpath(hidden));
        Touch(hidden + "a.bmp", "a");
        Touch(dir.filePath("a.bmp"), "mine");
        Touch(dir.filePath("duplicate 0a.bmp"), "mine too");
        Touch(hidden + "b.bmp", "b");
        // a.bmp clashes, and r = 0 points at "duplicate 0a.bmp", which is taken as well.
        const MoveOutcome restored = RestoreHidden(dir.path(), [] { return 0.0f; });
        // b.bmp has no clash, yet it is not moved either; the restore stops at the file that
        // fails.
        QVERIFY(!restored.ok);
        QCOMPARE(restored.errorNumber, 58);
        QCOMPARE(Files(hidden), (QStringList{"a.bmp", "b.bmp"}));   // nothing lost, nothing replaced
        QCOMPARE(Read(dir.filePath("a.bmp")), QByteArray("mine"));
    }

    void restoreWithoutHiddenFolderDoesNothing()
    {
        QTemporaryDir dir;
        Touch(dir.filePath("a.bmp"));
        // With no hidden folder, the restore reports success and changes nothing.
        QVERIFY(RestoreHidden(dir.path(), [] { return 0.0f; }).ok);
        QCOMPARE(Files(dir.path()), QStringList{"a.bmp"});
    }
};
QTEST_MAIN(TestPictureNames)
#include "tst_picturenames.moc"
