/*
 * A small tool window takes a pupil through three steps: play a test sound, record a few words,
 * then play them back. Record and Play go through the shared recorder, and they act only when no
 * recording is open or when the open one is the recording this window started; that recording's
 * serial is kept in m_recording. While recording, a 200 ms timer passes the input level to a
 * MicrophoneHint, and the hint it returns is shown or hidden. Play hides the meter and the hint,
 * and shows a playing notice for as long as the recording runs. The close event and the destructor
 * both run Form_Unload, which does its work once.
 */
#include "telling/MicrophoneCheck.h"
#include "formats/Language.h"
#include "widgets/Fonts.h"
#include "widgets/EscapeKey.h"
#include "formats/Globals.h"
#include "widgets/LevelMeter.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "platform/sound/MMControl.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/SoundLevel.h"
#include "telling/Recorder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// Each label is a child of the window, so Qt deletes it with the window. Word wrap and top
// alignment let a long instruction fill its box from the top.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The three steps read alike: one font and size for all of them.
    label->setFont(FwFont(QStringLiteral("MS Sans Serif"), 9.75));
    return label;
}

// Centred under Play, as wide as the room beside the steps allows: two lines of a hint.
const QRect StatusStrip(178, 202, 150, 30);

// The stylesheet colours every state of the button, so the look does not depend on the platform
// style.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(FwFont(QStringLiteral("Comic Sans MS"), 12));
    // Round corners and a darker edge; the focus turns the edge amber at the same width,
    // so the caption keeps its room ("Check speakers" nearly fills the button).
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(0, 255, 0); color: black; "
                                         "border: 3px solid rgb(0, 150, 0); border-radius: 8px; padding: 0px; }"
                                         "QPushButton:pressed { background-color: rgb(0, 205, 0); }"
                                         "QPushButton:focus { border-color: rgb(255, 193, 7); }"));
    button->setAutoDefault(true);   // Enter presses the button with the focus, as Space does
    return button;
}
}

MicrophoneCheck::MicrophoneCheck(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmCheckMic"));
    setWindowTitle(tr("Check your microphone"));
    // Closing deletes the window, so the destructor runs after closeEvent. The m_unloaded guard in
    // Form_Unload keeps the cleanup to a single pass.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(5130), Tw(3480));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(pal);

    Label3 = MakeLabel(this, "Label3", TwRect(120, 120, 2535, 1215),
                       tr("First check that your speakers are working. Click this button, if you hear "
                                      "nothing you need to check leads, volume etc."));
    Command3 = MakeButton(this, "Command3", TwRect(2880, 120, 1815, 735), tr("Check speakers"));
    Label1 = MakeLabel(this, "Label1", TwRect(120, 1440, 2535, 615),
                       tr("Press the record button and say a few words."));
    Command1 = MakeButton(this, "Command1", TwRect(2880, 1440, 1815, 615), tr("Record"));
    Label2 = MakeLabel(this, "Label2", TwRect(120, 2400, 2535, 855),
                       tr("Press the play button to listen back to what you recorded."));
    Command2 = MakeButton(this, "Command2", TwRect(2880, 2400, 1815, 615), tr("Play"));
    MMControlPlayOnly = new MMControl(this);

    connect(Command3, &QPushButton::clicked, this, &MicrophoneCheck::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &MicrophoneCheck::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MicrophoneCheck::Command2_Click);
    // Escape goes through close(), so it takes the same path as the title bar's close button,
    // including Form_Unload.
    OnEscape(this, [this] { close(); });

    // Signs of what is happening: a live level while recording between Record and Play,
    // and under Play a hint while recording or a notice while playing.
    lvlMicrophone = new LevelMeter(this, QStringLiteral("lvlMicrophone"), [] { return SoundDevice::inputLevel(); });
    lvlMicrophone->setGeometry(TwRect(2880, 2100, 1815, 240));
    lvlMicrophone->setToolTip(tr("How loud the microphone hears you"));
    lvlMicrophone->hide();
    lblMicHint = new QLabel(this);
    lblMicHint->setObjectName(QStringLiteral("lblMicHint"));
    // The hint and the playing notice share StatusStrip. Record hides the notice and Play hides
    // the hint, so only one of them shows at a time.
    lblMicHint->setGeometry(StatusStrip);
    lblMicHint->setAlignment(Qt::AlignCenter);
    lblMicHint->setWordWrap(true);
    lblMicHint->setFont(FwFont(QStringLiteral("Comic Sans MS"), 8.25, true));
    lblMicHint->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); }"));
    lblMicHint->hide();
    timMicHint = new QTimer(this);
    // At 200 ms the hint is read five times a second, so MicrophoneHint's 2000 ms window holds
    // about ten readings.
    timMicHint->setInterval(200);
    connect(timMicHint, &QTimer::timeout, this, &MicrophoneCheck::ShowMicHint);
    // The clock starts once, here. Every time given to m_hint comes from it, so start and read
    // share one time base.
    m_clock.start();
    lblPlaying = new QLabel(tr("Playing back what you said..."), this);
    lblPlaying->setObjectName(QStringLiteral("lblPlaying"));
    lblPlaying->setGeometry(StatusStrip);
    lblPlaying->setAlignment(Qt::AlignCenter);
    lblPlaying->setFont(FwFont(QStringLiteral("Comic Sans MS"), 8.25, true));
    lblPlaying->setStyleSheet(QStringLiteral("QLabel { background: rgb(27, 31, 59); color: rgb(255, 193, 7); "
                                             "border-radius: 6px; }"));
    lblPlaying->hide();
    timPlaying = new QTimer(this);
    // The notice hides once, after the playback time. A second Play restarts the timer, which
    // replaces the pending timeout.
    timPlaying->setSingleShot(true);
    connect(timPlaying, &QTimer::timeout, lblPlaying, &QLabel::hide);
}

MicrophoneCheck::~MicrophoneCheck() { Form_Unload(); }

// A serial of 0 means no recording is open. For example, with 5 open and m_recording 5 the
// recording is ours; with 7 open, started by a story, it is not.
bool MicrophoneCheck::RecordingIsOurs() const
{
    const quint64 open = OpenRecordingSerial();
    return open == 0 || open == m_recording;
}

void MicrophoneCheck::Command3_Click()
{
    // The prompt plays through the window's own MMControl rather than the recorder, so it also
    // plays while a story holds the recording.
    PlayPrompt(this, MMControlPlayOnly, Language::LocalFile(ApplicationFolder, QStringLiteral("waves/speakers work.wav")));
}

void MicrophoneCheck::Command1_Click()
{
    // A story being told keeps its recording: the check never takes it over.
    if (!RecordingIsOurs()) return;
    // Any earlier test recording is closed before a new one starts. The serial is read after the
    // start; if no recording opened it is 0, and then neither the meter nor the hint timer starts.
    CloseRecording();
    StartRecording();
    m_recording = OpenRecordingSerial();
    timPlaying->stop();
    lblPlaying->hide();
    lvlMicrophone->setVisible(m_recording != 0);
    // Restarting the hint here makes the too-quiet judgement wait a full window from this press.
    m_hint.start(m_clock.elapsed());
    // The label stays hidden until a timer tick gives a non-empty hint.
    lblMicHint->hide();
    if (m_recording != 0) timMicHint->start();
}

void MicrophoneCheck::ShowMicHint()
{
    const QString hint = m_hint.read(SoundDevice::inputLevel(), m_clock.elapsed());
    lblMicHint->setText(hint);
    // The accessible name is given the same text, so a screen reader announces the hint that is on
    // screen.
    lblMicHint->setAccessibleName(hint);
    lblMicHint->setVisible(!hint.isEmpty());
}

void MicrophoneCheck::Command2_Click()
{
    if (!RecordingIsOurs()) return;
    // The notice stays as long as the words take to play.
    const qint64 words = RecordingPosition();
    PauseRecording();
    StopRecording();
    lvlMicrophone->hide();
    timMicHint->stop();
    lblMicHint->hide();
    PlayRecording();
    // With no words recorded, no notice is shown.
    if (words > 0) {
        lblPlaying->show();
        // The length is capped at ten minutes, plus 300 ms to spare. For example, 4000 gives 4300
        // ms, and 900000 gives 600300 ms, which keeps the value within an int.
        timPlaying->start(int(qMin<qint64>(words, 10 * 60 * 1000)) + 300);
    }
}

void MicrophoneCheck::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void MicrophoneCheck::Form_Unload()
{
    // Both closeEvent and the destructor call this, so the guard keeps the cleanup to one run.
    if (m_unloaded) return;
    m_unloaded = true;
    timMicHint->stop();
    // The test recording is lost; a story's recording is left alone.
    if (RecordingIsOurs()) CloseRecording();
    // The "close" command ends any prompt still playing on the window's player.
    MMControlPlayOnly->setCommand(QStringLiteral("close"));
}

bool ShowCheckMic()
{
    // The window is parented to the menu window and centred on screen before it is shown.
    return ShowOne<MicrophoneCheck>([] {
        auto* window = new MicrophoneCheck(MenuWindow());
        CentreOnScreen(window);
        return window;
    });
}
