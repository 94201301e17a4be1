// Laying out the application folder: a rebuild refreshes the program's own files and
// never touches what users made there.
#include "teacher/PasswordHash.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QtTest>

namespace {
bool Stage(const QString& dest, const QString& password = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed first so that a value in the runner's own environment never reaches a run meant to
    // go without one. A null password stages with no setting at all, while an empty but non-null
    // one is still passed on as empty.
    env.remove("FABLEWICK_DEFAULT_PASSWORD");
    if (!password.isNull()) env.insert("FABLEWICK_DEFAULT_PASSWORD", password);
    p.setProcessEnvironment(env);
    // Runs the staging script with cmake in script mode, passing the source assets, the
    // destination and the built hasher as variables. The result is true only if cmake ends within
    // a minute with exit code zero.
    p.start("cmake", {"-DSRC=" FW_SOURCE_DIR "/assets", "-DDEST=" + dest,
                      "-DHASHER=" FW_BUILD_DIR "/fablewick-hashpassword", "-P",
                      FW_SOURCE_DIR "/scripts/stage-appfolder.cmake"});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// Gives empty bytes when the file cannot be opened, so a missing file compares unequal to any
// expected non-empty content.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, so a file can be written where staging never made a folder, such
// as school. A failed open returns from this helper only, but the failure is still recorded
// against the running test.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}

class TestAppFolder : public QObject {
    Q_OBJECT
private slots:
    // The first staging lays out a fresh folder, then the test copies what a user might do between
    // builds and stages again. The hidden picture, saved story, options and school path must come
    // through untouched, while the damaged art file is put back from the source assets.
    void rebuildKeepsWhatUsersMade()
    {
        QTemporaryDir dir;
        const QString app = dir.filePath("Fablewick");
        QVERIFY(Stage(app));
        for (const char* name : {"art", "waves", "storypicsets", "symbols", "endings", "saved stories"})
            QVERIFY2(QFileInfo(app + "/" + name).isDir(), name);
        QVERIFY(QFileInfo::exists(app + "/storytypelist.rtf"));
        const QStringList sets = QDir(app + "/storypicsets").entryList({"*.storypics"}, QDir::Dirs);
        QVERIFY(!sets.isEmpty());

        // What users do between builds.
        const QString set = app + "/storypicsets/" + sets.first();
        // Sorting by name picks the same picture on every run. first() needs the set to hold at
        // least one file.
        const QString firstPicture = QDir(set).entryList(QDir::Files, QDir::Name).first();
        QDir(set).mkdir("hidden");
        QVERIFY(QFile::rename(set + "/" + firstPicture, set + "/hidden/" + firstPicture));
        QDir(app + "/saved stories").mkdir("Dragon.story");
        Write(app + "/saved stories/Dragon.story/timing", "1\r\n");
        Write(app + "/fablewick.options", "settings");
        Write(app + "/school/FWpath.fwp", "\"/srv/fablewick\"\r\n");
        // Spoils one of the program's own files, which the second staging is expected to refresh.
        Write(app + "/art/imgListenUP.svg", "damaged");

        QVERIFY(Stage(app));
        QVERIFY(!QFileInfo::exists(set + "/" + firstPicture));   // still hidden, not put back
        QVERIFY(QFileInfo::exists(set + "/hidden/" + firstPicture));
        QCOMPARE(Read(app + "/saved stories/Dragon.story/timing"), QByteArray("1\r\n"));
        QCOMPARE(Read(app + "/fablewick.options"), QByteArray("settings"));
        QCOMPARE(Read(app + "/school/FWpath.fwp"), QByteArray("\"/srv/fablewick\"\r\n"));
        QCOMPARE(Read(app + "/art/imgListenUP.svg"), Read(FW_SOURCE_DIR "/assets/art/imgListenUP.svg"));
    }

    // The password is given in mixed case and checked in lower case, so the stored hash must match
    // whatever the case. The plain words must appear nowhere in install.ini.
    void defaultPasswordIsKeptHashed()
    {
        QTemporaryDir dir;
        QVERIFY(Stage(dir.path(), "Tawny Owl"));
        const QByteArray ini = Read(dir.filePath("install.ini"));
        QVERIFY(!ini.toLower().contains("tawny"));
        const int at = ini.indexOf("DefaultPassword=");
        QVERIFY(at >= 0);
        // 16 is the length of "DefaultPassword=", so the value is read from just after the key,
        // and trimmed drops surrounding whitespace such as the line end.
        const QString stored = QString::fromUtf8(ini.mid(at + 16)).trimmed();
        QVERIFY(IsHashedPassword(stored));
        QVERIFY(StoredPasswordMatches(stored, "tawny owl"));
        // A later build without the setting keeps the installation's password.
        QVERIFY(Stage(dir.path()));
        // Byte-for-byte equality shows the second run rewrote nothing, not merely that it kept a
        // matching hash.
        QCOMPARE(Read(dir.filePath("install.ini")), ini);
    }
};
QTEST_MAIN(TestAppFolder)
#include "tst_appfolder.moc"
