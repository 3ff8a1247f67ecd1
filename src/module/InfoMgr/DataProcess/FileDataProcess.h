#pragma once
// The file record tables TInfo_ClipFile and TInfo_SnapshotFile.
//
// Threads: any. Inserts hold the connection lock and then their class's m_mutex (see
// BaseProcess.h); everything else runs unlocked on the shared connection.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "osal.h"

namespace Kestrel {
struct tagClipFileData
{
    enum FileType
    {
        RECORDED_CLIP = 0,
        DOWNLOADED_FILE = 1,
    };

    tagClipFileData();

    uint32_t LSH;
    uint32_t ChannelLSH;
    uint32_t StreamLSH;
    FileType FileType;
    time_t CreateTime;
    char FileName[257];
    char Picture[257];
    char FilePath[257];
    time_t FileStartTime;
    time_t FileStopTime;
    uint64_t FileSize;
};

struct tagSnapshotFileData
{
    tagSnapshotFileData();

    uint32_t LSH;
    uint32_t ChannelLSH;
    uint32_t StreamLSH;
    time_t CreateTime;
    char FileName[257];
    char FilePath[257];
    uint32_t FileSize;
};

class CClipFileDataProcess
{
public:
    // False with the record reset to its defaults when there is no row.
    static bool SelectByLSH(tagClipFileData& row, unsigned lsh);
    // Clips of the camera entry whose recorded span overlaps [begin, end].
    static void SelectByStreamLSH(std::vector<tagClipFileData>& rows, long begin, long end, unsigned streamLsh);
    // Clips of the listed camera entries created within [begin, end].
    static void SelectByStreamLSHs(std::vector<tagClipFileData>& rows, long begin, long end,
                                   std::vector<unsigned> streamLshs);
    static void InsertInto(tagClipFileData& row);
    static void Update(const tagClipFileData& row);
    static void UpdateFileSize(unsigned long long size, unsigned lsh);
    static void DeleteByLSH(unsigned lsh);
    static void DeleteByPath(const std::string& path);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CSnapshotFileDataProcess
{
public:
    static bool SelectByLSH(tagSnapshotFileData& row, unsigned lsh);
    static void SelectByStreamLSH(std::vector<tagSnapshotFileData>& rows, long begin, long end, unsigned streamLsh);
    static void SelectByStreamLSHs(std::vector<tagSnapshotFileData>& rows, long begin, long end,
                                   std::vector<unsigned>& streamLshs);
    static void InsertInto(tagSnapshotFileData& row);
    static void Update(const tagSnapshotFileData& row);
    static void DeleteByLSH(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
