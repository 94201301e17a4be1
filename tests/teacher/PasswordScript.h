#pragma once
// Answers the teacher password window in a test, with real key presses and clicks.
#include "teacher/PasswordScreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Answers the password window once it shows, as a teacher would: types the text and
// then presses or clicks what the action names. Whatever happens, the window is closed
// in the end, so a fault can never leave the test waiting.
class PasswordScript : public QObject {
public:
    PasswordScript(QString typed, QString action) : m_typed(std::move(typed)), m_action(std::move(action))
    {
        QTimer::singleShot(0, this, [this] { Poll(); });
    }

    bool shown = false;              // the window appeared
    bool closedByAction = false;     // the action closed it (not the safety net)
    QString textAtStart;             // Text1 when the window appeared
    bool masked = false;
    bool modal = false;
    QString title;
    QString label;
    QPointer<PasswordScreen> window;

private:
    void Poll()
    {
        auto* w = qobject_cast<PasswordScreen*>(QApplication::activeModalWidget());
        if (!w) {
            if (++m_polls < 1000) QTimer::singleShot(0, this, [this] { Poll(); });
            return;
        }
        shown = true;
        window = w;
        textAtStart = w->Text1->text();
        masked = w->Text1->echoMode() == QLineEdit::Password;
        modal = w->isModal();
        title = w->windowTitle();
        label = w->Label1->text();
        QTest::keyClicks(w->Text1, m_typed);
        if (m_action == "click Enter") {
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        } else if (m_action == "Return") {
            QTest::keyClick(w->Text1, Qt::Key_Return);
        } else if (m_action == "keypad Enter") {
            QTest::keyClick(w->Text1, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (m_action == "Return on Cancel") {
            w->Command2->setFocus();
            QTest::keyClick(w->Command2, Qt::Key_Return);
        } else if (m_action == "Return on Enter") {
            w->Command1->setFocus();
            QTest::keyClick(w->Command1, Qt::Key_Return);
        } else if (m_action == "click Cancel") {
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        } else if (m_action == "space on Cancel") {
            w->Command2->setFocus();
            QTest::keyClick(w->Command2, Qt::Key_Space);
        } else if (m_action == "Escape") {
            QTest::keyClick(w->Text1, Qt::Key_Escape);
        }
        closedByAction = !window || !window->isVisible();
        if (window && window->isVisible()) window->done(QDialog::Rejected);   // safety net
    }

    QString m_typed, m_action;
    int m_polls = 0;
};
