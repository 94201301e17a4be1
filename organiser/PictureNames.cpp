/*
 * Makes and checks the names given to pictures. NextFreePicName tries numbered stems against both
 * the .bmp and the .jpg extension. NameProblem runs its checks in a fixed order and answers with
 * the first problem found. DuplicateName turns a random fraction into a numbered prefix for a name
 * that is already taken.
 */
#include "organiser/PictureNames.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"

#include <cmath>
#include <QCoreApplication>

QString NextFreePicName(const QString& folder)
{
    // The counter is a 16-bit whole number in steps of ten: 32760 is its last value.
    for (int n = 0; n <= 32760; n += 10) {
        // Pads with zeros to six digits, so 40 gives "000040".
        const QString candidate = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        const QString stem = folder + QLatin1Char('/') + candidate;
        if (!ItemExists(CleanPath(stem + QStringLiteral(".bmp"))) && !ItemExists(CleanPath(stem + QStringLiteral(".jpg"))))
            return candidate;
    }
    return QString();
}

QString NameProblem(const QString& name)
{
    if (name.isEmpty()) return QCoreApplication::translate("PictureNames", "Please type a name first.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("PictureNames", "A name cannot hold the characters / or \\. Please choose another name.");
    if (name.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate("PictureNames", "A name cannot start with a full stop. Please choose another name.");
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("PictureNames", "A name cannot hold control characters. Please choose another name.");
    }
    return QString();
}

QString DuplicateName(const QString& name, float r)
{
    // r = 0.9996 gives floor(1999.2) = 1999. qBound keeps an r outside [0, 1) inside the range, so
    // r = 1.0 gives 1999 and not 2000.
    const int n = static_cast<int>(std::floor(double(r) * 2000.0));
    return QStringLiteral("duplicate %1").arg(qBound(0, n, 1999)) + name;
}
