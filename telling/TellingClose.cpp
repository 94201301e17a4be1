/*
 * The panel showing decides first, then whether recording started, then the early-end option.
 */
#include "telling/TellingClose.h"

TellingClose WhatTellingCloseDoes(bool panelShows, bool recordingStarted, bool canEndEarly)
{
    if (panelShows) return TellingClose::BackToMenu;
    if (!recordingStarted) return TellingClose::Discard;
    return canEndEarly ? TellingClose::AskToStop : TellingClose::KeepTelling;
}
