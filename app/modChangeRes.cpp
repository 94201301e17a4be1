#include "app/modChangeRes.h"

// The display switch over XRandR is still to come: for now nothing changes.
qint16 GetColourDepth() { return 0; }
void SetScreenSize(int, int) {}
void SwitchDisplayMode(int, int, int) {}
void RestoreDisplayMode() {}
