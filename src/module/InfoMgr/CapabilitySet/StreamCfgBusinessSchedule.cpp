// The Schedule page's blocks: the holiday record schedule, the capture schedule and the device's
// holiday table.
#include "StreamCfgBusiness.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "CfgCall.h"

namespace Kestrel {
int CStreamCfgBusiness::GetRecordHolidayParameters(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD* cfg)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_HOLIDAY_RECORD, channel, cfg);
}

int CStreamCfgBusiness::SetRecordHolidayParameters(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD* cfg)
{
    // Only the pointer is tested here, because dwSize is written through it next; loginId and
    // channel go to WriteChannel as given.
    if (cfg == nullptr)
    {
        return -1;
    }
    cfg->dwSize = sizeof(tagNET_KX_HOLIDAY_RECORD);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_HOLIDAY_RECORD, channel, cfg);
}

int CStreamCfgBusiness::GetSnapshotSchedParameters(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG* cfg)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_SCHED_CAPTURECFG, channel, cfg);
}

int CStreamCfgBusiness::SetSnapshotSchedParameters(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG* cfg)
{
    if (cfg == nullptr)
    {
        return -1;
    }
    cfg->dwSize = sizeof(tagNET_KX_SCHED_CAPTURECFG);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_SCHED_CAPTURECFG, channel, cfg);
}

// Looks for an enabled entry among those the device filled in; returned is the byte count of its
// answer.
bool CStreamCfgBusiness::AnyHolidayEnabled(const tagNET_KX_HOLIDAY_PARAM_CFG& table, uint32_t returned)
{
    const size_t first = offsetof(tagNET_KX_HOLIDAY_PARAM_CFG, struHolidayParam);
    for (size_t i = 0; i < NET_KX_MAX_HOLIDAY_NUM; ++i)
    {
        // An entry counts only when its last byte lies within returned. If the answer ends halfway
        // through the third entry, entries 0 and 1 are tested and the loop stops at i = 2.
        if (first + (i + 1) * sizeof(NET_KX_HOLIDAY_PARAM) > returned)
        {
            break;
        }
        if (table.struHolidayParam[i].byEnable != 0)
        {
            return true;
        }
    }
    return false;
}

// True when the device's holiday table has an enabled entry. False also stands for a negative
// login or a failed read, so it does not prove that no holiday is set.
bool CStreamCfgBusiness::ParaseAllHolidayEnable(int loginId)
{
    if (loginId < 0)
    {
        return false;
    }
    auto table = std::make_unique<tagNET_KX_HOLIDAY_PARAM_CFG>();
    std::memset(table.get(), 0, sizeof(tagNET_KX_HOLIDAY_PARAM_CFG));
    uint32_t returned = 0;
    if (!NET_KX_GetDVRConfig(loginId, NET_KX_GET_HOLIDAY_PARAM_CFG, CfgCall::kDevice, table.get(),
                             sizeof(tagNET_KX_HOLIDAY_PARAM_CFG), &returned))
    {
        return false;
    }
    return AnyHolidayEnabled(*table, returned);
}
}  // namespace Kestrel
