#pragma once
// The tables TInfo_Device, TInfo_Channel and TInfo_Preset.
//
// Threads: any. Inserts hold the connection lock and then the class's m_mutex (see
// BaseProcess.h); everything else runs on the shared connection without a lock of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "osal.h"

namespace Kestrel {
namespace LoginType {
// Address mode of a device or an NVR. Read from the database: any 32-bit value is held.
enum Type : int
{
    IPAddress = 0,
    DomainName = 1,
    IPServer = 2,
    DDNS = 3,
    Unused = 4,
    CloudAccount = 5,
};
}  // namespace LoginType

struct tagDeviceData
{
    tagDeviceData();

    uint32_t LSH;
    char Name[65];
    char Address[65];
    char UserName[65];
    char UserPwd[65];
    uint16_t Port;
    char Identifier[257];
    char IPServerAddr[65];
    char MulticastAddr[41];
    LoginType::Type LoginType;
    uint32_t InputChanNum;
    uint32_t InputIpChanNum;
    uint32_t RealChanNum;
    uint32_t RealIpChanNum;
    uint32_t ZeroChanNum;
    uint32_t StarChanNo;
    int32_t DVRType;
    char IDForLoginIPServer[257];
    uint16_t ServerPort;
};

struct tagChannelData
{
    tagChannelData();

    uint32_t LSH;
    char Name[65];
    uint32_t DeviceLSH;
    int32_t ChannelType;  // 0 analog, 1 IP, 2 zero channel
    int32_t ChannelNo;
    char PicturePath[257];
    uint32_t NVRLSH;
};

struct tagPresetData
{
    tagPresetData();

    uint32_t LSH;
    char Name[65];
    uint32_t ChannelLSH;
    int32_t PresetNo;
};

class CDeviceDataProcess
{
public:
    static void SelectAll(std::vector<tagDeviceData>& rows);
    static bool SelectByLSH(tagDeviceData& row, unsigned int lsh);
    static bool SelectLSHByAddressPort(unsigned int& lsh, const std::string& address, unsigned short port);
    static bool IsNameExistWithoutLSH(const std::string& name, unsigned int lsh);
    static bool IsAddressPortExistWithoutLSH(const std::string& address, unsigned short port, unsigned int lsh);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh);
    // The new key lands in row.LSH; -1 when the insert failed or was refused.
    static void InsertInto(tagDeviceData& row);
    static void Update(const tagDeviceData& row);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CChannelDataProcess
{
public:
    static void SelectByDeviceLSH(std::vector<tagChannelData>& rows, unsigned int deviceLsh);
    static bool SelectByLSH(tagChannelData& row, unsigned int lsh);
    static void SelectChannelCount(unsigned int& analog, unsigned int& ip, unsigned int& zero, unsigned int deviceLsh);
    static void InsertInto(tagChannelData& row);
    static void Update(const tagChannelData& row);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteByDeviceLSH(unsigned int deviceLsh);
    // Deletes the device's rows with a value the record cannot hold (StoredLimits.h: a name or
    // picture path too long or no text, a number that is no 32-bit whole number); their keys.
    static std::vector<uint32_t> DeleteUnreadableByDeviceLSH(unsigned int deviceLsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CPresetDataProcess
{
public:
    static void SeletByChannelLSH(std::vector<tagPresetData>& rows, unsigned int channelLsh);
    static void InsertInto(tagPresetData& row);
    static void Update(const tagPresetData& row);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
