/*
 * A modal dialog takes a name for a finished story, and it closes only once the story is saved.
 * Typing is filtered as it happens. The finished button, Enter and the desktop's close button all
 * lead to imgFinished_MouseUp, which sorts the name with CheckStoryName. Depending on the result
 * it explains the problem, asks about overwriting through ReplaceStory, or saves through DoSave.
 * m_saved gates leaving: closeEvent ignores a close until it is set, and reject does nothing.
 * After a second failed save, the pupil may keep the story under the name it was already given.
 * NameStory runs the dialog with exec and reports Saved.
 */
#include "telling/NamingScreen.h"
#include "widgets/DesktopClose.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "widgets/ImageButton.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "widgets/ArtCache.h"
#include "story/StoryNaming.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

NamingScreen::NamingScreen(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNameStory"));
    setWindowTitle(QStringLiteral("Fablewick"));
    setModal(true);
    setFixedSize(265, 169);

    imgBackground = new QLabel(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    // The background is set after setFixedSize, so rect() and size() are the final ones and the
    // art covers the whole dialog.
    imgBackground->setGeometry(rect());
    imgBackground->setScaledContents(true);
    imgBackground->setPixmap(ArtCache::Picture(QStringLiteral("bg_naming"), size()));

    Label1 = new QLabel(tr("Give your story a name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title = FwFont(QStringLiteral("Comic Sans MS"), 14.25);
    title.setBold(true);
    Label1->setFont(title);
    // The title has a translucent background, so the art shows behind it.
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(Tw(360), Tw(120));
    Label1->adjustSize();

    txtStoryName = new QLineEdit(this);
    txtStoryName->setObjectName(QStringLiteral("txtStoryName"));
    txtStoryName->setGeometry(TwRect(240, 600, 3495, 495));
    txtStoryName->setFont(FwFont(QStringLiteral("MS Sans Serif"), 13.5));
    txtStoryName->setAccessibleName(tr("Give your story a name"));
    lblNameTip = new QLabel(this);
    lblNameTip->setObjectName(QStringLiteral("lblNameTip"));
    lblNameTip->setGeometry(12, 122, 241, 40);
    lblNameTip->setAlignment(Qt::AlignCenter);
    lblNameTip->setWordWrap(true);
    lblNameTip->setFont(FwFont(QStringLiteral("Comic Sans MS"), 10, true));
    lblNameTip->setStyleSheet(QStringLiteral("color: rgb(150, 0, 0); background: rgba(255, 255, 255, 170); "
                                             "border-radius: 6px;"));
    lblNameTip->hide();
    // A refused character typed (or pasted) has no effect, and the pupil is told why.
    connect(txtStoryName, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = FilterStoryName(text);
        if (kept == text) return;
        const QString note = RefusedCharactersNote(text, m_refusedTold);
        lblNameTip->setText(note);
        lblNameTip->show();
        txtStoryName->setAccessibleDescription(note);
        // The cursor moves back by the number of characters removed. For example, "ab?" with the
        // cursor at 3 becomes "ab" with the cursor at 2. qMax keeps the cursor from going below 0.
        const int cursor = txtStoryName->cursorPosition() - int(text.size() - kept.size());
        txtStoryName->setText(kept);
        txtStoryName->setCursorPosition(qMax(0, cursor));
    });

    imgFinished = new ImageButton(this, QStringLiteral("imgFinished"));
    imgFinished->setGeometry(TwRect(1200, 1320, 1575, 450));
    imgFinished->setPictures(ArtCache::Picture(QStringLiteral("imgFinishedUP"), imgFinished->size()),
                             ArtCache::Picture(QStringLiteral("imgFinishedDOWN"), imgFinished->size()));
    connect(imgFinished, &ImageButton::activated, this, &NamingScreen::imgFinished_MouseUp);

    txtStoryName->setFocus();
}

void NamingScreen::imgFinished_MouseUp()
{
    const QString name = txtStoryName->text();
    // An empty name does nothing, and the screen stays open.
    switch (CheckStoryName(name)) {
    case NameCheck::Empty:
        return;
    case NameCheck::Refused:
        MyMessageBox(tr("Try another name"), RefusedNameMessage(), false, false, true);
        return;
    case NameCheck::BeingTold:
        MyMessageBox(tr("Try another name"), BeingToldMessage(), false, false, true);
        return;
    case NameCheck::Taken:
        // A taken name is saved only when the overwrite is confirmed and the old story is removed.
        if (!ReplaceStory(name)) return;
        break;
    case NameCheck::OwnFolder:
    case NameCheck::Free:
        break;
    }
    DoSave(name);
}

bool NamingScreen::ReplaceStory(const QString& name)
{
    const QString folder = StoryFolderForName(name);
    for (;;) {
        // The story's fingerprint is taken before the question, so that after the answer the code
        // can tell whether the folder changed.
        const QString asked = StoryFolderFingerprint(folder);
        MyMessageBox(OverwriteTitle(), OverwriteMessage(), true, true, false);
        // A result of 0 is Yes. Any other answer leaves the old story untouched.
        if (MessageBoxResult != 0) return false;
        // Another program may have saved, or begun telling, under that name meanwhile.
        switch (CheckStoryName(name)) {
        case NameCheck::Taken: break;
        case NameCheck::BeingTold:
            MyMessageBox(tr("Try another name"), BeingToldMessage(), false, false, true);
            return false;
        default: return true;   // gone meanwhile: nothing to replace
        }
        // The Yes was for the story that was there when asked, not for a newer one.
        if (StoryFolderFingerprint(folder) != asked) continue;
        const NamingResult removed = RemoveExistingStory(folder);
        if (!removed.ok) {
            MyMessageBox(tr("Try another name"), removed.message, false, false, true);
            return false;
        }
        return true;
    }
}

bool NamingScreen::DoSave(const QString& name)
{
    const NamingResult saved = DoSaveFiles(name);
    if (!saved.ok) {
        StdMessageBox(saved.message);
        // The screen stays with the typed name. After a second failure the pupil may also
        // go on with the story kept under its first name.
        if (++m_failures >= 2) {
            MyMessageBox(tr("Keep your story?"),
                         tr("Fablewick could not give your story that name. Click Yes to keep it "
                                        "under the name Fablewick gave it, or No to try another name."),
                         true, true, false);
            // Here, as in the message's wording, a result of 0 is Yes.
            if (MessageBoxResult == 0) {
                KeepStoryUnderRandomName();
                m_saved = true;
                // m_saved is set before accept, so closeEvent lets the dialog close and Saved
                // reports true.
                accept();
                return true;
            }
        }
        return false;
    }
    m_saved = true;
    accept();
    return true;
}

void NamingScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        // Enter is handled here directly, so it always runs the finished button's checks.
        imgFinished_MouseUp();
        return;
    }
    QDialog::keyPressEvent(e);
}

void NamingScreen::closeEvent(QCloseEvent* e)
{
    // The desktop's close button is the finished button: the story is kept under the name
    // typed, and with none typed the pupil is told what to do.
    if (!m_saved && SendDesktopCloseTo(e, this, [this] { DesktopClose(); })) return;
    if (!m_saved) {
        // The close is refused, and the dialog stays open until the story is saved.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void NamingScreen::DesktopClose()
{
    if (CheckStoryName(txtStoryName->text()) == NameCheck::Empty) {
        MyMessageBox(NameFirstTitle(), NameFirstMessage(), false, false, true);
        txtStoryName->setFocus();
        return;
    }
    imgFinished_MouseUp();
}

bool NameStory(QWidget* owner)
{
    NamingScreen screen(owner);
    CentreOnScreen(&screen);
    // exec blocks until accept. The screen lives on the stack, so Saved is read before it goes
    // away.
    screen.exec();
    return screen.Saved();
}
