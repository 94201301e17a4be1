// The volume panel and the mixer routines on the test command's PulseAudio server: the
// slider sets the default output's volume, read back with pactl, and the sound played
// through the speakers comes out softer.
#include "formats/Globals.h"
#include "widgets/ArtCache.h"
#include "listening/VolumePanel.h"
#include "listening/modMixer.h"
#include "platform/sound/MMControl.h"
#include "tests/platform/SoundTestKit.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace SoundTestKit;

// Every slot but levels and layout works on the live sink of the server the test command starts.
// m_dir holds the generated tone and the speaker recordings, and it is removed with the test
// object.
class TestVolume : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Stops the run before any slot when no server is set, since several slots read or change the
    // server's sink volume and would otherwise each fail on their own.
    void initTestCase() { QVERIFY2(ServerConfigured(), "run with the test command's sound server (PULSE_SERVER)"); }
    // Puts the sink back to PulseMixer::VolumeNorm, the level loadingSetsHalfVolume starts from,
    // so a low setting from the last slot is not left behind.
    void cleanupTestCase() { SetServerSinkVolume(PulseMixer::VolumeNorm); }

    // The level for a percentage: single precision, then halves to even.
    void levels_data()
    {
        // Worked rounding: 30% of 65535 is 19660.5, which halves to the even 19660, while 30% of
        // 65536 is 19660.8 and gives 19661. 10%, 50% and 90% of 65535 end in .5 and go to the even
        // 6554, 32768 and 58982.
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("level");
        QTest::newRow("65535 at 10") << 0 << 65535 << 10 << 6554;
        QTest::newRow("65535 at 30") << 0 << 65535 << 30 << 19660;
        QTest::newRow("65535 at 50") << 0 << 65535 << 50 << 32768;
        QTest::newRow("65535 at 90") << 0 << 65535 << 90 << 58982;
        QTest::newRow("65535 at 100") << 0 << 65535 << 100 << 65535;
        // The negative range gives -5000, the middle of -10000 and 0, so the level is placed
        // between minimum and maximum rather than scaled from zero.
        QTest::newRow("-10000 to 0 at 50") << -10000 << 0 << 50 << -5000;
        QTest::newRow("65536 at 0") << 0 << 65536 << 0 << 0;
        QTest::newRow("65536 at 10") << 0 << 65536 << 10 << 6554;
        QTest::newRow("65536 at 30") << 0 << 65536 << 30 << 19661;
        QTest::newRow("65536 at 50") << 0 << 65536 << 50 << 32768;
        QTest::newRow("65536 at 90") << 0 << 65536 << 90 << 58982;
        QTest::newRow("65536 at 100") << 0 << 65536 << 100 << 65536;
    }
    void levels()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, percent);
        QFETCH(int, level);
        // Compared exactly, with no tolerance, so any change in the rounding shows here.
        QCOMPARE(VolumeLevel(minimum, maximum, percent), level);
    }

    // The panel's place, pictures and texts on each screen; hidden until a screen shows it.
    void layout_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("wedge");
        QTest::addColumn<QRect>("slider");
        QTest::addColumn<QString>("tip");
        // The panel's rectangle is in the form's coordinates. The wedge and slider rectangles are
        // in the panel's, because QWidget::geometry is relative to the parent.
        QTest::newRow("playback") << int(VolumePanel::Screen::Playback) << QRect(664, 512, 121, 73)
                                  << QRect(8, 8, 100, 21) << QRect(8, 32, 105, 33)
                                  << QStringLiteral("Drag the bar to change the volume");
        // The typing screen puts the panel elsewhere, with the wedge at the top edge, a narrower
        // slider and its own tooltip wording.
        QTest::newRow("typing") << int(VolumePanel::Screen::Typing) << QRect(32, 184, 113, 65) << QRect(8, 0, 100, 21)
                                << QRect(8, 24, 97, 33) << QStringLiteral("Slide the bar to change the volume");
    }
    void layout()
    {
        QFETCH(int, screen);
        QFETCH(QRect, panel);
        QFETCH(QRect, wedge);
        QFETCH(QRect, slider);
        QFETCH(QString, tip);
        ScratchAppFolder app;
        QWidget form;
        auto* p = new VolumePanel(&form, VolumePanel::Screen(screen));
        // The children must carry these object names as well as be reachable through the members.
        QCOMPARE(form.findChild<VolumePanel*>(QStringLiteral("picVolControl")), p);
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("imgVolTri")), p->imgVolTri);
        QCOMPARE(p->findChild<QSlider*>(QStringLiteral("Slider1")), p->Slider1);
        QCOMPARE(p->geometry(), panel);
        QCOMPARE(p->imgVolTri->geometry(), wedge);
        QCOMPARE(p->Slider1->geometry(), slider);
        QCOMPARE(p->toolTip(), tip);
        QCOMPARE(p->Slider1->toolTip(), tip);
        QCOMPARE(p->Slider1->minimum(), 0);
        QCOMPARE(p->Slider1->maximum(), 100);
        QCOMPARE(p->palette().color(QPalette::Window), QColor(255, 192, 192));
        QVERIFY(!p->imgVolTri->pixmap().isNull());
        // Construction neither shows the panel nor touches the mixer: VolumeAvailable stays false
        // until LoadVolume has found the speakers.
        QVERIFY(p->isHidden());
        QVERIFY(!p->VolumeAvailable);
    }

    // Loading finds the speakers and sets them to half, even when they were turned right up.
    void loadingSetsHalfVolume()
    {
        // Turned right up first, so the half checked below can only come from LoadVolume lowering
        // it.
        QVERIFY(SetServerSinkVolume(PulseMixer::VolumeNorm));
        QWidget form;
        VolumePanel panel(&form, VolumePanel::Screen::Playback);
        // LoadVolume fills VolumeControl with the range 0 to 65536 and sets both the slider and
        // the sink to half: 50% of 65536 is 32768.
        panel.LoadVolume();
        QVERIFY(panel.VolumeAvailable);
        QCOMPARE(panel.Slider1->value(), 50);
        QCOMPARE(panel.VolumeControl.lMinimum, 0);
        QCOMPARE(panel.VolumeControl.lMaximum, 65536);
        // One value per channel; the speakers' sink has two, as onlyTheSpeakersVolume checks.
        QCOMPARE(ServerSinkVolumes(), (QList<quint32>{32768, 32768}));
        QVERIFY(panel.isHidden());   // the screen shows it once a story is loaded
    }

    // Moving the slider sets every channel of the default output; the server reports it.
    void sliderSetsTheServerVolume_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<quint32>("volume");
        // These are the levels rows for the range 0 to 65536, the range LoadVolume reports.
        QTest::newRow("10") << 10 << quint32(6554);
        QTest::newRow("30") << 30 << quint32(19661);
        QTest::newRow("50") << 50 << quint32(32768);
        QTest::newRow("90") << 90 << quint32(58982);
        QTest::newRow("100") << 100 << quint32(65536);
    }
    void sliderSetsTheServerVolume()
    {
        QFETCH(int, percent);
        QFETCH(quint32, volume);
        QWidget form;
        VolumePanel panel(&form, VolumePanel::Screen::Typing);
        panel.LoadVolume();
        QVERIFY(panel.VolumeAvailable);
        // LoadVolume left the slider at 50. Moving it to 0 first makes the next setValue a real
        // change for every row, since QSlider sends valueChanged only when the value differs.
        panel.Slider1->setValue(0);
        // The sink is set behind the panel's back, so the check below can only pass if the
        // slider's change wrote the volume.
        QVERIFY(SetServerSinkVolume(1000));   // start from somewhere else
        panel.Slider1->setValue(percent);     // as the slider's change after a drag
        QCOMPARE(ServerSinkVolumes(), (QList<quint32>{volume, volume}));
        // Read again through the panel's own mixer handle by the sink's name. A failed read gives
        // 0 and so fails the compare.
        QCOMPARE(panel.MixerHandle->sinkVolume(panel.VolumeControl.sinkName).value_or(0), volume);
        // VolFromPercent moves the slider too.
        panel.VolFromPercent(percent == 100 ? 20 : percent + 1);
        // The new percent always differs from the current one, 20 for the 100 row, so the slider
        // really moves. The 90 row asks for 91%, which is 59637.76 of 65536 and 59638 on the
        // server.
        QCOMPARE(panel.Slider1->value(), percent == 100 ? 20 : percent + 1);
        // Only the first channel is compared here, against the same VolumeLevel call the levels
        // rows test.
        QCOMPARE(ServerSinkVolumes().value(0),
                 quint32(VolumeLevel(0, 65536, percent == 100 ? 20 : percent + 1)));
    }

    // Only the speakers' volume exists; other lines or controls are not found.
    void onlyTheSpeakersVolume()
    {
        // The handle's get() lends the raw mixer pointer to each GetVolumeControl call below.
        auto mixer = OpenMixer();
        QVERIFY(mixer);
        VolumeControlRecord control;
        // GetVolumeControl returns false for another line type, for another control type and for a
        // null mixer. Only the speakers' volume control is found.
        QVERIFY(!GetVolumeControl(mixer.get(), 5, MIXERCONTROL_CONTROLTYPE_VOLUME, control));
        QVERIFY(!GetVolumeControl(mixer.get(), MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, 0x20010002, control));
        QVERIFY(!GetVolumeControl(nullptr, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, control));
        QVERIFY(GetVolumeControl(mixer.get(), MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, control));
        // The found control names the server's sink and its two channels.
        QCOMPARE(control.sinkName, QByteArray("virtual_speaker"));
        QCOMPARE(control.channels, 2);
    }

    // What the program plays comes out of the speakers softer at a lower volume.
    void lowerVolumeIsHeardSofter()
    {
        const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
        // One tone is written and played at both volumes, so only the volume differs between the
        // two recordings.
        QVERIFY(MakeTone(tone, 500, 0.8, 22050));
        QWidget form;
        VolumePanel panel(&form, VolumePanel::Screen::Playback);
        panel.LoadVolume();
        QVERIFY(panel.VolumeAvailable);
        // Sets the volume, records the speakers into a file per percent while the tone plays, and
        // returns the loudest root-mean-square level heard.
        auto playAndHear = [&](int percent) {
            panel.Slider1->setValue(percent);
            SpeakerTap tap(m_dir.filePath(QStringLiteral("heard-%1.wav").arg(percent)));
            MMControl mm;
            mm.setFileName(tone);
            mm.setCommand(QStringLiteral("open"));
            mm.setWait(true);
            mm.setCommand(QStringLiteral("play"));
            // Gives the last of the sound time to reach the tap before the recording stops.
            QTest::qWait(200);
            const Samples heard = tap.stop();
            double loudest = 0;
            // Windows are 200 ms long and step by 100 ms; for a 1000 ms recording they start at 0,
            // 100 and so on up to 800. Taking the loudest window keeps the silence before and
            // after the tone from lowering the level.
            for (qint64 ms = 0; ms + 200 <= heard.durationMs(); ms += 100)
                loudest = qMax(loudest, MeasureStretch(heard, ms, ms + 200).rms);
            return loudest;
        };
        const double full = playAndHear(100);
        const double low = playAndHear(30);
        qInfo("level heard at 100%%: %.3f, at 30%%: %.4f", full, low);
        QVERIFY2(full > 0.3, qPrintable(QString::number(full)));
        // Above 0.001 shows the tone is still heard at 30%. Under a fifth of full means clearly
        // softer: with full at 0.5, low must be below 0.1.
        QVERIFY2(low > 0.001 && low < full * 0.2, qPrintable(QString::number(low)));
    }
};

// QTEST_MAIN builds the application object and runs the slots in order.
QTEST_MAIN(TestVolume)
#include "tst_volume.moc"
