#pragma once
// Removing a folder that others may write in (a story in the shared saved stories folder).
#include <QByteArrayList>
#include <QString>

// Removes the folder's ordinary files and links (hidden ones, whose names start with ".",
// subfolders, pipes and devices are left, except the hidden files named in ownHiddenFiles,
// which the program keeps there for itself) and then the folder itself, which must then be
// empty. Everything happens through a handle on the folder, opened without following a
// link: swapping the folder for a link meanwhile can never make it remove anything
// elsewhere. A folder that is itself a link loses the link only. Files removed before a
// problem stay removed. Answers 0, or the errno of the first problem.
int RemoveFolderWithFiles(const QString& path, const QByteArrayList& ownHiddenFiles = {});
