#include "export/ExportStory.h"
#include "story/StoryHandle.h"
#include "platform/modFiling.h"
#include "story/PlaybackState.h"
#include "story/StoryFolder.h"
#include "story/StoryTiming.h"
#include "story/TypingFiles.h"
#include "platform/sound/WaveFile.h"
#include "story/StoryList.h"
#include "story/StoryPicture.h"

#include <QFileInfo>
#include <QCoreApplication>

QList<PictureMoment> PictureSchedule(const QStringList& picturePaths, const QStringList& timingEntries,
                                    qint64 lengthMs)
{
    QList<PictureMoment> shown;
    if (picturePaths.isEmpty()) return shown;   // no first picture: the schedule never starts
    shown.append({picturePaths.first(), 0});
    PlaybackState state;
    state.TimingEntries = timingEntries;
    for (int i = 1; i <= state.ChangeCount(); ++i) {
        const qint64 moment = state.ChangeMs(i);
        // After the recording's end nothing more is seen; a story with fewer pictures
        // than times keeps its last picture.
        if (moment >= lengthMs || i >= picturePaths.size()) break;
        // Two pictures due at the same moment: only the later one is ever on screen.
        if (shown.last().startMs == moment) shown.removeLast();
        shown.append({picturePaths.at(i), moment});
    }
    return shown;
}

StoryForExport ReadStoryForExport(const QString& storyFolder)
{
    StoryForExport story;
    story.folder = CleanPath(storyFolder);
    while (story.folder.size() > 1 && story.folder.endsWith(QLatin1Char('/'))) story.folder.chop(1);
    story.name = StoryNameOf(story.folder);
    // What counts as a story is what every story list shows: a link, a file or a hidden
    // folder in its place is refused, never followed.
    const auto refuse = [&](const char* why) {
        story.problem = QCoreApplication::translate("ExportStory", why).arg(story.folder);
        return story;
    };
    switch (StoryFolderAt(story.folder)) {
    case StoryFolderKind::Story: break;
    case StoryFolderKind::Missing: return refuse(QT_TRANSLATE_NOOP("ExportStory", "There is no story folder at %1."));
    case StoryFolderKind::Link:
        return refuse(QT_TRANSLATE_NOOP("ExportStory", "%1 is a link, not a story folder: name the story folder itself."));
    case StoryFolderKind::NotAFolder:
        return refuse(QT_TRANSLATE_NOOP("ExportStory", "%1 is a file, not a story folder."));
    case StoryFolderKind::Hidden:
        return refuse(QT_TRANSLATE_NOOP("ExportStory", "%1 is a hidden folder, not a story: a story's folder name does not begin with a dot."));
    case StoryFolderKind::OtherName:
        return refuse(QT_TRANSLATE_NOOP("ExportStory", "%1 is not a story: a story's folder name ends in \".story\"."));
    }
    const TimingRead timing = ReadTimingFile(CleanPath(story.folder + QStringLiteral("/timing")));
    if (!timing.ok()) {
        story.problem = timing.problem == TimingRead::Problem::Missing
                            ? QCoreApplication::translate("ExportStory", "The story \"%1\" has no timing information.").arg(story.name)
                            : QCoreApplication::translate("ExportStory", "The story \"%1\" could not be read (%2).").arg(story.name, timing.description);
        return story;
    }
    const QStringList recordings = StoryRecordings(story.folder);
    if (!recordings.isEmpty()) {
        const QString path = CleanPath(story.folder + QLatin1Char('/') + recordings.first());
        const WaveFileInfo wave = ReadWaveFileInfo(OpenStoryFile(path).fd());
        if (wave.valid && wave.frames > 0) {
            story.recordingPath = path;
            story.lengthMs = wave.durationMs();
        }
    }
    QStringList pictures;
    for (const QString& name : StoryPictures(story.folder)) pictures << CleanPath(story.folder + QLatin1Char('/') + name);
    // Without a recording (a storybook can still be made) every change time counts: they
    // are whole seconds that fit 16 bits.
    const qint64 scheduleLength = story.lengthMs > 0 ? story.lengthMs : qint64(32768) * 1000;
    story.shown = PictureSchedule(pictures, timing.entries, scheduleLength);
    // A picture that cannot be read (damaged, or not a plain file of the story: a link
    // planted there is never followed) is named to the teacher, not passed over in silence.
    for (const PictureMoment& moment : std::as_const(story.shown))
        if (!LoadStoryPicture(moment.path, QSize(16, 16)).ok()) story.notRead << QFileInfo(moment.path).fileName();
    story.typing = KeptTyping(story.folder);
    return story;
}
