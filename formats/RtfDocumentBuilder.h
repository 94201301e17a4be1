#pragma once
// Puts what the RTF reader finds into a QTextDocument: runs of text, paragraphs, tables
// (as QTextTable) and pictures, within limits that keep a huge or absurd document fast
// and small.
#include <QColor>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>

class QTextDocument;
class QTextTable;

// A table cell as its row's definition gives it (\cellx and the words before it).
struct RtfCellDef {
    int rightTwips = 0;                         // its right edge
    bool borders[4] = {false, false, false, false};   // top, left, bottom, right
    std::optional<QColor> shading;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignTop;
};

// A table row's definition (\trowd up to its cells).
struct RtfRowDef {
    QList<RtfCellDef> cells;
    int leftTwips = 0;
    int gapTwips = 0;                     // half the space between cells
    int paddingTwips[4] = {-1, -1, -1, -1};   // cell padding (top, left, bottom, right), when given
    Qt::Alignment alignment = Qt::AlignLeft;
    std::optional<QColor> borderColour;
};

class RtfDocumentBuilder {
public:
    RtfDocumentBuilder(QTextDocument* document, int widestPicture);

    // The definition of the row being read; the reader fills it in.
    RtfRowDef row;

    void Text(const QString& text, const QTextCharFormat& format, bool inTable);
    // A PNG or JPEG picture; `goal` is the size asked for in pixels (empty: its own).
    void Picture(const QByteArray& data, const QSizeF& goal, bool inTable);
    // Ends a paragraph: `format` is the one ending, `next` the character format after it.
    void Paragraph(const QTextBlockFormat& format, const QTextCharFormat& next, bool inTable);
    void Cell(const QTextBlockFormat& format);
    void Row();
    // Gives the last paragraph its format and leaves any table.
    void Finish(const QTextBlockFormat& format);

    // Whether a paragraph ending now would be left out, being one empty paragraph too many:
    // such a paragraph needs no formats worked out.
    bool DropsEmptyParagraph() const;

    // Something to show came out: text other than spaces and bullets, or a picture.
    bool HasContent() const { return m_hasContent; }
    // The document reached the most this program shows; the rest is left out.
    bool Full() const { return m_full; }

private:
    void Place(bool inTable);
    void StartTable();
    void StartRow();
    void EnterCell();
    void LeaveTable();
    qreal Padding(int side) const;
    void BreakPendingLine();
    bool Count(qsizetype characters, int blocks);

    QTextDocument* m_document;
    QTextCursor m_cursor;
    int m_widestPicture;
    bool m_hasContent = false;
    bool m_full = false;
    bool m_blockEmpty = true;   // nothing yet in the paragraph being written
    int m_emptyRun = 0;         // empty paragraphs in a row just before it
    qsizetype m_characters = 0;
    int m_blocks = 0;
    int m_pictures = 0;
    qint64 m_pictureBytes = 0;   // of the pictures shown, decoded

    QTextTable* m_table = nullptr;
    int m_tableRow = 0;
    int m_tableRows = 0;         // rows of the current table that have begun
    int m_column = 0;
    bool m_cellEntered = false;  // the cursor is in the cell at m_column
    bool m_rowEnded = true;      // the next content in the table starts a row
    bool m_lineInCell = false;   // a paragraph ended in the cell: more text starts a new line
    QTextBlockFormat m_cellBlock;   // the format of the paragraph that ended in the cell
    QList<RtfCellDef> m_rowCells;   // the cells of the row being filled
};
