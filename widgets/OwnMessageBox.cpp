/*
 * A fixed-size modal box drawn from pictures. Show fills the title, message and key hint, shows
 * only the offered answer buttons, focuses the quiet answer and runs exec. Every way of answering
 * ends in imgButton_Click: a picture button, Y, N or Enter with keyboard support, or the desktop's
 * close. imgButton_Click shows the pressed picture, waits a second, stores the index in
 * MessageBoxResult and ends exec with it. m_closing lets only the first answer through, and it is
 * also what lets a requested close go on.
 */
#include "widgets/OwnMessageBox.h"
#include "widgets/DesktopClose.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PictureButton.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

OwnMessageBox::OwnMessageBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMessageBox"));
    setFixedSize(Tw(6600), Tw(3555));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BgrColour(0x00FFFF80));
    setPalette(pal);

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("imgBackground"));
    // The background covers the whole box. The labels and buttons created after it are stacked
    // above it.
    background->setGeometry(rect());
    background->setScaledContents(true);
    background->setPixmap(ArtCache::Picture(QStringLiteral("bg_messagebox"), size()));
    PictureButton::MarkDecoration(background);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(TwRect(120, 0, 6375, 855));
    lblTitle->setFont(FwFont(QStringLiteral("Comic Sans MS"), 15.75, true));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblTitle->setContentsMargins(8, 0, 8, 0);   // inside the painted title band

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(TwRect(120, 840, 6375, 1815));
    lblMessage->setFont(FwFont(QStringLiteral("MS Sans Serif"), 12));
    lblMessage->setWordWrap(true);
    lblMessage->setTextFormat(Qt::PlainText);   // messages carry story names, the pupils' own text
    lblTitle->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setContentsMargins(12, 8, 12, 8);   // inside the painted message panel

    // Under the message, right-aligned above the buttons.
    lblKeys = new QLabel(this);
    lblKeys->setObjectName(QStringLiteral("lblKeys"));
    lblKeys->setGeometry(TwRect(120, 2400, 6375, 300));
    lblKeys->setFont(FwFont(QStringLiteral("MS Sans Serif"), 10, true));
    lblKeys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblKeys->setContentsMargins(12, 0, 20, 0);
    lblKeys->hide();

    // Index i stands for the answer (0 Yes, 1 No, 2 OK), matching QuietAnswer's numbers and the
    // value passed to done().
    static const char* names[3] = {"yes", "no", "ok"};
    static const int xs[3] = {240, 2280, 4320};
    for (int i = 0; i < 3; ++i) {
        imgButton[i] = new ImageButton(this, QStringLiteral("imgButton_%1").arg(i));
        imgButton[i]->setGeometry(TwRect(xs[i], 2760, 1365, 705));
        const QSize sz = imgButton[i]->size();
        imgButton[i]->setPictures(ArtCache::Picture(QStringLiteral("btn_%1_up").arg(names[i]), sz),
                                  ArtCache::Picture(QStringLiteral("btn_%1_down").arg(names[i]), sz));
        imgButton[i]->hide();
        // This label stays hidden here and only holds the pressed picture that imgButton_Click
        // copies onto button i.
        imgButton_Down[i] = new QLabel(this);
        imgButton_Down[i]->setObjectName(QStringLiteral("imgButton_Down_%1").arg(i));
        imgButton_Down[i]->setGeometry(TwRect(xs[i], 2880, 1365, 705));
        imgButton_Down[i]->setPixmap(ArtCache::Picture(QStringLiteral("btn_%1_down").arg(names[i]), sz));
        imgButton_Down[i]->hide();
        // The mouse button carried by activated is ignored: any activation answers with index i.
        connect(imgButton[i], &ImageButton::activated, this, [this, i] { imgButton_Click(i); });
    }
    // Enter stays the box's own key (OK with keyboard support); Space presses the button
    // that has the focus.
    PictureButton::SetScreenKeys(this, [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // Enter is handed to keyPressEvent, so it answers OK only with keyboard support and only
        // while OK shows.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&press);
        return true;
    });
}

void OwnMessageBox::Show(const QString& title, const QString& message, bool showYes, bool showNo, bool showOk)
{
    // MessageBoxResult reads -1 until an answer is given.
    MessageBoxResult = -1;
    setWindowTitle(tr("Fablewick - Where you tell the stories"));
    QString shown = message;
    // Windows line ends are folded to a single newline before the text is shown and read out.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblMessage->setText(shown);
    lblTitle->setText(title);
    imgButton[0]->setVisible(showYes);
    imgButton[1]->setVisible(showNo);
    imgButton[2]->setVisible(showOk);
    lblKeys->setText(tr("Keys: %1").arg(MessageBoxKeys(showYes, showNo, showOk)));
    lblKeys->setVisible(Options.KbdSupport);
    // A long message keeps clear of the keys.
    lblMessage->setGeometry(TwRect(120, 840, 6375, Options.KbdSupport ? 1560 : 1815));
    // The focus, and a screen reader's first word, on the answer that changes nothing.
    m_quietAnswer = QuietAnswer(showYes, showNo, showOk);
    // m_quietAnswer indexes imgButton directly, so QuietAnswer's 0, 1 and 2 must keep the button
    // order.
    imgButton[m_quietAnswer]->setFocus(Qt::OtherFocusReason);
    setAccessibleName(title);
    setAccessibleDescription(shown);
    // exec runs until imgButton_Click calls done(); before that, closeEvent refuses closes or
    // sends them on to an answer.
    exec();
}

void OwnMessageBox::imgButton_Click(int index)
{
    if (m_closing) return;   // one answer per box, however fast the clicks come
    m_closing = true;
    // The pressed picture stays up for the second that WaitSecs waits. WaitSecs keeps events
    // running, so further clicks and keys arrive meanwhile, and m_closing turns them away.
    imgButton[index]->setPixmap(imgButton_Down[index]->pixmap());
    WaitSecs(1);
    // The index is stored before done() so that it is already set when exec returns in Show.
    MessageBoxResult = qint16(index);
    done(index);
    QCoreApplication::processEvents();
}

void OwnMessageBox::keyPressEvent(QKeyEvent* e)
{
    // The QDialog handler is not called, so Escape does not reject the box, and accepted keys stop
    // here rather than reaching the parent.
    e->accept();
    if (!Options.KbdSupport) return;
    int index = -1;
    switch (e->key()) {
    case Qt::Key_Y: index = 0; break;
    case Qt::Key_N: index = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: index = 2; break;
    default: return;
    }
    // A key for a button not offered does nothing; for example, Y on an OK-only notice is dropped.
    if (!imgButton[index]->isHidden()) imgButton_Click(index);
}

void OwnMessageBox::closeEvent(QCloseEvent* e)
{
    // The desktop's close button gives the answer that changes nothing.
    if (SendDesktopCloseTo(e, this, [this] { imgButton_Click(m_quietAnswer); })) return;
    // A close the program asks for goes through only once an answer has begun; any other close is
    // refused, so the box cannot disappear without an answer.
    if (m_closing) e->accept();
    else e->ignore();
}
