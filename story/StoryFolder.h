#pragma once
// What the listening screens find in the saved stories folder and in one story folder.
// A story is a folder named story name + ".story" holding its recording (a ".wav"
// file), its numbered pictures and its "timing" file. Everything here only reads.
#include <QString>
#include <QStringList>

// The story's name: the folder's last part less ".story" (the whole last part without it).
QString StoryNameOf(const QString& storyFolder);

// The files directly in a folder whose names match the patterns (case ignored), as a
// file list shows them: hidden files left out, alphabetical with case ignored.
QStringList FilesMatching(const QString& folder, const QStringList& patterns);

// The story's recordings ("*.wav", plain files of one name only): the first one is the
// story's recording.
QStringList StoryRecordings(const QString& storyFolder);
// The story's pictures ("*.gif;*.jpg;*.wmf;*.bmp"), in the order of the telling.
QStringList StoryPictures(const QString& storyFolder);

// Whether the story folder is a folder of its own: reached without a link at its last
// step, and no file. The story list takes some names on trust (story/StoryList.h); a
// story is opened only when this holds.
bool IsStoryFolder(const QString& storyFolder);
