// The options file on a folder that several users share: each save keeps the file's
// group and mode, so the others can still read and save it; a user who may not change
// the folder is told so plainly, and the file stays as it was. The savers are ordinary
// users (made-up user and group numbers), since root may write anything.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uint kTeachers = 60100;   // the group of the admin folder
constexpr uint kAnn = 60001, kBen = 60002, kCal = 60003;

QByteArray OptionsText(const QString& folder, int thumbs)
{
    const QStringList lines = {
        '"' + folder + "/storypicsets\"", "#TRUE#", QString::number(thumbs), '"' + folder + "/symbols\"",
        '"' + folder + "/endings\"", "#TRUE#", "2", "1", "8", "#FALSE#", "1", "#FALSE#", "#FALSE#", "#TRUE#",
        "\"Arial\"", "14", "0", "16777215", "#TRUE#", '"' + folder + "/saved stories\"", "#FALSE#", "#FALSE#",
        "#FALSE#", "#TRUE#", "#FALSE#", "\"\"", "#FALSE#", "#FALSE#", "#FALSE#"};
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

struct stat Stat(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The probe's answer line, among any warnings of the system's libraries.
bool Answered(const QByteArray& out, const QByteArray& answer) { return out.split('\n').contains(answer); }

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shared admin folder owned by root, with the options file of a given owner and mode.
struct SharedFolder {
    SharedFolder(uint folderGroup, int folderMode, uint fileOwner, uint fileGroup, int fileMode)
        : dir(NobodyReachableTempRoot() + "/sharedXXXXXX")
    {
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories"}) QDir(dir.path()).mkdir(name);
        QFile f(file());
        if (f.open(QIODevice::WriteOnly)) f.write(OptionsText(dir.path(), 6));
        f.close();
        ok = ::chown(QFile::encodeName(dir.path()).constData(), 0, folderGroup) == 0 &&
             ::chmod(QFile::encodeName(dir.path()).constData(), mode_t(folderMode)) == 0 &&
             ::chown(QFile::encodeName(file()).constData(), fileOwner, fileGroup) == 0 &&
             ::chmod(QFile::encodeName(file()).constData(), mode_t(fileMode)) == 0;
    }
    QString file() const { return dir.filePath("fablewick.options"); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    QTemporaryDir dir;
    bool ok = false;
};
}

class TestOptionsSharing : public QObject {
    Q_OBJECT
private slots:
    void teachersTakeTurnsSaving_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::newRow("everyone reads, the group writes") << 0664;
        QTest::newRow("only the group reads and writes") << 0660;
    }
    void teachersTakeTurnsSaving()
    {
        QFETCH(int, fileMode);
        SharedFolder shared(kTeachers, 0775, kAnn, kTeachers, fileMode);
        QVERIFY(shared.ok);
        // Ben and then Ann save in turn; each belongs to the teachers' group but has a
        // primary group of their own, which a new file would otherwise take.
        const QList<std::pair<uint, int>> turns = {{kBen, 5}, {kAnn, 4}, {kBen, 3}};
        for (const auto& [user, thumbs] : turns) {
            QByteArray out;
            QCOMPARE(RunAsIds(user, user, {kTeachers}, FW_PROBE, {"saveoptions", shared.dir.path(), QString::number(thumbs)},
                              &out),
                     0);
            QVERIFY2(Answered(out, "saved"), out);
            QVERIFY2(!out.contains('|'), out);   // no message at all
            const struct stat st = Stat(shared.file());
            QCOMPARE(uint(st.st_gid), kTeachers);
            QCOMPARE(int(st.st_mode & 07777), fileMode);
            QCOMPARE(uint(st.st_uid), user);
            QCOMPARE(Read(shared.file()), OptionsText(shared.dir.path(), thumbs));
        }
    }

    void aSaverOutsideTheFilesGroupLeavesItAlone()
    {
        // Cal may write the folder but is not in the file's group: a file of Cal's own
        // group would shut the teachers out, so nothing is replaced.
        SharedFolder shared(kTeachers, 0777, kAnn, kTeachers, 0666);
        QVERIFY(shared.ok);
        const QStringList before = shared.entries();
        QByteArray out;
        QCOMPARE(RunAsIds(kCal, kCal, {}, FW_PROBE, {"saveoptions", shared.dir.path(), "3"}, &out), 0);
        QVERIFY2(Answered(out, "refused"), out);
        QVERIFY2(out.contains("Error 70 (Permission denied) in procedure SaveOptions of Form frmOptions"), out);
        QVERIFY2(out.contains("The options file belongs to the group \"60100\""), out);
        QCOMPARE(Read(shared.file()), OptionsText(shared.dir.path(), 6));
        QCOMPARE(uint(Stat(shared.file()).st_gid), kTeachers);
        QCOMPARE(shared.entries(), before);   // nothing left behind
    }

    // A pupil who may read the admin folder but not change it: "Save and use" and a
    // save at start-up both say so in plain words; nothing is written, not even in place
    // into a file that happens to be writable.
    void pupilCannotChangeTheAdminFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("save, file read-only") << "saveoptions" << 0644 << QByteArray("refused");
        QTest::newRow("save, file writable by all") << "saveoptions" << 0666 << QByteArray("refused");
        QTest::newRow("Save and use, file read-only") << "saveanduse" << 0644 << QByteArray("menu");
        QTest::newRow("Save and use, file writable by all") << "saveanduse" << 0666 << QByteArray("menu");
    }
    void pupilCannotChangeTheAdminFolder()
    {
        QFETCH(QString, how);
        QFETCH(int, fileMode);
        QFETCH(QByteArray, answer);
        SharedFolder shared(kTeachers, 0755, kAnn, kTeachers, fileMode);
        QVERIFY(shared.ok);
        const QStringList before = shared.entries();
        QByteArray out;
        QCOMPARE(RunAsNobody(FW_PROBE, {how, shared.dir.path(), "2"}, &out), 0);
        QVERIFY2(Answered(out, answer), out);   // the menu comes back all the same
        QVERIFY2(out.contains("Error 70 (Permission denied) in procedure SaveOptions of Form frmOptions"), out);
        QVERIFY2(out.contains("The options have not been saved. You are not allowed to change the options file in "
                              "this folder:\r\n" + shared.dir.path().toUtf8()),
                 out);
        QCOMPARE(Read(shared.file()), OptionsText(shared.dir.path(), 6));
        QCOMPARE(int(Stat(shared.file()).st_mode & 07777), fileMode);
        QCOMPARE(shared.entries(), before);
    }
};
QTEST_MAIN(TestOptionsSharing)
#include "tst_options_sharing.moc"
