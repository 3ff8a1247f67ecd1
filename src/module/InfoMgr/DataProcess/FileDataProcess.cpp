/*
 * Keeps the records of video clips and snapshots in two SQLite tables and finds them by key or by
 * time range and stream. Times are bound as text from FormatDateTime, both when a row is stored
 * and when a range is searched, so the comparisons in SQL are between values of the same form.
 * Searches go through the Search template, which fills a vector with the help of ReadClip or
 * ReadSnapshot. ClipValues and SnapshotValues give the insert and the update of a table the same
 * parameter order.
 */
#include "FileDataProcess.h"

#include <cstring>

#include "BaseProcess.h"

namespace Kestrel {
OSAL_Mutex CClipFileDataProcess::m_mutex;
OSAL_Mutex CSnapshotFileDataProcess::m_mutex;

namespace {
// The indexes follow the column order of TInfo_ClipFile: the key is column 0 and the ten columns
// after it are in the order that ClipValues writes them. A change to one of the two has to be made
// in the other.
void ReadClip(const CSQLite3Recordset& rs, tagClipFileData& row)
{
    row = tagClipFileData();
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    row.ChannelLSH = static_cast<uint32_t>(rs.GetInt(1));
    row.StreamLSH = static_cast<uint32_t>(rs.GetInt(2));
    // The "enum" is needed because the member FileType hides the type of the same name.
    row.FileType = static_cast<enum tagClipFileData::FileType>(rs.GetInt(3));
    row.CreateTime = rs.GetDateTime(4);
    CopyToField(row.FileName, rs.GetString(5));
    CopyToField(row.Picture, rs.GetString(6));
    CopyToField(row.FilePath, rs.GetString(7));
    row.FileStartTime = rs.GetDateTime(8);
    row.FileStopTime = rs.GetDateTime(9);
    // SQLite integers are signed 64-bit, so sizes are stored as int64_t and cast back here; a clip
    // over 4 GB keeps its size.
    row.FileSize = static_cast<uint64_t>(rs.GetInt64(10));
}

void ReadSnapshot(const CSQLite3Recordset& rs, tagSnapshotFileData& row)
{
    row = tagSnapshotFileData();
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    row.ChannelLSH = static_cast<uint32_t>(rs.GetInt(1));
    row.StreamLSH = static_cast<uint32_t>(rs.GetInt(2));
    row.CreateTime = rs.GetDateTime(3);
    CopyToField(row.FileName, rs.GetString(4));
    CopyToField(row.FilePath, rs.GetString(5));
    // Snapshot sizes are 32-bit, unlike those of clips.
    row.FileSize = static_cast<uint32_t>(rs.GetInt(6));
}

// Leaves out the key: an insert does not have it yet, and Update appends it for the WHERE clause.
CSQLParams ClipValues(const tagClipFileData& row)
{
    return {row.ChannelLSH,
            row.StreamLSH,
            static_cast<int32_t>(row.FileType),
            FormatDateTime(row.CreateTime),
            row.FileName,
            row.Picture,
            row.FilePath,
            FormatDateTime(row.FileStartTime),
            FormatDateTime(row.FileStopTime),
            static_cast<int64_t>(row.FileSize)};
}

CSQLParams SnapshotValues(const tagSnapshotFileData& row)
{
    return {row.ChannelLSH, row.StreamLSH, FormatDateTime(row.CreateTime), row.FileName, row.FilePath, row.FileSize};
}

// The record type comes from the vector and the reader is one of the functions above. The vector
// is emptied first, so old results never mix with new ones.
template <typename T, typename Reader>
void Search(const std::string& sql, const CSQLParams& params, std::vector<T>& rows, Reader read)
{
    rows.clear();
    CBaseProcess::Query(sql, params, [&](const CSQLite3Recordset& rs) {
        T row;
        read(rs, row);
        rows.push_back(row);
    });
}

// The head, " AND (1 = 0", one " OR StreamLSH = ?" per key, "));".
void SearchByStreams(const char* head, long begin, long end, const std::vector<unsigned>& keys, std::string& sql,
                     CSQLParams& params)
{
    // The assignment below keeps this capacity, so short key lists are appended without growing
    // the string.
    sql.reserve(1000);
    sql = head;
    // The two times go first because their placeholders are in the head, before those of the keys.
    params = {FormatDateTime(begin), FormatDateTime(end)};
    // The false term lets each key be added with " OR " in front, and it makes an empty key list
    // match no rows. Keys 3 and 7 give "(1 = 0 OR StreamLSH = ? OR StreamLSH = ?)" and four
    // parameters: begin, end, 3, 7.
    sql += " AND (1 = 0";
    for (unsigned key : keys)
    {
        sql += " OR StreamLSH = ?";
        params.push_back(key);
    }
    // Closes the key group and also the parenthesis that the head leaves open after WHERE.
    sql += "));";
}
}  // namespace

tagClipFileData::tagClipFileData()
{
    // Valid only while the record holds nothing but numbers, enums and char arrays. The three
    // times start at 0.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = ChannelLSH = StreamLSH = static_cast<uint32_t>(-1);
    FileType = RECORDED_CLIP;
}

tagSnapshotFileData::tagSnapshotFileData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = ChannelLSH = StreamLSH = static_cast<uint32_t>(-1);
}

// ---- CClipFileDataProcess ----------------------------------------------------------------------

bool CClipFileDataProcess::SelectByLSH(tagClipFileData& row, unsigned lsh)
{
    bool found = CBaseProcess::QueryFirst("SELECT * FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh},
                                          [&](const CSQLite3Recordset& rs) { ReadClip(rs, row); });
    if (!found)
    {
        // A miss gives the constructor's defaults, so LSH is -1 here.
        row = tagClipFileData();
    }
    return found;
}

void CClipFileDataProcess::SelectByStreamLSH(std::vector<tagClipFileData>& rows, long begin, long end,
                                             unsigned streamLsh)
{
    // Two spans overlap when each begins before the other ends. For a search from 10:05 to 10:20,
    // a clip from 10:00 to 10:10 is found, since it stops after 10:05 and starts before 10:20; one
    // that stopped at 10:04 is not. Both limits are inclusive.
    Search("SELECT * FROM TInfo_ClipFile WHERE (FileStopTime >= ? AND FileStartTime <= ? AND StreamLSH = ?);",
           {FormatDateTime(begin), FormatDateTime(end), streamLsh}, rows, ReadClip);
}

void CClipFileDataProcess::SelectByStreamLSHs(std::vector<tagClipFileData>& rows, long begin, long end,
                                              std::vector<unsigned> streamLshs)
{
    std::string sql;
    CSQLParams params;
    // Compares the creation time and not the recorded span, so for the same range this can return
    // other clips than SelectByStreamLSH does.
    SearchByStreams("SELECT * FROM TInfo_ClipFile WHERE (CreateTime >= ? AND CreateTime <= ? ", begin, end, streamLshs,
                    sql, params);
    Search(sql, params, rows, ReadClip);
}

void CClipFileDataProcess::InsertInto(tagClipFileData& row)
{
    CBaseProcess::InsertKeyed(m_mutex,
                              "INSERT INTO TInfo_ClipFile (ChannelLSH, StreamLSH, FileType, CreateTime, FileName, "
                              "Picture, FilePath, FileStartTime, FileStopTime, FileSize) VALUES (?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?); ",
                              ClipValues(row), row.LSH);
}

void CClipFileDataProcess::Update(const tagClipFileData& row)
{
    CSQLParams params = ClipValues(row);
    // The key becomes the 11th parameter and fills the placeholder after WHERE.
    params.push_back(row.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_ClipFile SET ChannelLSH = ?, StreamLSH = ?, FileType = ?, CreateTime = ?, FileName = ?, Picture "
        "= ?, FilePath = ?, FileStartTime = ?, FileStopTime = ?, FileSize = ? WHERE LSH = ?;",
        params);
}

void CClipFileDataProcess::UpdateFileSize(unsigned long long size, unsigned lsh)
{
    // Writes a single column, so the size can be changed without loading the record and without
    // overwriting its other fields.
    CBaseProcess::Execute("UPDATE TInfo_ClipFile SET FileSize = ? WHERE LSH = ?;", {static_cast<int64_t>(size), lsh});
}

void CClipFileDataProcess::DeleteByLSH(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh});
}

void CClipFileDataProcess::DeleteByPath(const std::string& path)
{
    // Removes each row whose stored path equals the given text exactly. The statement touches the
    // table only, not the file at that path.
    CBaseProcess::Execute("DELETE FROM TInfo_ClipFile WHERE (FilePath = ?);", {path});
}

void CClipFileDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_ClipFile;");
}

// ---- CSnapshotFileDataProcess ------------------------------------------------------------------

bool CSnapshotFileDataProcess::SelectByLSH(tagSnapshotFileData& row, unsigned lsh)
{
    bool found = CBaseProcess::QueryFirst("SELECT * FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh},
                                          [&](const CSQLite3Recordset& rs) { ReadSnapshot(rs, row); });
    if (!found)
    {
        row = tagSnapshotFileData();
    }
    return found;
}

void CSnapshotFileDataProcess::SelectByStreamLSH(std::vector<tagSnapshotFileData>& rows, long begin, long end,
                                                 unsigned streamLsh)
{
    // A snapshot has one time only, so the range is tested against CreateTime, with both ends
    // included.
    Search("SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND StreamLSH = ?);",
           {FormatDateTime(begin), FormatDateTime(end), streamLsh}, rows, ReadSnapshot);
}

void CSnapshotFileDataProcess::SelectByStreamLSHs(std::vector<tagSnapshotFileData>& rows, long begin, long end,
                                                  std::vector<unsigned>& streamLshs)
{
    std::string sql;
    CSQLParams params;
    // The head ends inside the open parenthesis, as SearchByStreams expects, and the key group is
    // added with its own leading space.
    SearchByStreams("SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ?", begin, end,
                    streamLshs, sql, params);
    Search(sql, params, rows, ReadSnapshot);
}

void CSnapshotFileDataProcess::InsertInto(tagSnapshotFileData& row)
{
    CBaseProcess::InsertKeyed(m_mutex,
                              "INSERT INTO TInfo_SnapshotFile (ChannelLSH, StreamLSH, CreateTime, FileName, FilePath, "
                              "FileSize) VALUES (?, ?, ?, ?, ?, ?);",
                              SnapshotValues(row), row.LSH);
}

void CSnapshotFileDataProcess::Update(const tagSnapshotFileData& row)
{
    CSQLParams params = SnapshotValues(row);
    // Must come after the six column values, since the key's placeholder is the last one.
    params.push_back(row.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_SnapshotFile SET ChannelLSH = ?, StreamLSH = ?, CreateTime = ?, FileName = ?, FilePath = ?, "
        "FileSize = ? WHERE LSH = ?;",
        params);
}

void CSnapshotFileDataProcess::DeleteByLSH(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh});
}

void CSnapshotFileDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_SnapshotFile;");
}
}  // namespace Kestrel
