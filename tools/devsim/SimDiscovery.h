#pragma once
// The emulator's LAN discovery responder: one UDP socket on 127.0.0.1 beside the control port. It
// announces every device it hosts to each inquiry and runs the request exchanges
// (docs/discovery-protocol.md).
//
// Threads: Start and Stop on the owner's thread; one responder thread handles every datagram. The
// exchanges are the responder thread's only; the devices lock themselves.

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "LddpSeal.h"
#include "StopSignal.h"

namespace devsim {
class CSimDevice;

class CSimDiscovery
{
public:
    explicit CSimDiscovery(std::vector<CSimDevice*> devices);
    ~CSimDiscovery();
    CSimDiscovery(const CSimDiscovery&) = delete;
    CSimDiscovery& operator=(const CSimDiscovery&) = delete;

    bool Start(uint16_t port, uint16_t* bound);
    void Stop();
    uint64_t InquiriesAnswered() const { return m_inquiries.load(); }

private:
    struct Exchange
    {
        sockaddr_in peer{};
        uint32_t sequence = 0;
        uint32_t operation = 0;
        CSimDevice* device = nullptr;
        lddpwire::ExchangeKeys keys;
        uint8_t key[32] = {};  // the administrator's password key (network parameters)
        std::chrono::steady_clock::time_point expires;
        ~Exchange();
    };

    void Loop();
    void Handle(const uint8_t* data, size_t size, const sockaddr_in& from);
    void Announce(uint32_t sequence, const sockaddr_in& to);
    void Open(uint32_t sequence, const uint8_t* payload, const sockaddr_in& from);
    void Request(const lddpwire::Header& header, const uint8_t* payload, const sockaddr_in& from);
    void Abort(const uint8_t* payload, size_t size, const sockaddr_in& from);
    void Send(uint8_t type, uint32_t sequence, const void* payload, size_t size, const sockaddr_in& to);
    void Expire();

    std::vector<CSimDevice*> m_devices;  // fixed
    int m_fd = -1;
    std::atomic<bool> m_stopping{false};
    CStopSignal m_stopSignal;  // raised by Stop: the loop's poll wakes
    std::atomic<uint64_t> m_inquiries{0};
    std::thread m_thread;
    uint32_t m_nextExchange = 1;                                // responder thread only
    std::map<uint32_t, std::unique_ptr<Exchange>> m_exchanges;  // responder thread only
};
}  // namespace devsim
