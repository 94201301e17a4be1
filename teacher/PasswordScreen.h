#pragma once
// The small modal window that asks for the teacher password. It sees every key before
// its controls do: Return anywhere is the same as "Enter".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class PasswordScreen : public QDialog {
    Q_OBJECT
public:
    explicit PasswordScreen(QWidget* parent = nullptr);

    // Shows a new window modally and returns once it has closed; TypedPassword then
    // holds what was typed, in lower case (empty text after Cancel).
    static void Ask();

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Command1_Click();   // "Enter"
    void Command2_Click();   // "Cancel"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;   // Escape, or the window closed by the desktop: as Cancel
};
