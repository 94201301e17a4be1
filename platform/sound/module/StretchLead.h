#pragma once
// Where in the file the sound that the time-stretcher gives out comes from. SoundTouch
// gives out, for each frame, sound from about (frames given out) x tempo into the file,
// plus a lead of its own that depends on the tempo and the rate (some 30 ms of the file at
// half speed, a little behind at one and a half). The playing position counts it, so the
// pictures stay with the sound at every speed. The lead is measured once per rate and
// tempo, by passing a run of clicks through a stretcher set up as the player's is.

// The lead in frames of the file (negative: behind).
double StretchLeadFrames(int rate, double tempo);
