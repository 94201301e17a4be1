// The microphone check on the test command's PulseAudio server: a tone played into the
// virtual microphone is recorded, played back and heard on the virtual speakers.
#include "formats/Globals.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundDevice.h"
#include "telling/Recorder.h"
#include "widgets/LevelMeter.h"
#include "telling/MicrophoneHint.h"
#include "telling/MicrophoneCheck.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace SoundTestKit;

namespace {
// The frequency and length of the tone in what was heard.
struct Heard {
    qint64 loudMs = 0;
    double frequency = 0;
};

Heard Analyse(const Samples& s)
{
    Heard h;
    h.loudMs = LoudMs(s);
    // The frequency over the loud part only.
    const size_t window = size_t(s.rate / 50);
    qint64 first = -1, last = -1;
    for (size_t i = 0; s.rate && i + window <= s.values.size(); i += window) {
        double sum = 0;
        for (size_t j = i; j < i + window; ++j) sum += s.values[j] * s.values[j];
        if (std::sqrt(sum / double(window)) > 0.05) {
            if (first < 0) first = qint64(i) * 1000 / s.rate;
            last = qint64(i + window) * 1000 / s.rate;
        }
    }
    if (first >= 0 && last > first + 100) h.frequency = MeasureStretch(s, first + 30, last - 30).frequency;
    return h;
}

void PostClick(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}
}

class TestCheckMic : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_tone440, m_tone880;
    ScratchAppFolder* m_app = nullptr;
    QStringList m_sent;

    QString scratch() const { return m_dir.filePath(QStringLiteral("scratch")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)");
        QVERIFY(SetServerSinkVolume(65536));
        m_tone440 = m_dir.filePath(QStringLiteral("tone440.wav"));
        m_tone880 = m_dir.filePath(QStringLiteral("tone880.wav"));
        QVERIFY(MakeTone(m_tone440, 440, 20));
        QVERIFY(MakeTone(m_tone880, 880, 20));
        SoundDevice::setCommandObserver([this](const QString& c, int) { m_sent << c; });
    }

    void init()
    {
        m_app = new ScratchAppFolder;
        QDir(scratch()).removeRecursively();
        QDir().mkpath(scratch());
        SoundDevice::setScratchFolder(scratch());
        Options.RecordQuality = 2;
        m_sent.clear();
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCheckMic")) delete w;
        CloseRecording();
        delete m_app;
        m_app = nullptr;
    }

    void cleanupTestCase() { SoundDevice::setCommandObserver(nullptr); }

    // Signs of what is happening: the level meter shows while recording and follows the
    // microphone (high with a tone, low in silence); while the words play back a notice
    // shows, and it goes when they have been played.
    void levelWhileRecordingSignWhilePlaying()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        QVERIFY(!form->lvlMicrophone->isVisible());
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QVERIFY(form->lvlMicrophone->isVisible());
        int quietest = 100;
        for (int i = 0; i < 8; ++i) {   // silence on the microphone
            QTest::qWait(100);
            quietest = qMin(quietest, form->lvlMicrophone->value());
        }
        QVERIFY2(quietest < 20, qPrintable(QString::number(quietest)));
        {
            MicFeed feed(m_tone440);
            QTRY_VERIFY_WITH_TIMEOUT(form->lvlMicrophone->value() > 50, 8000);
            QTest::qWait(600);
        }
        QVERIFY(!form->lblPlaying->isVisible());
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QVERIFY(!form->lvlMicrophone->isVisible());
        QVERIFY(form->lblPlaying->isVisible());
        QCOMPARE(form->lblPlaying->text(), QStringLiteral("Playing back what you said..."));
        QTRY_VERIFY_WITH_TIMEOUT(!form->lblPlaying->isVisible(), 15000);
        // Recording again brings the meter back.
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QVERIFY(form->lvlMicrophone->isVisible());
        QVERIFY(!form->lblPlaying->isVisible());
    }

    // The window as given: caption, size, colours, controls, texts and fonts.
    void layout()
    {
        auto* form = new MicrophoneCheck;
        QCOMPARE(form->objectName(), QStringLiteral("frmCheckMic"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Check your microphone"));
        QCOMPARE(form->size(), QSize(342, 232));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 255, 192));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));

        struct Control {
            const char* name;
            QRect place;
            QString text;
        };
        const Control controls[] = {
            {"Label3", QRect(8, 8, 169, 81),
             QStringLiteral("First check that your speakers are working. Click this button, if you hear nothing you "
                            "need to check leads, volume etc.")},
            {"Command3", QRect(192, 8, 121, 49), QStringLiteral("Check speakers")},
            {"Label1", QRect(8, 96, 169, 41), QStringLiteral("Press the record button and say a few words.")},
            {"Command1", QRect(192, 96, 121, 41), QStringLiteral("Record")},
            {"Label2", QRect(8, 160, 169, 57),
             QStringLiteral("Press the play button to listen back to what you recorded.")},
            {"Command2", QRect(192, 160, 121, 41), QStringLiteral("Play")},
        };
        for (const Control& c : controls) {
            QWidget* w = form->findChild<QWidget*>(QLatin1String(c.name));
            QVERIFY2(w, c.name);
            QCOMPARE(w->geometry(), c.place);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                QCOMPARE(label->text(), c.text);
                // The steps read alike, each whole inside its label.
                QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
                QCOMPARE(label->font().pointSizeF(), 9.75);
                const QRect words = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                      Qt::TextWordWrap, label->text());
                QVERIFY2(words.height() <= label->height(), qPrintable(QStringLiteral("%1: %2 high").arg(c.name).arg(words.height())));
            } else {
                auto* button = qobject_cast<QPushButton*>(w);
                QVERIFY(button);
                QCOMPARE(button->text(), c.text);
                QCOMPARE(button->font().family(), QStringLiteral("Comic Sans MS"));
                QCOMPARE(button->font().pointSizeF(), 12.0);
                QVERIFY(button->styleSheet().contains(QStringLiteral("rgb(0, 255, 0)")));
                // The caption fits inside the button's edge, with the focus on it too.
                button->setFocus();
                QVERIFY2(button->sizeHint().width() <= button->width(), c.name);
            }
        }
        // The hints and the playing notice are whole in their place.
        const struct {
            QLabel* label;
            QString text;
        } notices[] = {{form->lblMicHint, MicrophoneHint::TooQuiet()},
                       {form->lblMicHint, MicrophoneHint::TooLoud()},
                       {form->lblPlaying, form->lblPlaying->text()}};
        for (const auto& n : notices) {
            const int flags = n.label->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect words = n.label->fontMetrics().boundingRect(QRect(0, 0, n.label->width(), 1000), flags, n.text);
            QVERIFY2(words.width() <= n.label->width() && words.height() <= n.label->height(), qPrintable(n.text));
        }
        // No control lies over another; only the hint and the playing notice share a place,
        // and they never show together.
        QList<QWidget*> placed;
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->objectName().isEmpty() && w != form->lblPlaying) placed << w;
        QVERIFY(placed.size() >= 8);
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                         qPrintable(placed[i]->objectName() + " and " + placed[j]->objectName()));
        QCOMPARE(form->lblPlaying->geometry(), form->lblMicHint->geometry());
        const QStringList outside = ControlsOutsideTheirHolders(form);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        QCOMPARE(form->findChild<MMControl*>(QStringLiteral("MMControlPlayOnly")), form->MMControlPlayOnly);
        delete form;
    }

    // The menu's Check mic shows one window, not modally; asking again brings it forward.
    void shownOnceNotModal()
    {
        ShowCheckMic();
        ShowCheckMic();
        QList<MicrophoneCheck*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<MicrophoneCheck*>(w)) open << f;
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->isVisible());
        QVERIFY(!open.first()->isModal());
        QVERIFY(open.first()->close());
        QTest::qWait(50);   // deleted on close
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<MicrophoneCheck*>(w));
    }

    // Check speakers plays the test sound to its end with the window disabled; clicks
    // made meanwhile are lost and timer ticks wait; then the window works again.
    void checkSpeakersBlocksUntilHeard()
    {
        QVERIFY(MakeTone(m_app->file(QStringLiteral("waves/speakers work.wav")), 523, 0.8, 22050));
        auto* form = new MicrophoneCheck;
        form->show();
        SpeakerTap tap(m_dir.filePath(QStringLiteral("speakers.wav")));
        QElapsedTimer clock;
        QList<qint64> ticks;   // when the timer ticked
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ticks << clock.elapsed(); });
        timer.start(20);
        PostClick(form->Command1);   // a click on Record made while the sound plays
        clock.start();
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= 750 && took < 3000, qPrintable(QString::number(took)));
        // No tick while the sound played: the first comes once it has ended.
        QVERIFY2(ticks.isEmpty() || ticks.first() >= 750, qPrintable(QString::number(ticks.value(0))));
        QVERIFY(form->isEnabled());
        QVERIFY(!m_sent.contains(QStringLiteral("record capture")));   // the Record click was lost
        QTest::qWait(200);
        const Heard heard = Analyse(tap.stop());
        QVERIFY2(heard.loudMs >= 740 && heard.loudMs <= 860, qPrintable(QString::number(heard.loudMs)));
        QVERIFY2(qAbs(heard.frequency - 523) < 15, qPrintable(QString::number(heard.frequency)));
        QVERIFY(!ticks.isEmpty());
        // The same click now reaches Record.
        PostClick(form->Command1);
        QTest::qWait(100);
        QVERIFY(m_sent.contains(QStringLiteral("record capture")));
        QVERIFY(OpenRecordingSerial() != 0);
    }

    // A missing test sound plays nothing and the window carries on at once.
    void missingSpeakerSound()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        QVERIFY(clock.elapsed() < 500);
        QVERIFY(form->isEnabled());
    }

    // Record twice, then Play: only what came after the second Record is heard.
    void recordTwiceKeepsTheSecond()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        {
            MicFeed feed(m_tone440);
            QTest::qWait(200);
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            QTest::qWait(800);
        }
        {
            MicFeed feed(m_tone880);
            QTest::qWait(200);
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            QTest::qWait(1000);
        }
        SpeakerTap tap(m_dir.filePath(QStringLiteral("playback.wav")));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTest::qWait(1600);
        const Heard heard = Analyse(tap.stop());
        qInfo("heard %lld ms at %.0f Hz", heard.loudMs, heard.frequency);
        QVERIFY2(qAbs(heard.frequency - 880) < 20, qPrintable(QString::number(heard.frequency)));
        QVERIFY2(heard.loudMs >= 800 && heard.loudMs <= 1150, qPrintable(QString::number(heard.loudMs)));
        QCOMPARE(m_sent.count(QStringLiteral("open new type waveaudio alias capture")), 2);
        QCOMPARE(m_sent.mid(m_sent.size() - 3), (QStringList{QStringLiteral("pause capture"),
                                                             QStringLiteral("stop capture"),
                                                             QStringLiteral("play capture from 0")}));
    }

    // Play twice: the recording plays again from its start.
    void playTwiceReplays()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        {
            MicFeed feed(m_tone440);
            QTest::qWait(200);
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            QTest::qWait(1000);
        }
        SpeakerTap tap(m_dir.filePath(QStringLiteral("twice.wav")));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTest::qWait(500);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTest::qWait(1600);
        const Heard heard = Analyse(tap.stop());
        qInfo("heard %lld ms at %.0f Hz", heard.loudMs, heard.frequency);
        // About half a second of the first playing, then the whole second of the second.
        QVERIFY2(heard.loudMs >= 1300 && heard.loudMs <= 1700, qPrintable(QString::number(heard.loudMs)));
        QVERIFY2(qAbs(heard.frequency - 440) < 15, qPrintable(QString::number(heard.frequency)));
    }

    // Record while the recording plays back: the playing stops and a new recording starts.
    void recordWhilePlayingStopsIt()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        {
            MicFeed feed(m_tone440);
            QTest::qWait(200);
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            QTest::qWait(1500);
        }
        SpeakerTap tap(m_dir.filePath(QStringLiteral("interrupted.wav")));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTest::qWait(300);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QTest::qWait(1200);
        const Heard heard = Analyse(tap.stop());
        QVERIFY2(heard.loudMs < 700, qPrintable(QString::number(heard.loudMs)));
        QString mode;
        QCOMPARE(mciSendString(QStringLiteral("status capture mode"), &mode), 0);
        QCOMPARE(mode, QStringLiteral("recording"));
        QVERIFY(RecordingPosition() > 900);
    }

    // Play before any Record plays nothing; closing discards the test recording.
    void playFirstThenClose()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        SpeakerTap tap(m_dir.filePath(QStringLiteral("nothing.wav")));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTest::qWait(500);
        QCOMPARE(Analyse(tap.stop()).loudMs, qint64(0));

        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY(!SoundDevice::recordingFile().isEmpty());
        QVERIFY(form->close());
        QCOMPARE(OpenRecordingSerial(), quint64(0));
        QVERIFY(SoundDevice::recordingFile().isEmpty());
        QCOMPARE(QDir(scratch()).entryList(QDir::Files), QStringList());
    }

    // A story's recording is never touched by the check: Record and Play do nothing while
    // it is open, and closing the window leaves it recording. A telling started while the
    // check holds a recording takes the alias over with an empty recording.
    void storyRecordingIsLeftAlone()
    {
        auto* form = new MicrophoneCheck;
        form->show();
        QTest::mouseClick(form->Command1, Qt::LeftButton);   // the check records
        QTest::qWait(600);
        StartRecording();                                    // a telling begins
        const quint64 story = OpenRecordingSerial();
        QVERIFY(RecordingPosition() < 150);
        QTest::qWait(300);
        m_sent.clear();
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QCOMPARE(m_sent, QStringList());
        QVERIFY(form->close());
        QCOMPARE(m_sent, QStringList());
        QCOMPARE(OpenRecordingSerial(), story);
        QTest::qWait(300);
        const qint64 position = RecordingPosition();
        QVERIFY2(position > 450 && position < 900, qPrintable(QString::number(position)));
    }
};

QTEST_MAIN(TestCheckMic)
#include "tst_checkmic.moc"
