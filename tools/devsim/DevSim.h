#pragma once
// The device emulator: many simulated devices (cameras, DVRs, NVRs, a stream-media server, an IP-server /
// DDNS resolver) speaking the device protocol on loopback ports, plus a text control interface.
//
// Threads: Start/Stop and the configuration calls run on the owner's thread; the failure-injection and
// alarm calls may be made from any thread (they lock m_lock of CDevSim and each device's own lock). Each
// accepted connection runs on its own thread; one scheduler thread runs scripted and random alarms.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevSimConfig.h"

namespace devsim {
class CSimDevice;
class CControlServer;
class CAlarmScheduler;
class CSimStreamServer;
class CSimDiscovery;

// One alarm to raise; fields not used by the command are ignored.
struct AlarmSpec
{
    uint32_t command = 0x4000;    // one of the seven message commands, or any number (malformed tests)
    uint32_t alarmType = 3;       // 0x4000 / 0x1100: alarm type; 0x1102: rule event; 0x1150: audio kind
    int channel = -1;             // channel number as the device numbers it (-1: the first)
    uint32_t alarmInput = 0;      // alarm type 0
    std::vector<int> disks;       // 1-based disk numbers for the disk types
    std::string claimedSerial;    // serial the message claims for its sender (empty: the device's own)
    int64_t lengthOverride = -1;  // send a body of this length instead (malformed tests)
};

class CDevSim
{
public:
    CDevSim();
    ~CDevSim();
    CDevSim(const CDevSim&) = delete;
    CDevSim& operator=(const CDevSim&) = delete;

    // Adds devices before Start. Port 0 takes an ephemeral port. False with error text on a bad entry.
    bool Configure(const SimConfig& config, std::string* error);
    // Opens every listener (127.0.0.1 and ::1) and the control port when configured.
    bool Start(std::string* error);
    void Stop();

    // Names of the devices, in configuration order.
    std::vector<std::string> DeviceNames() const;
    // The port a device listens on (0 when unknown), and its configuration.
    uint16_t Port(const std::string& device) const;
    const SimDeviceConfig* DeviceConfig(const std::string& device) const;
    uint16_t ControlPort() const { return m_controlPort; }
    // The LAN discovery responder's port on 127.0.0.1 (0 when discovery is off).
    uint16_t DiscoveryPort() const { return m_discoveryPort; }

    // Failure injection and state changes; false when the device is unknown.
    bool RaiseAlarm(const std::string& device, const AlarmSpec& alarm, int* delivered = nullptr);
    bool DropConnections(const std::string& device, bool logins, bool streams);
    // Closes the relay connections of a stream-media server, which goes on serving; the number
    // closed, -1 when the device is no started stream-media server.
    int DropRelays(const std::string& device);
    bool SetSilent(const std::string& device, bool silent);
    bool RefuseLogins(const std::string& device, uint32_t error);  // 0 stops refusing
    bool LockUser(const std::string& device, const std::string& user, bool locked);
    bool SetActive(const std::string& device, bool active);
    bool SetOnline(const std::string& device, bool online);  // offline: new connections are closed

    // Counters for tests and the benchmark.
    int ActiveStreams(const std::string& device) const;
    uint64_t StreamRequests(const std::string& device) const;  // stream connections asked for so far
    int ArmedSessions(const std::string& device) const;
    uint64_t FramesSent(const std::string& device) const;

    // Executes one control command line; the reply is one line starting with "OK" or "ERR".
    std::string Control(const std::string& line);

    // Used by the resolver role: address and port of the device with that serial or DDNS name.
    bool Resolve(const std::string& name, const std::string& serial, std::string* address, uint16_t* port) const;

    CSimDevice* Find(const std::string& device) const;
    // The stream-media server role of a device of role StreamServer while started; null otherwise.
    CSimStreamServer* StreamServer(const std::string& device) const;

private:
    mutable std::mutex m_lock;
    SimConfig m_config;
    std::vector<std::unique_ptr<CSimDevice>> m_devices;  // fixed after Configure
    std::unique_ptr<CControlServer> m_control;
    std::unique_ptr<CSimDiscovery> m_discovery;
    std::unique_ptr<CAlarmScheduler> m_scheduler;
    std::vector<std::unique_ptr<CSimStreamServer>> m_streamServers;  // parallel to m_devices; fixed while started
    uint16_t m_controlPort = 0;
    uint16_t m_discoveryPort = 0;
    bool m_started = false;
};

// Splits and checks one control command; false with the reason in error. Exposed for tests.
bool ParseAlarmArguments(const std::vector<std::string>& words, size_t first, AlarmSpec* alarm, std::string* error);
}  // namespace devsim
