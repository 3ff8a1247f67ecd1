// The stream compression ability request against the in-process emulator: the condition carries
// the stream and the settings being edited, the answer is bounded and reaches the caller only on
// success.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

// SetUp fills the answer buffer with this byte. A zero filler would not do, because a callee that
// cleared the buffer and then failed would look as if it had written nothing.
constexpr uint8_t kUntouched = 0xAB;

struct Group
{
    uint32_t type = 0;
    std::vector<int> codes;
    std::vector<std::string> texts;
};

// The loops trust the counts inside the answer, so call this only after a request that returned 0.
// On the filler pattern from SetUp the counts would be huge and the reads would run past the
// arrays.
std::vector<Group> Groups(const tagNET_KX_COMPRESSIONCFG_ABILITY& answer)
{
    std::vector<Group> groups;
    for (uint32_t g = 0; g < answer.dwAbilityNum; ++g)
    {
        const NET_KX_ABILITY_LIST& list = answer.struAbilityNode[g];
        Group group;
        group.type = list.dwAbilityType;
        for (uint32_t i = 0; i < list.dwNodeNum; ++i)
        {
            group.codes.push_back(list.struDescNode[i].iValue);
            // strnlen stops at 32, so a description that fills its field without a terminating
            // zero does not pull in the bytes behind it.
            group.texts.emplace_back(reinterpret_cast<const char*>(list.struDescNode[i].byDescribe),
                                     strnlen(reinterpret_cast<const char*>(list.struDescNode[i].byDescribe), 32));
        }
        groups.push_back(group);
    }
    return groups;
}

class StreamCompressionAbilityTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig dvr = cfgsimtest::Device("dvr", 32, "DVR-0001", 2);
        dvr.mainStream = {1280, 720, 25};
        dvr.subStream = {352, 288, 12};
        config.devices.push_back(dvr);
        // The assertions in StartSim return from StartSim alone. Without this wrapper SetUp would
        // go on to log in to an emulator that never started.
        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        m_login = Login("dvr");
        ASSERT_GE(m_login, 0);
        m_answer = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
        // The fill has to follow make_unique, which hands back a zeroed structure.
        std::memset(m_answer.get(), kUntouched, sizeof(*m_answer));
    }

    // A condition as the dialog builds it: main and event at 1280 x 720, the sub stream at CIF.
    static CompressionAbilityQuery Query(int channel, int stream)
    {
        CompressionAbilityQuery query;
        // Zeroing first means that the fields this helper does not name reach the device as 0
        // instead of stack content.
        std::memset(&query, 0, sizeof(query));
        query.dwSize = sizeof(query);
        query.dwChannel = static_cast<uint32_t>(channel);
        query.byStream = static_cast<uint8_t>(stream);
        query.struCompressionCfg.dwSize = sizeof(query.struCompressionCfg);
        query.struCompressionCfg.struNormHighRecordPara.byResolution = 19;
        query.struCompressionCfg.struEventRecordPara.byResolution = 19;
        query.struCompressionCfg.struNetPara.byResolution = 1;
        return query;
    }

    // Compares byte by byte, padding included, so a partial write shows as well as a complete one.
    bool Untouched() const
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(m_answer.get());
        for (size_t i = 0; i < sizeof(*m_answer); ++i)
        {
            if (bytes[i] != kUntouched)
            {
                return false;
            }
        }
        return true;
    }

    int32_t m_login = -1;
    std::unique_ptr<tagNET_KX_COMPRESSIONCFG_ABILITY> m_answer;
};

// The bitrate list follows the resolution in the condition, not the one the device is set to. The
// device's main stream runs at 1280 x 720, yet the second row sends resolution code 1 for it and
// the list ends at 25 instead of 27. The frame rates still end at 16, because they depend on the
// device's stream.
TEST_F(StreamCompressionAbilityTest, EachStreamGetsItsFrameRatesAndTheBitratesItsSettingsAllow)
{
    struct Row
    {
        const char* name;
        int stream;
        uint8_t mainResolution;  // of the main record in the condition
        int lastFrameRateCode;   // the stream's frame rate: 25 (22 fps, code 16) or 12 (code 11)
        int lastBitrateCode;     // 27 (16384 Kbps) from 1280 x 720 on, else 25 (4096)
    };
    const Row rows[] = {
        {"main_720p", 1, 19, 16, 27},
        {"main_cif_in_the_condition", 1, 1, 16, 25},
        {"sub_cif", 2, 19, 11, 25},
        {"event_720p", 3, 19, 16, 27},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh condition is built for each row, so the changed main resolution does not carry
        // over to the next one.
        CompressionAbilityQuery query = Query(1, row.stream);
        query.struCompressionCfg.struNormHighRecordPara.byResolution = row.mainResolution;
        ASSERT_EQ(0, CStreamCfgBusiness::GetStreamCompressionAbility(m_login, &query, m_answer.get()));
        const std::vector<Group> groups = Groups(*m_answer);
        ASSERT_EQ(2u, groups.size());
        EXPECT_EQ(4u, groups[0].type);
        ASSERT_FALSE(groups[0].codes.empty());
        EXPECT_EQ(0, groups[0].codes.front());
        EXPECT_EQ("Full Frame", groups[0].texts.front());
        EXPECT_EQ(row.lastFrameRateCode, groups[0].codes.back());
        EXPECT_EQ(6u, groups[1].type);
        ASSERT_FALSE(groups[1].codes.empty());
        EXPECT_EQ(row.lastBitrateCode, groups[1].codes.back());
        // The rest of the answer is zero, as the device leaves it.
        EXPECT_EQ(0u, m_answer->struAbilityNode[2].dwAbilityType);
    }
}

// Two kinds of refusal are told apart by the emulator's request counter: a missing login or a
// negative channel is stopped before anything is sent, while the other rows are sent and turned
// down by the device. Both must end in -1 with the buffer as it was.
TEST_F(StreamCompressionAbilityTest, RefusedConditionsLeaveTheCallersBufferAlone)
{
    struct Row
    {
        const char* name;
        // Only the sign counts: a negative value is passed on as -1, and 0 is replaced by the
        // login from SetUp.
        int login;
        uint32_t size;
        int channel;
        int stream;
        bool reachesDevice;
    };
    const Row rows[] = {
        {"no_login", -1, 140, 1, 1, false},       {"negative_channel", 0, 140, -1, 1, false},
        {"size_field_short", 0, 139, 1, 1, true}, {"stream_zero", 0, 140, 1, 0, true},
        {"stream_four", 0, 140, 1, 4, true},      {"unknown_channel", 0, 140, 9, 1, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CompressionAbilityQuery query = Query(row.channel, row.stream);
        query.dwSize = row.size;
        const int login = row.login < 0 ? -1 : m_login;
        // Read anew for each row because the counter keeps growing. Expecting exactly one more
        // also catches a refused request that is sent twice.
        const uint64_t before = m_sim.Find("dvr")->ConfigRequests();
        EXPECT_EQ(-1, CStreamCfgBusiness::GetStreamCompressionAbility(login, &query, m_answer.get()));
        EXPECT_TRUE(Untouched());
        EXPECT_EQ(row.reachesDevice ? before + 1 : before, m_sim.Find("dvr")->ConfigRequests());
    }
    CompressionAbilityQuery query = Query(1, 1);
    EXPECT_EQ(-1, CStreamCfgBusiness::GetStreamCompressionAbility(m_login, nullptr, m_answer.get()));
    EXPECT_EQ(-1, CStreamCfgBusiness::GetStreamCompressionAbility(m_login, &query, nullptr));
    EXPECT_TRUE(Untouched());
}

// Calls the SDK directly, since GetStreamCompressionAbility takes a whole CompressionAbilityQuery
// and could not be made to send a 4-byte condition.
TEST_F(StreamCompressionAbilityTest, ADeviceConditionOfAnotherSizeIsRefused)
{
    // A 4-byte channel condition, as ability 1024 takes it, is not one for 1025.
    std::vector<char> answer(sizeof(tagNET_KX_COMPRESSIONCFG_ABILITY), 0);
    int32_t channel = 1;
    // The SDK call reports failure as 0, the reverse of GetStreamCompressionAbility, where 0 is
    // success.
    EXPECT_EQ(0,
              NET_KX_GetDeviceAbility(m_login, NET_KX_COMPRESSIONCFG_ABILITY_STREAM, reinterpret_cast<char*>(&channel),
                                      sizeof(channel), answer.data(), static_cast<uint32_t>(answer.size())));
    EXPECT_EQ(static_cast<uint32_t>(NET_KX_PARAMETER_ERROR), NET_KX_GetLastError());
}
}  // namespace
