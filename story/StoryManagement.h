#pragma once
// The saved stories as the teacher manages them (story/StoryList.h lists them): their
// folders, and deleting one.
#include <QString>
#include <QStringList>
#include <optional>

// The folder of the named story in a saved stories folder.
QString StoryFolderPath(const QString& savedStoriesFolder, const QString& name);

struct DeleteProblem {
    int number;
    QString description;
    QString plainWords;   // when set, what to tell the teacher instead of an error number
    QString why;          // what kept the story from being removed (it is left whole)
};
// A story someone is telling now is never deleted.
QString StoryBeingToldMessage();

// Deletes a story folder whole or not at all (story/StoryRemoval.h): its files and the
// program's own hidden files and folders go; a hidden file of another program or a folder
// inside keeps the story whole (why says so). A folder someone is telling a story into now
// is left alone (plainWords says so). A story folder that is a symbolic link loses the
// link only, never what it points to; one swapped for a link while it is deleted loses
// nothing outside itself.
std::optional<DeleteProblem> DeleteStoryFolder(const QString& path);
