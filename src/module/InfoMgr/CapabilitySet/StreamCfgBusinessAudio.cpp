#include "CfgCall.h"
#include "StreamCfgBusiness.h"

namespace Kestrel {
int CStreamCfgBusiness::GetAudioInputParameters(int loginId, int channel, tagNET_KX_AUDIO_INPUT_PARAM* param)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_AUDIO_INPUT, channel, param);
}

int CStreamCfgBusiness::SetAudioInputParameters(int loginId, int channel, tagNET_KX_AUDIO_INPUT_PARAM* param)
{
    return CfgCall::WriteChannel(loginId, NET_KX_SET_AUDIO_INPUT, channel, param);
}
}  // namespace Kestrel
