#pragma once
// A saved story as the exports read it: the same folder listing, timing reader and
// picture schedule as the listening screens, so a web page, a video or a storybook
// shows each picture from the moment a listener would see it. Everything here only
// reads the story folder.
#include <QList>
#include <QString>
#include <QStringList>

// One picture of the story and the moment it appears.
struct PictureMoment {
    QString path;       // the picture file in the story folder
    qint64 startMs = 0; // when it appears, in milliseconds of the recording
};

struct StoryForExport {
    QString folder;
    QString name;              // the story's name as the lists show it
    QString recordingPath;     // empty when the story has no recording
    qint64 lengthMs = 0;       // the recording's length; 0 without a recording
    QList<PictureMoment> shown; // in the order they appear; the first from 0
    QString typing;            // the typing kept with the story (may be empty)
    QStringList notRead;       // the pictures shown that cannot be read (file names), left out of exports
    QString problem;           // empty when the story could be read
    bool ok() const { return problem.isEmpty(); }
};

// Reads the story folder. A folder that is not a story, or a story without a timing
// file, gives a problem in plain words.
StoryForExport ReadStoryForExport(const QString& storyFolder);

// The pictures shown while a recording of lengthMs plays, the way the listening screens'
// picture schedule shows them: the first picture from the start (when the story has
// one), then each picture from its logged moment, never before an earlier one's; a
// picture due at the same moment as the next is never seen, and when the pictures run
// out the last one stays.
QList<PictureMoment> PictureSchedule(const QStringList& picturePaths, const QStringList& timingEntries,
                                    qint64 lengthMs);
