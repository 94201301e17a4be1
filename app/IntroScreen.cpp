#include "app/IntroScreen.h"
#include "widgets/Fonts.h"
#include "widgets/Navigation.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenPlacement.h"
#include "app/admin.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

IntroScreen::IntroScreen(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(QStringLiteral("Fablewick"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(WindowSize());

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgIntro"));
    picture->setGeometry(rect());
    picture->setScaledContents(true);
    const QPixmap background = ArtCache::Picture(QStringLiteral("bg_intro"), size());
    picture->setPixmap(background);
    // The picture covers the whole window: the window's own background is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !background.isNull());

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(TwRect(7200, 8760, 1695, 255));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // White on the picture through the palette: a style sheet here would bring Qt's style
    // sheet machinery into play before the first window shows. A label is see-through.
    QPalette white = lblVersion->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblVersion->setPalette(white);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwRect(120, 120, 8655, 8535));
    // Done once the window is on its way to the screen: laying out text starts the font
    // system, and the hand pointer is looked up in the desktop's cursor themes; the first
    // window waits for neither.
    QTimer::singleShot(0, this, [this] {
        lblVersion->setText(VersionText(FABLEWICK_VERSION_MAJOR, FABLEWICK_VERSION_MINOR, FABLEWICK_VERSION_PATCH));
        Label1->setCursor(Qt::PointingHandCursor);
    });
    Label1->installEventFilter(this);
    // Enter or Space starts as a click does; a screen reader finds one button.
    PictureButton::Make(Label1, [this] { Start(); });
    // The keys come to the screen itself, but Tab never stops on it: no ring would show.
    setFocusPolicy(Qt::ClickFocus);
    Label1->setFocus();
}

void IntroScreen::Start()
{
    close();
    ShowMenu();
}

void IntroScreen::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        Start();
        return;
    }
    QWidget::keyPressEvent(event);
}

QSize IntroScreen::WindowSize() { return QSize(Tw(8985), Tw(8985)); }

QString IntroScreen::VersionText(int major, int minor, int revision)
{
    return QStringLiteral("V%1 - %2 - %3").arg(major).arg(minor).arg(revision);
}

IntroScreen* IntroScreen::Open()
{
    auto* intro = new IntroScreen;
    CentreOnScreen(intro);
    intro->show();
    return intro;
}

bool IntroScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Start();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void IntroScreen::closeEvent(QCloseEvent* event)
{
    // Closed from the desktop (a key such as Alt+F4) rather than by a click: the pupil
    // wants to stop, so the program ends properly instead of running on unseen.
    if (event->spontaneous()) {
        event->ignore();
        QTimer::singleShot(0, [] { EndProgram(); });
        return;
    }
    QWidget::closeEvent(event);
}
