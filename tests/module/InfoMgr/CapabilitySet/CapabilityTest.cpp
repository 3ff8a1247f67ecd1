#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <utility>
#include <vector>

#include "AbilityString.h"
#include "CameraPara.h"
#include "DeviceAbilityMgr.h"
#include "RemoteConfig.h"
#include "RemoteConfigFixture.h"
#include "RemoteConfigMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

struct TypeCase
{
    const char* name;
    unsigned short type;
    bool encode;
    bool matrixEncoder;
};

class DeviceTypeTest : public ::testing::TestWithParam<TypeCase>
{
};

TEST_P(DeviceTypeTest, Predicates)
{
    const TypeCase& c = GetParam();
    CDeviceAbilityMgr* mgr = CSingleton<CDeviceAbilityMgr>::Instance();
    EXPECT_EQ(c.encode, mgr->IsEncodeDevice(c.type));
    EXPECT_EQ(c.matrixEncoder, mgr->IsMatrixEncDev(c.type));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceTypeTest,
    ::testing::Values(TypeCase{"ip_camera", 31, true, false}, TypeCase{"dvr", 90, true, false},
                      TypeCase{"hardware_nvr", 96, true, false}, TypeCase{"unknown_type", 7777, true, false},
                      TypeCase{"decoder", 100, false, false}, TypeCase{"alarm_host", 110, false, false},
                      TypeCase{"matrix", 120, false, false}, TypeCase{"matrix_encoder", 130, true, true},
                      TypeCase{"pc_nvr_server", 202, false, false}, TypeCase{"pc_nvr_storage", 203, false, false}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

struct NumberCase
{
    const char* name;
    int type;
    bool atm;
    bool networkStatus;
};

class DeviceTypeNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(DeviceTypeNumberTest, Predicates)
{
    const NumberCase& c = GetParam();
    const CDeviceAbilityMgr* mgr = CSingleton<CDeviceAbilityMgr>::Instance();
    EXPECT_EQ(c.atm, mgr->IsATMDevice(c.type));
    EXPECT_EQ(c.networkStatus, mgr->IsSupportNetworkStatus(c.type));
    EXPECT_TRUE(mgr->IsSupportDownloadTag(c.type));
}

// The first and last type of every run and the numbers just outside it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DeviceTypeNumberTest,
    ::testing::Values(NumberCase{"negative", -1, false, false}, NumberCase{"atm_1", 1, false, false},
                      NumberCase{"atm_2", 2, true, false}, NumberCase{"atm_3", 3, false, false},
                      NumberCase{"atm_17", 17, false, false}, NumberCase{"atm_18", 18, true, false},
                      NumberCase{"atm_61", 61, true, false}, NumberCase{"atm_65", 65, false, false},
                      NumberCase{"atm_66", 66, true, false}, NumberCase{"atm_67", 67, true, false},
                      NumberCase{"atm_68", 68, false, false}, NumberCase{"atm_87", 87, true, false},
                      NumberCase{"atm_88", 88, true, false}, NumberCase{"atm_93", 93, true, false},
                      NumberCase{"atm_94", 94, true, false}, NumberCase{"atm_118", 118, true, false},
                      NumberCase{"atm_119", 119, true, false}, NumberCase{"atm_171", 171, true, false},
                      NumberCase{"atm_172", 172, true, false}, NumberCase{"atm_173", 173, false, false},
                      NumberCase{"atm_2500", 2500, false, false}, NumberCase{"atm_2501", 2501, true, false},
                      NumberCase{"atm_2504", 2504, true, false}, NumberCase{"atm_2505", 2505, false, false},
                      NumberCase{"status_184", 184, false, false}, NumberCase{"status_185", 185, false, true},
                      NumberCase{"status_191", 191, false, true}, NumberCase{"status_192", 192, false, false},
                      NumberCase{"status_193", 193, false, false}, NumberCase{"status_194", 194, false, true},
                      NumberCase{"status_199", 199, false, true}, NumberCase{"status_200", 200, false, false},
                      NumberCase{"status_203", 203, false, false}, NumberCase{"status_204", 204, false, true},
                      NumberCase{"status_205", 205, false, false}, NumberCase{"status_2000", 2000, false, false},
                      NumberCase{"status_2001", 2001, false, true}, NumberCase{"status_2002", 2002, false, true},
                      NumberCase{"status_2003", 2003, false, false}, NumberCase{"status_2004", 2004, false, true},
                      NumberCase{"status_2005", 2005, false, true}, NumberCase{"status_2006", 2006, false, false},
                      NumberCase{"status_2007", 2007, false, true}, NumberCase{"status_2008", 2008, false, false},
                      NumberCase{"status_2200", 2200, false, false}, NumberCase{"status_2201", 2201, false, true},
                      NumberCase{"status_2205", 2205, false, true}, NumberCase{"status_2206", 2206, false, false},
                      NumberCase{"ip_camera", 31, false, false}, NumberCase{"hardware_nvr", 96, false, false},
                      NumberCase{"largest", 65535, false, false}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// The settings predicates: every run's first and last type and the numbers just outside, and our own
// 4400-series and continuous-capture types, which no other list names.
TEST(DeviceTypeTable, SettingsPredicates)
{
    using Predicate = bool (CDeviceAbilityMgr::*)(int) const;
    const std::pair<const char*, Predicate> predicates[] = {
        {"mt4400", &CDeviceAbilityMgr::IsDeviceTypeMT4400},
        {"ip", &CDeviceAbilityMgr::IsIPDevice},
        {"continuous", &CDeviceAbilityMgr::IsSupportContinuousCfg},
        {"snapcfg", &CDeviceAbilityMgr::IsSupportEnableSnapshotCfg},
        {"getaccess", &CDeviceAbilityMgr::IsSupportGetAccessCameraInfo},
        {"setaccess", &CDeviceAbilityMgr::IsSupportSetAccessCameraInfo},
        {"holiday", &CDeviceAbilityMgr::IsSupportHolidaySettings},
        {"osdsize", &CDeviceAbilityMgr::IsSupportSetOSDSize},
        {"snaplink", &CDeviceAbilityMgr::IsSupportSnapshotLinkage},
        {"snapsched", &CDeviceAbilityMgr::IsSupportSnapshotSched},
        {"effect", &CDeviceAbilityMgr::IsSupportVideoEffectModeSettings},
    };
    struct Row
    {
        int type;
        const char* granted;  // the predicates that hold, separated by blanks
    };
    const Row rows[] = {
        {0, ""},
        {29, ""},
        {30, "ip snapcfg snaplink"},
        {31, "ip snapcfg snaplink"},
        {32, "ip"},
        {33, ""},
        {35, "ip"},
        {36, "ip"},
        {37, ""},
        {38, "ip"},
        {39, ""},
        {40, "ip"},
        {41, "ip snapcfg snaplink"},
        {44, "ip"},
        {45, ""},
        {119, ""},
        {120, "snapcfg snaplink"},
        {121, ""},
        {184, ""},
        {185, "snapcfg holiday snaplink snapsched effect"},
        {191, "snapcfg holiday snaplink snapsched effect"},
        {192, ""},
        {193, ""},
        {194, "snapcfg holiday snaplink snapsched effect"},
        {198, "snapcfg holiday snaplink snapsched effect"},
        {199, "snapcfg holiday snaplink snapsched"},
        {200, ""},
        {203, ""},
        {204, "snapcfg getaccess holiday osdsize snaplink snapsched"},
        {205, "getaccess setaccess osdsize snaplink"},
        {206, ""},
        {2000, ""},
        {2001, "snapcfg holiday snaplink snapsched effect"},
        {2002, "holiday snaplink effect"},
        {2003, ""},
        {2004, "snapcfg holiday snaplink snapsched effect"},
        {2005, "snapcfg holiday snaplink snapsched"},
        {2006, ""},
        {2007, "holiday osdsize"},
        {2008, "snapcfg snapsched"},
        {2011, "snapcfg snapsched"},
        {2012, "snapsched"},
        {2013, "snapcfg snapsched"},
        {2014, ""},
        {2015, ""},
        {2016, "snapcfg"},
        {2017, ""},
        {2099, ""},
        {2100, "snapcfg snapsched"},
        {2107, "snapcfg snapsched"},
        {2108, ""},
        {2200, ""},
        {2201, "snapcfg holiday snaplink snapsched"},
        {2204, "snapcfg holiday snaplink snapsched"},
        {2205, "snapcfg holiday"},
        {2206, ""},
        {2500, ""},
        {2501, "snapsched"},
        {2504, "snapsched"},
        {2505, ""},
        {4400, ""},
        {4401, "mt4400"},
        {4403, "mt4400"},
        {4404, ""},
        {4600, ""},
        {4601, "continuous"},
        {4602, "continuous"},
        {4603, ""},
        {65535, ""},
    };
    const CDeviceAbilityMgr* mgr = CSingleton<CDeviceAbilityMgr>::Instance();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        const std::string granted = std::string(" ") + row.granted + " ";
        for (const auto& predicate : predicates)
        {
            const bool expected = granted.find(std::string(" ") + predicate.first + " ") != std::string::npos;
            EXPECT_EQ(expected, (mgr->*predicate.second)(row.type)) << predicate.first;
        }
        // Every type but 30 and 31; and every type at all.
        EXPECT_EQ(row.type != 30 && row.type != 31, mgr->IsSupportSnapResolutionTmp(row.type));
        EXPECT_TRUE(mgr->IsSupportMASK(row.type) && mgr->IsSupportMotion(row.type) && mgr->IsSupportCover(row.type) &&
                    mgr->IsSupportSchedule(row.type));
    }
}

TEST(DeviceTypeTable, EveryTypeListedOnce)
{
    const auto& types = CSingleton<CDeviceAbilityMgr>::Instance()->GetTypes();
    for (size_t i = 0; i < types.size(); ++i)
    {
        for (size_t j = i + 1; j < types.size(); ++j)
        {
            EXPECT_NE(types[i].type, types[j].type) << types[i].name;
        }
    }
    ASSERT_NE(nullptr, CSingleton<CDeviceAbilityMgr>::Instance()->FindType(202));
    EXPECT_STREQ("PCNVR Server", CSingleton<CDeviceAbilityMgr>::Instance()->FindType(202)->name);
}

TEST(AbilityString, SplitAndJoin)
{
    std::vector<int> values{9};
    StringToArray<int>(values, ",1,,-2,30,", ',');
    EXPECT_EQ((std::vector<int>{1, -2, 30}), values);
    std::string text = "old";
    ArrayToString<int>(text, values, ';');
    EXPECT_EQ("1;-2;30", text);
    ArrayToString<int>(text, std::vector<int>(), ';');
    EXPECT_EQ("", text);
    EXPECT_EQ(12, ConvertFromString<int>("12_3_file.mp4"));
}

TEST(CameraPara, EmptyDocumentHasNoChannels)
{
    CameraPara para{std::string()};
    EXPECT_TRUE(para.IsEmpty());
    EXPECT_TRUE(para.GetChannels().empty());
}

TEST(RemoteConfig, InitClampsLanguageAndUninitReleases)
{
    CRemoteConfigMgr mgr;
    ASSERT_TRUE(mgr.InitRemoteConfig(7, "/tmp/kestrel-remcfg/"));
    EXPECT_TRUE(mgr.IsInit());
    EXPECT_EQ(0, AB_REM_GetLanguage());
    EXPECT_STREQ("/tmp/kestrel-remcfg/", AB_REM_GetDefaultFolder());
    // A second init fails and keeps the library's error.
    EXPECT_FALSE(mgr.InitRemoteConfig(1, "/tmp"));
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_ALREADY_INIT), mgr.GetLastError());
    mgr.UninitRemoteConfig();
    EXPECT_FALSE(mgr.IsInit());
    mgr.UninitRemoteConfig();  // nothing to release
    ASSERT_TRUE(mgr.InitRemoteConfig(1, "/tmp"));
    EXPECT_EQ(1, AB_REM_GetLanguage());
    mgr.UninitRemoteConfig();
}

TEST(RemoteConfig, OverlongFolderRefused)
{
    CRemoteConfigMgr mgr;
    EXPECT_FALSE(mgr.InitRemoteConfig(0, std::string(300, 'a')));
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_PARAMETER_ERROR), mgr.GetLastError());
    EXPECT_FALSE(mgr.IsInit());
}

// The panel front against an emulated device; failures go to the reporter the shell sets.
class RemoteConfigMgrTest : public remcfgtest::LoginFixture
{
protected:
    void SetUp() override
    {
        remcfgtest::LoginFixture::SetUp();
        ASSERT_TRUE(m_mgr.InitRemoteConfig(1, ""));
        m_mgr.SetErrorReporter([this](uint32_t error, QWidget* owner) { m_reports.emplace_back(error, owner); });
    }

    void TearDown() override
    {
        m_mgr.UninitRemoteConfig();
        remcfgtest::LoginFixture::TearDown();
    }

    CRemoteConfigMgr m_mgr;
    std::vector<std::pair<uint32_t, QWidget*>> m_reports;
};

TEST_F(RemoteConfigMgrTest, DefaultPathTakenOrReported)
{
    const std::string folder = KestrelTest::ProgramDir() + "/File/config/";
    EXPECT_TRUE(m_mgr.SetDefaultPath(folder));
    EXPECT_EQ(folder, AB_REM_GetDefaultFolder());
    EXPECT_TRUE(m_reports.empty());

    EXPECT_FALSE(m_mgr.SetDefaultPath(KestrelTest::ProgramDir() + "/../elsewhere/"));
    EXPECT_EQ(folder, AB_REM_GetDefaultFolder());
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_PATH_ERROR), m_mgr.GetLastError());
    ASSERT_EQ(1u, m_reports.size());
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_PATH_ERROR), m_reports[0].first);
    EXPECT_EQ(nullptr, m_reports[0].second);
    EXPECT_TRUE(m_mgr.SetDefaultPath(folder));
    EXPECT_EQ(0u, m_mgr.GetLastError());
}

TEST_F(RemoteConfigMgrTest, EncodeDevicePanelOpensOverTheOwnerOrReports)
{
    QWidget page;
    ASSERT_TRUE(m_mgr.ShowEncodeDeviceRemoteConfig(m_user, "admin", static_cast<uint64_t>(page.winId()), &page));
    ASSERT_EQ(1, Panels().size());
    QWidget* panel = Panels().front();
    EXPECT_EQ(&page, panel->parentWidget());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QStringLiteral("Front gate"), panel->findChild<QLineEdit*>(QStringLiteral("m_pNameEdit"))->text());
    EXPECT_TRUE(m_reports.empty());

    // A login that is gone (its panel closes), and no login at all: reported with the owner given.
    ASSERT_EQ(1, NET_KX_Logout_V30(m_user));
    QWidget other;
    EXPECT_FALSE(m_mgr.ShowEncodeDeviceRemoteConfig(m_user, "admin", static_cast<uint64_t>(other.winId()), &other));
    EXPECT_TRUE(Panels().isEmpty());
    EXPECT_FALSE(m_mgr.ShowEncodeDeviceRemoteConfig(-1, "admin", static_cast<uint64_t>(other.winId()), &other));
    ASSERT_EQ(2u, m_reports.size());
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_DEVICE_ERROR), m_reports[0].first);
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_PARAMETER_ERROR), m_reports[1].first);
    EXPECT_EQ(&other, m_reports[0].second);
    EXPECT_EQ(&other, m_reports[1].second);
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_PARAMETER_ERROR), m_mgr.GetLastError());

    m_mgr.UninitRemoteConfig();
    EXPECT_FALSE(m_mgr.ShowEncodeDeviceRemoteConfig(m_user, "admin", 0, nullptr));
    EXPECT_EQ(static_cast<uint32_t>(AB_REM_NOT_INIT), m_reports.back().first);
}
}  // namespace
