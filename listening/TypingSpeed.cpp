/*
 * Keeps the five speed steps, maps any speed to the nearest step, and stores the chosen step per
 * user in an INI file under the generic configuration folder. Reading and writing both round to a
 * step, so a value stored here is always one of the five.
 */
#include "listening/TypingSpeed.h"

#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <QCoreApplication>

namespace TypingSpeed {

const QList<double>& Steps()
{
    static const QList<double> steps{0.5, 0.75, 1.0, 1.25, 1.5};
    return steps;
}

int NormalStep() { return int(Steps().indexOf(1.0)); }

// Ties keep the step found first, starting from Normal: 0.875 is as near 0.75 as 1.0, so it gives
// Normal. NaN or infinity also gives Normal.
int StepOf(double speed)
{
    int best = NormalStep();
    if (!std::isfinite(speed)) return best;
    for (int i = 0; i < Steps().size(); ++i)
        if (std::abs(Steps().at(i) - speed) < std::abs(Steps().at(best) - speed)) best = i;
    return best;
}

QString StepLabel(int step)
{
    const QStringList labels{QStringLiteral("\u00BD"), QStringLiteral("\u00BE"), QCoreApplication::translate("TypingSpeed", "Normal"),
                                    QStringLiteral("1\u00BC"), QStringLiteral("1\u00BD")};
    return labels.value(step);
}

QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Fablewick/listening.ini");
}

double Remembered()
{
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    bool ok = false;
    const double speed = settings.value(QStringLiteral("typing/speed")).toDouble(&ok);
    return ok ? Steps().at(StepOf(speed)) : 1.0;
}

bool Remember(double speed)
{
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("typing/speed"), Steps().at(StepOf(speed)));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
}
