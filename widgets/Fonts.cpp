#include "widgets/Fonts.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    // Metric-compatible fonts first, so texts keep the widths the screens were laid out
    // for; DejaVu only where those are missing.
    const auto sub = [](const char* family, QStringList with) {
        with << QStringLiteral("DejaVu Sans");
        QFont::insertSubstitutions(QLatin1String(family), with);
    };
    sub("MS Sans Serif", {QStringLiteral("Liberation Sans")});
    sub("Comic Sans MS", {QStringLiteral("Comic Neue")});
    sub("Arial", {QStringLiteral("Liberation Sans")});
    sub("Helvetica", {QStringLiteral("Liberation Sans")});
    sub("Times New Roman", {QStringLiteral("Liberation Serif")});
    sub("Courier New", {QStringLiteral("Liberation Mono")});
    sub("Calibri", {QStringLiteral("Carlito")});
    sub("Cambria", {QStringLiteral("Caladea")});
}

QFont FwFont(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
