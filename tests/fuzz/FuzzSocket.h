#pragma once
// A connected socket pair whose far end has sent the fuzz input and closed its sending side, so a
// reader on the near end sees exactly the input and then the end of the stream.

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace KestrelFuzz {
class CFedSocket
{
public:
    // Inputs are cut at kMaxInput or where the socket buffer is full (the sender never blocks).
    static constexpr size_t kMaxInput = 64 * 1024;

    CFedSocket(const uint8_t* data, size_t size)
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds) != 0)
        {
            m_fds[0] = m_fds[1] = -1;
            return;
        }
        int buffer = 1024 * 1024;
        ::setsockopt(m_fds[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer));
        ::setsockopt(m_fds[0], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));
        size = size > kMaxInput ? kMaxInput : size;
        size_t done = 0;
        while (done < size)
        {
            ssize_t n = ::send(m_fds[1], data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0)
            {
                break;
            }
            done += static_cast<size_t>(n);
        }
        ::shutdown(m_fds[1], SHUT_WR);
    }
    ~CFedSocket()
    {
        for (int fd : m_fds)
        {
            if (fd >= 0)
            {
                ::close(fd);
            }
        }
    }
    CFedSocket(const CFedSocket&) = delete;
    CFedSocket& operator=(const CFedSocket&) = delete;

    bool Ok() const { return m_fds[0] >= 0; }
    // The reading end; the caller may hand it to an object that closes it (then Release it).
    int Fd() const { return m_fds[0]; }
    void Release() { m_fds[0] = -1; }

private:
    int m_fds[2];
};
}  // namespace KestrelFuzz
