#pragma once
// The web page: a folder holding index.html, the pictures and the sound as MP3. It plays
// in any browser, opened from the folder or from a school web server: no server code,
// nothing fetched from elsewhere. The pictures change in step with the sound; play,
// pause and a progress bar; the story's name as its title; laid out for phones too.
#include "export/ExportStory.h"
#include "export/Exporter.h"

#include <QList>
#include <QString>

// Writes the page's files into folder (which exists and is empty). Answers an empty
// text, or what went wrong.
QString WriteWebPage(const StoryForExport& story, const QString& folder, const ExportProgress& progress);

// The page itself. pictureFiles are the page's own picture names, one per shown
// picture, relative to the folder. The name and the typing appear as text only.
QByteArray WebPageHtml(const QString& name, const QString& typing, qint64 lengthMs,
                       const QList<qint64>& startsMs, const QStringList& pictureFiles);

// Converts a recording to MP3 (libsndfile, in the sound module). Answers an empty text, or what went wrong.
QString WriteMp3(const QString& wavePath, const QString& mp3Path, const ExportProgress& progress);
