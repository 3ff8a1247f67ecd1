#include <cstring>
#include <vector>

#include "CfgCall.h"
#include "StreamCfgBusiness.h"

namespace Kestrel {
int CStreamCfgBusiness::GetVideoInputEffect(int loginId, int channel, tagNET_KX_VIDEO_INPUT_EFFECT* effect)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_VIDEO_INPUT_EFFECT, channel, effect);
}

int CStreamCfgBusiness::SetVideoInputEffect(int loginId, int channel, tagNET_KX_VIDEO_INPUT_EFFECT* effect)
{
    return CfgCall::WriteChannel(loginId, NET_KX_SET_VIDEO_INPUT_EFFECT, channel, effect);
}

int CStreamCfgBusiness::GetVideoPictureParameters(int loginId, int channel, _tagPictureColor* color)
{
    if (loginId < 0 || channel < 0 || color == nullptr)
    {
        return -1;
    }
    uint32_t levels[4] = {};
    if (!NET_KX_GetVideoEffect(loginId, channel, &levels[0], &levels[1], &levels[2], &levels[3]))
    {
        return -1;
    }
    color->nBrightness = static_cast<int32_t>(levels[0]);
    color->nContrast = static_cast<int32_t>(levels[1]);
    color->nSaturation = static_cast<int32_t>(levels[2]);
    color->nHue = static_cast<int32_t>(levels[3]);
    return 0;
}

int CStreamCfgBusiness::SetVideoPictureParameters(int loginId, int channel, _tagPictureColor* color)
{
    if (loginId < 0 || channel < 0 || color == nullptr)
    {
        return -1;
    }
    // A negative level turns into a large one, which the call refuses.
    return NET_KX_SetVideoEffect(loginId, channel, static_cast<uint32_t>(color->nBrightness),
                                 static_cast<uint32_t>(color->nContrast), static_cast<uint32_t>(color->nSaturation),
                                 static_cast<uint32_t>(color->nHue))
               ? 0
               : -1;
}

int CStreamCfgBusiness::GetDefaultVideoEffect(int loginId, int count, tagNET_KX_DEFAULT_VIDEO_COND* condition,
                                              tagNET_KX_VIDEO_EFFECT* effect, unsigned int& status)
{
    if (loginId < 0 || count <= 0 || condition == nullptr || effect == nullptr)
    {
        return -1;
    }
    const size_t entries = static_cast<size_t>(count);
    std::vector<uint32_t> statuses(entries, 0);
    std::vector<tagNET_KX_VIDEO_EFFECT> answers(entries);
    std::memset(answers.data(), 0, entries * sizeof(tagNET_KX_VIDEO_EFFECT));
    if (!NET_KX_GetDeviceConfig(loginId, NET_KX_GET_DEFAULT_VIDEO_EFFECT, static_cast<uint32_t>(count), condition,
                                static_cast<uint32_t>(entries * sizeof(tagNET_KX_DEFAULT_VIDEO_COND)), statuses.data(),
                                answers.data(), static_cast<uint32_t>(entries * sizeof(tagNET_KX_VIDEO_EFFECT))))
    {
        return -1;
    }
    status = 0;
    for (const uint32_t entry : statuses)
    {
        if (entry != 0)
        {
            status = entry;
            break;
        }
    }
    std::memcpy(effect, answers.data(), entries * sizeof(tagNET_KX_VIDEO_EFFECT));
    return 0;
}

int CStreamCfgBusiness::SetSingleVideoEffect(int loginId, int channel, tagNET_KX_VIDEOPARA_V40* command)
{
    if (loginId < 0 || channel < 0 || command == nullptr)
    {
        return -1;
    }
    return NET_KX_RemoteControl(loginId, NET_KX_SET_SINGLE_VIDEO_EFFECT, command, sizeof(*command)) ? 0 : -1;
}
}  // namespace Kestrel
