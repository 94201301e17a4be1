#pragma once
// The storybook: a PDF with a cover (the story's name and its first picture), each
// picture on a page of its own in the order and at the moment it appears, and the
// typing kept with the story on the pages after them. Laid out for A4 or US Letter.
#include "export/ExportStory.h"
#include "export/Exporter.h"

// Writes the storybook to pdfPath. Answers an empty text, or what went wrong.
QString WriteStorybook(const StoryForExport& story, const QString& pdfPath, PaperSize paper,
                       const ExportProgress& progress);

// "0:05", "12:40", "1:02:03": a moment of the recording as people read it.
QString MomentText(qint64 ms);
