#pragma once
// The speeds the typing screen offers, from half speed to one and a half in steps a
// child can tell apart, and the speed each user chose last time, kept in the user's own
// settings (not the school's options file: two pupils on one machine each keep theirs).
#include <QList>
#include <QString>

namespace TypingSpeed {
// The steps, slowest first; Normal is the step of 1.
const QList<double>& Steps();
int NormalStep();
// The step nearest to a speed.
int StepOf(double speed);
// The word shown under a step: "Normal" for 1, else the fraction ("½", "1¼"...).
QString StepLabel(int step);

// The file that keeps the user's choices, in the user's configuration folder.
QString SettingsFile();
// The speed this user chose last time; normal when none was kept or it cannot be read.
double Remembered();
// Keeps the speed for this user; false when it could not be written.
bool Remember(double speed);
}
