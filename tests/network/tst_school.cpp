// A school network with real accounts, laid out as the README tells a school to: a
// teacher who can write the admin folder and a pupil who can only read it, both able to
// write the saved stories folder. Each step runs in a process of its own as that user,
// through the program's own screens: the pupil tells a story on the telling screen (with
// the real recorder), the teacher deletes it under "Manage stories".
#include "widgets/ClickLabel.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/Navigation.h"
#include "formats/Options.h"
#include "app/admin.h"
#include "app/MainMenu.h"
#include "platform/modFiling.h"
#include "network/NetworkScreen.h"
#include "platform/sound/WaveFile.h"
#include "teacher/OptionsScreen.h"
#include "telling/NamingScreen.h"
#include "telling/TellingScreen.h"
#include "tests/support/StepMain.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <grp.h>
#include <sys/stat.h>

namespace {
// The screen as the program opens it: it deletes itself when it closes.
struct OpenScreen {
    QPointer<NetworkScreen> w{new NetworkScreen};
    ~OpenScreen() { delete w.data(); }
    NetworkScreen* operator->() const { return w.data(); }
};

const QString kTeacher = "fwteacher", kPupil = "fwpupil";
const QString kTeachers = "fwteachers", kPupils = "fwpupils";
// The one question a telling asks when the pupil ends it early.
const QString kStopQuestion = "Stop recording?|You can stop your recording and save your story as it is, but you "
                              "cannot come back and continue recording it. Are you sure you want to stop?";

QString Run(const QStringList& command, int* code = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    p.waitForFinished(60000);
    if (code) *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

void Must(const QStringList& command)
{
    int code = -1;
    const QString out = Run(command, &code);
    QVERIFY2(code == 0, qPrintable(command.join(' ') + ": " + out));
}

void WritePicture(const QString& path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

struct stat StatOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

gid_t GroupId(const QString& name)
{
    const struct group* g = ::getgrnam(name.toUtf8().constData());
    return g ? g->gr_gid : gid_t(-1);
}
}

class TestSchool : public QObject {
    Q_OBJECT
    QTemporaryDir* m_root = nullptr;
    QString app, admin, moved;

    // Runs one step of the program as the user; its printed lines.
    QStringList As(const QString& user, const QString& group, const QStringList& step)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_root->filePath("home-" + user));
        // The test's sound server, reached through its socket; the user's own runtime folder.
        env.insert("XDG_RUNTIME_DIR", m_root->filePath("home-" + user + "/run"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("setpriv", QStringList{"--reuid=" + user, "--regid=" + group, "--init-groups", "--",
                                       QCoreApplication::applicationFilePath(), "--step"} + step);
        p.waitForFinished(120000);
        const QString out = QString::fromUtf8(p.readAll());
        if (p.exitCode() != 0) qWarning("%s", qPrintable(out));
        return out.split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        Must({"groupadd", "-f", kTeachers});
        Must({"groupadd", "-f", kPupils});
        for (auto [user, groups] : {std::pair{kTeacher, kTeachers + "," + kPupils}, std::pair{kPupil, kPupils}}) {
            int code = -1;
            Run({"id", "-u", user}, &code);
            if (code != 0) Must({"useradd", "-M", "-N", "-g", groups.section(',', 0, 0), "-G", groups, "-s",
                                 "/usr/sbin/nologin", user});
        }
        m_root = new QTemporaryDir(NobodyReachableTempRoot() + "/school-XXXXXX");
        Must({"chmod", "755", m_root->path()});
        app = m_root->filePath("app");
        admin = m_root->filePath("admin");
        moved = m_root->filePath("admin2");
        for (const QString& user : {kTeacher, kPupil}) {
            QDir().mkpath(m_root->filePath("home-" + user + "/run"));
            Must({"chown", "-R", user, m_root->filePath("home-" + user)});
            Must({"chmod", "700", m_root->filePath("home-" + user + "/run")});
        }

        // The installation: the program's folder, which only root writes, and the path file's
        // own folder, which teachers may write (so that they can move the admin folder),
        // with the path file the installation wrote.
        for (const char* folder : {"storypicsets", "symbols", "endings", "saved stories"}) QDir().mkpath(app + "/" + folder);
        WriteTestFile(app + "/school/FWpath.fwp", '"' + admin.toUtf8() + "\"\r\n");
        Must({"chmod", "755", app});
        Must({"chgrp", kTeachers, app + "/school", app + "/school/FWpath.fwp"});
        Must({"chmod", "2775", app + "/school"});
        Must({"chmod", "664", app + "/school/FWpath.fwp"});

        // The shared admin folder, laid out as the README tells a school to.
        WritePicture(admin + "/storypicsets/Castle.storypics/gate.jpg", Qt::red);
        WritePicture(admin + "/storypicsets/Castle.storypics/tower.jpg", Qt::blue);
        WritePicture(admin + "/symbols/key.jpg", Qt::yellow);
        WritePicture(admin + "/endings/home.jpg", Qt::green);
        QDir().mkpath(admin + "/saved stories");
        ResetGlobals();
        ApplicationFolder = app;
        AdminFolder = admin;
        {
            MessageRecorder quiet;
            DefaultStartup();
        }
        ResetGlobals();
        for (const QString& folder : {admin, moved}) {
            QDir().mkpath(folder + "/saved stories");
            Must({"chown", "-R", "root:" + kTeachers, folder});
            Must({"chmod", "-R", "u=rwX,g=rwX,o=rX", folder});
            Must({"chmod", "g+s", folder});
            Must({"chgrp", "-R", kPupils, folder + "/saved stories"});
            Must({"chmod", "-R", "g=rwX,o=rX", folder + "/saved stories"});
            Must({"chmod", "g+s", folder + "/saved stories"});
        }
    }

    void cleanupTestCase()
    {
        delete m_root;
        Run({"userdel", kTeacher});
        Run({"userdel", kPupil});
        Run({"groupdel", kTeachers});
        Run({"groupdel", kPupils});
    }

    void teacherSetsAnOptionForEveryone()
    {
        const QStringList out = As(kTeacher, kTeachers, {"set-thumbs", app, "4"});
        QCOMPARE(out, (QStringList{"admin=" + admin, "thumbs=4"}));
    }

    void pupilReadsTheSharedOptionsAndTellsAStory()
    {
        const QStringList out = As(kPupil, kPupils, {"tell", app, "Dragon"});
        const QString story = admin + "/saved stories/Dragon.story";
        QCOMPARE(out, (QStringList{"admin=" + admin, "thumbs=4", "saved=" + story, kStopQuestion}));
        // A whole story: two pictures, the time the second came, and the recording.
        QCOMPARE(QDir(story).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Dragon.wav", "picture01.jpg", "picture02.jpg", "timing"}));
        QCOMPARE(ReadTimingLine(story).count(' '), 2);
        QVERIFY(ReadWaveFileInfo(story + "/Dragon.wav").frames > 0);

        // The story belongs to the pupils' group, and the group may change it.
        const gid_t pupils = GroupId(kPupils);
        const struct stat folder = StatOf(story);
        QCOMPARE(folder.st_gid, pupils);
        QVERIFY2((folder.st_mode & 02070) == 02070, qPrintable(QString::number(folder.st_mode, 8)));
        for (const QString& name : QDir(story).entryList(QDir::Files)) {
            const struct stat file = StatOf(story + "/" + name);
            QCOMPARE(file.st_gid, pupils);
            QVERIFY2((file.st_mode & 0060) == 0060, qPrintable(name + " " + QString::number(file.st_mode, 8)));
        }
    }

    void teacherDeletesAPupilsStory()
    {
        QStringList out = As(kPupil, kPupils, {"tell", app, "Ghost"});
        QCOMPARE(out, (QStringList{"admin=" + admin, "thumbs=4", "saved=" + admin + "/saved stories/Ghost.story",
                                   kStopQuestion}));
        out = As(kTeacher, kTeachers, {"delete-story", app, "Ghost"});
        // Only the question was asked: no error.
        QCOMPARE(out, (QStringList{"admin=" + admin, "listed=Dragon", "Delete Story...|Click Yes to delete Ghost"}));
        QVERIFY(!QFileInfo::exists(admin + "/saved stories/Ghost.story"));
        QVERIFY(QFileInfo::exists(admin + "/saved stories/Dragon.story/Dragon.wav"));
    }

    void pupilCannotChangeTheAdminData()
    {
        const QByteArray options = ReadTestFile(admin + "/fablewick.options");
        QStringList out = As(kPupil, kPupils, {"set-thumbs", app, "2"});
        QCOMPARE(out.value(0), "admin=" + admin);
        QVERIFY2(out.join('\n').contains("Fablewick was trying to save its current options, but had a problem"),
                 qPrintable(out.join('\n')));
        QCOMPARE(ReadTestFile(admin + "/fablewick.options"), options);

        // On the network screen: told at once that the change is not saved for everyone.
        out = As(kPupil, kPupils, {"story-folder", app});
        QVERIFY2(out.join('\n').contains("Fablewick file problem|Fablewick can't write to its admin folder:"),
                 qPrintable(out.join('\n')));
        // Moving the admin folder: refused, and nothing shared changes.
        out = As(kPupil, kPupils, {"new-admin", app, moved});
        QVERIFY2(out.join('\n').contains("Not a writable folder|"), qPrintable(out.join('\n')));
        QCOMPARE(out.value(0), "admin=" + admin);
        QCOMPARE(ReadTestFile(app + "/school/FWpath.fwp"), '"' + admin.toUtf8() + "\"\r\n");
        QCOMPARE(ReadTestFile(admin + "/fablewick.options"), options);
        QVERIFY(!QFileInfo::exists(moved + "/fablewick.options"));
    }

    void teacherMovesTheFoldersAndThePupilFollows()
    {
        QStringList out = As(kTeacher, kTeachers, {"new-admin", app, moved});
        QCOMPARE(out.value(0), "admin=" + moved);
        QVERIFY2(out.contains("Changing Saved stories location|The Saved stories folder has been changed to " + moved +
                              "/saved stories. If this is not pupil writeable, change the settings in the right-hand "
                              "box."),
                 qPrintable(out.join('\n')));
        QCOMPARE(ReadTestFile(app + "/school/FWpath.fwp"), '"' + moved.toUtf8() + "\"\r\n");
        QCOMPARE(ReadTestFile(moved + "/storypicsets/Castle.storypics/tower.jpg"),
                 ReadTestFile(admin + "/storypicsets/Castle.storypics/tower.jpg"));
        QCOMPARE(ReadTestFile(moved + "/saved stories/Dragon.story/Dragon.wav"),
                 ReadTestFile(admin + "/saved stories/Dragon.story/Dragon.wav"));
        // The copied story is the group's, as one told there would be.
        const struct stat copied = StatOf(moved + "/saved stories/Dragon.story");
        QCOMPARE(copied.st_gid, GroupId(kPupils));
        QVERIFY2((copied.st_mode & 02070) == 02070, qPrintable(QString::number(copied.st_mode, 8)));

        // The pupil's next start finds the shared settings and the stories in the new place.
        out = As(kPupil, kPupils, {"tell", app, "Giant"});
        QCOMPARE(out, (QStringList{"admin=" + moved, "thumbs=4", "saved=" + moved + "/saved stories/Giant.story",
                                   kStopQuestion}));
        out = As(kPupil, kPupils, {"stories", app});
        QCOMPARE(out, (QStringList{"admin=" + moved, "Dragon.story", "Giant.story"}));
    }
};

namespace {
void Click(QWidget* w)
{
    QTest::mouseMove(w, w->rect().center());
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Names the story as soon as the naming screen comes up.
void AnswerNaming(const QString& name)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
        auto* naming = qobject_cast<NamingScreen*>(QApplication::activeModalWidget());
        if (!naming) return;
        poll->stop();
        poll->deleteLater();
        QTest::keyClicks(naming->txtStoryName, name);
        QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
    });
    poll->start();
}

// A telling as a pupil does it: the menu's Start telling, a set, the start message, a
// while of telling, the next picture, a little more, End now, a name.
void TellAStory(MessageRecorder& messages, const QString& name)
{
    ShowMenu();
    Click(MainMenu::Current()->imgStartTelling);
    TellingScreen* s = FindOne<TellingScreen>();
    if (!s) return;
    const auto sets = s->lstCurrentStoryPicFolders->findItems("Castle", Qt::MatchExactly);
    if (sets.isEmpty()) return;
    s->lstCurrentStoryPicFolders->setCurrentItem(sets.first());
    Click(s->imgOK_new_story);
    Click(s->imgStartMessage);
    QTest::qWait(1200);
    s->timStage_Timer();   // the stage has passed: the next-picture message shows
    Click(s->imgNextPicMessage);
    QTest::qWaitFor([s] { return !s->RowBeingRead(); });   // the row's pictures read beside the screen
    Click(s->imgThumb[1]);
    QTest::qWait(800);
    messages.answers = {0};   // Yes, stop recording
    AnswerNaming(name);
    Click(s->imgEndNow);
    if (!CurrentStoryFolder.isEmpty()) std::printf("saved=%s\n", qPrintable(CurrentStoryFolder));
}

// Deletes a story on the options screen's "Manage stories", answering Yes.
void DeleteAStory(MessageRecorder& messages, const QString& name)
{
    ShowOptions();
    OptionsScreen* f = OptionsScreen::Current();
    if (!f) return;
    QTest::qWaitFor([f] { return !f->ListingStories(); });
    const auto items = f->lstGetStory->findItems(name, Qt::MatchExactly);
    if (items.size() != 1) return;
    f->lstGetStory->setCurrentItem(items.first());
    messages.answers = {0};
    Click(f->comDeleteStory);
    QTest::qWaitFor([f] { return !f->ListingStories(); });
    QStringList listed;
    for (int i = 0; i < f->lstGetStory->count(); ++i) listed << f->lstGetStory->item(i)->text();
    std::printf("listed=%s\n", qPrintable(listed.join(',')));
}

// The steps, each run as one user: start as the program does, then act.
int RunStep(const QStringList& args)
{
    MessageRecorder messages;
    const QString step = args.value(2);
    ApplicationFolder = args.value(3);
    Initialise();
    CheckFolders();
    if (step != "new-admin") std::printf("admin=%s\n", qPrintable(AdminFolder));
    if (step == "set-thumbs") {
        Options.NumberOfThumbs = qint16(args.value(4).toInt());
        SaveOptions();
        ResetGlobals();
        ApplicationFolder = args.value(3);
        Initialise();
        std::printf("thumbs=%d\n", Options.NumberOfThumbs);
    } else if (step == "tell") {
        std::printf("thumbs=%d\n", Options.NumberOfThumbs);
        std::fflush(stdout);
        TellAStory(messages, args.value(4));
    } else if (step == "delete-story") {
        DeleteAStory(messages, args.value(4));
    } else if (step == "stories") {
        for (const QString& s : QDir(Options.SavedStoriesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            std::printf("%s\n", qPrintable(s));
    } else if (step == "new-admin" || step == "story-folder") {
        OpenScreen screen;
        screen->show();
        if (step == "new-admin") {
            screen->txtNewAdminFolder->setText(args.value(4));
            screen->cmdNewAdminDir_Click();
            std::printf("admin=%s\n", qPrintable(AdminFolder));
        } else {
            screen->optStoryLocationType_Click(0);
            screen->Command1_Click();
        }
    }
    std::fflush(stdout);
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    std::fflush(stdout);
    return 0;
}
}

int main(int argc, char* argv[])
{
    return TestOrStepMain<TestSchool>(argc, argv, RunStep);
}
#include "tst_school.moc"
