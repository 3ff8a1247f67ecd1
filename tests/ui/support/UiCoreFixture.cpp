/*
 * Runs emulated devices, the client log and the core module together in the test process, and
 * gives tests access to the resulting devices, streams, users and logs. Start loads the emulator
 * configuration, brings up emulator, log and core in that order, logs the super user in and then
 * adds the devices to a group. Stop releases the handles and shuts the parts down, core before
 * emulator before log. Two flags record whether core and log are up, so a start that failed
 * halfway can be stopped too.
 */
#include "UiCoreFixture.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

#include "DbTestSupport.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "InitModule.h"
#include "InitModuleTesting.h"
#include "SimDevice.h"
#include "LocalLogCmd.h"
#include "LocalLogMgr.h"
#include "LogService.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UserMgr.h"

namespace KestrelUiTest {
namespace {
using namespace Kestrel;

CUserMgr* Users()
{
    return CSingleton<CUserMgr>::Instance();
}

// Sets its flag when the log worker reaches it in its queue.
class CMarkCmd : public CLocalLogCmd
{
public:
    explicit CMarkCmd(std::shared_ptr<KestrelTest::CFlag> flag) : m_flag(std::move(flag)) {}
    void Execute() override { m_flag->Set(); }

private:
    std::shared_ptr<KestrelTest::CFlag> m_flag;
};

// Queues a mark and blocks until the log worker has executed it; false when the timeout passes
// first.
bool MarkAndWait(std::chrono::milliseconds timeout)
{
    // The flag is shared because the command may still sit in the queue after a timed-out wait has
    // returned.
    auto flag = std::make_shared<KestrelTest::CFlag>();
    CSingleton<CLocalLogMgr>::Instance()->AddLogCmd(new CMarkCmd(flag));
    return flag->WaitFor(timeout);
}
}  // namespace

CCoreFixture::~CCoreFixture()
{
    Stop();
}

// On failure the reason is left in error and the config is not adjusted.
bool LoadQuietDemoConfig(devsim::SimConfig& config, std::string* error)
{
    if (!devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, error))
    {
        return false;
    }
    devsim::MakeQuietAndEphemeral(config);
    devsim::UseTestPictures(config);  // the tests read the colour bars and the names from the pictures
    return true;
}

void CCoreFixture::ConfigureSim(const CCoreOptions& options, devsim::SimConfig& config) const
{
    if (options.configure)
    {
        options.configure(config);
    }
}

// Returns false at the first step that fails, without undoing the earlier ones; Stop does that.
bool CCoreFixture::Start(const CCoreOptions& options, std::string* error)
{
    devsim::SimConfig config;
    if (!LoadQuietDemoConfig(config, error))
    {
        return false;
    }
    // The case's own changes come after the defaults, so they win, and before Configure hands the
    // config to the emulator.
    ConfigureSim(options, config);
    if (!m_sim.Configure(config, error) || !m_sim.Start(error))
    {
        return false;
    }

    KestrelTest::InstallTemplate();
    KestrelTest::ResetTables();
    // A case of its own: what an earlier case of this process logged is gone.
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(KestrelTest::ProgramDir() + "/Log/", ignored);
    if (!StartLog(error))
    {
        return false;
    }
    SetModuleStartupData(CModuleStartupData());
    CSingleton<CLocalLogMgr>::Instance()->SetPeriod(options.logPeriodMs);
    InitModuleTesting::ResetStartFlag();
    InitModule(0);
    // Set before the login, so that Stop also shuts the core down when the login fails.
    m_coreUp = true;

    if (Users()->RegisterSuperAdmin(kSuperUser, kSuperPassword) == nullptr ||
        !Users()->Login(kSuperUser, kSuperPassword))
    {
        *error = "the super user was not registered and logged in";
        return false;
    }
    return AddDevices(options, error);
}

bool CCoreFixture::StartLog(std::string* error)
{
    const std::string folder = KestrelTest::ProgramDir() + "/Log/";
    if (StartLogService() != 0 || EnableTarget(LOG_TARGET_FILE, folder.c_str(), 0, 0) != 0)
    {
        *error = "the client log did not start in " + folder;
        return false;
    }
    m_logUp = true;
    return true;
}

// Needs the emulator running, since it asks it for each device's port, and a logged-in core.
// Devices added before a failure stay in m_devices until Stop.
bool CCoreFixture::AddDevices(const CCoreOptions& options, std::string* error)
{
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    m_group = CSingleton<CGroupMgr>::Instance()->CreateGroup(options.group);
    if (m_group.IsEmpty())
    {
        *error = "group '" + options.group + "' was not created";
        return false;
    }
    for (const std::string& name : options.devices)
    {
        const uint16_t port = m_sim.Port(name);
        if (port == 0)
        {
            *error = "the emulator has no device '" + name + "'";
            return false;
        }
        CHandle<CDevice> device = devices->CreateDeviceByIP(name, "127.0.0.1", port, kDeviceUser, kDevicePassword, "");
        if (device.IsEmpty())
        {
            *error = "device '" + name + "' was not added";
            return false;
        }
        if (!device->Login())
        {
            *error = "device '" + name + "' did not log in, error " + std::to_string(device->GetLastErrorCode());
            return false;
        }
        m_devices.emplace_back(name, device);
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        for (const CHandle<CChannel>& channel : channels)
        {
            // The current stream count serves as the new stream's position: with two devices of
            // four channels each, the first gets 0 to 3 and the second 4 to 7.
            if (m_group->CreateStream(channel, m_group->GetStreamCount()).IsEmpty())
            {
                *error = "a channel of '" + name + "' did not go into the group";
                return false;
            }
        }
    }
    return true;
}

// May be called repeatedly, as the destructor calls it again after a test's own Stop; the flags
// skip what is already down.
void CCoreFixture::Stop()
{
    // The handles are dropped while the core that issued them is still up.
    m_group = CHandle<CGroup>();
    m_devices.clear();
    if (m_coreUp)
    {
        UninitModule();
        InitModuleTesting::ResetStartFlag();
        m_coreUp = false;
    }
    m_sim.Stop();
    if (m_logUp)
    {
        StopLogService(false);
        m_logUp = false;
    }
}

CHandle<CDevice> CCoreFixture::Device(const std::string& name) const
{
    for (const auto& [added, device] : m_devices)
    {
        if (added == name)
        {
            return device;
        }
    }
    return CHandle<CDevice>();
}

// Finds a recording of at least minSeconds from the device's last 24 hours and returns its begin
// time, or -1 when the device is unknown or no file fits.
int64_t CCoreFixture::RecordedBegin(const std::string& device, int64_t minSeconds)
{
    devsim::CSimDevice* sim = m_sim.Find(device);
    if (sim == nullptr)
    {
        return -1;
    }
    const int64_t now = sim->DeviceNow();
    for (const devsim::RecFile& f : sim->Recordings().Files("", 1, now - 86400, now, now))
    {
        // The file must have ended at least 5 seconds ago by the device's clock. With now at
        // 100000 and minSeconds 60, a file from 99900 to 99990 fits, while one from 99900 to 99998
        // does not.
        if (f.end - f.begin >= minSeconds && f.end <= now - 5)
        {
            return f.begin;
        }
    }
    return -1;
}

// Goes from the device name to its channel and from there to the group's stream; an empty handle
// comes back when any step finds nothing.
CHandle<CStream> CCoreFixture::Stream(const std::string& device, int channelNo) const
{
    const CHandle<CDevice> host = Device(device);
    if (host.IsEmpty() || m_group.IsEmpty())
    {
        return CHandle<CStream>();
    }
    const CHandle<CChannel> channel = host->GetChannelByChanNo(channelNo);
    return channel.IsEmpty() ? CHandle<CStream>() : m_group->FindStreamByChannelLSH(channel->GetLSH());
}

std::vector<CHandle<CStream>> CCoreFixture::Streams() const
{
    std::vector<CHandle<CStream>> streams;
    if (!m_group.IsEmpty())
    {
        m_group->GetAllStreams(streams);
    }
    return streams;
}

bool CCoreFixture::DropConnections(const std::string& device, bool logins, bool streams)
{
    return m_sim.DropConnections(device, logins, streams);
}

bool CCoreFixture::SetOnline(const std::string& device, bool online)
{
    return m_sim.SetOnline(device, online);
}

bool CCoreFixture::RefuseLogins(const std::string& device, uint32_t sdkError)
{
    return m_sim.RefuseLogins(device, sdkError);
}

// The new user gets the super user's password, which LoginAs then needs.
CUser* CCoreFixture::AddUser(const std::string& name, int level)
{
    return Users()->RegisterUser(name, kSuperPassword, level);
}

bool CCoreFixture::LoginAs(const std::string& name, const std::string& password)
{
    return Users()->Login(name, password);
}

// Logs out by tearing the user manager down and initialising it again, so CUser pointers obtained
// earlier should not be used afterwards.
void CCoreFixture::LogoutUser()
{
    Users()->UninitUserMgr();
    Users()->InitUserMgr();
}

std::vector<tagOperationLog> CCoreFixture::OperationRows() const
{
    std::vector<unsigned> users{static_cast<unsigned>(-1)};
    std::vector<CUser*> all;
    Users()->GetAllUsers(all);
    for (const CUser* user : all)
    {
        users.push_back(user->GetLSH());
    }
    std::vector<tagOperationLog> rows;
    // The end of the time range lies ten 366-day years ahead, so rows stamped later than the
    // present are found too.
    COperationLogDataProcess::Select(rows, tagOperationLog::ALL_CATEGORIES, users, static_cast<unsigned>(-1),
                                     static_cast<unsigned>(-1), 0, static_cast<long>(time(nullptr)) + 10L * 366 * 86400,
                                     100000);
    return rows;
}

std::vector<tagOperationLog> CCoreFixture::OperationRowsOfType(int type)
{
    // Waits for queued rows to reach the database before reading; a timeout fails the case but the
    // rows present are still returned.
    EXPECT_TRUE(SettleLogs());
    std::vector<tagOperationLog> rows;
    for (const tagOperationLog& row : OperationRows())
    {
        if (row.LogType == type)
        {
            rows.push_back(row);
        }
    }
    return rows;
}

// Stops the log service to read its files and starts it again before returning. Empty when the log
// is not up.
std::string CCoreFixture::ClientLog()
{
    if (!m_logUp)
    {
        return std::string();
    }
    StopLogService(false);
    m_logUp = false;
    std::string text;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(KestrelTest::ProgramDir() + "/Log/"))
    {
        files.push_back(entry.path());
    }
    // Directory iteration has no defined order, so sorting by path makes the joined text
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        text += KestrelTest::ReadFile(file.string());
    }
    std::string error;
    StartLog(&error);
    return text;
}

// Each mark has the full timeout, so the call can take up to twice that long.
bool CCoreFixture::SettleLogs(std::chrono::milliseconds timeout)
{
    // The first mark ends the batch that holds the rows; the second runs only after that batch's
    // transaction was committed.
    return MarkAndWait(timeout) && MarkAndWait(timeout);
}

void CCoreTest::SetUp()
{
    std::string error;
    // When this fails, GoogleTest skips the test body but still calls TearDown, which stops
    // whatever had started.
    ASSERT_TRUE(m_core.Start(Options(), &error)) << error;
}

void CCoreTest::TearDown()
{
    m_core.Stop();
}
}  // namespace KestrelUiTest
