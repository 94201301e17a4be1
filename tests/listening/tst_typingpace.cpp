// Pictures timed to the millisecond, the speed control and the loudness strip, through
// the real playback and typing screens and the test command's sound server: what the
// screens show is read from the screens, what they play is heard on the speakers' monitor.
#include "formats/Globals.h"
#include "listening/ClickImage.h"
#include "listening/SpeedPanel.h"
#include "listening/TypingSpeed.h"
#include "listening/WaveformStrip.h"
#include "listening/PlaybackScreen.h"
#include "listening/TypingScreen.h"
#include "platform/sound/Loudness.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundServer.h"
#include "tests/listening/StoryFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <signal.h>

using namespace StoryFixture;
using namespace SoundTestKit;

namespace {
// The story's picture (1, 2, ...) that the screen shows; 0 when none of them.
int ShownPicture(QWidget* screen)
{
    auto* pic = screen->findChild<QLabel*>("imgMainPic");
    if (!pic || pic->isHidden()) return 0;
    const QColor shown = screen->grab().toImage().pixelColor(pic->geometry().center());
    for (int n = 1; n <= 6; ++n)
        if (SameColour(shown, PictureColour(n))) return n;
    return 0;
}

// The main frequency heard between two moments, counted from when the sound began (its
// first loud 20 ms).
double FrequencyHeard(const Samples& heard, qint64 fromMs, qint64 toMs)
{
    qint64 start = 0;
    for (qint64 ms = 0; ms < heard.durationMs(); ms += 20)
        if (MeasureStretch(heard, ms, ms + 20).rms > 0.05) {
            start = ms;
            break;
        }
    return MeasureStretch(heard, start + fromMs, start + toMs).frequency;
}

// Where each picture came on screen: the playing position at that moment.
struct ChangeLog {
    QList<int> pictures;
    QList<qint64> positions;
    QList<qint64> clock;   // ms since the log began
    QElapsedTimer since;
    void attach(StoryScreen* screen)
    {
        since.start();
        QObject::connect(screen->Player, &StoryPlayer::pictureShown, screen, [this, screen](int index) {
            pictures << index;
            positions << screen->MMControlPlayOnly->Position();
            clock << since.elapsed();
        });
    }
};
}

// True once the process has ended (gone, or dead and not yet reaped).
bool ProcessEnded(pid_t pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

class TestTypingPace : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's servers");
        QVERIFY(SetServerSinkVolume(65536));
        // The user's own settings (the remembered speed) go to a folder of the test's.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }
    void init() { QFile::remove(TypingSpeed::SettingsFile()); }

    // Each picture comes at its logged moment, to the millisecond of the timing file, on
    // the playback screen and on the typing screen at every speed: never before its
    // moment, and the one on screen is the one that belongs there.
    void picturesComeAtTheirMoments_data()
    {
        QTest::addColumn<bool>("typing");
        QTest::addColumn<double>("speed");
        QTest::newRow("playback") << false << 1.0;
        QTest::newRow("typing, half speed") << true << 0.5;
        QTest::newRow("typing, normal") << true << 1.0;
        QTest::newRow("typing, one and a half") << true << 1.5;
    }
    void picturesComeAtTheirMoments()
    {
        QFETCH(bool, typing);
        QFETCH(double, speed);
        SavedStories s;
        MakeStory(s.saved, "Uneven", 4, 3.6, " 0.7 1.3 2.9 ");
        const QList<qint64> moments{700, 1300, 2900};
        MessageRecorder messages;
        std::unique_ptr<StoryScreen> screen;
        if (typing) {
            auto t = Open<TypingScreen>("Uneven");
            t->picSpeed->sldSpeed->setValue(TypingSpeed::StepOf(speed));   // as a pupil slides it
            QCOMPARE(t->MMControlPlayOnly->Speed(), speed);
            screen = std::move(t);
        } else {
            screen = Open<PlaybackScreen>("Uneven");
        }
        QTRY_COMPARE(ShownPicture(screen.get()), 1);
        ChangeLog log;
        log.attach(screen.get());
        QList<int> seenOnScreen;
        connect(screen->Player, &StoryPlayer::pictureShown, screen.get(),
                [&] { seenOnScreen << ShownPicture(screen.get()); });
        if (auto* t = qobject_cast<TypingScreen*>(screen.get())) {
            t->imgPlay_Click();
        } else {
            static_cast<PlaybackScreen*>(screen.get())->imgPlay_Click();
        }
        QVERIFY(screen->State().IsPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->State().IsPlaying, int(3600 / speed) + 8000);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
        QCOMPARE(log.pictures, (QList<int>{1, 2, 3}));
        QCOMPARE(seenOnScreen, (QList<int>{2, 3, 4}));
        for (int i = 0; i < moments.size(); ++i) {
            const qint64 late = log.positions[i] - moments[i];
            // Never early; late only by what a busy machine may add (the figures are the benchmark's).
            QVERIFY2(late >= 0 && late < 600,
                     qPrintable(QString("picture %1 at %2 ms, due at %3").arg(i + 2).arg(log.positions[i]).arg(moments[i])));
        }
        // The clock agrees with the speed: from the first change to the last, the
        // recording's 2.2 seconds took 2.2 / speed seconds.
        const double took = double(log.clock.last() - log.clock.first());
        const double expected = 2200 / speed;
        QVERIFY2(qAbs(took - expected) < 0.15 * expected + 150,
                 qPrintable(QString("%1 ms between the first and last change, %2 expected").arg(took).arg(expected)));
        QCOMPARE(ShownPicture(screen.get()), 4);   // the last picture stays at the end
    }

    // Pause, Stop and the back buttons leave the picture that belongs at the position.
    void buttonsKeepTheRightPicture()
    {
        SavedStories s;
        MakeStory(s.saved, "Jumps", 3, 14.0, " 2.5 11.5 ");
        MessageRecorder messages;
        {
            auto screen = Open<TypingScreen>("Jumps");
            auto* mm = screen->MMControlPlayOnly;
            screen->imgPlay_Click();
            QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 13000, 20000);
            QTRY_COMPARE_WITH_TIMEOUT(ShownPicture(screen.get()), 3, 2000);
            // Back 10 from past 13 s: between 2.5 and 11.5 s, picture 2 again.
            screen->imgBack_MouseUp();
            QVERIFY(mm->Position() >= 2500 && mm->Position() < 11500);
            QCOMPARE(ShownPicture(screen.get()), 2);
            // Pause: the picture stays while paused; the restart 5 s back brings picture 1.
            QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 3200, 5000);
            screen->imgPause_Click();
            QVERIFY(screen->State().IsPaused);
            QCOMPARE(ShownPicture(screen.get()), 2);
            screen->imgPause_Click();
            QVERIFY(mm->Position() < 2500);
            QCOMPARE(ShownPicture(screen.get()), 1);
            // Stop goes back to the start: the first picture.
            QTRY_COMPARE_WITH_TIMEOUT(ShownPicture(screen.get()), 2, 5000);
            screen->imgStop_MouseUp();
            QCOMPARE(ShownPicture(screen.get()), 1);
        }
        {
            auto screen = Open<PlaybackScreen>("Jumps");
            screen->imgPlay_Click();
            QTRY_COMPARE_WITH_TIMEOUT(ShownPicture(screen.get()), 2, 6000);
            screen->imgPause_Click();
            QTest::qWait(300);
            QCOMPARE(ShownPicture(screen.get()), 2);
            screen->imgPause_Click();
            screen->imgStop_MouseUp();
            QCOMPARE(ShownPicture(screen.get()), 1);
        }
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
    }

    // The speed control: its steps, normal marked, the recording heard slower or faster
    // with its pitch kept on the speakers, and the back buttons counting seconds of the
    // recording at any speed.
    void slowedRecordingKeepsItsPitch()
    {
        SavedStories s;
        MakeStory(s.saved, "Slow", 1, 0, " ");
        QVERIFY(MakeTone(s.saved + "/Slow.story/Slow.wav", 440, 2.0, 22050));
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("Slow");
        QSlider* slider = screen->picSpeed->sldSpeed;
        QVERIFY(screen->picSpeed->isVisible());
        QCOMPARE(slider->maximum() - slider->minimum() + 1, 5);
        QCOMPARE(TypingSpeed::Steps().first(), 0.5);
        QCOMPARE(TypingSpeed::Steps().last(), 1.5);
        QCOMPARE(slider->value(), TypingSpeed::NormalStep());   // nothing remembered yet: normal
        QCOMPARE(screen->picSpeed->findChild<QLabel*>(QString("lblSpeedStep%1").arg(TypingSpeed::NormalStep()))->text(),
                 QString("Normal"));
        slider->setValue(0);
        QCOMPARE(screen->MMControlPlayOnly->Speed(), 0.5);
        QVERIFY(SetServerSinkVolume(65536));   // the screen set half volume as it loaded
        SpeakerTap tap(s.app.file("heard.wav"));
        screen->imgPlay_Click();
        QTRY_VERIFY_WITH_TIMEOUT(!screen->State().IsPlaying, 12000);
        QTest::qWait(200);
        const Samples heard = tap.stop();
        const qint64 loud = LoudMs(heard);
        QVERIFY2(loud >= 3700 && loud <= 4300, qPrintable(QString("heard %1 ms of a 2 s tone at half speed").arg(loud)));
        // The frequency in the middle of what was heard.
        const double hz = FrequencyHeard(heard, 500, 3500);
        QVERIFY2(qAbs(hz - 440) < 12, qPrintable(QString("heard %1 Hz").arg(hz)));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
    }

    // Back 10 at half speed goes back 10 seconds of the recording, not of the clock.
    void backButtonsCountSecondsOfTheRecording()
    {
        SavedStories s;
        MakeStory(s.saved, "Back", 2, 16.0, " 3 ");
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("Back");
        screen->picSpeed->setSpeed(1.5);
        QCOMPARE(screen->MMControlPlayOnly->Speed(), 1.5);
        auto* mm = screen->MMControlPlayOnly;
        screen->imgPlay_Click();
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 12000, 15000);
        screen->imgBack_MouseUp();
        const qint64 from = mm->From();
        QVERIFY2(from >= 2000 && from < 4500, qPrintable(QString::number(from)));
        QVERIFY(mm->Position() < from + 800);
        QCOMPARE(mm->Speed(), 1.5);
        screen->imgStop_MouseUp();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
    }

    // The speed is remembered for the user who chose it, and only for that user; the
    // keys change it when keyboard support is on.
    void speedIsRememberedPerUser()
    {
        SavedStories s;
        MakeStory(s.saved, "Mine", 1, 1.0, " ");
        MessageRecorder messages;
        {
            auto screen = Open<TypingScreen>("Mine");
            screen->picSpeed->sldSpeed->setValue(3);
        }
        QCOMPARE(TypingSpeed::Remembered(), 1.25);
        {
            auto screen = Open<TypingScreen>("Mine");
            QCOMPARE(screen->picSpeed->speed(), 1.25);
            QCOMPARE(screen->MMControlPlayOnly->Speed(), 1.25);
            // Without keyboard support the keys do nothing.
            QTest::keyClick(screen->txtTypeMe, Qt::Key_F7);
            QCOMPARE(screen->picSpeed->speed(), 1.25);
            QVERIFY(screen->picSpeed->lblSpeedKeys->isHidden());
        }
        // Another user, with a configuration folder of their own, starts at normal.
        QTemporaryDir other;
        const QByteArray mine = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
        QCOMPARE(TypingSpeed::Remembered(), 1.0);
        qputenv("XDG_CONFIG_HOME", mine);
        QCOMPARE(TypingSpeed::Remembered(), 1.25);

        Options.KbdSupport = true;
        auto screen = Open<TypingScreen>("Mine");
        QVERIFY(screen->picSpeed->lblSpeedKeys->isVisible());
        for (int i = 0; i < 6; ++i) QTest::keyClick(screen->txtTypeMe, Qt::Key_F7);
        QCOMPARE(screen->picSpeed->speed(), 0.5);
        QTest::keyClick(screen->txtTypeMe, Qt::Key_F8);
        QCOMPARE(screen->MMControlPlayOnly->Speed(), 0.75);
        QCOMPARE(TypingSpeed::Remembered(), 0.75);
        QCOMPARE(screen->txtTypeMe->toPlainText(), QString());   // the keys typed nothing
        QVERIFY(messages.shown.isEmpty());
    }

    // The strip shows the recording's loudness and the picture changes; a click on it
    // plays from that moment with the picture of that moment, which the speakers confirm.
    void clickOnTheStripPlaysFromThere()
    {
        SavedStories s;
        MakeStory(s.saved, "Strip", 3, 0, " 2 4 ");
        // Three two-second stretches at different pitches: what is heard tells where it plays from.
        QVERIFY(MakeToneSteps(s.saved + "/Strip.story/Strip.wav", {300, 600, 1200}, 2.0));
        MessageRecorder messages;
        auto screen = Open<TypingScreen>("Strip");
        WaveformStrip* strip = screen->pbWhereAreWe;
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->length(), screen->MMControlPlayOnly->Length());
        QCOMPARE(strip->marks(), (QList<qint64>{2000, 4000}));
        QTRY_COMPARE(ShownPicture(screen.get()), 1);
        // A drag shows the picture of the place under the mouse before anything plays.
        const int y = strip->height() / 2;
        // (A picture not read ahead yet comes as soon as a worker has read it.)
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(strip->xOf(2500), y));
        QTRY_COMPARE_WITH_TIMEOUT(ShownPicture(screen.get()), 2, 2000);
        QMouseEvent move(QEvent::MouseMove, QPointF(strip->xOf(4500), y), strip->mapToGlobal(QPointF(strip->xOf(4500), y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        QTRY_COMPARE_WITH_TIMEOUT(ShownPicture(screen.get()), 3, 2000);
        // The screen's tick does not pull the line away from the place being dragged to.
        const qint64 dragged = strip->position();
        QVERIFY(qAbs(dragged - 4500) < 40);
        screen->timePics_Timer();
        QCOMPARE(strip->position(), dragged);
        QCOMPARE(ShownPicture(screen.get()), 3);
        QVERIFY(!screen->State().IsPlaying);
        QVERIFY(SetServerSinkVolume(65536));   // the screen set half volume as it loaded
        SpeakerTap tap(s.app.file("strip.wav"));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(strip->xOf(4500), y));
        QVERIFY(screen->State().IsPlaying);
        auto* mm = screen->MMControlPlayOnly;
        QVERIFY2(qAbs(mm->From() - 4500) < 40, qPrintable(QString::number(mm->From())));
        QCOMPARE(ShownPicture(screen.get()), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->State().IsPlaying, 6000);
        QTest::qWait(200);
        const Samples heard = tap.stop();
        // About 1.5 seconds of the last, highest stretch, and nothing of the first two.
        const qint64 loud = LoudMs(heard);
        QVERIFY2(loud >= 1300 && loud <= 1750, qPrintable(QString("heard %1 ms").arg(loud)));
        const double hz = FrequencyHeard(heard, 100, 1200);
        QVERIFY2(qAbs(hz - 1200) < 30, qPrintable(QString("heard %1 Hz").arg(hz)));
        // A click while playing jumps back, with the picture of that moment.
        screen->picSpeed->setSpeed(1.0);
        screen->imgPlay_Click();
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 4200, 8000);
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->xOf(1000), y));
        QVERIFY(mm->Position() < 2000);
        QCOMPARE(ShownPicture(screen.get()), 1);
        screen->imgStop_MouseUp();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('|')));
    }

    // The sound server stops answering, or dies and is started again, under a playing
    // story: the pupil is told, the story is paused at the place heard, Play pressed before
    // the sound works again keeps that place (and says why nothing plays), and Play goes
    // on from there once it works.
    void soundStoppedKeepsThePlace_data()
    {
        QTest::addColumn<bool>("playback");
        QTest::addColumn<bool>("dies");
        QTest::newRow("playback screen, server stops answering") << true << false;
        QTest::newRow("typing screen, server stops answering") << false << false;
        QTest::newRow("playback screen, server dies and comes back") << true << true;
        QTest::newRow("typing screen, server dies and comes back") << false << true;
    }
    void soundStoppedKeepsThePlace()
    {
        QFETCH(bool, playback);
        QFETCH(bool, dies);
        // The test's own sound server (the test command gives each test one).
        const QString pulse = qEnvironmentVariable("FW_PULSE_DIR");
        const auto serverPid = [&] {
            QFile pidFile(pulse + "/pa.pid");
            return pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toLongLong()) : pid_t(0);
        };
        const pid_t server = serverPid();
        QVERIFY2(server > 0, "needs the sound server the test command starts (FW_PULSE_DIR)");
        SavedStories s;
        MakeStory(s.saved, "Halt", 2, 9.0, " 7 ");
        MessageRecorder messages;
        std::unique_ptr<StoryScreen> screen;
        std::function<void()> play;
        if (playback) {
            auto p = Open<PlaybackScreen>("Halt");
            play = [raw = p.get()] { raw->imgPlay_Click(); };
            screen = std::move(p);
        } else {
            auto t = Open<TypingScreen>("Halt");
            play = [raw = t.get()] { raw->imgPlay_Click(); };
            screen = std::move(t);
        }
        auto* mm = screen->MMControlPlayOnly;
        // Where the next Play starts: the paused device's place, or the typing screen's restart point.
        const auto placeKept = [&] { return playback ? mm->Position() : mm->From(); };
        play();
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > 1500, 8000);
        QCOMPARE(::kill(server, dies ? SIGKILL : SIGSTOP), 0);
        const bool paused = QTest::qWaitFor([&] { return screen->State().IsPaused; }, 8000);
        if (!paused && !dies) ::kill(server, SIGCONT);
        QVERIFY(paused);
        QVERIFY(screen->State().IsPlaying);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QString("The sound has stopped"));
        const qint64 place = placeKept();
        QVERIFY2(place >= 1500 && place < 6000, qPrintable(QString::number(place)));

        // Play before the sound works again: nothing plays, the place stays, the pupil is told.
        play();
        QVERIFY(mm->Mode() != MMControl::ModePlaying);
        QVERIFY(screen->State().IsPlaying && screen->State().IsPaused);
        QCOMPARE(placeKept(), place);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[1].title, QString("The sound has stopped"));

        if (dies) {
            // Started again in its folder once the old one is dead (a new one refuses while
            // the old one's pid lives); on a loaded machine it may answer only after the
            // script has stopped waiting for it.
            QTRY_VERIFY_WITH_TIMEOUT(ProcessEnded(server), 10000);
            QProcess start;
            start.start("sh", {FW_SOURCE_DIR "/scripts/pulseaudio/start.sh", pulse});
            QVERIFY(start.waitForFinished(30000));
            QTRY_VERIFY_WITH_TIMEOUT(SoundServerResponds(500), 30000);
        } else {
            QCOMPARE(::kill(server, SIGCONT), 0);
        }
        // Play, as a pupil would, until the sound works again (a server started anew is
        // found within a few seconds); each Play that cannot play keeps the place.
        bool playing = false;
        QElapsedTimer waited;
        waited.start();
        while (!playing && waited.elapsed() < 15000) {
            play();
            playing = mm->Mode() == MMControl::ModePlaying;
            if (playing) break;
            QCOMPARE(placeKept(), place);
            QTest::qWait(250);
        }
        QVERIFY(playing);
        QVERIFY(!screen->State().IsPaused);
        QTRY_VERIFY_WITH_TIMEOUT(mm->Position() > place + 300, 5000);
        QVERIFY2(mm->Position() < place + 2500, qPrintable(QString("%1 from %2").arg(mm->Position()).arg(place)));
        for (const auto& shown : messages.shown) QCOMPARE(shown.title, QString("The sound has stopped"));
    }

    // The loudness outline: silence is flat, a tone shows where it sounds.
    void loudnessOutline()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("half.wav");
        QVERIFY(MakeTone(path, 440, 1.0, 22050, 1, 0.5, 1.0, 0.0));   // one silent second, then the tone
        const QList<float> outline = LoudnessOutline(path, 10);
        QCOMPARE(outline.size(), 10);
        for (int i = 0; i < 5; ++i) QVERIFY2(outline[i] < 0.01f, qPrintable(QString::number(outline[i])));
        for (int i = 5; i < 10; ++i) QVERIFY2(qAbs(outline[i] - 0.5f) < 0.02f, qPrintable(QString::number(outline[i])));
        QVERIFY(LoudnessOutline(dir.filePath("missing.wav"), 10).isEmpty());
        QVERIFY(LoudnessOutline(path, 0).isEmpty());
    }
};

QTEST_MAIN(TestTypingPace)
#include "tst_typingpace.moc"
