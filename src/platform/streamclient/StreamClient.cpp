#include "StreamClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "MFWire.h"

namespace
{
using Clock = std::chrono::steady_clock;

struct Session
{
    int fd = -1;
    uint32_t nextRequest = 1;
};

int RemainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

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

int ConnectWithin(const char* address, uint16_t port, Clock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(address, service.c_str(), &hints, &found) != 0)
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
    return fd;
}

int SendAll(int fd, const void* data, size_t size, Clock::time_point deadline)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0)
    {
        if (!WaitFd(fd, POLLOUT, deadline))
        {
            return MF_ERR_SEND;
        }
        ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR && errno != EAGAIN)
        {
            return MF_ERR_SEND;
        }
        if (sent > 0)
        {
            bytes += sent;
            size -= static_cast<size_t>(sent);
        }
    }
    return MF_NOERROR;
}

int ReceiveAll(int fd, void* data, size_t size, Clock::time_point deadline)
{
    auto* bytes = static_cast<uint8_t*>(data);
    while (size > 0)
    {
        if (!WaitFd(fd, POLLIN, deadline))
        {
            return MF_ERR_TIMEOUT;
        }
        ssize_t got = recv(fd, bytes, size, 0);
        if (got == 0)
        {
            return MF_ERR_CLOSED;
        }
        if (got < 0 && errno != EINTR && errno != EAGAIN)
        {
            return MF_ERR_CLOSED;
        }
        if (got > 0)
        {
            bytes += got;
            size -= static_cast<size_t>(got);
        }
    }
    return MF_NOERROR;
}

// One request and its answer; the answer's record must have exactly replySize bytes.
int Exchange(Session* session, uint16_t type, const void* request, uint32_t requestSize, uint16_t replyType,
             void* reply, uint32_t replySize)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kMFTimeoutMs);
    mfwire::Header header{mfwire::kMagic, mfwire::kVersion, type, session->nextRequest++, requestSize};
    int error = SendAll(session->fd, &header, sizeof(header), deadline);
    if (error == MF_NOERROR && requestSize > 0)
    {
        error = SendAll(session->fd, request, requestSize, deadline);
    }
    if (error != MF_NOERROR)
    {
        return error;
    }
    mfwire::Header answer{};
    error = ReceiveAll(session->fd, &answer, sizeof(answer), deadline);
    if (error != MF_NOERROR)
    {
        return error;
    }
    if (answer.magic != mfwire::kMagic || answer.version != mfwire::kVersion || answer.type != replyType ||
        answer.requestId != header.requestId || answer.length != replySize)
    {
        return MF_ERR_DATA;
    }
    return ReceiveAll(session->fd, reply, replySize, deadline);
}
}  // namespace

MF_HANDLE MF_ClientInit(const char* address, uint16_t port)
{
    if (address == nullptr || *address == '\0' || port == 0)
    {
        return nullptr;
    }
    int fd = ConnectWithin(address, port, Clock::now() + std::chrono::milliseconds(kMFTimeoutMs));
    if (fd < 0)
    {
        return nullptr;
    }
    auto* session = new Session;
    session->fd = fd;
    return session;
}

int MF_ClientRemoteConfig(MF_HANDLE handle, uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper,
                          uint16_t poolLower, int* error)
{
    int local = 0;
    int* out = error != nullptr ? error : &local;
    if (handle == nullptr)
    {
        *out = MF_ERR_PARAMETER;
        return -1;
    }
    mfwire::RemoteConfigReq request{rtspPort, privatePort, poolUpper, poolLower};
    mfwire::StatusRsp reply{};
    int result = Exchange(static_cast<Session*>(handle), mfwire::MSG_REMOTE_CONFIG_REQ, &request, sizeof(request),
                          mfwire::MSG_REMOTE_CONFIG_RSP, &reply, sizeof(reply));
    if (result == MF_NOERROR)
    {
        result = reply.status;
    }
    *out = result;
    return result == MF_NOERROR ? 0 : -1;
}

int MF_StateQuery(MF_HANDLE handle, int* value1, int* value2, uint16_t* poolLower, uint16_t* poolUpper,
                  uint16_t* rtspPort, int* error)
{
    int local = 0;
    int* out = error != nullptr ? error : &local;
    if (handle == nullptr || poolLower == nullptr || poolUpper == nullptr || rtspPort == nullptr)
    {
        *out = MF_ERR_PARAMETER;
        return -1;
    }
    mfwire::StateQueryRsp reply{};
    int result = Exchange(static_cast<Session*>(handle), mfwire::MSG_STATE_QUERY_REQ, nullptr, 0,
                          mfwire::MSG_STATE_QUERY_RSP, &reply, sizeof(reply));
    if (result == MF_NOERROR)
    {
        result = reply.status;
    }
    *out = result;
    if (result != MF_NOERROR)
    {
        return -1;
    }
    if (value1 != nullptr)
    {
        *value1 = reply.value1;
    }
    if (value2 != nullptr)
    {
        *value2 = reply.value2;
    }
    *poolLower = reply.poolLower;
    *poolUpper = reply.poolUpper;
    *rtspPort = reply.rtspPort;
    return 0;
}

void MF_ClientDestroy(MF_HANDLE handle)
{
    auto* session = static_cast<Session*>(handle);
    if (session == nullptr)
    {
        return;
    }
    close(session->fd);
    delete session;
}
