#include "FileMgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "LogService.h"
#include "StringResource.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
const unsigned kNone = static_cast<unsigned>(-1);

std::filesystem::path Resolve(const std::string& path)
{
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? std::filesystem::path() : resolved;
}

// True when path lies strictly below folder, component by component.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    if (path.empty() || folder.empty())
    {
        return false;
    }
    auto pathIt = path.begin();
    for (auto folderIt = folder.begin(); folderIt != folder.end(); ++folderIt)
    {
        if (folderIt->empty())
        {
            continue;  // the trailing separator of a folder path
        }
        if (pathIt == path.end() || *pathIt != *folderIt)
        {
            return false;
        }
        ++pathIt;
    }
    return pathIt != path.end() && !pathIt->empty();
}
}  // namespace

std::string CFileMgr::ThumbnailPath(const std::string& clipPath)
{
    if (clipPath.size() <= 4)
    {
        return std::string();
    }
    std::string extension = clipPath.substr(clipPath.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".mp4" && extension != ".kxs")  // MP4, or a clip kept in our stream format
    {
        return std::string();
    }
    const std::string name = std::filesystem::path(clipPath).filename().string();
    if (name.size() <= 4)
    {
        return std::string();
    }
    return clipPath.substr(0, clipPath.size() - 3) + "jpg";
}

bool CFileMgr::IsInsideMediaFolders(const std::string& path)
{
    CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config == nullptr || path.empty())
    {
        return false;
    }
    const std::filesystem::path resolved = Resolve(path);
    for (const std::string& folder : {config->GetVideoFile(), config->GetCaptureFile()})
    {
        if (!folder.empty() && IsBelow(resolved, Resolve(folder)))
        {
            return true;
        }
    }
    return false;
}

void CFileMgr::Fail(uint32_t number, const char* format, const std::string& path)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, number));
    WriteLog(LOG_ERR, __FILE__, __LINE__, format, path.c_str());
}

bool CFileMgr::FitsRecord(const char* operation, std::initializer_list<const std::string*> texts)
{
    for (const std::string* text : texts)
    {
        if (text->size() > s_uMaxTextLength)
        {
            SetLastErrorCode(
                CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, s_uPathTooLongError));
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CFileMgr::%s]Refused to register a file whose name or path passes %u bytes: %s.", operation,
                     static_cast<unsigned>(s_uMaxTextLength), text->c_str());
            return false;
        }
    }
    return true;
}

tagClipFileData CFileMgr::AddClipFile(unsigned channelLSH, unsigned streamLSH, int fileType, long createTime,
                                      const std::string& fileName, const std::string& picture,
                                      const std::string& filePath, long startTime, long stopTime,
                                      unsigned long long fileSize)
{
    tagClipFileData record;
    record.LSH = kNone;
    if (!FitsRecord("AddClipFile", {&fileName, &picture, &filePath}))
    {
        return record;
    }
    record.ChannelLSH = channelLSH;
    record.StreamLSH = streamLSH;
    record.FileType = static_cast<enum tagClipFileData::FileType>(fileType);
    record.CreateTime = createTime;
    CopyToField(record.FileName, fileName);
    CopyToField(record.Picture, picture);
    CopyToField(record.FilePath, filePath);
    record.FileStartTime = startTime;
    record.FileStopTime = stopTime;
    record.FileSize = fileSize;
    CClipFileDataProcess::InsertInto(record);
    return record;
}

tagSnapshotFileData CFileMgr::AddSnapshotFile(unsigned channelLSH, unsigned streamLSH, long createTime,
                                              const std::string& fileName, const std::string& filePath,
                                              unsigned fileSize)
{
    tagSnapshotFileData record;
    record.LSH = kNone;
    if (!FitsRecord("AddSnapshotFile", {&fileName, &filePath}))
    {
        return record;
    }
    record.ChannelLSH = channelLSH;
    record.StreamLSH = streamLSH;
    record.CreateTime = createTime;
    CopyToField(record.FileName, fileName);
    CopyToField(record.FilePath, filePath);
    record.FileSize = fileSize;
    CSnapshotFileDataProcess::InsertInto(record);
    return record;
}

bool CFileMgr::DelClipFile(unsigned lsh, bool deleteFile)
{
    if (!deleteFile)
    {
        CClipFileDataProcess::DeleteByLSH(lsh);
        return true;
    }
    tagClipFileData record;
    if (!CClipFileDataProcess::SelectByLSH(record, lsh))
    {
        return true;
    }
    const std::string path = record.FilePath;
    if (!IsInsideMediaFolders(path))
    {
        Fail(s_uClipDeleteError, "[CFileMgr::DelClipFile]Refused to delete a clip file outside the media folders: %s.",
             path);
        return false;
    }
    if (OSAL_DeleteFile(path.c_str()) != 0 && OSAL_AccessFile(path.c_str(), 4) == 0)
    {
        Fail(s_uClipDeleteError, "[CFileMgr::DelClipFile]Failed to delete clip file: %s.", path);
        return false;
    }
    const std::string thumbnail = ThumbnailPath(path);
    if (!thumbnail.empty())
    {
        OSAL_DeleteFile(thumbnail.c_str());
    }
    CClipFileDataProcess::DeleteByLSH(lsh);
    return true;
}

bool CFileMgr::DelClipFileByPath(const std::string& filePath, bool deleteFile)
{
    if (filePath.empty())
    {
        return false;
    }
    if (deleteFile && !IsInsideMediaFolders(filePath))
    {
        Fail(s_uClipDeleteError,
             "[CFileMgr::DelClipFileByPath]Refused to delete a clip file outside the media folders: %s.", filePath);
        return false;
    }
    CClipFileDataProcess::DeleteByPath(filePath);
    if (!deleteFile)
    {
        return true;
    }
    bool result = true;
    if (OSAL_DeleteFile(filePath.c_str()) != 0)
    {
        Fail(s_uClipDeleteError, "[CFileMgr::DelClipFileByPath]Failed to delete clip file: %s.", filePath);
        result = false;
    }
    const std::string thumbnail = ThumbnailPath(filePath);
    if (!thumbnail.empty())
    {
        OSAL_DeleteFile(thumbnail.c_str());
    }
    return result;
}

bool CFileMgr::DelSnapshotFile(unsigned lsh, bool deleteFile)
{
    if (!deleteFile)
    {
        CSnapshotFileDataProcess::DeleteByLSH(lsh);
        return true;
    }
    tagSnapshotFileData record;
    if (!CSnapshotFileDataProcess::SelectByLSH(record, lsh))
    {
        return true;
    }
    const std::string path = record.FilePath;
    if (!IsInsideMediaFolders(path))
    {
        Fail(s_uSnapshotDeleteError,
             "[CFileMgr::DelSnapshotFile]Refused to delete a snapshot file outside the media folders: %s.", path);
        return false;
    }
    // The file first: a file that stays keeps its record, so it can be removed again.
    if (OSAL_DeleteFile(path.c_str()) != 0 && OSAL_AccessFile(path.c_str(), OSAL_ACCESS_EXISTS) == 0)
    {
        Fail(s_uSnapshotDeleteError, "[CFileMgr::DelSnapshotFile]Failed to delete snapshot file: %s.", path);
        return false;
    }
    CSnapshotFileDataProcess::DeleteByLSH(lsh);
    return true;
}

bool CFileMgr::FindClipFileByLSH(tagClipFileData& record, unsigned lsh)
{
    return CClipFileDataProcess::SelectByLSH(record, lsh);
}

bool CFileMgr::FindSnapshotFileByLSH(tagSnapshotFileData& record, unsigned lsh)
{
    return CSnapshotFileDataProcess::SelectByLSH(record, lsh);
}

void CFileMgr::FindClipFilesByStream(std::vector<tagClipFileData>& out, long begin, long end, unsigned streamLSH)
{
    out.clear();
    CClipFileDataProcess::SelectByStreamLSH(out, begin, end, streamLSH);
}

void CFileMgr::FindSnapshotFilesByStream(std::vector<tagSnapshotFileData>& out, long begin, long end,
                                         unsigned streamLSH)
{
    out.clear();
    CSnapshotFileDataProcess::SelectByStreamLSH(out, begin, end, streamLSH);
}

bool CFileMgr::StreamsOfGroup(unsigned groupLSH, std::vector<unsigned>& streams) const
{
    streams.clear();
    if (groupLSH == kNone)
    {
        return false;
    }
    CGroupStreamsLookup lookup;
    {
        OSAL_MutexGuard guard(m_groupLock);
        lookup = m_groupStreams;
    }
    return lookup && lookup(groupLSH, streams);
}

void CFileMgr::FindClipFilesByGroup(std::vector<tagClipFileData>& out, long begin, long end, unsigned groupLSH)
{
    out.clear();
    std::vector<unsigned> streams;
    if (StreamsOfGroup(groupLSH, streams))
    {
        CClipFileDataProcess::SelectByStreamLSHs(out, begin, end, streams);
    }
}

void CFileMgr::FindSnapshotFilesByGroup(std::vector<tagSnapshotFileData>& out, long begin, long end, unsigned groupLSH)
{
    out.clear();
    std::vector<unsigned> streams;
    if (StreamsOfGroup(groupLSH, streams))
    {
        CSnapshotFileDataProcess::SelectByStreamLSHs(out, begin, end, streams);
    }
}

void CFileMgr::SetGroupStreamsLookup(const CGroupStreamsLookup& lookup)
{
    OSAL_MutexGuard guard(m_groupLock);
    m_groupStreams = lookup;
}
}  // namespace Kestrel
