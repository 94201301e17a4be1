#pragma once
// The start-up problems window: lists what the folder check found and offers to quit
// or to carry on with the repaired folders.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ProblemsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProblemsWindow(QWidget* parent = nullptr);
    // Shows the window (modeless) with StartupProblems; one window at a time.
    static ProblemsWindow* ShowProblems();
    static ProblemsWindow* Current();

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Form_Load();
};
