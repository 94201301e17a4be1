#pragma once
#include <QFont>

// The screens name the fonts they were designed with; these lead Qt to the nearest
// fonts a Linux desktop has. Called once at start.
void InstallFontSubstitutes();

// A font by family and size in points.
QFont FwFont(const QString& family, qreal points, bool bold = false);
