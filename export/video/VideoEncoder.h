#pragma once
// The module that encodes a story's video with FFmpeg (libfablewick-video.so), loaded by
// the program when a video is first made. Its one entry point, found by name:
//   FablewickEncodeVideo(story, recordingFd, mp4Path, progress, pictureOf, answer)
// writes the MP4 file and sets answer to an empty text, or to what went wrong. The
// recording comes open for reading at its start (through its story folder's handle) and
// stays the caller's.
#include "export/ExportStory.h"
#include "export/ExportVideo.h"
#include "export/Exporter.h"

#include <QImage>
#include <functional>

// A story picture as a whole video frame (FrameSize); an empty path: the bare background.
// withTitle: the story's name drawn over it, as the first seconds of the video show it.
using VideoPicture = std::function<QImage(const QString& path, bool withTitle)>;

using EncodeVideoEntry = void (*)(const StoryForExport& story, int recordingFd, const QString& mp4Path,
                                  const ExportProgress& progress, const VideoPicture& pictureOf, QString& answer);

QString EncodeVideo(const StoryForExport& story, int recordingFd, const QString& mp4Path,
                    const ExportProgress& progress, const VideoPicture& pictureOf);
