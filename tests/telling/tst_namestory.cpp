// The naming screen over real story folders: what typing keeps, the overwrite question,
// and the cases that must still leave the pupil a way on.
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "story/NewStoryFolder.h"
#include "telling/NamingScreen.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

namespace {
// Each test gets its own scratch app folder, with the admin and saved-stories folders pointed into
// it. A fresh temporary story folder holds one picture, a timing file and, unless told otherwise,
// a recording. randomFolder keeps that folder's path after the chooser has made it.
struct StoryFixture {
    ScratchAppFolder app;
    QString randomFolder;
    // Passing false leaves out story.wav, for the case where a story is saved with no recording.
    explicit StoryFixture(bool withRecording = true)
    {
        AdminFolder = app.path();
        Options.SavedStoriesFolder = app.file("saved stories");
        QDir(app.path()).mkpath("saved stories");
        const StoryFolderResult made = MakeTempStoryFolder();
        // qFatal ends the whole run, since no test here can go on without the temporary story
        // folder.
        if (!made.ok) qFatal("story folder not made");
        // The cleaned path is kept, so later existence checks and the "/" joins all use one
        // spelling of TempStoryFolder.
        randomFolder = QDir::cleanPath(TempStoryFolder);
        Write("picture01.jpg", "jpeg");
        Write("timing", " 1.5 \r\n");
        // These exact bytes are read back in aTakenName, to show that the saved recording is this
        // one, unchanged, and not the old story's.
        if (withRecording) Write("story.wav", "RIFF....WAVE");
    }
    // Writes a file into the temporary story folder and aborts the run if it cannot be opened; the
    // QFile closes when it goes out of scope.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(randomFolder + "/" + name);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write");
        f.write(bytes);
    }
    // Gives the path a story or file would have under this fixture's saved-stories folder.
    QString saved(const QString& name) const { return app.file("saved stories/" + name); }
};

// Gives the name box focus, then sends one key click per character, so any filtering happens
// keystroke by keystroke, as it would for a pupil typing.
void Type(NamingScreen& screen, const QString& text)
{
    screen.txtStoryName->setFocus();
    QTest::keyClicks(screen.txtStoryName, text);
}

// Return in the name box asks for the story to be saved under the name typed so far.
void PressEnter(NamingScreen& screen) { QTest::keyClick(screen.txtStoryName, Qt::Key_Return); }
}

class TestNameStory : public QObject {
    Q_OBJECT
private slots:
    // Clears scripted message answers after each test, so leftovers from one test cannot answer
    // another's question.
    void cleanup() { MessageSeam::clearScript(); }

    // The naming screen's fixed size, caption and prompt, and a window with no close button among
    // its flags.
    void layout()
    {
        StoryFixture fx;
        NamingScreen screen;
        QCOMPARE(screen.size(), QSize(265, 169));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Fablewick"));
        QCOMPARE(screen.Label1->text(), QStringLiteral("Give your story a name"));
        QVERIFY(screen.txtStoryName->text().isEmpty());
        QVERIFY(!(screen.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Refused characters have no effect, and the pupil is told which they were as they
    // are typed.
    void typingDropsRefusedCharacters_data()
    {
        // typed goes in as key clicks, kept is what the box then holds, and told is the tip shown.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("told");   // empty: nothing is said
        // The tip names each refused character once, in the order it was first typed, as the rows
        // with several refused characters show.
        QTest::newRow("slashes and colon") << "a/b:c" << "abc" << "A name can't have / : in it.";
        QTest::newRow("a pupil's title") << "Tom/Ann: the pig?" << "TomAnn the pig" << "A name can't have / : ? in it.";
        QTest::newRow("every refused one") << "x\\/:*?<>|,\"y" << "xy" << "A name can't have \\ / : * ? < > | , \" in it.";
        QTest::newRow("told once each") << "a//b/" << "ab" << "A name can't have / in it.";
        // Leading and trailing spaces survive typing; the name box does not trim them.
        QTest::newRow("spaces kept, not trimmed") << " The end " << " The end " << QString();
        QTest::newRow("full stops kept") << "Mr. Fox" << "Mr. Fox" << QString();
    }
    void typingDropsRefusedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, told);
        StoryFixture fx;
        NamingScreen screen;
        screen.show();
        Type(screen, typed);
        QCOMPARE(screen.txtStoryName->text(), kept);
        // The tip label shows exactly when something was refused.
        QCOMPARE(screen.lblNameTip->isVisible(), !told.isEmpty());
        if (!told.isEmpty()) QCOMPARE(screen.lblNameTip->text(), told);
    }

    // With nothing typed, neither Return nor the Finished picture shows a message or saves, and
    // the temporary folder stays.
    void anEmptyNameDoesNothing()
    {
        StoryFixture fx;
        NamingScreen screen;
        screen.show();
        MessageRecorder messages;
        PressEnter(screen);
        Click(screen.imgFinished);
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!screen.Saved());
        QVERIFY(QDir(fx.randomFolder).exists());
    }

    // A free name renames the temporary folder to "<name>.story" under saved stories and makes it
    // the current story. story.wav is renamed after the story, and the other files keep their
    // names.
    void aFreeNameSavesTheStory()
    {
        StoryFixture fx;
        NamingScreen screen;
        screen.show();
        Type(screen, "Dragon day");
        PressEnter(screen);
        QVERIFY(screen.Saved());
        const QString named = fx.saved("Dragon day.story");
        QCOMPARE(CurrentStoryFolder, named);
        QVERIFY(!QDir(fx.randomFolder).exists());
        QCOMPARE(QDir(named).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Dragon day.wav", "picture01.jpg", "timing"}));
    }

    // answer is the index of the button chosen in the overwrite question: 1 is No and 0 is Yes.
    void aTakenName_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("oldHasSubfolder");
        QTest::newRow("No keeps the old story") << 1 << false;
        QTest::newRow("Yes replaces it") << 0 << false;
        // Removing a story folder never goes into folders inside it: the pupil is told
        // and chooses another name.
        QTest::newRow("Yes cannot replace one holding a folder") << 0 << true;
    }
    // An existing "Pirates.story" holding its own Pirates.wav (bytes "old"), and, for one row, a
    // folder inside it.
    void aTakenName()
    {
        QFETCH(int, answer);
        QFETCH(bool, oldHasSubfolder);
        StoryFixture fx;
        const QString old = fx.saved("Pirates.story");
        QVERIFY(QDir().mkpath(old));
        QFile oldWav(old + "/Pirates.wav");
        QVERIFY(oldWav.open(QIODevice::WriteOnly));
        oldWav.write("old");
        oldWav.close();
        if (oldHasSubfolder) QVERIFY(QDir().mkpath(old + "/extra"));
        NamingScreen screen;
        screen.show();
        MessageRecorder messages;
        // The recorder answers the overwrite question with this row's answer.
        messages.answers << answer;
        Type(screen, "Pirates");
        PressEnter(screen);
        // When the old story holds a folder, a second message follows the question.
        QCOMPARE(messages.shown.size(), oldHasSubfolder ? 2 : 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Do you want to overwrite?"));
        QVERIFY(messages.shown[0].yes && messages.shown[0].no && !messages.shown[0].ok);
        if (oldHasSubfolder) {
            QCOMPARE(messages.shown[1].title, QStringLiteral("Try another name"));
            QCOMPARE(messages.shown[1].text, QStringLiteral("Fablewick could not remove the old story with that name. "
                                                            "Please choose another name."));
            QVERIFY(!screen.Saved());
            QVERIFY(QFileInfo::exists(old + "/extra"));
            QVERIFY(QDir(fx.randomFolder).exists());
        } else if (answer == 1) {
            QVERIFY(!screen.Saved());
            QVERIFY(QFile::exists(old + "/Pirates.wav"));
            QVERIFY(QDir(fx.randomFolder).exists());
            QCOMPARE(screen.txtStoryName->text(), QStringLiteral("Pirates"));
        } else {
            QVERIFY(screen.Saved());
            QCOMPARE(QDir(old).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                     (QStringList{"Pirates.wav", "picture01.jpg", "timing"}));
            QFile wav(old + "/Pirates.wav");
            QVERIFY(wav.open(QIODevice::ReadOnly));
            QCOMPARE(wav.readAll(), QByteArray("RIFF....WAVE"));
        }
    }

    // Typing the temporary folder's own name saves the story where it is, without the overwrite
    // question; the story ends with its three files, the recording renamed after that name.
    void itsOwnRandomNameSavesInPlace()
    {
        StoryFixture fx;
        NamingScreen screen;
        screen.show();
        MessageRecorder messages;
        messages.answers << 0;   // were it asked, Yes would delete the story being saved
        Type(screen, TempStoryName);
        PressEnter(screen);
        QVERIFY(screen.Saved());
        QVERIFY(messages.shown.isEmpty());
        // Three files: the renamed recording, the picture and the timing file.
        QCOMPARE(QDir(fx.randomFolder).entryList(QDir::Files).size(), 3);
        QVERIFY(QFile::exists(fx.randomFolder + "/" + TempStoryName + ".wav"));
        QVERIFY(QFile::exists(fx.randomFolder + "/picture01.jpg"));
    }

    // A story with no story.wav is still saved under the chosen name, with its picture.
    void aStoryWithoutRecordingIsStillSaved()
    {
        StoryFixture fx(false);
        NamingScreen screen;
        screen.show();
        MessageRecorder messages;
        Type(screen, "Quiet one");
        PressEnter(screen);
        QVERIFY(screen.Saved());
        QVERIFY(QFile::exists(fx.saved("Quiet one.story/picture01.jpg")));
    }

    // Three hundred letters is longer than common file systems allow in one name. One message is
    // shown, nothing is saved and the temporary folder stays. Saving again with a shorter name
    // then works.
    void aNameTheFileSystemRefusesSaysSoAndStays()
    {
        StoryFixture fx;
        NamingScreen screen;
        screen.show();
        MessageRecorder messages;
        Type(screen, QString(300, QLatin1Char('a')));
        PressEnter(screen);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!messages.shown[0].text.isEmpty());
        QVERIFY(!screen.Saved());
        QVERIFY(QDir(fx.randomFolder).exists());
        // The pupil shortens it and goes on.
        screen.txtStoryName->clear();
        Type(screen, "Shorter");
        PressEnter(screen);
        QVERIFY(screen.Saved());
    }

private:
    // Presses and releases the left button at the centre of the widget, for controls that are
    // clicked rather than typed into.
    static void Click(QWidget* w)
    {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
};

// QTEST_MAIN is used because the naming screen is a widget and needs a QApplication.
QTEST_MAIN(TestNameStory)
#include "tst_namestory.moc"
