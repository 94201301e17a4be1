#pragma once
// The network setup screen: where the admin folder and the saved stories folder are.
// Opened from the options screen, which it shows again when it closes.
#include "network/NetworkSetup.h"

#include <QWidget>

class CopyProgressWindow;
class DriveList;
class FolderList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class NetworkScreen : public QWidget {
    Q_OBJECT
public:
    explicit NetworkScreen(QWidget* parent = nullptr);
    ~NetworkScreen() override;
    // The screen while it is loaded.
    static NetworkScreen* Current();

    QLabel* Label2;
    QGroupBox* Frame1;
    QLabel* lblBasePath;
    QLabel* Label4;
    QPushButton* cmdUseAppDir;
    QLabel* Label3;
    DriveList* drvAdminFolder;
    FolderList* DirAdminFolder;
    QLineEdit* txtNewAdminFolder;
    QLabel* Label14;
    QLabel* Label1;
    QPushButton* cmdNewAdminDir;
    QGroupBox* Frame2;
    QLabel* lblSavedStoryPath;
    QLabel* Label5;
    QRadioButton* optStoryLocationType[3];
    QLabel* Label15;
    QLineEdit* txtOwnPaths;
    QPushButton* cmdUseManualStory;
    DriveList* drvStories;
    FolderList* dirStories;
    QPushButton* Command2;   // Cancel
    QPushButton* Command1;   // Save and use
    QListWidget* lstGetStory;
    // The copy's progress while "Use my new folder" copies the data; null otherwise.
    CopyProgressWindow* ProgressWindow() const { return m_progress; }

    void cmdUseAppDir_Click();
    void cmdNewAdminDir_Click();
    void optStoryLocationType_Click(int index);
    void cmdUseManualStory_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void ShowStoryControls(int index);
    void ShowAdminFolder();
    void ShowSavedStories();
    void ShowState();
    void DriveChosen(DriveList* list, FolderList* folders, const QString& drive);
    void HoldControls(bool held);
    void SayWhyItStaysOpen();

    NetworkSetup m_setup;
    CopyProgressWindow* m_progress = nullptr;
    bool m_moveStopped = false;   // the progress window's Cancel: the move stops, nothing changes
    QString m_adminDrive;
    QString m_storiesDrive;
    bool m_loading = false;
};
