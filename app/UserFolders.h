#pragma once
#include <QString>

// The user's documents folder ("My Documents").
constexpr qint32 CSIDL_PERSONAL = 5;

// The path of a special folder, ending in "/"; empty text when there is none.
QString GetSpecialFolder(qint32 id);
