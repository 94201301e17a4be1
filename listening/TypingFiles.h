#pragma once
// The files a typed story goes into: the text file the pupil saves through the save
// dialog, and the copy of the typing kept in the story's own folder so that nothing
// typed is lost when the program stops. Both are plain UTF-8 text with CR LF line ends,
// written beside the old file and renamed over it (whole or not at all).
#include <QString>

// Writes the text and one CR LF after it. False when the file could not be written.
bool WriteTypingFile(const QString& path, const QString& text);

// The kept typing of a story: the story's name + ".txt" in its folder. It matches none
// of the patterns of the recording or the pictures, and a file is not a story folder.
QString KeptTypingPath(const QString& storyFolder);

// Keeps the text with the story. Never creates the story folder: a folder that has gone
// (renamed or removed meanwhile) gets nothing. False when nothing could be written.
bool KeepTyping(const QString& storyFolder, const QString& text);

// The typing kept with the story; empty when there is none.
QString KeptTyping(const QString& storyFolder);
