// A school network with real accounts: a teacher who can write the admin folder and a
// pupil who can only read it, both able to write the saved stories folder. Each step runs
// in a process of its own as that user.
#include "app/Globals.h"
#include "app/Options.h"
#include "app/admin.h"
#include "app/modFiling.h"
#include "network/frmNetworking.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QProcess>
#include <QtTest>
#include <cstdio>

namespace {
// The screen as the program opens it: it deletes itself when it closes.
struct OpenScreen {
    QPointer<frmNetworking> w{new frmNetworking};
    ~OpenScreen() { delete w.data(); }
    frmNetworking* operator->() const { return w.data(); }
};

const QString kTeacher = "fwteacher", kPupil = "fwpupil";
const QString kTeachers = "fwteachers", kPupils = "fwpupils";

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

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
        env.remove("XDG_RUNTIME_DIR");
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
            QDir().mkpath(m_root->filePath("home-" + user));
            Must({"chown", user, m_root->filePath("home-" + user)});
        }

        // The installation: read-only for everyone, with a path file the teachers may change.
        for (const char* folder : {"storypicsets", "symbols", "endings", "saved stories"}) QDir().mkpath(app + "/" + folder);
        WriteFile(app + "/FWpath.fwp", '"' + admin.toUtf8() + "\"\r\n");
        Must({"chgrp", kTeachers, app + "/FWpath.fwp"});
        Must({"chmod", "664", app + "/FWpath.fwp"});

        // The shared admin folder, laid out as the README tells a school to.
        WriteFile(admin + "/storypicsets/Castle.storypics/gate.jpg", QByteArray(4000, 'g'));
        WriteFile(admin + "/storypicsets/Castle.storypics/tower.jpg", QByteArray(6000, 't'));
        WriteFile(admin + "/symbols/key.gif", QByteArray(500, 'k'));
        WriteFile(admin + "/endings/home.gif", QByteArray(800, 'h'));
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

    void pupilReadsTheSharedOptionsAndSavesAStory()
    {
        const QStringList out = As(kPupil, kPupils, {"tell", app, "Dragon"});
        QCOMPARE(out, (QStringList{"admin=" + admin, "thumbs=4", "saved=" + admin + "/saved stories/Dragon.story"}));
        QCOMPARE(ReadFile(admin + "/saved stories/Dragon.story/story.wav"), QByteArray("RIFF Dragon"));
    }

    void pupilCannotChangeTheAdminData()
    {
        const QByteArray options = ReadFile(admin + "/fablewick.options");
        QStringList out = As(kPupil, kPupils, {"set-thumbs", app, "2"});
        QCOMPARE(out.value(0), "admin=" + admin);
        QVERIFY2(out.join('\n').contains("Fablewick was trying to save its current options, but had a problem"),
                 qPrintable(out.join('\n')));
        QCOMPARE(ReadFile(admin + "/fablewick.options"), options);

        // On the network screen: told at once that the change is not saved for everyone.
        out = As(kPupil, kPupils, {"story-folder", app});
        QVERIFY2(out.join('\n').contains("Fablewick file problem|Fablewick can't write to its admin folder:"),
                 qPrintable(out.join('\n')));
        // Moving the admin folder: refused, and nothing shared changes.
        out = As(kPupil, kPupils, {"new-admin", app, moved});
        QVERIFY2(out.join('\n').contains("Not a writable folder|"), qPrintable(out.join('\n')));
        QCOMPARE(out.value(0), "admin=" + admin);
        QCOMPARE(ReadFile(app + "/FWpath.fwp"), '"' + admin.toUtf8() + "\"\r\n");
        QCOMPARE(ReadFile(admin + "/fablewick.options"), options);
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
        QCOMPARE(ReadFile(app + "/FWpath.fwp"), '"' + moved.toUtf8() + "\"\r\n");
        QCOMPARE(ReadFile(moved + "/storypicsets/Castle.storypics/tower.jpg"), QByteArray(6000, 't'));
        QCOMPARE(ReadFile(moved + "/saved stories/Dragon.story/story.wav"), QByteArray("RIFF Dragon"));

        // The pupil's next start finds the shared settings and the stories in the new place.
        out = As(kPupil, kPupils, {"tell", app, "Giant"});
        QCOMPARE(out, (QStringList{"admin=" + moved, "thumbs=4", "saved=" + moved + "/saved stories/Giant.story"}));
        out = As(kPupil, kPupils, {"stories", app});
        QCOMPARE(out, (QStringList{"admin=" + moved, "Dragon.story", "Giant.story"}));
    }
};

namespace {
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
        // What the telling screen does to keep a story: test the folder, make the story's
        // folder, write the recording.
        if (OkToWrite(Options.SavedStoriesFolder, false)) {
            const QString story = CleanPath(Options.SavedStoriesFolder + "/" + args.value(4) + ".story/");
            MakeAnyDirectory(story);
            QFile wav(story + "story.wav");
            if (wav.open(QIODevice::WriteOnly) && wav.write("RIFF " + args.value(4).toUtf8()) > 0)
                std::printf("saved=%s\n", qPrintable(QFileInfo(story).absolutePath()));
        }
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
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}
}

int main(int argc, char* argv[])
{
    const bool step = argc > 1 && qstrcmp(argv[1], "--step") == 0;
    if (step) qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});   // answers only
    QApplication app(argc, argv);
    if (step) return RunStep(app.arguments());
    TestSchool test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_school.moc"
