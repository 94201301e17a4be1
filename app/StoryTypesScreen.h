#pragma once
// The information window: the kinds of story, read from "storytypelist.rtf" in the
// application folder and shown read-only.
#include <QWidget>

class QLineEdit;
class QTextEdit;
struct RtfReadResult;

class StoryTypesScreen : public QWidget {
    Q_OBJECT
public:
    explicit StoryTypesScreen(QWidget* owner = nullptr);

    QTextEdit* RichTextBox1;
    QLineEdit* Text1;

    // The path of the document shown.
    static QString DocumentPath();
    // What the window shows when the document cannot be shown.
    static QString UnavailableText();
    static QString DamagedNote();
    static QString TooLongNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
};
