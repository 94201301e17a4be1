#pragma once
// Whether the sound server is there. Prompts and playback ask first, so that a server
// that stopped answering never holds the program.

// True when the server answers within the time given.
bool SoundServerResponds(int timeoutMs = 1500);
