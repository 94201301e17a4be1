/*
 * Owns one descriptor, with -1 meaning none. It is closed by reset, by move-assignment over it and
 * on destruction.
 */
#include "platform/files/Handle.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

Handle& Handle::operator=(Handle&& other) noexcept
{
    if (this != &other) reset(std::exchange(other.m_fd, -1));
    return *this;
}

void Handle::reset(int fd)
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
}

bool Handle::close()
{
    // The handle is emptied before closing, so it never closes the same descriptor twice, even
    // after a failed close.
    const int fd = std::exchange(m_fd, -1);
    return fd < 0 || ::close(fd) == 0;
}

Handle OpenFolder(const QString& path)
{
    return Handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Handle OpenFolderAt(int parentFd, const QByteArray& name)
{
    return Handle(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}
