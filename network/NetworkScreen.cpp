/*
 * Builds the networking window, with a frame for the admin folder and a frame for the saved story
 * folder. Every decision is passed to m_setup, and the screen mirrors its state: Save and use is
 * enabled only after a change, and Cancel only before one. m_loading marks the stretches where the
 * screen sets its own controls, so folder signals then are not taken as choices. "Use my new
 * folder" runs a copy under a progress window while pumping events. While that window exists, a
 * close or Escape is answered with a note instead of acting. Closing goes back to the options
 * screen.
 */
#include "network/NetworkScreen.h"
#include "widgets/CaptionFit.h"
#include "widgets/Fonts.h"
#include "widgets/FrameTitle.h"
#include "formats/Globals.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "platform/modFiling.h"
#include "network/CopyProgressWindow.h"
#include "network/DriveFolderLists.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {
void Paint(QWidget* w, quint32 bgr)
{
    // Without auto-fill the Window colour set in the palette would not be painted.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColour(bgr));
    w->setPalette(pal);
}

template <class T, class... Args>
T* Make(QWidget* parent, const char* name, QRect place, Args&&... args)
{
    // The arguments come first and the parent last, so T must have a constructor taking (args...,
    // parent).
    T* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    return w;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QString& text, bool wrap = true)
{
    auto* label = Make<QLabel>(parent, name, place, text);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The desktop's fonts run wider than the ones the screen was drawn with: a label's text
// is made smaller, a little at a time, until it fits its place whole.
void ShrinkToFit(QLabel* label)
{
    QFont font = label->font();
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect room(QPoint(0, 0), label->size());
    // The size goes down in quarter points and never below 6: a 12-point label can shrink at most
    // 24 times.
    while (font.pointSizeF() > 6.0) {
        // This measures the text laid out inside the label's own size with its wrap setting, so
        // the needed height includes every wrapped line.
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}
}

NetworkScreen::NetworkScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNetworking"));
    setWindowTitle(tr("Fablewick Networking"));
    // The screen is destroyed when it closes, so the next opening starts from Form_Load again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(11325), Tw(8100));
    Paint(this, 0x009CCEFF);
    // Each child is given this font again later, because the group boxes get a bold frame font
    // that their children would otherwise inherit.
    const QFont small = FwFont(QStringLiteral("MS Sans Serif"), 8);
    setFont(small);

    Label2 = MakeLabel(this, "Label2", TwRect(240, 120, 7335, 375),
                       tr("If Fablewick is working the way you want, don't touch any of this."));
    Label2->setFont(FwFont(QStringLiteral("Arial"), 12));

    const QFont frameFont = FwFont(QStringLiteral("Arial"), 9.75, true);
    Frame1 = Make<QGroupBox>(this, "Frame1", TwRect(120, 600, 5295, 7215),
                             tr("Admin folder (pupil-readable, teacher-writable)"));
    Frame1->setFont(frameFont);
    TitleInsideFrame(Frame1, BgrColour(0x0080C0FF));
    lblBasePath = MakeLabel(Frame1, "lblBasePath", TwRect(120, 240, 4935, 375), QString());
    Paint(lblBasePath, 0x00C0E0FF);
    // Ends above the button below it, so that its last line is not hidden.
    Label4 = MakeLabel(Frame1, "Label4", TwRect(120, 720, 4935, 1065),
                       tr("To run Fablewick on a network, you must set its administration folder to a "
                                      "pupil-readable/teacher-writable area.  You need to be able to write once to its "
                                      "application folder to do this. On a stand-alone machine, or if your network "
                                      "allows writing in the application folder, all you do is click 'Use application "
                                      "folder'."));
    cmdUseAppDir = Make<QPushButton>(Frame1, "cmdUseAppDir", TwRect(120, 1800, 1935, 255),
                                     tr("Use application folder"));
    Label3 = MakeLabel(Frame1, "Label3", TwRect(240, 2280, 4695, 375),
                       tr("Select a Network Admin folder:"), false);
    drvAdminFolder = Make<DriveList>(Frame1, "drvAdminFolder", TwRect(240, 2640, 4575, 315));
    DirAdminFolder = Make<FolderList>(Frame1, "DirAdminFolder", TwRect(240, 3120, 4575, 1890));
    DirAdminFolder->setAccessibleName(tr("Select a Network Admin folder"));   // as the words above it
    txtNewAdminFolder = Make<QLineEdit>(Frame1, "txtNewAdminFolder", TwRect(240, 5160, 4575, 285));
    // Characters a folder name cannot take are dropped as they are typed or pasted.
    connect(txtNewAdminFolder, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString kept;
        // The cursor moves back once for each refused character before it: a refused character at
        // index 2 with the cursor at 4 leaves the cursor at 3.
        int cursor = txtNewAdminFolder->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            if (NetworkSetup::AcceptsInFolderBox(text[i])) kept += text[i];
            else if (i < cursor) --cursor;
        }
        // When nothing was dropped, setText is skipped, since it would move the cursor and reset
        // the typing.
        if (kept == text) return;
        txtNewAdminFolder->setText(kept);
        txtNewAdminFolder->setCursorPosition(cursor);
    });
    Label14 = MakeLabel(Frame1, "Label14", TwRect(240, 5520, 4575, 255),
                        tr("You can type in a folder location here - it will be created for you."));
    Label1 = MakeLabel(Frame1, "Label1", TwRect(240, 5880, 4575, 855),
                       tr("When you click the button below, all picture sets will be copied to the new "
                                      "location. Saved stories will be copied and the Saved stories location changed if "
                                      "the story folder is accessible - see the column to the right. This may take "
                                      "several minutes. "));
    cmdNewAdminDir = Make<QPushButton>(Frame1, "cmdNewAdminDir", TwRect(240, 6840, 1695, 255),
                                       tr("Use my new folder"));
    cmdNewAdminDir->setToolTip(tr("Set the new directory to that chosen in the window above"));

    Frame2 = Make<QGroupBox>(this, "Frame2", TwRect(5760, 600, 5295, 6375),
                             tr("Saved Story folder  (pupil-writable)"));
    Frame2->setFont(frameFont);
    TitleInsideFrame(Frame2, BgrColour(0x0080C0FF));
    lblSavedStoryPath = MakeLabel(Frame2, "lblSavedStoryPath", TwRect(120, 240, 5055, 375), QString());
    Paint(lblSavedStoryPath, 0x00C0E0FF);
    Label5 = MakeLabel(Frame2, "Label5", TwRect(240, 720, 4815, 855),
                       tr("The Saved Story folder is where pupils' stories are saved when they have been "
                                      "recorded. The default location is in the admin folder - if that's pupil-writable "
                                      "it's a useful place to put it. However, it can be located using any of the "
                                      "following options. "));
    // The captions are only marked for translation here; tr translates them where the buttons are
    // made.
    const char* captions[3] = {QT_TR_NOOP("Use each pupil's Documents folder"),
                               QT_TR_NOOP("Enter full folder location manually: "),
                               QT_TR_NOOP("Choose an existing folder location below:")};
    const int tops[3] = {1800, 2400, 3480};
    for (int i = 0; i < 3; ++i) {
        // All three buttons share one object name, and the index property tells them apart.
        optStoryLocationType[i] = Make<QRadioButton>(Frame2, "optStoryLocationType", TwRect(240, tops[i], 4695, 255),
                                                     tr(captions[i]));
        optStoryLocationType[i]->setProperty("index", i);
        connect(optStoryLocationType[i], &QRadioButton::clicked, this, [this, i] { optStoryLocationType_Click(i); });
    }
    Label15 = MakeLabel(Frame2, "Label15", TwRect(480, 2640, 3495, 255),
                        tr("Automatically creates folder in pupil's area."), false);
    txtOwnPaths = Make<QLineEdit>(Frame2, "txtOwnPaths", TwRect(480, 2880, 3015, 285));
    cmdUseManualStory = Make<QPushButton>(Frame2, "cmdUseManualStory", TwRect(3600, 2880, 615, 255),
                                          tr("Use it"));
    drvStories = Make<DriveList>(Frame2, "drvStories", TwRect(480, 3840, 3855, 315));
    dirStories = Make<FolderList>(Frame2, "dirStories", TwRect(480, 4200, 3855, 1890));
    dirStories->setAccessibleName(tr("Choose an existing folder location"));   // as its option reads
    for (QWidget* w : {static_cast<QWidget*>(lblBasePath), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(drvAdminFolder), static_cast<QWidget*>(DirAdminFolder),
                       static_cast<QWidget*>(txtNewAdminFolder), static_cast<QWidget*>(Label14),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(cmdUseAppDir),
                       static_cast<QWidget*>(cmdNewAdminDir), static_cast<QWidget*>(lblSavedStoryPath),
                       static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label15), static_cast<QWidget*>(txtOwnPaths),
                       static_cast<QWidget*>(cmdUseManualStory), static_cast<QWidget*>(drvStories),
                       static_cast<QWidget*>(dirStories)})
        w->setFont(small);
    for (QRadioButton* b : optStoryLocationType) b->setFont(small);

    // Shrinking has to follow the font loop, because it measures with each label's current font.
    for (QLabel* label : {Label2, Label4, Label3, Label14, Label1, Label5, Label15}) ShrinkToFit(label);

    Command2 = Make<QPushButton>(this, "Command2", TwRect(7320, 7200, 1575, 375), tr("Cancel"));
    Command1 = Make<QPushButton>(this, "Command1", TwRect(9120, 7200, 1815, 375), tr("Save and use"));
    // This list stays hidden; on load it receives the story names when a chosen folder is in use.
    lstGetStory = Make<QListWidget>(this, "lstGetStory", QRect());
    lstGetStory->hide();

    for (QPushButton* b : {cmdUseAppDir, cmdNewAdminDir, cmdUseManualStory, Command1, Command2}) FitCaption(b);
    for (QRadioButton* b : optStoryLocationType) FitCaption(b);
    FitCaption(Label15);
    connect(cmdUseAppDir, &QPushButton::clicked, this, &NetworkScreen::cmdUseAppDir_Click);
    connect(cmdNewAdminDir, &QPushButton::clicked, this, &NetworkScreen::cmdNewAdminDir_Click);
    connect(cmdUseManualStory, &QPushButton::clicked, this, &NetworkScreen::cmdUseManualStory_Click);
    connect(Command1, &QPushButton::clicked, this, &NetworkScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &NetworkScreen::Command2_Click);
    connect(drvAdminFolder, &DriveList::driveChosen, this,
            [this](const QString& d) { DriveChosen(drvAdminFolder, DirAdminFolder, d); });
    connect(drvStories, &DriveList::driveChosen, this,
            [this](const QString& d) { DriveChosen(drvStories, dirStories, d); });
    // A folder picked in the admin tree only fills the text box; nothing changes until "Use my new
    // folder".
    connect(DirAdminFolder, &FolderList::folderChosen, txtNewAdminFolder, &QLineEdit::setText);
    // A story folder picked in the tree is applied at once; if the setup refuses it, the tree is
    // put back to the folder in use.
    connect(dirStories, &FolderList::folderChosen, this, [this](const QString& folder) {
        if (m_loading) return;
        if (!m_setup.ChooseStoryFolder(folder)) {
            m_loading = true;   // back to the folder in use
            dirStories->setPath(Options.SavedStoriesFolder);
            m_loading = false;
        }
        ShowSavedStories();
        ShowState();
    });

    // Loading comes last, after every widget and connection exists.
    Form_Load();
}

NetworkScreen::~NetworkScreen() = default;

NetworkScreen* NetworkScreen::Current() { return FindOne<NetworkScreen>(); }

void NetworkScreen::Form_Load()
{
    // m_loading stays set through the whole load so that the trees' setup is not taken as a user
    // choice.
    m_loading = true;
    m_setup.Open();
    ShowAdminFolder();
    // Location indexes the three option buttons, so it must be 0, 1 or 2.
    const int index = m_setup.Location();
    optStoryLocationType[index]->setChecked(true);
    m_setup.ChooseStoryLocation(NetworkSetup::StoryLocation(index), false);
    ShowStoryControls(index);
    if (index == NetworkSetup::ChosenFolder) {
        drvStories->setDrive(Options.SavedStoriesFolder);
        // The drive shown is remembered so that a drive that cannot be read can be put back.
        m_storiesDrive = drvStories->drive();
        dirStories->setPath(Options.SavedStoriesFolder);
        lstGetStory->addItems(m_setup.StoryNames());
    }
    ShowSavedStories();
    lblBasePath->setText(AdminFolder);
    ShowState();
    m_loading = false;
}

void NetworkScreen::ShowAdminFolder()
{
    drvAdminFolder->setDrive(AdminFolder);
    m_adminDrive = drvAdminFolder->drive();
    DirAdminFolder->setPath(AdminFolder);
    txtNewAdminFolder->setText(AdminFolder);
}

void NetworkScreen::ShowSavedStories()
{
    lblSavedStoryPath->setText(Options.SavedStoriesFolder);
}

void NetworkScreen::ShowState()
{
    // Save and use is enabled only when there is a change to save; Cancel is enabled only when
    // there is none.
    Command1->setEnabled(m_setup.Changed());
    Command2->setEnabled(!m_setup.Changed());
}

void NetworkScreen::ShowStoryControls(int index)
{
    const bool lists = index == NetworkSetup::ChosenFolder;
    const bool typed = index == NetworkSetup::TypedFolder;
    drvStories->setEnabled(lists);
    dirStories->setEnabled(lists);
    txtOwnPaths->setEnabled(typed);
    cmdUseManualStory->setEnabled(typed);
    // The typed folder box shows the folder in use only in typed mode and is blank otherwise.
    txtOwnPaths->setText(typed ? CleanPath(Options.SavedStoriesFolder) : QString());
}

void NetworkScreen::DriveChosen(DriveList* list, FolderList* folders, const QString& drive)
{
    // This picks which remembered drive belongs to the list that changed.
    QString& shown = list == drvAdminFolder ? m_adminDrive : m_storiesDrive;
    const QFileInfo root(drive);
    // Listing folders needs both read and execute permission on the drive's root.
    if (!root.isReadable() || !root.isExecutable()) {
        StdMessageBox(tr("Not able to access that drive."), MsgIcon::Exclamation, tr("Sorry"));
        // setDrive emits nothing, so putting the old drive back does not loop into this method.
        list->setDrive(shown);
        return;
    }
    shown = drive;
    folders->setDriveByUser(drive);
}

void NetworkScreen::cmdUseAppDir_Click()
{
    m_setup.UseApplicationFolder();
    ShowState();
    // The admin change can move the saved story folder, so the story trees are shown again under
    // m_loading.
    if (m_setup.Location() == NetworkSetup::ChosenFolder) {
        m_loading = true;
        drvStories->setDrive(Options.SavedStoriesFolder);
        m_storiesDrive = drvStories->drive();
        dirStories->setPath(Options.SavedStoriesFolder);
        m_loading = false;
    }
    ShowSavedStories();
    ShowAdminFolder();
    lblBasePath->setText(m_setup.AdminCaption());
    lblBasePath->setToolTip(AdminFolder);
}

void NetworkScreen::cmdNewAdminDir_Click()
{
    QString typed = txtNewAdminFolder->text();
    // An empty or spaces-only entry is refused before any copying starts.
    if (typed.trimmed().isEmpty()) {
        StdMessageBox(tr("Please choose or type the folder to use as the admin folder first."),
                      MsgIcon::Exclamation, tr("Fablewick admin message"));
        return;
    }
    // The change flag and the admin folder are recorded so the code can tell afterwards whether
    // the move changed anything.
    const bool wasChanged = m_setup.Changed();
    const QString before = AdminFolder;
    // The progress window keeps no hold on the screen, so that a close or Escape aimed at the
    // screen reaches it and is answered; the screen's controls rest while the copy runs.
    m_progress = new CopyProgressWindow(this);
    connect(m_progress, &CopyProgressWindow::leaveAsked, this, &NetworkScreen::SayWhyItStaysOpen);
    m_moveStopped = false;
    connect(m_progress, &CopyProgressWindow::cancelAsked, this, [this] { m_moveStopped = true; });
    bool shown = false;
    // The window and the held controls appear only with the first report, so a move that reports
    // nothing never shows them.
    m_setup.UseNewFolder(typed, [this, &shown](const CopyProgress& p) {
        if (!shown) {
            HoldControls(true);
            m_progress->show();
            CentreOnOwner(m_progress, this);
            shown = true;
        }
        m_progress->showFile(p.current);
        // The bar runs over 0..1000: 3 of 12 files done gives 3 * 1000 / 12 = 250, and a total of
        // 0 shows the bar full.
        m_progress->setValue(p.total > 0 ? int(p.done * m_progress->maximum() / p.total) : m_progress->maximum());
        // Pumping events lets the window repaint and lets Cancel, close and Escape be handled
        // while the copy runs.
        QCoreApplication::processEvents();
    }, [this] {
        QCoreApplication::processEvents();
        return !m_moveStopped;
    });
    // Releasing the controls also calls ShowState, so the buttons match the outcome.
    if (shown) HoldControls(false);
    // With m_progress null again, close and Escape go back to their usual handling.
    delete m_progress;
    m_progress = nullptr;
    if (AdminFolder != before || m_setup.Changed() != wasChanged) txtNewAdminFolder->setText(typed);
    ShowState();
    ShowAdminFolder();
    if (AdminFolder != before) {
        lblBasePath->setText(m_setup.AdminCaption());
        lblBasePath->setToolTip(AdminFolder);
    }
    if (m_setup.Location() == NetworkSetup::ChosenFolder) {
        m_loading = true;
        drvStories->setDrive(Options.SavedStoriesFolder);
        m_storiesDrive = drvStories->drive();
        dirStories->setPath(Options.SavedStoriesFolder);
        m_loading = false;
    }
    ShowSavedStories();
}

void NetworkScreen::optStoryLocationType_Click(int index)
{
    // If the option is refused, the option in use is checked again and nothing else changes.
    if (!m_setup.ChooseStoryLocation(NetworkSetup::StoryLocation(index))) {
        optStoryLocationType[m_setup.Location()]->setChecked(true);
        return;
    }
    ShowStoryControls(index);
    ShowSavedStories();
    ShowState();
}

void NetworkScreen::cmdUseManualStory_Click()
{
    QString typed = txtOwnPaths->text();
    // If the typed folder is refused, the box and the labels stay as they were.
    if (!m_setup.UseTypedStoryFolder(typed)) return;
    txtOwnPaths->setText(typed);
    ShowSavedStories();
    ShowState();
}

void NetworkScreen::Command1_Click()
{
    // If saving fails, the screen stays open.
    if (!m_setup.SaveAndUse()) return;
    close();
}

void NetworkScreen::Command2_Click()
{
    m_setup.Cancel();
    close();
}

void NetworkScreen::HoldControls(bool held)
{
    // Disabling the frames disables every control inside them.
    for (QWidget* part : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                          static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        part->setEnabled(!held);
    // Enabling both buttons outright would wake Save and Cancel together, so ShowState sets them
    // again.
    if (!held) ShowState();
}

void NetworkScreen::SayWhyItStaysOpen()
{
    // A note appears only when the setup gives a reason and the progress window exists.
    const QString why = m_setup.WhyItStaysOpen();
    if (m_progress && !why.isEmpty()) m_progress->showNote(why);
}

void NetworkScreen::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken over only while the copy runs; otherwise it goes to QWidget as usual.
    if (event->key() == Qt::Key_Escape && m_progress) {
        SayWhyItStaysOpen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NetworkScreen::closeEvent(QCloseEvent* event)
{
    if (m_progress) {   // never leave in the middle of "Use my new folder"
        event->ignore();
        SayWhyItStaysOpen();
        return;
    }
    // The desktop's close is Cancel: nothing chosen here is kept.
    if (event->spontaneous()) m_setup.Cancel();
    event->accept();
    // Back to the options screen, which waited hidden, with its story list read afresh.
    ShowOptionsAgain();
}

bool ShowNetworking()
{
    // The factory is given to ShowOne, which calls it to build the screen; each screen it builds
    // starts centred.
    return ShowOne<NetworkScreen>([] {
        auto* screen = new NetworkScreen;
        CentreOnScreen(screen);
        return screen;
    });
}
