// A school's shared saved stories folder with real accounts (pupils' and teachers' groups,
// a set-group-ID stories folder, as the README lays it out): what a pupil plants in a
// story never reaches a teacher's files when a teacher types, names or deletes the story.
// Each teacher's step runs in a process of its own as the teacher, who may write the
// files the links point at: a write through a link would land.
#include "formats/Globals.h"
#include "listening/TypingKeeper.h"
#include "story/StoryManagement.h"
#include "story/StoryNaming.h"
#include "tests/support/StepMain.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uint kTeachers = 47100, kPupils = 47200, kTeacher = 47101, kPupil = 47201;
const QByteArray kNotes = "the teacher's notes\n";
const QByteArray kOptions = "the options of the program\r\n";

struct stat Lstat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

void Own(const QString& path, uint uid, uint gid, mode_t mode)
{
    QVERIFY(::lchown(QFile::encodeName(path).constData(), uid, gid) == 0);
    if (!QFileInfo(path).isSymLink()) QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// One teacher's step, in a process of its own: what it answers is printed.
int RunStep(const QStringList& arguments)
{
    const QString step = arguments.value(2), saved = arguments.value(3);
    QTextStream out(stdout);
    Options.SavedStoriesFolder = saved;
    if (step == "type") {
        TypingKeeper keeper;
        QString text;
        text = keeper.Begin(saved + "/Anna.story", [&] { return text; });
        out << "shown:" << text << "\n";
        text += "typed by the teacher";
        keeper.Changed();
        keeper.Flush();
    } else if (step == "name") {
        TempStoryFolder = saved + "/qwertyu.story/";
        TempStoryName = "qwertyu";
        out << "named:" << DoSaveFiles("Bella").ok << "\n";
    } else if (step == "delete") {
        const auto problem = DeleteStoryFolder(saved + "/Anna.story");
        out << "deleted:" << !problem.has_value() << "\n";
        if (problem) out << "why:" << problem->why << "\n";
    }
    return 0;
}
}

class TestSchoolStory : public QObject {
    Q_OBJECT
    QTemporaryDir* m_root = nullptr;
    QString m_saved, m_notes, m_options;

private slots:
    void init()
    {
        m_root = new QTemporaryDir(NobodyReachableTempRoot() + "/schoolstory-XXXXXX");
        QVERIFY(m_root->isValid());
        QVERIFY(::chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
        const QString home = m_root->filePath("teacher"), admin = m_root->filePath("admin");
        m_saved = m_root->filePath("saved stories");
        for (const QString& folder : {home, admin, m_saved}) QVERIFY(QDir().mkpath(folder));
        Own(home, kTeacher, kTeachers, 0700);
        Own(admin, kTeacher, kTeachers, 0755);
        Own(m_saved, 0, kPupils, 02775);
        m_notes = home + "/notes.txt";
        m_options = admin + "/fablewick.options";
        WriteTestFile(m_notes, kNotes);
        WriteTestFile(m_options, kOptions);
        Own(m_notes, kTeacher, kTeachers, 0600);
        Own(m_options, kTeacher, kTeachers, 0644);

        // A pupil's story whose kept typing is a link to the teacher's notes, with the
        // typing lock of a program that stopped.
        const QString anna = m_saved + "/Anna.story";
        QVERIFY(QDir().mkdir(anna));
        Own(anna, kPupil, kPupils, 02775);
        for (const QString& name : {"Anna.wav", "timing", "picture01.jpg"}) {
            WriteTestFile(anna + "/" + name, "the pupil's");
            Own(anna + "/" + name, kPupil, kPupils, 0664);
        }
        QVERIFY(QFile::link(m_notes, anna + "/Anna.txt"));
        QVERIFY(QDir().mkdir(anna + "/.typing-lock"));
        Own(anna + "/.typing-lock", kPupil, kPupils, 02775);
        QCOMPARE(QProcess::execute("touch", {"-d", "-2 minutes", anna + "/.typing-lock"}), 0);
        // A folder that looks like a story cut short, noting an "earlier name" that is a
        // link to the options file.
        const QString cut = m_saved + "/qwertyu.story";
        QVERIFY(QDir().mkdir(cut));
        Own(cut, kPupil, kPupils, 02775);
        WriteTestFile(cut + "/story.wav", "sound");
        Own(cut + "/story.wav", kPupil, kPupils, 0664);
        QVERIFY(QFile::link(m_options, cut + "/.earlier-name"));
    }
    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
    }

    void teachersFilesStayTheirs_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("answer");
        QTest::newRow("type and save a pupil's story") << "type" << "shown:";
        QTest::newRow("name a story cut short") << "name" << "named:1";
        QTest::newRow("delete a pupil's story") << "delete" << "deleted:1";
    }
    void teachersFilesStayTheirs()
    {
        QFETCH(QString, step);
        QFETCH(QString, answer);
        const struct stat notes = Lstat(m_notes), options = Lstat(m_options);
        QByteArray out;
        QCOMPARE(RunAsIds(kTeacher, kTeachers, {kTeachers, kPupils}, QCoreApplication::applicationFilePath(),
                          {"--step", step, m_saved}, &out),
                 0);
        QVERIFY2(out.contains(answer.toUtf8()), out.constData());
        QVERIFY2(!out.contains("teacher's notes"), out.constData());
        for (const auto& [path, before, bytes] :
             {std::tuple{m_notes, notes, kNotes}, std::tuple{m_options, options, kOptions}}) {
            const struct stat after = Lstat(path);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(ReadTestFile(path), bytes);
        }
        if (step == "type") {
            // The typing took the link's name, as a file of the story's group.
            const struct stat kept = Lstat(m_saved + "/Anna.story/Anna.txt");
            QVERIFY(S_ISREG(kept.st_mode));
            QCOMPARE(kept.st_uid, uid_t(kTeacher));
            QCOMPARE(kept.st_gid, gid_t(kPupils));
            QCOMPARE(ReadTestFile(m_saved + "/Anna.story/Anna.txt"), QByteArray("typed by the teacher"));
            // The link was moved out of the way, still a link.
            QVERIFY(QFileInfo(m_saved + "/Anna.story/Anna (could not be read).txt").isSymLink());
        } else if (step == "name") {
            QVERIFY(QFileInfo(m_saved + "/Bella.story/Bella.wav").isFile());
            QCOMPARE(ReadTestFile(m_saved + "/Bella.story/.earlier-name"), QByteArray("qwertyu.story"));
        } else {
            QCOMPARE(QDir(m_saved).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"qwertyu.story"});
        }
    }

    // A removal the teacher cannot finish (a file or folder in the story that only its
    // pupil may remove) stops before anything goes: the story stays whole and listed, and
    // the teacher is told why in plain words.
    void removalThatCannotFinishLeavesTheStoryWhole_data()
    {
        QTest::addColumn<QString>("keptBack");
        // Which of the pupil's files is named first depends on the folder's order.
        QTest::newRow("a story whose files only their owners may remove") << "";
        QTest::newRow("a typing lock only its pupil may empty") << ".typing-lock";
    }
    void removalThatCannotFinishLeavesTheStoryWhole()
    {
        QFETCH(QString, keptBack);
        const QString anna = m_saved + "/Anna.story";
        // Files the teacher made there, which the teacher could remove, come first and last.
        for (const QString& name : {"Anna 2.txt", "picture02.jpg", "Anna 3.txt"}) {
            WriteTestFile(anna + "/" + name, "the teacher's");
            Own(anna + "/" + name, kTeacher, kPupils, 0664);
        }
        if (keptBack == ".typing-lock") {
            QVERIFY(QDir().mkdir(anna + "/.typing-lock/taken-1765000000"));
            Own(anna + "/.typing-lock", kPupil, kPupils, 0555);
        } else {
            Own(anna, kPupil, kPupils, 03775);
        }
        const auto contents = [&] {
            QStringList names;
            QDirIterator it(anna, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) names << it.next().mid(anna.size());
            names.sort();
            return names;
        };
        const QStringList before = contents();
        QByteArray out;
        QCOMPARE(RunAsIds(kTeacher, kTeachers, {kTeachers, kPupils}, QCoreApplication::applicationFilePath(),
                          {"--step", "delete", m_saved}, &out),
                 0);
        QVERIFY2(out.contains("deleted:0"), out.constData());
        QVERIFY2(out.contains(("why:Fablewick may not remove " + keptBack).toUtf8()), out.constData());
        QVERIFY2(out.contains(" from this story: it belongs to someone else."), out.constData());
        QVERIFY2(!out.contains("may not remove Anna 2.txt") && !out.contains("may not remove picture02.jpg"), out.constData());
        QCOMPARE(contents(), before);
        QCOMPARE(QDir(m_saved).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Anna.story", "qwertyu.story"}));
    }
};

int main(int argc, char* argv[]) { return TestOrStepMain<TestSchoolStory>(argc, argv, RunStep); }
#include "tst_schoolstory.moc"
