/*
 * Runs one export per story folder into a shared target folder and turns the collected outcomes
 * into the message shown afterwards. ExportStories passes each story's progress to the batch
 * callback along with the story's index. BatchSummary counts the outcomes whose result is ok and
 * lists, by story name, each problem and each set of pictures that were not read.
 */
#include "export/ExportBatch.h"
#include "story/StoryFolder.h"
#include <QCoreApplication>

QList<BatchOutcome> ExportStories(const QStringList& storyFolders, const QString& toFolder, ExportKind kind,
                                  PaperSize paper, const BatchProgress& progress)
{
    QList<BatchOutcome> outcomes;
    bool stopped = false;
    for (int i = 0; i < storyFolders.size() && !stopped; ++i) {
        BatchOutcome outcome;
        outcome.story = StoryNameOf(storyFolders.at(i));
        // Once the callback answers false, stopped stays true: this story's export is told to stop
        // and the loop ends, but the stopped story's outcome is still appended at the next line.
        outcome.result = ExportStoryAs({storyFolders.at(i), toFolder, kind, paper}, [&](int percent) {
            if (progress && !progress(i, percent)) stopped = true;
            return !stopped;
        });
        outcomes << outcome;
    }
    return outcomes;
}

QString BatchSummary(const QList<BatchOutcome>& outcomes, const QString& toFolder)
{
    int made = 0;
    QStringList problems, missing;
    for (const BatchOutcome& o : outcomes) {
        if (o.result.ok()) ++made;
        else problems << QStringLiteral("%1: %2").arg(o.story, o.result.problem);
        if (o.result.ok() && !o.result.picturesNotRead.isEmpty())
            missing << QStringLiteral("%1: %2").arg(o.story, PicturesNotReadText(o.result.picturesNotRead));
    }
    QString text = made == 1 ? QCoreApplication::translate("ExportBatch", "1 story was exported to %1.").arg(toFolder)
                             : QCoreApplication::translate("ExportBatch", "%1 stories were exported to %2.").arg(made).arg(toFolder);
    if (!missing.isEmpty()) text += QStringLiteral("\n\n") + missing.join(QLatin1Char('\n'));
    if (!problems.isEmpty()) text += QCoreApplication::translate("ExportBatch", "\n\nNot exported:\n") + problems.join(QLatin1Char('\n'));
    return text;
}
