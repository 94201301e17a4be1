#pragma once
// The names the organiser gives to pictures and picture sets.
#include <QString>

// The first free six-digit name 000000, 000010, 000020 ... 032760 for which the folder
// holds neither a .bmp nor a .jpg file; empty text when every one is taken.
QString NextFreePicName(const QString& folder);

// Why a typed name cannot be used for a picture or a set, in plain words; empty text when
// it can. A name never leaves the folder it is meant for: separators, "." and "..", and
// names starting with a full stop (which the desktop hides) are refused.
QString NameProblem(const QString& name);

// The name a moved file takes when its own name is taken at the destination:
// "duplicate " + the whole part of r x 2000 + the name (r in [0, 1)).
QString DuplicateName(const QString& name, float r);
