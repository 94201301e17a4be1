#pragma once
// Removing a story from the saved stories folder, whole or not at all. Everything in it
// goes: its files, whatever pupils planted there (a link loses the link only, never what
// it points to), and the program's own hidden files and folders (marks, notes, claims,
// the typing lock, files left half-made). What the program did not make and cannot tell
// from a story file (a hidden file of another program, a folder inside) stops the removal
// before anything goes. The story is first given a hidden name in the stories folder, so
// no list shows it half-removed and no one writes into it meanwhile; a removal that
// cannot finish gives it its name back.
#include <QByteArray>
#include <QString>

// True for the names of the program's own hidden files and folders in a story folder.
bool IsOwnHiddenStoryName(const QByteArray& name);

struct StoryRemoval {
    int error = 0;        // 0, or the errno of what stopped it
    QString reason;       // plain words when something stopped it
    QByteArray blocking;  // the name that stopped it, when one did
    bool ok() const { return error == 0; }
};

// Removes the story folder at path. A story folder that is itself a link loses the link
// only. ENOENT when nothing has the name.
StoryRemoval RemoveStoryWhole(const QString& storyFolder);
