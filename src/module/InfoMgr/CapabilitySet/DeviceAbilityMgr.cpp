#include "DeviceAbilityMgr.h"

#include <cstddef>

namespace Kestrel {
namespace {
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
    {4401, "DVR 4400", CDeviceAbilityMgr::CLASS_ENCODER},
    {4402, "Hybrid DVR 4400", CDeviceAbilityMgr::CLASS_ENCODER},
    {4403, "NVR 4400", CDeviceAbilityMgr::CLASS_ENCODER},
    {4601, "Snapshot IP Camera", CDeviceAbilityMgr::CLASS_ENCODER},
    {4602, "Snapshot IP Dome", CDeviceAbilityMgr::CLASS_ENCODER},
};

// The ability table: which type codes have which ability, first and last of each run. The types
// 4401 to 4403 (the 4400 series) and 4601 to 4602 (continuous capture) are ours and named by no other
// run (docs/capability-documents.md).
using R = CDeviceAbilityMgr::AbilityRun;
constexpr uint32_t kATM = CDeviceAbilityMgr::ABILITY_ATM;
constexpr uint32_t kNet = CDeviceAbilityMgr::ABILITY_NETWORK_STATUS;
constexpr uint32_t kMT4400 = CDeviceAbilityMgr::ABILITY_MT4400;
constexpr uint32_t kIP = CDeviceAbilityMgr::ABILITY_IP_DEVICE;
constexpr uint32_t kCont = CDeviceAbilityMgr::ABILITY_CONTINUOUS_CFG;
constexpr uint32_t kSnapCfg = CDeviceAbilityMgr::ABILITY_ENABLE_SNAPSHOT_CFG;
constexpr uint32_t kGetAccess = CDeviceAbilityMgr::ABILITY_GET_ACCESS_CAMERA;
constexpr uint32_t kSetAccess = CDeviceAbilityMgr::ABILITY_SET_ACCESS_CAMERA;
constexpr uint32_t kHoliday = CDeviceAbilityMgr::ABILITY_HOLIDAY;
constexpr uint32_t kOsdSize = CDeviceAbilityMgr::ABILITY_SET_OSD_SIZE;
constexpr uint32_t kSnapLink = CDeviceAbilityMgr::ABILITY_SNAPSHOT_LINKAGE;
constexpr uint32_t kSnapSched = CDeviceAbilityMgr::ABILITY_SNAPSHOT_SCHED;
constexpr uint32_t kEffectMode = CDeviceAbilityMgr::ABILITY_VIDEO_EFFECT_MODE;

const R kAbilityRuns[] = {
    {kATM, 2, 2},
    {kATM, 18, 18},
    {kATM, 61, 61},
    {kATM, 66, 67},
    {kATM, 87, 88},
    {kATM, 93, 94},
    {kATM, 118, 119},
    {kATM, 171, 172},
    {kATM, 2501, 2504},

    {kNet, 185, 191},
    {kNet, 194, 199},
    {kNet, 204, 204},
    {kNet, 2001, 2002},
    {kNet, 2004, 2005},
    {kNet, 2007, 2007},
    {kNet, 2201, 2205},

    {kMT4400, 4401, 4403},

    {kIP, 30, 32},
    {kIP, 35, 36},
    {kIP, 38, 38},
    {kIP, 40, 44},

    {kCont, 4601, 4602},

    {kSnapCfg, 30, 31},
    {kSnapCfg, 41, 41},
    {kSnapCfg, 120, 120},
    {kSnapCfg, 185, 191},
    {kSnapCfg, 194, 199},
    {kSnapCfg, 204, 204},
    {kSnapCfg, 2001, 2001},
    {kSnapCfg, 2004, 2005},
    {kSnapCfg, 2008, 2011},
    {kSnapCfg, 2013, 2013},
    {kSnapCfg, 2016, 2016},
    {kSnapCfg, 2100, 2107},
    {kSnapCfg, 2201, 2205},

    {kGetAccess, 204, 205},
    {kSetAccess, 205, 205},

    {kHoliday, 185, 191},
    {kHoliday, 194, 199},
    {kHoliday, 204, 204},
    {kHoliday, 2001, 2002},
    {kHoliday, 2004, 2005},
    {kHoliday, 2007, 2007},
    {kHoliday, 2201, 2205},

    {kOsdSize, 204, 205},
    {kOsdSize, 2007, 2007},

    {kSnapLink, 30, 31},
    {kSnapLink, 41, 41},
    {kSnapLink, 120, 120},
    {kSnapLink, 185, 191},
    {kSnapLink, 194, 199},
    {kSnapLink, 204, 205},
    {kSnapLink, 2001, 2002},
    {kSnapLink, 2004, 2005},
    {kSnapLink, 2201, 2204},

    {kSnapSched, 185, 191},
    {kSnapSched, 194, 199},
    {kSnapSched, 204, 204},
    {kSnapSched, 2001, 2001},
    {kSnapSched, 2004, 2005},
    {kSnapSched, 2008, 2013},
    {kSnapSched, 2100, 2107},
    {kSnapSched, 2201, 2204},
    {kSnapSched, 2501, 2504},

    {kEffectMode, 185, 191},
    {kEffectMode, 194, 198},
    {kEffectMode, 2001, 2002},
    {kEffectMode, 2004, 2004},
};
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

bool CDeviceAbilityMgr::IsDecoder(unsigned short deviceType) const
{
    return IsClass(deviceType, CLASS_DECODER);
}

bool CDeviceAbilityMgr::IsAlarmHost(unsigned short deviceType) const
{
    return IsClass(deviceType, CLASS_ALARM_HOST);
}

bool CDeviceAbilityMgr::IsMatrix(unsigned short deviceType) const
{
    return IsClass(deviceType, CLASS_MATRIX);
}

bool CDeviceAbilityMgr::HasAbility(int deviceType, Ability ability) const
{
    for (const AbilityRun& run : kAbilityRuns)
    {
        if ((run.ability & ability) != 0 && deviceType >= run.first && deviceType <= run.last)
        {
            return true;
        }
    }
    return false;
}

bool CDeviceAbilityMgr::IsATMDevice(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_ATM);
}

bool CDeviceAbilityMgr::IsSupportDownloadTag(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportNetworkStatus(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_NETWORK_STATUS);
}

bool CDeviceAbilityMgr::IsDeviceTypeMT4400(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_MT4400);
}

bool CDeviceAbilityMgr::IsIPDevice(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_IP_DEVICE);
}

bool CDeviceAbilityMgr::IsSupportContinuousCfg(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_CONTINUOUS_CFG);
}

bool CDeviceAbilityMgr::IsSupportEnableSnapshotCfg(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_ENABLE_SNAPSHOT_CFG);
}

bool CDeviceAbilityMgr::IsSupportGetAccessCameraInfo(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_GET_ACCESS_CAMERA);
}

bool CDeviceAbilityMgr::IsSupportSetAccessCameraInfo(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_SET_ACCESS_CAMERA);
}

bool CDeviceAbilityMgr::IsSupportHolidaySettings(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_HOLIDAY);
}

bool CDeviceAbilityMgr::IsSupportSetOSDSize(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_SET_OSD_SIZE);
}

bool CDeviceAbilityMgr::IsSupportSnapshotLinkage(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_SNAPSHOT_LINKAGE);
}

bool CDeviceAbilityMgr::IsSupportSnapshotSched(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_SNAPSHOT_SCHED);
}

bool CDeviceAbilityMgr::IsSupportVideoEffectModeSettings(int deviceType) const
{
    return HasAbility(deviceType, ABILITY_VIDEO_EFFECT_MODE);
}

bool CDeviceAbilityMgr::IsSupportSnapResolutionTmp(int deviceType) const
{
    return deviceType != 30 && deviceType != 31;
}

bool CDeviceAbilityMgr::IsSupportMASK(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportMotion(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportCover(int) const
{
    return true;
}

bool CDeviceAbilityMgr::IsSupportSchedule(int) const
{
    return true;
}
}  // namespace Kestrel
