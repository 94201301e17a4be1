// Telling with no sound server at all: the pupil is told at once, in a window of its own,
// that Fablewick can't hear them; nothing pretends to record, and the story is kept with
// its pictures and no recording, and the pupil is told so.
#include "widgets/ScreenTimer.h"
#include "telling/Recorder.h"
#include "tests/telling/TownTelling.h"

using namespace TownTelling;

class TestTellingWithoutSound : public QObject {
    Q_OBJECT
private slots:
    void cannotHearIsToldAtOnceAndTheStoryKeptWithoutSound()
    {
        VirtualClock::Use(true);
        ScratchAppFolder app;
        auto* s = OpenTownTelling(app);
        QVERIFY(s);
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

        QTimer poll;
        NameWhenAsked(poll, "Quiet town");
        Click(s->imgFinishedStoryMessage);
        const QString named = Options.SavedStoriesFolder + "/Quiet town.story";
        QTRY_VERIFY(QDir(named).exists());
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
