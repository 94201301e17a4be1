#include "formats/RtfDocumentBuilder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace {
// What the reader shows at most. A real document stays far below each; past them the
// rest is left out, so a damaged or hostile file can neither hang nor swamp the program.
constexpr qsizetype kMostCharacters = 4'000'000;
constexpr int kMostBlocks = 50'000;          // paragraphs and table cells
constexpr int kMostEmptyInARow = 25;         // empty paragraphs one after another
constexpr int kMostRowsPerTable = 500;       // a longer table goes on as a new one
constexpr int kMostColumns = 63;             // as many cells as a row may have
constexpr qint64 kMostPictureBytes = 96LL * 1024 * 1024;   // all shown pictures together, decoded

qreal Pixels(int twips) { return twips / 15.0; }

QList<QTextLength> ColumnWidths(const QList<RtfCellDef>& cells, int leftTwips, int columns)
{
    QList<QTextLength> widths;
    int left = leftTwips;
    for (int i = 0; i < columns; ++i) {
        if (i < cells.size() && cells[i].rightTwips > left) {
            widths << QTextLength(QTextLength::FixedLength, Pixels(cells[i].rightTwips - left));
            left = cells[i].rightTwips;
        } else {
            widths << QTextLength(QTextLength::VariableLength, 0);
        }
    }
    return widths;
}
}

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument* document, int widestPicture)
    : m_document(document), m_cursor(document), m_widestPicture(widestPicture)
{
}

bool RtfDocumentBuilder::Count(qsizetype characters, int blocks)
{
    m_characters += characters;
    m_blocks += blocks;
    if (m_characters > kMostCharacters || m_blocks > kMostBlocks) m_full = true;
    return !m_full;
}

void RtfDocumentBuilder::Text(const QString& text, const QTextCharFormat& format, bool inTable)
{
    if (m_full || text.isEmpty()) return;
    Place(inTable);
    BreakPendingLine();
    if (!Count(text.size(), 0)) return;
    m_cursor.insertText(text, format);
    m_blockEmpty = false;
    if (!m_hasContent) {
        for (QChar ch : text) {
            if (!ch.isSpace() && ch != QChar(0x2022)) {
                m_hasContent = true;
                break;
            }
        }
    }
}

void RtfDocumentBuilder::Picture(const QByteArray& data, const QSizeF& goal, bool inTable)
{
    if (m_full || data.isEmpty()) return;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.isEmpty()) return;
    Place(inTable);

    // Shown at the size the document asks for, made narrower to fit the window (or its
    // table column); decoded at that size, never larger than the picture itself.
    QSizeF shown = goal.isEmpty() ? QSizeF(natural) : goal;
    qreal widest = m_widestPicture > 0 ? m_widestPicture : 0;
    if (inTable && m_table && m_column < m_rowCells.size()) {
        const int left = m_column == 0 ? row.leftTwips : m_rowCells[m_column - 1].rightTwips;
        const qreal column = Pixels(m_rowCells[m_column].rightTwips - left) - Padding(1) - Padding(3);
        if (column > 8 && (widest <= 0 || column < widest)) widest = column;
    }
    if (widest > 0 && shown.width() > widest) shown = QSizeF(widest, shown.height() * widest / shown.width());
    shown = QSizeF(qMax<qreal>(1, shown.width()), qMax<qreal>(1, shown.height()));
    QSize decoded = shown.toSize().expandedTo(QSize(1, 1));
    if (decoded.width() >= natural.width() || decoded.height() >= natural.height()) decoded = natural;
    const qint64 bytes = qint64(decoded.width()) * decoded.height() * 4;
    if (m_pictureBytes + bytes > kMostPictureBytes) return;
    if (decoded != natural) reader.setScaledSize(decoded);
    const QImage image = reader.read();
    if (image.isNull()) return;
    m_pictureBytes += bytes;

    BreakPendingLine();
    const QString name = QStringLiteral("rtf-picture:%1").arg(++m_pictures);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    m_cursor.insertImage(format);
    m_blockEmpty = false;
    m_hasContent = true;
}

void RtfDocumentBuilder::Paragraph(const QTextBlockFormat& format, const QTextCharFormat& next, bool inTable)
{
    if (m_full) return;
    Place(inTable);
    if (m_table) {
        // Inside a cell a paragraph mark starts a new line there, once more text comes:
        // cells whose text ends with one show no empty line.
        BreakPendingLine();
        m_cursor.setBlockFormat(format);
        m_cellBlock = format;
        m_lineInCell = true;
        return;
    }
    if (DropsEmptyParagraph()) return;   // the empty paragraph is written over
    m_cursor.setBlockFormat(format);
    m_emptyRun = m_blockEmpty ? m_emptyRun + 1 : 0;
    if (!Count(0, 1)) return;
    m_cursor.insertBlock(format, next);
    m_blockEmpty = true;
}

bool RtfDocumentBuilder::DropsEmptyParagraph() const
{
    return !m_table && m_blockEmpty && m_emptyRun >= kMostEmptyInARow;
}

void RtfDocumentBuilder::Cell(const QTextBlockFormat& format)
{
    if (m_full) return;
    Place(true);
    if (!m_lineInCell) m_cursor.setBlockFormat(format);
    m_lineInCell = false;
    m_cellEntered = false;
    if (m_column < kMostColumns - 1) ++m_column;
    Count(0, 1);
}

void RtfDocumentBuilder::Row()
{
    if (m_full || !m_table) return;
    m_rowEnded = true;
    m_cellEntered = false;
    m_lineInCell = false;
}

void RtfDocumentBuilder::Finish(const QTextBlockFormat& format)
{
    if (m_table) {
        LeaveTable();
        return;
    }
    if (!m_full) m_cursor.setBlockFormat(format);
}

void RtfDocumentBuilder::Place(bool inTable)
{
    if (inTable) {
        if (!m_table) StartTable();
        else if (m_rowEnded) StartRow();
        if (!m_cellEntered) EnterCell();
    } else if (m_table) {
        LeaveTable();
    }
}

void RtfDocumentBuilder::StartTable()
{
    m_rowCells = row.cells;
    const int columns = int(qBound<qsizetype>(1, m_rowCells.size(), qsizetype(kMostColumns)));
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);   // each cell draws the borders its definition gives
    format.setCellSpacing(0);
    format.setCellPadding(0);   // each cell has its own
    format.setMargin(0);
    format.setAlignment(row.alignment);
    if (row.leftTwips > 0 && row.alignment == Qt::AlignLeft) format.setLeftMargin(Pixels(row.leftTwips));
    format.setColumnWidthConstraints(ColumnWidths(m_rowCells, row.leftTwips, columns));
    // The table takes the place of the empty paragraph it stands in, not a line after it.
    const QTextBlock before = m_cursor.block().previous();
    if (m_blockEmpty && before.isValid() && m_cursor.block().text().isEmpty() &&
        QTextCursor(before).currentFrame() == m_document->rootFrame())
        m_cursor.deletePreviousChar();
    // The layout leaves out a paragraph's space after when a table follows it.
    format.setTopMargin(m_cursor.blockFormat().bottomMargin());
    m_table = m_cursor.insertTable(1, columns, format);
    m_tableRow = 0;
    m_tableRows = 1;
    m_column = 0;
    m_cellEntered = false;
    m_rowEnded = false;
    m_lineInCell = false;
    Count(0, 1);
}

void RtfDocumentBuilder::StartRow()
{
    if (m_tableRows >= kMostRowsPerTable) {
        LeaveTable();
        StartTable();
        return;
    }
    m_rowCells = row.cells;
    m_table->appendRows(1);
    ++m_tableRow;
    ++m_tableRows;
    const int wanted = int(qMin<qsizetype>(m_rowCells.size(), qsizetype(kMostColumns)));
    if (wanted > m_table->columns()) {
        m_table->appendColumns(wanted - m_table->columns());
        QTextTableFormat format = m_table->format();
        format.setColumnWidthConstraints(ColumnWidths(m_rowCells, row.leftTwips, m_table->columns()));
        m_table->setFormat(format);
    }
    m_column = 0;
    m_cellEntered = false;
    m_rowEnded = false;
    m_lineInCell = false;
}

void RtfDocumentBuilder::EnterCell()
{
    if (m_column >= m_table->columns()) {
        m_table->appendColumns(m_column - m_table->columns() + 1);
    }
    QTextTableCell cell = m_table->cellAt(m_tableRow, m_column);
    if (m_column < m_rowCells.size()) {
        const RtfCellDef& def = m_rowCells[m_column];
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        const QBrush line(row.borderColour.value_or(QColor(Qt::black)));
        if (def.borders[0]) { format.setTopBorder(1); format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid); format.setTopBorderBrush(line); }
        if (def.borders[1]) { format.setLeftBorder(1); format.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid); format.setLeftBorderBrush(line); }
        if (def.borders[2]) { format.setBottomBorder(1); format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid); format.setBottomBorderBrush(line); }
        if (def.borders[3]) { format.setRightBorder(1); format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid); format.setRightBorderBrush(line); }
        if (def.shading) format.setBackground(*def.shading);
        format.setVerticalAlignment(def.vertical);
        cell.setFormat(format);
    }
    QTextTableCellFormat padded = cell.format().toTableCellFormat();
    padded.setTopPadding(Padding(0));
    padded.setLeftPadding(Padding(1));
    padded.setBottomPadding(Padding(2));
    padded.setRightPadding(Padding(3));
    cell.setFormat(padded);
    // A cell reached again (more cells than a row may have) takes more text at its end.
    m_cursor = cell.lastCursorPosition();
    m_cellEntered = true;
    m_lineInCell = false;
}

// A cell's padding on one side: as given, or else the row's gap beside the text and
// nothing above and below it, as word processors lay cells out.
qreal RtfDocumentBuilder::Padding(int side) const
{
    if (row.paddingTwips[side] >= 0) return Pixels(row.paddingTwips[side]);
    return side % 2 == 1 ? Pixels(row.gapTwips) : 0;
}

void RtfDocumentBuilder::LeaveTable()
{
    m_cursor.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_blockEmpty = true;
    m_emptyRun = 0;
    m_lineInCell = false;
}

void RtfDocumentBuilder::BreakPendingLine()
{
    if (!m_lineInCell) return;
    m_lineInCell = false;
    if (!Count(0, 1)) return;
    m_cursor.insertBlock(m_cellBlock);
}
