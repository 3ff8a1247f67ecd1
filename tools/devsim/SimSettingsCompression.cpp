#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "SimSettings.h"

namespace devsim {
namespace {
// Frame-rate codes by rate, with the frames per second each stands for (0: the full rate).
const std::pair<int, int> kFrameRates[] = {{5, 1},   {6, 2},   {7, 4},   {8, 6},   {9, 8},   {10, 10},
                                           {11, 12}, {14, 15}, {12, 16}, {15, 18}, {13, 20}, {16, 22}};
// Bitrate codes with their Kbps.
const std::pair<int, int> kBitrates[] = {{2, 32},    {7, 128},   {11, 256},  {15, 512},  {19, 1024}, {21, 1536},
                                         {23, 2048}, {24, 3072}, {25, 4096}, {26, 8192}, {27, 16384}};
// Pictures of this resolution code and above may use the whole bitrate table.
constexpr int kLargeResolution = 19;
constexpr int kSmallPictureKbps = 4096;

void AddGroup(NET_KX_COMPRESSIONCFG_ABILITY* answer, uint32_t type,
              const std::vector<std::pair<int, std::string>>& items)
{
    NET_KX_ABILITY_LIST& group = answer->struAbilityNode[answer->dwAbilityNum++];
    group.dwAbilityType = type;
    group.dwNodeNum = static_cast<uint32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        NET_KX_DESC_NODE& node = group.struDescNode[i];
        node.iValue = items[i].first;
        memset(node.byDescribe, 0, sizeof(node.byDescribe));
        memcpy(node.byDescribe, items[i].second.data(), std::min(sizeof(node.byDescribe), items[i].second.size()));
    }
}
}  // namespace

bool FillStreamCompressionAbility(const SimDeviceConfig& config, const NET_KX_COMPRESSION_ABILITY_COND& query,
                                  NET_KX_COMPRESSIONCFG_ABILITY* answer)
{
    const NET_KX_COMPRESSIONCFG_V30& settings = query.struCompressionCfg;
    const NET_KX_COMPRESSION_INFO_V30* record = nullptr;
    const SimStreamSize* size = nullptr;
    switch (query.byStream)
    {
        case 1:
            record = &settings.struNormHighRecordPara;
            size = &config.mainStream;
            break;
        case 2:
            record = &settings.struNetPara;
            size = &config.subStream;
            break;
        case 3:
            record = &settings.struEventRecordPara;
            size = &config.mainStream;
            break;
        default:
            return false;
    }
    memset(answer, 0, sizeof(*answer));
    answer->dwSize = sizeof(*answer);
    std::vector<std::pair<int, std::string>> rates = {{0, "Full Frame"}};
    for (const auto& rate : kFrameRates)
    {
        if (rate.second <= size->frameRate)
        {
            rates.emplace_back(rate.first, std::to_string(rate.second));
        }
    }
    AddGroup(answer, 4, rates);
    const int maxKbps = record->byResolution >= kLargeResolution ? 16384 : kSmallPictureKbps;
    std::vector<std::pair<int, std::string>> bitrates;
    for (const auto& bitrate : kBitrates)
    {
        if (bitrate.second <= maxKbps)
        {
            bitrates.emplace_back(bitrate.first, std::to_string(bitrate.second) + "K");
        }
    }
    AddGroup(answer, 6, bitrates);
    return true;
}
}  // namespace devsim
