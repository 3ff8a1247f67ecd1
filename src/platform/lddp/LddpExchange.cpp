#include "LddpExchange.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "KXLddp.h"
#include "KXLogin.h"
#include "KXSecureLink.h"
#include "LddpParse.h"
#include "LddpSeal.h"

namespace kxlddp {
namespace {
using Clock = std::chrono::steady_clock;

class CSocket
{
public:
    CSocket() : m_fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~CSocket()
    {
        if (m_fd >= 0)
        {
            close(m_fd);
        }
    }
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

bool SendDatagram(int fd, uint8_t type, uint32_t sequence, const void* payload, size_t size)
{
    uint8_t buffer[lddpwire::kMaxDatagram];
    if (sizeof(lddpwire::Header) + size > sizeof(buffer))
    {
        return false;
    }
    const lddpwire::Header header = lddpwire::MakeHeader(type, sequence, static_cast<uint32_t>(size));
    memcpy(buffer, &header, sizeof(header));
    if (size > 0)
    {
        memcpy(buffer + sizeof(header), payload, size);
    }
    const ssize_t sent = send(fd, buffer, sizeof(header) + size, MSG_NOSIGNAL);
    kxwire::Cleanse(buffer, sizeof(buffer));
    return sent == static_cast<ssize_t>(sizeof(header) + size);
}

// Receives datagrams until accept takes one or the deadline passes; false at the deadline.
template <typename Accept>
bool Receive(int fd, Clock::time_point deadline, Accept accept)
{
    uint8_t buffer[lddpwire::kMaxDatagram + 1];
    for (;;)
    {
        const auto now = Clock::now();
        if (now >= deadline)
        {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        const int ms =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1;
        if (poll(&p, 1, ms) <= 0)
        {
            continue;
        }
        const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        if (n > 0 && accept(buffer, static_cast<size_t>(n)))
        {
            return true;
        }
    }
}

uint32_t Random32()
{
    uint32_t value = 0;
    kxwire::RandomBytes(reinterpret_cast<uint8_t*>(&value), sizeof(value));
    return value;
}
}  // namespace

uint32_t StatusError(uint32_t status)
{
    switch (status)
    {
        case lddpwire::STATUS_OK:
            return LDDP_NOERROR;
        case lddpwire::STATUS_PASSWORD:
        case lddpwire::STATUS_PARAMETER:
        case lddpwire::STATUS_NOT_SUPPORTED:
        case lddpwire::STATUS_FAILED:
        case lddpwire::STATUS_USER_LOCKED:
        case lddpwire::STATUS_NOT_ACTIVATED:
        case lddpwire::STATUS_NO_DEVICE:
        case lddpwire::STATUS_ALREADY_ACTIVE:
        case lddpwire::STATUS_WRONG_CODE:
        case lddpwire::STATUS_WRONG_ANSWER:
            return status;
        default:
            return LDDP_OPERATION_FAILED;
    }
}

uint32_t RunExchange(ExchangeRequest& request, lddpwire::ResultBody* result)
{
    memset(result, 0, sizeof(*result));
    const size_t bodySize = lddpwire::BodySize(request.operation);
    if (bodySize == 0 || request.body.size() != bodySize || request.target.empty() ||
        request.target.size() >= lddpwire::kTextSize)
    {
        return LDDP_PARAMETER_ERROR;
    }
    CSocket socket;
    if (socket.Fd() < 0 ||
        connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&request.responder), sizeof(request.responder)) != 0)
    {
        return LDDP_SOCKET_ERROR;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(request.timeoutMs);

    lddpwire::OpenReq open{};
    open.operation = request.operation;
    open.targetKind = request.targetKind;
    lddpwire::PutText(open.target, sizeof(open.target), request.target.c_str());
    lddpwire::CKeyPair keyPair;
    if (!keyPair.Generate(open.clientPublic))
    {
        return LDDP_SOCKET_ERROR;
    }
    kxwire::RandomBytes(open.clientNonce, sizeof(open.clientNonce));
    const uint32_t sequence = Random32();
    if (!SendDatagram(socket.Fd(), lddpwire::MSG_OPEN, sequence, &open, sizeof(open)))
    {
        return LDDP_SOCKET_ERROR;
    }
    lddpwire::OpenAck ack{};
    if (!Receive(socket.Fd(), deadline,
                 [&](const uint8_t* data, size_t size) { return ParseOpenAck(data, size, sequence, &ack); }))
    {
        return LDDP_TIMEOUT;
    }
    if (ack.status != lddpwire::STATUS_OK)
    {
        return StatusError(ack.status);
    }
    lddpwire::ExchangeKeys keys;
    if (!keyPair.Agree(ack.devicePublic, open, ack.devicePublic, ack.deviceNonce, &keys))
    {
        return LDDP_BAD_ANSWER;
    }
    if (request.operation == lddpwire::OP_MODIFY_NET)
    {
        // The device proves the password key first; only then does the body get the client's proof.
        uint8_t proof[32];
        const kxwire::ProveResult proven =
            kxwire::ProveLogin(lddpwire::kAdminUser, request.password, ack.challenge, keys.transcript, proof);
        if (proven != kxwire::ProveResult::Proven)
        {
            SendDatagram(socket.Fd(), lddpwire::MSG_ABORT, sequence, &ack.exchangeId, sizeof(ack.exchangeId));
            return proven == kxwire::ProveResult::DeviceUnproven ? LDDP_PASSWORD_ERROR : LDDP_BAD_ANSWER;
        }
        memcpy(request.body.data() + offsetof(lddpwire::NetParamBody, proof), proof, sizeof(proof));
        kxwire::Cleanse(proof, sizeof(proof));
    }
    const size_t payloadSize = 4 + bodySize + lddpwire::kTagSize;
    std::vector<uint8_t> payload(payloadSize);
    memcpy(payload.data(), &ack.exchangeId, 4);
    const lddpwire::Header header =
        lddpwire::MakeHeader(lddpwire::MSG_REQUEST, sequence, static_cast<uint32_t>(payloadSize));
    uint8_t aad[sizeof(lddpwire::Header) + 4];
    lddpwire::SealedAad(header, ack.exchangeId, aad);
    const bool sealed =
        lddpwire::Seal(keys.toDevice, true, aad, sizeof(aad), request.body.data(), bodySize, payload.data() + 4);
    kxwire::Cleanse(request.body.data(), request.body.size());
    if (!sealed || !SendDatagram(socket.Fd(), lddpwire::MSG_REQUEST, sequence, payload.data(), payload.size()))
    {
        return LDDP_SOCKET_ERROR;
    }
    if (!Receive(socket.Fd(), deadline, [&](const uint8_t* data, size_t size) {
            return ParseResult(data, size, sequence, ack.exchangeId, keys, result);
        }))
    {
        return LDDP_TIMEOUT;
    }
    return StatusError(result->status);
}
}  // namespace kxlddp
