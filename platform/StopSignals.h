#pragma once
// Being asked to stop from outside (Ctrl+C, or SIGTERM from a service manager or a
// shutdown) while batch work runs: the request is noted, the work stops at its next step
// and tidies up, and the program then ends as that signal would have ended it.
// Catches SIGINT and SIGTERM from now on.
void CatchStopSignals();
// The signal caught, or 0 when none was.
int StopSignalCaught();
// Ends the program by the signal caught, as if it had not been caught.
[[noreturn]] void EndByStopSignal();
