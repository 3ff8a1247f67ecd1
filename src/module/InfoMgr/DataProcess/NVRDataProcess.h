#pragma once
// The tables TInfo_NVR, TInfo_SMS and TInfo_AlarmGuard.
//
// Threads: any. NVR and server inserts hold the connection lock and then their class's m_mutex
// (see BaseProcess.h); everything else runs on the shared connection without a lock of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "DeviceDataProcess.h"
#include "osal.h"

namespace Kestrel {
struct tagNVRData
{
    tagNVRData();

    uint32_t LSH;
    char Name[65];
    char Address[65];
    char UserName[65];
    char UserPwd[65];
    uint16_t Port;
    char Identifier[257];
    char IPServerAddr[65];
    LoginType::Type LoginType;
    char IDForLoginIPServer[257];
};

struct tagSMSData
{
    enum ProtocolType : int
    {
        PROTOCOL_DEFAULT = 0,
    };

    tagSMSData();

    uint32_t LSH;
    char Name[65];
    char Address[65];
    uint16_t Port;
    ProtocolType Protocol;
};

struct tagAlarmGuardData
{
    tagAlarmGuardData();

    uint32_t DeviceLSH;
    uint32_t NVRLSH;
    uint32_t DecoderLSH;
};

class CNVRDataProcess
{
public:
    static void SelectAll(std::vector<tagNVRData>& rows);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh);
    static void InsertInto(tagNVRData& row);
    static void Update(const tagNVRData& row);
    static void Delete(unsigned int lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CSMSDataProcess
{
public:
    static void SelectAll(std::vector<tagSMSData>& rows);
    static void InsertInto(tagSMSData& row);
    static void Update(const tagSMSData& row);
    static void Delete(unsigned int lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CAlarmGuardDataProcess
{
public:
    static void Select(std::vector<tagAlarmGuardData>& rows);
    static void InsertInto(const tagAlarmGuardData& row);
    static void Delete(const tagAlarmGuardData& row);
};
}  // namespace Kestrel
