// The network setup screen on real folders: its two states, the story locations, both
// admin folder buttons with the copy and its progress, Cancel and "Save and use", and a
// path file that cannot be written (checked as an unprivileged user).
#include "formats/Globals.h"
#include "formats/Options.h"
#include "platform/UserFolders.h"
#include "app/admin.h"
#include "network/CopyProgressWindow.h"
#include "network/NetworkSetup.h"
#include "network/DriveFolderLists.h"
#include "platform/drives.h"
#include "network/NetworkScreen.h"
#include "story/TellingMark.h"
#include "tests/support/StepMain.h"
#include "tests/support/TestSupport.h"

#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// The screen as the program opens it: it deletes itself when it closes.
struct OpenScreen {
    // QPointer turns null when the screen deletes itself on closing, so the destructor's delete
    // then does nothing.
    QPointer<NetworkScreen> w{new NetworkScreen};
    ~OpenScreen() { delete w.data(); }
    // Lets the slots write screen->member, while screen.w is passed where a plain widget pointer
    // is needed.
    NetworkScreen* operator->() const { return w.data(); }
};

QStringList Titles(const MessageRecorder& m)
{
    // The titles of the recorded messages, in the order shown; an empty list means no message at
    // all.
    QStringList out;
    for (const auto& s : m.shown) out << s.title;
    return out;
}

// An installation with sample data in its application folder, used as the admin folder.
struct School {
    // The scratch application folder. The constructor points AdminFolder at it and runs
    // DefaultStartup, so each slot starts from its own data.
    ScratchAppFolder app;
    School()
    {
        // Sizes differ from file to file, so a copy checked by content cannot pass with another
        // file's bytes.
        WriteTestFile(app.file("storypicsets/Space.storypics/moon.jpg"), QByteArray(3000, 'm'));
        WriteTestFile(app.file("storypicsets/Space.storypics/rocket.jpg"), QByteArray(5000, 'r'));
        WriteTestFile(app.file("storypicsets/Sea.storypics/whale.gif"), QByteArray(2000, 'w'));
        WriteTestFile(app.file("symbols/star.gif"), QByteArray(700, 's'));
        WriteTestFile(app.file("endings/the end.gif"), QByteArray(900, 'e'));
        // Dragon.story has a recording and a timing file, Ghost.story only a recording, and both
        // count as stories.
        WriteTestFile(app.file("saved stories/Dragon.story/story.wav"), QByteArray(40000, 'd'));
        WriteTestFile(app.file("saved stories/Dragon.story/timing"), "0\r\n");
        WriteTestFile(app.file("saved stories/Ghost.story/story.wav"), QByteArray(30000, 'g'));
        // A folder without the .story ending, which must be neither listed nor moved.
        QDir().mkpath(app.file("saved stories/not a story"));
        AdminFolder = app.path();
        // Catches what startup shows, so no message waits for an answer; its scope ends with the
        // constructor.
        MessageRecorder quiet;
        // After this the options file exists in the application folder;
        // useNewFolderWithTheSameFolder and folderNamesTheSettingsFilesCannotHold read it.
        DefaultStartup();
    }
};
}

// Most slots build a School first and a MessageRecorder before the screen opens, so the messages a
// step shows are caught and can be compared in order.
class TestNetworking : public QObject {
    Q_OBJECT
private slots:
    // Each frame's caption stands inside its border, and no control covers it or reaches past the frame.
    void framesHoldTheirCaptions_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("language");
        // Two rows per language, one for each frame.
        for (const QString& language : TestLanguages) {
            QTest::addRow("admin folder %s", qPrintable(language)) << "Frame1" << language;
            QTest::addRow("saved stories %s", qPrintable(language)) << "Frame2" << language;
        }
    }
    // In every language: the words of each control fit in it, too.
    void framesHoldTheirCaptions()
    {
        QFETCH(QString, frame);
        QFETCH(QString, language);
        School school;
        MessageRecorder messages;
        // The language is set before the screen opens and put back to English before any check. A
        // failing QVERIFY2 returns from the slot and would otherwise leave later slots in the
        // other language.
        UseLanguage(language);
        OpenScreen screen;
        const QStringList cut = TextsThatDoNotFit(screen.w);
        UseLanguage("en");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        // Frame1 holds the admin folder controls and Frame2 the saved stories ones, as the row
        // names say.
        auto* box = screen->findChild<QGroupBox*>(frame);
        QVERIFY(box);
        const QStringList faults = FrameFaults(box);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        const QStringList outside = ControlsOutsideTheirHolders(screen.w);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    }

    void openAndCancelChangesNothing()
    {
        School school;
        // Copied before opening, so the compare after Cancel covers every option at once.
        const OptionsRecord before = Options;
        MessageRecorder messages;
        OpenScreen screen;
        // With School's settings the screen opens on the third option, the folder chosen in the
        // lists. The labels show the application folder and its saved stories folder.
        QCOMPARE(screen->lblBasePath->text(), school.app.path());
        QCOMPARE(screen->lblSavedStoryPath->text(), school.app.file("saved stories"));
        QCOMPARE(screen->txtNewAdminFolder->text(), school.app.path());
        QVERIFY(screen->optStoryLocationType[2]->isChecked());
        // There are only two entries, Dragon.story and Ghost.story, in name order; the folder
        // without the ending is left out.
        QCOMPARE(screen->lstGetStory->count(), 2);
        QCOMPARE(screen->lstGetStory->item(0)->text(), QString("Dragon.story"));
        // Command1 is Save and use and Command2 is Cancel; before any change only Cancel can be
        // pressed.
        QVERIFY(!screen->Command1->isEnabled());
        QVERIFY(screen->Command2->isEnabled());
        QVERIFY(!screen->txtOwnPaths->isEnabled());
        QVERIFY(screen->dirStories->isEnabled());
        // The drive list shows the mount point that holds the application folder.
        QCOMPARE(screen->drvStories->drive(), drives::MountPointOf(school.app.path(), drives::Mounts()));

        // Cancel with no change leaves the options, the admin folder and the path file as they
        // were, and shows nothing.
        QTest::mouseClick(screen->Command2, Qt::LeftButton);
        QCOMPARE(Options, before);
        QCOMPARE(AdminFolder, school.app.path());
        QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
        QCOMPARE(Titles(messages), QStringList());
    }

    // What is a story here is what every story list shows: the screen lists the folders by
    // their whole names and the move copies exactly those, whole.
    void onlyStoriesAreListedAndMoved_data()
    {
        // Only a real folder counts: its name ends in .story in lower case, has a name before the
        // ending and does not start with a dot. A link or a plain file under such a name does not
        // count.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("story");
        QTest::newRow("story folder") << "folder" << "Anna.story" << true;
        QTest::newRow("hidden story folder") << "folder" << ".old.story" << false;
        QTest::newRow("the ending alone") << "folder" << ".story" << false;
        QTest::newRow("ending in capitals") << "folder" << "Tim.STORY" << false;
        QTest::newRow("link to a story") << "link" << "Linked.story" << false;
        QTest::newRow("file named as a story") << "file" << "Plain.story" << false;
    }
    void onlyStoriesAreListedAndMoved()
    {
        QFETCH(QString, kind);
        QFETCH(QString, entry);
        QFETCH(bool, story);
        School school;
        const QString planted = school.app.file("saved stories/" + entry);
        // Each planted kind is a folder with a recording, a plain file, or a symbolic link to
        // Ghost.story.
        if (kind == "folder") WriteTestFile(planted + "/story.wav", QByteArray(1000, 'p'));
        if (kind == "file") WriteTestFile(planted, QByteArray(10, 'f'));
        if (kind == "link") QVERIFY(QFile::link(school.app.file("saved stories/Ghost.story"), planted));
        QTemporaryDir root;
        const QString fresh = root.filePath("admin");
        MessageRecorder messages;
        OpenScreen screen;
        QStringList listed;
        // Reads the list's text for each entry, in the order shown.
        for (int i = 0; i < screen->lstGetStory->count(); ++i) listed << screen->lstGetStory->item(i)->text();
        QStringList stories{"Dragon.story", "Ghost.story"};
        // Anna.story sorts before Dragon.story, so a row that counts puts it first. The other rows
        // leave the list as School made it.
        if (story) stories.insert(0, entry);
        QCOMPARE(listed, stories);

        // fresh does not exist yet; the move makes it.
        screen->txtNewAdminFolder->setText(fresh);
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        QCOMPARE(AdminFolder, fresh);
        const QString moved = fresh + "/saved stories/" + entry;
        // exists follows a link while isSymLink sees the link itself, so a copied link of either
        // kind fails a row that does not count.
        QCOMPARE(QFileInfo(moved).exists() || QFileInfo(moved).isSymLink(), story);
        if (story) QCOMPARE(ReadTestFile(moved + "/story.wav"), ReadTestFile(planted + "/story.wav"));
        // Hidden entries are listed too, so a copied .old.story or .story would show. The new
        // folder must hold exactly the stories.
        QCOMPARE(QDir(fresh + "/saved stories").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 stories);
    }

    void storyLocations_data()
    {
        // index is the radio button clicked; the other columns are what the options and the
        // controls must show after it.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("myDocuments");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("listsOn");
        QTest::addColumn<bool>("typedOn");
        QTest::newRow("each pupil's documents") << 0 << true << false << false << false;
        QTest::newRow("typed in") << 1 << false << true << false << true;
        QTest::newRow("chosen in the lists") << 2 << false << false << true << false;
    }
    void storyLocations()
    {
        QFETCH(int, index);
        QFETCH(bool, myDocuments);
        QFETCH(bool, manual);
        QFETCH(bool, listsOn);
        QFETCH(bool, typedOn);
        School school;
        // Row 1 starts with the manual path off and the others with it on, so every click below is
        // a change from what the screen opened with.
        Options.UseManualStoryPath = index != 1;   // start from another option
        // Off as well, so row 0 changes it.
        Options.UseMyDocuments = false;
        MessageRecorder messages;
        OpenScreen screen;
        QVERIFY(screen->Command2->isEnabled());
        QTest::mouseClick(screen->optStoryLocationType[index], Qt::LeftButton);
        QCOMPARE(Options.UseMyDocuments, myDocuments);
        QCOMPARE(Options.UseManualStoryPath, manual);
        QCOMPARE(screen->drvStories->isEnabled(), listsOn);
        QCOMPARE(screen->dirStories->isEnabled(), listsOn);
        QCOMPARE(screen->txtOwnPaths->isEnabled(), typedOn);
        QCOMPARE(screen->cmdUseManualStory->isEnabled(), typedOn);
        if (index == 0) {
            // Each pupil's documents means the personal folder from GetSpecialFolder, which ends
            // in a slash.
            QCOMPARE(Options.SavedStoriesFolder, GetSpecialFolder(CSIDL_PERSONAL));
            QVERIFY(Options.SavedStoriesFolder.endsWith('/'));
            QCOMPARE(screen->lblSavedStoryPath->text(), Options.SavedStoriesFolder);
        }
        // The typed option fills the box with the saved stories folder so it can be edited; the
        // other options empty it.
        if (index == 1) QCOMPARE(screen->txtOwnPaths->text(), school.app.file("saved stories"));
        else QCOMPARE(screen->txtOwnPaths->text(), QString());
        // Any change: Save and use comes on, and there is no going back through Cancel.
        QVERIFY(screen->Command1->isEnabled());
        QVERIFY(!screen->Command2->isEnabled());
    }

    void typedStoryFolder()
    {
        School school;
        // With the manual path on, the screen opens on the typed option.
        Options.UseManualStoryPath = true;
        MessageRecorder messages;
        OpenScreen screen;
        QVERIFY(screen->optStoryLocationType[1]->isChecked());
        QVERIFY(!screen->Command1->isEnabled());   // selecting the option on opening is no change
        screen->txtOwnPaths->clear();
        // Use collapses the double slash and adds a closing slash, as the three compares below
        // show.
        QTest::keyClicks(screen->txtOwnPaths, "/home//pupils/stories");
        QTest::mouseClick(screen->cmdUseManualStory, Qt::LeftButton);
        QCOMPARE(screen->txtOwnPaths->text(), QString("/home/pupils/stories/"));
        QCOMPARE(Options.SavedStoriesFolder, QString("/home/pupils/stories/"));
        QCOMPARE(screen->lblSavedStoryPath->text(), QString("/home/pupils/stories/"));
        QVERIFY(!QFileInfo::exists("/home/pupils/stories"));   // neither tested nor made here
        QVERIFY(screen->Command1->isEnabled());

        // Not writable from here: a warning, since it is meant for the pupils' accounts.
        screen->show();
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
        // A typed folder that cannot be written gives one warning, and the screen still closes,
        // unlike the folder chosen in the lists below.
        QCOMPARE(Titles(messages), QStringList{"Save location warning"});
        QTRY_VERIFY(!screen->isVisible());
    }

    void folderChosenInTheLists()
    {
        School school;
        QTemporaryDir elsewhere;
        QDir(elsewhere.path()).mkpath("class 4/stories");
        MessageRecorder messages;
        OpenScreen screen;
        // The folder list's model is a QFileSystemModel, which turns a path into the index a
        // user's pick would give.
        auto* model = qobject_cast<QFileSystemModel*>(screen->dirStories->model());
        QVERIFY(model);
        // setPath alone is not taken as a choice; only a new current index sets the saved stories
        // folder.
        screen->dirStories->setPath(elsewhere.path());   // shown by the program: no change yet
        QVERIFY(!screen->Command1->isEnabled());
        const QString chosen = elsewhere.filePath("class 4/stories");
        screen->dirStories->setCurrentIndex(model->index(chosen));   // the teacher picks a folder
        QCOMPARE(Options.SavedStoriesFolder, chosen);
        QCOMPARE(screen->lblSavedStoryPath->text(), chosen);
        QVERIFY(screen->Command1->isEnabled());
        QVERIFY(!screen->Command2->isEnabled());

        // A folder that cannot be saved into stops "Save and use"; the screen stays.
        Options.SavedStoriesFolder = elsewhere.filePath("gone");
        screen->show();
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
        QCOMPARE(Titles(messages), QStringList{"Fablewick problem"});
        QCOMPARE(messages.shown.last().text,
                 QString("Fablewick can't save into the saved stories folder you have chosen. This needs to be "
                         "changed before you finish here."));
        // The screen stays. Putting the chosen folder back lets the next Save and use close it.
        QVERIFY(screen->isVisible());
        Options.SavedStoriesFolder = chosen;
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
        QTRY_VERIFY(!screen->isVisible());
        QCOMPARE(Options.SavedStoriesFolder, chosen);   // kept for the options screen to save
    }

    // Linux allows a line break or a double quote in a folder name, and a pupil can make
    // such a folder under the stories: chosen anywhere on the screen, it is refused in
    // plain words and nothing changes, so the options and path files never hold it.
    void folderNamesTheSettingsFilesCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a double quote") << "class \"4\"";
        QTest::newRow("a line break") << "class\n#TRUE#";
        QTest::newRow("a carriage return") << "class\r4";
    }
    void folderNamesTheSettingsFilesCannotHold()
    {
        QFETCH(QString, name);
        School school;
        QTemporaryDir elsewhere;
        const QString bad = elsewhere.filePath(name);
        // Linux lets mkpath make these names, so the screen can meet them.
        QVERIFY(QDir().mkpath(bad + "/stories"));
        const OptionsRecord before = Options;
        // The one text all three ways below must show, word for word.
        const QString problem = FolderNameProblem(bad);
        QVERIFY(problem.startsWith("Fablewick can't use this folder, because its name has a line break or a double "
                                   "quote (\") in it:\r\n"));
        MessageRecorder messages;
        OpenScreen screen;

        // Picked in the story folder list.
        auto* model = qobject_cast<QFileSystemModel*>(screen->dirStories->model());
        QVERIFY(model);
        screen->dirStories->setPath(elsewhere.path());
        // Picking the folder shows the problem once and changes neither the options, the label nor
        // Save and use.
        screen->dirStories->setCurrentIndex(model->index(bad));
        QCOMPARE(messages.texts(), QStringList{problem});
        QCOMPARE(messages.shown.last().title, QStringLiteral("Fablewick file problem"));
        QCOMPARE(Options.SavedStoriesFolder, before.SavedStoriesFolder);
        QCOMPARE(screen->lblSavedStoryPath->text(), before.SavedStoriesFolder);
        QVERIFY(!screen->Command1->isEnabled());   // no change was made

        // Typed and used.
        QTest::mouseClick(screen->optStoryLocationType[1], Qt::LeftButton);
        screen->txtOwnPaths->setText(bad);
        QTest::mouseClick(screen->cmdUseManualStory, Qt::LeftButton);
        // Clicking the typed option showed nothing; the second message comes from Use.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown.last().text, problem);
        QCOMPARE(Options.SavedStoriesFolder, before.SavedStoriesFolder);

        // As the new admin folder: nothing is made, copied or written.
        screen->txtNewAdminFolder->setText(bad);
        // The third way, as the admin folder: still only the problem, and the bad folder keeps
        // only what the test made.
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 3);
        QCOMPARE(messages.shown.last().text, problem);
        QCOMPARE(AdminFolder, school.app.path());
        QCOMPARE(QDir(bad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"stories"});
        QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
        // The options file still holds the options from before, byte for byte.
        QCOMPARE(ReadTestFile(school.app.file("fablewick.options")), FormatOptionsFile(before));
    }

    void adminFolderBoxRefusesCharacters()
    {
        School school;
        OpenScreen screen;
        screen->txtNewAdminFolder->clear();
        // Typed one key at a time. The box drops | " * ? < > , and the backslash, and keeps the
        // colon and the slashes.
        QTest::keyClicks(screen->txtNewAdminFolder, "/srv/a|b\"c*d?e<f>g,h\\i:j");
        QCOMPARE(screen->txtNewAdminFolder->text(), QString("/srv/abcdefghi:j"));
    }

    void useApplicationFolderWhenAllIsWell()
    {
        School school;
        MessageRecorder messages;
        OpenScreen screen;
        // The admin folder already is the application folder, so the only result is the
        // all-is-well message. No path file is written, yet the click counts as a change.
        QTest::mouseClick(screen->cmdUseAppDir, Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{"Everything is fine."});
        QCOMPARE(messages.shown[0].title, QString("Fablewick admin message"));
        QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
        QVERIFY(screen->Command1->isEnabled());
        QVERIFY(!screen->Command2->isEnabled());
    }

    void useApplicationFolderFromElsewhere()
    {
        School school;
        QTemporaryDir shared;
        // A second admin folder with the four folders is made current before the screen opens,
        // with two folder options pointed into it.
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories"})
            QDir(shared.path()).mkdir(name);
        AdminFolder = shared.path();
        Options.SavedStoriesFolder = shared.filePath("saved stories");
        Options.PicSetsFolder = shared.filePath("storypicsets");
        MessageRecorder messages;
        OpenScreen screen;
        QTest::mouseClick(screen->cmdUseAppDir, Qt::LeftButton);
        QCOMPARE(AdminFolder, school.app.path());
        // The path file holds the folder in double quotes, then a carriage return and a line feed.
        // Names with a quote or a line break cannot be held this way;
        // folderNamesTheSettingsFilesCannotHold checks that they are refused.
        QCOMPARE(ReadTestFile(school.app.file("school/FWpath.fwp")), '"' + school.app.path().toUtf8() + "\"\r\n");
        // Only the picture sets and saved stories folders were pointed elsewhere, and both come
        // back under the application folder.
        QCOMPARE(Options.PicSetsFolder, school.app.file("storypicsets"));
        QCOMPARE(Options.SavedStoriesFolder, school.app.file("saved stories"));
        QCOMPARE(messages.texts(),
                 (QStringList{"Fablewick's admin. folder is: " + school.app.path(),
                              "Fablewick's Story Save folder is: " + school.app.file("saved stories")}));
        // The label gives the text, and the tooltip gives the bare path.
        QCOMPARE(screen->lblBasePath->text(), "Current admin path is: " + school.app.path());
        QCOMPARE(screen->lblBasePath->toolTip(), school.app.path());
        QCOMPARE(screen->lblSavedStoryPath->text(), school.app.file("saved stories"));
    }

    void useNewFolderCopiesEverythingWithProgress()
    {
        School school;
        QTemporaryDir root;
        const QString fresh = root.filePath("school/admin");
        MessageRecorder messages;
        OpenScreen screen;
        // Shown so the progress window can come up over it.
        screen->show();

        // Watch the progress window while the copy runs (the copy lets the window system run).
        QList<int> values;
        bool visible = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, screen.w, [&] {
            if (QProgressDialog* p = screen->ProgressWindow()) {
                // The first time the window is seen with progress, a picture of it is saved under
                // the build folder.
                if (!visible && p->isVisible() && p->value() > 0) {   // a picture of it, to look at
                    QDir().mkpath(QString(FW_BUILD_DIR) + "/screenshots");
                    p->grab().save(QString(FW_BUILD_DIR) + "/screenshots/networking-copy-progress.png");
                }
                visible = visible || (p->isVisible() && p->value() > 0);
                // A value is kept only when it changed, so values holds the steps the bar went
                // through.
                if (values.isEmpty() || values.last() != p->value()) values << p->value();
            }
        });
        // A zero-interval timer fires each time the event loop runs. The copy lets the loop run,
        // so the lambda samples the progress window between copy steps.
        watch.start(0);
        // Two slashes at the end: the admin folder is stored without them, and the first message
        // shows the path with one.
        screen->txtNewAdminFolder->setText(fresh + "//");
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        watch.stop();

        QCOMPARE(AdminFolder, fresh);
        QCOMPARE(messages.texts(),
                 (QStringList{"Created Directory: " + fresh + "/",
                              "The Saved stories folder has been changed to " + fresh +
                                  "/saved stories. If this is not pupil writeable, change the settings in the "
                                  "right-hand box."}));
        // The path file in the application folder now names the new admin folder.
        QCOMPARE(ReadTestFile(school.app.file("school/FWpath.fwp")), '"' + fresh.toUtf8() + "\"\r\n");
        for (const char* file : {"storypicsets/Space.storypics/rocket.jpg", "storypicsets/Sea.storypics/whale.gif",
                                 "symbols/star.gif", "endings/the end.gif", "saved stories/Dragon.story/story.wav",
                                 "saved stories/Ghost.story/story.wav"})
            QCOMPARE(ReadTestFile(fresh + "/" + file), ReadTestFile(school.app.file(file)));
        QVERIFY(!QFileInfo::exists(fresh + "/saved stories/not a story"));   // only story folders move
        // The move copies, so the old admin folder keeps its data.
        QVERIFY(QFileInfo::exists(school.app.file("storypicsets/Space.storypics/moon.jpg")));   // old data stay
        QCOMPARE(Options.PicSetsFolder, fresh + "/storypicsets");
        QCOMPARE(Options.SymbolsFolder, fresh + "/symbols");
        QCOMPARE(Options.EndingsFolder, fresh + "/endings");
        QCOMPARE(Options.SavedStoriesFolder, fresh + "/saved stories");
        // The new folder gets an options file that matches the options now in use.
        QCOMPARE(ReadTestFile(fresh + "/fablewick.options"), FormatOptionsFile(Options));
        QCOMPARE(screen->lblBasePath->text(), "Current admin folder is: " + fresh);
        QCOMPARE(screen->lblSavedStoryPath->text(), fresh + "/saved stories");
        QVERIFY(screen->Command1->isEnabled());
        QVERIFY(!screen->Command2->isEnabled());

        // The progress window was up and went forward in steps to the end.
        QVERIFY(visible);
        // There must be at least four different values, each above the last, ending at 1000. The
        // window is gone afterwards.
        QVERIFY2(values.size() >= 4, qPrintable(QString::number(values.size())));
        for (int i = 1; i < values.size(); ++i) QVERIFY(values[i] > values[i - 1]);
        QCOMPARE(values.last(), 1000);
        QVERIFY(!screen->ProgressWindow());
    }

    // The rule: the screen may be left at any time but during the copy, when the teacher is
    // told why it stays.
    void staysOpenOnlyWhileCopying()
    {
        School school;
        QTemporaryDir root;
        MessageRecorder messages;
        // NetworkSetup is driven here without the screen. UseNewFolder calls the lambda with each
        // progress report of the copy.
        NetworkSetup setup;
        setup.Open();
        // An empty reason means the screen may close.
        QCOMPARE(setup.WhyItStaysOpen(), QString());
        QStringList during;
        QString typed = root.filePath("admin");
        // Each progress report records the reason given at that moment.
        setup.UseNewFolder(typed, [&](const CopyProgress&) { during << setup.WhyItStaysOpen(); });
        QCOMPARE(AdminFolder, root.filePath("admin"));
        // At least four reports, all giving the same reason.
        QVERIFY(during.size() >= 4);
        during.removeDuplicates();
        QCOMPARE(during, QStringList{"Please wait: the folders are still being copied. You can close this screen "
                                     "when the copying has finished."});
        QCOMPARE(setup.WhyItStaysOpen(), QString());
        // A choice that copies nothing never holds the screen.
        QString same = root.filePath("admin");
        // The same folder again copies nothing, so any progress report here fails the test.
        setup.UseNewFolder(same, [&](const CopyProgress&) { QFAIL("nothing is copied into the same folder"); });
        QCOMPARE(setup.WhyItStaysOpen(), QString());
    }

    // Each way of leaving tried half way through the copy: the screen and the progress window
    // stay, the progress window says why and comes to the front, the screen's controls rest,
    // and the copy goes on to its end; then the controls work again and the screen may close.
    void leavingDuringTheCopyIsAnsweredAndTheCopyGoesOn_data()
    {
        // Ways 0 and 1 act on the screen, 2 and 3 on the progress window.
        QTest::addColumn<int>("way");
        QTest::newRow("the screen's close button") << 0;
        QTest::newRow("Escape on the screen") << 1;
        QTest::newRow("the progress window's close button") << 2;
        QTest::newRow("Escape in the progress window") << 3;
    }
    void leavingDuringTheCopyIsAnsweredAndTheCopyGoesOn()
    {
        QFETCH(int, way);
        School school;
        QTemporaryDir root;
        const QString fresh = root.filePath("admin");
        MessageRecorder messages;
        OpenScreen screen;
        screen->show();

        bool tried = false, refused = false, screenStayed = false, windowStayed = false, controlsRested = false;
        QString noteBefore, noteAfter;
        QTimer attempt;
        connect(&attempt, &QTimer::timeout, screen.w, [&] {
            CopyProgressWindow* p = screen->ProgressWindow();
            // Acts once, at the first sample where the window is up and has moved past 0.
            if (tried || !p || !p->isVisible() || p->value() <= 0) return;
            tried = true;
            noteBefore = p->note();
            if (way == 0) {
                // QWidget::close returns false when the close is refused. A key press returns
                // nothing, so those ways are judged by the checks that follow.
                refused = !screen->close();
            } else if (way == 1) {
                QTest::keyClick(screen.w, Qt::Key_Escape);
                refused = true;
            } else if (way == 2) {
                refused = !p->close();
            } else {
                QTest::keyClick(p, Qt::Key_Escape);
                refused = true;
            }
            // screen.w is null if the screen deleted itself, so this also catches a screen that
            // closed.
            screenStayed = screen.w && screen->isVisible();
            windowStayed = p->isVisible();
            // Both frames and both buttons must be disabled while the copy runs.
            controlsRested = !screen->Frame1->isEnabled() && !screen->Frame2->isEnabled() &&
                             !screen->Command1->isEnabled() && !screen->Command2->isEnabled();
            noteAfter = p->note();
        });
        attempt.start(0);
        screen->txtNewAdminFolder->setText(fresh);
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        attempt.stop();

        QVERIFY2(tried, "the copy was never caught half way");
        QVERIFY(refused);
        QVERIFY(screenStayed);
        QVERIFY(windowStayed);
        QVERIFY(controlsRested);
        // The note is empty until a leave is tried; afterwards it says why the window stays.
        QCOMPARE(noteBefore, QString());
        QCOMPARE(noteAfter, "Please wait: the folders are still being copied. You can close this screen when the "
                            "copying has finished.");
        // The copy went on to its end, and the move was made as ever.
        for (const char* file : {"storypicsets/Space.storypics/rocket.jpg", "storypicsets/Sea.storypics/whale.gif",
                                 "symbols/star.gif", "endings/the end.gif", "saved stories/Dragon.story/story.wav",
                                 "saved stories/Ghost.story/story.wav"})
            QCOMPARE(ReadTestFile(fresh + "/" + file), ReadTestFile(school.app.file(file)));
        QCOMPARE(AdminFolder, fresh);
        QCOMPARE(Options.SavedStoriesFolder, fresh + "/saved stories");
        QCOMPARE(ReadTestFile(fresh + "/fablewick.options"), FormatOptionsFile(Options));
        QVERIFY(!screen->ProgressWindow());
        QVERIFY(screen->Frame1->isEnabled() && screen->Frame2->isEnabled());
        // Afterwards the controls work again, Save and use is on after the change, and the close
        // succeeds.
        QVERIFY(screen->Command1->isEnabled());
        QVERIFY(!screen->Command2->isEnabled());
        QVERIFY(screen->close());
    }

    // Until the move is whole nothing is switched over: all the while the path file, the
    // settings and a program started meanwhile keep to the old folder, whole.
    void theMoveSwitchesOverOnlyAtTheEnd()
    {
        School school;
        // A path file naming the application folder and saved options give the move something it
        // could switch too early. The path file's bytes are kept to compare against.
        WriteTestFile(school.app.file("school/FWpath.fwp"), '"' + school.app.path().toUtf8() + "\"\r\n");
        QVERIFY(SaveOptions());
        const QByteArray pathFile = ReadTestFile(school.app.file("school/FWpath.fwp"));
        QTemporaryDir root;
        const QString fresh = root.filePath("admin");
        MessageRecorder messages;
        NetworkSetup setup;
        setup.Open();
        int calls = 0;
        QStringList during;
        QString started;
        QString typed = fresh;
        setup.UseNewFolder(typed, [&](const CopyProgress&) {
            // On the third report a second copy of the program starts from the application folder
            // and prints the admin folder it found. It is given up to a minute.
            if (++calls == 3) {   // a second program, started half way through the copy
                QProcess probe;
                probe.start(FW_PROBE, {"startup", school.app.path()});
                probe.waitForFinished(60000);
                started = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
            }
            // Each report checks the four things that must not switch yet: the path file's bytes,
            // an options file in the new folder, AdminFolder and the picture sets folder.
            if (ReadTestFile(school.app.file("school/FWpath.fwp")) != pathFile) during << "path file";
            if (QFileInfo::exists(fresh + "/fablewick.options")) during << "options";
            if (AdminFolder != school.app.path()) during << "admin folder";
            if (Options.PicSetsFolder != school.app.file("storypicsets")) during << "picture sets";
        });
        // At least four reports, so the start on the third report did run.
        QVERIFY(calls >= 4);
        during.removeDuplicates();
        QCOMPARE(during, QStringList());
        QCOMPARE(started, school.app.path());   // and not a word about its options
        QCOMPARE(AdminFolder, fresh);
        QCOMPARE(ReadTestFile(school.app.file("school/FWpath.fwp")), '"' + fresh.toUtf8() + "\"\r\n");
        QCOMPARE(ReadTestFile(fresh + "/fablewick.options"), FormatOptionsFile(Options));
        // Afterwards the new folder holds the four folders and the options file and nothing else,
        // hidden entries included.
        QCOMPARE(QDir(fresh).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"endings", "fablewick.options", "saved stories", "storypicsets", "symbols"}));
    }

    // Cancel at any moment of the move, from its first file to its last step: the path file,
    // the settings and every folder stay as they were, and nothing of the move is left in
    // the new folder.
    void cancelAtAnyMomentChangesNothing_data()
    {
        // share runs from 0, which refuses the first question, to 1, which refuses the last.
        QTest::addColumn<double>("share");   // how far the move has gone when it is cancelled
        QTest::newRow("at once") << 0.0;
        QTest::newRow("after the first files") << 0.1;
        QTest::newRow("half way") << 0.5;
        QTest::newRow("among the stories") << 0.8;
        QTest::newRow("at its last question") << 1.0;
    }
    void cancelAtAnyMomentChangesNothing()
    {
        QFETCH(double, share);
        // Counted in a whole move first, so each row can refuse a question at its share of the
        // way.
        int questions = 0;   // how often a whole move asks whether to go on
        {
            School school;
            QTemporaryDir root;
            MessageRecorder messages;
            NetworkSetup setup;
            setup.Open();
            QString typed = root.filePath("admin");
            // The third argument is asked before each step whether to go on, and this run always
            // says yes. Its scope removes its School and folders before the real run.
            setup.UseNewFolder(typed, {}, [&] { ++questions; return true; });
            QCOMPARE(AdminFolder, root.filePath("admin"));
        }
        // More than ten questions, so the five rows refuse different ones.
        QVERIFY(questions > 10);
        // For 20 questions, 0.5 gives 10: ten yes answers and a no to the eleventh. 1.0 gives 20,
        // capped at 19, so the twentieth, the last, is refused; 0 refuses the first.
        const int after = qMin(questions - 1, int(share * questions));
        School school;
        WriteTestFile(school.app.file("school/FWpath.fwp"), '"' + school.app.path().toUtf8() + "\"\r\n");
        const QByteArray pathFile = ReadTestFile(school.app.file("school/FWpath.fwp"));
        const OptionsRecord before = Options;
        QTemporaryDir root;
        // The new folder is made beforehand and empty, so the check is that the move leaves it
        // empty rather than removing it.
        QVERIFY(QDir().mkpath(root.filePath("admin")));
        MessageRecorder messages;
        NetworkSetup setup;
        setup.Open();
        QString typed = root.filePath("admin");
        int asked = 0;
        // asked counts every question; the answer is yes only while it is below after.
        setup.UseNewFolder(typed, {}, [&] { return asked++ < after; });
        // asked passing after shows the refusing question was reached.
        QVERIFY2(asked > after, qPrintable(QString::number(asked)));   // asked, and stopped there
        QCOMPARE(AdminFolder, school.app.path());
        QCOMPARE(Options, before);
        QCOMPARE(ReadTestFile(school.app.file("school/FWpath.fwp")), pathFile);
        QCOMPARE(QDir(root.filePath("admin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // A cancelled move shows no message and does not keep the screen open.
        QCOMPARE(Titles(messages), QStringList());
        QCOMPARE(setup.WhyItStaysOpen(), QString());
    }

    // The progress window's Cancel, pressed while the copy runs; and the screen closed after
    // a whole move (the desktop's close is Cancel): the next start uses the old folder.
    void cancelFromTheScreen()
    {
        School school;
        QTemporaryDir root;
        const QString fresh = root.filePath("admin");
        const OptionsRecord before = Options;
        MessageRecorder messages;
        {
            OpenScreen screen;
            screen->show();
            bool pressed = false;
            QTimer press;
            connect(&press, &QTimer::timeout, screen.w, [&] {
                CopyProgressWindow* p = screen->ProgressWindow();
                if (pressed || !p || !p->isVisible() || p->value() <= 0) return;
                // The progress window's button is found by type and pressed only once it reads
                // Cancel.
                auto* cancel = p->findChild<QPushButton*>();
                if (!cancel || cancel->text() != "Cancel") return;
                pressed = true;
                cancel->click();
            });
            press.start(0);
            screen->txtNewAdminFolder->setText(fresh);
            QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
            press.stop();
            QVERIFY2(pressed, "the copy was never caught half way");
            // A move cancelled mid-copy leaves everything as it was, and the progress window is
            // gone.
            QCOMPARE(AdminFolder, school.app.path());
            QCOMPARE(Options, before);
            QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
            QCOMPARE(QDir(fresh).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
            QVERIFY(!screen->ProgressWindow());
            // The frame is enabled again after the cancel.
            QVERIFY(screen->Frame1->isEnabled());
        }
        {
            OpenScreen screen;
            screen->show();
            screen->txtNewAdminFolder->setText(fresh);
            QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
            // A whole move is made first, with its path file written, so the desktop close has
            // something to undo.
            QCOMPARE(AdminFolder, fresh);
            QCOMPARE(ReadTestFile(school.app.file("school/FWpath.fwp")), '"' + fresh.toUtf8() + "\"\r\n");
            // After the close, the admin folder and the four folder options are back as before the
            // move, and there is no path file.
            SendDesktopClose(screen.w);
            QCOMPARE(AdminFolder, school.app.path());
            QCOMPARE(Options.PicSetsFolder, before.PicSetsFolder);
            QCOMPARE(Options.SymbolsFolder, before.SymbolsFolder);
            QCOMPARE(Options.EndingsFolder, before.EndingsFolder);
            QCOMPARE(Options.SavedStoriesFolder, before.SavedStoriesFolder);
            QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
        }
        // A fresh start: the globals are cleared and Initialise reads the application folder. With
        // no path file, that gives the application folder as admin.
        ResetGlobals();
        ApplicationFolder = school.app.path();
        Initialise();
        QCOMPARE(AdminFolder, school.app.path());
    }

    // A story being told as the move begins is waited for and copied once it is over; a
    // story told during the copy is copied too: none stays behind.
    void storiesToldDuringTheMoveAreTakenAlong()
    {
        School school;
        const QString telling = school.app.file("saved stories/Telling.story");
        WriteTestFile(telling + "/story.wav", QByteArray(1000, 't'));
        // The story is marked as being told before the move, so the copy has to wait for it.
        QVERIFY(MarkTelling(telling));
        QTemporaryDir root;
        const QString fresh = root.filePath("admin");
        MessageRecorder messages;
        NetworkSetup setup;
        setup.Open();
        QString typed = fresh;
        bool waited = false;
        int calls = 0;
        setup.UseNewFolder(typed, [&](const CopyProgress& p) {
            // On the second report a new story folder appears among the saved stories.
            if (++calls == 2) {   // a story named meanwhile
                WriteTestFile(school.app.file("saved stories/Late.story/story.wav"), QByteArray(500, 'l'));
                WriteTestFile(school.app.file("saved stories/Late.story/timing"), "0\r\n");
            }
            // Ends the telling once, when the progress report says the copy is waiting: the final
            // timing is written and the mark removed.
            if (p.current == "Waiting for a story being told to be finished" && !waited) {
                waited = true;   // the telling ends: its last part is written and its mark goes
                WriteTestFile(telling + "/timing", "0 4\r\n");
                UnmarkTelling(telling);
            }
        });
        QVERIFY(waited);
        QCOMPARE(AdminFolder, fresh);
        // The copied timing is the one written at the end, so the story was copied after the wait.
        QCOMPARE(ReadTestFile(fresh + "/saved stories/Telling.story/timing"), QByteArray("0 4\r\n"));
        QCOMPARE(ReadTestFile(fresh + "/saved stories/Telling.story/story.wav"), QByteArray(1000, 't'));
        QCOMPARE(ReadTestFile(fresh + "/saved stories/Late.story/story.wav"), QByteArray(500, 'l'));
        // All four stories reached the new folder, including the late one and the one that was
        // being told.
        QCOMPARE(QDir(fresh + "/saved stories").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"Dragon.story", "Ghost.story", "Late.story", "Telling.story"}));
    }

    // A file the teacher cannot read stops the move: it is named, and the path file, the
    // settings and the new folder stay as they were (run as an unprivileged user).
    void aCopyThatFailsStopsTheMove()
    {
        // The folder is made where the nobody user can reach it, and opened for others to read and
        // enter.
        QTemporaryDir root(NobodyReachableTempRoot() + "/net-XXXXXX");
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        const QString app = root.filePath("app"), shared = root.filePath("shared"), fresh = root.filePath("fresh");
        for (const char* name : {"storypicsets/Sea.storypics", "symbols", "endings", "saved stories"}) {
            QDir().mkpath(app + "/" + name);
            QDir().mkpath(shared + "/" + name);
        }
        WriteTestFile(shared + "/storypicsets/Sea.storypics/whale.gif", "GIF89a whale");
        WriteTestFile(shared + "/storypicsets/Sea.storypics/secret.gif", "GIF89a secret");
        WriteTestFile(shared + "/symbols/star.gif", "GIF89a");
        WriteTestFile(app + "/school/FWpath.fwp", '"' + shared.toUtf8() + "\"\r\n");
        QDir().mkpath(fresh);
        // shared, fresh and app become nobody's, but secret.gif is root's and readable and
        // writable by its owner alone, so nobody cannot read it.
        RunCommandAsRoot({"chown", "-R", "nobody:nogroup", shared, fresh, app});
        RunCommandAsRoot({"chown", "root:root", shared + "/storypicsets/Sea.storypics/secret.gif"});
        QVERIFY(QFile::setPermissions(shared + "/storypicsets/Sea.storypics/secret.gif", QFile::ReadOwner | QFile::WriteOwner));

        QByteArray out;
        // This same program is run as nobody with --step new, the application folder and the new
        // folder; RunStep does the step and prints the outcome.
        const int code = RunAsNobody(QCoreApplication::applicationFilePath(), {"--step", "new", app, fresh}, &out);
        QVERIFY2(code == 0, out.constData());
        // The first printed line shows the admin folder unchanged.
        QVERIFY2(out.startsWith("admin=" + shared.toUtf8() + "\n"), out.constData());
        // Messages print as title|text, and this one names the unreadable file.
        QVERIFY2(out.contains("Fablewick file problem|Fablewick could not copy this to the new admin folder:\r\n" +
                              shared.toUtf8() + "/storypicsets/Sea.storypics/secret.gif\r\n"),
                 out.constData());
        // The move stopped before it came to the saved stories.
        QVERIFY2(!out.contains("Changing Saved stories location"), out.constData());
        // The path file is unchanged and the new folder is still empty.
        QCOMPARE(ReadTestFile(app + "/school/FWpath.fwp"), '"' + shared.toUtf8() + "\"\r\n");
        QCOMPARE(QDir(fresh).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void useNewFolderWithTheSameFolder()
    {
        School school;
        // Together these three steps leave the application folder without its endings folder.
        QDir(school.app.path()).rmdir("endings");
        QFile::remove(school.app.file("endings/the end.gif"));
        QDir(school.app.file("endings")).removeRecursively();
        const QByteArray options = ReadTestFile(school.app.file("fablewick.options"));
        MessageRecorder messages;
        OpenScreen screen;
        // The admin folder box still holds the current admin folder, so clicking at once chooses
        // the same one.
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{"Your previous admin path and your new one are the same: " +
                                               school.app.path() + ". No change required"});
        // The missing endings folder is made again, while no path file is written and the options
        // file keeps its bytes.
        QVERIFY(QFileInfo(school.app.file("endings")).isDir());   // the missing one is made
        QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
        QCOMPARE(ReadTestFile(school.app.file("fablewick.options")), options);
    }

    void useNewFolderWithNoStoriesToMove()
    {
        School school;
        // The saved stories folder is emptied by removing and remaking it, so the list is empty.
        QDir(school.app.file("saved stories")).removeRecursively();
        QDir(school.app.path()).mkdir("saved stories");
        QTemporaryDir target;
        MessageRecorder messages;
        OpenScreen screen;
        QCOMPARE(screen->lstGetStory->count(), 0);
        screen->txtNewAdminFolder->setText(target.path());
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        // The saved stories option moves to the new folder even with nothing to copy, and the
        // folder there is empty.
        QCOMPARE(Options.SavedStoriesFolder, target.filePath("saved stories"));
        QCOMPARE(QDir(target.filePath("saved stories")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void newFolderInsideTheOldDataIsRefusedWithoutHarm()
    {
        // An admin folder chosen inside the picture sets would copy them into themselves.
        School school;
        // A folder inside the picture sets, so the move would have to copy them into themselves.
        const QString inside = school.app.file("storypicsets/new admin");
        MessageRecorder messages;
        OpenScreen screen;
        screen->txtNewAdminFolder->setText(inside);
        QTest::mouseClick(screen->cmdNewAdminDir, Qt::LeftButton);
        // The message names the folder that would be copied and the one it would go into, each on
        // a line of its own.
        QVERIFY(messages.texts().contains(QString("Fablewick can't copy a folder into itself. It did not copy\r\n%1"
                                                  "\r\ninto\r\n%2").arg(school.app.file("storypicsets"), inside)));
        QVERIFY(!QFileInfo::exists(inside + "/storypicsets/storypicsets"));
        QVERIFY(!QFileInfo::exists(inside + "/symbols/star.gif"));   // the move stopped, whole
        QCOMPARE(AdminFolder, school.app.path());
        QVERIFY(!QFileInfo::exists(school.app.file("school/FWpath.fwp")));
    }

    void pathFileThatCannotBeWritten_data()
    {
        // new presses Use my new folder and app presses Use application folder; RunStep maps each
        // word to its button.
        QTest::addColumn<QString>("button");
        QTest::newRow("use my new folder") << "new";
        QTest::newRow("use application folder") << "app";
    }
    void pathFileThatCannotBeWritten()
    {
        // A teacher who cannot write the application folder (as on most networks): the
        // admin folder stays as it was and they are told why.
        QFETCH(QString, button);
        QTemporaryDir root(NobodyReachableTempRoot() + "/net-XXXXXX");
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        const QString app = root.filePath("app"), shared = root.filePath("shared"), fresh = root.filePath("fresh");
        for (const char* name : {"storypicsets/Sea.storypics", "symbols", "endings", "saved stories"}) {
            QDir().mkpath(app + "/" + name);
            QDir().mkpath(shared + "/" + name);
        }
        WriteTestFile(shared + "/symbols/star.gif", "GIF89a");
        WriteTestFile(app + "/school/FWpath.fwp", '"' + shared.toUtf8() + "\"\r\n");
        QDir().mkpath(fresh);
        // app is left as root's, so nobody cannot write its path file. shared and fresh become
        // nobody's, so only the path file stands in the way.
        RunCommandAsRoot({"chown", "-R", "nobody:nogroup", shared, fresh});

        QByteArray out;
        // Run as nobody with the row's button word.
        const int code = RunAsNobody(QCoreApplication::applicationFilePath(), {"--step", button, app, fresh}, &out);
        QVERIFY2(code == 0, out.constData());
        const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        // The first printed line shows the admin folder is still the shared one.
        QVERIFY2(lines.value(0) == "admin=" + shared, out.constData());
        QVERIFY2(out.contains("Fablewick file problem|"), out.constData());
        QCOMPARE(ReadTestFile(app + "/school/FWpath.fwp"), '"' + shared.toUtf8() + "\"\r\n");
        QVERIFY(!QFileInfo::exists(fresh + "/symbols/star.gif"));   // nothing copied
        QVERIFY(!QFileInfo::exists(fresh + "/fablewick.options"));
        // Only the new-folder move is checked for wording about the path file; the application
        // folder row is checked by its title.
        if (button == "new")
            QVERIFY2(out.contains("Fablewick could not write the file that remembers where its admin folder is"),
                     out.constData());
    }

    void pupilWhoCannotWriteTheAdminFolderIsTold()
    {
        QTemporaryDir root(NobodyReachableTempRoot() + "/net-XXXXXX");
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        const QString app = root.filePath("app"), shared = root.filePath("shared");
        for (const char* name : {"storypicsets", "symbols", "endings"}) {
            QDir().mkpath(app + "/" + name);
            QDir().mkpath(shared + "/" + name);
        }
        QDir().mkpath(shared + "/saved stories");
        WriteTestFile(app + "/school/FWpath.fwp", '"' + shared.toUtf8() + "\"\r\n");
        // Startup as this user writes an options file into the shared admin folder for the child
        // to find.
        ApplicationFolder = app;
        AdminFolder = shared;
        {
            MessageRecorder quiet;
            DefaultStartup();
        }
        ResetGlobals();
        // Only the saved stories folder becomes nobody's. The shared folder and its options file
        // stay root's, so nobody can save stories but cannot write the admin folder.
        RunCommandAsRoot({"chown", "nobody:nogroup", shared + "/saved stories"});
        const QByteArray options = ReadTestFile(shared + "/fablewick.options");
        QByteArray out;
        // The story-option step picks the typed option, keeps the current saved stories folder and
        // presses Save and use.
        QCOMPARE(RunAsNobody(QCoreApplication::applicationFilePath(), {"--step", "story-option", app}, &out), 0);
        QVERIFY2(out.contains("Fablewick file problem|Fablewick can't write to its admin folder:"), out.constData());
        // The screen still closes after the message, and the options file keeps its bytes.
        QVERIFY2(out.contains("closed=1"), out.constData());
        QCOMPARE(ReadTestFile(shared + "/fablewick.options"), options);
    }

private:
    static void RunCommandAsRoot(const QStringList& command)
    {
        // Runs the command as the test's own user, which must be root for the chown calls. The
        // command must end within 20 s with exit code 0; a failed check returns from this helper
        // only.
        QProcess p;
        p.start(command.first(), command.mid(1));
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
    }
};

namespace {
// One step of the screen, run in a process of its own (as another user). Prints what
// the test checks: the admin folder afterwards and every message shown.
int RunStep(const QStringList& args)
{
    // Every message the step shows is kept, to be printed after it.
    MessageRecorder messages;
    // args[3] is the application folder. Initialise finds the admin folder from it, through the
    // path file where there is one.
    ApplicationFolder = args.value(3);
    Initialise();
    // Stays 0 except in the story-option step, which checks whether Save and use closed the
    // screen.
    QString closed = "0";
    {
        OpenScreen screen;
        screen->show();
        if (args[2] == "new") {
            screen->txtNewAdminFolder->setText(args.value(4));
            // The button's handler is called directly, not through a mouse click.
            screen->cmdNewAdminDir_Click();
        } else if (args[2] == "app") {
            screen->cmdUseAppDir_Click();
        } else if (args[2] == "story-option") {
            screen->optStoryLocationType_Click(1);
            screen->txtOwnPaths->setText(Options.SavedStoriesFolder);
            screen->cmdUseManualStory_Click();
            screen->Command1_Click();
            // Lets a queued close or deletion take effect before the screen is looked at; a
            // deleted screen leaves screen.w null.
            QCoreApplication::processEvents();
            closed = screen.w && screen->isVisible() ? "0" : "1";
        }
    }
    // Printed first and in this order, because the slots read the admin folder from the first
    // line; each message follows as title|text.
    std::printf("admin=%s\nclosed=%s\n", qPrintable(AdminFolder), qPrintable(closed));
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}
}

int main(int argc, char* argv[])
{
    // Runs the test slots, or RunStep when the slots above start this program with --step.
    return TestOrStepMain<TestNetworking>(argc, argv, RunStep);
}
#include "tst_networking.moc"
