// Start-up on a real application folder: the path file, the options file and the
// check of the data folders.
#include "formats/Globals.h"
#include "formats/Options.h"
#include "app/admin.h"
#include "formats/PathFile.h"
#include "app/ProblemsWindow.h"
#include "tests/support/TestSupport.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QtTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The stand-alone notice that a start without a usable path file ends with;
// firstStartThenSecondStart expects it alone, and pathFileProblems expects it as the second
// message after the path file's own problem.
const QString kStandAlone = QStringLiteral(
    "Fablewick is currently set up for a stand-alone machine. If you are running on a network, please "
    "see the Network Options via the Options screen, and \"Installing on a desktop or for a whole school\" in the "
    "README file that comes with Fablewick.");

// A second run of the program on the same folders: memory starts empty.
void NewRun(const QString& appFolder)
{
    // Clearing the globals makes Initialise read the path and options files back from disk, as a
    // new process would; values left from the first run would otherwise pass the second run's
    // checks without any file being read.
    ResetGlobals();
    ApplicationFolder = appFolder;
}
}

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartThenSecondStart()
    {
        ScratchAppFolder app;
        {
            // The recorder lives only in this block, so the second run below is watched by a fresh
            // recorder that starts empty.
            MessageRecorder messages;
            Initialise();
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.shown[0].text, kStandAlone);
            QCOMPARE(messages.shown[0].title, QStringLiteral("Fablewick "));
            QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
            // The notice is not shown as one of the program's own boxes, unlike the path file
            // problems in pathFileProblems, which come with own set and an OK button.
            QVERIFY(!messages.shown[0].own);
        }
        QCOMPARE(AdminFolder, app.path());
        // The path file holds the folder in double quotes, with no trailing slash, ending in CRLF:
        // for a folder /tmp/x the bytes are "/tmp/x" in quotes followed by \r\n.
        QCOMPARE(app.read("school/FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
        const QByteArray options = app.read("fablewick.options");
        // A defaults file has 29 CRLF-ended lines, beginning with the picture sets folder, then
        // #TRUE#, then 6.
        QCOMPARE(options.count("\r\n"), 29);
        QVERIFY(options.startsWith('"' + app.path().toUtf8() + "/storypicsets\"\r\n#TRUE#\r\n6\r\n"));

        NewRun(app.path());
        MessageRecorder again;
        Initialise();
        // On failure, the unexpected message texts are printed joined by bars.
        QVERIFY2(again.shown.isEmpty(), qPrintable(again.texts().join('|')));
        QCOMPARE(AdminFolder, app.path());
        QCOMPARE(Options.SavedStoriesFolder, app.path() + "/saved stories");
        // The second start leaves the options file byte for byte as the first start wrote it.
        QCOMPARE(app.read("fablewick.options"), options);
    }

    void adminFolderElsewhereIsUsedAsItIs()
    {
        ScratchAppFolder app;
        QTemporaryDir admin;
        app.write("fwpath.FWP", '"' + admin.path().toUtf8() + "/\"\r\n");   // any letter case, trailing slash
        MessageRecorder messages;
        Initialise();
        QCOMPARE(AdminFolder, admin.path());
        // No options file there yet: said, then written with the defaults.
        QCOMPARE(messages.texts(), QStringList{"Could not find your options file - starting with defaults."});
        QCOMPARE(messages.shown[0].title, QStringLiteral("Options File Problem"));
        QVERIFY(QFile::exists(admin.filePath("fablewick.options")));
        // The picture sets folder is derived from the admin folder, not from the application
        // folder.
        QCOMPARE(Options.PicSetsFolder, admin.path() + "/storypicsets");
        QCOMPARE(app.read("fwpath.FWP"), '"' + admin.path().toUtf8() + "/\"\r\n");   // untouched
    }

    // Content that cannot be parsed as a quoted path gives "Unable to read the path file". A
    // quoted path that names no usable absolute folder gives "Unable to find admin folder", even
    // when the bytes between the quotes are garbage or the path is relative.
    void pathFileProblems_data()
    {
        QTest::addColumn<QByteArray>("pathFile");
        QTest::addColumn<QString>("ownTitle");
        QTest::newRow("deleted folder") << QByteArray("\"/no/such/admin\"\r\n")
                                        << QStringLiteral("Unable to find admin folder");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Unable to read the path file");
        QTest::newRow("no quotes") << QByteArray("/tmp\r\n") << QStringLiteral("Unable to read the path file");
        // The explicit length keeps the embedded zero bytes; built from the literal alone, the
        // array would end at the first \x00.
        QTest::newRow("binary garbage") << QByteArray("\x7f""ELF\x02\x01\x00\x00\"\xff\xfe", 11)
                                        << QStringLiteral("Unable to read the path file");
        // The explicit size of 8 keeps the zero byte between the quotes as part of the data.
        QTest::newRow("garbage between quotes") << QByteArray("\"\x01\xff\x00\xfe\"\r\n", 8)
                                                << QStringLiteral("Unable to find admin folder");
        QTest::newRow("relative folder") << QByteArray("\"admin\"\r\n") << QStringLiteral("Unable to find admin folder");
    }
    void pathFileProblems()
    {
        QFETCH(QByteArray, pathFile);
        QFETCH(QString, ownTitle);
        ScratchAppFolder app;
        app.write("school/FWpath.fwp", pathFile);
        app.write("fablewick.options", "old settings that must be replaced\r\n");
        MessageRecorder messages;
        Initialise();
        // Exactly two messages: the program's own problem box first, then the stand-alone notice.
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[0].own);
        QCOMPARE(messages.shown[0].title, ownTitle);
        // The problem box offers only OK; there is no Yes or No to choose from.
        QVERIFY(messages.shown[0].ok && !messages.shown[0].yes && !messages.shown[0].no);
        // Only the folder-not-found title has a fixed text to compare; the read failure's text is
        // not checked.
        if (ownTitle == "Unable to find admin folder")
            QCOMPARE(messages.shown[0].text,
                     QStringLiteral("The program wasn't able to find the admin folder you set. It may have been deleted "
                                    "or moved. Starting in application folder."));
        QCOMPARE(messages.shown[1].text, kStandAlone);
        QCOMPARE(AdminFolder, app.path());
        // After the problem, the path file is rewritten to point at the application folder.
        QCOMPARE(app.read("school/FWpath.fwp"), '"' + app.path().toUtf8() + "\"\r\n");
        QCOMPARE(app.read("fablewick.options").count("\r\n"), 29);
    }

    // The path file is written beside the old one and renamed over it, as the options file
    // is: the old file is never written in place, and keeps its group and mode.
    void pathFileIsReplacedWhole()
    {
        ScratchAppFolder app;
        app.write("school/FWpath.fwp", "\"/srv/old admin\"\r\n");
        const QByteArray file = QFile::encodeName(app.file("school/FWpath.fwp"));
        // uid_t(-1) leaves the owner unchanged, so only the group is set, to one the replacement
        // must carry over.
        QCOMPARE(::chown(file.constData(), uid_t(-1), 4242), 0);   // a group of the school's
        QCOMPARE(::chmod(file.constData(), 0664), 0);
        QCOMPARE(::link(file.constData(), QFile::encodeName(app.file("old inode")).constData()), 0);
        ApplicationFolder = app.path();
        QVERIFY(WritePathFile("/srv/new admin"));
        QCOMPARE(app.read("school/FWpath.fwp"), QByteArray("\"/srv/new admin\"\r\n"));
        QCOMPARE(app.read("old inode"), QByteArray("\"/srv/old admin\"\r\n"));   // untouched
        struct stat st {};
        QCOMPARE(::stat(file.constData(), &st), 0);
        QCOMPARE(st.st_gid, gid_t(4242));
        // Masking with 07777 compares only the permission bits, leaving out the file-type bits.
        QCOMPARE(st.st_mode & 07777, mode_t(0664));
        // Only FWpath.fwp matches the pattern, hidden files included, so no temporary or backup
        // copy is left beside it.
        QCOMPARE(QDir(app.file("school")).entryList({"*FWpath*"}, QDir::Files | QDir::Hidden), QStringList{"FWpath.fwp"});
    }

    // An installation from before the path file had a folder of its own keeps working: its
    // path file is read where it is, and the first change is written in the new place.
    void earlierInstallationsPathFileIsStillRead()
    {
        ScratchAppFolder app;
        QTemporaryDir admin;
        // With the data folders present in the admin folder, the missing options file is the only
        // problem left to report.
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories"}) QDir(admin.path()).mkdir(name);
        app.write("FWpath.fwp", '"' + admin.path().toUtf8() + "\"\r\n");
        MessageRecorder messages;
        Initialise();
        QCOMPARE(AdminFolder, admin.path());
        QCOMPARE(messages.shown.size(), 1);   // read there, not started afresh: only its options are missing
        QCOMPARE(messages.shown.first().title, QStringLiteral("Options File Problem"));
        // Until the first write, PathFilePath names the older file at the application folder's
        // top.
        QCOMPARE(PathFilePath(), app.file("FWpath.fwp"));
        QVERIFY(WritePathFile("/srv/new admin"));
        QCOMPARE(app.read("school/FWpath.fwp"), QByteArray("\"/srv/new admin\"\r\n"));
        QCOMPARE(app.read("FWpath.fwp"), '"' + admin.path().toUtf8() + "\"\r\n");   // left as it was
        QCOMPARE(PathFilePath(), app.file("school/FWpath.fwp"));
    }

    // Teachers write only the path file's own folder, never the application folder where the
    // program and its modules lie (run as an unprivileged user).
    void pathFileNeedsNoWriteAccessToTheApplicationFolder()
    {
        // NobodyReachableTempRoot supplies a root the unprivileged user can reach. The mode set
        // next, 0705, lets others read and enter the folder but not write in it.
        QTemporaryDir dir(NobodyReachableTempRoot() + "/appXXXXXX");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        QVERIFY(QDir().mkpath(dir.filePath("school")));
        const struct passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        // Only the school folder is handed to nobody, so it is the single place that user may
        // create files.
        QCOMPARE(::chown(QFile::encodeName(dir.filePath("school")).constData(), nobody->pw_uid, gid_t(-1)), 0);
        QByteArray out;
        // The probe runs the path file write as nobody and prints its outcome; exit code 0 with
        // "written" means the write succeeded.
        QCOMPARE(RunAsNobody(FW_PROBE, {"writepathfile", dir.path(), "/srv/new admin"}, &out), 0);
        QCOMPARE(out, QByteArray("written\n"));
        QFile f(dir.filePath("school/FWpath.fwp"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\"/srv/new admin\"\r\n"));
        // The application folder holds nothing but school afterwards, so no temporary file was
        // made outside the path file's own folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"school"});
    }

    // The file belongs to nobody, but its folder belongs to root. A write that must go through a
    // new file in that folder is refused, shown by "refused" on the probe's output, and the old
    // contents stay.
    void pathFileInAFolderThatCannotBeWritten()
    {
        // The file may be written but its folder not: it is left as it was, never written
        // in place. Root may write anywhere, so this runs as an unprivileged user.
        QTemporaryDir dir(NobodyReachableTempRoot() + "/appXXXXXX");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QString pathFile = dir.filePath("school/FWpath.fwp");
        QVERIFY(QDir().mkpath(dir.filePath("school")));   // root's: nobody may not write in it
        {
            QFile f(pathFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\"/srv/old admin\"\r\n");
        }
        const struct passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        QCOMPARE(::chown(QFile::encodeName(pathFile).constData(), nobody->pw_uid, gid_t(-1)), 0);
        QByteArray out;
        QCOMPARE(RunAsNobody(FW_PROBE, {"writepathfile", dir.path(), "/srv/new admin"}, &out), 0);
        QCOMPARE(out, QByteArray("refused\n"));
        QFile f(pathFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\"/srv/old admin\"\r\n"));
    }

    // The data folders exist and others may read and enter the folder, but nobody may not write in
    // it.
    void readOnlyApplicationFolderCarriesOn()
    {
        // Root writes anywhere, so the program runs as an unprivileged user here.
        QTemporaryDir dir(NobodyReachableTempRoot() + "/roXXXXXX");
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories"}) QDir(dir.path()).mkdir(name);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        // A user without a data folder of their own either (no home to write in).
        const QByteArray home = qgetenv("HOME");
        // With HOME pointing at a folder that does not exist, there is no per-user data folder to
        // fall back on.
        qputenv("HOME", "/nonexistent");
        QByteArray out;
        const int code = RunAsNobody(FW_PROBE, {"startup", dir.path()}, &out);
        // HOME is restored before any check below, since a failed QCOMPARE returns at once and
        // would leave it changed.
        qputenv("HOME", home);
        QCOMPARE(code, 0);
        const QList<QByteArray> lines = out.split('\n');
        // The probe's first output line is the admin folder chosen.
        QCOMPARE(lines[0], dir.path().toUtf8());   // the application folder serves as admin folder
        // The probe prints each message shown as its title and text joined by a bar.
        QVERIFY2(out.contains("Fablewick file problem|Fablewick could not write the file that remembers where its "
                              "data are kept (FWpath.fwp)"),
                 out);
        QVERIFY(!QFile::exists(dir.filePath("school/FWpath.fwp")));
    }

    void readOnlyInstallationGivesEachUserTheirOwnData()
    {
        // Installed where users cannot write, with no shared admin folder: each user's data
        // go to their own data folder, made from the installed samples, without a word.
        QTemporaryDir dir(NobodyReachableTempRoot() + "/roXXXXXX");
        // Read and enter rights for others are added so nobody can reach both the app and home
        // folders beneath.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
        const QString app = dir.filePath("app"), home = dir.filePath("home");
        for (const char* name : {"storypicsets/Sea.storypics", "symbols", "endings", "saved stories"})
            QDir().mkpath(app + "/" + name);
        QFile sample(app + "/storypicsets/Sea.storypics/whale.gif");
        QVERIFY(sample.open(QIODevice::WriteOnly));
        sample.write("GIF89a whale");
        sample.close();
        QDir().mkpath(home);
        // The home folder is given to nobody so the program, run as nobody, can create its data
        // folder there.
        QVERIFY(QProcess::execute("chown", {"nobody:nogroup", home}) == 0);

        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", home.toUtf8());
        qunsetenv("XDG_DATA_HOME");
        QByteArray first, second;
        const int code1 = RunAsNobody(FW_PROBE, {"startup", app}, &first);
        // The second run shows that a later start also finds the user's folder without showing a
        // message.
        const int code2 = RunAsNobody(FW_PROBE, {"startup", app}, &second);
        qputenv("HOME", oldHome);
        // XDG_DATA_HOME is put back only if it had a non-empty value before.
        if (!oldData.isEmpty()) qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(code1, 0);
        QCOMPARE(code2, 0);
        const QString mine = home + "/.local/share/fablewick";
        for (const QByteArray& out : {first, second}) {
            QList<QByteArray> lines;
            for (const QByteArray& line : out.split('\n')) {
                if (!line.isEmpty() && !line.startsWith("QStandardPaths:")) lines << line;   // Qt's own notes
            }
            // Only the chosen admin folder is printed: no message was shown.
            QCOMPARE(lines, QList<QByteArray>{mine.toUtf8()});
        }
        // No path file is written into the read-only installation.
        QVERIFY(!QFile::exists(app + "/school/FWpath.fwp"));
        QFile copied(mine + "/storypicsets/Sea.storypics/whale.gif");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("GIF89a whale"));
        for (const char* name : {"symbols", "endings", "saved stories", "fablewick.options"})
            QVERIFY2(QFileInfo::exists(mine + "/" + name), name);
        QFile options(mine + "/fablewick.options");
        QVERIFY(options.open(QIODevice::ReadOnly));
        // The copied options file's first line points at the user's own picture sets.
        QCOMPARE(options.readLine(), '"' + mine.toUtf8() + "/storypicsets\"\r\n");
    }

    // Each problem is preceded by CRLF. Symbols come before saved stories even when the list names
    // stories first, so the order is set by the check, not by the rows. With symbols missing in
    // both folders, the result is symbols1 followed by symbols2.
    void folderCheck_data()
    {
        QTest::addColumn<QStringList>("missingInAdmin");
        QTest::addColumn<QStringList>("missingInApp");
        QTest::addColumn<QString>("problems");
        const QString symbols1 = "Unable to find the symbols folder in the current location. Changing to original "
                                 "installed location.";
        const QString symbols2 = "Unable to find symbols folder in the original location. Recommend you re-install "
                                 "Fablewick";
        const QString stories1 = "Unable to find the save stories folder in the current location. Changing to "
                                 "original installed location.";
        QTest::newRow("all there") << QStringList() << QStringList() << QString();
        QTest::newRow("symbols gone everywhere") << QStringList{"symbols"} << QStringList{"symbols"}
                                                 << "\r\n" + symbols1 + "\r\n" + symbols2;
        QTest::newRow("stories and symbols gone from the admin folder")
            << QStringList{"saved stories", "symbols"} << QStringList() << "\r\n" + symbols1 + "\r\n" + stories1;
    }
    void folderCheck()
    {
        QFETCH(QStringList, missingInAdmin);
        QFETCH(QStringList, missingInApp);
        QFETCH(QString, problems);
        ScratchAppFolder app;
        QTemporaryDir admin;
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories"}) {
            if (!missingInAdmin.contains(name)) QDir(admin.path()).mkdir(name);
            // Removing a folder from the scratch application folder makes it look as though the
            // installation lacks it.
            if (missingInApp.contains(name)) QDir(app.file(name)).removeRecursively();
        }
        // The admin folder is set directly rather than found through Initialise.
        AdminFolder = admin.path();
        MessageRecorder messages;
        DefaultStartup();
        // This notes whether DefaultStartup wrote the options file, before CheckFolders runs.
        const QByteArray saved = QFile(admin.filePath("fablewick.options")).exists()
                                     ? QByteArray("written") : QByteArray();
        CheckFolders();
        QCOMPARE(StartupProblems, problems);
        ProblemsWindow* window = ProblemsWindow::Current();
        // A problems window exists exactly when problems were found.
        QCOMPARE(window != nullptr, !problems.isEmpty());
        for (const QString& name : missingInAdmin) {
            // Each folder missing from the admin folder points at the application folder's copy
            // afterwards, even when that copy is missing too, as in the symbols-everywhere row.
            const QString field = name == "symbols" ? Options.SymbolsFolder : Options.SavedStoriesFolder;
            QCOMPARE(field, app.path() + "/" + name);   // repaired in memory
        }
        if (window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("OOPS - problems"));
            QString shown = problems;
            // The text box shows line breaks as \n, so the expected text is converted before
            // comparing.
            shown.replace("\r\n", "\n");
            QCOMPARE(window->Text1->toPlainText(), shown);
            window->Command2->click();   // Continue
            // The window closes through the event loop, so the test waits for it instead of
            // checking at once.
            QTRY_VERIFY(ProblemsWindow::Current() == nullptr);
        }
        // Repairs stay in memory: the options file keeps the old paths.
        QFile file(admin.filePath("fablewick.options"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The options file still names the admin folder's symbols folder.
        QVERIFY(file.readAll().contains(admin.path().toUtf8() + "/symbols"));
        QCOMPARE(saved, QByteArray("written"));
    }

    void endProgramClosesEveryScreen()
    {
        ScratchAppFolder app;
        MessageRecorder messages;
        // Setting the problems directly lets ShowProblems open its window without running any
        // folder check.
        StartupProblems = "\r\nsomething";
        ProblemsWindow::ShowProblems();
        QVERIFY(ProblemsWindow::Current()->isVisible());
        ProblemsWindow::Current()->Command1->click();   // Quit Fablewick
        QTRY_VERIFY(ProblemsWindow::Current() == nullptr);
        // After Quit, no top-level widget of the application is still visible.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
    }
};
// With the widgets module in use, QTEST_MAIN creates the QApplication these window tests need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
