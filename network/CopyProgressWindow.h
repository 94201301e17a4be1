#pragma once
// How far "Use my new folder" has come with copying the admin data. The window stays until
// the copy is done: the desktop's close button and Escape, which would hide it and leave the
// copy running out of sight, ask the screen instead, which says why it has to wait.
#include <QProgressDialog>

class QLabel;

class CopyProgressWindow : public QProgressDialog {
    Q_OBJECT
public:
    explicit CopyProgressWindow(QWidget* owner);
    // The file being copied now, under the heading.
    void showFile(const QString& file);
    // A note under the file, kept while the copy goes on; the window comes to the front.
    void showNote(const QString& note);
    QString note() const { return m_note; }

signals:
    // The teacher tried to close this window or pressed Escape in it.
    void leaveAsked();
    // The teacher pressed Cancel: the move stops and everything stays as it was.
    void cancelAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ShowText();

    QLabel* m_text;
    QString m_file;
    QString m_note;
};
