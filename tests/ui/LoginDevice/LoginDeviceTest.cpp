// The background login: passes over list positions with gaps, the pool sizes, jobs that throw, and,
// against the emulated devices, devices that lost their connections, logged-in devices and NVRs,
// and stops and removals while a job waits on a silent device. Every wait is a few milliseconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "AlarmMgr.h"
#include "DeviceMgr.h"
#include "Error.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "LoginDevice.h"
#include "NVRMgr.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

using namespace Kestrel;

namespace {
const CLoginDevice::Waits kFast{5, 5, 20};

// The positions the jobs of a test's list were given, in the order they ran.
class CLoginRecord
{
public:
    void Add(int position)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_positions.push_back(position);
    }
    std::vector<int> Positions() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_positions;
    }
    // Two whole passes of `perPass` jobs each, every pass sorted.
    bool TwoPasses(size_t perPass, std::vector<int>& first, std::vector<int>& second) const
    {
        const std::vector<int> all = Positions();
        if (all.size() < 2 * perPass)
        {
            return false;
        }
        first.assign(all.begin(), all.begin() + perPass);
        second.assign(all.begin() + perPass, all.begin() + 2 * perPass);
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_positions;
};

class LoginDeviceTest : public KestrelUiTest::CCoreTest
{
protected:
    devsim::CSimDevice* Sim(const std::string& name) { return m_core.Sim().Find(name); }
    int Armed(const std::string& name) { return m_core.Sim().ArmedSessions(name); }
    bool ArmedBecomes(const std::string& name, int sessions)
    {
        return KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions(name) == sessions; });
    }
    // Counts the emulated device's reads of the IP-channel configuration (the refresh's read).
    void CountRefreshes(const std::string& name, std::atomic<int>& reads)
    {
        Sim(name)->SetConfigReplyHook([&reads](uint32_t command, std::vector<uint8_t>*) {
            if (command == NET_KX_GET_IPPARACFG_V40)
            {
                ++reads;
            }
        });
    }
    size_t Occurrences(const std::string& text)
    {
        const std::string log = m_core.ClientLog();
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        {
            ++count;
        }
        return count;
    }
};

class LoginDeviceSilentTest : public LoginDeviceTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        return options;
    }
    // A device at position 1 whose login waits on the silent emulated IPC-Fisheye for 4 s.
    CHandle<CDevice> AddSilentDevice()
    {
        NET_KX_SetConnectTime(4000, 1);
        EXPECT_TRUE(m_core.Sim().SetSilent("IPC-Fisheye", true));
        return CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
            "IPC-Fisheye", "127.0.0.1", m_core.Sim().Port("IPC-Fisheye"), KestrelUiTest::CCoreFixture::kDeviceUser,
            KestrelUiTest::CCoreFixture::kDevicePassword, "");
    }
    bool JobWaitsOnTheSilentDevice()
    {
        return KestrelTest::WaitFor([&] { return Sim("IPC-Fisheye")->OpenConnections() > 0; });
    }
};

// IPC-Fisheye and NVR-Main lock a user after two failed logins.
class LoginDeviceLockTest : public LoginDeviceTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "IPC-Fisheye" || device.name == "NVR-Main")
                {
                    device.lockAfterFailures = 2;
                }
            }
        };
        return options;
    }
    uint64_t Logins(const std::string& name) { return Sim(name)->LoginRequests(); }
};
}  // namespace

// Positions 0 to 4 with the third empty: the jobs get positions 0, 1, 3 and 4 and each pass ends, also
// when one of its jobs throws (the finish marks are numbered by job, not by position).
TEST_F(LoginDeviceTest, EveryPassLogsInTheFilledPositionsAndEndsWhateverAJobThrows)
{
    struct Case
    {
        const char* name;
        std::function<void()> thrower;
        const char* logged;  // what the log line tells of it; null for no line
    };
    const std::string failed = "[CLoginDevice::Login]Login(DVR) of position 3 failed";
    const std::vector<Case> cases = {
        {"no_error", [] {}, nullptr},
        {"core_error", [] { throw CError(ERROR_KIND_BAD_VALUE, "unknown login kind", 0); }, "unknown login kind"},
        {"library_error", [] { throw std::runtime_error("broken answer"); }, "broken answer"},
        {"removed_meanwhile", [] { throw CGeneralHandleException<CDevice>("gone"); }, nullptr},
        {"anything", [] { throw 7; }, "failed"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t linesBefore = Occurrences(failed);
        const size_t textBefore = c.logged != nullptr ? Occurrences(c.logged) : 0;
        CLoginRecord record;
        CLoginDevice worker(kFast);
        worker.SetListForTest({[] { return 5; }, [](int position) { return position == 2; },
                               [&](int position) {
                                   record.Add(position);
                                   if (position == 3)
                                   {
                                       c.thrower();
                                   }
                               }});
        ASSERT_TRUE(worker.LoginAll(CLoginDevice::DEVICE_DVR));
        std::vector<int> first;
        std::vector<int> second;
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return record.TwoPasses(4, first, second); }));
        worker.StopLoginAll();
        EXPECT_EQ(first, (std::vector<int>{0, 1, 3, 4}));
        EXPECT_EQ(second, first);
        EXPECT_FALSE(worker.IsRunning());
        const size_t lines = Occurrences(failed) - linesBefore;
        if (c.logged != nullptr)
        {
            EXPECT_GE(lines, 2u) << "once per pass";
            EXPECT_GE(Occurrences(c.logged) - textBefore, 2u);
        }
        else
        {
            EXPECT_EQ(lines, 0u);
        }
    }
}

// At most three DVR logins at once, one NVR login.
TEST_F(LoginDeviceTest, PoolsBoundTheLoginsUnderWay)
{
    struct Case
    {
        CLoginDevice::CDeviceType kind;
        int bound;
    };
    for (const Case& c : {Case{CLoginDevice::DEVICE_DVR, 3}, Case{CLoginDevice::DEVICE_NVR, 1}})
    {
        SCOPED_TRACE(c.bound);
        std::mutex mutex;
        std::condition_variable changed;
        int running = 0;
        int peak = 0;
        bool open = false;
        CLoginRecord record;
        CLoginDevice worker(kFast);
        worker.SetListForTest({[] { return 5; }, [](int) { return false; },
                               [&](int position) {
                                   std::unique_lock<std::mutex> lock(mutex);
                                   peak = std::max(peak, ++running);
                                   changed.notify_all();
                                   changed.wait(lock, [&] { return open; });
                                   --running;
                                   record.Add(position);
                               }});
        ASSERT_TRUE(worker.LoginAll(c.kind));
        {
            std::unique_lock<std::mutex> lock(mutex);
            EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return running == c.bound; }));
            open = true;
            changed.notify_all();
        }
        std::vector<int> first;
        std::vector<int> second;
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return record.TwoPasses(5, first, second); }));
        worker.StopLoginAll();
        EXPECT_EQ(peak, c.bound);
        EXPECT_EQ(second, (std::vector<int>{0, 1, 2, 3, 4}));
    }
}

// The emulator dropped the connections (as "kestrel-devsim ctl ... drop DVR-Lobby all" does): the
// next pass logs the devices in and the armed one is armed again; the three workers log their
// start and stop once.
TEST_F(LoginDeviceTest, DroppedDevicesAreLoggedInAgainAndTheArmedOneReArmed)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    ASSERT_FALSE(CSingleton<CAlarmMgr>::Instance()->OnGuard(lobby).IsEmpty());
    ASSERT_TRUE(ArmedBecomes("DVR-Lobby", 1));
    for (const char* name : {"DVR-Lobby", "IPC-Gate"})
    {
        EXPECT_EQ(m_core.Sim().Control(std::string("drop ") + name + " all").rfind("OK", 0), 0u);
    }
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !lobby->IsLogin() && !gate->IsLogin(); }));
    ASSERT_TRUE(ArmedBecomes("DVR-Lobby", 0));

    CLoginAllDevice logins(kFast);
    logins.LoginAll();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return lobby->IsLogin() && gate->IsLogin(); }));
    EXPECT_TRUE(ArmedBecomes("DVR-Lobby", 1));
    EXPECT_EQ(Armed("IPC-Gate"), 0);
    logins.StopAll();
    logins.StopAll();
    for (const char* kind : {"DVR", "NVR", "Decoder"})
    {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Occurrences(std::string("[CLoginDevice::LoginAll]Start login(") + kind + ") thread success!"), 1u);
        EXPECT_EQ(Occurrences(std::string("[CLoginDevice::LoginAll]Stop login(") + kind + ") thread success!"), 1u);
    }
    CSingleton<CAlarmMgr>::Instance()->DelGuard(lobby);
}

// A logged-in device whose alarm channel was closed is refreshed and armed again; a logged-in NVR is
// armed again and never refreshed.
TEST_F(LoginDeviceTest, LoggedInDevicesAreReArmedAndOnlyDevicesRefreshed)
{
    CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->CreateNVRByIP(
        "NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"), KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword);
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_TRUE(nvr->Login());
    struct Case
    {
        const char* name;
        CLoginDevice::CDeviceType kind;
        bool refreshed;
    };
    for (const Case& c :
         {Case{"DVR-Lobby", CLoginDevice::DEVICE_DVR, true}, Case{"NVR-Main", CLoginDevice::DEVICE_NVR, false}})
    {
        SCOPED_TRACE(c.name);
        CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Instance();
        if (c.kind == CLoginDevice::DEVICE_DVR)
        {
            alarms->OnGuard(m_core.Device(c.name));
        }
        else
        {
            alarms->OnGuard(nvr);
        }
        ASSERT_TRUE(ArmedBecomes(c.name, 1));
        if (c.kind == CLoginDevice::DEVICE_DVR)
        {
            alarms->FindGuard(m_core.Device(c.name))->OffGuard();
        }
        else
        {
            alarms->FindGuard(nvr)->OffGuard();
        }
        ASSERT_TRUE(ArmedBecomes(c.name, 0));
        std::atomic<int> reads{0};
        CountRefreshes(c.name, reads);

        CLoginDevice worker(kFast);
        ASSERT_TRUE(worker.LoginAll(c.kind));
        EXPECT_TRUE(ArmedBecomes(c.name, 1));
        if (c.refreshed)
        {
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return reads.load() > 0; }));
        }
        worker.StopLoginAll();
        Sim(c.name)->SetConfigReplyHook(nullptr);
        EXPECT_EQ(reads.load() > 0, c.refreshed);
    }
    CSingleton<CAlarmMgr>::Instance()->DelGuard(m_core.Device("DVR-Lobby"));
    CSingleton<CAlarmMgr>::Instance()->DelGuard(nvr);
}

// Stopping while a job waits on a silent device returns only after that login has ended.
TEST_F(LoginDeviceSilentTest, StopDuringARunningLoginReturnsAfterIt)
{
    const CHandle<CDevice> silent = AddSilentDevice();
    ASSERT_FALSE(silent.IsEmpty());
    CLoginAllDevice logins(kFast);
    logins.LoginAll();
    ASSERT_TRUE(JobWaitsOnTheSilentDevice());
    ASSERT_EQ(silent->GetLastErrorCode(), 0u) << "the login ended before the stop";
    logins.StopAll();
    EXPECT_FALSE(silent->IsLogin());
    EXPECT_NE(silent->GetLastErrorCode(), 0u) << "the stop returned while the login was running";
    m_core.Sim().SetSilent("IPC-Fisheye", false);
}

// A device removed while its job waits on it goes once the job is done, and the passes go on.
TEST_F(LoginDeviceSilentTest, DeviceRemovedWhileItsJobWaitsGoesOnceTheJobIsDone)
{
    CHandle<CDevice> silent = AddSilentDevice();
    ASSERT_FALSE(silent.IsEmpty());
    std::atomic<int> reads{0};
    CountRefreshes("DVR-Lobby", reads);
    CLoginDevice worker(kFast);
    ASSERT_TRUE(worker.LoginAll(CLoginDevice::DEVICE_DVR));
    ASSERT_TRUE(JobWaitsOnTheSilentDevice());
    CSingleton<CDeviceMgr>::Instance()->Delete(silent);
    EXPECT_TRUE(silent.IsEmpty());
    const int before = reads.load();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return reads.load() > before; })) << "no pass after the removal";
    worker.StopLoginAll();
    Sim("DVR-Lobby")->SetConfigReplyHook(nullptr);
    m_core.Sim().SetSilent("IPC-Fisheye", false);
}

// A device or NVR whose password the device refused is tried once: the passes go on retrying what
// fails for other reasons (here a device not activated yet), never the refused password, so the
// device never locks the user; once the entry's password changes, the next pass logs it in.
TEST_F(LoginDeviceLockTest, ARefusedPasswordIsTriedOnceUntilTheEntryChanges)
{
    struct Case
    {
        const char* name;
        CLoginDevice::CDeviceType kind;
        const char* sim;
    };
    const char* const user = KestrelUiTest::CCoreFixture::kDeviceUser;
    const char* const password = KestrelUiTest::CCoreFixture::kDevicePassword;
    for (const Case& c :
         {Case{"device", CLoginDevice::DEVICE_DVR, "IPC-Fisheye"}, Case{"nvr", CLoginDevice::DEVICE_NVR, "NVR-Main"}})
    {
        SCOPED_TRACE(c.name);
        const uint16_t port = m_core.Sim().Port(c.sim);
        std::function<bool()> loggedIn;
        std::function<bool()> refused;
        std::function<bool()> correct;
        CHandle<CDevice> device;
        CHandle<CNVR> nvr;
        if (c.kind == CLoginDevice::DEVICE_DVR)
        {
            device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP("refused", "127.0.0.1", port, user,
                                                                          "Wrong12345", "");
            ASSERT_FALSE(
                CSingleton<CDeviceMgr>::Instance()
                    ->CreateDeviceByIP("retried", "127.0.0.1", m_core.Sim().Port("IPC-New"), user, password, "")
                    .IsEmpty());
            loggedIn = [&] { return device->IsLogin(); };
            refused = [&] { return device->IsCredentialRefused(); };
            correct = [&] { return device->ModifyInIPMode("refused", "127.0.0.1", port, user, password, ""); };
        }
        else
        {
            nvr = CSingleton<CNVRMgr>::Instance()->CreateNVRByIP("refused", "127.0.0.1", port, user, "Wrong12345");
            ASSERT_FALSE(CSingleton<CNVRMgr>::Instance()
                             ->CreateNVRByIP("retried", "127.0.0.1", m_core.Sim().Port("IPC-New"), user, password)
                             .IsEmpty());
            loggedIn = [&] { return nvr->IsLogin(); };
            refused = [&] { return nvr->IsCredentialRefused(); };
            correct = [&] { return nvr->ModifyInIPMode("refused", "127.0.0.1", port, user, password); };
        }
        ASSERT_TRUE(device.IsEmpty() != nvr.IsEmpty());
        const uint64_t retriedBefore = Logins("IPC-New");

        CLoginDevice worker(kFast);
        ASSERT_TRUE(worker.LoginAll(c.kind));
        // Four passes: two more tries of the wrong password would have locked the user.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return Logins("IPC-New") >= retriedBefore + 4; }));
        EXPECT_EQ(Logins(c.sim), 1u);
        EXPECT_TRUE(refused());
        EXPECT_FALSE(loggedIn());

        ASSERT_TRUE(correct());
        EXPECT_TRUE(KestrelTest::WaitFor(loggedIn));
        EXPECT_FALSE(refused());
        EXPECT_EQ(Logins(c.sim), 2u);
        worker.StopLoginAll();
    }
}
