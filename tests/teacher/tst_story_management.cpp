// The "Manage stories" frame of the options screen on real folders: the list, Delete
// story with its question, Open story and Open all (through the desktop's URL handling,
// caught here by a handler for file URLs in place of the file manager).
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "story/StoryManagement.h"
#include "story/StoryNaming.h"
#include "story/TellingMark.h"
#include "widgets/RowHeights.h"
#include "teacher/OptionsScreen.h"

#include <QListWidget>
#include <QScrollBar>
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QtTest>
#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
// Stands in for the file manager: remembers each folder the desktop was asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

void Touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A saved stories folder with a few stories, each as the naming screen leaves it.
struct Stories {
    Stories()
    {
        AdminFolder = app.path();
        DefaultStartup();
        for (const char* name : {"Anna's dragon.story", "Ben.story", "Zoo trip.story"}) MakeStory(name);
        QDir(saved()).mkdir("Notes");
        QDir(saved()).mkdir("Old.STORY");
    }
    ~Stories() { CloseAllWindows(); }
    QString saved() const { return app.file("saved stories"); }
    void MakeStory(const QString& name) const
    {
        const QString folder = saved() + '/' + name;
        QDir().mkpath(folder);
        Touch(folder + "/Anna.wav", QByteArray(1000, 'w'));
        Touch(folder + "/timing");
        for (int i = 1; i <= 3; ++i) Touch(folder + QString("/%1.jpg").arg(i));
    }
    OptionsScreen* open()
    {
        ShowOptions();
        OptionsScreen* f = OptionsScreen::Current();
        // The list fills beside the screen.
        if (f) QTest::qWaitFor([f] { return !f->ListingStories(); });
        return f;
    }
    QStringList listed(OptionsScreen* f) const
    {
        QTest::qWaitFor([f] { return !f->ListingStories(); });
        QStringList out;
        for (int i = 0; i < f->lstGetStory->count(); ++i) out << f->lstGetStory->item(i)->text();
        return out;
    }
    void select(OptionsScreen* f, const QString& name) const
    {
        const auto items = f->lstGetStory->findItems(name, Qt::MatchExactly);
        QVERIFY(items.size() == 1);
        const QRect r = f->lstGetStory->visualItemRect(items.first());
        QTest::mouseClick(f->lstGetStory->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(items.first()->isSelected());
    }
    ScratchAppFolder app;
    MessageRecorder messages;
};
}

class TestStoryManagement : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseAllWindows(); }

    void storyFolderPath()
    {
        QCOMPARE(StoryFolderPath("/school/saved stories/", "Ben"), QStringLiteral("/school/saved stories/Ben.story"));
    }

    void listShowsOnlyStories()
    {
        Stories s;
        QDir(s.saved()).mkdir(".hidden.story");
        CurrentStoryFolder = s.saved() + "/Ben.story";
        OptionsScreen* f = s.open();
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
        QVERIFY(CurrentStoryFolder.isEmpty());   // no story stays chosen for listening
        QCOMPARE(f->Label6->text(), QStringLiteral("Select a story"));
        QCOMPARE(f->comDeleteStory->toolTip(), QStringLiteral("Delete the selected story"));
    }

    // A long name wraps onto the lines it needs, every row as tall, and the list has no
    // sideways scroll bar: the whole name can be read.
    void longNamesWrap()
    {
        Stories s;
        const QString longName = "The dragon who ate all the pies in the village and then the village hall too";
        s.MakeStory(longName + ".story");
        OptionsScreen* f = s.open();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QListWidget* list = f->lstGetStory;
        QTRY_VERIFY(f->StoryRowFit->Measurements() >= 1);
        const QFontMetrics metrics(list->font());
        QVERIFY(metrics.horizontalAdvance(longName) > list->viewport()->width());   // the name needs wrapping
        const int width = f->StoryRowFit->TextWidth();
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, longName);
        QVERIFY(wrapped.height() >= 2 * metrics.lineSpacing());
        for (int row = 0; row < list->count(); ++row) {
            QTRY_VERIFY2(list->visualItemRect(list->item(row)).height() >= wrapped.height(), qPrintable(QString::number(row)));
            QVERIFY(list->visualItemRect(list->item(row)).width() <= list->viewport()->width());
        }
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }

    void missingSavedStoriesFolderKeepsTheChosenStory()
    {
        Stories s;
        QVERIFY(QDir(s.saved()).removeRecursively());
        CurrentStoryFolder = QStringLiteral("/elsewhere/Ben.story");
        OptionsScreen* f = s.open();
        QCOMPARE(f->lstGetStory->count(), 0);
        QCOMPARE(CurrentStoryFolder, QStringLiteral("/elsewhere/Ben.story"));
    }

    void nothingSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("Delete story") << "comDeleteStory" << "You need to choose a story from the list to delete.";
        QTest::newRow("Open story") << "comOpenStory" << "You need to choose a story from the list to open.";
    }
    void nothingSelected()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        Stories s;
        OpenedUrls opened;
        OptionsScreen* f = s.open();
        QTest::mouseClick(f->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(s.messages.shown[0].own);
        QCOMPARE(s.messages.shown[0].title, QStringLiteral("Problem..."));
        QCOMPARE(s.messages.shown[0].text, message);
        QVERIFY(s.messages.shown[0].ok && !s.messages.shown[0].yes && !s.messages.shown[0].no);
        QVERIFY(opened.paths.isEmpty());
        QCOMPARE(s.listed(f).size(), 3);
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");   // 0 Yes, 1 No
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Yes") << 0 << true;
        QTest::newRow("No") << 1 << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        Stories s;
        OptionsScreen* f = s.open();
        s.select(f, "Ben");
        s.messages.answers = {answer};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 1);
        QCOMPARE(s.messages.shown[0].title, QStringLiteral("Delete Story..."));
        QCOMPARE(s.messages.shown[0].text, QStringLiteral("Click Yes to delete Ben"));
        QVERIFY(s.messages.shown[0].yes && s.messages.shown[0].no && !s.messages.shown[0].ok);
        QCOMPARE(QFileInfo::exists(s.saved() + "/Ben.story"), !deleted);
        QCOMPARE(s.listed(f), deleted ? QStringList({"Anna's dragon", "Zoo trip"})
                                      : QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
        // The other stories are untouched.
        QCOMPARE(QDir(s.saved() + "/Zoo trip.story").entryList(QDir::Files).size(), 5);
        QVERIFY(QFileInfo::exists(s.saved() + "/Notes"));
    }

    void storyNamedByAPupilDeletesWhole()
    {
        // Naming leaves the program's own note in the story; Delete story takes it too.
        Stories s;
        const QString told = s.saved() + "/qwertyu.story";
        s.MakeStory("qwertyu.story");
        TempStoryName = "qwertyu";
        TempStoryFolder = told + "/";
        const NamingResult named = DoSaveFiles("Cat");
        QVERIFY2(named.ok, qPrintable(named.message));
        QVERIFY(QDir(s.saved() + "/Cat.story").entryList(QDir::Hidden | QDir::Files).size() > 5);
        OptionsScreen* f = s.open();
        s.select(f, "Cat");
        s.messages.answers = {0};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(!QFileInfo::exists(s.saved() + "/Cat.story"));
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
    }

    // A story left with the mark of a telling that stopped long ago (a crash) is deleted
    // whole; one someone is telling now is left alone, and the teacher is told so in plain
    // words.
    void storyWithATellingMark_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("stale mark") << TellingMarkLifeSeconds + 60 << true;
        QTest::newRow("being told") << 5 << false;
    }
    void storyWithATellingMark()
    {
        QFETCH(int, ageSeconds);
        QFETCH(bool, deleted);
        Stories s;
        const QString story = s.saved() + "/Ben.story";
        QVERIFY(MarkTelling(story));
        QFile mark(story + "/" + TellingMarkName);
        QVERIFY(mark.open(QIODevice::ReadWrite));
        QVERIFY(mark.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        mark.close();
        OptionsScreen* f = s.open();
        s.select(f, "Ben");
        s.messages.answers = {0, 2};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(QFileInfo::exists(story), !deleted);
        QCOMPARE(s.messages.shown.size(), deleted ? 1 : 2);
        if (!deleted) {
            QVERIFY(s.messages.shown[1].own);
            QCOMPARE(s.messages.shown[1].text, StoryBeingToldMessage());
            QCOMPARE(QDir(story).entryList(QDir::Files).size(), 5);   // nothing of it went
        }
        QCOMPARE(s.listed(f), deleted ? QStringList({"Anna's dragon", "Zoo trip"})
                                      : QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
    }

    // What the file list does not show, or a folder inside, stops the deletion before
    // anything goes, with the program's message and what stopped it; the story stays whole
    // and listed.
    void deleteThatCannotFinish_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("a hidden picture cache") << ".thumbnails.db" << false;
        QTest::newRow("a folder inside") << "extra" << true;
    }
    void deleteThatCannotFinish()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, isFolder);
        Stories s;
        const QString story = s.saved() + "/Ben.story";
        if (isFolder) {
            QDir(story).mkdir(leftover);
        } else {
            Touch(story + '/' + leftover);
        }
        OptionsScreen* f = s.open();
        s.select(f, "Ben");
        s.messages.answers = {0};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 2);
        QVERIFY(!s.messages.shown[1].own);
        QCOMPARE(s.messages.shown[1].title, QStringLiteral("Fablewick"));
        const QString text = s.messages.shown[1].text;
        QVERIFY2(text.startsWith(QStringLiteral("Error 75 (Path/File access error) Fablewick couldn't delete that folder "
                                                "completely. It may contain system files like 'thumbs.db'\r\n\r\n"
                                                "The story was left as it was. ")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(leftover), qPrintable(text));
        QVERIFY(QFileInfo::exists(story + '/' + leftover));
        QCOMPARE(QDir(story).entryList(QDir::Files).size(), 5);   // nothing of it went
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
    }

    // The program's own hidden files and folders go with the story: a typing lock left by
    // a program that stopped, a half-made file, a claim of taking it.
    void ownHiddenThingsGoWithTheStory_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("typing lock") << ".typing-lock" << true;
        QTest::newRow("claim of the typing lock") << ".typing-lock-3fa9" << true;
        QTest::newRow("typing lock taken over") << ".typing-lock/taken-1765000000" << true;
        QTest::newRow("half-made file") << ".fw3A9F00.tmp" << false;
        QTest::newRow("claim of taking it") << ".taking2" << false;
    }
    void ownHiddenThingsGoWithTheStory()
    {
        QFETCH(QString, own);
        QFETCH(bool, isFolder);
        Stories s;
        const QString story = s.saved() + "/Ben.story";
        if (isFolder) QVERIFY(QDir(story).mkpath(own));
        else Touch(story + '/' + own);
        OptionsScreen* f = s.open();
        s.select(f, "Ben");
        s.messages.answers = {0};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(s.messages.texts().size(), 1);   // only the question
        QVERIFY(!QFileInfo::exists(story));
        QCOMPARE(QDir(s.saved()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Anna's dragon.story", "Notes", "Old.STORY", "Zoo trip.story"}));   // nothing hidden left
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Zoo trip"}));
    }

    void storyThatIsALinkLosesOnlyTheLink()
    {
        Stories s;
        // A link planted in the saved stories folder, pointing at the picture sets.
        const QString target = s.app.file("storypicsets/Animals.storypics");
        QDir().mkpath(target);
        Touch(target + "/cat.jpg");
        QVERIFY(QFile::link(target, s.saved() + "/Trick.story"));
        OptionsScreen* f = s.open();
        // Here the folder says it is a link, and it is not listed; a share's listing may
        // name it (the kind unsaid there), and deleting it then loses only the link.
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
        f->lstGetStory->addItem("Trick");
        s.select(f, "Trick");
        s.messages.answers = {0};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(!QFileInfo(s.saved() + "/Trick.story").isSymLink());
        QVERIFY(QFileInfo::exists(target + "/cat.jpg"));
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Ben", "Zoo trip"}));
    }

    void linksInsideAStoryLoseOnlyTheLink()
    {
        // A picture of the story that is a link: the link goes, what it points at stays.
        Stories s;
        const QString outside = s.app.file("fablewick.options");
        Touch(outside, "the options");
        QVERIFY(QFile::link(outside, s.saved() + "/Ben.story/4.jpg"));
        QVERIFY(!DeleteStoryFolder(s.saved() + "/Ben.story"));
        QVERIFY(!QFileInfo::exists(s.saved() + "/Ben.story"));
        QFile f(outside);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the options"));
    }

    void swappingTheStoryForALinkNeverDeletesElsewhere()
    {
        // While a teacher deletes a story, a pupil swaps its folder for a link to the admin
        // folder and back, again and again. Whatever the timing, only the story's own
        // files may go: the admin folder keeps every file, the options file above all.
        QTemporaryDir root;
        const QString admin = root.filePath("admin"), saved = root.filePath("saved stories");
        const QString story = saved + "/Trick.story", aside = saved + "/aside";
        QVERIFY(QDir().mkpath(admin) && QDir().mkpath(saved));
        QStringList names{"fablewick.options", "timing", "Trick.wav"};
        for (int i = 1; i <= 150; ++i) names << QString("picture%1.jpg").arg(i, 3, 10, QChar('0'));
        for (const QString& name : names) Touch(admin + '/' + name, "admin's");
        const QByteArray storyPath = QFile::encodeName(story), asidePath = QFile::encodeName(aside),
                         adminPath = QFile::encodeName(admin);
        int deleted = 0;
        for (int round = 0; round < 40; ++round) {
            QVERIFY(QDir().mkpath(story));
            for (const QString& name : names) Touch(story + '/' + name, "pupil's");
            std::atomic<bool> stop{false};
            std::thread swapper([&] {
                while (!stop) {
                    if (::rename(storyPath.constData(), asidePath.constData()) != 0) continue;
                    (void)::symlink(adminPath.constData(), storyPath.constData());
                    (void)::unlink(storyPath.constData());
                    (void)::rename(asidePath.constData(), storyPath.constData());
                }
            });
            if (!DeleteStoryFolder(story)) ++deleted;
            stop = true;
            swapper.join();
            for (const QString& name : names)
                QVERIFY2(QFileInfo::exists(admin + '/' + name), qPrintable(QString("round %1: %2").arg(round).arg(name)));
            QVERIFY(!QFileInfo(story).isSymLink());
            QDir(story).removeRecursively();
            QDir(aside).removeRecursively();
        }
        qInfo("%d of 40 deletions finished while the folder was being swapped", deleted);
    }

    void storyGoneMeanwhile()
    {
        Stories s;
        OptionsScreen* f = s.open();
        s.select(f, "Ben");
        QVERIFY(QDir(s.saved() + "/Ben.story").removeRecursively());
        s.messages.answers = {0};
        QTest::mouseClick(f->comDeleteStory, Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 1);   // only the question
        QCOMPARE(s.listed(f), QStringList({"Anna's dragon", "Zoo trip"}));
    }

    void openStoryAndOpenAll()
    {
        Stories s;
        OpenedUrls opened;
        OptionsScreen* f = s.open();
        s.select(f, "Anna's dragon");
        QTest::mouseClick(f->comOpenStory, Qt::LeftButton);
        QTest::mouseClick(f->comOpenAll, Qt::LeftButton);
        QCOMPARE(opened.paths, QStringList({s.saved() + "/Anna's dragon.story", s.saved()}));
        QVERIFY(s.messages.shown.isEmpty());
    }

    // A desktop with no way to open folders (here: no file manager on the test platform).
    void openAllWithoutAFileManager()
    {
        Stories s;
        OptionsScreen* f = s.open();
        QTest::mouseClick(f->comOpenAll, Qt::LeftButton);
        QCOMPARE(s.messages.shown.size(), 1);
        QCOMPARE(s.messages.shown[0].text, "Fablewick could not open this folder on the desktop:\r\n" + s.saved() +
                                               "\r\nYou can open it yourself with the computer's file manager.");
    }
};
QTEST_MAIN(TestStoryManagement)
#include "tst_story_management.moc"
