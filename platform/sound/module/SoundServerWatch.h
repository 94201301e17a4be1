#pragma once
// Whether the sound server is there, from the server's own answers. Qt's audio classes
// wait without a limit for the server when they start a stream, and do not report a
// server that went away under a recording: the sound device keeps a small connection of
// its own to learn both. A server that refuses the connection, or drops it, is gone; a
// slow one (a busy machine) is only waiting, never taken for gone.
#include <memory>

class SoundServerWatch {
public:
    enum class State { Waiting, Ready, Gone };
    SoundServerWatch();   // begins connecting
    ~SoundServerWatch();
    SoundServerWatch(const SoundServerWatch&) = delete;
    SoundServerWatch& operator=(const SoundServerWatch&) = delete;
    // Lets the connection move on, waiting at most waitMs for the server to answer or
    // fail; the state then. A ready server that goes away reads Gone from then on.
    State poll(int waitMs = 0);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
