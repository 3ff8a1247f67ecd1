#pragma once
// The device-type table and its predicates. Reached through CSingleton<CDeviceAbilityMgr>::Instance().
//
// Threads: any; the table is fixed at construction and only read afterwards.

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrel {
class CDeviceAbilityMgr
{
public:
    // What a device type is, for the predicates.
    enum DeviceClass
    {
        CLASS_ENCODER = 0,         // cameras, DVRs, hardware NVRs, encoders: managed as devices
        CLASS_MATRIX_ENCODER = 1,  // encoders of a matrix system: devices, but their clock is the matrix's
        CLASS_DECODER = 2,
        CLASS_ALARM_HOST = 3,
        CLASS_MATRIX = 4,
        CLASS_PC_NVR = 5,  // PC NVR servers (202) and their storage servers (203): listed as NVRs
    };

    struct DeviceType
    {
        uint16_t type;
        const char* name;
        DeviceClass deviceClass;
    };

    // The PC NVR server type.
    static constexpr uint16_t kPCNVRServer = 202;

    CDeviceAbilityMgr();

    // False for decoders, alarm hosts, matrices and the types 202 and 203; true otherwise, also for
    // types the table does not know.
    bool IsEncodeDevice(unsigned short deviceType) const;
    // True for the matrix-encoder types.
    bool IsMatrixEncDev(unsigned short deviceType) const;

    bool IsDecoder(unsigned short deviceType) const;
    bool IsAlarmHost(unsigned short deviceType) const;
    bool IsMatrix(unsigned short deviceType) const;

    // The ATM recorder types.
    bool IsATMDevice(int deviceType) const;
    // Tags and download by tag: every type.
    bool IsSupportDownloadTag(int deviceType) const;
    // The types that report their network status.
    bool IsSupportNetworkStatus(int deviceType) const;

    // Camera settings. Each answers from the ability table below; codes outside it give false
    // unless the predicate grants every type.
    // The 4400 series: redundant and audio recording choices, the event stream's own type.
    bool IsDeviceTypeMT4400(int deviceType) const;
    // IP devices: at most four schedule segments a day.
    bool IsIPDevice(int deviceType) const;
    // Continuous picture capture can be configured.
    bool IsSupportContinuousCfg(int deviceType) const;
    bool IsSupportEnableSnapshotCfg(int deviceType) const;
    bool IsSupportGetAccessCameraInfo(int deviceType) const;
    bool IsSupportSetAccessCameraInfo(int deviceType) const;
    // Holiday schedules.
    bool IsSupportHolidaySettings(int deviceType) const;
    bool IsSupportSetOSDSize(int deviceType) const;
    bool IsSupportSnapshotLinkage(int deviceType) const;
    bool IsSupportSnapshotSched(int deviceType) const;
    bool IsSupportVideoEffectModeSettings(int deviceType) const;
    // Every type except 30 and 31.
    bool IsSupportSnapResolutionTmp(int deviceType) const;
    // Every type.
    bool IsSupportMASK(int deviceType) const;
    bool IsSupportMotion(int deviceType) const;
    bool IsSupportCover(int deviceType) const;
    bool IsSupportSchedule(int deviceType) const;

    // The abilities of the table, one bit each.
    enum Ability : uint32_t
    {
        ABILITY_ATM = 1u << 0,
        ABILITY_NETWORK_STATUS = 1u << 1,
        ABILITY_MT4400 = 1u << 2,
        ABILITY_IP_DEVICE = 1u << 3,
        ABILITY_CONTINUOUS_CFG = 1u << 4,
        ABILITY_ENABLE_SNAPSHOT_CFG = 1u << 5,
        ABILITY_GET_ACCESS_CAMERA = 1u << 6,
        ABILITY_SET_ACCESS_CAMERA = 1u << 7,
        ABILITY_HOLIDAY = 1u << 8,
        ABILITY_SET_OSD_SIZE = 1u << 9,
        ABILITY_SNAPSHOT_LINKAGE = 1u << 10,
        ABILITY_SNAPSHOT_SCHED = 1u << 11,
        ABILITY_VIDEO_EFFECT_MODE = 1u << 12,
    };
    // One row of the ability table: the types first to last (inclusive) have the ability.
    struct AbilityRun
    {
        uint32_t ability;
        int first;
        int last;
    };
    bool HasAbility(int deviceType, Ability ability) const;

    // The table entry of the type; null when the table does not know it.
    const DeviceType* FindType(unsigned short deviceType) const;
    const std::vector<DeviceType>& GetTypes() const { return m_types; }

private:
    bool IsClass(unsigned short deviceType, DeviceClass deviceClass) const;

    std::vector<DeviceType> m_types;
};
}  // namespace Kestrel
