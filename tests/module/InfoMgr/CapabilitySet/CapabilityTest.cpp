#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AbilityString.h"
#include "CameraPara.h"
#include "DeviceAbilityMgr.h"
#include "RemoteConfig.h"
#include "RemoteConfigMgr.h"
#include "Singleton.h"

namespace
{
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

INSTANTIATE_TEST_SUITE_P(Table, DeviceTypeTest,
                         ::testing::Values(TypeCase{"ip_camera", 31, true, false}, TypeCase{"dvr", 90, true, false},
                                           TypeCase{"hardware_nvr", 96, true, false},
                                           TypeCase{"unknown_type", 7777, true, false},
                                           TypeCase{"decoder", 100, false, false},
                                           TypeCase{"alarm_host", 110, false, false},
                                           TypeCase{"matrix", 120, false, false},
                                           TypeCase{"matrix_encoder", 130, true, true},
                                           TypeCase{"pc_nvr_server", 202, false, false},
                                           TypeCase{"pc_nvr_storage", 203, false, false}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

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
}  // namespace
