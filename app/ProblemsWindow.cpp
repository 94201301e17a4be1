/*
 * Builds and shows a fixed-size, modeless window that lists the start-up problems held in
 * StartupProblems. It has one button that ends the program and one that closes the window. The
 * constructor lays out the widgets and then calls Form_Load, which copies the problem text in.
 * ShowProblems reloads that text into a window that is already open, then hands ShowOne a factory
 * that builds and centres a new one.
 */
#include "app/ProblemsWindow.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "app/admin.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// The flags keep only a title bar and a close button. WA_DeleteOnClose means that closing the
// window, whether by Continue or by the title bar, destroys it.
ProblemsWindow::ProblemsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmErrors"));
    setWindowTitle(tr("OOPS - problems"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(8955), Tw(6555));
    const QFont font = FwFont(QStringLiteral("MS Sans Serif"), 12);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwRect(240, 240, 8415, 1335));
    Label1->setWordWrap(true);
    Label1->setFont(font);
    Label1->setText(tr("Sorry you're having to read this. This window lists problems Fablewick found with your network settings "
        "when it started. It will have tried it's best to reset things so they will still work, but they might "
        "not. You should take a look at the Network options as soon as you can."));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwRect(240, 1920, 8535, 3855));
    Text1->setFont(font);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Command1 = new QPushButton(tr("Quit Fablewick"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwRect(360, 6000, 1695, 375));
    connect(Command1, &QPushButton::clicked, this, [] { EndProgram(); });

    Command2 = new QPushButton(tr("Continue"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwRect(2880, 6000, 1815, 375));
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    Form_Load();
}

void ProblemsWindow::Form_Load()
{
    // Windows line ends become single newlines before display, so "a\r\nb" shows as the two lines
    // "a" and "b".
    QString text = StartupProblems;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

ProblemsWindow* ProblemsWindow::Current() { return FindOne<ProblemsWindow>(); }

void ShowStartupProblems() { ProblemsWindow::ShowProblems(); }

ProblemsWindow* ProblemsWindow::ShowProblems()
{
    // An open window is refreshed first, so a repeat call shows the latest StartupProblems rather
    // than the text from when the window was built.
    if (ProblemsWindow* open = Current()) open->Form_Load();
    ShowOne<ProblemsWindow>([] {
        auto* window = new ProblemsWindow;
        CentreOnScreen(window);
        return window;
    });
    return Current();
}
