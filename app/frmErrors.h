#pragma once
// The start-up problems window: lists what the folder check found and offers to quit
// or to carry on with the repaired folders.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmErrors : public QWidget {
    Q_OBJECT
public:
    explicit frmErrors(QWidget* parent = nullptr);
    // Shows the window (modeless) with StartupProblems; one window at a time.
    static frmErrors* ShowProblems();
    static frmErrors* Current();

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Form_Load();
};
