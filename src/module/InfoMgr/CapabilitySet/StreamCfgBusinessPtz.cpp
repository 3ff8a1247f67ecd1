#include <algorithm>
#include <cstring>
#include <memory>

#include "CfgCall.h"
#include "StreamCfgBusiness.h"

namespace Kestrel {
namespace {

int ReadProtocols(int loginId, int32_t channel, NET_KX_PTZCFG* list)
{
    if (loginId < 0 || list == nullptr)
    {
        return -1;
    }
    auto buffer = std::make_unique<NET_KX_PTZCFG>();
    std::memset(buffer.get(), 0, sizeof(NET_KX_PTZCFG));
    const int ok = channel == CfgCall::kDevice ? NET_KX_GetPTZProtocol(loginId, buffer.get())
                                               : NET_KX_GetPTZProtocol_Ex(loginId, channel, buffer.get());
    if (!ok)
    {
        return -1;
    }
    // The block holds 200 entries: a larger count from the device would read past it.
    buffer->dwPtzNum = std::min<uint32_t>(buffer->dwPtzNum, NET_KX_MAX_PTZ_PROTOCOLS);
    std::memcpy(list, buffer.get(), sizeof(NET_KX_PTZCFG));
    return 0;
}
}  // namespace

int CStreamCfgBusiness::GetPTZParameters(int loginId, int channel, NET_KX_DECODERCFG_V30* cfg)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_DECODERCFG_V30, channel, cfg);
}

int CStreamCfgBusiness::SetPTZParameters(int loginId, int channel, NET_KX_DECODERCFG_V30* cfg)
{
    return CfgCall::WriteChannel(loginId, NET_KX_SET_DECODERCFG_V30, channel, cfg);
}

int CStreamCfgBusiness::GetPTZProtocol(int loginId, NET_KX_PTZCFG* list)
{
    return ReadProtocols(loginId, CfgCall::kDevice, list);
}

int CStreamCfgBusiness::GetPTZProtocolEx(int loginId, int channel, NET_KX_PTZCFG* list)
{
    return channel < 0 ? -1 : ReadProtocols(loginId, channel, list);
}

std::string CStreamCfgBusiness::PTZProtocolName(const NET_KX_PTZ_PROTOCOL& entry)
{
    const char* text = reinterpret_cast<const char*>(entry.byDescribe);
    const size_t length = static_cast<size_t>(std::find(text, text + sizeof(entry.byDescribe), '\0') - text);
    return std::string(text, length);
}
}  // namespace Kestrel
