/*
 * Shows a read-only window with the kinds of story, loaded from an RTF file into a QTextEdit while
 * the window is built. Form_Load reads the file with a width limit for pictures. When no readable
 * text comes out, it shows a fixed apology instead; when the reading stopped early, it adds a note
 * at the end. A one-pixel, read-only line edit holds the focus: the event filter hands it any
 * focus the text box gets, and its accessible description carries the document's plain text for a
 * screen reader. Escape closes the window, which deletes itself on close.
 */
#include "app/StoryTypesScreen.h"
#include "formats/Language.h"
#include "widgets/EscapeKey.h"
#include "widgets/Fonts.h"
#include "formats/Globals.h"
#include "formats/RtfReader.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Units.h"
#include "platform/modFiling.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>

StoryTypesScreen::StoryTypesScreen(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListstorytypes"));
    setWindowTitle(tr("Fablewick - Kinds of story"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Tw(12645), Tw(7665));

    // The small box that takes the focus, so the document itself is never typed into.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // A frameless one-pixel box in the corner can hold the focus without being seen.
    Text1->setGeometry(0, 0, 1, 1);
    Text1->setFrame(false);
    Text1->setReadOnly(true);
    // Where the focus rests while the document shows: read as the document, by its title.
    Text1->setAccessibleName(tr("Kinds of story"));

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(TwRect(120, 120, 12375, 7455));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The text box's focus events reach eventFilter, which passes the focus on to Text1.
    RichTextBox1->installEventFilter(this);

    // Form_Load measures the box's width to limit pictures, so the geometry above must be set
    // before it runs.
    Form_Load();
    CentreOnOwner(this, owner);
    OnEscape(this, [this] { close(); });
}

QString StoryTypesScreen::DocumentPath()
{
    return CleanPath(Language::LocalFile(ApplicationFolder, QStringLiteral("storytypelist.rtf")));
}

QString StoryTypesScreen::UnavailableText()
{
    return tr("Sorry, the list of the kinds of story can't be shown just now. "
                          "Please ask your teacher to have a look at it.");
}

QString StoryTypesScreen::DamagedNote()
{
    return tr("(Sorry, the rest of this page could not be read.)");
}

QString StoryTypesScreen::TooLongNote()
{
    return tr("(Sorry, this page is too long to show all of it.)");
}

void StoryTypesScreen::Form_Load()
{
    QTextDocument* doc = RichTextBox1->document();
    // Pictures wider than the box are made as wide as its page, so no one has to scroll sideways.
    const int widest = RichTextBox1->width() - 2 * RichTextBox1->frameWidth() - 2 * int(doc->documentMargin()) -
                       RichTextBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // qMax keeps the limit at 16 pixels or more, even when the frame, margins and scroll bar take
    // up the whole width.
    const RtfReadResult result = ReadRtfFile(DocumentPath(), doc, qMax(widest, 16));
    if (!result.hasText) {
        // Clears whatever the reader left (spaces only, say) before the apology goes in.
        doc->clear();
        RichTextBox1->setCurrentFont(FwFont(QStringLiteral("Comic Sans MS"), 14));
        RichTextBox1->setPlainText(UnavailableText());
        Text1->setAccessibleDescription(doc->toPlainText());
        return;
    }
    // Some text came out, but the reading did not reach the end. A note in a paragraph of its own
    // says why: too long when cutShort is set, damaged otherwise.
    if (!result.complete) {
        QTextCursor end(doc);
        end.movePosition(QTextCursor::End);
        // Empty formats keep the note from taking on the last paragraph's formatting.
        end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        end.insertText(result.cutShort ? TooLongNote() : DamagedNote());
    }
    RichTextBox1->moveCursor(QTextCursor::Start);
    Text1->setAccessibleDescription(doc->toPlainText());   // what a screen reader reads on
}

bool StoryTypesScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter's result is returned, so the text box still gets the focus event after
    // handing the focus on.
    if (watched == RichTextBox1 && event->type() == QEvent::FocusIn) Text1->setFocus(Qt::OtherFocusReason);
    return QWidget::eventFilter(watched, event);
}
