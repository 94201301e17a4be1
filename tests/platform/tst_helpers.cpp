// The file and folder helpers on real folders, and the drive rules over a mount table.
#include "platform/modFileCopy.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "platform/UserFolders.h"
#include "platform/drives.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <atomic>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    // Each private slot is run by QTEST_MAIN as one test, and a slot ending in _data supplies the
    // rows for the slot of the same name, which reads them with QFETCH.
    void itemExists()
    {
        QTemporaryDir dir;
        // Opening for writing creates an empty file; the QFile is a temporary, so it closes again
        // at the end of this statement.
        QFile(dir.filePath("tale.txt")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("folder");
        // The rows expect surrounding spaces to be ignored, and blank or relative paths to count
        // as missing rather than being resolved against the working folder.
        const struct { QString path; bool exists; } cases[] = {
            {"/", true},
            {dir.path(), true},
            {dir.path() + "/folder/", true},
            {"  " + dir.path() + "/tale.txt  ", true},
            {dir.path() + "/missing", false},
            {"", false},
            {"   ", false},
            {"relative/path", false},
            {"/proc", true},   // a mount point answers without a look at the disk
        };
        // QVERIFY2 prints the path of the failing row, since the loop alone would not say which
        // case broke.
        for (const auto& c : cases) QVERIFY2(ItemExists(c.path) == c.exists, qPrintable(c.path));
    }

    void cleanPath_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("doubled") << "/admin//symbols" << "/admin/symbols";
        QTest::newRow("runs") << "//srv////school//admin" << "/srv/school/admin";
        // This joins to "/admin//symbols", as when a folder that already ends in a slash gets a
        // slash and a name appended; one slash must remain.
        QTest::newRow("joined folder and name") << QString("/admin/") + "/" + "symbols" << "/admin/symbols";
        QTest::newRow("clean already") << "/a/b" << "/a/b";
        QTest::newRow("empty") << "" << "";
    }
    void cleanPath()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(CleanPath(in), out);
    }

    // By these rows the result always ends in a slash. A last part with a dot is taken as a file
    // name and dropped, while dotted folders before it stay. A folder ending in ".story" or
    // ".storypics" (in any case, see "tale.Story") is dropped together with everything below it,
    // so "/srv/school.local/j.smith/tale.story/story.wav" gives "/srv/school.local/j.smith/".
    void writableFolderOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("file in a story folder") << "/stories/tale.story/story.wav" << "/stories/";
        QTest::newRow("folder with trailing slash") << "/stories/" << "/stories/";
        QTest::newRow("folder") << "/srv/saved stories" << "/srv/saved stories/";
        QTest::newRow("hidden folders stay") << "/home/ann/.local/share/x.tmp" << "/home/ann/.local/share/";
        QTest::newRow("picture set folder") << "/admin/storypicsets/Space.storypics/a.jpg" << "/admin/storypicsets/";
        QTest::newRow("dotted login") << "/home/j.smith/Documents" << "/home/j.smith/Documents/";
        QTest::newRow("dotted server folder") << "/srv/school.local/stories/" << "/srv/school.local/stories/";
        QTest::newRow("story under dotted folders")
            << "/srv/school.local/j.smith/tale.story/story.wav" << "/srv/school.local/j.smith/";
        QTest::newRow("story folder last") << "/home/j.smith/tale.Story" << "/home/j.smith/";
        QTest::newRow("file in a dotted folder") << "/home/j.smith/notes.txt" << "/home/j.smith/";
    }
    void writableFolderOf()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(WritableFolderOf(path), folder);
    }

    // Unlike the "dotted" rows above, this dotted name exists on disk as a folder, so it must be
    // kept as the folder rather than dropped as a file name.
    void writableFolderKeepsAnExistingDottedFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("school.local"));
        QCOMPARE(WritableFolderOf(dir.path() + "/school.local"), dir.path() + "/school.local/");
        QVERIFY(OkToWrite(dir.path() + "/school.local", true));
        QVERIFY(OkToWrite(dir.path() + "/school.local/j.smith.story/story.wav", true));
        // Neither check may leave its probe file behind or create the "j.smith.story" folder it
        // was asked about.
        QVERIFY(QDir(dir.path() + "/school.local").isEmpty());
    }

    void okToWrite()
    {
        QTemporaryDir dir;
        // The recorder catches the messages the helpers would show, with their text and title, so
        // the test can count and read them.
        MessageRecorder messages;
        // The "tale.story" folder does not exist, yet the check passes: it tests the writable
        // folder above it.
        QVERIFY(OkToWrite(dir.path() + "/tale.story/story.wav", true));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());   // no temporary file left
        // An empty path fails silently even when quiet is false.
        QVERIFY(!OkToWrite("", false));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!OkToWrite(dir.path() + "/gone/story.wav", false));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, "Fablewick couldn't find the folder you are trying to write to in \r\n" +
                                             dir.path() + "/gone/story.wav");
        QCOMPARE(messages.shown[0].title, QStringLiteral("Fablewick file problem"));
        // A relative path has no drive, which gives a different message from a missing folder.
        QVERIFY(!OkToWrite("no/drive/here", false));
        QVERIFY(messages.shown[1].text.startsWith("Fablewick couldn't find the drive you are trying to write to in \r\n"));
        // With quiet true the failure adds no message, so the count stays at the two shown above.
        QVERIFY(!OkToWrite(dir.path() + "/gone", true));
        QCOMPARE(messages.shown.size(), 2);   // quiet says nothing
    }

    void okToWriteOnAReadOnlyFolder()
    {
        // Root may write anywhere, so the check runs as an unprivileged user.
        QTemporaryDir dir(NobodyReachableTempRoot() + "/roXXXXXX");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        QByteArray out;
        // RunAsNobody runs the probe program as an unprivileged user, returns its exit code and
        // fills out with its output: the result on the first line, then each message as
        // "title|text".
        QCOMPARE(RunAsNobody(FW_PROBE, {"oktowrite", dir.path() + "/tale.story/story.wav"}, &out), 0);
        // The message names the writable folder with its trailing slash, not the story file path
        // that was asked about.
        QCOMPARE(out, "false\nFablewick file problem|Fablewick was not able to write to this folder:\r\n" +
                          dir.path().toUtf8() + "/\n");
        QCOMPARE(RunAsNobody(FW_PROBE, {"oktowrite", dir.path() + "/", "quiet"}, &out), 0);
        QCOMPARE(out, QByteArray("false\n"));
        // A folder that user can write.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        QCOMPARE(RunAsNobody(FW_PROBE, {"oktowrite", dir.path() + "/"}, &out), 0);
        QCOMPARE(out, QByteArray("true\n"));
        // A successful check leaves no file behind.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void writeCheckNeverWritesThroughALink()
    {
        // Someone who can write the folder watches for the check file and, the moment it
        // appears, puts a link to a file of the person checking in its place. The check
        // never opens its file again by name, so it never writes through that link.
        QTemporaryDir shared, mine;
        const QByteArray marks = QFile::encodeName(mine.filePath("marks.txt"));
        {
            QFile f(mine.filePath("marks.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the marks");
        }
        // Non-blocking, so the read never stalls once poll has reported data; IN_CREATE reports
        // each name newly made in the shared folder.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(shared.path()).constData(), IN_CREATE) >= 0);
        std::atomic<bool> stop{false};
        std::atomic<int> swapped{0};
        std::thread swapper([&] {
            // The events are read in place by casting into this buffer, so it must be aligned for
            // inotify_event.
            alignas(inotify_event) char buffer[4096];
            while (!stop) {
                pollfd p{watch, POLLIN, 0};
                // The 50 ms limit makes the loop look at stop at least that often, so join does
                // not hang once the checks end.
                if (::poll(&p, 1, 50) <= 0) continue;
                const ssize_t n = ::read(watch, buffer, sizeof buffer);
                // Events vary in length, a fixed header plus e->len bytes of name, so at moves by
                // both to reach the next one.
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                    at += ssize_t(sizeof(inotify_event) + e->len);
                    // Only names starting with "tto" are treated as check files; anything else
                    // made in the folder is left alone.
                    if (e->len == 0 || std::strncmp(e->name, "tto", 3) != 0) continue;
                    const QByteArray name = QFile::encodeName(shared.path()) + '/' + e->name;
                    struct stat st {};
                    // lstat does not follow links, so only a regular file is swapped, once: it is
                    // removed and a link to the marks file takes its name.
                    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(name.constData()) == 0 &&
                        ::symlink(marks.constData(), name.constData()) == 0)
                        ++swapped;
                }
            }
        });
        MessageRecorder messages;
        // Many checks give the swapper many chances to win the race; their results are not what
        // this test measures.
        for (int i = 0; i < 400; ++i) OkToWrite(shared.path() + "/", true);
        stop = true;
        swapper.join();
        ::close(watch);
        // The count is only logged, because the race may never be won on a given run; the marks
        // file must survive either way.
        qInfo("%d check files were swapped for a link", int(swapped));
        QFile f(mine.filePath("marks.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the marks"));
        // The marks file must still exist as a file, neither removed nor emptied.
        QVERIFY(QFileInfo(mine.filePath("marks.txt")).isFile());
    }

    void okToRead()
    {
        QTemporaryDir dir;
        QVERIFY(OkToRead(dir.path()));
        QVERIFY(!OkToRead(dir.path() + "/missing"));
        QVERIFY(!OkToRead(""));
    }

    void makeAnyDirectory()
    {
        QTemporaryDir dir;
        // Without a trailing slash the last part is taken as a file name, so only "a/b" is made;
        // with the slash "c" is made too.
        MakeAnyDirectory(dir.path() + "/a/b/c");
        QVERIFY(QFileInfo(dir.filePath("a/b")).isDir());
        QVERIFY(!QFileInfo::exists(dir.filePath("a/b/c")));
        MakeAnyDirectory(dir.path() + "/a/b/c/");
        QVERIFY(QFileInfo(dir.filePath("a/b/c")).isDir());
        MakeAnyDirectory(dir.path() + "/a/b/c/");   // again: nothing to do, nothing fails
        QVERIFY(QFileInfo(dir.filePath("a/b/c")).isDir());
    }

    void makeTempFileName()
    {
        QTemporaryDir dir;
        // The pattern expects "tto" for both prefixes, so only the first three characters of
        // "ttox" are used, followed by one to four uppercase hex digits and ".tmp". The folder
        // gives a single slash whether or not it ends in one.
        const QString a = MakeTempFileName(dir.path(), "ttox");
        const QString b = MakeTempFileName(dir.path() + "/", "tto");
        QVERIFY(a != b);
        for (const QString& name : {a, b}) {
            QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(dir.path()) + "/tto[0-9A-F]{1,4}\\.tmp$")
                         .match(name).hasMatch(), qPrintable(name));
            // The name is returned with its file already made and empty.
            QVERIFY(QFileInfo(name).isFile());
            QCOMPARE(QFileInfo(name).size(), 0);
        }
        // A folder that does not exist gives an empty string.
        QCOMPARE(MakeTempFileName(dir.path() + "/missing", "tto"), QString());
    }

    void stripAtNull()
    {
        // Everything from the first NUL on is dropped, so a string that starts with NUL becomes
        // empty.
        QCOMPARE(StripAtNull(QString("abc") + QChar(0) + "def"), QString("abc"));
        QCOMPARE(StripAtNull("abc"), QString("abc"));
        QCOMPARE(StripAtNull(QString(QChar(0))), QString());
    }

    void copyFolder()
    {
        QTemporaryDir from, to;
        QDir(from.path()).mkpath("storypicsets/Space.storypics");
        QFile f(from.filePath("storypicsets/Space.storypics/moon.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("new moon");
        f.close();
        QDir(to.path()).mkpath("storypicsets/Space.storypics");
        QFile old(to.filePath("storypicsets/Space.storypics/moon.jpg"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        QString source = from.path() + "/storypicsets/";
        // The folder is copied under its own name into the destination, replacing a file that is
        // already there. The source string is taken by reference and has its trailing slash taken
        // off.
        QVERIFY(CopyFolder(source, to.path()));
        QCOMPARE(source, from.path() + "/storypicsets");   // trailing slash taken off
        QFile copied(to.filePath("storypicsets/Space.storypics/moon.jpg"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("new moon"));   // replaced

        QString again = from.path() + "/storypicsets";
        // A missing destination fails, and the copy does not create it.
        QVERIFY(!CopyFolder(again, to.path() + "/missing"));
        QVERIFY(!QFileInfo::exists(to.path() + "/missing"));
    }

    void specialFolder()
    {
        // CSIDL_PERSONAL maps to Qt's documents location with a slash added; an unknown number
        // gives an empty string.
        const QString docs = GetSpecialFolder(CSIDL_PERSONAL);
        QVERIFY(docs.endsWith('/'));
        QCOMPARE(docs, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/");
        QCOMPARE(GetSpecialFolder(999), QString());
    }

    void driveRules()
    {
        // The lines follow the /proc/self/mountinfo layout: ids, device, root, mount point,
        // options, a "-" separator, file system type and source. "\040" is the octal escape for a
        // space, and the line that does not fit the layout is skipped, which leaves five mounts.
        const QByteArray table =
            "22 1 0:21 / / rw,relatime - ext4 /dev/vda1 rw\n"
            "23 22 0:22 / /tmp rw - tmpfs tmpfs rw\n"
            "24 22 0:23 / /mnt/school\\040share rw - cifs //server/share rw\n"
            "25 22 0:24 / /media/cd ro - iso9660 /dev/sr0 ro\n"
            "26 22 0:25 / /home rw - nfs4 server:/home rw\n"
            "garbage line\n";
        const auto mounts = drives::ParseMountInfo(table);
        QCOMPARE(mounts.size(), 5);
        QCOMPARE(mounts[2].point, QStringLiteral("/mnt/school share"));
        // The type follows the file system: ext4 is fixed, tmpfs RAM, cifs and nfs4 remote,
        // iso9660 CD. "/tmpfoo" must match "/" rather than "/tmp", so a mount point only matches
        // up to a path separator.
        const struct { QString path; QString point; drives::Type type; } cases[] = {
            {"/srv/fablewick", "/", drives::Fixed},
            {"/tmp/x", "/tmp", drives::RamDisk},
            {"/tmpfoo", "/", drives::Fixed},
            {"/mnt/school share/admin", "/mnt/school share", drives::Remote},
            {"/media/cd", "/media/cd", drives::CdRom},
            {"/home/ann/Documents", "/home", drives::Remote},
        };
        for (const auto& c : cases) {
            const QString point = drives::MountPointOf(c.path, mounts);
            QCOMPARE(point, c.point);
            for (const auto& m : mounts) {
                // TypeOf is checked on the mount whose point MountPointOf chose for the path.
                if (m.point == point) QCOMPARE(drives::TypeOf(m), c.type);
            }
        }
        QCOMPARE(drives::MountPointOf("relative", mounts), QString());
    }

    // The mount table is kept between calls: a share mounted or unmounted meanwhile must
    // still be seen by the very next call.
    void aMountMadeOrUndoneIsSeenAtOnce()
    {
        QTemporaryDir dir;
        // The canonical path is compared, since the temporary folder's path may pass through a
        // link while the mount table lists the resolved path.
        const QString point = QDir(dir.path()).canonicalPath();
        auto mounted = [&] {
            for (const auto& m : drives::Mounts())
                if (m.point == point) return true;
            return false;
        };
        QVERIFY(!mounted());
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "tmpfs", point}) != 0)
            QSKIP("mounting needs root and a mount namespace that allows it");
        // The results are saved and checked only after umount, so a failed check cannot leave the
        // slot with the tmpfs still mounted.
        const bool seenMounted = mounted();
        QString text = point + QStringLiteral("/story");
        // DriveType takes its argument by reference and rewrites it, so it gets a local copy.
        const qint16 type = DriveType(text);
        QCOMPARE(QProcess::execute(QStringLiteral("umount"), {point}), 0);
        QVERIFY(seenMounted);
        QCOMPARE(type, qint16(drives::RamDisk));
        QVERIFY(!mounted());
        // Once unmounted, the path falls back to the mount above it.
        QVERIFY(drives::MountPointOf(point, drives::Mounts()) != point);
    }

    void driveTypeRewritesItsArgument()
    {
        QString text = "/proc/self";
        // Besides returning the type, DriveType replaces the path with its mount point:
        // "/proc/self" becomes "/proc".
        QCOMPARE(DriveType(text), qint16(drives::Fixed));   // proc is neither network, CD nor RAM
        QCOMPARE(text, QStringLiteral("/proc"));
        QString empty = "  ";
        // A blank path gives 0 rather than a type.
        QCOMPARE(DriveType(empty), qint16(0));
        // The list holds one mount point per line and includes the root.
        QVERIFY(LogicalDriveList().split('\n').contains("/"));
    }
};
// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
