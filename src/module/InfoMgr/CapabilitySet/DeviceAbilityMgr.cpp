#include "DeviceAbilityMgr.h"

#include <cstddef>

namespace Kestrel
{
namespace
{
// Our device-type codes: the one place they are listed. The emulator's devices report these codes.
const CDeviceAbilityMgr::DeviceType kDeviceTypes[] = {
    {31, "IP Camera", CDeviceAbilityMgr::CLASS_ENCODER},
    {32, "IP Dome", CDeviceAbilityMgr::CLASS_ENCODER},
    {33, "Fisheye IP Camera", CDeviceAbilityMgr::CLASS_ENCODER},
    {50, "Video Encoder", CDeviceAbilityMgr::CLASS_ENCODER},
    {90, "DVR", CDeviceAbilityMgr::CLASS_ENCODER},
    {91, "Hybrid DVR", CDeviceAbilityMgr::CLASS_ENCODER},
    {96, "NVR", CDeviceAbilityMgr::CLASS_ENCODER},
    {97, "NVR with PoE", CDeviceAbilityMgr::CLASS_ENCODER},
    {100, "Video Decoder", CDeviceAbilityMgr::CLASS_DECODER},
    {101, "Decoder Board", CDeviceAbilityMgr::CLASS_DECODER},
    {102, "Video Wall Controller", CDeviceAbilityMgr::CLASS_DECODER},
    {110, "Alarm Host", CDeviceAbilityMgr::CLASS_ALARM_HOST},
    {111, "Network Alarm Host", CDeviceAbilityMgr::CLASS_ALARM_HOST},
    {120, "Video Matrix", CDeviceAbilityMgr::CLASS_MATRIX},
    {121, "Matrix Switcher", CDeviceAbilityMgr::CLASS_MATRIX},
    {130, "Matrix Encoder", CDeviceAbilityMgr::CLASS_MATRIX_ENCODER},
    {131, "Matrix Encoder Board", CDeviceAbilityMgr::CLASS_MATRIX_ENCODER},
    {202, "PCNVR Server", CDeviceAbilityMgr::CLASS_PC_NVR},
    {203, "PCNVR Storage Server", CDeviceAbilityMgr::CLASS_PC_NVR},
};

// Type sets of the predicates that test plain numbers, first and last of each run.
struct TypeRun
{
    int first;
    int last;
};
const TypeRun kATMTypes[] = {{2, 2},   {18, 18},   {61, 61},   {66, 67},    {87, 88},
                             {93, 94}, {118, 119}, {171, 172}, {2501, 2504}};
const TypeRun kNetworkStatusTypes[] = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                                       {2004, 2005}, {2007, 2007}, {2201, 2205}};

template <size_t N>
bool InRuns(const TypeRun (&runs)[N], int deviceType)
{
    for (const TypeRun& run : runs)
    {
        if (deviceType >= run.first && deviceType <= run.last)
        {
            return true;
        }
    }
    return false;
}
}  // namespace

CDeviceAbilityMgr::CDeviceAbilityMgr() : m_types(std::begin(kDeviceTypes), std::end(kDeviceTypes)) {}

const CDeviceAbilityMgr::DeviceType* CDeviceAbilityMgr::FindType(unsigned short deviceType) const
{
    for (const DeviceType& entry : m_types)
    {
        if (entry.type == deviceType)
        {
            return &entry;
        }
    }
    return nullptr;
}

bool CDeviceAbilityMgr::IsClass(unsigned short deviceType, DeviceClass deviceClass) const
{
    const DeviceType* entry = FindType(deviceType);
    return entry != nullptr && entry->deviceClass == deviceClass;
}

bool CDeviceAbilityMgr::IsEncodeDevice(unsigned short deviceType) const
{
    if (deviceType == 202 || deviceType == 203)
    {
        return false;
    }
    return !IsDecoder(deviceType) && !IsAlarmHost(deviceType) && !IsMatrix(deviceType);
}

bool CDeviceAbilityMgr::IsMatrixEncDev(unsigned short deviceType) const
{
    return IsClass(deviceType, CLASS_MATRIX_ENCODER);
}

bool CDeviceAbilityMgr::IsDecoder(unsigned short deviceType) const { return IsClass(deviceType, CLASS_DECODER); }

bool CDeviceAbilityMgr::IsAlarmHost(unsigned short deviceType) const
{
    return IsClass(deviceType, CLASS_ALARM_HOST);
}

bool CDeviceAbilityMgr::IsMatrix(unsigned short deviceType) const { return IsClass(deviceType, CLASS_MATRIX); }

bool CDeviceAbilityMgr::IsATMDevice(int deviceType) const
{
    return InRuns(kATMTypes, deviceType);
}

bool CDeviceAbilityMgr::IsSupportDownloadTag(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportNetworkStatus(int deviceType) const
{
    return InRuns(kNetworkStatusTypes, deviceType);
}
}  // namespace Kestrel
