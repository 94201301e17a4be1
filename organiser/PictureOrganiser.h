#pragma once
// The picture organiser: a teacher browses the picture sets, the symbols and the endings
// one picture at a time, adds pictures by dropping or pasting them, removes and restores
// pictures and creates new sets.
#include "formats/PictureFolders.h"

#include <QImage>
#include <QWidget>

class ImageButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;

class PictureOrganiser : public QWidget {
    Q_OBJECT
public:
    explicit PictureOrganiser(QWidget* parent = nullptr);

    // Choosing what to browse.
    QLabel* Label7;
    QListWidget* lstCurrentStoryPicFolders;
    QLabel* Label8;
    ImageButton* imgBrowseSym;
    ImageButton* imgBrowseEnds;
    QLabel* Label5;
    QLabel* lblCurrentPicSet;
    QLabel* Label9;
    ImageButton* imgOpenSelected;
    ImageButton* imgOpenAll;

    // The display area and stepping through the pictures.
    QLabel* Label6;
    QFrame* Shape5;
    QLabel* imgMainPic;
    ImageButton* imgPrev;
    ImageButton* imgNext;
    QLabel* lblPicNumber;
    QLabel* lblPicName;
    ImageButton* imgDeletePic;
    ImageButton* imgRestorePics;
    QLabel* Label10;
    ImageButton* imgPaste;
    ImageButton* imgSavePics;
    ImageButton* imgNewSet;

    // The save panel.
    QFrame* picSavePicture;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* txtSaveFilename;
    QCheckBox* chkSaveJpg;
    ImageButton* imgOK_Save;
    ImageButton* imgBack_no_save;

    // The new set panel.
    QFrame* picNewSet;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtNewSet;
    ImageButton* imgNewSet_OK;
    ImageButton* imgBack_NoNewSet;

    // The folder lists behind the screen and the pictures it holds.
    QString dirPics;              // the picture-sets folder whose sets are listed
    PictureFileList filPics;      // the pictures of the browsed folder
    QImage picGetPicSize;         // the picture being shown (a small new one on its canvas)
    QImage picSortSmallPic;       // the white canvas for small new pictures

    // The screen's state.
    bool Browsing = false;
    qint16 CurrentPicIndex = 0;
    QString CurrentPicPath;
    qint16 MainPicTop = 0;
    qint16 MainPicLeft = 0;
    QString SuggestedPicName;

    // A new picture is pending while the save button is enabled.
    bool NewPicturePending() const;

    // Routines of the screen.
    bool LoadThisPic(const QString& path);
    void ReSizePic(QLabel* display);
    void CentreMainPic();
    void ListPicSets();
    void ShowChooseSetFirst();
    void ShowFolderPicture();
    // The browsed folder's picture at CurrentPicIndex again, with the list re-read.
    void ShowFolderPictureAgain();
    void NextFreePicName();
    // False (and said so) when the file could not be written.
    bool SaveJpegFile(const QString& path);
    void DeletePic();
    void RestorePics();

    // What the teacher does.
    void lstCurrentStoryPicFolders_Click();
    void imgBrowseSym_MouseUp();
    void imgBrowseEnds_MouseUp();
    void imgOpenSelected_MouseUp();
    void imgOpenAll_MouseUp();
    void imgNext_MouseUp();
    void imgPrev_MouseUp();
    void imgPaste_MouseUp();
    void imgSavePics_MouseUp();
    void imgOK_Save_MouseUp();
    void imgBack_no_save_MouseUp();
    void imgDeletePic_MouseUp();
    void imgRestorePics_MouseUp();
    void imgNewSet_MouseUp();
    void imgNewSet_OK_MouseUp();
    void imgBack_NoNewSet_MouseUp();
    // A drop on the window or on the picture: both do the same.
    void DropFiles(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ShowSetsFolderMissing();
    void BuildSavePanel();
    void BuildNewSetPanel();
    void BrowseFolder(const QString& folder, const QString& caption);
    void SetPending(bool pending);
    void ShowPositionText();
    // The folder a new picture is saved into: the browsed one.
    QString BrowsedFolder() const { return filPics.Path(); }

    QSize m_heldSize;   // the full size of the picture held in picGetPicSize
};

// Opens the organiser beside the menu (an open one comes to the front); answers whether
// it shows.
bool ShowBrowsPics();
