/*
 * Answers LAN discovery inquiries and runs short sealed request exchanges for the hosted devices
 * over one loopback UDP socket. Start binds the socket and launches a thread in Loop, which drains
 * datagrams into Handle; Handle checks each one and passes it to Announce, Open, Request or Abort.
 * Open agrees keys and stores an exchange under a fresh id, Request uses it up with one sealed
 * result, and Abort, Expire or the size limit can drop it earlier. The exchange map has no lock:
 * Stop clears it only after joining the thread.
 */
#include "SimDiscovery.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "SimDevice.h"

namespace devsim {
namespace {
using Clock = std::chrono::steady_clock;
constexpr size_t kMaxExchanges = 64;
constexpr auto kExchangeTime = std::chrono::seconds(15);

bool SamePeer(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}
}  // namespace

CSimDiscovery::Exchange::~Exchange()
{
    // Runs however the exchange ends, so the key does not stay behind in freed memory.
    kxwire::Cleanse(key, sizeof(key));
}

CSimDiscovery::CSimDiscovery(std::vector<CSimDevice*> devices) : m_devices(std::move(devices)) {}

CSimDiscovery::~CSimDiscovery()
{
    Stop();
}

bool CSimDiscovery::Start(uint16_t port, uint16_t* bound)
{
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof(address);
    // getsockname overwrites address with what was really bound, so a caller passing port 0 gets
    // back the port the system chose.
    if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        if (m_fd >= 0)
        {
            close(m_fd);
            m_fd = -1;
        }
        return false;
    }
    *bound = ntohs(address.sin_port);
    // Started last: the loop needs a bound m_fd, and a failed Start leaves neither a thread nor a
    // descriptor.
    m_thread = std::thread([this] { Loop(); });
    return true;
}

void CSimDiscovery::Stop()
{
    // The flag is set before the signal, so the woken loop sees it. The join comes before the
    // close, so the thread cannot poll a closed or reused descriptor. A second call finds nothing
    // left to do.
    m_stopping.store(true);
    m_stopSignal.Raise();
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    if (m_fd >= 0)
    {
        close(m_fd);
        m_fd = -1;
    }
    m_exchanges.clear();
}

void CSimDiscovery::Loop()
{
    // recvfrom cuts off what does not fit. The extra byte makes an oversized datagram arrive
    // longer than kMaxDatagram instead of looking like one of exactly that length.
    uint8_t buffer[lddpwire::kMaxDatagram + 1];
    while (!m_stopping.load())
    {
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_stopSignal.Fd(), POLLIN, 0}};
        // The 50 ms limit lets expired exchanges go even when no traffic comes.
        if (poll(p, 2, 50) <= 0 || (p[0].revents & POLLIN) == 0)
        {
            Expire();
            continue;
        }
        // The socket does not block, so recvfrom fails once the queue is empty. The cap of 256
        // keeps steady traffic from holding off Expire.
        for (int i = 0; i < 256 && !m_stopping.load(); ++i)
        {
            sockaddr_in from{};
            socklen_t fromLength = sizeof(from);
            const ssize_t n =
                recvfrom(m_fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n < 0)
            {
                break;
            }
            if (fromLength == sizeof(from) && from.sin_family == AF_INET)
            {
                Handle(buffer, static_cast<size_t>(n), from);
            }
        }
        Expire();
    }
}

void CSimDiscovery::Handle(const uint8_t* data, size_t size, const sockaddr_in& from)
{
    lddpwire::Header header{};
    const uint8_t* payload = nullptr;
    if (!lddpwire::CheckDatagram(data, size, &header, &payload))
    {
        return;
    }
    switch (header.type)
    {
        case lddpwire::MSG_INQUIRY:
            if (header.length == 0)
            {
                Announce(header.sequence, from);
            }
            break;
        case lddpwire::MSG_OPEN:
            if (header.length == sizeof(lddpwire::OpenReq))
            {
                Open(header.sequence, payload, from);
            }
            break;
        case lddpwire::MSG_REQUEST:
            Request(header, payload, from);
            break;
        case lddpwire::MSG_ABORT:
            Abort(payload, header.length, from);
            break;
        default:
            break;
    }
}

void CSimDiscovery::Send(uint8_t type, uint32_t sequence, const void* payload, size_t size, const sockaddr_in& to)
{
    uint8_t buffer[lddpwire::kMaxDatagram];
    const lddpwire::Header header = lddpwire::MakeHeader(type, sequence, static_cast<uint32_t>(size));
    // Callers must keep the header plus size within kMaxDatagram, the length of the stack buffer.
    memcpy(buffer, &header, sizeof(header));
    memcpy(buffer + sizeof(header), payload, size);
    sendto(m_fd, buffer, sizeof(header) + size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

void CSimDiscovery::Announce(uint32_t sequence, const sockaddr_in& to)
{
    // Counts once per inquiry, however many devices answer, none included.
    m_inquiries.fetch_add(1);
    for (CSimDevice* device : m_devices)
    {
        lddpwire::Announce announce;
        if (device->DiscoveryAnswer(&announce))
        {
            Send(lddpwire::MSG_ANNOUNCE, sequence, &announce, sizeof(announce), to);
        }
    }
}

void CSimDiscovery::Open(uint32_t sequence, const uint8_t* payload, const sockaddr_in& from)
{
    lddpwire::OpenReq open;
    memcpy(&open, payload, sizeof(open));
    const size_t targetLength = strnlen(open.target, sizeof(open.target));
    // strnlen reaching the full field size means that the name has no terminator. That, or an
    // operation without a body size, gets no answer at all.
    if (targetLength == sizeof(open.target) || lddpwire::BodySize(open.operation) == 0)
    {
        return;
    }
    const std::string target(open.target, targetLength);
    CSimDevice* device = nullptr;
    for (CSimDevice* d : m_devices)
    {
        if (d->IsDiscoveryTarget(open.targetKind, target))
        {
            device = d;
            break;
        }
    }
    lddpwire::OpenAck ack{};
    if (!device)
    {
        ack.status = lddpwire::STATUS_NO_DEVICE;
        Send(lddpwire::MSG_OPEN_ACK, sequence, &ack, sizeof(ack), from);
        return;
    }
    auto exchange = std::make_unique<Exchange>();
    lddpwire::CKeyPair keyPair;
    // The nonce and the public key must be in ack before Agree, which takes both as input.
    kxwire::RandomBytes(ack.deviceNonce, sizeof(ack.deviceNonce));
    if (!keyPair.Generate(ack.devicePublic) ||
        !keyPair.Agree(open.clientPublic, open, ack.devicePublic, ack.deviceNonce, &exchange->keys))
    {
        return;  // a client key OpenSSL refuses
    }
    // Only STATUS_OK stores the exchange. With another status it is freed on return and the client
    // still gets the status.
    ack.status = device->LddpOpen(open.operation, exchange->keys.transcript, &ack.challenge, exchange->key);
    if (ack.status == lddpwire::STATUS_OK)
    {
        if (m_exchanges.size() >= kMaxExchanges)
        {
            // Ids count upwards and the map is sorted by id, so the first entry is the one opened
            // earliest.
            m_exchanges.erase(m_exchanges.begin());  // the oldest
        }
        ack.exchangeId = m_nextExchange++;
        exchange->peer = from;
        exchange->sequence = sequence;
        exchange->operation = open.operation;
        exchange->device = device;
        exchange->expires = Clock::now() + kExchangeTime;
        m_exchanges[ack.exchangeId] = std::move(exchange);
    }
    Send(lddpwire::MSG_OPEN_ACK, sequence, &ack, sizeof(ack), from);
}

void CSimDiscovery::Request(const lddpwire::Header& header, const uint8_t* payload, const sockaddr_in& from)
{
    if (header.length < 4)
    {
        return;
    }
    uint32_t id = 0;
    memcpy(&id, payload, 4);
    auto found = m_exchanges.find(id);
    // Knowing an id is not enough: the address, the port and the sequence number must be those of
    // the open request.
    if (found == m_exchanges.end() || !SamePeer(found->second->peer, from) ||
        found->second->sequence != header.sequence)
    {
        return;
    }
    Exchange& exchange = *found->second;
    const size_t bodySize = lddpwire::BodySize(exchange.operation);
    // The payload is the 4-byte id, the sealed body and the tag, with no spare bytes allowed.
    if (header.length != 4 + bodySize + lddpwire::kTagSize)
    {
        return;
    }
    uint8_t aad[sizeof(lddpwire::Header) + 4];
    lddpwire::SealedAad(header, id, aad);
    std::vector<uint8_t> body(bodySize);
    // The header and the id are authenticated with the body. A failure keeps the exchange, so its
    // client can still send the proper request.
    if (!lddpwire::Unseal(exchange.keys.toDevice, true, aad, sizeof(aad), payload + 4, bodySize, body.data()))
    {
        return;  // not sealed by the client of this exchange
    }
    lddpwire::ResultBody result;
    exchange.device->LddpApply(exchange.operation, body.data(), exchange.key, exchange.keys.transcript, &result);
    kxwire::Cleanse(body.data(), body.size());
    std::vector<uint8_t> reply(4 + sizeof(result) + lddpwire::kTagSize);
    memcpy(reply.data(), &id, 4);
    // Must equal the header that Send builds below, in type, sequence and size, because it is
    // authenticated with the result.
    const lddpwire::Header replyHeader =
        lddpwire::MakeHeader(lddpwire::MSG_RESULT, header.sequence, static_cast<uint32_t>(reply.size()));
    lddpwire::SealedAad(replyHeader, id, aad);
    if (lddpwire::Seal(exchange.keys.toClient, false, aad, sizeof(aad), &result, sizeof(result), reply.data() + 4))
    {
        Send(lddpwire::MSG_RESULT, header.sequence, reply.data(), reply.size(), from);
    }
    // One request per exchange, even if sealing the result failed. The exchange reference is dead
    // after this.
    m_exchanges.erase(found);
}

void CSimDiscovery::Abort(const uint8_t* payload, size_t size, const sockaddr_in& from)
{
    if (size != 4)
    {
        return;
    }
    uint32_t id = 0;
    memcpy(&id, payload, 4);
    auto found = m_exchanges.find(id);
    if (found != m_exchanges.end() && SamePeer(found->second->peer, from))
    {
        // Before the erase, which frees the exchange holding the device pointer.
        found->second->device->LddpAbort(found->second->operation);
        m_exchanges.erase(found);
    }
}

void CSimDiscovery::Expire()
{
    const auto now = Clock::now();
    for (auto it = m_exchanges.begin(); it != m_exchanges.end();)
    {
        it = it->second->expires <= now ? m_exchanges.erase(it) : std::next(it);
    }
}
}  // namespace devsim
