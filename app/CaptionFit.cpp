/*
 * Shrinks a button's font a quarter point at a time until the caption fits the button's width less
 * 12 pixels, never going below smallestPoints. A caption that is still too wide is cut short with
 * an ellipsis, and the whole caption goes into the tooltip and accessible name when they are
 * empty.
 */
#include "app/CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>

void FitCaption(QAbstractButton* button, double smallestPoints)
{
    const QString caption = button->text();
    // The frame and padding the style draws around a push button's words.
    const int room = button->width() - 12;
    QFont font = button->font();
    // From 12 points with the default of 7, at most 20 steps bring the font down to exactly 7.0.
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(caption) <= room; };
    while (!fits() && font.pointSizeF() - 0.25 >= smallestPoints) font.setPointSizeF(font.pointSizeF() - 0.25);
    button->setFont(font);
    if (fits()) return;
    button->setText(QFontMetrics(font).elidedText(caption, Qt::ElideRight, room));
    if (button->toolTip().isEmpty()) button->setToolTip(caption);
    if (button->accessibleName().isEmpty()) button->setAccessibleName(caption);
}
