#include "DecoderDataProcess.h"

#include <cstring>

#include "BaseProcess.h"

namespace Kestrel {
OSAL_Mutex CDecoderDataProcess::m_mutex;
OSAL_Mutex CDecoderOutputDataProcess::m_mutex;
OSAL_Mutex CStreamOnWallDataProcess::m_mutex;
OSAL_Mutex CTVWallDataProcess::m_mutex;

namespace {
bool DecoderValues(const tagDecoderData& row, CSQLParams& params, const char* operation)
{
    return LoginRowValues(row, params, operation,
                          {row.LoginType, row.BNCOutputNum, row.VGAOutputNum, row.HDMIOutputNum, row.DVIOutputNum,
                           row.DecodingResolution});
}

CSQLParams OutputValues(const tagDecoderOutputData& row)
{
    return {row.Name, row.DecoderLSH, row.OutputNo, row.OutputType, row.IsEnable, static_cast<int32_t>(row.DivideType),
            row.XPos, row.YPos,       row.Width,    row.Height};
}
}  // namespace

tagDecoderData::tagDecoderData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    Port = 8000;
    DecodingResolution = 1;
}

tagDecoderOutputData::tagDecoderOutputData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    DecoderLSH = static_cast<uint32_t>(-1);
    OutputNo = -1;
    DivideType = DIVIDE_1;
}

tagDecoderOutputRegionData::tagDecoderOutputRegionData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    DecoderOutputLSH = static_cast<uint32_t>(-1);
    RegionNo = -1;
    Usage = USAGE_0;
}

void CDecoderDataProcess::SelectAll(std::vector<tagDecoderData>& decoders)
{
    decoders.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_Decoder;", {}, [&](const CSQLite3Recordset& rs) {
        tagDecoderData row;
        ReadLoginRow(rs, row);
        row.LoginType = rs.GetInt(8);
        row.BNCOutputNum = rs.GetInt(9);
        row.VGAOutputNum = rs.GetInt(10);
        row.HDMIOutputNum = rs.GetInt(11);
        row.DVIOutputNum = rs.GetInt(12);
        row.DecodingResolution = rs.GetInt(13);
        decoders.push_back(row);
    });
}

void CDecoderDataProcess::InsertInto(tagDecoderData& decoder)
{
    CBaseProcess::InsertRow(
        m_mutex,
        "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType, "
        "BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?);",
        decoder, "CDecoderDataProcess::InsertInto", DecoderValues);
}

bool CDecoderDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned lsh)
{
    bool found = false;
    CBaseProcess::Query("SELECT LSH FROM TInfo_Decoder WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh},
                        [&](const CSQLite3Recordset&) { found = true; });
    return found;
}

void CDecoderDataProcess::Update(const tagDecoderData& decoder)
{
    CBaseProcess::UpdateRow(
        "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, Identifier = ?, "
        "IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, HDMIOutputNum = ?, DVIOutputNum = ?, "
        "DecodingResolution = ? WHERE (LSH = ?);",
        decoder, "CDecoderDataProcess::Update", DecoderValues);
}

void CDecoderDataProcess::Delete(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_Decoder WHERE (LSH = ?);", {lsh});
}

void CDecoderDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Decoder;");
}

void CDecoderOutputDataProcess::SelectAll(std::vector<tagDecoderOutputData>& outputs, unsigned decoderLSH)
{
    outputs.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY OutputNo;", {decoderLSH},
                        [&](const CSQLite3Recordset& rs) {
                            tagDecoderOutputData row;
                            row.LSH = static_cast<uint32_t>(rs.GetInt(0));
                            CopyToField(row.Name, rs.GetString(1));
                            row.DecoderLSH = static_cast<uint32_t>(rs.GetInt(2));
                            row.OutputNo = rs.GetInt(3);
                            row.OutputType = rs.GetInt(4);
                            row.IsEnable = rs.GetInt(5) != 0;
                            row.DivideType = static_cast<enum tagDecoderOutputData::DivideType>(rs.GetInt(6));
                            row.XPos = rs.GetInt(7);
                            row.YPos = rs.GetInt(8);
                            row.Width = rs.GetInt(9);
                            row.Height = rs.GetInt(10);
                            outputs.push_back(row);
                        });
}

void CDecoderOutputDataProcess::InsertInto(tagDecoderOutputData& output)
{
    CBaseProcess::InsertKeyed(m_mutex,
                              "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, "
                              "DivideType, XPos, YPos, Width, Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                              OutputValues(output), output.LSH);
}

void CDecoderOutputDataProcess::Update(const tagDecoderOutputData& output)
{
    CSQLParams params = OutputValues(output);
    params.push_back(output.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_DecoderOutput SET Name = ?, DecoderLSH = ?, OutputNo = ?, OutputType = ?, IsEnable = ?, "
        "DivideType = ?, XPos = ?, YPos = ?, Width = ?, Height = ? WHERE LSH = ?;",
        params);
}

void CDecoderOutputDataProcess::Delete(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutput WHERE (LSH = ?);", {lsh});
}

void CDecoderOutputDataProcess::DeleteByDecoderLSH(unsigned decoderLSH)
{
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutput WHERE (DecoderLSH = ?);", {decoderLSH});
}

void CDecoderOutputRegionDataProcess::SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& regions,
                                                        unsigned outputLSH)
{
    regions.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;", {outputLSH},
                        [&](const CSQLite3Recordset& rs) {
                            tagDecoderOutputRegionData row;
                            row.DecoderOutputLSH = static_cast<uint32_t>(rs.GetInt(0));
                            row.RegionNo = rs.GetInt(1);
                            CopyToField(row.RegionIndex, rs.GetString(2));
                            row.Usage = static_cast<tagDecoderOutputRegionData::UsageType>(rs.GetInt(3));
                            regions.push_back(row);
                        });
}

void CDecoderOutputRegionDataProcess::InsertInto(const tagDecoderOutputRegionData& region)
{
    CBaseProcess::Execute(
        "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) VALUES (?, ?, ?, ?);",
        {region.DecoderOutputLSH, region.RegionNo, region.RegionIndex, static_cast<int32_t>(region.Usage)});
}

void CDecoderOutputRegionDataProcess::UpdateByOutputAndRegNo(const std::string& regionIndex,
                                                             tagDecoderOutputRegionData::UsageType usage,
                                                             unsigned outputLSH, unsigned regionNo)
{
    CBaseProcess::Execute(
        "UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, Usage = ? WHERE (DecoderOutputLSH = ? AND RegionNo = "
        "?);",
        {regionIndex, static_cast<int32_t>(usage), outputLSH, regionNo});
}

void CDecoderOutputRegionDataProcess::DeleteByOutputAndRegNo(unsigned outputLSH, unsigned regionNo)
{
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutputRegion WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                          {outputLSH, regionNo});
}

void CDecoderOutputRegionDataProcess::DeleteAllOutputRegions()
{
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutputRegion;");
}

void CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(std::vector<enum tagDecoderOutputData::DivideType>& types,
                                                           unsigned outputLSH)
{
    types.clear();
    CBaseProcess::Query(
        "SELECT WndDivideType FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ? ORDER BY DecoderOutputLSH;",
        {outputLSH}, [&](const CSQLite3Recordset& rs) {
            types.push_back(static_cast<enum tagDecoderOutputData::DivideType>(rs.GetInt(0)));
        });
}

void CDecoderOutputWndDivideDataProcess::InsertInto(std::vector<enum tagDecoderOutputData::DivideType>& types,
                                                    unsigned outputLSH)
{
    auto insertAll = [&] {
        for (enum tagDecoderOutputData::DivideType type : types)
        {
            CBaseProcess::Execute(
                "INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) VALUES(?, ?)",
                {static_cast<int32_t>(type), outputLSH});
        }
    };
    if (types.size() >= 2)
    {
        CDBTransaction transaction;
        insertAll();
        transaction.Commit();
    }
    else
    {
        insertAll();
    }
}

void CStreamOnWallDataProcess::SelectByOutputAndRegNo(std::vector<tagStreamOnWall>& entries, unsigned outputLSH,
                                                      unsigned regionNo)
{
    entries.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                        {outputLSH, regionNo}, [&](const CSQLite3Recordset& rs) {
                            tagStreamOnWall row;
                            row.LSH = static_cast<uint32_t>(rs.GetInt(0));
                            row.DecoderOutputLSH = static_cast<uint32_t>(rs.GetInt(1));
                            row.RegionNo = rs.GetInt(2);
                            row.GroupLSH = static_cast<uint32_t>(rs.GetInt(3));
                            row.StreamLSH = static_cast<uint32_t>(rs.GetInt(4));
                            row.StreamEnable = rs.GetInt(5) != 0;
                            entries.push_back(row);
                        });
}

void CStreamOnWallDataProcess::InsertInto(tagStreamOnWall& entry)
{
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH, "
        "StreamEnable) VALUES (?, ?, ?, ?, ?);",
        {entry.DecoderOutputLSH, entry.RegionNo, entry.GroupLSH, entry.StreamLSH, entry.StreamEnable}, entry.LSH);
}

void CStreamOnWallDataProcess::DeleteByOutputAndRegNo(unsigned outputLSH, unsigned regionNo)
{
    CBaseProcess::Execute("DELETE FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                          {outputLSH, regionNo});
}

void CStreamOnWallDataProcess::Delete(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_StreamOnWall WHERE (LSH = ?);", {lsh});
}

void CStreamOnWallDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_StreamOnWall;");
}

bool CTVWallDataProcess::Select(tagTVWallData& wall)
{
    bool found =
        CBaseProcess::QueryFirst("SELECT * FROM TInfo_TVWall ORDER BY LSH;", {}, [&](const CSQLite3Recordset& rs) {
            wall.LSH = static_cast<uint32_t>(rs.GetInt(0));
            wall.CurOutputCfg = rs.GetInt(1);
        });
    if (!found)
    {
        wall = tagTVWallData();
    }
    return found;
}

void CTVWallDataProcess::InsertInto(tagTVWallData& wall)
{
    CBaseProcess::InsertKeyed(m_mutex, "INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);", {wall.CurOutputCfg},
                              wall.LSH);
}

void CTVWallDataProcess::Update(const tagTVWallData& wall)
{
    CBaseProcess::Execute("UPDATE TInfo_TVWall SET CurOutputCfg = ? WHERE LSH = ?;", {wall.CurOutputCfg, wall.LSH});
}

void CTVWallDataProcess::DeleteByLSH(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_TVWall WHERE (LSH = ?);", {lsh});
}
}  // namespace Kestrel
