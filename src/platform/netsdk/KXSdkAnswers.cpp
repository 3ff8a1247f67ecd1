#include "KXSdkAnswers.h"

#include <algorithm>

#include "KXSdkLog.h"

namespace kxsdk {
bool CheckIpChannelTable(const NET_KX_DEVICEINFO_V30& login, NET_KX_IPPARACFG_V40& table)
{
    constexpr uint32_t kEntries = sizeof(table.struStreamMode) / sizeof(table.struStreamMode[0]);
    const uint32_t loginIp = uint32_t(login.byHighDChanNum) * 256 + login.byIPChanNum;
    const uint32_t ipCount = std::min({table.dwDChanNum, loginIp, kEntries});
    const uint32_t analogCount = std::min<uint32_t>({table.dwAChanNum, login.byChanNum, kEntries});
    if (ipCount != table.dwDChanNum || analogCount != table.dwAChanNum)
    {
        SdkLog(1, "IP channel table states %u analog and %u IP channels, the device %u and %u", table.dwAChanNum,
               table.dwDChanNum, unsigned(login.byChanNum), loginIp);
    }
    table.dwDChanNum = ipCount;
    table.dwAChanNum = analogCount;
    if (ipCount > 0 && (table.dwStartDChan < 1 || table.dwStartDChan > kMaxChannelNo - ipCount + 1))
    {
        SdkLog(1, "IP channel table refused: first IP channel %u", table.dwStartDChan);
        return false;
    }
    return true;
}

bool CheckPatrolRoute(const NET_KX_CRUISE_RET& route)
{
    for (const NET_KX_CRUISE_POINT& point : route.struCruisePoint)
    {
        if (point.PresetNum == 0)
        {
            return true;
        }
        if (point.Dwell < 1 || point.Speed < 1 || point.Speed > kMaxPatrolSpeed)
        {
            SdkLog(1, "Patrol route refused: preset %u with dwell %u and speed %u", unsigned(point.PresetNum),
                   unsigned(point.Dwell), unsigned(point.Speed));
            return false;
        }
    }
    return true;
}

bool CheckConfigAnswer(uint32_t command, const NET_KX_DEVICEINFO_V30& login, void* block, uint32_t size)
{
    if (command == NET_KX_GET_IPPARACFG_V40 && size == sizeof(NET_KX_IPPARACFG_V40))
    {
        return CheckIpChannelTable(login, *static_cast<NET_KX_IPPARACFG_V40*>(block));
    }
    return true;
}
}  // namespace kxsdk
