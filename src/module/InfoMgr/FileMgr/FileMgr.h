#pragma once
// The rows of the clips and snapshots the client wrote to the local disk: registration, searches
// by camera entry or group, and deletion together with the files and thumbnails.
// CSingleton<CFileMgr>::Instance().
//
// Files are deleted only when their canonical path lies inside the video or capture folder of
// the system settings (rows may come from another database); otherwise the delete is refused
// with the deletion error code and the row stays.
//
// Threads: additions from preview, player and downloader threads; searches and deletions from
// the GUI thread. No lock of its own; the last error is shared by all callers. m_groupLock guards
// m_groupStreams.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Error.h"
#include "FileDataProcess.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
// The keys of a group's camera entries; false when there is no such group. Wired by the group
// manager.
typedef std::function<bool(unsigned groupLSH, std::vector<unsigned>& streamLSHs)> CGroupStreamsLookup;

class CFileMgr : public CSingleton<CFileMgr>, public CBaseErrorCode
{
public:
    static const uint32_t s_uSnapshotDeleteError = 0x90101;
    static const uint32_t s_uClipDeleteError = 0x90102;
    // A name or path longer than its record's field: the file is not registered.
    static const uint32_t s_uPathTooLongError = 0x90103;
    // The longest text a record's field keeps whole (its last byte ends the text).
    static const size_t s_uMaxTextLength = sizeof(tagClipFileData::FilePath) - 1;
    static_assert(sizeof(tagClipFileData::FileName) == sizeof(tagClipFileData::FilePath) &&
                      sizeof(tagClipFileData::Picture) == sizeof(tagClipFileData::FilePath) &&
                      sizeof(tagSnapshotFileData::FileName) == sizeof(tagClipFileData::FilePath) &&
                      sizeof(tagSnapshotFileData::FilePath) == sizeof(tagClipFileData::FilePath),
                  "every text field of the file records has one size");

    CFileMgr() = default;
    virtual ~CFileMgr() = default;

    // The stored record; nothing is stored (LSH -1, last error s_uPathTooLongError) when a name or
    // the path passes s_uMaxTextLength bytes: a cut path would name no file.
    tagClipFileData AddClipFile(unsigned channelLSH, unsigned streamLSH, int fileType, long createTime,
                                const std::string& fileName, const std::string& picture, const std::string& filePath,
                                long startTime, long stopTime, unsigned long long fileSize);
    tagSnapshotFileData AddSnapshotFile(unsigned channelLSH, unsigned streamLSH, long createTime,
                                        const std::string& fileName, const std::string& filePath, unsigned fileSize);

    bool DelClipFile(unsigned lsh, bool deleteFile);
    bool DelClipFileByPath(const std::string& filePath, bool deleteFile);
    bool DelSnapshotFile(unsigned lsh, bool deleteFile);

    bool FindClipFileByLSH(tagClipFileData& record, unsigned lsh);
    bool FindSnapshotFileByLSH(tagSnapshotFileData& record, unsigned lsh);
    // Clips whose recorded span overlaps [begin, end].
    void FindClipFilesByStream(std::vector<tagClipFileData>& out, long begin, long end, unsigned streamLSH);
    // Snapshots created within [begin, end].
    void FindSnapshotFilesByStream(std::vector<tagSnapshotFileData>& out, long begin, long end, unsigned streamLSH);
    // Files of the group's camera entries created within [begin, end]; nothing for -1 or a group
    // that is not there.
    void FindClipFilesByGroup(std::vector<tagClipFileData>& out, long begin, long end, unsigned groupLSH);
    void FindSnapshotFilesByGroup(std::vector<tagSnapshotFileData>& out, long begin, long end, unsigned groupLSH);

    void SetGroupStreamsLookup(const CGroupStreamsLookup& lookup);

    // The thumbnail beside a clip: the path with ".mp4" replaced by ".jpg"; empty for any other
    // name.
    static std::string ThumbnailPath(const std::string& clipPath);
    // True when the path resolves to a place inside the video or capture folder.
    static bool IsInsideMediaFolders(const std::string& path);

private:
    bool StreamsOfGroup(unsigned groupLSH, std::vector<unsigned>& streams) const;
    // False (last error set, logged) when one of the texts passes s_uMaxTextLength bytes.
    bool FitsRecord(const char* operation, std::initializer_list<const std::string*> texts);
    void Fail(uint32_t number, const char* format, const std::string& path);

    mutable OSAL_Mutex m_groupLock;
    CGroupStreamsLookup m_groupStreams;
};
}  // namespace Kestrel
