#pragma once
// Testing that a folder can be written.
#include <QString>

// Creates a file prefix (its first three characters) + hexadecimal digits + ".tmp" in the
// folder, exclusively and never through a link, and removes it again through the same
// folder handle, only if it is still the file that was created. True when the file could
// be created for writing.
bool CanCreateFileIn(const QString& folder, const QString& prefix);
