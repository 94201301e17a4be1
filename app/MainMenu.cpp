#include "app/MainMenu.h"
#include "widgets/CaptionFit.h"
#include "widgets/ClickLabel.h"
#include "widgets/DesktopClose.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PictureButton.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "app/admin.h"
#include "widgets/ArtCache.h"
#include "app/StoryTypesScreen.h"
#include "story/StoryListing.h"
#include "teacher/TeacherPassword.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

MainMenu::MainMenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Fablewick - Main menu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(7515), Tw(7965));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BgrColour(0x0019AD74));
    setPalette(pal);

    imgBackground = new QLabel(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setGeometry(rect());
    imgBackground->setScaledContents(true);
    PictureButton::MarkDecoration(imgBackground);

    QLabel** frames[4] = {&Image1, &Image2, &Image3, &Image4};
    const int frameTops[4] = {1560, 2880, 4200, 5520};
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QLabel(this);
        frame->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        frame->setGeometry(TwRect(840, frameTops[i], 6000, 1125));
        frame->setScaledContents(true);
        frame->setPixmap(ArtCache::Picture(QStringLiteral("frame_menu"), frame->size()));
        PictureButton::MarkDecoration(frame);
        *frames[i] = frame;
    }

    const auto makeButton = [this](const char* name, QRect place) {
        auto* b = new ImageButton(this, QString::fromLatin1(name));
        b->setGeometry(place);
        return b;
    };
    imgStartTelling = makeButton("imgStartTelling", TwRect(1320, 1800, 5280, 780));
    imgListen = makeButton("imgListen", TwRect(1320, 3120, 5280, 780));
    imgType = makeButton("imgType", TwRect(1320, 4440, 5280, 780));
    imgCheckMic = makeButton("imgCheckMic", TwRect(1320, 5760, 5280, 780));
    imgFinished = makeButton("imgFinished", TwRect(5940, 0, 1575, 450));

    // The focus shows as the art's amber ring inside a dark line, as on the picture buttons.
    const QString green = QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; }"
                                         "QPushButton:pressed { border-style: inset; }"
                                         "QPushButton:focus { border: 4px solid rgb(255, 193, 7); }")
                              .arg(BgrColour(0x0000C000).name(), BgrColour(0x00008000).name());
    const auto makeCommand = [&](const char* name, const QString& caption, QRect place) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setFont(FwFont(QStringLiteral("MS Sans Serif"), 12));
        b->setStyleSheet(green);
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(true);   // Enter presses it, as Space does
        return b;
    };
    cmdOptions = makeCommand("cmdOptions", tr("Options"), TwRect(1080, 6840, 2415, 495));
    cmdOrgPics = makeCommand("cmdOrgPics", tr("Organise pictures"), TwRect(4200, 6840, 2415, 495));

    // A picture button of its own kind: it draws the art's focus ring, dark round amber,
    // which stands out on the light strip it sits on.
    auto* ideas = new ClickLabel(this, QStringLiteral("Label1"));
    ideas->setText(tr("Click here for story ideas"));
    Label1 = ideas;
    // Inside the art's light strip, whole above the window's bottom edge.
    Label1->setGeometry(TwRect(1560, 7395, 4695, 510));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(FwFont(QStringLiteral("Comic Sans MS"), 14.25));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setStyleSheet(QStringLiteral("background: transparent;"));
    Label1->setCursor(Qt::PointingHandCursor);
    connect(ideas, &ClickLabel::clicked, this, &MainMenu::Label1_Click);

    connect(imgStartTelling, &ImageButton::activated, this, &MainMenu::imgStartTelling_MouseUp);
    connect(imgListen, &ImageButton::activated, this, &MainMenu::imgListen_MouseUp);
    connect(imgType, &ImageButton::activated, this, &MainMenu::imgType_MouseUp);
    connect(imgCheckMic, &ImageButton::activated, this, &MainMenu::imgCheckMic_MouseUp);
    connect(imgFinished, &ImageButton::activated, this, &MainMenu::imgFinished_MouseUp);
    FitCaption(cmdOptions);
    FitCaption(cmdOrgPics);
    connect(cmdOptions, &QPushButton::clicked, this, &MainMenu::cmdOptions_Click);
    connect(cmdOrgPics, &QPushButton::clicked, this, &MainMenu::cmdOrgPics_Click);

    Form_Load();
}

MainMenu::~MainMenu() = default;

MainMenu* MainMenu::Current() { return FindOne<MainMenu>(); }

StoryTypesScreen* MainMenu::InformationWindow() const { return FindOne<StoryTypesScreen>(); }

void MainMenu::Form_Load()
{
    CheckFolders();
    if (Options.ShowBackground) imgBackground->setPixmap(ArtCache::Picture(QStringLiteral("bg_menu"), size()));
    const auto pictures = [](ImageButton* b, const char* up, const char* down) {
        b->setPictures(ArtCache::Picture(QString::fromLatin1(up), b->size()),
                       ArtCache::Picture(QString::fromLatin1(down), b->size()));
    };
    pictures(imgCheckMic, "imgCheckMicUP", "imgCheckMicDOWN");
    pictures(imgStartTelling, "imgStartTellingUp", "imgStartTellingDOWN");
    pictures(imgListen, "imgListenUP", "imgListenDOWN");
    pictures(imgType, "imgTypeUP", "imgTypeDOWN");
    pictures(imgFinished, "imgFinishedUP", "imgFinishedDOWN");
    // With keyboard support the pupil starts on the first big button.
    if (Options.KbdSupport) imgStartTelling->setFocus(Qt::TabFocusReason);
}

void MainMenu::keyPressEvent(QKeyEvent* e)
{
    // The arrows walk the buttons as Tab and Shift+Tab do.
    switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextChild();
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusPreviousChild();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void MainMenu::OpenInPlaceOfMenu(bool (*show)())
{
    // The saved stories folder is read beside the menu, which answers meanwhile (on a
    // share the reading may take a while); another click then only changes which screen
    // comes. The screen opens with the first story found and lists the rest as they come.
    m_screenToOpen = show;
    if (m_storyListing) return;
    setCursor(Qt::BusyCursor);
    m_storyListing = new StoryListing(this);
    connect(m_storyListing, &StoryListing::namesCame, this, &MainMenu::StoriesFound);
    connect(m_storyListing, &StoryListing::finished, this, &MainMenu::StoriesFound);
    m_storyListing->Start(Options.SavedStoriesFolder);
}

void MainMenu::StoriesFound()
{
    StoryListing* listing = m_storyListing;
    if (!listing || (listing->Names().isEmpty() && listing->Busy())) return;
    m_storyListing = nullptr;
    listing->disconnect(this);
    unsetCursor();
    bool (*show)() = std::exchange(m_screenToOpen, nullptr);
    // The menu has gone on to something else meanwhile (telling, the end).
    if (!show || !isVisible() || listing->Names().isEmpty()) {
        listing->deleteLater();
        if (show && isVisible())
            MyMessageBox(tr("No Stories!"), tr("You haven't saved any stories yet"), false,
                         false, true);
        return;
    }
    CurrentStoryFolder.clear();
    // The screen goes on with this listing; a screen opened later lists the folder anew.
    listing->setParent(nullptr);
    StoryListing::HandOver(listing);
    ReplaceMenuWith(show);
    StoryListing::HandOver(nullptr);
}

void MainMenu::imgStartTelling_MouseUp()
{
    // The menu stays loaded, hidden, while a story is told; the telling screen shows it
    // again. Should the screen not open, the menu comes back at once.
    hide();
    if (!ShowTelling()) ShowMenu();
}

void MainMenu::imgListen_MouseUp() { OpenInPlaceOfMenu(&ShowPlayStory); }

void MainMenu::imgType_MouseUp() { OpenInPlaceOfMenu(&ShowTypeIt); }

void MainMenu::imgCheckMic_MouseUp() { ShowCheckMic(); }

void MainMenu::imgFinished_MouseUp() { EndProgram(); }

void MainMenu::cmdOptions_Click()
{
    if (CheckTeacherPassword()) ShowOptions();
}

void MainMenu::cmdOrgPics_Click()
{
    if (CheckTeacherPassword()) ShowBrowsPics();
}

void MainMenu::Label1_Click()
{
    ShowOne<StoryTypesScreen>([this] { return new StoryTypesScreen(this); });
}

void MainMenu::closeEvent(QCloseEvent* e)
{
    // The desktop's close (its close button, Alt+F4) is Finished: the program ends
    // properly instead of running on without a window.
    if (SendDesktopCloseTo(e, this, [this] { imgFinished_MouseUp(); })) return;
    QWidget::closeEvent(e);
}

void ShowMenu()
{
    ShowOne<MainMenu>([] {
        auto* menu = new MainMenu;
        CentreOnScreen(menu);
        return menu;
    });
}
