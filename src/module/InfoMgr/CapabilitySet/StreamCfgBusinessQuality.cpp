/*
 * Reads and writes per-channel stream settings of a logged-in device. The plain reads and writes
 * hand the command, the channel and the caller's struct to CfgCall and return its result
 * unchanged. The ability query calls the device interface itself and passes the answer through
 * BoundAbilityLists before the caller sees it.
 */
#include <cstring>
#include <memory>

#include "CfgCall.h"
#include "StreamCfgBusiness.h"

namespace Kestrel {
int CStreamCfgBusiness::GetCompressionParameters(int loginId, int channel, NET_KX_COMPRESSIONCFG_V30* cfg)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_COMPRESSCFG_V30, channel, cfg);
}

int CStreamCfgBusiness::SetCompressionParameters(int loginId, int channel, NET_KX_COMPRESSIONCFG_V30* cfg)
{
    return CfgCall::WriteChannel(loginId, NET_KX_SET_COMPRESSCFG_V30, channel, cfg);
}

int CStreamCfgBusiness::GetCompressionAbility(int loginId, int channel, tagNET_KX_COMPRESSIONCFG_ABILITY* ability)
{
    if (loginId < 0 || channel < 0 || ability == nullptr)
    {
        return -1;
    }
    // The answer is gathered in a private buffer, so a failed query leaves the caller's struct as
    // it was.
    auto buffer = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(buffer.get(), 0, sizeof(*buffer));
    // The call takes the channel by address as a block of bytes with its size, hence a fixed-width
    // variable of its own.
    int32_t condition = channel;
    if (!NET_KX_GetDeviceAbility(loginId, NET_KX_COMPRESSIONCFG_ABILITY_CHANNEL, reinterpret_cast<char*>(&condition),
                                 sizeof(condition), reinterpret_cast<char*>(buffer.get()), sizeof(*buffer)))
    {
        return -1;
    }
    // Must stay ahead of the copy: the caller gets the lists only after they have been gone over
    // here.
    BoundAbilityLists(buffer.get());
    std::memcpy(ability, buffer.get(), sizeof(*buffer));
    return 0;
}

int CStreamCfgBusiness::GetAudioParameters(int loginId, int channel, tagNET_KX_COMPRESSION_AUDIO* audio)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_AUDIO_COMPRESSCFG, channel, audio);
}

int CStreamCfgBusiness::SetAudioParameters(int loginId, int channel, tagNET_KX_COMPRESSION_AUDIO* audio)
{
    return CfgCall::WriteChannel(loginId, NET_KX_SET_AUDIO_COMPRESSCFG, channel, audio);
}

int CStreamCfgBusiness::GetAccessCameraInfo(int loginId, int channel, tagNET_KX_ACCESS_CAMERA_INFO* info)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_ACCESS_CAMERA_INFO, channel, info);
}

int CStreamCfgBusiness::GetCCDParameters(int loginId, int channel, tagNET_KX_CAMERAPARAMCFG* cfg)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_CCDPARAMCFG, channel, cfg);
}
}  // namespace Kestrel
