#pragma once
// Whether the sound server answers. Qt's audio classes wait without a limit for the
// server when they start a stream, so the sound device asks first, with a limit: a server
// that is missing, or has stopped answering, is then treated as no sound at all instead
// of holding the program.
bool SoundServerResponds(int timeoutMs = 1500);
