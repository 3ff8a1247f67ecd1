#pragma once
// The device-type table and its predicates. Reached through CSingleton<CDeviceAbilityMgr>::Instance().
//
// Threads: any; the table is fixed at construction and only read afterwards.

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrel
{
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
        CLASS_PC_NVR = 5,          // PC NVR servers (202) and their storage servers (203): listed as NVRs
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

    // The table entry of the type; null when the table does not know it.
    const DeviceType* FindType(unsigned short deviceType) const;
    const std::vector<DeviceType>& GetTypes() const { return m_types; }

private:
    bool IsClass(unsigned short deviceType, DeviceClass deviceClass) const;

    std::vector<DeviceType> m_types;
};
}  // namespace Kestrel
