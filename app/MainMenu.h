#pragma once
// The main menu: the hub from which every activity starts.
#include <QStringList>
#include <QWidget>

class ImageButton;
class QLabel;
class QPushButton;
class StoryListing;
class StoryTypesScreen;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    // The menu while it is loaded; null once it has been unloaded.
    static MainMenu* Current();

    ImageButton* imgStartTelling;
    ImageButton* imgListen;
    ImageButton* imgType;
    ImageButton* imgCheckMic;
    ImageButton* imgFinished;
    QPushButton* cmdOptions;
    QPushButton* cmdOrgPics;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* imgBackground;

    void imgStartTelling_MouseUp();
    void imgListen_MouseUp();
    void imgType_MouseUp();
    void imgCheckMic_MouseUp();
    void imgFinished_MouseUp();
    void cmdOptions_Click();
    void cmdOrgPics_Click();
    void Label1_Click();

    // The information window while it is open.
    StoryTypesScreen* InformationWindow() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    // Opens a screen that takes the menu's place (Listen, Type) when a story exists: the
    // menu is unloaded only when that screen answers that it shows. The stories are
    // looked for beside the menu: the screen opens once one is found.
    void OpenInPlaceOfMenu(bool (*show)());
    void StoriesFound();
    StoryListing* m_storyListing = nullptr;
    bool (*m_screenToOpen)() = nullptr;
};
