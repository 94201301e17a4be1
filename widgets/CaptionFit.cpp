#include "widgets/CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {
// Smaller until the words fit the room (a function of the font: a check box's box does
// not shrink with its words); whether they fit.
bool Shrink(QWidget* w, const QString& words, const std::function<int(const QFont&)>& room, double smallest)
{
    QFont font = w->font();
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(words) <= room(font); };
    while (!fits() && font.pointSizeF() - 0.25 >= smallest) font.setPointSizeF(font.pointSizeF() - 0.25);
    w->setFont(font);
    return fits();
}

void TellWhole(QWidget* w, const QString& words)
{
    if (w->toolTip().isEmpty()) w->setToolTip(words);
    if (w->accessibleName().isEmpty()) w->setAccessibleName(words);
}
}

void FitCaption(QAbstractButton* button, double smallestPoints)
{
    const QString caption = button->text();
    if (caption.isEmpty()) return;
    // A push button's frame and padding; a check box's or option button's box beside its words.
    const auto room = [button, caption](const QFont& font) {
        if (qobject_cast<QPushButton*>(button)) return button->width() - 12;
        QFont before = button->font();
        button->setFont(font);
        const int overhead = button->sizeHint().width() - QFontMetrics(font).horizontalAdvance(caption);
        button->setFont(before);
        return button->width() - overhead;
    };
    if (Shrink(button, caption, room, smallestPoints)) return;
    button->setText(QFontMetrics(button->font()).elidedText(caption, Qt::ElideRight, room(button->font())));
    TellWhole(button, caption);
}

void FitCaption(QLabel* label, double smallestPoints)
{
    const QString words = label->text();
    if (words.isEmpty() || label->wordWrap()) return;
    const auto room = [label](const QFont&) {
        return label->contentsRect().width() - 2 * label->margin() - label->indent() * (label->indent() > 0);
    };
    if (Shrink(label, words, room, smallestPoints)) return;
    label->setText(QFontMetrics(label->font()).elidedText(words, Qt::ElideRight, room(label->font())));
    TellWhole(label, words);
}
