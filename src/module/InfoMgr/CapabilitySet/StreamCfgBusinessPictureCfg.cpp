// The parts of the picture configuration (command 1002 / 1003) that the Display, Motion,
// Tampering and Video Loss pages edit, the text lines and the arming holiday rows.
#include "StreamCfgBusiness.h"

#include <cstring>
#include <functional>
#include <memory>

#include "CfgCall.h"

namespace Kestrel {
namespace {
// Reads the whole block into a fresh buffer; null on failure.
std::unique_ptr<NET_KX_PICCFG_V30> ReadPicture(int loginId, int channel)
{
    auto picture = std::make_unique<NET_KX_PICCFG_V30>();
    if (CfgCall::ReadChannel(loginId, NET_KX_GET_PICCFG_V30, channel, picture.get()) != 0)
    {
        return nullptr;
    }
    return picture;
}

// Reads the block, lets replace change its part and writes the block back.
int ReplacePart(int loginId, int channel, const std::function<void(NET_KX_PICCFG_V30&)>& replace)
{
    std::unique_ptr<NET_KX_PICCFG_V30> picture = ReadPicture(loginId, channel);
    if (!picture)
    {
        return -1;
    }
    replace(*picture);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_PICCFG_V30, channel, picture.get());
}

template <typename Part>
int GetPart(int loginId, int channel, Part* out, Part NET_KX_PICCFG_V30::*member)
{
    if (out == nullptr)
    {
        return -1;
    }
    std::unique_ptr<NET_KX_PICCFG_V30> picture = ReadPicture(loginId, channel);
    if (!picture)
    {
        return -1;
    }
    std::memcpy(out, &((*picture).*member), sizeof(Part));
    return 0;
}

template <typename Part>
int SetPart(int loginId, int channel, const Part* part, Part NET_KX_PICCFG_V30::*member)
{
    if (part == nullptr)
    {
        return -1;
    }
    return ReplacePart(loginId, channel,
                       [&](NET_KX_PICCFG_V30& picture) { std::memcpy(&(picture.*member), part, sizeof(Part)); });
}

bool IsHolidayCommand(uint32_t command)
{
    switch (command)
    {
        case NET_KX_GET_MOTION_HOLIDAY_HANDLE:
        case NET_KX_SET_MOTION_HOLIDAY_HANDLE:
        case NET_KX_GET_VILOST_HOLIDAY_HANDLE:
        case NET_KX_SET_VILOST_HOLIDAY_HANDLE:
        case NET_KX_GET_HIDE_HOLIDAY_HANDLE:
        case NET_KX_SET_HIDE_HOLIDAY_HANDLE:
            return true;
        default:
            return false;
    }
}
}  // namespace

_tagOSDParameters CStreamCfgBusiness::OSDOf(const NET_KX_PICCFG_V30& picture)
{
    _tagOSDParameters osd{};
    osd.dwShowChanName = static_cast<int32_t>(picture.dwShowChanName);
    osd.wShowNameTopLeftX = picture.wShowNameTopLeftX;
    osd.wShowNameTopLeftY = picture.wShowNameTopLeftY;
    std::memcpy(osd.sChanName, picture.sChanName, sizeof(picture.sChanName));
    osd.dwShowOsd = static_cast<int32_t>(picture.dwShowOsd);
    osd.wOSDTopLeftX = picture.wOSDTopLeftX;
    osd.wOSDTopLeftY = picture.wOSDTopLeftY;
    osd.byOSDType = picture.byOSDType;
    osd.byDispWeek = picture.byDispWeek;
    osd.byOSDAttrib = picture.byOSDAttrib;
    osd.byHourOSDType = picture.byHourOSDType;
    osd.byFontSize = picture.byFontSize;
    return osd;
}

_tagPrivacyParameters CStreamCfgBusiness::PrivacyOf(const NET_KX_PICCFG_V30& picture)
{
    _tagPrivacyParameters privacy{};
    privacy.dwEnableHide = static_cast<int32_t>(picture.dwEnableHide);
    std::memcpy(privacy.struShelter, picture.struShelter, sizeof(privacy.struShelter));
    return privacy;
}

int CStreamCfgBusiness::GetOSDParameters(int loginId, int channel, _tagOSDParameters* osd)
{
    if (osd == nullptr)
    {
        return -1;
    }
    std::unique_ptr<NET_KX_PICCFG_V30> picture = ReadPicture(loginId, channel);
    if (!picture)
    {
        return -1;
    }
    *osd = OSDOf(*picture);
    return 0;
}

int CStreamCfgBusiness::SetOSDParameters(int loginId, int channel, _tagOSDParameters* osd, bool keepName)
{
    if (osd == nullptr)
    {
        return -1;
    }
    return ReplacePart(loginId, channel, [&](NET_KX_PICCFG_V30& picture) {
        picture.dwShowChanName = static_cast<uint32_t>(osd->dwShowChanName);
        picture.wShowNameTopLeftX = osd->wShowNameTopLeftX;
        picture.wShowNameTopLeftY = osd->wShowNameTopLeftY;
        if (!keepName)
        {
            std::memcpy(picture.sChanName, osd->sChanName, sizeof(picture.sChanName));
        }
        picture.dwShowOsd = static_cast<uint32_t>(osd->dwShowOsd);
        picture.wOSDTopLeftX = osd->wOSDTopLeftX;
        picture.wOSDTopLeftY = osd->wOSDTopLeftY;
        picture.byOSDType = osd->byOSDType;
        picture.byDispWeek = osd->byDispWeek;
        picture.byOSDAttrib = osd->byOSDAttrib;
        picture.byHourOSDType = osd->byHourOSDType;
        picture.byFontSize = osd->byFontSize;
    });
}

int CStreamCfgBusiness::GetPrivacyParameters(int loginId, int channel, _tagPrivacyParameters* privacy)
{
    if (privacy == nullptr)
    {
        return -1;
    }
    std::unique_ptr<NET_KX_PICCFG_V30> picture = ReadPicture(loginId, channel);
    if (!picture)
    {
        return -1;
    }
    *privacy = PrivacyOf(*picture);
    return 0;
}

int64_t CStreamCfgBusiness::SetPrivacyParameters(int loginId, int channel, _tagPrivacyParameters* privacy)
{
    if (privacy == nullptr)
    {
        return -1;
    }
    return ReplacePart(loginId, channel, [&](NET_KX_PICCFG_V30& picture) {
        picture.dwEnableHide = static_cast<uint32_t>(privacy->dwEnableHide);
        std::memcpy(picture.struShelter, privacy->struShelter, sizeof(picture.struShelter));
    });
}

int CStreamCfgBusiness::GetMotionParameters(int loginId, int channel, NET_KX_MOTION_V30* motion)
{
    return GetPart(loginId, channel, motion, &NET_KX_PICCFG_V30::struMotion);
}

int CStreamCfgBusiness::SetMotionParameters(int loginId, int channel, NET_KX_MOTION_V30* motion)
{
    return SetPart(loginId, channel, motion, &NET_KX_PICCFG_V30::struMotion);
}

int CStreamCfgBusiness::GetCoverParameters(int loginId, int channel, NET_KX_HIDEALARM_V30* cover)
{
    return GetPart(loginId, channel, cover, &NET_KX_PICCFG_V30::struHideAlarm);
}

int CStreamCfgBusiness::SetCoverParameters(int loginId, int channel, NET_KX_HIDEALARM_V30* cover)
{
    return SetPart(loginId, channel, cover, &NET_KX_PICCFG_V30::struHideAlarm);
}

int CStreamCfgBusiness::GetVideoLossParameters(int loginId, int channel, NET_KX_VILOST_V30* loss)
{
    return GetPart(loginId, channel, loss, &NET_KX_PICCFG_V30::struVILost);
}

int CStreamCfgBusiness::SetVideoLossParameters(int loginId, int channel, NET_KX_VILOST_V30* loss)
{
    return SetPart(loginId, channel, loss, &NET_KX_PICCFG_V30::struVILost);
}

int CStreamCfgBusiness::GetShowString(int loginId, int channel, NET_KX_SHOWSTRING_V30* strings)
{
    return CfgCall::ReadChannel(loginId, NET_KX_GET_SHOWSTRING_V30, channel, strings);
}

int CStreamCfgBusiness::SetShowString(int loginId, int channel, NET_KX_SHOWSTRING_V30* strings)
{
    if (strings == nullptr)
    {
        return -1;
    }
    strings->dwSize = sizeof(NET_KX_SHOWSTRING_V30);
    return CfgCall::WriteChannel(loginId, NET_KX_SET_SHOWSTRING_V30, channel, strings);
}

int CStreamCfgBusiness::GetMotionHolidayParameters(int loginId, int channel, uint32_t command,
                                                   tagNET_KX_HOLIDAY_HANDLE* block)
{
    return IsHolidayCommand(command) ? CfgCall::ReadChannel(loginId, command, channel, block) : -1;
}

int CStreamCfgBusiness::SetMotionHolidayParameters(int loginId, int channel, uint32_t command,
                                                   tagNET_KX_HOLIDAY_HANDLE* block)
{
    if (block == nullptr || !IsHolidayCommand(command))
    {
        return -1;
    }
    block->dwSize = sizeof(tagNET_KX_HOLIDAY_HANDLE);
    return CfgCall::WriteChannel(loginId, command, channel, block);
}
}  // namespace Kestrel
