/*
 * Declares plain records for rows of the decoder and TV-wall tables and classes of static methods
 * that read and write them. The records refer to each other by key: an output names its decoder in
 * DecoderLSH, and regions and wall entries name their output in DecoderOutputLSH. Callers fill a
 * record and pass it to InsertInto, and later calls address the row by its key or by output and
 * region number. The classes hold no state except the static mutex that those with keyed inserts
 * share among callers.
 */
#pragma once
// The decoder and TV-wall tables: TInfo_Decoder, TInfo_DecoderOutput, TInfo_DecoderOutputRegion,
// TInfo_DecoderOutputWndDivide, TInfo_StreamOnWall and TInfo_TVWall.
//
// Threads: any. Keyed inserts hold the connection lock and then their class's m_mutex (see
// BaseProcess.h).

#include <cstdint>
#include <string>
#include <vector>

#include "osal.h"

namespace Kestrel {
struct tagDecoderData
{
    tagDecoderData();

    uint32_t LSH;
    // The text arrays keep one byte for the terminating zero, so 65 bytes hold at most 64 bytes of
    // text.
    char Name[65];
    char Address[65];
    char UserName[65];
    char UserPwd[65];
    uint16_t Port;
    char Identifier[257];
    char IPServerAddr[65];
    int32_t LoginType;
    int32_t BNCOutputNum;
    int32_t VGAOutputNum;
    int32_t HDMIOutputNum;
    int32_t DVIOutputNum;
    int32_t DecodingResolution;
};

struct tagDecoderOutputData
{
    enum DivideType : int
    {
        DIVIDE_1 = 1,
    };

    tagDecoderOutputData();

    uint32_t LSH;
    char Name[65];
    uint32_t DecoderLSH;
    int32_t OutputNo;
    int32_t OutputType;
    bool IsEnable;
    // The member has the same name as its enum and hides it, so code outside must write "enum
    // tagDecoderOutputData::DivideType" to name the type, as SelectByOutputLSH below does.
    DivideType DivideType;
    int32_t XPos;
    int32_t YPos;
    int32_t Width;
    int32_t Height;
};

// A region has no key field of its own; DecoderOutputLSH and RegionNo together address it in
// updates and deletes.
struct tagDecoderOutputRegionData
{
    enum UsageType : int
    {
        USAGE_0 = 0,
    };

    tagDecoderOutputRegionData();

    uint32_t DecoderOutputLSH;
    int32_t RegionNo;
    char RegionIndex[65];
    UsageType Usage;
};

struct tagStreamOnWall
{
    // The cast turns -1 into 4294967295, the mark for a key that is not set; the other key fields
    // start the same way.
    uint32_t LSH = static_cast<uint32_t>(-1);
    uint32_t DecoderOutputLSH = static_cast<uint32_t>(-1);
    int32_t RegionNo = -1;
    uint32_t GroupLSH = static_cast<uint32_t>(-1);
    uint32_t StreamLSH = static_cast<uint32_t>(-1);
    bool StreamEnable = false;
};

struct tagTVWallData
{
    uint32_t LSH = static_cast<uint32_t>(-1);
    int32_t CurOutputCfg = 0;
};

class CDecoderDataProcess
{
public:
    static void SelectAll(std::vector<tagDecoderData>& decoders);
    static void InsertInto(tagDecoderData& decoder);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned lsh);
    static void Update(const tagDecoderData& decoder);
    static void Delete(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CDecoderOutputDataProcess
{
public:
    static void SelectAll(std::vector<tagDecoderOutputData>& outputs, unsigned decoderLSH);
    static void InsertInto(tagDecoderOutputData& output);
    static void Update(const tagDecoderOutputData& output);
    static void Delete(unsigned lsh);
    static void DeleteByDecoderLSH(unsigned decoderLSH);

    static OSAL_Mutex m_mutex;
};

class CDecoderOutputRegionDataProcess
{
public:
    static void SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& regions, unsigned outputLSH);
    // Takes a const record, since there is no key to hand back; the keyed inserts take theirs by
    // non-const reference.
    static void InsertInto(const tagDecoderOutputRegionData& region);
    static void UpdateByOutputAndRegNo(const std::string& regionIndex, tagDecoderOutputRegionData::UsageType usage,
                                       unsigned outputLSH, unsigned regionNo);
    static void DeleteByOutputAndRegNo(unsigned outputLSH, unsigned regionNo);
    static void DeleteAllOutputRegions();
};

class CDecoderOutputWndDivideDataProcess
{
public:
    static void SelectByOutputLSH(std::vector<enum tagDecoderOutputData::DivideType>& types, unsigned outputLSH);
    // Two or more rows are written in one transaction.
    static void InsertInto(std::vector<enum tagDecoderOutputData::DivideType>& types, unsigned outputLSH);
};

class CStreamOnWallDataProcess
{
public:
    static void SelectByOutputAndRegNo(std::vector<tagStreamOnWall>& entries, unsigned outputLSH, unsigned regionNo);
    static void InsertInto(tagStreamOnWall& entry);
    static void DeleteByOutputAndRegNo(unsigned outputLSH, unsigned regionNo);
    static void Delete(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CTVWallDataProcess
{
public:
    // The row with the lowest key; false with LSH -1 and CurOutputCfg 0 when there is none.
    static bool Select(tagTVWallData& wall);
    static void InsertInto(tagTVWallData& wall);
    static void Update(const tagTVWallData& wall);
    static void DeleteByLSH(unsigned lsh);

    static OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
