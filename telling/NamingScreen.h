#pragma once
// The naming screen: shown modally when a story is finished. The pupil types a name; the
// story's folder and recording take it. The pupil cannot leave without the story being
// kept: a name that cannot be used says why and lets the pupil try another.
#include <QDialog>

class ImageButton;
class QLabel;
class QLineEdit;

class NamingScreen : public QDialog {
    Q_OBJECT
public:
    explicit NamingScreen(QWidget* owner = nullptr);

    QLabel* imgBackground;
    QLabel* Label1;
    QLineEdit* txtStoryName;
    QLabel* lblNameTip;   // which characters a name cannot hold, once one is typed
    ImageButton* imgFinished;

    // The pupil released the finished button (or pressed Enter).
    void imgFinished_MouseUp();
    // Gives the story its name; closes the screen when done.
    bool DoSave(const QString& name);
    // The overwrite question for a taken name, asked again if the story under that name
    // changed while it was asked; on Yes the old story is removed. True: go on saving.
    bool ReplaceStory(const QString& name);
    // The desktop's close button: the finished button, or with no name typed, a word
    // saying a name is needed.
    void DesktopClose();
    // True once the story was saved under a name (CurrentStoryFolder is set).
    bool Saved() const { return m_saved; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}   // Escape does not close it

private:
    QString m_refusedTold;   // the refused characters typed so far
    bool m_saved = false;
    int m_failures = 0;
};

// Shows the naming screen modally over the telling screen; true when the story was saved.
bool NameStory(QWidget* owner);
