#pragma once
// The teacher's options screen. Every control writes its field of Options at once; only
// "Save and use" writes the options file. Its only exits are "Save and use" and "Change
// network options" (no close box). It also holds the story management frame.
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class RowHeightFit;
class StoryListFill;
class StoryListing;
class UpDown;

class OptionsScreen : public QWidget {
    Q_OBJECT
public:
    explicit OptionsScreen(QWidget* parent = nullptr);
    ~OptionsScreen() override;

    // The screen while it is loaded (shown or hidden behind the network screen).
    static OptionsScreen* Current();

    QGroupBox* Frame1;   // "Telling the story"
    QLabel* Label1;
    QLabel* lblNumberOfThumbs;
    UpDown* udNumberOfThumbs;
    QLabel* Label2;
    QLabel* lblTimePerStage;
    UpDown* udTimePerStage;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* lblTimeToEnd;
    UpDown* udTimeToEnd;
    QLabel* Label5;
    QCheckBox* chkUseVerbalPrompts;
    QCheckBox* chkPauseAvailable;
    QCheckBox* chkCanEndEarly;
    QCheckBox* chkUsingSymbols;
    QCheckBox* chkUseSequence;

    QGroupBox* frmRecordQuality;
    QCheckBox* chkVoiceProcessing;   // the voice cleaned up while recording
    std::array<QRadioButton*, 4> optRecordQuality{};   // 1 to 3; 0 unused

    QGroupBox* frmManageStories;
    QLabel* Label6;
    QListWidget* lstGetStory;
    RowHeightFit* StoryRowFit = nullptr;   // the rows' height, fitted to the longest name
    QPushButton* comDeleteStory;
    QPushButton* comOpenStory;
    QPushButton* comOpenAll;
    QPushButton* comExportStories;   // "Export...": web page, video or storybook

    QGroupBox* frmTypeFont;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* lblShowfont;

    QGroupBox* Frame2;   // "Display"
    QCheckBox* chkShowBackground;
    QCheckBox* chkChangeRes;
    QGroupBox* Frame3;   // "Additional keyboard support"
    QCheckBox* chkKbdSupport;
    QGroupBox* Frame4;   // "Options password"
    QCheckBox* chkUsePassword;
    QLineEdit* txtPassword;
    QLineEdit* txtPasswordAgain;   // the new password once more: a slip must not lock the teacher out

    QLabel* lblLanguage;
    QComboBox* cboLanguage;   // "Follow the desktop" (the desktop's language), then each language by its own name

    QPushButton* Command5;   // "Change network options"
    QPushButton* Command1;   // "Save and use"

    // Re-reads the saved stories folder beside the screen and refills the story list.
    void ListStories();
    // The saved stories folder is being read: the list fills as it is.
    bool ListingStories() const;
    // Shown again after the network screen: the story list is read afresh.
    void ShowAgain();

    void chkUseSequence_Click();
    void chkUsePassword_Click();
    void udNumberOfThumbs_Change();
    void udTimePerStage_Change();
    void udTimeToEnd_Change();
    void optRecordQuality_Click(int index);
    void ChooseTypeFont();
    void ChooseTypeFontColour();
    void ChooseTypeBackColour();
    void Command1_Click();
    void Command5_Click();
    void comDeleteStory_Click();
    void comOpenStory_Click();
    void comOpenAll_Click();
    void comExportStories_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void StoriesListed();
    StoryListing* m_storyListing = nullptr;
    // The first listing since the screen loaded has still to say whether the folder is there.
    bool m_clearChosenOnceRead = false;
    StoryListFill* m_storyFill = nullptr;
    bool m_exportWaits = false;   // Export was clicked: the dialog opens once the stories are read
    QString m_exportChosen;       // the story chosen when it was

private:
    void Form_Load();
    void ShowFontSample();
    QString SelectedStory() const;
    // Opens a folder in the desktop's file manager, or says that it cannot.
    void OpenFolder(const QString& path);
    bool m_closing = false;
};
