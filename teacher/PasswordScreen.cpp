/*
 * Builds and runs the modal window that asks for the teacher password. Ask clears the shared
 * TypedPassword and then shows a fresh window. Enter, Return from any control, Cancel, Escape and
 * the desktop's close all end in Command1_Click or Command2_Click. These set TypedPassword,
 * lower-cased or empty, before the window closes, and the caller reads it once Ask returns.
 */
#include "teacher/PasswordScreen.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordScreen::PasswordScreen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(tr("Fablewick Teacher Password"));
    setModal(true);
    setFixedSize(Tw(4305), Tw(1635));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 192));
    setPalette(pal);

    Label1 = new QLabel(tr("Enter password"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwRect(240, 120, 3135, 375));
    Label1->setFont(FwFont(QStringLiteral("Arial"), 12, true));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwRect(240, 480, 3735, 375));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setAccessibleName(tr("Enter password"));

    const QString buttonStyle = QStringLiteral("QPushButton { background-color: rgb(255, 128, 128); }");
    Command1 = new QPushButton(tr("Enter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwRect(240, 1080, 1695, 375));
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwRect(2400, 1080, 1575, 375));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(FwFont(QStringLiteral("MS Sans Serif"), 12, true));
        b->setStyleSheet(buttonStyle);
        b->setAutoDefault(false);   // Return is the window's, whichever control has the focus
        b->setDefault(false);
    }
    connect(Command1, &QPushButton::clicked, this, &PasswordScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PasswordScreen::Command2_Click);

    // Key preview: the window looks at every key before its controls do.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        w->installEventFilter(this);
    // The password box has the focus from the start, so the teacher can type at once.
    Text1->setFocus();
}

void PasswordScreen::Ask()
{
    // What the last question left behind never counts for this one.
    TypedPassword.clear();
    // A new window each time, so no earlier text stays in the box. It lives on the stack and is
    // gone once exec returns.
    PasswordScreen window;
    CentreOnScreen(&window);
    window.exec();
}

void PasswordScreen::Command1_Click()
{
    // Lower-cased here, because StoredPasswordMatches expects typed text already in lower case.
    TypedPassword = Text1->text().toLower();
    done(QDialog::Accepted);
}

void PasswordScreen::Command2_Click()
{
    // Cleared so that Cancel never leaves text behind that could be checked as a password.
    TypedPassword.clear();
    done(QDialog::Rejected);
}

// Escape and the desktop's close come through reject, so they too clear TypedPassword.
void PasswordScreen::reject() { Command2_Click(); }

bool PasswordScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Enter on any watched control is taken here, and returning true keeps it from the
    // line edit or the focused button. Other keys pass on.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Catches a Return that reaches the window itself, when none of the filtered controls has the
// focus.
void PasswordScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
