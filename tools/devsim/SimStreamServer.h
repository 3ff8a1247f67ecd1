#pragma once
// The stream-media server role of an emulated device: the management protocol on the private port
// (port settings and state) and the relay on the RTSP port, both over the secure link of the device
// protocol. A relay client opens a stream URL without its password; the server checks it strictly,
// logs in to the named emulated device through the device SDK with the proof the client makes for the
// device's challenge (the server never sees a password), and relays
// that channel's stream (the 40-byte header first, then the device's blocks) until either side closes.
// Only devices of the same emulator are served: the URL must name a loopback address and the port of
// one of them.
//
// Threads: Start, Stop and the port getters run on the owner's thread; the accept thread takes the
// connections of all listeners; each connection runs on a thread of its own; stream data is sent on
// the SDK's stream thread (the secure link orders what is sent on it). m_lock guards the listeners, the
// port settings and the connection list; the counters are atomics.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DevSimConfig.h"
#include "KXSecureLink.h"
#include "StopSignal.h"

namespace devsim {
class CDevSim;

class CSimStreamServer
{
public:
    // Pool limits a server starts with.
    static constexpr uint16_t kDefaultPoolLower = 10000;
    static constexpr uint16_t kDefaultPoolUpper = 10400;

    CSimStreamServer(CDevSim* owner, const SimDeviceConfig& config);
    ~CSimStreamServer();
    CSimStreamServer(const CSimStreamServer&) = delete;
    CSimStreamServer& operator=(const CSimStreamServer&) = delete;

    // Listens on 127.0.0.1 and ::1 at the configured RTSP and private ports (0: ephemeral).
    bool Start(std::string* error);
    // Closes the listeners and every connection; returns when every relay has stopped.
    void Stop();
    // Closes every relay connection while the server goes on listening; the number closed. Their
    // streams stop on their own threads soon after.
    int DropRelays();

    uint16_t RtspPort() const;
    uint16_t PrivatePort() const;
    int Relays() const { return m_relays.load(); }    // streams being relayed
    int Clients() const { return m_clients.load(); }  // relay connections that opened a URL

private:
    struct Connection;
    struct Listener
    {
        int v4 = -1;
        int v6 = -1;
    };

    // Opens both families on one port; port 0 picks one free on both.
    static bool OpenListener(uint16_t port, Listener* listener, uint16_t* bound);
    static void CloseListener(Listener* listener);
    void AcceptLoop();
    void Spawn(int fd, bool relay);
    void ServeManagement(kxwire::CSecureLink& link);
    void ServeRelay(const std::shared_ptr<Connection>& connection);
    int32_t ApplyRemoteConfig(uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper, uint16_t poolLower);
    // Checks the URL's device against the emulator's devices; an MF_ error number.
    int32_t CheckDevice(const std::string& address, uint16_t port) const;

    CDevSim* m_owner;
    SimDeviceConfig m_config;
    std::atomic<bool> m_stopping{false};
    CStopSignal m_stopSignal;  // raised by Stop: the accept loop's poll wakes
    std::atomic<int> m_relays{0};
    std::atomic<int> m_clients{0};
    std::thread m_acceptThread;

    mutable std::mutex m_lock;
    Listener m_rtsp;                                         // m_lock
    Listener m_private;                                      // m_lock
    std::vector<Listener> m_retired;                         // m_lock; closed by the accept thread
    uint16_t m_rtspPort = 0;                                 // m_lock
    uint16_t m_privatePort = 0;                              // m_lock; the listener stays where it started
    uint16_t m_poolLower = kDefaultPoolLower;                // m_lock
    uint16_t m_poolUpper = kDefaultPoolUpper;                // m_lock
    std::vector<std::shared_ptr<Connection>> m_connections;  // m_lock
};
}  // namespace devsim
