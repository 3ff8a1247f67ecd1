#pragma once
// One discovery run: the socket, the library's thread, and the devices that have answered.
//
// Threads: Start, Stop and Inquire may be called from any thread (m_controlLock serialises Start and
// Stop; Stop called on the library's own thread only marks the stop). The library's thread runs Loop
// and the callback, never under a lock. m_lock guards m_devices, m_fd and m_round; m_stopping and
// m_loopThread are atomics.

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KXLddp.h"
#include "LddpSettings.h"

namespace kxlddp {
class CLddpDiscovery
{
public:
    CLddpDiscovery() = default;
    ~CLddpDiscovery();
    CLddpDiscovery(const CLddpDiscovery&) = delete;
    CLddpDiscovery& operator=(const CLddpDiscovery&) = delete;

    // LDDP_ error number, LDDP_NOERROR on success.
    uint32_t Start(LDDP_DEVICE_CALLBACK callback, void* user, const LddpSettings& settings);
    uint32_t Inquire();
    void Stop();
    // The responder that announced the device (kind: lddpwire::TargetKind); false when none did.
    bool FindResponder(uint32_t kind, const std::string& key, sockaddr_in* out) const;

private:
    struct Known
    {
        tagLDDP_DEVICE_INFO info;
        sockaddr_in responder;
        uint64_t lastRound = 0;
    };
    struct Event
    {
        tagLDDP_DEVICE_INFO info;
    };

    // Wakes the thread, joins it and closes the wake pipe; under m_controlLock, with m_stopping set.
    void JoinLocked();
    void Loop();
    void Receive(std::vector<Event>* events);
    void Tick(std::vector<Event>* events);
    void SendInquiries();  // under m_lock
    void Deliver(std::vector<Event>* events);
    bool IsTarget(const sockaddr_in& from) const;

    std::mutex m_controlLock;
    std::thread m_thread;  // guarded by m_controlLock
    std::atomic<bool> m_stopping{false};
    std::atomic<std::thread::id> m_loopThread{};
    int m_wakeRead = -1;                        // fixed while the thread runs
    int m_wakeWrite = -1;                       // fixed while the thread runs
    LDDP_DEVICE_CALLBACK m_callback = nullptr;  // fixed while the thread runs
    void* m_user = nullptr;                     // fixed while the thread runs
    LddpSettings m_settings;                    // fixed while the thread runs
    std::vector<sockaddr_in> m_targets;         // fixed while the thread runs

    mutable std::mutex m_lock;
    int m_fd = -1;
    uint64_t m_round = 0;
    uint32_t m_sequence = 0;
    std::map<std::string, Known> m_devices;  // by serial number
};
}  // namespace kxlddp
