/*
 * Exercises the device manager through its public calls: creation and its refusals, lookups,
 * deletion, login and clock setting over the whole list, and reloading from the database. Devices
 * are held through CHandle, and a deletion or UninitDeviceMgr empties the handles a test still
 * holds, so after UninitDeviceMgr and InitDeviceMgr a device has to be looked up again. Refused
 * calls are checked through the manager's last error code, which a later refusal overwrites, so it
 * is read right after the call of interest. Several tests run a second thread and order the steps
 * with atomics, a pin holder and waits on PendingDeletions.
 */
#include <atomic>
#include <functional>
#include <thread>

#include "DeviceFixture.h"
#include "PinHolder.h"

using namespace Kestrel;
using namespace devicetest;

namespace {
using DeviceMgrTest = DeviceFixture;

TEST_F(DeviceMgrTest, CreationChecksAndCodes)
{
    CDeviceMgr* mgr = Mgr();
    EXPECT_FALSE(mgr->CreateDeviceByIP("a", "127.0.0.1", 8000, "admin", "", "").IsEmpty());
    EXPECT_FALSE(mgr->CreateDeviceByIP("b", "127.0.0.1", 8001, "admin", "", "").IsEmpty());  // other port

    // The creations run while the table is initialised, in the order of the rows, so the refusals
    // are over before the loop starts and the last row decides the last error.
    struct Case
    {
        const char* name;
        CHandle<CDevice> result;
        uint32_t code;
    } cases[] = {
        {"same_address_port", mgr->CreateDeviceByIP("c", "127.0.0.1", 8000, "admin", "", ""),
         CDevice::ERR_NAME_OR_ADDRESS_REPEATED},
        {"same_name", mgr->CreateDeviceByCommonDomain("a", "localhost", 1, "admin", "", ""),
         CDevice::ERR_NAME_OR_ADDRESS_REPEATED},
        {"empty_user", mgr->CreateDeviceByIP("d", "127.0.0.1", 1, "", "", ""), CDevice::ERR_INVALID_PARAMETERS},
        {"private_domain_type_1",
         mgr->CreateDeviceByPrivateDomain("e", "admin", "", "127.0.0.1", 7071, "SN", LoginType::DomainName, ""),
         CDevice::ERR_INVALID_PARAMETERS},
        {"private_domain_same_name",
         mgr->CreateDeviceByPrivateDomain("a", "admin", "", "127.0.0.1", 7071, "SN", LoginType::IPServer, ""),
         CDevice::ERR_NAME_OR_ID_REPEATED},
        {"cloud_no_serial", mgr->CreateDeviceByKX("f", "", 0, "admin", "", ""), CDevice::ERR_INVALID_PARAMETERS},
        {"cloud_same_name", mgr->CreateDeviceByKX("b", "", 0, "admin", "", "SN"), CDevice::ERR_NAME_OR_ID_REPEATED},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.result.IsEmpty()) << c.name;
    }
    // The last error is that of the last refusal.
    EXPECT_EQ(ClientCode(CDevice::ERR_NAME_OR_ID_REPEATED), mgr->GetLastErrorCode());

    CHandle<CDevice> cloud = mgr->CreateDeviceByKX("cloud", "10.1.1.1", 1234, "admin", "", "SN-1");
    EXPECT_STREQ("", cloud->GetDeviceData().Address);
    EXPECT_EQ(8000, cloud->GetDeviceData().Port);
    CHandle<CDevice> dns =
        mgr->CreateDeviceByPrivateDomain("dns", "admin", "", "127.0.0.1", 7071, "SN-2", LoginType::DDNS, "");
    EXPECT_EQ(LoginType::DDNS, dns->GetDeviceData().LoginType);
    // Two devices by IP, the cloud one and the DDNS one make 4; the seven refused creations leave
    // no row behind.
    EXPECT_EQ(4, KestrelTest::CountRows("TInfo_Device"));
}

TEST_F(DeviceMgrTest, FindsAndRestart)
{
    CDeviceMgr* mgr = Mgr();
    CHandle<CDevice> dvr = AddByIP("dvr");
    CHandle<CDevice> cloud = mgr->CreateDeviceByKX("cloud", "", 0, "admin", "", "KX-1");
    // The lookups by serial and by user ID below need this login.
    ASSERT_TRUE(dvr->Login());
    const uint32_t key = dvr->GetDeviceData().LSH;
    EXPECT_EQ(dvr, mgr->FindDevice(key));
    EXPECT_EQ(dvr, mgr->FindDevice("dvr"));
    EXPECT_EQ(dvr, mgr->FindDevice("127.0.0.1", Port("dvr")));
    // The cloud device is stored with an empty address and port 8000, so a plain comparison of
    // both fields would find it here. An empty address must match nothing.
    EXPECT_TRUE(mgr->FindDevice("", 8000).IsEmpty());
    EXPECT_TRUE(mgr->FindDevice("", cloud->GetDeviceData().Port).IsEmpty());
    EXPECT_EQ(dvr, mgr->FindDeviceBySN("DVR-0001"));
    EXPECT_EQ(cloud, mgr->FindDeviceByKXSN("KX-1"));
    EXPECT_EQ(dvr, mgr->FindDeviceByUserID(dvr->GetUserID()));
    EXPECT_EQ(dvr, mgr->FindDevice(dvr->GetChannel(1)));
    // Positions count from 0 in the order of creation, so the second device is at 1.
    EXPECT_EQ(1u, mgr->FindDeviceIndex(cloud));
    EXPECT_TRUE(mgr->IsNameExist("cloud"));
    CHandle<CDevice> foundDevice;
    CHandle<CChannel> foundChannel;
    EXPECT_TRUE(mgr->FindDeviceAndChannel(foundDevice, foundChannel, dvr->GetChannel(1)->GetLSH()));
    EXPECT_EQ(dvr, foundDevice);
    EXPECT_EQ(dvr->GetChannel(1), foundChannel);
    // A miss also clears the output handles: foundDevice still held dvr from the call before.
    EXPECT_FALSE(mgr->FindDeviceAndChannel(foundDevice, foundChannel, 99999));
    EXPECT_TRUE(foundDevice.IsEmpty());
    // With two devices the valid positions are 0 and 1.
    EXPECT_TRUE(mgr->GetDevice(5).IsEmpty());
    EXPECT_EQ(ClientCode(CDevice::ERR_INDEX), mgr->GetLastErrorCode());

    // Tearing the manager down empties handles that are still held outside; the rows stay in the
    // database for InitDeviceMgr to read.
    mgr->UninitDeviceMgr();
    EXPECT_TRUE(dvr.IsEmpty());
    mgr->InitDeviceMgr();
    std::vector<CHandle<CDevice>> devices;
    mgr->GetAllDevices(devices);
    ASSERT_EQ(2u, devices.size());
    EXPECT_STREQ("dvr", devices[0]->GetDeviceData().Name);
    EXPECT_STREQ("Secret123", devices[0]->GetDeviceData().UserPwd);
    // The three channels come back from the stored rows, without a new login.
    EXPECT_EQ(3u, Describe(devices[0].CurrentLink()).size());
    EXPECT_FALSE(devices[0]->IsLogin());
}

// Lookups by key and by serial answer from an index; it follows logins that bring a serial,
// deletions, creations and a restart.
TEST_F(DeviceMgrTest, KeyAndSerialLookupsFollowTheListAndTheSerials)
{
    CDeviceMgr* mgr = Mgr();
    CHandle<CDevice> dvr = AddByIP("dvr");
    CHandle<CDevice> hybrid = AddByIP("hybrid");
    const uint32_t dvrKey = dvr->GetDeviceData().LSH;
    EXPECT_EQ(hybrid, mgr->FindDevice(hybrid->GetDeviceData().LSH));
    EXPECT_TRUE(mgr->FindDeviceBySN("DVR-0001").IsEmpty());  // no serial before the first login
    ASSERT_TRUE(dvr->Login());
    EXPECT_EQ(dvr, mgr->FindDeviceBySN("DVR-0001"));
    EXPECT_EQ(dvr, mgr->FindDevice(dvrKey));

    // The device has a serial and a key in the index at this point, and both entries have to go
    // with it.
    mgr->Delete(CHandle<CDevice>(dvr));
    EXPECT_TRUE(mgr->FindDeviceBySN("DVR-0001").IsEmpty());
    EXPECT_TRUE(mgr->FindDevice(dvrKey).IsEmpty());
    // The same address is taken again once the old device is gone.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return mgr->PendingDeletions() == 0; }));
    CHandle<CDevice> again = AddByIP("dvr");
    EXPECT_EQ(again, mgr->FindDevice(again->GetDeviceData().LSH));
    ASSERT_TRUE(again->Login());
    // The serial now leads to the new object, not to the deleted one that had it before.
    EXPECT_EQ(again, mgr->FindDeviceBySN("DVR-0001"));

    const uint32_t key = again->GetDeviceData().LSH;
    mgr->UninitDeviceMgr();
    // While the manager is down the index answers empty; the key itself is stored, so it finds the
    // same device again after the reload.
    EXPECT_TRUE(mgr->FindDevice(key).IsEmpty());
    mgr->InitDeviceMgr();
    CHandle<CDevice> reloaded = mgr->FindDevice(key);
    ASSERT_FALSE(reloaded.IsEmpty());
    EXPECT_STREQ("dvr", reloaded->GetDeviceData().Name);
    EXPECT_EQ(reloaded, mgr->FindDeviceBySN("DVR-0001"));  // the serial stored at the login
}

TEST_F(DeviceMgrTest, DeleteRemovesRowsWhileOthersLookUp)
{
    CDeviceMgr* mgr = Mgr();
    CHandle<CDevice> dvr = AddByIP("dvr");
    CHandle<CDevice> keep = AddByIP("hybrid");
    ASSERT_TRUE(dvr->SetOfflineChannels(2, 0));
    // Gives the device rows in the preset table too, so that the deletion has something to remove
    // at each level: device, channel and preset.
    ASSERT_TRUE(dvr->GetChannel(0)->SetPresetName("p", 1));
    const uint32_t key = dvr->GetDeviceData().LSH;
    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    std::thread reader([&] {
        while (!stop.load())
        {
            CHandle<CDevice> found = mgr->FindDevice("hybrid");
            EXPECT_FALSE(found.IsEmpty());
            CHandle<CDevice> gone = mgr->FindDevice(key);
            // The deletion can fall between the lookup, the IsEmpty check and the arrow, so a
            // handle that was filled a moment ago may throw. That outcome is accepted here; a
            // crash or a hang is not.
            try
            {
                if (!gone.IsEmpty())
                {
                    gone->GetDeviceData();
                }
            }
            catch (const CHandleException&)
            {
            }
            ++lookups;
        }
    });
    // Makes sure the reader is already looping, so the deletion really overlaps with lookups.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return lookups.load() > 10; }));
    mgr->Delete(CHandle<CDevice>(dvr));
    stop = true;
    reader.join();
    // Delete was given a copy, yet this handle is empty as well: the copies share one link to the
    // object.
    EXPECT_TRUE(dvr.IsEmpty());
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Device", "LSH = " + std::to_string(key)));
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Channel", "DeviceLSH = " + std::to_string(key)));
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Preset"));

    // A handle not in the list and an index out of range change nothing.
    mgr->Delete(CHandle<CDevice>());
    EXPECT_EQ(ClientCode(CDevice::ERR_INDEX), mgr->GetLastErrorCode());
    // The unsigned literal selects the deletion by position; only position 0 is left.
    mgr->Delete(7u);
    std::vector<CHandle<CDevice>> devices;
    mgr->GetAllDevices(devices);
    EXPECT_EQ(1u, devices.size());
}

// A deletion returns while another thread still uses the device: the handles are empty at once,
// the object goes when that use ends, and until then its address (or ID) is refused for a new one.
TEST_F(DeviceMgrTest, ADeletionInUseReturnsAtOnceAndFinishesWithTheLastUse)
{
    CDeviceMgr* mgr = Mgr();
    struct Case
    {
        const char* name;
        // Kept as a function because each case makes the same creation three times: at first,
        // while the deletion is pending, and after it has finished.
        std::function<CHandle<CDevice>()> add;
    } cases[] = {
        {"by_address", [&] { return AddByIP("dvr"); }},
        {"by_server_id",
         [&] {
             return mgr->CreateDeviceByPrivateDomain("dvr", "admin", "Secret123", "127.0.0.1", 7071, "dvr-ddns",
                                                     LoginType::DDNS, "");
         }},
        {"by_cloud_serial", [&] { return mgr->CreateDeviceByKX("dvr", "", 0, "admin", "Secret123", "KX-9"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHandle<CDevice> device = c.add();
        ASSERT_FALSE(device.IsEmpty());
        KestrelTest::CPinHolder<CDevice> user(device);
        // Without this wait the deletion could finish before the other thread holds the device,
        // and the pending count of 1 below would not be reliable.
        ASSERT_TRUE(user.WaitPinned());
        mgr->Delete(CHandle<CDevice>(device));
        EXPECT_TRUE(device.IsEmpty());
        // Exactly 1, because each round ends by waiting for the count to reach 0.
        EXPECT_EQ(1u, mgr->PendingDeletions());
        EXPECT_TRUE(c.add().IsEmpty());
        EXPECT_EQ(ClientCode(CDevice::ERR_BEING_DELETED), mgr->GetLastErrorCode());
        user.Release();
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return mgr->PendingDeletions() == 0; }));
        CHandle<CDevice> again = c.add();
        ASSERT_FALSE(again.IsEmpty());
        mgr->Delete(again);
        // The cases share the name dvr, so the next one can only create its device once this
        // deletion is complete.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return mgr->PendingDeletions() == 0; }));
    }
}

// Positions past the end are asked from several threads at once (the background logins walk
// them): each answers empty with the index error, which is written under the manager's lock.
TEST_F(DeviceMgrTest, LookupsPastTheEndFromSeveralThreadsSetTheIndexError)
{
    CDeviceMgr* mgr = Mgr();
    CHandle<CDevice> dvr = AddByIP("dvr");
    std::vector<std::thread> threads;
    std::atomic<int> empty{0};
    for (int t = 0; t < 4; ++t)
    {
        // The loop variable t is copied because it changes while the threads run; the rest is
        // shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (uint32_t i = 0; i < 200; ++i)
            {
                // With t from 0 to 3 and i from 0 to 199 the positions run from 1 to 202, all past
                // the single device at 0. Four threads with 200 lookups each give the 800 expected
                // below.
                empty += mgr->GetDevice(1 + i + static_cast<uint32_t>(t)).IsEmpty() ? 1 : 0;
                EXPECT_EQ(dvr, mgr->GetDevice(0));
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(800, empty.load());
    EXPECT_EQ(ClientCode(CDevice::ERR_INDEX), mgr->GetLastErrorCode());
}

TEST_F(DeviceMgrTest, BulkLoginAndClock)
{
    CDeviceMgr* mgr = Mgr();
    // Points at the same simulated recorder address as dvr but with a wrong password, so the login
    // is what fails, not the creation.
    mgr->CreateDeviceByIP("bad", "127.0.0.1", Port("dvr"), "admin", "wrong", "");
    CHandle<CDevice> good = AddByIP("hybrid");
    EXPECT_FALSE(mgr->LoginAll());
    EXPECT_EQ(ClientCode(CDevice::ERR_LOGIN_ALL), mgr->GetLastErrorCode());
    // The failing device comes first in the list, and the one after it is still logged in.
    EXPECT_TRUE(good->IsLogin());
    std::vector<tagDeviceData> succeeded;
    std::vector<tagDeviceData> failed;
    // The device that could not log in is reported in the failed list, which makes the whole call
    // false.
    EXPECT_FALSE(mgr->CheckTimeAll(succeeded, failed));
    ASSERT_EQ(1u, succeeded.size());
    EXPECT_STREQ("hybrid", succeeded[0].Name);
    ASSERT_EQ(1u, failed.size());
    mgr->LogoutAll();
    EXPECT_FALSE(good->IsLogin());
}

TEST_F(DeviceMgrTest, MatrixEncodersAreSkippedByTheClock)
{
    CHandle<CDevice> matrix = Mgr()->CreateDeviceByIP("m", "127.0.0.1", 1, "admin", "", "");
    tagDeviceData row = matrix->GetDeviceData();
    row.DVRType = 130;
    // The type is changed in the stored row only; the manager sees it after the reload that
    // follows.
    CDeviceDataProcess::Update(row);
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    std::vector<tagDeviceData> succeeded;
    std::vector<tagDeviceData> failed;
    // The device has no login, which would count as a failure for another type. Being skipped, it
    // appears in neither list and the result stays true.
    EXPECT_TRUE(Mgr()->CheckTimeAll(succeeded, failed));
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(failed.empty());
}
}  // namespace
