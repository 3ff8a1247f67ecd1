#pragma once
// The demo devices in an in-process emulator on 127.0.0.1 (ephemeral ports, discovery on), the
// discovery library pointed at it with a short inquiry period, and a recorder of the callback's events.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXLddp.h"
#include "KXNetSDK.h"
#include "LddpSettings.h"
#include "LddpWire.h"
#include "TestSupport.h"

namespace lddptest {
// Every event the callback received, in order.
class CEventLog
{
public:
    static void Callback(const tagLDDP_DEVICE_INFO* info, void* user)
    {
        auto* self = static_cast<CEventLog*>(user);
        std::lock_guard<std::mutex> lock(self->m_lock);
        self->m_events.push_back(*info);
        self->m_changed.notify_all();
    }

    // Waits for an event of the kind for the serial number after the first `from` events.
    bool WaitFor(int kind, const std::string& serial, tagLDDP_DEVICE_INFO* out = nullptr, size_t from = 0,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, timeout, [&] {
            for (size_t i = from; i < m_events.size(); ++i)
            {
                if (m_events[i].iResult == kind && serial == m_events[i].szSerialNO)
                {
                    if (out)
                    {
                        *out = m_events[i];
                    }
                    return true;
                }
            }
            return false;
        });
    }

    bool WaitForCount(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, timeout, [&] { return m_events.size() >= count; });
    }

    std::vector<tagLDDP_DEVICE_INFO> Events()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events;
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events.size();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<tagLDDP_DEVICE_INFO> m_events;
};

inline kxlddp::LddpSettings SettingsFor(uint16_t port, int periodMs = 100)
{
    kxlddp::LddpSettings settings;
    settings.targets = {kxlddp::LddpTarget{"127.0.0.1", port}};
    settings.inquiryPeriodMs = periodMs;
    settings.offlineAfter = 3;
    settings.requestTimeoutMs = 30000;
    return settings;
}

class LddpFixture : public ::testing::Test
{
protected:
    // Called before the emulator starts: a case may change the demo devices.
    virtual void Configure(devsim::SimConfig& /*config*/) {}

    void SetUp() override
    {
        devsim::SimConfig config;
        std::string error;
        ASSERT_TRUE(
            devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error))
            << error;
        devsim::MakeQuietAndEphemeral(config);
        config.discoveryEnabled = true;
        Configure(config);
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        kxlddp::SetLddpSettings(SettingsFor(m_sim.DiscoveryPort()));
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(5000, 1);
    }

    void TearDown() override
    {
        LDDP_Stop();
        kxlddp::SetLddpSettings(kxlddp::LddpSettings());
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    // Starts discovery and waits until the device has been reported online.
    void StartAndFind(const std::string& serial)
    {
        ASSERT_EQ(LDDP_Start_V30(&CEventLog::Callback, 1, &m_events), 1);
        ASSERT_EQ(LDDP_SendInquiry(), 1);
        ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_ONLINE, serial)) << serial;
    }

    std::string Serial(const std::string& device) { return m_sim.DeviceConfig(device)->serial; }

    // A login through the device SDK: the login id (the caller's to log out) or -1 with the error.
    int32_t Login(const std::string& device, const std::string& password, uint32_t* error = nullptr)
    {
        NET_KX_DEVICEINFO_V30 info{};
        const int32_t id = NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", password.c_str(), &info);
        if (error)
        {
            *error = id < 0 ? NET_KX_GetLastError() : 0;
        }
        if (id >= 0)
        {
            NET_KX_Logout_V30(id);
        }
        return id;
    }

    devsim::CDevSim m_sim;
    CEventLog m_events;
};

// A UDP socket on 127.0.0.1 that plays a responder.
class CFakeResponder
{
public:
    CFakeResponder()
    {
        m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(a);
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length);
        m_port = ntohs(a.sin_port);
        timeval t{20, 0};  // a bound for every receive
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof(t));
    }
    ~CFakeResponder() { close(m_fd); }
    uint16_t Port() const { return m_port; }

    // The next datagram (empty on time-out); from receives its sender.
    std::vector<uint8_t> Receive(sockaddr_in* from)
    {
        std::vector<uint8_t> buffer(2048);
        socklen_t length = sizeof(*from);
        const ssize_t n = recvfrom(m_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(from), &length);
        buffer.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return buffer;
    }
    // Waits for a datagram of the type; empty when none came in time.
    std::vector<uint8_t> ReceiveType(uint8_t type, sockaddr_in* from)
    {
        for (;;)
        {
            std::vector<uint8_t> d = Receive(from);
            if (d.empty() || (d.size() >= sizeof(lddpwire::Header) && d[5] == type))
            {
                return d;
            }
        }
    }
    // Whether a datagram waits (without taking it).
    bool Pending()
    {
        uint8_t byte;
        return recv(m_fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0;
    }
    void Send(const std::vector<uint8_t>& bytes, const sockaddr_in& to)
    {
        sendto(m_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

inline std::vector<uint8_t> Datagram(uint8_t type, uint32_t sequence, const void* payload, size_t size)
{
    const lddpwire::Header header = lddpwire::MakeHeader(type, sequence, static_cast<uint32_t>(size));
    std::vector<uint8_t> out(sizeof(header) + size);
    memcpy(out.data(), &header, sizeof(header));
    if (size > 0)
    {
        memcpy(out.data() + sizeof(header), payload, size);
    }
    return out;
}

inline lddpwire::Announce FakeAnnounce(const std::string& serial, const std::string& mac = "02:00:00:00:00:01")
{
    lddpwire::Announce a{};
    lddpwire::PutText(a.serial, sizeof(a.serial), serial.c_str());
    lddpwire::PutText(a.mac, sizeof(a.mac), mac.c_str());
    lddpwire::PutText(a.ipv4, sizeof(a.ipv4), "127.0.0.1");
    lddpwire::PutText(a.mask, sizeof(a.mask), "255.0.0.0");
    a.deviceType = 31;
    a.port = 8000;
    return a;
}
}  // namespace lddptest
