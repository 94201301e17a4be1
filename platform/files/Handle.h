#pragma once
// An open file or folder descriptor that is closed when it goes.
#include <QString>
#include <utility>

class Handle {
public:
    Handle() = default;
    explicit Handle(int fd) : m_fd(fd) {}
    Handle(Handle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    int fd() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }
    void reset(int fd = -1);
    // Gives the descriptor to whoever closes it from now on (a library that takes it).
    int release() { return std::exchange(m_fd, -1); }
    // Closes now; false when the close reports an error (a network file system may report
    // a failed write only then).
    bool close();

private:
    int m_fd = -1;
};

// Opens a folder, following links on the way to it (the caller chose that path).
Handle OpenFolder(const QString& path);
// Opens the folder name inside the open folder, never through a link: a link, a file or a
// missing name leaves the handle closed (errno says why).
Handle OpenFolderAt(int parentFd, const QByteArray& name);
