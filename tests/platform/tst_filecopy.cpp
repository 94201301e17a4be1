// Copying folders the way the network screen moves the shared data: links stay links,
// a folder is never copied into itself, and the progress comes in order.
#include "platform/modFileCopy.h"
#include "platform/UserFolders.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Makes the parent folders first, so a nested path such as "saved stories/Dragon.story/story.wav"
// can be written in one call. A failed open marks the test failed, but QVERIFY returns only from
// this helper, so the calling test keeps running.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file never matches expected
// content that has bytes in it.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry under a folder, links not followed: its path and whether it is a link.
QStringList Entries(const QString& folder)
{
    QStringList out;
    // Hidden and System widen the listing to dot-files such as .bashrc and to special entries.
    // Subdirectories without FollowSymlinks lists a link to a folder as one entry and does not
    // walk into it, so nothing reached only through a link shows up.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Each entry is relative to the folder, with " ->" added for links, so a link named
        // Leak.story at the top comes out as "Leak.story ->" and a real folder comes out as plain
        // "Mine.story".
        out << QDir(folder).relativeFilePath(info.filePath()) + (info.isSymLink() ? " ->" : "");
    }
    // Sorting makes the comparison independent of the order the iterator happens to visit entries
    // in.
    out.sort();
    return out;
}

mode_t ModeOf(const QString& path)
{
    // lstat reports the link itself, not what it points to. Its result is not checked, so a path
    // that cannot be read leaves st zeroed and gives mode 0.
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    // 07777 drops the file-type bits but keeps set-user-ID, set-group-ID and sticky, so a folder
    // made with 02775 reads back as 02775, not with its directory type bit.
    return st.st_mode & 07777;
}

gid_t GroupOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    // As with ModeOf, a path that cannot be read gives group 0.
    return st.st_gid;
}

// chmod follows links; a result other than 0 fails the test from inside this helper.
void SetMode(const QString& path, mode_t mode) { QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0); }
}

class TestFileCopy : public QObject {
    Q_OBJECT
private slots:
    // One link points at a file and one at a whole folder outside the source; both must arrive as
    // links with their absolute targets unchanged.
    void linksAreCopiedAsLinks()
    {
        QTemporaryDir outside, from, to;
        WriteFile(outside.filePath("secret.txt"), "teacher's marks");
        WriteFile(outside.filePath("private/notes.txt"), "private notes");
        WriteFile(from.filePath("saved stories/Dragon.story/story.wav"), "RIFF");
        // A pupil plants links in the saved stories folder.
        QVERIFY(QFile::link(outside.filePath("secret.txt"), from.filePath("saved stories/Dragon.story/1.jpg")));
        QVERIFY(QFile::link(outside.filePath("private"), from.filePath("saved stories/Everything.story")));

        MessageRecorder messages;
        // source is a plain, non-const QString because CopyFolder can rewrite the string it is
        // given, as missingDestinationCopiesNothing shows.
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
            // isFile follows links, so links are ruled out first; otherwise 1.jpg would count as a
            // regular file through its target.
            if (!info.isSymLink() && info.isFile()) regularFiles << info.fileName();
        }
        QCOMPARE(regularFiles, QStringList{"story.wav"});
    }

    void aLinkReplacesAnOlderCopy()
    {
        // Copying again over an earlier copy: the link takes the place of what was there.
        QTemporaryDir from, to;
        WriteFile(from.filePath("symbols/real.gif"), "GIF89a");
        // The target is relative, so the copied link must resolve inside the destination:
        // symLinkTarget gives to/symbols/real.gif, not the source's file.
        QVERIFY(QFile::link("real.gif", from.filePath("symbols/alias.gif")));
        // A regular file already sits where the link will go and must be replaced by the link.
        WriteFile(to.filePath("symbols/alias.gif"), "an older file");
        MessageRecorder messages;
        QString source = from.filePath("symbols");
        QVERIFY2(CopyFolder(source, to.path()), qPrintable(messages.texts().join('\n')));
        QVERIFY(QFileInfo(to.filePath("symbols/alias.gif")).isSymLink());
        QCOMPARE(QFile::symLinkTarget(to.filePath("symbols/alias.gif")), to.filePath("symbols/real.gif"));
    }

    void aStoryThatIsALinkIsCopiedAsTheLink_data()
    {
        // A trailing slash on a path to a link can make path handling resolve through the link;
        // both spellings must copy the link itself.
        QTest::addColumn<bool>("trailingSlash");
        QTest::newRow("as listed") << false;
        QTest::newRow("with a trailing slash") << true;
    }
    void aStoryThatIsALinkIsCopiedAsTheLink()
    {
        // A pupil's "story" pointing at a teacher's home: "Use my new folder" copies the
        // stories one by one, and must not pull that home into the pupils' folder.
        QFETCH(bool, trailingSlash);
        QTemporaryDir home, from, to;
        WriteFile(home.filePath(".bashrc"), "teacher's settings");
        WriteFile(home.filePath("marks/class4.txt"), "marks");
        QDir().mkpath(from.filePath("saved stories"));
        QVERIFY(QFile::link(home.path(), from.filePath("saved stories/Leak.story")));
        QDir().mkpath(to.filePath("saved stories"));

        MessageRecorder messages;
        QString source = from.filePath("saved stories/Leak.story") + (trailingSlash ? "/" : "");
        QVERIFY2(CopyFolder(source, to.filePath("saved stories")), qPrintable(messages.texts().join('\n')));
        // A single entry, itself a link, proves none of the home folder's files were copied.
        QCOMPARE(Entries(to.filePath("saved stories")), QStringList{"Leak.story ->"});
        QCOMPARE(QFile::symLinkTarget(to.filePath("saved stories/Leak.story")), home.path());
        // Asked about a link, FolderContentSize must count 0, not the size of the home folder it
        // points at.
        QCOMPARE(FolderContentSize(from.filePath("saved stories/Leak.story")), 0);
    }

    void linksAtTheDestinationAreNeverWrittenThrough_data()
    {
        // An empty target makes the link point at the victim folder itself; the dangling row
        // points at a name that does not exist yet, which writing through the link would create.
        QTest::addColumn<QString>("planted");   // where the link is put, in the destination
        QTest::addColumn<QString>("target");    // what it points at, in the victim's folder
        QTest::newRow("a file of the story") << "Mine.story/story.wav" << ".bashrc";
        QTest::newRow("the story folder") << "Mine.story" << "";
        QTest::newRow("a folder inside the story") << "Mine.story/extra" << "";
        QTest::newRow("a file inside a folder of the story") << "Mine.story/extra/notes.txt" << ".bashrc";
        QTest::newRow("a dangling link for a file") << "Mine.story/timing" << "not there yet";
    }
    void linksAtTheDestinationAreNeverWrittenThrough()
    {
        QFETCH(QString, planted);
        QFETCH(QString, target);
        QTemporaryDir victim, from, to;
        WriteFile(victim.filePath(".bashrc"), "teacher's settings");
        const QStringList victimBefore = Entries(victim.path());
        WriteFile(from.filePath("Mine.story/story.wav"), "RIFF the story");
        WriteFile(from.filePath("Mine.story/timing"), " 5 ");
        WriteFile(from.filePath("Mine.story/extra/notes.txt"), "notes");
        // Parent folders are made first so the link can be planted at any depth, such as
        // Mine.story/extra/notes.txt.
        QDir().mkpath(QFileInfo(to.filePath(planted)).path());
        QVERIFY(QFile::link(victim.filePath(target), to.filePath(planted)));

        MessageRecorder messages;
        QString source = from.filePath("Mine.story");
        QVERIFY2(CopyFolder(source, to.path()), qPrintable(messages.texts().join('\n')));
        // The victim's folder is as it was, and the copy is whole, of real files.
        QCOMPARE(Entries(victim.path()), victimBefore);
        QCOMPARE(Read(victim.filePath(".bashrc")), QByteArray("teacher's settings"));
        QCOMPARE(Entries(to.path()), (QStringList{"Mine.story", "Mine.story/extra", "Mine.story/extra/notes.txt",
                                                  "Mine.story/story.wav", "Mine.story/timing"}));
        QCOMPARE(Read(to.filePath("Mine.story/story.wav")), QByteArray("RIFF the story"));
        QCOMPARE(Read(to.filePath("Mine.story/extra/notes.txt")), QByteArray("notes"));
    }

    void modesComeFromTheDestination_data()
    {
        QTest::addColumn<uint>("destinationMode");
        QTest::addColumn<bool>("shared");   // given a group of its own
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("fileMode");
        // Traced from the rows: with umask 022 a non-shared 0775 destination gives 0755 folders
        // and 0644 files; 0700 gives 0700 and 0600; a set-group-ID 02770 destination gives 02770
        // folders and 0660 files.
        QTest::newRow("an ordinary folder") << 0755u << false << 0755u << 0644u;
        QTest::newRow("a private folder") << 0700u << false << 0700u << 0600u;
        QTest::newRow("group-writable, not shared") << 0775u << false << 0755u << 0644u;
        QTest::newRow("shared by group") << 02775u << true << 02775u << 0664u;
        QTest::newRow("shared, others kept out") << 02770u << true << 02770u << 0660u;
    }
    void modesComeFromTheDestination()
    {
        // The source's own bits never come along: set-user-ID, set-group-ID and sticky
        // least of all. New items follow the folder they are made in, with the usual umask;
        // where that folder is shared by group, they take its group and group bits.
        QFETCH(uint, destinationMode);
        QFETCH(bool, shared);
        QFETCH(uint, folderMode);
        QFETCH(uint, fileMode);
        // The umask is fixed to 022 so the expected modes do not depend on the environment the
        // tests run in.
        const mode_t oldMask = ::umask(022);
        QTemporaryDir from, to;
        WriteFile(from.filePath("Set.storypics/run.jpg"), "suid");
        WriteFile(from.filePath("Set.storypics/group.jpg"), "sgid");
        WriteFile(from.filePath("Set.storypics/Sticky/inner.jpg"), "inner");
        // The source carries set-user-ID, set-group-ID, sticky and world-write bits, so any of
        // them leaking into the copy shows up as a wrong mode.
        SetMode(from.filePath("Set.storypics/run.jpg"), 04777);
        SetMode(from.filePath("Set.storypics/group.jpg"), 02755);
        SetMode(from.filePath("Set.storypics/Sticky"), 01777);
        SetMode(from.filePath("Set.storypics"), 02777);
        // Giving a folder to a group the user is not in needs root; the QCOMPARE fails the shared
        // rows otherwise.
        const gid_t group = 4242;   // any group: root may give it
        // uid_t(-1) leaves the owner as it is and changes only the group.
        if (shared) QCOMPARE(::chown(QFile::encodeName(to.path()).constData(), uid_t(-1), group), 0);
        SetMode(to.path(), destinationMode);

        MessageRecorder messages;
        QString source = from.filePath("Set.storypics");
        // The umask is put back before QVERIFY2, because a failed QVERIFY2 returns from the test
        // at once and would leave 022 in place for later tests.
        const bool copied = CopyFolder(source, to.path());
        ::umask(oldMask);
        QVERIFY2(copied, qPrintable(messages.texts().join('\n')));
        for (const char* folder : {"Set.storypics", "Set.storypics/Sticky"}) {
            // Comparing octal strings makes a failure print readable modes such as 2775, not
            // decimal numbers.
            QCOMPARE(QString::number(ModeOf(to.filePath(folder)), 8), QString::number(folderMode, 8));
            if (shared) QCOMPARE(GroupOf(to.filePath(folder)), group);
        }
        for (const char* file : {"Set.storypics/run.jpg", "Set.storypics/group.jpg", "Set.storypics/Sticky/inner.jpg"}) {
            QCOMPARE(QString::number(ModeOf(to.filePath(file)), 8), QString::number(fileMode, 8));
            if (shared) QCOMPARE(GroupOf(to.filePath(file)), group);
        }
        QCOMPARE(Read(to.filePath("Set.storypics/run.jpg")), QByteArray("suid"));
    }

    void targetInsideTheSourceIsRefused_data()
    {
        QTest::addColumn<QString>("destination");   // relative to the source's parent
        QTest::newRow("the source itself") << "storypicsets";
        QTest::newRow("a folder in it") << "storypicsets/new admin";
        QTest::newRow("deep inside") << "storypicsets/Space.storypics/hidden";
        QTest::newRow("through a link into it") << "link to inside";
    }
    void targetInsideTheSourceIsRefused()
    {
        QFETCH(QString, destination);
        QTemporaryDir root;
        WriteFile(root.filePath("storypicsets/Space.storypics/moon.jpg"), "moon");
        QDir(root.path()).mkpath("storypicsets/new admin");
        QDir(root.path()).mkpath("storypicsets/Space.storypics/hidden");
        // The link lies outside the source but leads into it, so a refusal based only on the
        // spelled path would miss it; the check has to resolve links.
        QVERIFY(QFile::link(root.filePath("storypicsets/new admin"), root.filePath("link to inside")));

        MessageRecorder messages;
        QString source = root.filePath("storypicsets");
        // Each row must fail with exactly one exclamation message and leave no storypicsets copy
        // at the destination.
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
        // The destination is the source's own parent, so the copy's path equals the source's; the
        // call must succeed quietly and leave the file's bytes untouched.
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
                // Set s, picture p holds 1000*(s+1)+p bytes, so the total is 4*(1000+2000+3000)
                // plus 3*(0+1+2+3), that is 24018.
                const QByteArray bytes(1000 * (set + 1) + pic, 'x');
                WriteFile(from.filePath(QString("storypicsets/Set%1.storypics/%2.jpg").arg(set).arg(pic)), bytes);
                expected += bytes.size();
            }
        }
        // The link must add nothing to the total, neither here nor in the progress.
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
            // Every file has at least 1000 bytes, so done must rise strictly from one report to
            // the next.
            if (i > 0) QVERIFY(seen[i].done > seen[i - 1].done);
        }
        QCOMPARE(seen.first().done, 0);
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
        // A named pipe in the source; opening it to read would block with no writer.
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
        // The trailing slash is stripped in the caller's string, as the next QCOMPARE checks.
        QString source = from.filePath("symbols/");
        // A destination that does not exist makes the copy fail and must not be created.
        QVERIFY(!CopyFolder(source, to.filePath("missing")));
        QCOMPARE(source, from.filePath("symbols"));
        QVERIFY(!QFileInfo::exists(to.filePath("missing")));
    }

    void documentsFolderIsCreated()
    {
        // A new account whose documents folder has not been made yet.
        QTemporaryDir home;
        // HOME and XDG_CONFIG_HOME are swapped for the call only, and restored before any check,
        // so a failed QCOMPARE cannot leave the process pointing at the temporary home.
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        const QString docs = GetSpecialFolder(CSIDL_PERSONAL);
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", oldConfig);
        // The folder comes back with a trailing slash and must exist on disk afterwards, although
        // nothing in the test made it.
        QCOMPARE(docs, home.filePath("Documents") + "/");
        QVERIFY(QFileInfo(docs).isDir());
    }
};
QTEST_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
