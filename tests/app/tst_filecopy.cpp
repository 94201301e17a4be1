// Copying folders the way the network screen moves the shared data: links stay links,
// a folder is never copied into itself, and the progress comes in order.
#include "app/modFileCopy.h"
#include "app/UserFolders.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <sys/stat.h>

namespace {
// Makes the parent folders first. A failed open returns from this helper only, but the failure is
// still recorded against the running test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}

class TestFileCopy : public QObject {
    Q_OBJECT
private slots:
    void linksAreCopiedAsLinks()
    {
        // One link points to a file and one to a folder outside the source. The copy must keep
        // both as links to the same targets, and its only regular file must be story.wav.
        QTemporaryDir outside, from, to;
        WriteFile(outside.filePath("secret.txt"), "teacher's marks");
        WriteFile(outside.filePath("private/notes.txt"), "private notes");
        WriteFile(from.filePath("saved stories/Dragon.story/story.wav"), "RIFF");
        // A pupil plants links in the saved stories folder.
        QVERIFY(QFile::link(outside.filePath("secret.txt"), from.filePath("saved stories/Dragon.story/1.jpg")));
        // A folder link: following it would pull private/notes.txt into the copy.
        QVERIFY(QFile::link(outside.filePath("private"), from.filePath("saved stories/Everything.story")));

        MessageRecorder messages;
        QString source = from.filePath("saved stories");
        QVERIFY(CopyFolder(source, to.path()));
        QVERIFY(messages.shown.isEmpty());

        const QFileInfo file(to.filePath("saved stories/Dragon.story/1.jpg"));
        QVERIFY(file.isSymLink());
        QCOMPARE(file.symLinkTarget(), outside.filePath("secret.txt"));
        const QFileInfo folder(to.filePath("saved stories/Everything.story"));
        QVERIFY(folder.isSymLink());
        // Nothing of what the links point to was pulled into the copy as data of its own.
        QDirIterator it(to.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QStringList regularFiles;
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // Links are ruled out explicitly, because QFileInfo::isFile follows a link and reports
            // true for a link to a regular file.
            if (!info.isSymLink() && info.isFile()) regularFiles << info.fileName();
        }
        QCOMPARE(regularFiles, QStringList{"story.wav"});
    }

    void aLinkReplacesAnOlderCopy()
    {
        // Copying again over an earlier copy: the link takes the place of what was there.
        QTemporaryDir from, to;
        WriteFile(from.filePath("symbols/real.gif"), "GIF89a");
        // A relative target. After copying, it resolves against the destination folder, as the
        // final comparison checks.
        QVERIFY(QFile::link("real.gif", from.filePath("symbols/alias.gif")));
        // A plain file already stands where the link will go, so the copy must replace it rather
        // than fail.
        WriteFile(to.filePath("symbols/alias.gif"), "an older file");
        MessageRecorder messages;
        QString source = from.filePath("symbols");
        QVERIFY2(CopyFolder(source, to.path()), qPrintable(messages.texts().join('\n')));
        QVERIFY(QFileInfo(to.filePath("symbols/alias.gif")).isSymLink());
        QCOMPARE(QFile::symLinkTarget(to.filePath("symbols/alias.gif")), to.filePath("symbols/real.gif"));
    }

    void targetInsideTheSourceIsRefused_data()
    {
        QTest::addColumn<QString>("destination");   // relative to the source's parent
        QTest::newRow("the source itself") << "storypicsets";
        QTest::newRow("a folder in it") << "storypicsets/new admin";
        QTest::newRow("deep inside") << "storypicsets/Space.storypics/hidden";
        // The link leads into storypicsets/new admin, so the refusal has to see through links, not
        // just compare path strings.
        QTest::newRow("through a link into it") << "link to inside";
    }
    void targetInsideTheSourceIsRefused()
    {
        QFETCH(QString, destination);
        QTemporaryDir root;
        WriteFile(root.filePath("storypicsets/Space.storypics/moon.jpg"), "moon");
        QDir(root.path()).mkpath("storypicsets/new admin");
        QDir(root.path()).mkpath("storypicsets/Space.storypics/hidden");
        QVERIFY(QFile::link(root.filePath("storypicsets/new admin"), root.filePath("link to inside")));

        MessageRecorder messages;
        QString source = root.filePath("storypicsets");
        // Every row must fail with exactly one exclamation message and leave no storypicsets
        // folder inside the destination.
        QVERIFY(!CopyFolder(source, root.filePath(destination)));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith("Fablewick can't copy a folder into itself."));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Exclamation);
        QVERIFY(!QFileInfo::exists(root.filePath(destination) + "/storypicsets"));
    }

    void copyOntoItselfChangesNothing()
    {
        // The folder's own parent as destination: the copy is already where it should be.
        QTemporaryDir root;
        WriteFile(root.filePath("endings/the end.gif"), "GIF89a");
        MessageRecorder messages;
        QString source = root.filePath("endings");
        // The destination is the source's parent, so the copy would land on the source itself.
        // CopyFolder answers true with no message, and the file keeps its bytes.
        QVERIFY(CopyFolder(source, root.path()));
        QVERIFY(messages.shown.isEmpty());
        QFile f(root.filePath("endings/the end.gif"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("GIF89a"));
    }

    void progressAdvancesToTheTotal()
    {
        QTemporaryDir from, to;
        qint64 expected = 0;
        for (int set = 0; set < 3; ++set) {
            for (int pic = 0; pic < 4; ++pic) {
                // Each file has its own size; for example, set 1, picture 2 is 2002 bytes. A
                // skipped or double-counted file would therefore change the total.
                const QByteArray bytes(1000 * (set + 1) + pic, 'x');
                WriteFile(from.filePath(QString("storypicsets/Set%1.storypics/%2.jpg").arg(set).arg(pic)), bytes);
                expected += bytes.size();
            }
        }
        QVERIFY(QFile::link(from.filePath("storypicsets/Set0.storypics/0.jpg"),
                            from.filePath("storypicsets/linked.jpg")));   // a link adds nothing
        QCOMPARE(FolderContentSize(from.filePath("storypicsets")), expected);

        MessageRecorder messages;
        QList<CopyProgress> seen;
        QString source = from.filePath("storypicsets");
        QVERIFY(CopyFolder(source, to.path(), [&](const CopyProgress& p) { seen << p; }));
        QCOMPARE(seen.size(), 13);   // before each of the 12 files, and once at the end
        for (int i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen[i].total, expected);
            // The done values can rise strictly because every file is non-empty, and each report
            // after the first follows at least one more copied file.
            if (i > 0) QVERIFY(seen[i].done > seen[i - 1].done);
        }
        QCOMPARE(seen.first().done, 0);
        // The sixth report comes just before a picture is copied, so it names a .jpg file.
        QVERIFY(seen[5].current.endsWith(".jpg"));
        QCOMPARE(seen.last().done, expected);
        QCOMPARE(FolderContentSize(to.filePath("storypicsets")), expected);
    }

    void pipesAndSocketsAreLeftOut()
    {
        // Reading a named pipe would wait for ever; it is not a picture or a story anyway.
        QTemporaryDir from, to;
        WriteFile(from.filePath("symbols/star.gif"), "GIF89a");
        MessageRecorder messages;
        // mkfifo returns 0 on success. The pipe is readable and writable by its owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(from.filePath("symbols/pipe")).constData(), 0600), 0);
        QString source = from.filePath("symbols");
        QVERIFY(CopyFolder(source, to.path()));
        QVERIFY(QFileInfo::exists(to.filePath("symbols/star.gif")));
        QVERIFY(!QFileInfo::exists(to.filePath("symbols/pipe")));
    }

    void missingDestinationCopiesNothing()
    {
        QTemporaryDir from, to;
        WriteFile(from.filePath("symbols/star.gif"), "GIF89a");
        MessageRecorder messages;
        QString source = from.filePath("symbols/");
        // The destination folder does not exist, and CopyFolder refuses rather than creating it.
        QVERIFY(!CopyFolder(source, to.filePath("missing")));
        // CopyFolder changes the caller's source string, removing its trailing slash.
        QCOMPARE(source, from.filePath("symbols"));
        QVERIFY(!QFileInfo::exists(to.filePath("missing")));
    }

    void documentsFolderIsCreated()
    {
        // A new account whose documents folder has not been made yet.
        QTemporaryDir home;
        // HOME and XDG_CONFIG_HOME are changed for this one call and put back before any check, so
        // a failing check never leaves them changed.
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        const QString docs = GetSpecialFolder(CSIDL_PERSONAL);
        qputenv("HOME", oldHome);
        // qgetenv gives empty bytes for an unset variable, so an empty old value is unset rather
        // than set to an empty string.
        if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", oldConfig);
        // The documents folder is HOME/Documents with a trailing slash, and it must exist after
        // the call.
        QCOMPARE(docs, home.filePath("Documents") + "/");
        QVERIFY(QFileInfo(docs).isDir());
    }
};
QTEST_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
