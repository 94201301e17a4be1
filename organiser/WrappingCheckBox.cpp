/*
 * Paints the check box as the style's indicator alone, then draws the caption itself with word
 * wrap. The height is sized from that wrapped caption, and a click anywhere toggles the box.
 * Indent keeps the painting and the sizing in step.
 */
#include "organiser/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Cleared so that the style does not draw a single-line caption under the wrapped one.
    option.text.clear();   // the box alone; the caption follows, wrapped
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect textArea = rect().adjusted(Indent(), 0, 0, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

int WrappingCheckBox::Indent() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

int WrappingCheckBox::heightForWidth(int width) const
{
    // The 100000 height only leaves room for any length of caption; qMax(1, ...) keeps the width
    // positive when the widget is narrower than the indent.
    const QRect words = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - Indent()), 100000),
                                                   Qt::AlignLeft | Qt::TextWordWrap, text());
    return qMax(words.height(), style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
