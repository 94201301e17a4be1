#include "widgets/RowHeights.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace {
// A row's text sits this far in from the row's sides, together, and from its top and bottom.
constexpr int RowMargins = 8;
constexpr int RowPadding = 4;
}

int WrappedLinesNeeded(const QStringList& names, const QFontMetrics& metrics, int width)
{
    int lines = 1;
    if (width <= 0) return lines;
    const int spacing = qMax(1, metrics.lineSpacing());
    // Laying out a name's text is the cost of a long list: a name of plain letters whose
    // letters' own widths add up to well within the line fits it (kerning changes such a
    // name's width by a few per cent), and only the others are laid out. Each letter's
    // width is looked up once.
    QHash<char16_t, int> letterWidths;
    const auto surelyFits = [&](const QString& name) {
        int sum = 0;
        for (const QChar c : name) {
            if (c.unicode() >= 0x0300) return false;   // marks and other scripts: laid out
            auto found = letterWidths.constFind(c.unicode());
            if (found == letterWidths.constEnd()) found = letterWidths.insert(c.unicode(), metrics.horizontalAdvance(c));
            sum += *found;
            if (sum * 5 > width * 4) return false;
        }
        return true;
    };
    for (const QString& name : names) {
        if (surelyFits(name)) continue;
        if (metrics.horizontalAdvance(name) <= width) continue;
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, name);
        lines = qMax(lines, (wrapped.height() + spacing - 1) / spacing);
    }
    return lines;
}

RowHeightFit::RowHeightFit(QListWidget* list) : QObject(list), m_list(list)
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

void RowHeightFit::NamesChanged() { Fit(); }

void RowHeightFit::NamesAdded(const QStringList& added)
{
    // Measured afresh when the list's width changed since, or nothing was measured yet.
    if (!m_list->isVisible() || m_fittedWidth != TextWidth() || m_fittedNames.isEmpty()) {
        Fit();
        return;
    }
    const QFontMetrics metrics(m_list->font());
    m_fittedLines = qMax(m_fittedLines, WrappedLinesNeeded(added, metrics, m_fittedWidth));
    m_fittedHeight = m_fittedLines * metrics.lineSpacing() + RowPadding;
    m_fittedNames.clear();
    m_fittedNames.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row) m_fittedNames << m_list->item(row)->text();
    Apply();
}

int RowHeightFit::TextWidth() const
{
    // A scroll bar may come with the rows: room is kept for it, so the rows never wrap anew.
    const int bar = m_list->verticalScrollBar()->isVisible()
                        ? 0
                        : m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    return m_list->viewport()->width() - bar - RowMargins;
}

bool RowHeightFit::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_list && event->type() == QEvent::Show)
        || (watched == m_list->viewport() && event->type() == QEvent::Resize))
        Fit();
    return QObject::eventFilter(watched, event);
}

void RowHeightFit::Fit()
{
    // Hidden, the list's inside has no width of its own yet: measured when it shows.
    if (!m_list->isVisible() || m_list->count() == 0) return;
    const int width = TextWidth();
    QStringList names;
    names.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row) names << m_list->item(row)->text();
    // The same names at the same width are not measured again (the chooser shown again).
    if (width != m_fittedWidth || names != m_fittedNames) {
        const QFontMetrics metrics(m_list->font());
        const int lines = WrappedLinesNeeded(names, metrics, width);
        ++m_measurements;
        m_fittedWidth = width;
        m_fittedNames = std::move(names);
        m_fittedLines = lines;
        m_fittedHeight = lines * metrics.lineSpacing() + RowPadding;
    }
    Apply();
}

void RowHeightFit::Apply()
{
    if (m_list->count() == 0) return;
    const int width = m_fittedWidth;
    // With uniform rows the list takes every row's size from one sample row (Qt takes the
    // last; the first is given it too).
    const QSize hint(width, m_fittedHeight);
    QListWidgetItem* first = m_list->item(0);
    QListWidgetItem* last = m_list->item(m_list->count() - 1);
    if (first->data(Qt::SizeHintRole).toSize() == hint && last->data(Qt::SizeHintRole).toSize() == hint) return;
    first->setData(Qt::SizeHintRole, hint);
    last->setData(Qt::SizeHintRole, hint);
    // A sample row's new size is no new layout to the list; with uniform rows it is cheap.
    m_list->doItemsLayout();
}
