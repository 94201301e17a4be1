#pragma once
// The storybook: a PDF with a cover (the story's name and its first picture), the typing
// kept with the story on the pages after it, then each picture on a page of its own in
// the order it appears. Laid out for A4 or US Letter.
#include "export/ExportStory.h"
#include "export/Exporter.h"

// Writes the storybook to pdfPath. Answers an empty text, or what went wrong.
QString WriteStorybook(const StoryForExport& story, const QString& pdfPath, PaperSize paper,
                       const ExportProgress& progress);

// "Picture one", "Picture twenty-three": a picture's number as a child would write it.
QString PictureCaption(int number);
