#include "UiLddpDeviceInfo.h"

#include <cstddef>
#include <cstring>

#include "LddpWire.h"

namespace KestrelLddp {
bool HasTerminatedText(const tagLDDP_DEVICE_INFO& info)
{
    static const size_t kOffsets[] = {0, 12, 60, 80, 96, 128, 176, 224};
    const char* bytes = reinterpret_cast<const char*>(&info);
    for (size_t offset : kOffsets)
    {
        static_assert(224 + 64 <= sizeof(tagLDDP_DEVICE_INFO), "every test stays inside the record");
        if (memchr(bytes + offset, 0, 64) != nullptr)
        {
            return true;
        }
    }
    return false;
}

void FillDeviceInfo(const tagLDDP_DEVICE_INFO& info, UiLDDP_DEVICE_INFO* out)
{
    memset(out, 0, sizeof(*out));
    using lddpwire::CopyText;
    CopyText(out->szSerialNumber, sizeof(out->szSerialNumber), info.szSerialNO, sizeof(info.szSerialNO));
    CopyText(out->szMacAddress, sizeof(out->szMacAddress), info.szMAC, sizeof(info.szMAC));
    CopyText(out->szIpv4Address, sizeof(out->szIpv4Address), info.szIPv4Address, sizeof(info.szIPv4Address));
    CopyText(out->szIpv4SubnetMask, sizeof(out->szIpv4SubnetMask), info.szIPv4SubnetMask,
             sizeof(info.szIPv4SubnetMask));
    CopyText(out->szIpv4Gateway, sizeof(out->szIpv4Gateway), info.szIPv4Gateway, sizeof(info.szIPv4Gateway));
    CopyText(out->szIpv6Address, sizeof(out->szIpv6Address), info.szIPv6Address, sizeof(info.szIPv6Address));
    CopyText(out->szIpv6Gateway, sizeof(out->szIpv6Gateway), info.szIPv6Gateway, sizeof(info.szIPv6Gateway));
    CopyText(out->szSoftwareVersion, sizeof(out->szSoftwareVersion), info.szSoftwareVersion,
             sizeof(info.szSoftwareVersion));
    CopyText(out->szAuxText, sizeof(out->szAuxText), info.szDspVersion, sizeof(info.szDspVersion));
    CopyText(out->szStartTime, sizeof(out->szStartTime), info.szBootTime, sizeof(info.szBootTime));
    CopyText(out->szDeviceTypeName, sizeof(out->szDeviceTypeName), info.szDeviceDescription,
             sizeof(info.szDeviceDescription));
    out->iDeviceType = info.iDeviceType;
    out->iPort = info.iPort;
    out->iAuxValue1 = info.iChannelCount;
    out->iAuxValue2 = info.iHttpPort;
    out->byFilled = 1;
    out->byIpv6PrefixLength = info.byIPv6PrefixLength;
    out->byNetFlag = info.byNetFlag;
    out->byAbilityFlags = info.byAbilities;
    out->byInactive = info.byInactive;
}
}  // namespace KestrelLddp
