#pragma once
// The playback screen's plain background colour (0x00BBGGRR), behind its pictures; the
// exports show the pictures on it too.
#include <QtGlobal>

constexpr quint32 PlaybackScreenColour = 0x00C0FFC0;
