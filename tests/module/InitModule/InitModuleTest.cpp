#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <ostream>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AlarmMgr.h"
#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "DevSim.h"
#include "DeviceMgr.h"
#include "Error.h"
#include "FileMgr.h"
#include "GroupMgr.h"
#include "InitModule.h"
#include "InitModuleTesting.h"
#include "KXNetSDK.h"
#include "KXSdkCore.h"
#include "LocalLogMgr.h"
#include "NVRMgr.h"
#include "RemoteConfig.h"
#include "Singleton.h"
#include "StreamClientLib.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;
using KestrelTest::WaitFor;
namespace fs = std::filesystem;

const std::vector<std::string> kStartSteps = {
    "CreateSwitches",
    "NET_KX_Init",
    "NET_UTILS_Init",
    "NET_KX_SetSDKLocalConfig",
    "InitStreamClientLib",
    "SetLogToFile",
    "ReportSQLite",
    "CErrorImplMgr",
    "InitNVRMgr",
    "InitDeviceMgr",
    "InitSMSMgr",
    "InitGroupMgr",
    "InitEmapMgr",
    "InitSystemMgr",
    "InitUserMgr",
    "InitLocalLogMgr",
    "InitAlarmMgr",
    "InitExceptionMgr",
    "InitWorkStateMgr",
    "InitSyncTimeMgr",
    "NET_KX_SetConnectTime",
    "InitRemoteConfig",
};
const std::vector<std::string> kStopSteps = {
    "UninitRemoteConfig", "UninitSyncTimeMgr",   "UninitWorkStateMgr", "UninitExceptionMgr",
    "UninitAlarmMgr",     "UninitLocalLogMgr",   "UninitUserMgr",      "UninitSystemMgr",
    "UninitEmapMgr",      "UninitGroupMgr",      "UninitSMSMgr",       "UninitDeviceMgr",
    "UninitNVRMgr",       "FiniStreamClientLib", "NET_UTILS_Fini",     "NET_KX_Cleanup",
};

int ThreadCount()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task"))
    {
        while (dirent* entry = readdir(dir))
        {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(dir);
    }
    return count;
}

std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    if (fs::is_directory(folder))
    {
        for (const auto& entry : fs::directory_iterator(folder))
        {
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
            {
                names.push_back(entry.path().filename().string());
            }
        }
    }
    return names;
}

void SetSettings(const std::string& assignments, const CSQLParams& params)
{
    ASSERT_TRUE(CBaseProcess::GetSQLite3Conn()->Execute("UPDATE TCfg_SystemParam SET " + assignments, params));
}

class InitModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        SetModuleStartupData(CModuleStartupData());
        InitModuleTesting::SetStepObserver([this](const std::string& step) {
            m_steps.push_back(step);
            if (step == m_failAt)
            {
                m_threadsAtFailure = ThreadCount();
                throw std::runtime_error("injected failure");
            }
        });
    }
    void TearDown() override
    {
        m_failAt.clear();
        UninitModule();
        InitModuleTesting::SetStepObserver(nullptr);
        InitModuleTesting::ResetStartFlag();
    }

    std::vector<std::string> m_steps;
    std::string m_failAt;
    int m_threadsAtFailure = 0;
};

TEST_F(InitModuleTest, StepsRunInTheirFixedOrderOnceAndShutDownRunsThemBackwards)
{
    EXPECT_EQ(UninitModule(), 0) << "never started";
    EXPECT_TRUE(m_steps.empty());

    InitModule(3);
    EXPECT_EQ(m_steps, kStartSteps);
    EXPECT_TRUE(IsStreamClientLibInit());
    EXPECT_EQ(AB_REM_IsInit(), 1);
    // The device libraries' own folders beside the program, apart from the log service's "Log/".
    const std::string logs = KestrelTest::ProgramDir() + "/log/";
    EXPECT_EQ(FilesStartingWith(logs + "kxnetsdk", "KXNetSDK_").size(), 1u);
    EXPECT_EQ(FilesStartingWith(logs + "kxnetutils", "KXNetUtils_").size(), 1u);
    // They name devices and users: the owner's only, folders and files.
    for (const char* folder : {"kxnetsdk", "kxnetutils"})
    {
        SCOPED_TRACE(folder);
        EXPECT_EQ(fs::status(logs + folder).permissions() & fs::perms::all, fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(logs + folder))
        {
            EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
                << entry.path();
        }
    }

    m_steps.clear();
    InitModule(3);
    EXPECT_TRUE(m_steps.empty()) << "a second start does nothing";

    EXPECT_EQ(UninitModule(), 1) << "NET_KX_Cleanup's result";
    EXPECT_EQ(m_steps, kStopSteps);
    EXPECT_FALSE(IsStreamClientLibInit());
    EXPECT_EQ(AB_REM_IsInit(), 0);
}

struct SettingsCase
{
    const char* name;
    int performance;
    uint32_t connectMs;  // 0: left as it was
    int languageType;
    int panelLanguage;
};

void PrintTo(const SettingsCase& c, std::ostream* out)
{
    *out << c.name;
}

class InitModuleSettingsTest : public InitModuleTest, public ::testing::WithParamInterface<SettingsCase>
{
};

TEST_P(InitModuleSettingsTest, SettingsReachTheSdkAndThePanelLibrary)
{
    const SettingsCase& c = GetParam();
    SetSettings("NetworkPerformance = ?", {c.performance});
    NET_KX_SetConnectTime(1234, 0);
    CModuleStartupData data;
    data.m_iLanguageType = c.languageType;
    SetModuleStartupData(data);

    InitModule(0);
    EXPECT_EQ(kxsdk::CSdk::Instance().GetTiming().connectMs, c.connectMs == 0 ? 1234u : c.connectMs);
    EXPECT_EQ(AB_REM_GetLanguage(), c.panelLanguage);
    EXPECT_EQ(AB_REM_GetDefaultFolder(), CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetDeviceConfigFile());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InitModuleSettingsTest,
    ::testing::Values(SettingsCase{"performance_0", 0, 3000, 0, AB_REM_LANGUAGE_CHINESE},
                      SettingsCase{"performance_1_standard_english", 1, 15000, 13, AB_REM_LANGUAGE_ENGLISH},
                      SettingsCase{"performance_2", 2, 30000, 1, AB_REM_LANGUAGE_ENGLISH},
                      SettingsCase{"performance_3_keeps_the_time_out", 3, 0, 12, AB_REM_LANGUAGE_CHINESE}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST(InitModuleRulesTest, ConnectTimeOutAndPanelLanguageTables)
{
    const struct
    {
        int performance;
        bool set;
        uint32_t ms;
    } times[] = {{0, true, 3000}, {1, true, 15000}, {2, true, 30000}, {3, false, 7}, {-1, false, 7}};
    for (const auto& row : times)
    {
        uint32_t ms = 7;
        EXPECT_EQ(ConnectTimeOfPerformance(row.performance, ms), row.set) << row.performance;
        EXPECT_EQ(ms, row.ms) << row.performance;
    }
    const int languages[][2] = {{14, 2}, {5, 5}, {12, 0}, {23, 11}, {0, 0}};
    for (const auto& row : languages)
    {
        EXPECT_EQ(RemoteConfigLanguage(row[0]), row[1]) << row[0];
    }
}

struct Derivation
{
    static std::string s_text;
    static int s_recordSize;
    static int s_result;
    static int Derive(const char* text, int length, unsigned char* record, int recordSize)
    {
        s_text.assign(text, length);
        s_recordSize = recordSize;
        if (s_result == 0)
        {
            std::memset(record, 0x11, recordSize);
        }
        return s_result;
    }
};
std::string Derivation::s_text;
int Derivation::s_recordSize = 0;
int Derivation::s_result = 0;

class InitEncpyKeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(NET_KX_Init(), 1);
        // What the SDK reports before the client sets anything.
        NET_KX_SDKLOCAL_CFG reported{};
        std::memset(reported.byProtectKey, 0x5A, sizeof(reported.byProtectKey));
        ASSERT_EQ(NET_KX_SetSDKLocalConfig(&reported), 1);
        CModuleStartupData data;
        data.m_pDeriveKey = &Derivation::Derive;
        SetModuleStartupData(data);
        Derivation::s_text.clear();
        Derivation::s_result = 0;
    }
    void TearDown() override
    {
        SetModuleStartupData(CModuleStartupData());
        NET_KX_Cleanup();
    }

    static bool KeyIs(const NET_KX_SDKLOCAL_CFG& config, uint8_t value)
    {
        for (uint8_t byte : config.byProtectKey)
        {
            if (byte != value)
            {
                return false;
            }
        }
        return true;
    }
};

TEST_F(InitEncpyKeyTest, WithoutKeyMaterialTheReportedKeyStaysAndTheNumberIsWritten)
{
    NET_KX_SDKLOCAL_CFG config;
    std::memset(&config, 0xEE, sizeof(config));
    EXPECT_EQ(InitEncpyKey(config, QByteArray(), 0), 0);
    EXPECT_EQ(config.byEnableEncrypt, 0);
    EXPECT_EQ(config.byKeyConfigNo, 0);
    EXPECT_TRUE(KeyIs(config, 0x5A)) << "read from the SDK, not left from the caller";
    EXPECT_TRUE(Derivation::s_text.empty());

    EXPECT_EQ(InitEncpyKey(config, QByteArray(), 6), 6);
    EXPECT_EQ(config.byEnableEncrypt, 1);
    EXPECT_EQ(config.byKeyConfigNo, 6);
}

TEST_F(InitEncpyKeyTest, KeyMaterialIsDerivedWithItsTerminatingZero)
{
    NET_KX_SDKLOCAL_CFG config{};
    EXPECT_EQ(InitEncpyKey(config, QByteArray("material-of-the-key"), 3), 3);
    EXPECT_EQ(Derivation::s_text, std::string("material-of-the-key", 20));
    EXPECT_EQ(Derivation::s_recordSize, 128);
    EXPECT_TRUE(KeyIs(config, 0x11));
    EXPECT_EQ(config.byEnableEncrypt, 1);
    EXPECT_EQ(config.byKeyConfigNo, 3);

    Derivation::s_result = -1;
    EXPECT_EQ(InitEncpyKey(config, QByteArray("x"), 2), 2);
    EXPECT_TRUE(KeyIs(config, 0)) << "a refused derivation leaves the key zero";
}

class InitModuleFailureTest : public InitModuleTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(InitModuleFailureTest, AStartThatFailsHalfWayLeavesNoThreadRunning)
{
    SetSettings("IsAutoSyncTime = ?", {true});
    const int before = ThreadCount();
    m_failAt = GetParam();
    EXPECT_THROW(InitModule(0), std::runtime_error);
    EXPECT_GT(m_threadsAtFailure, before) << "workers were running when it failed";
    EXPECT_TRUE(WaitFor([&] { return ThreadCount() == before; }))
        << ThreadCount() << " threads, " << before << " before";
    m_steps.clear();
    EXPECT_EQ(UninitModule(), 0) << "a failed start is not up";
    EXPECT_TRUE(m_steps.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, InitModuleFailureTest,
                         ::testing::Values("InitLocalLogMgr", "InitAlarmMgr", "InitExceptionMgr", "InitSyncTimeMgr",
                                           "InitRemoteConfig"));

// A start that fails after a step undoes that step and every one before it, newest first.
TEST_F(InitModuleTest, AFailedStartUndoesEveryStepItTook)
{
    // Start step and the stop step that undoes it, in start order.
    const std::vector<std::pair<std::string, std::string>> undone = {
        {"NET_KX_Init", "NET_KX_Cleanup"},
        {"NET_UTILS_Init", "NET_UTILS_Fini"},
        {"InitStreamClientLib", "FiniStreamClientLib"},
        {"InitNVRMgr", "UninitNVRMgr"},
        {"InitDeviceMgr", "UninitDeviceMgr"},
        {"InitSMSMgr", "UninitSMSMgr"},
        {"InitGroupMgr", "UninitGroupMgr"},
        {"InitEmapMgr", "UninitEmapMgr"},
        {"InitSystemMgr", "UninitSystemMgr"},
        {"InitUserMgr", "UninitUserMgr"},
        {"InitLocalLogMgr", "UninitLocalLogMgr"},
        {"InitAlarmMgr", "UninitAlarmMgr"},
        {"InitExceptionMgr", "UninitExceptionMgr"},
        {"InitWorkStateMgr", "UninitWorkStateMgr"},
        {"InitSyncTimeMgr", "UninitSyncTimeMgr"},
        {"InitRemoteConfig", "UninitRemoteConfig"},
    };
    for (const char* failAt :
         {"NET_KX_Init", "InitStreamClientLib", "InitSystemMgr", "InitAlarmMgr", "InitRemoteConfig"})
    {
        SCOPED_TRACE(failAt);
        m_steps.clear();
        m_failAt = failAt;
        EXPECT_THROW(InitModule(0), std::runtime_error);
        const auto failed = std::find(m_steps.begin(), m_steps.end(), std::string(failAt));
        ASSERT_NE(failed, m_steps.end());
        std::vector<std::string> expected;
        for (const auto& [start, stop] : undone)
        {
            if (std::find(m_steps.begin(), failed + 1, start) != failed + 1)
            {
                expected.insert(expected.begin(), stop);
            }
        }
        EXPECT_EQ(std::vector<std::string>(failed + 1, m_steps.end()), expected);
        EXPECT_FALSE(IsStreamClientLibInit());
        EXPECT_EQ(AB_REM_IsInit(), 0);
        EXPECT_EQ(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(), nullptr) << "the settings are released";
    }
    m_failAt.clear();
    m_steps.clear();
    InitModule(0);
    EXPECT_EQ(m_steps, kStartSteps) << "the core starts after failed starts";
}

struct MissingTableCase
{
    const char* table;
    const char* lastStep;  // the last step that finished
};

void PrintTo(const MissingTableCase& c, std::ostream* out)
{
    *out << c.table;
}

class InitModuleDatabaseErrorTest : public InitModuleTest, public ::testing::WithParamInterface<MissingTableCase>
{
};

TEST_P(InitModuleDatabaseErrorTest, ADatabaseErrorHalfWayStopsTheWorkersBeforeItLeaves)
{
    const MissingTableCase& c = GetParam();
    // The table goes missing; it comes back for the next test of this process.
    const std::string table = c.table;
    ASSERT_TRUE(CBaseProcess::GetSQLite3Conn()->Execute("ALTER TABLE " + table + " RENAME TO TKept_Table"));
    struct Restore
    {
        std::string name;
        ~Restore() { CBaseProcess::GetSQLite3Conn()->Execute("ALTER TABLE TKept_Table RENAME TO " + name); }
    } restore{table};
    const int before = ThreadCount();
    EXPECT_THROW(InitModule(0), CError);
    EXPECT_TRUE(WaitFor([&] { return ThreadCount() == before; }))
        << ThreadCount() << " threads, " << before << " before";
    // The start steps end with the last one that finished; the undo steps follow.
    const auto undo = std::find_if(m_steps.begin(), m_steps.end(), [](const std::string& step) {
        return std::find(kStopSteps.begin(), kStopSteps.end(), step) != kStopSteps.end();
    });
    ASSERT_NE(undo, m_steps.begin());
    EXPECT_EQ(*(undo - 1), c.lastStep);
    EXPECT_EQ(UninitModule(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, InitModuleDatabaseErrorTest,
                         ::testing::Values(MissingTableCase{"TInfo_AlarmGuard", "InitLocalLogMgr"},
                                           MissingTableCase{"TState_Module", "InitExceptionMgr"}),
                         [](const ::testing::TestParamInfo<MissingTableCase>& info) {
                             return std::string(info.param.table);
                         });

class InitModuleDemoTest : public InitModuleTest
{
protected:
    void SetUp() override
    {
        InitModuleTest::SetUp();
        devsim::SimConfig config;
        std::string error;
        ASSERT_TRUE(
            devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error))
            << error;
        devsim::MakeQuietAndEphemeral(config);
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
    }
    void TearDown() override
    {
        InitModuleTest::TearDown();
        m_sim.Stop();
    }

    static CDeviceMgr* Devices() { return CSingleton<CDeviceMgr>::Instance(); }
    static CNVRMgr* NVRs() { return CSingleton<CNVRMgr>::Instance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::Instance(); }
    static CAlarmMgr* Alarms() { return CSingleton<CAlarmMgr>::Instance(); }

    devsim::CDevSim m_sim;
};

TEST_F(InitModuleDemoTest, DemoDevicesSurviveARestartArmedAndTheManagersReachEachOther)
{
    const int before = ThreadCount();
    InitModule(0);
    CHandle<CDevice> dvr =
        Devices()->CreateDeviceByIP("Lobby", "127.0.0.1", m_sim.Port("DVR-Lobby"), "admin", "Demo12345", "");
    ASSERT_FALSE(dvr.IsEmpty());
    ASSERT_TRUE(dvr->Login());
    CHandle<CNVR> nvr = NVRs()->CreateNVRByIP("Main", "127.0.0.1", m_sim.Port("NVR-Main"), "admin", "Demo12345");
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_TRUE(nvr->Login());
    CHandle<CGroup> group = Groups()->CreateGroup("Hall");
    ASSERT_FALSE(group.IsEmpty());
    CHandle<CStream> stream = group->CreateStream(dvr->GetChannelByChanNo(1), 0);
    ASSERT_FALSE(stream.IsEmpty());
    ASSERT_FALSE(Alarms()->OnGuard(dvr).IsEmpty());
    ASSERT_FALSE(Alarms()->OnGuard(nvr).IsEmpty());
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("DVR-Lobby") == 1 && m_sim.ArmedSessions("NVR-Main") == 1; }));

    const unsigned deviceKey = dvr->GetDeviceData().LSH;
    const unsigned channelKey = dvr->GetChannelByChanNo(1)->GetLSH();
    const unsigned groupKey = group->GetLSH();
    const unsigned streamKey = stream->GetLSH();
    // The user manager grants on the groups' entries and the devices.
    const CPermisKeySource keys = CSingleton<CUserMgr>::Instance()->GetPermisKeySource();
    ASSERT_TRUE(keys.m_streamKeys && keys.m_deviceKeys);
    EXPECT_EQ(keys.m_streamKeys(), std::vector<unsigned>{streamKey});
    EXPECT_EQ(keys.m_deviceKeys(), std::vector<unsigned>{deviceKey});
    // Queued now, written by the shut-down at the latest.
    const long now = static_cast<long>(time(nullptr));
    CSingleton<CLocalLogMgr>::Instance()->AddAlarmLog(deviceKey, channelKey, static_cast<unsigned>(-1),
                                                      static_cast<unsigned>(-1), now, tagALarmLog::VIDEO_LOSS, "c", "d",
                                                      1);
    CSingleton<CFileMgr>::Instance()->AddClipFile(channelKey, streamKey, 0, 2000, "clip.mp4", "", "/x/clip.mp4", 1900,
                                                  2000, 10);

    ASSERT_EQ(UninitModule(), 1);
    EXPECT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("DVR-Lobby") == 0; }));
    EXPECT_TRUE(WaitFor([&] { return ThreadCount() == before; })) << ThreadCount() << " threads, " << before;

    InitModuleTesting::ResetStartFlag();
    InitModule(0);
    dvr = Devices()->FindDevice(deviceKey);
    ASSERT_FALSE(dvr.IsEmpty()) << "devices reloaded";
    ASSERT_FALSE(Groups()->FindGroup(groupKey).IsEmpty()) << "groups reloaded after the devices";
    EXPECT_EQ(Groups()->FindGroup(groupKey)->GetStreamCount(), 1u) << "the entry's channel was there";
    std::vector<CHandle<CNVR>> nvrs;
    NVRs()->GetAllNVRs(nvrs);
    ASSERT_EQ(nvrs.size(), 1u);
    EXPECT_TRUE(Alarms()->IsOnGuard(dvr)) << "re-armed from the table";
    EXPECT_TRUE(Alarms()->IsOnGuard(nvrs[0]));
    ASSERT_TRUE(dvr->Login());
    EXPECT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("DVR-Lobby") == 1; })) << "the guard opens at the login";

    std::vector<tagALarmLog> rows;
    CSingleton<CLocalLogMgr>::Instance()->FindAlarmLogs(rows, static_cast<enum tagALarmLog::LogType>(-1), {1}, groupKey,
                                                        static_cast<unsigned>(-1), now - 100, now + 100, 100);
    EXPECT_EQ(rows.size(), 1u) << "the log search reaches the group's devices";
    std::vector<tagClipFileData> clips;
    CSingleton<CFileMgr>::Instance()->FindClipFilesByGroup(clips, 0, 5000, groupKey);
    EXPECT_EQ(clips.size(), 1u) << "the file search reaches the group's entries";

    // A lost connection is noticed by the exception manager, which logs the device out.
    ASSERT_TRUE(m_sim.DropConnections("DVR-Lobby", true, true));
    EXPECT_TRUE(WaitFor([&] { return !dvr->IsLogin(); }, std::chrono::milliseconds(30000)));
    EXPECT_EQ(UninitModule(), 1);
}
}  // namespace
