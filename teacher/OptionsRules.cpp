#include "teacher/OptionsRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString MinutesText(int parts, int partsPerMinute, const QLocale& locale)
{
    // Quarters and halves are exact in binary, so the shortest form has no stray digits.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(double(parts) / partsPerMinute, 'g', QLocale::FloatingPointShortest);
}

qint32 BgrValue(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return qint32(rgb.red()) | (qint32(rgb.green()) << 8) | (qint32(rgb.blue()) << 16);
}

qint16 WholePoints(qreal points)
{
    const double whole = std::nearbyint(points);   // the default rounding mode: halves to even
    return qint16(std::clamp(whole, 1.0, double(std::numeric_limits<qint16>::max())));
}
