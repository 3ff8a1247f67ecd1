#include "MFNet.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "StreamClient.h"

namespace mfnet {
namespace {
int RemainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

const size_t kReadChunk = 256 * 1024;
}  // namespace

bool WaitFd(int fd, short events, Clock::time_point deadline)
{
    for (;;)
    {
        pollfd p{fd, events, 0};
        int ready = poll(&p, 1, RemainingMs(deadline));
        if (ready > 0)
        {
            return true;
        }
        if (ready == 0 || errno != EINTR)
        {
            return false;
        }
    }
}

int Connect(const char* address, uint16_t port, Clock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (address == nullptr || getaddrinfo(address, service.c_str(), &hints, &found) != 0)
    {
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next)
    {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
        {
            continue;
        }
        int result = connect(fd, a->ai_addr, a->ai_addrlen);
        if (result != 0 && errno == EINPROGRESS && WaitFd(fd, POLLOUT, deadline))
        {
            int error = 0;
            socklen_t length = sizeof(error);
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            result = error == 0 ? 0 : -1;
        }
        if (result != 0)
        {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd >= 0)
    {
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }
    return fd;
}

int SendAll(int fd, const void* data, size_t size, Clock::time_point deadline)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0)
    {
        ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
        {
            bytes += sent;
            size -= static_cast<size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
        {
            return MF_ERR_SEND;
        }
        if (!WaitFd(fd, POLLOUT, deadline))
        {
            return MF_ERR_SEND;
        }
    }
    return MF_NOERROR;
}

int ReceiveAll(int fd, void* data, size_t size, Clock::time_point deadline)
{
    auto* bytes = static_cast<uint8_t*>(data);
    while (size > 0)
    {
        ssize_t got = recv(fd, bytes, size, MSG_DONTWAIT);
        if (got > 0)
        {
            bytes += got;
            size -= static_cast<size_t>(got);
            continue;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
        {
            return MF_ERR_CLOSED;
        }
        if (!WaitFd(fd, POLLIN, deadline))
        {
            return MF_ERR_TIMEOUT;
        }
    }
    return MF_NOERROR;
}

int SendMessage(int fd, uint16_t type, uint32_t requestId, const void* record, uint32_t size,
                Clock::time_point deadline)
{
    mfwire::Header header{mfwire::kMagic, mfwire::kVersion, type, requestId, size};
    iovec parts[2] = {{&header, sizeof(header)}, {const_cast<void*>(record), size}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = size > 0 ? 2 : 1;
    ssize_t sent = sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0)
    {
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
        {
            return MF_ERR_SEND;
        }
        sent = 0;
    }
    // Whatever did not fit goes out piece by piece.
    size_t done = static_cast<size_t>(sent);
    if (done < sizeof(header))
    {
        int error = SendAll(fd, reinterpret_cast<const uint8_t*>(&header) + done, sizeof(header) - done, deadline);
        if (error != MF_NOERROR)
        {
            return error;
        }
        done = sizeof(header);
    }
    done -= sizeof(header);
    return done < size ? SendAll(fd, static_cast<const uint8_t*>(record) + done, size - done, deadline) : MF_NOERROR;
}

bool HeaderValid(const mfwire::Header& header, uint32_t maxLength)
{
    return header.magic == mfwire::kMagic && header.version == mfwire::kVersion && header.length <= maxLength;
}

int CMessageReader::Next(int fd, Clock::time_point deadline, mfwire::Header* header, const uint8_t** record)
{
    const size_t headerSize = sizeof(mfwire::Header);
    for (;;)
    {
        const size_t have = m_end - m_begin;
        if (have >= headerSize)
        {
            std::memcpy(header, m_buffer.data() + m_begin, headerSize);
            if (!HeaderValid(*header, m_maxLength))
            {
                return MF_ERR_DATA;
            }
            const size_t whole = headerSize + header->length;
            if (have >= whole)
            {
                *record = m_buffer.data() + m_begin + headerSize;
                m_begin += whole;
                return MF_NOERROR;
            }
            if (m_buffer.size() - m_begin < whole)
            {
                // Make room: move the partial message to the front, grow for a large one.
                std::memmove(m_buffer.data(), m_buffer.data() + m_begin, have);
                m_begin = 0;
                m_end = have;
                if (m_buffer.size() < whole)
                {
                    m_buffer.resize(whole);
                }
            }
        }
        else if (m_begin > 0)
        {
            std::memmove(m_buffer.data(), m_buffer.data() + m_begin, have);
            m_begin = 0;
            m_end = have;
        }
        if (m_buffer.size() < kReadChunk)
        {
            m_buffer.resize(kReadChunk);
        }
        if (m_end == m_buffer.size())
        {
            m_buffer.resize(m_buffer.size() * 2);
        }
        ssize_t got = recv(fd, m_buffer.data() + m_end, m_buffer.size() - m_end, MSG_DONTWAIT);
        if (got > 0)
        {
            m_end += static_cast<size_t>(got);
            continue;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
        {
            return MF_ERR_CLOSED;
        }
        if (!WaitFd(fd, POLLIN, deadline))
        {
            return MF_ERR_TIMEOUT;
        }
    }
}
}  // namespace mfnet
