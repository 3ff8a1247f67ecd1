#pragma once
// The record of one device found on the local network, as the discovery dialog keeps it, and its
// filling from the discovery library's record. Every text is copied bounded and terminated.

#include <cstdint>

#include "KXLddp.h"

struct UiLDDP_DEVICE_INFO
{
    char szSerialNumber[64];
    char szMacAddress[20];
    char szIpv4Address[20];
    char szIpv4SubnetMask[20];
    char szIpv4Gateway[16];
    char szIpv6Address[46];
    char szIpv6Gateway[46];
    char szSoftwareVersion[20];
    char szAuxText[20];
    char szStartTime[24];
    char szDeviceTypeName[24];
    int32_t iDeviceType;
    int32_t iPort;
    int32_t iAuxValue1;
    int32_t iAuxValue2;
    uint8_t byFilled;  // 1 in every record built from a library record
    uint8_t byIpv6PrefixLength;
    uint8_t byNetFlag;
    uint8_t byAbilityFlags;  // 0x20 key-file reset, 0x40 key-file reset with a new password
    uint8_t byInactive;
    char szDeviceName[64];  // cloud devices only; empty for discovered ones
};

namespace KestrelLddp {
// False when none of the record's eight texts (at 0, 12, 60, 80, 96, 128, 176 and 224) has a NUL
// within 64 bytes: such a record is dropped.
bool HasTerminatedText(const tagLDDP_DEVICE_INFO& info);
// A zeroed record filled from the library's, byFilled 1.
void FillDeviceInfo(const tagLDDP_DEVICE_INFO& info, UiLDDP_DEVICE_INFO* out);
}  // namespace KestrelLddp
