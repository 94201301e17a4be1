#pragma once
// Switching the display to 800 by 600 while the program runs, and back at the end.
#include <QtGlobal>

qint16 GetColourDepth();
void SetScreenSize(int width, int height);
void SwitchDisplayMode(int width, int height, int depth);
void RestoreDisplayMode();
