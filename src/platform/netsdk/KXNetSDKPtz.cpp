// PTZ functions of the device SDK: one request on the login connection each.

#include <cstring>
#include <vector>

#include "KXNetSDK.h"
#include "KXSdkAnswers.h"
#include "KXSdkCore.h"
#include "KXSdkLog.h"

using kxsdk::CSdk;
using kxsdk::SetLastError;

namespace {
int PtzCall(int32_t userId, uint32_t op, int32_t channel, uint32_t command, uint32_t a1, uint32_t a2, uint32_t a3,
            const void* extra, size_t extraSize, std::vector<uint8_t>* reply)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    kxwire::PtzRequest request{op, channel, command, a1, a2, a3};
    std::vector<uint8_t> bytes(sizeof(request) + extraSize);
    memcpy(bytes.data(), &request, sizeof(request));
    if (extraSize)
    {
        memcpy(bytes.data() + sizeof(request), extra, extraSize);
    }
    std::vector<uint8_t> answer;
    if (!login->Call(bytes, &answer))
    {
        kxsdk::SdkLog(2, "Login %d: PTZ request %u (command %u) of channel %d refused (%u)", userId, op, command,
                      channel, NET_KX_GetLastError());
        return 0;
    }
    if (reply)
    {
        *reply = std::move(answer);
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}
}  // namespace

int NET_KX_PTZControlWithSpeed_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop, uint32_t speed)
{
    if (stop > 1 || speed < 1 || speed > 7)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return 0;
    }
    return PtzCall(userId, kxwire::OP_PTZ_CONTROL, channel, command, stop, speed, 0, nullptr, 0, nullptr);
}

int NET_KX_PTZPreset_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t presetIndex)
{
    return PtzCall(userId, kxwire::OP_PTZ_PRESET, channel, command, presetIndex, 0, 0, nullptr, 0, nullptr);
}

int NET_KX_PTZTrack_Other(int32_t userId, int32_t channel, uint32_t command)
{
    return PtzCall(userId, kxwire::OP_PTZ_TRACK, channel, command, 0, 0, 0, nullptr, 0, nullptr);
}

int NET_KX_PTZCruise_Other(int32_t userId, int32_t channel, uint32_t command, uint8_t route, uint8_t point,
                           uint16_t value)
{
    return PtzCall(userId, kxwire::OP_PTZ_CRUISE, channel, command, route, point, value, nullptr, 0, nullptr);
}

int NET_KX_GetPTZCruise(int32_t userId, int32_t channel, int32_t route, NET_KX_CRUISE_RET* cruise)
{
    if (!cruise || route < 1)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return 0;
    }
    std::vector<uint8_t> reply;
    if (!PtzCall(userId, kxwire::OP_PTZ_GET_CRUISE, channel, 0, static_cast<uint32_t>(route), 0, 0, nullptr, 0, &reply))
    {
        return 0;
    }
    NET_KX_CRUISE_RET points{};
    if (reply.size() == sizeof(points))
    {
        memcpy(&points, reply.data(), sizeof(points));
    }
    if (reply.size() != sizeof(points) || !kxsdk::CheckPatrolRoute(points))
    {
        SetLastError(NET_KX_NETWORK_ERRORDATA);
        return 0;
    }
    *cruise = points;
    return 1;
}

int NET_KX_PTZSelZoomIn_EX(int32_t userId, int32_t channel, NET_KX_POINT_FRAME* frame)
{
    if (!frame)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return 0;
    }
    return PtzCall(userId, kxwire::OP_PTZ_SEL_ZOOM, channel, 0, 0, 0, 0, frame, sizeof(*frame), nullptr);
}

int NET_KX_GetPTZProtocol(int32_t userId, NET_KX_PTZCFG* ptzCfg)
{
    return NET_KX_GetDVRConfig(userId, NET_KX_WIRE_PTZPROTOCOL, -1, ptzCfg, sizeof(NET_KX_PTZCFG), nullptr);
}

int NET_KX_GetPTZProtocol_Ex(int32_t userId, int32_t channel, NET_KX_PTZCFG* ptzCfg)
{
    return NET_KX_GetDVRConfig(userId, NET_KX_WIRE_PTZPROTOCOL, channel, ptzCfg, sizeof(NET_KX_PTZCFG), nullptr);
}
