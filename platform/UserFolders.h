#pragma once
#include <QString>

// The user's documents folder ("My Documents").
constexpr qint32 CSIDL_PERSONAL = 5;

// The path of a special folder, ending in "/"; empty text when there is none. The
// documents folder is created when it does not exist yet.
QString GetSpecialFolder(qint32 id);

// Where a user keeps their own pictures, options and stories when the installation has
// no shared admin folder and its application folder cannot be written: the user's data
// folder (XDG), no trailing "/".
QString PersonalAdminFolder();
