/*
 * A window for browsing picture sets, adding dropped or pasted pictures to the browsed folder,
 * hiding and restoring pictures, and creating new sets. Choosing a listed set, the symbols folder
 * or the endings folder always goes through BrowseFolder, which fills filPics and sets Browsing.
 * Navigation, drop, paste, save, remove and restore all refuse with a message until Browsing is
 * true. A new picture is held in picGetPicSize, with the size it is fitted by in m_heldSize. The
 * save button's enabled state records that such a picture is pending, and LoadThisPic and
 * DeletePic both read that state. The save and new-set panels are hidden frames over the picture
 * area, and Escape closes whichever one is open before it closes the window.
 */
#include "organiser/PictureOrganiser.h"
#include "organiser/PictureProblem.h"
#include "widgets/EscapeKey.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Navigation.h"
#include "formats/PictureFile.h"
#include "formats/PictureFit.h"
#include "platform/Random.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"
#include "organiser/HiddenPictures.h"
#include "organiser/NewPicture.h"
#include "organiser/PictureNames.h"
#include "organiser/PictureSaving.h"
#include "organiser/WrappingCheckBox.h"
#include "platform/jpeg/JpegWriter.h"
#include "story/StoryNaming.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
// The form name given to ReportError, together with the routine name, when a hide or restore move
// fails.
const QString kForm = QStringLiteral("Form frmBrowsPics");

// Every label wraps its text and is anchored top-left, so a long caption grows downward inside its
// fixed rectangle. Centred labels override the alignment after they are made.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(FwFont(QStringLiteral("MS Sans Serif"), 8.25, bold));
    return label;
}

// The object name also serves as the accessible name, so assistive tools can name the button.
ImageButton* MakeButton(QWidget* parent, const char* name, const QRect& place)
{
    auto* button = new ImageButton(parent, QLatin1String(name));
    button->setGeometry(place);
    button->setAccessibleName(button->objectName());
    return button;
}

// Looks up both pictures at the button's current size, so the button must already have its
// geometry. Calling it again, as SetPending does, swaps the pictures.
void GivePictures(ImageButton* button, const char* up, const char* down)
{
    button->setPictures(ArtCache::Picture(QLatin1String(up), button->size()),
                        ArtCache::Picture(QLatin1String(down), button->size()));
    button->setAccessibleName(button->objectName());
}

// A text box whose typed characters \ / : * ? < > | , and " have no effect.
void RefuseNameCharacters(QLineEdit* box, QObject* filter)
{
    // The refusal happens in eventFilter, which swallows key presses that IsRefusedKey matches in
    // either name box.
    box->installEventFilter(filter);
}

// True when any character the key press would type is refused. Keys that type no text, such as the
// arrow keys, always pass.
bool IsRefusedKey(const QKeyEvent* e)
{
    const QString text = e->text();
    return !text.isEmpty() && std::any_of(text.begin(), text.end(), IsRefusedNameCharacter);
}

// Panels start hidden and are shown by their own buttons. The Window colour fills the frame
// because autoFillBackground is on.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place, const QColor& colour)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(place);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, colour);
    panel->setPalette(pal);
    panel->hide();
    return panel;
}

// Half the spare room, with halves rounding to even: 600 - 451 = 149 gives 74.5, which rounds to
// 74.
int Half(int spare) { return int(std::nearbyint(spare / 2.0)); }
}

// Builds every widget at a fixed place on a fixed-size window, connects each button's activated
// signal to its handler, then runs Form_Load.
PictureOrganiser::PictureOrganiser(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmBrowsPics"));
    setWindowTitle(tr("Organise picture sets"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(11670), Tw(8670));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    // Drops on the window itself reach dropEvent. Drops on imgMainPic arrive through eventFilter.
    setAcceptDrops(true);

    Label7 = MakeLabel(this, "Label7", tr("Select a picture set to browse..."), TwRect(240, 285, 2055, 495));
    lstCurrentStoryPicFolders = new QListWidget(this);
    lstCurrentStoryPicFolders->setObjectName(QStringLiteral("lstCurrentStoryPicFolders"));
    lstCurrentStoryPicFolders->setGeometry(TwRect(240, 840, 2055, 2700));
    lstCurrentStoryPicFolders->setFont(FwFont(QStringLiteral("MS Sans Serif"), 8.25));
    lstCurrentStoryPicFolders->setAccessibleName(tr("Select a picture set to browse"));   // as above it
    Label8 = MakeLabel(this, "Label8", tr("or..."), TwRect(1080, 3600, 975, 255));
    imgBrowseSym = MakeButton(this, "imgBrowseSym", TwRect(240, 3960, 1935, 495));
    imgBrowseEnds = MakeButton(this, "imgBrowseEnds", TwRect(240, 4560, 1935, 495));
    Label5 = MakeLabel(this, "Label5", tr("You are browsing:"), TwRect(240, 5160, 2055, 255));
    lblCurrentPicSet = MakeLabel(this, "lblCurrentPicSet", QStringLiteral("nothing"), TwRect(240, 5400, 2055, 375), true);
    lblCurrentPicSet->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label9 = MakeLabel(this, "Label9", tr("Open picture set folders on the desktop to reach the files directly"),
                       TwRect(240, 6000, 2055, 675));
    imgOpenSelected = MakeButton(this, "imgOpenSelected", TwRect(240, 6720, 1950, 450));
    imgOpenAll = MakeButton(this, "imgOpenAll", TwRect(240, 7200, 1950, 450));
    imgOpenAll->setToolTip(tr("Open the folder of all the picture sets on the desktop"));

    Label6 = MakeLabel(this, "Label6", tr("Drag and drop new pictures here..."), TwRect(2520, 0, 8895, 255));
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Shape5 = new QFrame(this);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->setGeometry(TwRect(2520, 240, 9015, 6375));
    Shape5->setFrameShape(QFrame::Box);
    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName(QStringLiteral("imgMainPic"));
    imgMainPic->setGeometry(TwRect(2520, 240, 9000, 6375));
    // The label stretches its pixmap to whatever size ReSizePic gives the label.
    imgMainPic->setScaledContents(true);
    imgMainPic->setFrameShape(QFrame::Box);
    imgMainPic->setLineWidth(1);
    imgMainPic->setAcceptDrops(true);
    // This filter sends the label's drag and drop events to the window's own handlers, which
    // accept them.
    imgMainPic->installEventFilter(this);
    imgPrev = MakeButton(this, "imgPrev", QRect(Tw(6000), Tw(6750), 72, 36));
    imgNext = MakeButton(this, "imgNext", QRect(Tw(7200), Tw(6750), 72, 36));
    lblPicNumber = MakeLabel(this, "lblPicNumber", tr("Picture Number"), TwRect(4800, 7320, 4575, 255));
    lblPicNumber->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPicName = MakeLabel(this, "lblPicName", tr("Picture File Name"), TwRect(2640, 7560, 8775, 255));
    lblPicName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imgDeletePic = MakeButton(this, "imgDeletePic", QRect(Tw(2640), Tw(7080), 130, 30));
    imgRestorePics = MakeButton(this, "imgRestorePics", QRect(Tw(9480), Tw(7080), 130, 30));
    Label10 = MakeLabel(this, "Label10", tr("Use these buttons to add pictures and create new picture sets:"),
                        TwRect(240, 7980, 3195, 675));
    imgPaste = MakeButton(this, "imgPaste", QRect(Tw(3480), Tw(8040), 130, 30));
    imgSavePics = MakeButton(this, "imgSavePics", QRect(Tw(6360), Tw(8040), 130, 30));
    imgNewSet = MakeButton(this, "imgNewSet", QRect(Tw(9240), Tw(8040), 130, 30));

    // The panels must exist before the connections below, which use imgOK_Save and the other panel
    // buttons created inside them.
    BuildSavePanel();
    BuildNewSetPanel();
    // A blank white canvas of display size. It is filled white again before each new picture is
    // prepared.
    picSortSmallPic = QImage(DisplayWidth, DisplayHeight, QImage::Format_RGB32);
    picSortSmallPic.fill(Qt::white);

    // A selection change, not a click, opens a set. ListPicSets and imgNewSet_OK block signals
    // while they change the list, so their changes open nothing.
    connect(lstCurrentStoryPicFolders, &QListWidget::itemSelectionChanged, this,
            &PictureOrganiser::lstCurrentStoryPicFolders_Click);
    const auto on = [this](ImageButton* b, void (PictureOrganiser::*act)()) {
        connect(b, &ImageButton::activated, this, act);
    };
    on(imgBrowseSym, &PictureOrganiser::imgBrowseSym_MouseUp);
    on(imgBrowseEnds, &PictureOrganiser::imgBrowseEnds_MouseUp);
    on(imgOpenSelected, &PictureOrganiser::imgOpenSelected_MouseUp);
    on(imgOpenAll, &PictureOrganiser::imgOpenAll_MouseUp);
    on(imgPrev, &PictureOrganiser::imgPrev_MouseUp);
    on(imgNext, &PictureOrganiser::imgNext_MouseUp);
    on(imgDeletePic, &PictureOrganiser::imgDeletePic_MouseUp);
    on(imgRestorePics, &PictureOrganiser::imgRestorePics_MouseUp);
    on(imgPaste, &PictureOrganiser::imgPaste_MouseUp);
    on(imgSavePics, &PictureOrganiser::imgSavePics_MouseUp);
    on(imgNewSet, &PictureOrganiser::imgNewSet_MouseUp);
    on(imgOK_Save, &PictureOrganiser::imgOK_Save_MouseUp);
    on(imgBack_no_save, &PictureOrganiser::imgBack_no_save_MouseUp);
    on(imgNewSet_OK, &PictureOrganiser::imgNewSet_OK_MouseUp);
    on(imgBack_NoNewSet, &PictureOrganiser::imgBack_NoNewSet_MouseUp);

    // Runs last, once every widget and connection exists. It returns early, after a message, when
    // the sets folder is missing.
    Form_Load();
    // Escape backs out of an open panel first, as its back button does, then closes.
    OnEscape(this, [this] {
        if (!picSavePicture->isHidden()) {
            imgBack_no_save_MouseUp();
        } else if (!picNewSet->isHidden()) {
            imgBack_NoNewSet_MouseUp();
        } else {
            close();
        }
    });
}

// A name box that refuses certain typed characters, and a check box that chooses JPEG over bitmap.
// The panel's OK and back buttons are connected in the constructor.
void PictureOrganiser::BuildSavePanel()
{
    picSavePicture = MakePanel(this, "picSavePicture", TwRect(3960, 2160, 5895, 2415), QColor(192, 255, 255));
    Label2 = MakeLabel(picSavePicture, "Label2", tr("Save this picture into the current picture set"),
                       TwRect(120, 120, 5655, 255), true);
    Label1 = MakeLabel(picSavePicture, "Label1", tr("Saving as..."), TwRect(120, 600, 3015, 255));
    txtSaveFilename = new QLineEdit(picSavePicture);
    txtSaveFilename->setObjectName(QStringLiteral("txtSaveFilename"));
    txtSaveFilename->setGeometry(TwRect(120, 840, 3015, 375));
    RefuseNameCharacters(txtSaveFilename, this);
    chkSaveJpg = new WrappingCheckBox(tr("Save as .jpg - use less disc space."), picSavePicture);
    chkSaveJpg->setObjectName(QStringLiteral("chkSaveJpg"));
    chkSaveJpg->setGeometry(TwRect(3600, 840, 2055, 375));
    chkSaveJpg->setFont(FwFont(QStringLiteral("MS Sans Serif"), 8.25));
    imgOK_Save = MakeButton(picSavePicture, "imgOK_Save", TwRect(120, 1320, 735, 615));
    imgBack_no_save = MakeButton(picSavePicture, "imgBack_no_save", TwRect(1080, 1320, 735, 615));
}

// Built like the save panel. Its name box refuses the same typed characters.
void PictureOrganiser::BuildNewSetPanel()
{
    picNewSet = MakePanel(this, "picNewSet", TwRect(4800, 2280, 4455, 2175), QColor(255, 192, 192));
    Label3 = MakeLabel(picNewSet, "Label3", tr("Create a new picture set"), TwRect(120, 120, 4215, 255), true);
    Label4 = MakeLabel(picNewSet, "Label4", tr("Enter a name for your new picture set"),
                       TwRect(120, 600, 4215, 255));
    txtNewSet = new QLineEdit(picNewSet);
    txtNewSet->setObjectName(QStringLiteral("txtNewSet"));
    txtNewSet->setGeometry(TwRect(120, 840, 4095, 375));
    RefuseNameCharacters(txtNewSet, this);
    imgNewSet_OK = MakeButton(picNewSet, "imgNewSet_OK", TwRect(120, 1320, 615, 495));
    imgBack_NoNewSet = MakeButton(picNewSet, "imgBack_NoNewSet", TwRect(960, 1320, 615, 495));
}

void PictureOrganiser::Form_Load()
{
    // The buttons' pictures first, so the screen looks whole even when unprepared.
    GivePictures(imgBrowseSym, "imgBrowseSymUp", "imgBrowseSymDown");
    GivePictures(imgBrowseEnds, "imgBrowseEndsUp", "imgBrowseEndsDown");
    GivePictures(imgOpenSelected, "imgOpenSelectedUp", "imgOpenSelectedDown");
    GivePictures(imgOpenAll, "imgOpenAll_0", "imgOpenAll_1");
    GivePictures(imgPrev, "imgPrevUp", "imgPrevDown");
    GivePictures(imgNext, "imgNextUp", "imgNextDown");
    GivePictures(imgDeletePic, "imgDeletePicUp", "imgDeletePicDown");
    GivePictures(imgRestorePics, "imgRestorePicUp", "imgRestoreDown");
    GivePictures(imgPaste, "imgPasteUp", "imgPasteDown");
    GivePictures(imgNewSet, "imgNewSetUp", "imgNewSetDown");
    GivePictures(imgOK_Save, "imgOK_Green_up", "imgOK_Green_Down");
    GivePictures(imgBack_no_save, "imgBackUp", "imgBackDown");
    GivePictures(imgNewSet_OK, "imgOK_Green_up", "imgOK_Green_Down");
    GivePictures(imgBack_NoNewSet, "imgBackUp", "imgBackDown");
    // No new picture is pending at the start, so the save button is disabled and shows its off
    // picture.
    SetPending(false);
    picSavePicture->hide();
    imgMainPic->hide();
    // The picture area's corner is remembered here, so CentreMainPic can centre the label within
    // that area however the label is resized later.
    MainPicTop = qint16(imgMainPic->y());
    MainPicLeft = qint16(imgMainPic->x());
    Browsing = false;

    // Later paths are built from dirPics. It is kept even when the folder is missing, so the
    // message can name it.
    dirPics = Options.PicSetsFolder;
    if (!ItemExists(Options.PicSetsFolder)) {
        // The screen opens unprepared: every button that needs a folder answers with the
        // guard message, the folder button among them.
        ShowSetsFolderMissing();
        return;
    }
    ListPicSets();
    // Stays off until BrowseFolder turns it on. Its handler also checks Browsing, for the
    // early-return path where it stays enabled.
    imgOpenSelected->setEnabled(false);
}

void PictureOrganiser::ShowSetsFolderMissing()
{
    StdMessageBox(tr("Fablewick could not find the folder %1 where it expected to find your picture sets. It may "
                     "have been moved or deleted. To fix this problem you will need to go to the Network Options "
                     "screen.")
                      .arg(dirPics),
                  MsgIcon::Information, tr("Fablewick picture set problem"));
}

// The save button's enabled state doubles as the pending flag. SetPending keeps the button's
// pictures in step with it.
bool PictureOrganiser::NewPicturePending() const { return imgSavePics->isEnabled(); }

// The off state uses the same picture for both up and down.
void PictureOrganiser::SetPending(bool pending)
{
    if (pending) {
        GivePictures(imgSavePics, "imgSavePicsUp", "imgSavePicsDown");
    } else {
        GivePictures(imgSavePics, "imgSavePicsOff", "imgSavePicsOff");
    }
    imgSavePics->setEnabled(pending);
}

// Positions are counted from one, so index 0 of 5 pictures reads "Picture 1 of 5".
void PictureOrganiser::ShowPositionText()
{
    lblPicNumber->setText(tr("Picture %1 of %2").arg(CurrentPicIndex + 1).arg(filPics.ListCount()));
}

void PictureOrganiser::ShowChooseSetFirst()
{
    MyMessageBox(tr("Browsing Problem"),
                 tr("You must choose a picture set from the list, or create a new one before you can do "
                                "this."),
                 false, false, true);
}

void PictureOrganiser::ListPicSets()
{
    // Without this, clear() and addItem would fire the selection handler and open a set while the
    // list is refilled.
    const QSignalBlocker quiet(lstCurrentStoryPicFolders);
    lstCurrentStoryPicFolders->clear();
    for (const PictureSet& set : PictureSets(dirPics)) lstCurrentStoryPicFolders->addItem(set.name);
}

// Opens the first selected set, found under dirPics by its listed name plus PictureSetSuffix. The
// wait cursor covers the whole load.
void PictureOrganiser::lstCurrentStoryPicFolders_Click()
{
    const QList<QListWidgetItem*> selected = lstCurrentStoryPicFolders->selectedItems();
    // An empty selection does nothing, which also covers the list being cleared.
    if (selected.isEmpty()) return;
    QListWidgetItem* item = selected.first();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString name = item->text();
    BrowseFolder(CleanPath(dirPics + QLatin1Char('/') + name + PictureSetSuffix), name);
    QApplication::restoreOverrideCursor();
}

// Every way of choosing a folder ends here. It replaces the file list, marks the window as
// browsing, shows the first picture or the empty state, and enables opening the folder on the
// desktop.
void PictureOrganiser::BrowseFolder(const QString& folder, const QString& caption)
{
    CurrentPicFolder = folder;
    filPics = PictureFileList(folder);
    Browsing = true;
    lblCurrentPicSet->setText(caption);
    ShowFolderPicture();
    imgOpenSelected->setEnabled(true);
    CentreMainPic();
}

void PictureOrganiser::imgBrowseSym_MouseUp() { BrowseFolder(Options.SymbolsFolder, tr("Symbols")); }

void PictureOrganiser::imgBrowseEnds_MouseUp() { BrowseFolder(Options.EndingsFolder, tr("Endings")); }

void PictureOrganiser::ShowFolderPicture()
{
    if (filPics.ListCount() > 0) {
        // Choosing a folder ends a pending new picture: the first picture shows as it is.
        SetPending(false);
        picSavePicture->hide();
        LoadThisPic(filPics.FullPath(0));
        CurrentPicIndex = 0;
        ShowPositionText();
    } else {
        // An empty folder resets the index and hides the picture area, but leaves the pending
        // state as it was.
        CurrentPicIndex = 0;
        lblPicNumber->setText(tr("No pictures yet"));
        lblPicName->clear();
        imgMainPic->hide();
    }
}

void PictureOrganiser::imgOpenSelected_MouseUp()
{
    if (!Browsing) return ShowChooseSetFirst();
    OpenInShell(CleanPath(CurrentPicFolder));
}

void PictureOrganiser::imgOpenAll_MouseUp() { OpenInShell(CleanPath(Options.PicSetsFolder)); }

// Moves one step and stops at the last picture rather than wrapping round.
void PictureOrganiser::imgNext_MouseUp()
{
    if (!Browsing) return ShowChooseSetFirst();
    // With an empty list, ListCount() - 1 is -1, so index 0 already counts as the last and nothing
    // happens.
    if (CurrentPicIndex >= filPics.ListCount() - 1) return;
    imgMainPic->hide();
    ++CurrentPicIndex;
    // Pending is cleared before loading, because LoadThisPic decodes differently while a new
    // picture is pending.
    SetPending(false);
    picSavePicture->hide();
    LoadThisPic(filPics.FullPath(CurrentPicIndex));
    ShowPositionText();
    CentreMainPic();
}

void PictureOrganiser::imgPrev_MouseUp()
{
    if (!Browsing) return ShowChooseSetFirst();
    // Stops at the first picture. The steps that follow mirror imgNext_MouseUp, with the pending
    // state cleared before the load for the same reason.
    if (CurrentPicIndex <= 0) return;
    imgMainPic->hide();
    --CurrentPicIndex;
    SetPending(false);
    picSavePicture->hide();
    LoadThisPic(filPics.FullPath(CurrentPicIndex));
    ShowPositionText();
    CentreMainPic();
}

// Shows a file in the picture area and keeps its image in picGetPicSize, with the size it is
// fitted by in m_heldSize. Returns false, after a message, when the file cannot be decoded.
bool PictureOrganiser::LoadThisPic(const QString& path)
{
    imgMainPic->hide();
    const QString clean = CleanPath(path);
    // The path and the name label are set before loading, so both name the file even when the load
    // fails.
    CurrentPicPath = clean;
    lblPicName->setText(clean);

    // A browsed picture is only shown, so it is decoded at the size it is shown at; a new
    // one may be saved, so it is read whole.
    const bool pending = NewPicturePending();
    const LoadedPicture loaded = LoadPictureFile(clean, pending ? QSize() : QSize(DisplayWidth, DisplayHeight));
    if (!loaded.ok()) {
        // No picture shows under the name of one that cannot be shown.
        imgMainPic->clear();
        imgMainPic->resize(DisplayWidth, DisplayHeight);
        imgMainPic->hide();
        // Refreshing drops a file that has vanished from the list. The message tells a missing
        // file apart from an unreadable one and from a pending one.
        filPics.Refresh();
        CentreMainPic();
        StdMessageBox(CannotShowPictureMessage(clean, !QFileInfo::exists(clean), pending), MsgIcon::Exclamation,
                      CannotShowPictureTitle());
        return false;
    }

    picSortSmallPic.fill(Qt::white);
    // A pending picture under the canvas bounds is centred on the white canvas and held at canvas
    // size, so a dropped 300 x 200 picture is held as 600 x 425. Any other picture is flattened
    // onto white and held at its loaded size.
    if (pending && NeedsCanvas(loaded.size)) {
        picSortSmallPic = PutOnCanvas(loaded.image);
        picGetPicSize = picSortSmallPic;
        m_heldSize = picGetPicSize.size();
    } else {
        picGetPicSize = OnWhite(loaded.image);
        m_heldSize = loaded.size;
    }
    // The label is first reset to the full display size, because ReSizePic fits the picture inside
    // the label's current size.
    imgMainPic->resize(DisplayWidth, DisplayHeight);
    ReSizePic(imgMainPic);
    return true;
}

// Fits m_heldSize into the label's current box with the free function ::ReSizePic. The label is
// hidden while its size and pixmap change. Callers reset the label to display size first, or the
// box would be the last fitted size.
void PictureOrganiser::ReSizePic(QLabel* display)
{
    const QSize box = display->size();
    display->hide();
    display->resize(::ReSizePic(box, m_heldSize));
    display->setPixmap(QPixmap::fromImage(picGetPicSize));
    display->show();
}

// Centres the label within the display-sized area whose corner Form_Load recorded. A label 450
// wide gets Half(150) = 75 added to the left edge.
void PictureOrganiser::CentreMainPic()
{
    imgMainPic->move(Half(DisplayWidth - imgMainPic->width()) + MainPicLeft,
                     Half(DisplayHeight - imgMainPic->height()) + MainPicTop);
}

// Dropping and pasting.

void PictureOrganiser::dragEnterEvent(QDragEnterEvent* e)
{
    // Every drag is accepted as a copy whatever it carries. DropFiles then decides what it can
    // use.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void PictureOrganiser::dragMoveEvent(QDragMoveEvent* e)
{
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

// The drop is accepted before its content is looked at, so even an unusable drop counts as
// handled.
void PictureOrganiser::dropEvent(QDropEvent* e)
{
    e->setDropAction(Qt::CopyAction);
    e->accept();
    DropFiles(e->mimeData());
}

// Serves two jobs. Drag and drop on the picture label goes to the window's own handlers and is
// consumed. Key presses in the two name boxes that IsRefusedKey matches are swallowed. Everything
// else goes on as usual.
bool PictureOrganiser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgMainPic) {
        switch (event->type()) {
        case QEvent::DragEnter: dragEnterEvent(static_cast<QDragEnterEvent*>(event)); return true;
        case QEvent::DragMove: dragMoveEvent(static_cast<QDragMoveEvent*>(event)); return true;
        case QEvent::Drop: dropEvent(static_cast<QDropEvent*>(event)); return true;
        default: break;
        }
    }
    if ((watched == txtSaveFilename || watched == txtNewSet) && event->type() == QEvent::KeyPress &&
        IsRefusedKey(static_cast<QKeyEvent*>(event))) {
        return true;   // the key has no effect
    }
    return QWidget::eventFilter(watched, event);
}

// Brings in a dropped file as a pending new picture to be saved into the browsed set.
void PictureOrganiser::DropFiles(const QMimeData* data)
{
    if (!Browsing) return ShowChooseSetFirst();
    QString file;
    if (data && data->hasUrls()) {
        // Only the first URL is used, and only when it is a local file. Dropping several files
        // brings in just the first one.
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) file = urls.first().toLocalFile();
    }
    // Text, remote URLs and anything with no URL all end here.
    if (file.isEmpty()) {
        StdMessageBox(tr("Sorry, we couldn't use that file. Possibly it wasn't a graphic file-type we could "
                                     "recognise (.bmp, .gif, .jpg) or the program had problems handling it. "),
                      MsgIcon::Exclamation, tr("You tried to drag in a file..."));
        QApplication::restoreOverrideCursor();
        return;
    }
    // The state from before the drop is kept, so a failed load can put it back.
    const bool wasPending = NewPicturePending();
    const QString shownPath = CurrentPicPath, shownName = lblPicName->text(), shownNumber = lblPicNumber->text();
    // Pending is set before loading, so LoadThisPic reads the file whole and may put it on the
    // canvas.
    SetPending(true);
    if (!LoadThisPic(file)) {
        // Nothing new came in. A picture dropped or pasted before stays the new one; the
        // folder's own picture shown before is never offered as a "new" one to save.
        if (wasPending) {
            CurrentPicPath = shownPath;
            lblPicName->setText(shownName);
            lblPicNumber->setText(shownNumber);
            imgMainPic->resize(DisplayWidth, DisplayHeight);
            ReSizePic(imgMainPic);
            CentreMainPic();
        } else {
            SetPending(false);
            ShowFolderPictureAgain();
        }
        return;
    }
    // Not one of the set's pictures until it is saved, so no place in the set is shown.
    lblPicNumber->setText(tr("Dragged picture file"));
    CentreMainPic();
}

// Reloads the folder's picture after a failed drop, with the list refreshed in case files changed.
void PictureOrganiser::ShowFolderPictureAgain()
{
    filPics.Refresh();
    if (filPics.ListCount() == 0) {
        ShowFolderPicture();
        return;
    }
    // The index is clamped to the new list: 5 pictures and index 7 gives 4. An empty folder was
    // already sent to the empty state above.
    CurrentPicIndex = qint16(qBound(0, int(CurrentPicIndex), filPics.ListCount() - 1));
    LoadThisPic(filPics.FullPath(CurrentPicIndex));
    ShowPositionText();
    CentreMainPic();
}

void PictureOrganiser::imgPaste_MouseUp()
{
    if (!Browsing) return ShowChooseSetFirst();
    imgMainPic->hide();
    lblPicName->setText(tr("From clipboard"));
    // Qt offers the clipboard's picture whatever image format its owner holds it in.
    const QImage pasted = QGuiApplication::clipboard()->image();
    // On failure the picture area stays hidden with "From clipboard" showing, and the pending
    // state is left unchanged.
    if (pasted.isNull()) {
        StdMessageBox(tr("Fablewick editor was unable to load a picture from the clipboard. This may be "
                                     "because there was no picture on the clipboard. Try copying your source picture "
                                     "again. "),
                      MsgIcon::Exclamation, tr("Clipboard problem"));
        return;
    }
    // Unlike a drop, the pasted image is flattened onto white before the size test.
    picSortSmallPic.fill(Qt::white);
    const QImage flat = OnWhite(pasted);
    if (NeedsCanvas(flat.size())) {
        picSortSmallPic = PutOnCanvas(flat);
        picGetPicSize = picSortSmallPic;
    } else {
        picGetPicSize = flat;
    }
    // Here the held size is always that of the image kept, whether it is the canvas or the pasted
    // picture itself.
    m_heldSize = picGetPicSize.size();
    imgMainPic->resize(DisplayWidth, DisplayHeight);
    ReSizePic(imgMainPic);
    // Pending is set only after the picture is shown. Nothing is read from the disc here, so the
    // order does not affect decoding as it does for a drop.
    SetPending(true);
    // Not one of the set's pictures until it is saved: no place among them is shown.
    lblPicNumber->setText(tr("Pasted picture"));
    CentreMainPic();
}

// Saving a new picture.

void PictureOrganiser::imgSavePics_MouseUp()
{
    // Opens the save panel over the picture, with the first free numbered name already filled in.
    if (!Browsing) return ShowChooseSetFirst();
    picSavePicture->show();
    picSavePicture->raise();
    imgOK_Save->showUp();
    imgBack_no_save->showUp();
    txtSaveFilename->setFocus();
    // Sets SuggestedPicName, which is empty when every numbered name is taken.
    NextFreePicName();
    txtSaveFilename->setText(SuggestedPicName);
}

void PictureOrganiser::NextFreePicName() { SuggestedPicName = ::NextFreePicName(BrowsedFolder()); }

// Checks the typed name, then writes picGetPicSize either as a JPEG or as a bitmap. Any failure
// leaves the panel open, so another name or format can be tried.
void PictureOrganiser::imgOK_Save_MouseUp()
{
    imgOK_Save->showUp();
    const QString name = txtSaveFilename->text();
    const QString problem = NameProblem(name);
    if (!problem.isEmpty()) {
        StdMessageBox(problem, MsgIcon::Exclamation, tr("Picture name problem"));
        txtSaveFilename->setFocus();
        return;
    }
    const QString stem = BrowsedFolder() + QLatin1Char('/') + name;
    // The JPEG path reports its own problems inside SaveJpegFile. The bitmap path reports them
    // here.
    if (chkSaveJpg->isChecked()) {
        if (!SaveJpegFile(CleanPath(stem + QStringLiteral(".jpg")))) return;   // said so; the panel stays
    } else {
        const QString path = CleanPath(stem + QStringLiteral(".bmp"));
        const QString failure = SavePictureAsBitmap(picGetPicSize, path);
        if (!failure.isEmpty()) {
            StdMessageBox(tr("Fablewick could not save the picture as %1 (%2).").arg(path, failure),
                          MsgIcon::Exclamation, tr("Picture not saved"));
            return;
        }
    }
    // The refreshed list now counts the new file. The new picture stays on screen and stays
    // pending, so it can be saved again under another name.
    filPics.Refresh();
    lblPicNumber->setText(tr("Picture added"));
    picSavePicture->hide();
}

bool PictureOrganiser::SaveJpegFile(const QString& path)
{
    const int result = SavePictureAsJpegSilent(picGetPicSize, path, 100);
    const QString problems = JpegProblemList(result);
    // An empty problem list from JpegProblemList means the save succeeded.
    if (problems.isEmpty()) return true;
    StdMessageBox(tr("Error Returned\r\r") + problems);
    return false;
}

void PictureOrganiser::imgBack_no_save_MouseUp()
{
    imgBack_no_save->showUp();
    picSavePicture->hide();
}

// Removing and restoring.

void PictureOrganiser::imgDeletePic_MouseUp()
{
    if (!Browsing) return ShowChooseSetFirst();
    DeletePic();
}

void PictureOrganiser::imgRestorePics_MouseUp()
{
    if (!Browsing) return ShowChooseSetFirst();
    RestorePics();
}

// Moves the shown picture into the hidden subfolder rather than deleting it.
void PictureOrganiser::DeletePic()
{
    // A pending new picture is not in the folder, so there is nothing to remove.
    if (NewPicturePending()) return;
    const QString folder = BrowsedFolder();
    const QString hidden = HiddenFolderOf(folder);
    // The hidden folder is made first, so the move has somewhere to go.
    if (!ItemExists(hidden)) MakeAnyDirectory(hidden);
    filPics.Refresh();
    // Two pictures or more are needed, so removing one never leaves the folder empty.
    if (filPics.ListCount() < 2) {
        MyMessageBox(tr("Delete Pictures Problem"), tr("You must have at least one picture in a folder."),
                     false, false, true);
        return;
    }
    // The picture on screen is the one removed, found by its name: files added to the
    // folder since it was shown move the others' places in the list.
    const int shown = filPics.Names().indexOf(QFileInfo(CurrentPicPath).fileName());
    // Refused when the shown file is not in the listed folder, for example after the folder
    // changed on the disc. The view is then reloaded at the clamped index.
    if (CurrentPicPath.isEmpty() || QFileInfo(CurrentPicPath).path() != filPics.Path() || shown < 0) {
        MyMessageBox(tr("Delete Pictures Problem"),
                     tr("The picture shown is no longer in this folder, so nothing was removed."), false,
                     false, true);
        if (filPics.ListCount() > 0) {
            CurrentPicIndex = qint16(qBound(0, int(CurrentPicIndex), filPics.ListCount() - 1));
            LoadThisPic(filPics.FullPath(CurrentPicIndex));
            ShowPositionText();
            CentreMainPic();
        }
        return;
    }
    // A name already taken in the hidden folder gets a duplicate name drawn with Rnd.
    const MoveOutcome moved = MoveKeepingName(filPics.FullPath(shown), hidden, &Rnd);
    if (!moved.ok) {
        ReportError(moved.errorNumber, moved.description, QStringLiteral("DeletePic"), kForm);
        return;
    }
    filPics.Refresh();
    // The next picture takes the removed one's place. Removing the last of 4 pictures, at index 3,
    // shows the new last picture, at index 2.
    CurrentPicIndex = qint16(qMin(shown, filPics.ListCount() - 1));
    LoadThisPic(filPics.FullPath(CurrentPicIndex));
    ShowPositionText();
    CentreMainPic();
}

// Brings back every hidden file, then shows the set from its first picture.
void PictureOrganiser::RestorePics()
{
    const QString folder = BrowsedFolder();
    if (!ItemExists(HiddenFolderOf(folder))) return;
    const MoveOutcome restored = RestoreHidden(folder, &Rnd);
    // A failed move is reported, but the list is still refreshed, so files moved before the
    // failure show up.
    if (!restored.ok) ReportError(restored.errorNumber, restored.description, QStringLiteral("RestorePics"), kForm);
    filPics.Refresh();
    // Nothing is loaded when the folder is still empty.
    if (filPics.ListCount() == 0) return;
    LoadThisPic(filPics.FullPath(0));
    CurrentPicIndex = 0;
    ShowPositionText();
    CentreMainPic();
}

// Creating a set.

void PictureOrganiser::imgNewSet_MouseUp()
{
    imgNewSet->showUp();
    txtNewSet->clear();
    picNewSet->show();
    picNewSet->raise();
    txtNewSet->setFocus();
}

// Creates a folder for the new set under dirPics, then lists it, selects it and browses it.
void PictureOrganiser::imgNewSet_OK_MouseUp()
{
    imgNewSet_OK->showUp();
    const QString name = txtNewSet->text();
    // An empty name does nothing at all here, before NameProblem would report it.
    if (name.isEmpty()) return;
    const QString problem = NameProblem(name);
    if (!problem.isEmpty()) {
        StdMessageBox(problem, MsgIcon::Exclamation, tr("Picture set name problem"));
        txtNewSet->setFocus();
        return;
    }
    if (!ItemExists(dirPics)) {
        ShowSetsFolderMissing();
        return;
    }
    const QString folder = CleanPath(dirPics + QLatin1Char('/') + name + PictureSetSuffix);
    // Success is judged by whether the folder is there afterwards, so a set that already exists
    // under this name is simply opened.
    MakeAnyDirectory(folder + QLatin1Char('/'));
    if (!QFileInfo(folder).isDir()) {
        StdMessageBox(tr("Fablewick could not create the folder %1 for the new picture set. Please try another name.")
                          .arg(folder),
                      MsgIcon::Exclamation, tr("Picture set name problem"));
        return;
    }
    ListPicSets();
    // The new set is selected with signals blocked, so the selection does not browse it.
    // BrowseFolder below does that once.
    const QList<QListWidgetItem*> found = lstCurrentStoryPicFolders->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty()) {
        const QSignalBlocker quiet(lstCurrentStoryPicFolders);
        lstCurrentStoryPicFolders->setCurrentItem(found.first());
    }
    BrowseFolder(folder, name);
    picNewSet->hide();
}

void PictureOrganiser::imgBack_NoNewSet_MouseUp()
{
    imgBack_NoNewSet->showUp();
    picNewSet->hide();
}

// Creates the organiser window centred on the screen through ShowOne, and returns ShowOne's
// answer.
bool ShowBrowsPics()
{
    return ShowOne<PictureOrganiser>([] {
        auto* window = new PictureOrganiser;
        CentreOnScreen(window);
        return window;
    });
}
