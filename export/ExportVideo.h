#pragma once
// The video: an MP4 file that phones and video sites play. H.264 pictures at 1280x720,
// each story picture fitted and centred on the playback screen's background colour and
// shown from its moment, the story's name over the first seconds (TitleMs: nothing is
// moved, so the pictures keep their moments with the sound); AAC sound; as long as the
// recording. Made with FFmpeg's
// libraries (libavcodec, libavformat, libswscale, libswresample).
#include "export/ExportStory.h"
#include "export/Exporter.h"

#include <QSize>

namespace VideoFormat {
const QSize FrameSize(1280, 720);
constexpr int FramesPerSecond = 25;
constexpr int SoundRate = 44100;
constexpr qint64 TitleMs = 3000;
}

// Writes the video to mp4Path. Answers an empty text, or what went wrong.
QString WriteVideo(const StoryForExport& story, const QString& mp4Path, const ExportProgress& progress);
