#pragma once
// Exporting several stories in one go (the teacher's "Export..."), and what the teacher
// is told afterwards.
#include "export/Exporter.h"

#include <QList>
#include <QStringList>

struct BatchOutcome {
    QString story;        // the story's name
    ExportResult result;
};

// Told the story being exported (from 0) and how far it has gone; false stops the batch.
using BatchProgress = std::function<bool(int storyIndex, int percent)>;

// Exports each story folder in turn into the same folder. A story that fails does not
// stop the others; stopping leaves the stories done so far.
QList<BatchOutcome> ExportStories(const QStringList& storyFolders, const QString& toFolder, ExportKind kind,
                                  PaperSize paper, const BatchProgress& progress = {});

// The message for the teacher: what was made where, and each story that could not be.
QString BatchSummary(const QList<BatchOutcome>& outcomes, const QString& toFolder);
