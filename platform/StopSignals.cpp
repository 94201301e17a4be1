/*
 * Records the stop signal in an atomic that only the handler writes, and ends the program by
 * re-raising it with the default action.
 */
#include "platform/StopSignals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <signal.h>
#include <unistd.h>

namespace {
std::atomic<int> caught{0};

void Note(int signal) { caught.store(signal); }
}

void CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignalCaught() { return caught.load(); }

void EndByStopSignal()
{
    const int signal = caught.load();
    // With no signal caught, the program simply exits with status 1.
    if (signal == 0) std::_Exit(1);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    ::raise(signal);
    // Reached only if the default action did not end the process.
    std::_Exit(128 + signal);
}
