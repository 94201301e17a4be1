#pragma once
// The one thread on which every sound object of the program lives: Qt Multimedia's
// sources and sinks, the players and the recording device. Qt keeps a single connection
// to the sound server for the whole process, which it tears down and makes again when
// the server goes and comes back; used from two threads at once it corrupts memory. So
// the screens never touch it: they ask the objects here and wait for the answer, or read
// what those objects last published.
#include <functional>

class QObject;

namespace SoundThread {
// An object living on the sound thread (started at first use); null once the thread has
// ended, as the application goes.
QObject* home();
bool isCurrent();
// Runs the work on the sound thread and returns when it is done (at once when called
// there). False, and nothing run, once the thread has ended.
bool run(const std::function<void()>& work);
// Runs the work on the sound thread later.
void post(std::function<void()> work);
// Called on the sound thread as the application goes, before the thread ends, last
// registered first: what lives there is let go while Qt's audio is still there.
void atEnd(std::function<void()> last);
}
