/*
 * Each test starts from a database template with its tables reset, then works through the
 * process-wide manager singletons that the accessors return. Rows counts table rows in the
 * database itself, so a test can compare what the managers hold in memory with what was stored.
 * Restart keeps the database and lets the managers rebuild their objects from it, which is why
 * tests look groups and devices up again afterwards. The grant helpers write permission rows
 * through the data classes, so tests can watch those rows go with the object they belong to.
 */
#pragma once
// Managers started in core order on a clean database, with devices whose channels are made offline
// (no emulator), and helpers to restart them and to look at the stored rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DeviceMgr/DeviceFixture.h"
#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "DeviceMgr.h"
#include "GroupDataProcess.h"
#include "GroupMgr.h"
#include "NVRMgr.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "UserDataProcess.h"

namespace grouptest {
using devicetest::StateRecorder;

inline Kestrel::CDeviceMgr* Devices()
{
    return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance();
}
inline Kestrel::CGroupMgr* Groups()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
}
inline Kestrel::CSMSMgr* Servers()
{
    return Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance();
}

inline int Rows(const std::string& table, const std::string& where = std::string())
{
    return KestrelTest::CountRows(table, where);
}

// Starts and stops the core managers around the group manager; subclasses add the e-map manager.
class GroupFixture : public ::testing::Test
{
protected:
    // The tables must be clean before Start, because the managers load their rows while they
    // initialise. The reset happens here and not in Start, otherwise Restart would wipe what a
    // test has just stored.
    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        Start();
    }

    void TearDown() override { Stop(); }

    // Groups come last: loading an entry looks up its channel and its stream-media server, and an
    // entry whose channel is not found is skipped.
    virtual void Start()
    {
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->InitNVRMgr();
        Servers()->InitSMSMgr();
        Devices()->InitDeviceMgr();
        Groups()->InitGroupMgr();
    }

    // The reverse of Start, so entries let go of their channels and servers while those still
    // exist.
    virtual void Stop()
    {
        Groups()->UninitGroupMgr();
        Devices()->UninitDeviceMgr();
        Servers()->UninitSMSMgr();
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->UninitNVRMgr();
    }

    void Restart()
    {
        Stop();
        Start();
    }

    // A device with offline analog channels "Camera01" ... (nobody logs it in).
    Kestrel::CHandle<Kestrel::CDevice> AddDevice(const std::string& name, uint32_t analog)
    {
        // All devices share one address, so the counter gives them separate ports: 9000 for the
        // first, 9001 for the second. GoogleTest builds a new fixture object per test, so the
        // count starts again at 0.
        Kestrel::CHandle<Kestrel::CDevice> device = Devices()->CreateDeviceByIP(
            name, "127.0.0.1", static_cast<uint16_t>(9000 + m_nextPort++), "admin", "pw", "");
        EXPECT_FALSE(device.IsEmpty());
        EXPECT_TRUE(device->SetOfflineChannels(analog, 0));
        return device;
    }

    // The index counts from 0 but the names from 1: index 0 of device "dvr" is "Camera01", and its
    // entry is named "dvr_Camera01".
    static Kestrel::CHandle<Kestrel::CChannel> Channel(const Kestrel::CHandle<Kestrel::CDevice>& device, uint32_t i)
    {
        return device->GetChannel(i);
    }

    static std::vector<uint32_t> Keys(const Kestrel::CHandle<Kestrel::CGroup>& group)
    {
        std::vector<Kestrel::CHandle<Kestrel::CStream>> streams;
        group->GetAllStreams(streams);
        std::vector<uint32_t> keys;
        for (const auto& stream : streams)
        {
            keys.push_back(stream->GetLSH());
        }
        return keys;
    }

    // The names keep the order GetAllStreams delivers, so comparing the vector checks membership
    // and position at once.
    static std::vector<std::string> Names(const Kestrel::CHandle<Kestrel::CGroup>& group)
    {
        std::vector<Kestrel::CHandle<Kestrel::CStream>> streams;
        group->GetAllStreams(streams);
        std::vector<std::string> names;
        for (const auto& stream : streams)
        {
            names.push_back(stream->GetName());
        }
        return names;
    }

    // A user with a camera right on the entry (type 1) and a device right (type 100).
    static uint32_t GrantUser(const std::string& name)
    {
        Kestrel::tagUserData user;
        Kestrel::CopyToField(user.Name, name);
        Kestrel::CopyToField(user.Password, "pw");
        user.Type = Kestrel::tagUserData::Operator;
        Kestrel::CUserDataProcess::InsertInto(user);
        // The insert writes the new key back into the record; -1 stands for no key.
        EXPECT_NE(static_cast<uint32_t>(-1), user.LSH);
        return user.LSH;
    }

    // The right hangs on the key of the entry, not of the channel, so it has to go when that entry
    // is deleted.
    static void GrantCamera(uint32_t user, uint32_t stream)
    {
        EXPECT_TRUE(Kestrel::CPermissionDataProcess::InsertPermisWithStreamLSH(
            user, static_cast<Kestrel::CPermissionDataProcess::PermissionType>(1), stream));
    }

    static void GrantDevice(uint32_t user, uint32_t device)
    {
        EXPECT_TRUE(Kestrel::CPermissionDataProcess::InsertPermisWithDeviceLSH(
            user, static_cast<Kestrel::CPermissionDataProcess::PermissionType>(100), device));
    }

private:
    int m_nextPort = 0;
};
}  // namespace grouptest
