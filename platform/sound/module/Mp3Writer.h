#pragma once
// The recording as MP3 for the web export (see WriteMp3 in ExportWeb.h).
#include <QString>
#include <functional>

QString WriteMp3File(const QString& wavePath, const QString& mp3Path, const std::function<bool(int percent)>& progress);
// The same from a recording already open for reading at its start; fd stays the caller's.
QString WriteMp3File(int waveFd, const QString& mp3Path, const std::function<bool(int percent)>& progress);
