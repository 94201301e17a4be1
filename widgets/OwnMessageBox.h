#pragma once
// The program's own message box: a large title, the message and up to three picture
// buttons (Yes, No, OK). It closes only through its buttons; the desktop's close button
// gives the answer that changes nothing.
#include <QDialog>
#include <array>

class QLabel;
class ImageButton;

class OwnMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit OwnMessageBox(QWidget* parent = nullptr);
    // Shows the box modally with the buttons asked for; returns when a button closed it.
    void Show(const QString& title, const QString& message, bool showYes, bool showNo, bool showOk);

    QLabel* lblTitle;
    QLabel* lblMessage;
    QLabel* lblKeys;   // with keyboard support, the keys that answer
    std::array<ImageButton*, 3> imgButton;
    std::array<QLabel*, 3> imgButton_Down;

    void imgButton_Click(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}   // Escape does not close the box

private:
    bool m_closing = false;
    int m_quietAnswer = 2;
};
