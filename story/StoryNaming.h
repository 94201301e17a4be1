#pragma once
// The file work of naming a story: the characters a name may hold, whether a name is free,
// removing a story the pupil chose to replace, and giving the story folder and its
// recording the story's name. The naming screen shows what these answer; every failure
// leaves the story safe under its random name and the pupil free to try again.
#include <QChar>
#include <QString>
#include <QCoreApplication>

// The characters typing discards: \ / : * ? < > | , and the double quote.
bool IsRefusedNameCharacter(QChar c);
// The text without those characters (what typing or pasting leaves in the name box).
QString FilterStoryName(const QString& text);
// What the naming screen tells a pupil who has typed refused characters: each refused
// character of the text once, in the order typed, added to those already told
// (`told`, as this returns it). Empty while none was typed.
QString RefusedCharactersNote(const QString& text, QString& told);

// CleanPath(Options.SavedStoriesFolder + "/" + name + ".story").
QString StoryFolderForName(const QString& name);

enum class NameCheck {
    Empty,       // nothing typed: nothing happens
    Free,        // no story has this name
    Taken,       // another story has it: ask whether to replace it
    OwnFolder,   // the story's own random folder name: saved in place, nothing removed
    BeingTold,   // another telling is recording into that folder now: never replaced
    Refused,     // the file system cannot hold this name (too long, "." or ".."...)
};
NameCheck CheckStoryName(const QString& name);

// A close of the naming screen with no name typed.
inline QString NameFirstTitle() { return QCoreApplication::translate("StoryNaming", "Give your story a name"); }
inline QString NameFirstMessage() { return QCoreApplication::translate("StoryNaming", "Your story is kept when it has a name. Type a name for it in the box, then press Enter or click the button under the box."); }

// The overwrite question.
inline QString OverwriteTitle() { return QCoreApplication::translate("StoryNaming", "Do you want to overwrite?"); }
inline QString OverwriteMessage() { return QCoreApplication::translate("StoryNaming", "The name you have chosen for your story is already being used. Your current story will replace it. Click "
    "Yes to go on saving, No to go back and choose another name."); }
// Plain words for a name the file system refuses.
QString RefusedNameMessage();
// Plain words for a name whose folder someone is telling a story into right now.
QString BeingToldMessage();

// What a story folder holds now (names, sizes and times of its files, and the folder's
// own time): two equal answers mean nothing in it changed in between.
QString StoryFolderFingerprint(const QString& storyFolder);

struct NamingResult {
    bool ok = false;
    QString message;   // what to show when not ok
};

// Removes the story folder that the pupil chose to replace, with everything in it
// (subfolders too). Refuses anything that is not a story folder in the saved stories
// folder, the story being saved itself, and a folder someone is telling a story into.
NamingResult RemoveExistingStory(const QString& storyFolder);

// DoSave's file work: the recording becomes name + ".wav" and the folder name + ".story";
// CurrentStoryFolder is set to the new folder and TempStoryFolder follows it; the telling
// is over, so the folder's mark goes, and a note says the story was named. Safe to
// call again after a failure: a recording renamed by an earlier try is found again; a
// story with no recording is saved without one. On failure, message is "Error N
// (description) in procedure DoSave of Form frmNameStory" and the story stays where it is.
NamingResult DoSaveFiles(const QString& name);

// The way on when the story cannot be named: it stays saved under its random name and
// becomes CurrentStoryFolder.
void KeepStoryUnderRandomName();
