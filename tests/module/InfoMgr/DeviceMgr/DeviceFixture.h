/*
 * Gives device tests a known set of emulated devices with the managers running on top. SetUp
 * empties the tables, starts the emulator with the list from AddDevices, initialises the SDK and
 * then starts the NVR and device managers; TearDown undoes these steps in reverse. Tests create
 * entries with AddByIP, which asks the emulator for the port, and compare failures with ClientCode
 * or SdkCode. A StateRecorder attached to a device, channel or alarm input shows which
 * notifications arrive and in what order.
 */
#pragma once
// A clean device database and an in-process emulator on 127.0.0.1 (ephemeral ports) with the SDK
// initialised, plus an observer that records the states it hears.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "DevSim.h"
#include "Device.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "NVRDataProcess.h"
#include "NVRMgr.h"
#include "Observer.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace devicetest {
// Fills in what the emulated encoders and the decoder share. The user must match the one AddByIP
// logs in with. Channel counts, start numbers and language are left for the caller to set.
inline devsim::SimDeviceConfig SimDevice(const std::string& name, uint16_t type, const std::string& serial)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = type;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}};
    d.mainStream = {320, 240, 25};
    d.subStream = {160, 120, 25};
    d.lockAfterFailures = 0;
    return d;
}

// IP channels each with a direct source of its own (a channel without one is a free slot, offline).
inline std::vector<devsim::SimIpSource> OnlineSources(int count)
{
    std::vector<devsim::SimIpSource> sources(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // Source i gets port 8000 + i, so a count of 3 gives 8000, 8001 and 8002.
        sources[static_cast<size_t>(i)].port = 8000 + i;
    }
    return sources;
}

// For failures the client decides on itself. The source is part of the code, so the same number
// coming from the SDK, built by SdkCode, does not compare equal.
inline uint64_t ClientCode(uint32_t code)
{
    return Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_INFO_MGR, Kestrel::ERROR_SOURCE_CLIENT, code);
}

inline uint64_t SdkCode(uint32_t code)
{
    return Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_INFO_MGR, Kestrel::ERROR_SOURCE_NETSDK, code);
}

// Records the states of one subject (the subject's state is read inside Update).
template <typename Subject>
class StateRecorder : public Kestrel::CObserver
{
public:
    // Registers at once, so create the recorder before the action under test. The subject has to
    // outlive the recorder unless Forget is called, because the destructor unregisters from it.
    explicit StateRecorder(Subject* subject) : m_subject(subject) { RegisterWith(subject); }
    ~StateRecorder() override
    {
        if (m_subject != nullptr)
        {
            UnregisterWith(m_subject);
        }
    }
    void Update() override
    {
        // Logins may run on other threads, so the lock guards both the list and the pointer that
        // Forget clears.
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_subject == nullptr)
        {
            return;
        }
        m_states.push_back(m_subject->GetState());
    }
    std::vector<int32_t> States()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_states;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_states.clear();
    }
    // Stop recording (the subject may be gone already).
    void Forget()
    {
        // From here on neither Update nor the destructor touches the subject. The recorded states
        // stay readable.
        std::lock_guard<std::mutex> lock(m_lock);
        m_subject = nullptr;
    }

private:
    Subject* m_subject;  // guarded by m_lock
    std::mutex m_lock;
    std::vector<int32_t> m_states;
};

class DeviceFixture : public ::testing::Test
{
protected:
    // The emulator's devices; tests may change the list before calling StartSim.
    virtual void AddDevices(devsim::SimConfig& config)
    {
        auto dvr = SimDevice("dvr", 90, "DVR-0001");
        dvr.analogChannels = 2;
        dvr.zeroChannels = 1;
        dvr.alarmInputs = 2;
        dvr.ddnsName = "dvr-ddns";
        dvr.channelNames = {"\xC7\xB0\xC3\xC5", "Back"};  // "前门" in GB2312
        config.devices.push_back(dvr);

        auto hybrid = SimDevice("hybrid", 91, "HYB-0001");
        hybrid.analogChannels = 2;
        // The analog channels start at 5 and the IP channels at 37, so code that assumes numbering
        // from 1 fails here. The list comes out as 5, 6, 37, 38.
        hybrid.startChannel = 5;
        hybrid.ipChannels = 2;
        hybrid.startDChannel = 37;
        hybrid.ipSources = OnlineSources(2);
        hybrid.alarmInputs = 34;
        config.devices.push_back(hybrid);

        // This device and the next have the start numbers of hybrid but other channel counts.
        // Pointing an existing entry at their ports makes it look as if the device had grown or
        // shrunk.
        auto bigger = SimDevice("hybrid-big", 91, "HYB-0002");
        bigger.analogChannels = 3;
        bigger.startChannel = 5;
        bigger.ipChannels = 3;
        bigger.startDChannel = 37;
        bigger.ipSources = OnlineSources(3);
        config.devices.push_back(bigger);

        auto smaller = SimDevice("hybrid-small", 91, "HYB-0003");
        smaller.analogChannels = 1;
        smaller.startChannel = 5;
        smaller.ipChannels = 1;
        smaller.startDChannel = 37;
        smaller.ipSources = OnlineSources(1);
        config.devices.push_back(smaller);

        config.devices.push_back(SimDevice("decoder", 100, "DEC-0001"));
        auto chinese = SimDevice("chinese", 31, "IPC-CN");
        chinese.analogChannels = 1;
        // The login tests expect a device with language 1 to be refused and one with language 0 to
        // be accepted.
        chinese.language = 1;
        config.devices.push_back(chinese);
        auto any = SimDevice("anylang", 31, "IPC-ANY");
        any.analogChannels = 1;
        any.language = 0;
        config.devices.push_back(any);

        devsim::SimDeviceConfig resolver;
        resolver.name = "resolver";
        resolver.role = devsim::SimRole::Resolver;
        config.devices.push_back(resolver);
    }

    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        // The rows have to go before InitDeviceMgr below, which builds its device list from what
        // is stored.
        Kestrel::CPresetDataProcess::DeleteAll();
        Kestrel::CChannelDataProcess::DeleteAll();
        Kestrel::CDeviceDataProcess::DeleteAll();
        Kestrel::CNVRDataProcess::DeleteAll();
        devsim::SimConfig config;
        AddDevices(config);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        // The time limits are set before the managers start, so that each login of a test already
        // runs under them.
        NET_KX_SetConnectTime(1500, 1);
        kxsdk::SetTimingForTest(200, 3000, 1500);
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->InitNVRMgr();
        Mgr()->InitDeviceMgr();
    }

    void TearDown() override
    {
        // The managers go down while the SDK and the emulator are still up, so that sessions left
        // open by a test can still be closed.
        Mgr()->UninitDeviceMgr();
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->UninitNVRMgr();
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    static Kestrel::CDeviceMgr* Mgr() { return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance(); }
    uint16_t Port(const std::string& device) { return m_sim.Port(device); }

    // Only creates the entry; the test calls Login itself. Without a name the entry is called
    // after the emulated device.
    Kestrel::CHandle<Kestrel::CDevice> AddByIP(const std::string& sim, const std::string& name = std::string())
    {
        return Mgr()->CreateDeviceByIP(name.empty() ? sim : name, "127.0.0.1", Port(sim), "admin", "Secret123", "");
    }

    // Channel numbers, types and names in list order.
    static std::vector<std::string> Describe(Kestrel::CDevice* device)
    {
        std::vector<Kestrel::CHandle<Kestrel::CChannel>> channels;
        device->GetAllChannels(channels);
        std::vector<std::string> out;
        for (const auto& channel : channels)
        {
            const Kestrel::tagChannelData row = channel->GetChannelData();
            // Gives type:number:name, for example 1:37:IPCamera01. The type is 0 for an analog
            // channel, 1 for an IP channel and 2 for the zero channel.
            out.push_back(std::to_string(row.ChannelType) + ":" + std::to_string(row.ChannelNo) + ":" + row.Name);
        }
        return out;
    }

    devsim::CDevSim m_sim;
};
}  // namespace devicetest
