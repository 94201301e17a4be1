/*
 * Registers fallback families for three font families the screens ask for, tried in order when a
 * family is not installed. FwFont builds a font from a family, a point size and boldness.
 */
#include "app/Fonts.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont FwFont(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    // The size is set as a real number, so fractional sizes such as 14.25 are kept.
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
