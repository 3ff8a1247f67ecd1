#pragma once
// The shared fixture of the UI tests: the core as the client brings it up, against emulated devices.
//
// Start runs the device emulator in-process on 127.0.0.1 (the demo devices of
// tools/devsim/demo/devices.json with ephemeral ports, no random or scripted alarms and the test
// picture on every stream, or the test's own configuration), provisions a fresh database in the
// test's program folder, starts the client log service (files in "Log/"), hands the start-up data
// over and starts the core (InitModule), registers and logs in a super user, adds the chosen devices by address and
// port with the demo login, logs them in and puts their channels into one group. Stop takes it all down again. Every
// wait is a condition with a deadline.
//
// Threads: Start, Stop and the user and device helpers on the test's main thread (the GUI thread of
// GUI tests); the emulator's failure switches from any thread.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "DevSim.h"
#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "LogDataProcess.h"
#include "Stream.h"
#include "User.h"

namespace KestrelUiTest {
struct CCoreOptions
{
    // Emulated devices to add and log in, in this order (names of the emulator's configuration);
    // every channel of each goes into the group, in channel order.
    std::vector<std::string> devices{"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"};
    std::string group = "Demo";
    // Changes the emulator's configuration (the demo file, ports and alarms already cleared)
    // before it starts; a test may also replace the whole device list.
    std::function<void(devsim::SimConfig&)> configure;
    // Milliseconds between two batches of the local log worker.
    unsigned logPeriodMs = 20;
};

// The emulator's demo devices (tools/devsim/demo/devices.json) as Start runs them: ephemeral ports,
// no control port, no random or scripted alarms, every stream on the test picture. For tests that
// start the core themselves.
bool LoadQuietDemoConfig(devsim::SimConfig& config, std::string* error);

class CCoreFixture
{
public:
    static constexpr const char* kSuperUser = "admin";
    static constexpr const char* kSuperPassword = "Admin12345";
    // The login every demo device knows.
    static constexpr const char* kDeviceUser = "admin";
    static constexpr const char* kDevicePassword = "Demo12345";

    CCoreFixture() = default;
    ~CCoreFixture();
    CCoreFixture(const CCoreFixture&) = delete;
    CCoreFixture& operator=(const CCoreFixture&) = delete;

    // False with the reason in error; what was started is stopped again by Stop.
    bool Start(const CCoreOptions& options, std::string* error);
    void Stop();

    devsim::CDevSim& Sim() { return m_sim; }
    // The start of the first recorded stretch of at least minSeconds on the device's first channel
    // within the last day that ends 5 s before the device's now; -1 when there is none.
    int64_t RecordedBegin(const std::string& device, int64_t minSeconds);

    // The client's device added for an emulated device (empty when it was not added).
    Kestrel::CHandle<Kestrel::CDevice> Device(const std::string& name) const;
    Kestrel::CHandle<Kestrel::CGroup> Group() const { return m_group; }
    // The group's entry of a device's channel, by channel number; empty when there is none.
    Kestrel::CHandle<Kestrel::CStream> Stream(const std::string& device, int channelNo) const;
    std::vector<Kestrel::CHandle<Kestrel::CStream>> Streams() const;

    // Failure switches of the emulator, by device name.
    bool DropConnections(const std::string& device, bool logins = true, bool streams = true);
    bool SetOnline(const std::string& device, bool online);
    bool RefuseLogins(const std::string& device, uint32_t sdkError);

    // A user of a lower level (1 administrator, 2 operator) with the password of the super user;
    // null when refused. The pointer is valid until the next registration or removal.
    Kestrel::CUser* AddUser(const std::string& name, int level);
    bool LoginAs(const std::string& name, const std::string& password = kSuperPassword);
    // Nobody logged in: the user manager is loaded again from its table.
    void LogoutUser();

    // Every operation-log row written so far, in table order.
    std::vector<Kestrel::tagOperationLog> OperationRows() const;
    // The rows of one log type, once every queued row is written.
    std::vector<Kestrel::tagOperationLog> OperationRowsOfType(int type);
    // The client log's text so far ("Log/" of the program folder): the log service writes every
    // line queued before the call, then goes on.
    std::string ClientLog();

    // Waits until the log worker has written every row queued before this call.
    bool SettleLogs(std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));

private:
    void ConfigureSim(const CCoreOptions& options, devsim::SimConfig& config) const;
    bool AddDevices(const CCoreOptions& options, std::string* error);
    bool StartLog(std::string* error);

    devsim::CDevSim m_sim;
    bool m_coreUp = false;
    bool m_logUp = false;
    std::vector<std::pair<std::string, Kestrel::CHandle<Kestrel::CDevice>>> m_devices;
    Kestrel::CHandle<Kestrel::CGroup> m_group;
};

// A test with the fixture started before each case and stopped after it.
class CCoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // What the case needs; the default options unless overridden.
    virtual CCoreOptions Options() const { return CCoreOptions(); }

    CCoreFixture m_core;
};
}  // namespace KestrelUiTest
