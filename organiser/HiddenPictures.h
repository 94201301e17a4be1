#pragma once
// Removing a picture into its folder's "hidden" subfolder and bringing removed pictures
// back. Nothing is ever deleted: a name taken at the destination gives a "duplicate" name.
#include <QString>
#include <QStringList>
#include <functional>

// The "hidden" subfolder of a picture folder, with its trailing "/".
QString HiddenFolderOf(const QString& folder);

struct MoveOutcome {
    bool ok = false;
    QString target;          // where the file went (or was meant to go)
    int errorNumber = 0;     // 58 when the name is taken, 75 for any other refusal
    QString description;
};

// Moves the file into the folder under its own name or, when that is taken, under
// DuplicateName(name, random()). An existing file is never replaced.
MoveOutcome MoveKeepingName(const QString& file, const QString& toFolder, const std::function<float()>& random);

// The files that a restore brings back: every file directly in the folder (not only
// pictures), hidden files apart, in name order with letter case ignored.
QStringList FilesToRestore(const QString& hiddenFolder);

// Moves every file of the folder's "hidden" subfolder back into the folder; stops at the
// first move that fails and answers it (ok when everything came back or there was nothing).
MoveOutcome RestoreHidden(const QString& folder, const std::function<float()>& random);
