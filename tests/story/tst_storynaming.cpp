// Naming a finished story: the name box's filter, the overwrite check, and the file work
// of saving, which must leave the pupil a way on whatever goes wrong.
#include "formats/Globals.h"
#include "story/StoryNaming.h"
#include "story/TellingMark.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}
QString WithoutSlash(QString path)
{
    while (path.endsWith('/')) path.chop(1);
    return path;
}
// A named story keeps a hidden note that it was named (whatever the name, it is never
// taken for a story cut short before it was named).
QStringList Named(QStringList entries)
{
    entries.prepend(".named");
    return entries;
}
// A renamed story also keeps a hidden note of its name before (for a typing screen that has
// it open).
QStringList Renamed(QStringList entries)
{
    entries = Named(entries);
    entries.prepend(".earlier-name");
    return entries;
}
}

class TestStoryNaming : public QObject {
    Q_OBJECT

    QTemporaryDir* m_saved = nullptr;

    // A told story under its random name, with or without a recording.
    QString MakeToldStory(bool withRecording = true)
    {
        const QString folder = m_saved->filePath("aierjfl.story");
        QDir().mkpath(folder);
        if (withRecording) Write(folder + "/story.wav", "sound");
        Write(folder + "/picture01.jpg", "p1");
        Write(folder + "/timing", " 5 \r\n");
        TempStoryName = "aierjfl";
        TempStoryFolder = folder + "/";
        return folder;
    }

private slots:
    void init()
    {
        ResetGlobals();
        delete m_saved;
        m_saved = new QTemporaryDir;
        Options.SavedStoriesFolder = m_saved->path() + "/";
    }
    void cleanupTestCase() { delete m_saved; }

    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("slash and colon") << "a/b:c" << "abc";
        QTest::newRow("every refused character") << "x\\/:*?<>|,\"y" << "xy";
        QTest::newRow("spaces and letters stay") << " My Dog's Day! " << " My Dog's Day! ";
        QTest::newRow("full stops stay") << "The end." << "The end.";
    }
    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(FilterStoryName(typed), kept);
        for (const QChar c : typed) QCOMPARE(IsRefusedNameCharacter(c), !kept.contains(c));
    }

    // The note grows with each new refused character, in the order typed, once each.
    void refusedCharactersNote()
    {
        QString told;
        QCOMPARE(RefusedCharactersNote("Tom", told), QString());
        QCOMPARE(RefusedCharactersNote("Tom/", told), QString("A name can't have / in it."));
        QCOMPARE(RefusedCharactersNote("TomAnn: the pig?", told), QString("A name can't have / : ? in it."));
        QCOMPARE(RefusedCharactersNote("TomAnn the pig", told), QString("A name can't have / : ? in it."));
        QCOMPARE(told, QString("/:?"));
    }

    void checks()
    {
        MakeToldStory();
        QDir(m_saved->path()).mkdir("Dragons.story");
        QCOMPARE(CheckStoryName(""), NameCheck::Empty);
        QCOMPARE(CheckStoryName("Castles"), NameCheck::Free);
        QCOMPARE(CheckStoryName("Dragons"), NameCheck::Taken);
        QCOMPARE(CheckStoryName("aierjfl"), NameCheck::OwnFolder);
        QCOMPARE(CheckStoryName(QString(300, 'a')), NameCheck::Refused);
        QCOMPARE(CheckStoryName(QString(249, 'a')), NameCheck::Free);   // 249 + ".story" = 255 bytes
        QCOMPARE(CheckStoryName(QString(125, QChar(0x00e9))), NameCheck::Refused);   // 250 bytes + ".story"
        QCOMPARE(StoryFolderForName("Castles"), m_saved->path() + "/Castles.story");
    }

    void saves()
    {
        const QString told = MakeToldStory();
        const NamingResult r = DoSaveFiles("My tale");
        QVERIFY2(r.ok, qPrintable(r.message));
        const QString named = m_saved->path() + "/My tale.story";
        QCOMPARE(Entries(m_saved->path()), QStringList({"My tale.story"}));
        QCOMPARE(Entries(named), Renamed({"My tale.wav", "picture01.jpg", "timing"}));
        QCOMPARE(CurrentStoryFolder, named);
        QVERIFY(!QFileInfo::exists(told));
    }

    void savesAStoryWithoutARecording()
    {
        MakeToldStory(false);
        QVERIFY(DoSaveFiles("Quiet").ok);
        QCOMPARE(Entries(m_saved->path() + "/Quiet.story"), Renamed({"picture01.jpg", "timing"}));
    }

    void retryAfterTheRecordingWasRenamed()
    {
        const QString told = MakeToldStory();
        // An earlier try renamed the recording, then could not rename the folder.
        QVERIFY(QFile::rename(told + "/story.wav", told + "/First try.wav"));
        QVERIFY(DoSaveFiles("Second try").ok);
        QCOMPARE(Entries(m_saved->path() + "/Second try.story"),
                 Renamed({"Second try.wav", "picture01.jpg", "timing"}));
    }

    void ownRandomNameSavesInPlace()
    {
        const QString told = MakeToldStory();
        // The overwrite question is not asked, and removing the story itself is refused.
        QCOMPARE(CheckStoryName("aierjfl"), NameCheck::OwnFolder);
        QVERIFY(!RemoveExistingStory(told).ok);
        QVERIFY(!RemoveExistingStory(told + "/").ok);
        const NamingResult r = DoSaveFiles("aierjfl");
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(Entries(told), Named({"aierjfl.wav", "picture01.jpg", "timing"}));
        QCOMPARE(CurrentStoryFolder, told);
    }

    void anOldStoryWithSubfoldersIsNotReplaced()
    {
        MakeToldStory();
        const QString old = m_saved->path() + "/Dragons.story";
        QDir().mkpath(old + "/extra/deeper");
        Write(old + "/Dragons.wav", "old");
        Write(old + "/extra/deeper/x.txt", "x");
        QCOMPARE(CheckStoryName("Dragons"), NameCheck::Taken);
        const NamingResult r = RemoveExistingStory(old);
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QVERIFY(QFile::exists(old + "/extra/deeper/x.txt"));
        QVERIFY(!DoSaveFiles("Dragons").ok);   // nothing is saved over it
    }

    // An old story left with the mark of a telling that stopped long ago (a crash) is
    // replaced, the mark with it; one whose mark is fresh is someone's telling and stays.
    void staleMarkGoesWithTheStoryALiveOneKeepsIt_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("stale") << TellingMarkLifeSeconds + 60 << true;
        QTest::newRow("live") << 5 << false;
    }
    void staleMarkGoesWithTheStoryALiveOneKeepsIt()
    {
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        MakeToldStory();
        const QString old = m_saved->path() + "/Dragons.story";
        QDir().mkpath(old);
        Write(old + "/Dragons.wav", "old");
        QVERIFY(MarkTelling(old));
        QFile mark(old + "/" + TellingMarkName);
        QVERIFY(mark.open(QIODevice::ReadWrite));
        QVERIFY(mark.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        mark.close();
        QCOMPARE(CheckStoryName("Dragons"), removed ? NameCheck::Taken : NameCheck::BeingTold);
        const NamingResult r = RemoveExistingStory(old);
        QCOMPARE(r.ok, removed);
        QCOMPARE(QFileInfo::exists(old), !removed);
        if (!removed) QCOMPARE(r.message, BeingToldMessage());
    }

    // Pupils may write in the saved stories folder: a story swapped for a link to another
    // folder loses the link only, and the mark never writes through a link or a second
    // name planted in its place.
    void linksNeverLeadOutOfTheStory()
    {
        MakeToldStory();
        QTemporaryDir elsewhere;
        Write(elsewhere.filePath("fablewick.options"), "the options");
        const QString old = m_saved->path() + "/Dragons.story";
        QVERIFY(QFile::link(elsewhere.path(), old));
        QVERIFY(RemoveExistingStory(old).ok);
        QVERIFY(!QFileInfo(old).isSymLink());
        QCOMPARE(Entries(elsewhere.path()), QStringList{"fablewick.options"});

        const QString told = WithoutSlash(TempStoryFolder);
        const QString options = elsewhere.filePath("fablewick.options");
        QVERIFY(QFile::link(options, told + "/" + TellingMarkName));
        QVERIFY(!IsBeingTold(told));   // a link is no mark, however fresh what it points at
        UnmarkTelling(told);
        QVERIFY(!QFileInfo(told + "/" + TellingMarkName).exists());
        // A link or a second name in the mark's place loses its name to the new mark.
        QVERIFY(QFile::link(options, told + "/" + TellingMarkName));
        QVERIFY(MarkTelling(told));
        QVERIFY(!QFileInfo(told + "/" + TellingMarkName).isSymLink());
        UnmarkTelling(told);
        QCOMPARE(::link(QFile::encodeName(options).constData(),
                        QFile::encodeName(told + "/" + TellingMarkName).constData()),
                 0);
        QVERIFY(!IsBeingTold(told));
        QVERIFY(MarkTelling(told));
        QFile f(options);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the options"));
        UnmarkTelling(told);
        QVERIFY(MarkTelling(told));
        QVERIFY(IsBeingTold(told));
    }

    void takenNameIsNeverSavedOver()
    {
        const QString told = MakeToldStory();
        const QString old = m_saved->path() + "/Dragons.story";
        QDir().mkpath(old);
        Write(old + "/Dragons.wav", "old");
        const NamingResult r = DoSaveFiles("Dragons");   // the pupil answered No, or removal failed
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Error 58 (File already exists) in procedure DoSave of Form frmNameStory"));
        QCOMPARE(Entries(old), QStringList({"Dragons.wav"}));
        QCOMPARE(Entries(told), QStringList({"picture01.jpg", "story.wav", "timing"}));
    }

    void removesOnlyStoryFolders_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("not a story folder") << "pictures";
        QTest::newRow("outside the saved stories folder") << "deeper/Old.story";
    }
    void removesOnlyStoryFolders()
    {
        QFETCH(QString, relative);
        const QString folder = m_saved->path() + "/" + relative;
        QDir().mkpath(folder);
        Write(folder + "/keep", "k");
        const NamingResult r = RemoveExistingStory(folder);
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(Entries(folder), QStringList({"keep"}));
    }

    void refusedNameChangesNothing()
    {
        const QString told = MakeToldStory();
        const NamingResult r = DoSaveFiles(QString(300, 'x'));
        QVERIFY(!r.ok);
        QCOMPARE(r.message, RefusedNameMessage());
        QCOMPARE(Entries(told), QStringList({"picture01.jpg", "story.wav", "timing"}));
        // The way on: the story stays under its random name.
        KeepStoryUnderRandomName();
        QCOMPARE(CurrentStoryFolder, told);
    }

    void folderThatCannotBeRenamedThenARetry()
    {
        // A pupil who may write in the story but not in the saved stories folder: the
        // recording is renamed, the folder is not. The story stays whole under its random
        // name, and a later try (here by a user who may) finds the renamed recording.
        QTemporaryDir saved(NobodyReachableTempRoot() + "/savedXXXXXX");
        QFile::setPermissions(saved.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
        const QString told = saved.path() + "/aierjfl.story";
        QVERIFY(QDir().mkpath(told));
        Write(told + "/story.wav", "sound");
        Write(told + "/timing", " \r\n");
        QFile::setPermissions(told, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        QByteArray out;
        QCOMPARE(RunAsNobody(FW_PROBE, {"dosave", saved.path(), told + "/", "First"}, &out), 0);
        QCOMPARE(QString::fromUtf8(out).trimmed(),
                 QStringLiteral("Error 75 (Path/File access error) in procedure DoSave of Form frmNameStory"));
        QCOMPARE(Entries(saved.path()), QStringList({"aierjfl.story"}));
        // Not named: no note says so.
        QCOMPARE(Entries(told), QStringList({".earlier-name", "First.wav", "timing"}));
        Options.SavedStoriesFolder = saved.path();
        TempStoryFolder = told + "/";
        QVERIFY(DoSaveFiles("Second").ok);
        QCOMPARE(Entries(saved.path() + "/Second.story"), Renamed({"Second.wav", "timing"}));
    }

    void emptyNameDoesNothing()
    {
        const QString told = MakeToldStory();
        const NamingResult r = DoSaveFiles("");
        QVERIFY(!r.ok);
        QVERIFY(r.message.isEmpty());
        QCOMPARE(Entries(m_saved->path()), QStringList({"aierjfl.story"}));
    }

    void storyFolderGone()
    {
        TempStoryFolder = m_saved->path() + "/gone.story/";
        const NamingResult r = DoSaveFiles("Tale");
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Error 76 (Path not found) in procedure DoSave of Form frmNameStory"));
    }
};

QTEST_GUILESS_MAIN(TestStoryNaming)
#include "tst_storynaming.moc"
