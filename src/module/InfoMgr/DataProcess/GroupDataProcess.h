#pragma once
// The tables TInfo_Group, TInfo_Stream, TInfo_Emap, TInfo_HotSpot and TInfo_HotZone.
//
// Threads: any. Inserts hold the connection lock and then their class's m_mutex (see
// BaseProcess.h); everything else runs on the shared connection without a lock of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "osal.h"

namespace Kestrel {
struct tagGroupData
{
    tagGroupData();

    uint32_t LSH;
    char Name[65];
    char GroupIndex[65];
    int32_t Sequence;  // place in the display order; -1: none yet
};

struct tagStreamData
{
    // Read from the database: any 32-bit value is held (also in ProtocolType).
    enum StreamType : int
    {
        MAIN_STREAM = 0,
        SUB_STREAM = 1,
    };
    enum ProtocolType : int
    {
        PROTOCOL_TCP = 0,
        PROTOCOL_UDP = 1,
        PROTOCOL_MCAST = 2,
        PROTOCOL_RTP = 3,
    };

    tagStreamData();

    uint32_t LSH;
    char Name[129];
    uint32_t GroupLSH;
    uint32_t ChannelLSH;
    StreamType StreamType;
    ProtocolType Protocol;
    uint32_t SMSLSH;
    char StreamIndex[65];
    bool IsInAlarm;
    int32_t Sequence;
};

struct tagEmapData
{
    tagEmapData();

    uint32_t LSH;
    char Name[65];
    uint32_t GroupLSH;
    char MapFilePath[257];
    int32_t ViewXPos;
    int32_t ViewYPos;
    bool IsLockScale;
    double Scale;
};

struct tagHotSpotData
{
    tagHotSpotData();

    uint32_t LSH;
    char Name[65];
    uint32_t EmapLSH;
    uint32_t StreamLSH;
    int32_t XPos;
    int32_t YPos;
    uint32_t Color;
    int32_t PicIndex;
};

struct tagHotZoneData
{
    tagHotZoneData();

    uint32_t LSH;
    char Name[65];
    int32_t XPos;
    int32_t YPos;
    uint32_t Color;
    int32_t PicIndex;
    uint32_t LocationEMapLSH;
    uint32_t AssociatedEMapLSH;
};

class CGroupDataProcess
{
public:
    static bool IsGroupIndexExist(const std::string& index);
    // Ordered groups first (Sequence, then LSH), then those without a place by LSH.
    static void SelectAll(std::vector<tagGroupData>& groups);
    static bool SelectByLSH(tagGroupData& group, unsigned lsh);
    static void InsertInto(tagGroupData& group);
    static void Update(const tagGroupData& group);
    static void UpdateSequence(unsigned sequence, unsigned lsh);
    static void DeleteByLSH(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CStreamDataProcess
{
public:
    static bool IsStreamIndexExist(const std::string& index);
    static void SelectByGroupLSH(std::vector<tagStreamData>& entries, unsigned groupLSH);
    static void SelectBySMSLSH(std::vector<unsigned int>& lshs, unsigned smsLSH);
    static bool SelectByLSH(tagStreamData& entry, unsigned lsh);
    static void InsertInto(tagStreamData& entry);
    // False when the statement failed (an error sink took it); otherwise a failure is thrown.
    static bool Update(const tagStreamData& entry);
    static void UpdateSequence(unsigned sequence, unsigned lsh);
    static void DeleteByLSH(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CEmapDataProcess
{
public:
    static void SelectAll(std::vector<tagEmapData>& emaps);
    static void InsertInto(tagEmapData& emap);
    static void Update(const tagEmapData& emap);
    static void Delete(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CHotSpotDataProcess
{
public:
    static void SelectByEMapLSH(std::vector<tagHotSpotData>& spots, unsigned emapLSH);
    static void InsertInto(tagHotSpotData& spot);
    static void Update(const tagHotSpotData& spot);
    static void Delete(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CHotZoneDataProcess
{
public:
    static void SelectByLocationEMapLSH(std::vector<tagHotZoneData>& zones, unsigned emapLSH);
    static void InsertInto(tagHotZoneData& zone);
    static void Update(const tagHotZoneData& zone);
    static void Delete(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
