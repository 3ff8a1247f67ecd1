/*
 * Moves the recording, CABAC and JPEG capture settings of a channel between caller and device, and
 * queries the capture ability. The getters pass straight on to CfgCall::ReadChannel. The setters
 * check their arguments, stamp the size field and then call CfgCall::WriteChannel, so the caller
 * need not fill in the size.
 */
#include <cstring>
#include <memory>

#include "CfgCall.h"
#include "StreamCfgBusiness.h"

namespace Kestrel {
int CStreamCfgBusiness::GetRecordParameters(int loginId, int channel, NET_KX_RECORD_V30* out)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_RECORDCFG_V30, channel, out);
}

int CStreamCfgBusiness::SetRecordParameters(int loginId, int channel, NET_KX_RECORD_V30* cfg)
{
    // The null check has to come before the size is written through cfg. A negative login or
    // channel also ends here with -1 and leaves cfg unchanged.
    if (loginId < 0 || channel < 0 || cfg == nullptr)
    {
        return -1;
    }
    cfg->size = sizeof(NET_KX_RECORD_V30);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_RECORDCFG_V30, channel, cfg);
}

int CStreamCfgBusiness::GetCabacPatameters(int loginId, int channel, tagNET_KX_STREAM_CABAC* out)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_STREAM_CABAC, channel, out);
}

int CStreamCfgBusiness::SetCabacPatameters(int loginId, int channel, tagNET_KX_STREAM_CABAC* cfg)
{
    if (loginId < 0 || channel < 0 || cfg == nullptr)
    {
        return -1;
    }
    // Overwrites whatever size the caller left there; the new value stays in the caller's struct,
    // since cfg is not copied here.
    cfg->size = sizeof(tagNET_KX_STREAM_CABAC);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_STREAM_CABAC, channel, cfg);
}

int CStreamCfgBusiness::GetSnapshotCfgParameters(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG* out)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_JPEG_CAPTURE_CFG, channel, out);
}

int CStreamCfgBusiness::SetSnapshotCfgParameters(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG* cfg)
{
    if (loginId < 0 || channel < 0 || cfg == nullptr)
    {
        return -1;
    }
    cfg->size = sizeof(tagNET_KX_JPEG_CAPTURE_CFG);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_JPEG_CAPTURE_CFG, channel, cfg);
}

int CStreamCfgBusiness::GetCaptureResolutionAbility(int loginId, int channel, tagNET_KX_COMPRESSIONCFG_ABILITY* ability)
{
    if (loginId < 0 || channel < 0 || ability == nullptr)
    {
        return -1;
    }
    // Heap: the answer is 160 kB.
    auto answer = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    int32_t condition = channel;
    if (!NET_KX_GetDeviceAbility(loginId, NET_KX_PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&condition),
                                 sizeof(condition), reinterpret_cast<char*>(answer.get()), sizeof(*answer)))
    {
        return -1;
    }
    // The caller's struct is written only after the query has succeeded and the lists have been
    // bounded; on -1 it keeps its old content.
    BoundAbilityLists(answer.get());
    std::memcpy(ability, answer.get(), sizeof(*answer));
    return 0;
}
}  // namespace Kestrel
