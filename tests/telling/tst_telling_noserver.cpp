// Telling with no sound server at all: the pupil is told at once, in a window of its own,
// that Fablewick can't hear them; nothing pretends to record, and the story is kept with
// its pictures and no recording, and the pupil is told so.
#include "app/ClickLabel.h"
#include "app/Globals.h"
#include "app/ImageButton.h"
#include "app/Navigation.h"
#include "app/Random.h"
#include "app/ScreenTimer.h"
#include "app/frmSplash.h"
#include "telling/Recorder.h"
#include "telling/frmNameStory.h"
#include "telling/frmTellYourStoryHere.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

namespace {
void Click(QWidget* w)
{
    QTest::mouseMove(w, w->rect().center());
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

bool Shows(QWidget* w) { return w && !w->isHidden(); }
}

class TestTellingWithoutSound : public QObject {
    Q_OBJECT
private slots:
    void cannotHearIsToldAtOnceAndTheStoryKeptWithoutSound()
    {
        VirtualClock::Use(true);
        ScratchAppFolder app;
        AdminFolder = app.path();
        Options.PicSetsFolder = app.file("storypicsets");
        Options.SymbolsFolder = app.file("symbols");
        Options.EndingsFolder = app.file("endings");
        Options.SavedStoriesFolder = app.file("saved stories");
        for (const char* sub : {"storypicsets", "symbols", "endings", "saved stories"}) QDir(app.path()).mkpath(sub);
        for (const char* name : {"a.jpg", "b.jpg"}) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::red);
            QDir().mkpath(Options.PicSetsFolder + "/Town.storypics");
            QVERIFY(image.save(Options.PicSetsFolder + "/Town.storypics/" + name));
        }
        Options.UseSequence = true;
        Options.TimePerStage = 1;
        Options.UseVerbalPrompts = false;
        Options.PauseAvailable = true;
        Options.KbdSupport = false;
        SeedRnd(3);

        ShowMenu();
        Click(frmSplash::Current()->imgStartTelling);
        auto* s = FindOne<frmTellYourStoryHere>();
        QVERIFY(s);
        s->lstCurrentStoryPicFolders->setCurrentRow(0);
        Click(s->imgOK_new_story);
        const QString folder = TempStoryFolder;

        MessageRecorder messages;
        Click(s->imgStartMessage);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].own);
        QCOMPARE(messages.shown[0].title, CannotHearTitle());
        QVERIFY(messages.shown[0].text.startsWith("Fablewick can't hear you..."));
        QVERIFY(messages.shown[0].text.contains("teacher"));
        // Nothing pretends to record: no animation, and it stays away.
        QVERIFY(!Shows(s->imgAnimateRecording));
        QVERIFY(!s->timerRecord->isActive());
        QVERIFY(Shows(s->lblRecordingProblem));
        QTest::keyClick(s, Qt::Key_P);
        QVERIFY(!Shows(s->imgAnimatePaused));
        QTest::keyClick(s, Qt::Key_P);
        QVERIFY(!Shows(s->imgAnimateRecording));
        // The pictures go on.
        VirtualClock::Advance(15000);
        Click(s->imgNextPicMessage);
        QTest::qWaitFor([s] { return !s->RowBeingRead(); });   // the row is read beside the screen
        QVERIFY(!Shows(s->imgAnimateRecording));
        QCOMPARE(messages.shown.size(), 1);   // told once
        QVERIFY(s->EndingChosen);

        // Names the story as soon as the naming screen comes up.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            auto* naming = qobject_cast<frmNameStory*>(QApplication::activeModalWidget());
            if (!naming) return;
            poll.stop();
            QTest::keyClicks(naming->txtStoryName, "Quiet town");
            QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
        });
        poll.start();
        Click(s->imgFinishedStoryMessage);
        const QString named = Options.SavedStoriesFolder + "/Quiet town.story";
        QVERIFY(QDir(named).exists());
        QVERIFY(!QDir(folder).exists());
        // No recording is saved as if it were one.
        QCOMPARE(QDir(named).entryList({"*.wav"}, QDir::Files), QStringList());
        QCOMPARE(QDir(named).entryList({"picture*"}, QDir::Files).size(), 2);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[1].title, QStringLiteral("Your story has been kept"));
        QVERIFY(messages.shown[1].text.contains("no sound"));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        VirtualClock::Use(false);
    }
};

QTEST_MAIN(TestTellingWithoutSound)
#include "tst_telling_noserver.moc"
