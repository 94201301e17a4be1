#include "story/StoryManagement.h"
#include "platform/modFiling.h"
#include "story/StoryRemoval.h"
#include "story/TellingMark.h"

#include <cerrno>
#include <QCoreApplication>

QString StoryFolderPath(const QString& savedStoriesFolder, const QString& name)
{
    return CleanPath(savedStoriesFolder + QLatin1Char('/') + name + QStringLiteral(".story"));
}

QString StoryBeingToldMessage() { return QCoreApplication::translate("StoryManagement", "Someone is telling this story right now, so it cannot be deleted. Please try again when they have finished."); }

std::optional<DeleteProblem> DeleteStoryFolder(const QString& path)
{
    // Anyone who may write the saved stories folder can put a link there, or swap the
    // story for one while it is being deleted: the removal works through a handle on the
    // folder itself and never leaves it. The program's own notes go with the story.
    // A story being told now keeps its folder; a mark left by a telling that stopped long
    // ago goes with the story.
    if (IsBeingTold(path)) return DeleteProblem{0, {}, StoryBeingToldMessage(), {}};
    // Whole or not at all: a story that cannot be removed entirely keeps every file.
    const StoryRemoval removal = RemoveStoryWhole(path);
    if (removal.ok() || removal.error == ENOENT) return std::nullopt;
    if (removal.error == EACCES || removal.error == EPERM || removal.error == EROFS)
        return DeleteProblem{70, QCoreApplication::translate("StoryManagement", "Permission denied"), {}, removal.reason};
    return DeleteProblem{75, QCoreApplication::translate("StoryManagement", "Path/File access error"), {}, removal.reason};
}
