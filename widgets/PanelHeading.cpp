#include "widgets/PanelHeading.h"

#include <QFontMetrics>
#include <QLabel>

void PlaceBetweenCornerStars(QLabel* heading, int top, int height)
{
    // The art is drawn 305 pixels wide with its stars ending 26 pixels in from each side.
    const int panel = heading->parentWidget()->width();
    const int clear = (26 * panel + 304) / 305;
    const QRect place(clear, top, panel - 2 * clear, height);
    QFont font = heading->font();
    while (font.pointSizeF() > 8 && QFontMetrics(font).horizontalAdvance(heading->text()) > place.width())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    heading->setFont(font);
    heading->setGeometry(place);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}
