// The device's network flow tests: the send and receive rates of its own connections.

#include <algorithm>
#include <cstring>

#include "SimDevice.h"

namespace devsim {
namespace {
using kxwire::Clock;

constexpr uint32_t kErrPassword = 1;
constexpr uint32_t kErrParameter = 17;
constexpr auto kSendTime = std::chrono::seconds(5);

// kbit/s of a byte count over a span.
uint32_t Kbps(uint64_t bytes, Clock::duration span)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    // A span under one millisecond rounds down to 0 and would be divided by below.
    if (ms <= 0)
    {
        return 0;
    }
    // Bits per millisecond equal kbit/s: 125000 bytes in 1000 ms give 1000.
    return static_cast<uint32_t>(std::min<uint64_t>(bytes * 8 / static_cast<uint64_t>(ms), 0xFFFFFFFFu));
}
}  // namespace

std::vector<SimDisk> CSimDevice::Disks() const
{
    if (!m_config.diskSizes.empty())
    {
        return m_config.diskSizes;
    }
    // Without listed sizes, the configured count is held within 0 to 33 and each disk gets default
    // values: 40 gives 33 disks, -1 gives none.
    return std::vector<SimDisk>(static_cast<size_t>(std::max(0, std::min(m_config.disks, 33))));
}

void CSimDevice::ServeFlowTest(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    kxwire::StatusRsp reply{kErrParameter};
    const auto deadline = Clock::now() + kSendTime;
    kxwire::FlowTestReq req{};
    uint8_t ticket[32] = {};
    bool proven = false;
    // A request of the wrong size keeps the initial kErrParameter and gets no ticket.
    if (request.size() == sizeof(req))
    {
        memcpy(&req, request.data(), sizeof(req));
        std::lock_guard<std::mutex> lock(m_lock);
        proven = ProvesSession(req.sessionId, req.proof, *link, ticket);
        // The bonded interface exists only with bonding on; without it each card is its own.
        const bool card = req.cardIndex == NET_KX_FLOW_TEST_BONDING
                              ? m_config.bonding
                              : !m_config.bonding && req.cardIndex < static_cast<uint32_t>(m_config.networkCards);
        // The proof is judged first, so an unproven session gets kErrPassword whatever its card
        // and interval are. A proven one gets its ticket even when the parameters are refused.
        if (!proven)
        {
            reply.status = kErrPassword;
        }
        else if (!card || req.interval == 0 || req.interval > 600)
        {
            reply.status = kErrParameter;
        }
        else
        {
            reply.status = 0;
            // Entered before the answer goes out, so FlowTests already counts the test when the
            // client learns of it.
            m_flowLinks.push_back(link);
        }
    }
    const bool accepted = reply.status == 0;
    if (SendAttachAnswer(*link, kxwire::MSG_FLOW_RSP, &reply, sizeof(reply), proven ? ticket : nullptr, deadline) &&
        accepted)
    {
        FlowTestLoop(link, req.cardIndex, req.interval);
    }
    // Also reached when the answer could not be sent; otherwise the dead link would stay counted.
    if (accepted)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_flowLinks.erase(std::remove(m_flowLinks.begin(), m_flowLinks.end(), link), m_flowLinks.end());
    }
}

// The device's traffic goes over its first card (or the bond); a second card is idle.
void CSimDevice::FlowTestLoop(const std::shared_ptr<kxwire::CSecureLink>& link, uint32_t cardIndex, uint32_t interval)
{
    // Other cards get reports too, with both rates left at zero.
    const bool measured = cardIndex == 0 || cardIndex == NET_KX_FLOW_TEST_BONDING;
    // The interval counts tenths of a second: the accepted 1 to 600 mean 0.1 to 60 seconds.
    const auto period = std::chrono::milliseconds(100) * interval;
    // The counters are running totals, so each report needs the previous reading to subtract.
    uint64_t sent = m_traffic->sent.load();
    uint64_t received = m_traffic->received.load();
    auto since = Clock::now();
    auto due = since + period;
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    while (!m_stopping.load() && !link->IsShutdown())
    {
        // The client sends nothing: any frame, or the end of the connection, ends the test.
        if (link->Read(&header, &payload, due) != kxwire::ReadResult::Timeout)
        {
            break;
        }
        const auto now = Clock::now();
        const uint64_t sentNow = m_traffic->sent.load();
        const uint64_t receivedNow = m_traffic->received.load();
        NET_KX_FLOW_INFO info{};
        info.dwSize = sizeof(info);
        if (measured)
        {
            // Divides by the time that really passed, not by the period, so a late wake-up does
            // not raise the rate.
            info.dwSendFlowSize = Kbps(sentNow - sent, now - since);
            info.dwRecvFlowSize = Kbps(receivedNow - received, now - since);
        }
        sent = sentNow;
        received = receivedNow;
        since = now;
        // Counted from now, so a delay shifts the later reports instead of bunching them.
        due = now + period;
        if (!link->Send(kxwire::MSG_FLOW_DATA, 0, &info, sizeof(info), now + kSendTime))
        {
            break;
        }
    }
}

int CSimDevice::FlowTests() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_flowLinks.size());
}
}  // namespace devsim
