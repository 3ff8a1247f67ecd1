#include "DeviceCfgBusiness.h"

#include <algorithm>
#include <cstring>

#include "CfgCall.h"

namespace Kestrel {
int CDeviceCfgBusiness::GetDeviceV40Parameters(int loginId, NET_KX_DEVICECFG_V40* cfg)
{
    return CfgCall::Read(loginId, NET_KX_GET_DEVICECFG_V40, CfgCall::kDevice, cfg);
}

int CDeviceCfgBusiness::GetIPParametersV40(int loginId, tagNET_KX_IPPARACFG_V40* cfg)
{
    return CfgCall::Read(loginId, NET_KX_GET_IPPARACFG_V40, CfgCall::kDevice, cfg);
}

int CDeviceCfgBusiness::GetVideoOutInfo(int loginId, NET_KX_VIDEOOUT_V30* videoOut)
{
    return CfgCall::Read(loginId, NET_KX_GET_VIDEOOUTCFG_V30, CfgCall::kDevice, videoOut);
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int loginId, NET_KX_ALARMOUTCFG_V30* outputs,
                                               NET_KX_IPALARMOUTCFG* ipOutputs, tagNET_KX_HOLIDAY_HANDLE* holidays)
{
    if (loginId < 0 || outputs == nullptr || ipOutputs == nullptr)
    {
        return -1;
    }
    std::memset(outputs, 0, sizeof(NET_KX_ALARMOUTCFG_V30) * NET_KX_MAX_ALARMOUT_V30);
    std::memset(ipOutputs, 0, sizeof(NET_KX_IPALARMOUTCFG));
    if (holidays != nullptr)
    {
        std::memset(holidays, 0, sizeof(tagNET_KX_HOLIDAY_HANDLE) * NET_KX_MAX_ALARMOUT_V30);
    }
    NET_KX_DEVICECFG device;
    if (CfgCall::Read(loginId, NET_KX_GET_DEVICECFG, CfgCall::kDevice, &device) != 0)
    {
        return -1;
    }
    // The device's own outputs: indices 0 to 31.
    const int analog = std::min<int>(device.byAlarmOutPortNum, 32);
    for (int k = 0; k < analog; ++k)
    {
        CfgCall::Read(loginId, NET_KX_GET_ALARMOUTCFG_V30, k, &outputs[k]);
    }
    if (device.byIPChanNum == 0)
    {
        return 0;
    }
    if (CfgCall::Read(loginId, NET_KX_GET_IPALARMOUTCFG, CfgCall::kDevice, ipOutputs) != 0)
    {
        return 0;
    }
    for (int j = 0; j < 64 && 32 + j < NET_KX_MAX_ALARMOUT_V30; ++j)
    {
        if (ipOutputs->struIPAlarmOutInfo[j].byIPID != 0)
        {
            CfgCall::Read(loginId, NET_KX_GET_ALARMOUTCFG_V30, 32 + j, &outputs[32 + j]);
        }
    }
    return 0;
}
}  // namespace Kestrel
