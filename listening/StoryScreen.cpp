/*
 * Builds the window shared by the listening screens: a background label with a plain-coloured
 * frame over it, a StoryPlayer whose sound control, main picture and picture timer are copied into
 * the screen's own fields, and a volume panel. An application-wide event filter gives key presses
 * inside this window to the subclass's Form_KeyDown before the focused control gets them, while
 * key preview is on. Leaving goes through Unload, which shows the menu and then closes.
 * Form_Unload stops the picture timer and closes the sound device, and the destructor runs it only
 * if the close never did.
 */
#include "listening/StoryScreen.h"
#include "widgets/DesktopClose.h"
#include "formats/Globals.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "widgets/PictureButton.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"
#include "platform/sound/MMControl.h"
#include "story/StoryHandle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>

StoryScreen::StoryScreen(const QString& formName, const QString& caption, const QString& backgroundArt,
                         quint32 coverColour, VolumePanel::Screen panelScreen, const StoryScreenTraits& traits)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(11970), Tw(8970));
    setAutoFillBackground(true);
    // The keys come to the screen itself, but Tab never stops on it: no ring would show.
    setFocusPolicy(Qt::ClickFocus);

    imgBackground = new QLabel(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    // Both layers take rect() after setFixedSize, so they fill the whole window. The cover is
    // created second, so it stacks above the picture and hides it when shown.
    imgBackground->setGeometry(rect());
    imgBackground->setScaledContents(true);
    // The picture is asked for at the window's final size, which is known only after setFixedSize.
    imgBackground->setPixmap(ArtCache::Picture(backgroundArt, size()));
    PictureButton::MarkDecoration(imgBackground);

    shpHideBackground = new QFrame(this);
    shpHideBackground->setObjectName(QStringLiteral("shpHideBackground"));
    shpHideBackground->setGeometry(rect());
    shpHideBackground->setAutoFillBackground(true);
    QPalette pal = shpHideBackground->palette();
    pal.setColor(QPalette::Window, BgrColour(coverColour));
    shpHideBackground->setPalette(pal);
    PictureButton::MarkDecoration(shpHideBackground);

    Player = new StoryPlayer(this, traits);
    // The player owns these; the screen keeps plain pointers so subclasses reach them without
    // going through Player.
    MMControlPlayOnly = Player->MMControlPlayOnly;
    imgMainPic = Player->imgMainPic;
    timePics = Player->timePics;
    picVolControl = new VolumePanel(this, panelScreen);

    connect(Player, &StoryPlayer::backToMenu, this, &StoryScreen::Unload);
    connect(MMControlPlayOnly, &MMControl::soundLost, this, &StoryScreen::SoundStopped);
    // Installed on the application rather than the window, so key presses sent to any child
    // control pass through eventFilter first. The destructor removes it.
    qApp->installEventFilter(this);
    // With the keys seen first, Enter belongs to the screen (play, stop, open the chosen
    // story); a focused picture button answers Space, and Enter when the screen has none.
    PictureButton::SetScreenKeys(this, [this](int key) {
        // True for any key but Space, and only while preview is on and the subclass says it uses
        // Enter; with ScreenUsesEnter false, every key is left to the focused button.
        return m_keyPreview && key != Qt::Key_Space && ScreenUsesEnter();
    });
}

StoryScreen::~StoryScreen()
{
    qApp->removeEventFilter(this);
    // The flag keeps the device from being closed a second time when closeEvent has already
    // unloaded the screen.
    if (!m_unloaded) StoryScreen::Form_Unload();
}

void StoryScreen::ShowBackgroundChoice()
{
    // With the option off, the cover is shown and the background picture is hidden.
    shpHideBackground->setVisible(!Options.ShowBackground);
}

void StoryScreen::Form_Unload()
{
    m_unloaded = true;
    Player->timePics->stop();
    MMControlPlayOnly->setCommand(QStringLiteral("close"));
}

void StoryScreen::Unload()
{
    // The menu first, so the program always has a window.
    ShowMenu();
    // close() runs closeEvent, which unloads; WA_DeleteOnClose then deletes the screen.
    close();
}

bool StoryScreen::RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done, bool runEvents)
{
    // The nested event loop may deliver a close that deletes this screen; the guarded pointer then
    // turns null and the loop returns false without touching members.
    const QPointer<StoryScreen> self(this);
    QElapsedTimer clock;
    clock.start();
    while (true) {
        step();
        if (runEvents) {
            QEventLoop pause;
            // Each pass waits about 20 ms with events running, or sleeps 5 ms without them. done
            // is checked before the time limit, so a pass that finishes just past 4000 ms still
            // counts as success.
            QTimer::singleShot(20, &pause, &QEventLoop::quit);
            pause.exec();
            if (!self) return false;
        } else {
            QThread::msleep(5);
        }
        if (done()) return true;
        if (clock.elapsed() > DeviceLoopLimitMs) return false;
    }
}

void StoryScreen::ReportPlayFailure()
{
    // A missing file, or a path ending in a slash, gets the could-not-find message; anything else
    // gets the general failure.
    if (!HasStoryFile(State().RecordingPath) || State().RecordingPath.endsWith(QLatin1Char('/'))) {
        MyMessageBox(tr("Problem with your story..."),
                     tr("Could not find a recording to play for this story."), false, false, true);
    } else {
        MyMessageBox(tr("Problem with your story..."),
                     tr("Sorry - the recording of this story could not be played."), false, false,
                     true);
    }
}

void StoryScreen::SoundStopped()
{
    PlaybackState& s = State();
    // A loss while nothing plays, or while already paused, is ignored, so repeated soundLost
    // signals give one message. Paused is set before the hook and the message box run.
    if (!s.IsPlaying || s.IsPaused) return;
    s.IsPaused = true;
    KeepPlaceAfterLostSound();
    TellSoundStopped();
}

void StoryScreen::TellSoundStopped()
{
    MyMessageBox(tr("The sound has stopped"),
                 tr("The sound has stopped because the computer's sound is not working. Your place in "
                                "the story is kept: press Play to go on from there when the sound works again."),
                 false, false, true);
}

bool StoryScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A release clears the remembered press, so a later press that reuses the same event address
    // is still seen.
    if (event->type() == QEvent::KeyRelease) m_keySeen = nullptr;
    // When a child ignores a key, the same event goes on to its parents and through this filter
    // again; comparing the event pointer keeps Form_KeyDown to one call.
    if (m_keyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType() && event != m_keySeen &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Once per key, though a key that a control leaves goes on to the controls around it.
        m_keySeen = event;
        Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    // Nothing is consumed here, so the control still gets the key after the screen.
    return QWidget::eventFilter(watched, event);
}

void StoryScreen::closeEvent(QCloseEvent* event)
{
    // The desktop's close goes back through the screen's own way out.
    if (SendDesktopCloseTo(event, this, [this] { DesktopClose(); })) return;
    Form_Unload();
    // The device is closed before the base handler lets the window close.
    QWidget::closeEvent(event);
}
