/*
 * Gives alarm tests a running system to work on: SetUp replaces the alarm clock, empties the
 * stored data, starts the emulator, then the SDK and the managers, and last logs in both devices.
 * Tests build records with the helpers and hand them to the centre, or let the emulator raise
 * alarms, and read the result from a Recorder. The managers and the centre are process-wide
 * singletons, so TearDown has to undo the set-up before the next test starts.
 */
#pragma once
// A clean database, an in-process emulator on 127.0.0.1 with a DVR (four channels numbered from 1,
// a zero channel, alarm inputs, disks) and a PC NVR, both added and logged in, channels 1 and 2 of
// the DVR in a camera group; a hand-moved tick for the alarm centre's clock, and a listener that
// records what it hears.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AlarmCenter.h"
#include "AlarmClock.h"
#include "AlarmInfo.h"
#include "AlarmListener.h"
#include "DbTestSupport.h"
#include "DevSim.h"
#include "Device.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "Group.h"
#include "GroupDataProcess.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "NVRDataProcess.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TestSupport.h"

namespace alarmtest {
using namespace Kestrel;

const uint32_t kAny = 0xFFFFFFFFu;

// The tick the centre reads; tests move it by hand.
inline std::atomic<uint32_t>& Tick()
{
    // Static in an inline function, so the including sources share one counter. SetUp does not
    // reset it: a test should work with differences, not with the starting 1000000.
    static std::atomic<uint32_t> tick{1000000};
    return tick;
}
inline uint32_t FakeTick()
{
    return Tick().load();
}
inline void AdvanceSeconds(uint32_t seconds)
{
    // Ticks are milliseconds, so AdvanceSeconds(5) takes 1000000 to 1005000. The counter is
    // unsigned and wraps at 2^32.
    Tick().fetch_add(seconds * 1000);
}

inline int64_t FakeTime()
{
    return 1700000000;
}

// The texts the application sets at start-up.
inline void SetStartupTexts()
{
    // The index is the slot in the string table, not the alarm type: "Array Exception" sits in
    // slot 18 while its type is 12. The spellings matter, because AlarmInfoTest compares them
    // letter for letter.
    static const char* const kNames[20] = {
        "Sensor Alarm",
        "HDD Full Alarm",
        "Video Lost Alarm",
        "Motion Detection Alarm",
        "VCA traverse plane Alarm",
        "VCA intrusion Alarm",
        "Defocus Alarm",
        "Face Detection Alarm",
        "Scence Change Alarm",
        "Audio Exception Alarm",
        "Audio Mutation Alarm",
        "HDD Unformatted Alarm",
        "HDD Read/Write Error Alarm",
        "Video Tampering Alarm",
        "Video Standard Mismatch Alarm",
        "Illegal Access Alarm",
        "Video Signal Exception",
        "Alarm For Record Error",
        "Array Exception",
        "Input/recording resolution mismatch",
    };
    for (int i = 0; i < 20; ++i)
    {
        CopyToField(g_struStrResource.szAlarmType[i], kNames[i]);
    }
}

// One listener call, with the values copied out while the call runs. Tests can compare them later
// without touching record, a bare pointer that does not keep the alarm alive.
struct Heard
{
    bool finish;
    int32_t type;
    uint32_t device;
    uint32_t channel;
    int32_t source;
    std::string description;
    int32_t time;
    const CAlarmInfo* record;
};

// Records every call; filters by a type list when given one.
class Recorder : public CAlarmListener
{
public:
    explicit Recorder(uint32_t device = kAny, uint32_t channel = kAny, std::vector<int32_t> skipTypes = {})
        : CAlarmListener(device, channel), m_skip(std::move(skipTypes))
    {
    }
    // Unregisters here, while m_heard and m_lock still exist; once the base destructor runs they
    // are gone, and a late call would write into destroyed members.
    ~Recorder() override { UnregisterFromCenter(); }

    void Receive(const CAlarmInfo* alarm) override { Add(false, alarm); }
    void ReceiveFinishAlarm(const CAlarmInfo* alarm) override { Add(true, alarm); }
    bool FilterAlarmType(AlarmType::Type type) const override
    {
        for (int32_t skip : m_skip)
        {
            if (skip == type)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<Heard> All()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_heard;
    }
    std::vector<Heard> Of(bool finish)
    {
        std::vector<Heard> out;
        // All() takes the lock and releases it before the loop. Taking m_lock here as well would
        // deadlock, since std::mutex is not recursive.
        for (const Heard& h : All())
        {
            if (h.finish == finish)
            {
                out.push_back(h);
            }
        }
        return out;
    }
    size_t Count(bool finish) { return Of(finish).size(); }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_heard.clear();
    }

private:
    void Add(bool finish, const CAlarmInfo* alarm)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_heard.push_back(Heard{finish, alarm->GetAlarmType(), alarm->GetDeviceLSH(), alarm->GetChannelLSH(),
                                alarm->GetSource(), alarm->GetDescription(), alarm->GetAlarmTime(), alarm});
    }

    std::vector<int32_t> m_skip;
    std::mutex m_lock;
    std::vector<Heard> m_heard;
};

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

class AlarmFixture : public ::testing::Test
{
protected:
    // Override to emulate other devices, but keep the names dvr and pcnvr, since SetUp asks for
    // their ports, and keep DVR channels 1 and 2, which go into the group.
    virtual void AddDevices(devsim::SimConfig& config)
    {
        auto dvr = SimDevice("dvr", 90, "DVR-0001");
        dvr.analogChannels = 4;
        dvr.startChannel = 1;
        dvr.zeroChannels = 1;
        dvr.alarmInputs = 4;
        dvr.disks = 2;
        dvr.channelNames = {"Gate", "Hall", "Yard", "Roof"};
        config.devices.push_back(dvr);
        auto nvr = SimDevice("pcnvr", 202, "NVR-0001");
        nvr.ipChannels = 2;
        nvr.startChannel = 1;
        nvr.startDChannel = 33;
        config.devices.push_back(nvr);
    }

    void SetUp() override
    {
        SetStartupTexts();
        AlarmClock::SetTickSource(&FakeTick);
        AlarmClock::SetTimeSource(&FakeTime);
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        // Emptied before the managers are initialised below, so that they do not start with what
        // an earlier test stored.
        CStreamDataProcess::DeleteAll();
        CGroupDataProcess::DeleteAll();
        CPresetDataProcess::DeleteAll();
        CChannelDataProcess::DeleteAll();
        CDeviceDataProcess::DeleteAll();
        CNVRDataProcess::DeleteAll();
        devsim::SimConfig config;
        AddDevices(config);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(1500, 1);
        kxsdk::SetTimingForTest(200, 3000, 1500);
        NVRs()->InitNVRMgr();
        Devices()->InitDeviceMgr();
        Groups()->InitGroupMgr();

        m_dvr = Devices()->CreateDeviceByIP("Front", "127.0.0.1", m_sim.Port("dvr"), "admin", "Secret123", "");
        ASSERT_FALSE(m_dvr.IsEmpty());
        ASSERT_TRUE(m_dvr->Login());
        m_nvr = NVRs()->CreateNVRByIP("Store", "127.0.0.1", m_sim.Port("pcnvr"), "admin", "Secret123");
        ASSERT_FALSE(m_nvr.IsEmpty());
        ASSERT_TRUE(m_nvr->Login());
        m_group = Groups()->CreateGroup("Lobby");
        ASSERT_FALSE(m_group.IsEmpty());
        ASSERT_FALSE(m_group->CreateStream(Channel(1), 0).IsEmpty());
        ASSERT_FALSE(m_group->CreateStream(Channel(2), 1).IsEmpty());
    }

    void TearDown() override
    {
        // Alarms go first, while the devices and groups they refer to still exist. The managers
        // then close in the reverse of their start order, the SDK after them, and the emulator
        // stops once its clients are gone.
        Center()->ClearAlarms();
        Groups()->UninitGroupMgr();
        Devices()->UninitDeviceMgr();
        NVRs()->UninitNVRMgr();
        NET_KX_Cleanup();
        m_sim.Stop();
        AlarmClock::SetTickSource(nullptr);
        AlarmClock::SetTimeSource(nullptr);
    }

    static CDeviceMgr* Devices() { return CSingleton<CDeviceMgr>::Instance(); }
    static CNVRMgr* NVRs() { return CSingleton<CNVRMgr>::Instance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::Instance(); }
    static CAlarmCenter* Center() { return CSingleton<CAlarmCenter>::Instance(); }

    // The DVR's channel with that channel number.
    CHandle<CChannel> Channel(int number) { return m_dvr->GetChannelByChanNo(number); }
    uint32_t ChannelKey(int number) { return Channel(number)->GetLSH(); }
    uint32_t DeviceKey() { return m_dvr->GetDeviceData().LSH; }
    uint32_t NVRKey() { return m_nvr->GetLSH(); }

    // A sender record as the SDK fills it for a login.
    static NET_KX_ALARMER Sender(const std::string& serial, int32_t userId)
    {
        // Zeroing first leaves the unset valid flags at 0 and pads a serial shorter than its
        // field; a longer one is cut to the field size.
        NET_KX_ALARMER sender{};
        sender.bySerialValid = 1;
        sender.byUserIDValid = 1;
        sender.lUserID = userId;
        std::memcpy(sender.sSerialNumber, serial.data(), std::min<size_t>(serial.size(), sizeof(sender.sSerialNumber)));
        return sender;
    }
    // The user ID is read at the time of the call, so build the sender after the login it is to
    // stand for.
    NET_KX_ALARMER DvrSender() { return Sender("DVR-0001", m_dvr->GetUserID()); }
    NET_KX_ALARMER NvrSender() { return Sender("NVR-0001", m_nvr->GetUserID()); }

    // Without a text the description is "Front " followed by the channel's name. The shared_ptr
    // hands out a CAlarmInfo but passes the concrete pointer to the deleter, so the record goes
    // back through its own class's Destruct and not through delete.
    std::shared_ptr<CAlarmInfo> Motion(int channel, const std::string& text = std::string())
    {
        const uint32_t key = ChannelKey(channel);
        return std::shared_ptr<CAlarmInfo>(
            CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), key,
                                                 text.empty() ? "Front " + Channel(channel)->GetName() : text),
            &CMotionDetectionAlarmInfo::Destruct);
    }
    std::shared_ptr<CAlarmInfo> NvrDisk(const std::string& text)
    {
        // The NVR's key takes the place of the device key; SOURCE_NVR is what tells the two apart.
        return std::shared_ptr<CAlarmInfo>(CHDDFullAlarmInfo::Construct(CAlarmInfo::SOURCE_NVR, NVRKey(), text),
                                           &CHDDFullAlarmInfo::Destruct);
    }

    devsim::CDevSim m_sim;
    CHandle<CDevice> m_dvr;
    CHandle<CNVR> m_nvr;
    CHandle<CGroup> m_group;
};
}  // namespace alarmtest
