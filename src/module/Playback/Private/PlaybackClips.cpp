#include "PlaybackClips.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "CoreHelper.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "Mp4File.h"
#include "PlaybackLocal.h"
#include "RecordNaming.h"
#include "Singleton.h"
#include "StreamAnalyzer.h"
#include "StreamFormat.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
uint64_t ClientError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, number);
}

std::string VideoFolder()
{
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    std::string folder = cfg != nullptr ? cfg->GetVideoFile() : std::string();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
    {
        folder += '/';
    }
    return folder;
}

void CopyField(char* out, size_t size, const std::string& text)
{
    std::snprintf(out, size, "%s", text.c_str());
}
}  // namespace

CPlaybackClips::CPlaybackClips() = default;

CPlaybackClips::~CPlaybackClips()
{
    StopClips();
    CloseAnalyzer();
}

void CPlaybackClips::CloseAnalyzer()
{
    if (m_hAnalyze != -1)
    {
        AnalyzeDataClose(m_hAnalyze);
        m_hAnalyze = -1;
    }
}

void CPlaybackClips::SetSplitSize(uint64_t bytes)
{
    OSAL_MutexGuard guard(m_mutexClip);
    m_uSplitSize = bytes;
}

bool CPlaybackClips::IsClipping()
{
    OSAL_MutexGuard guard(m_mutexClip);
    return m_bClipping;
}

void CPlaybackClips::SetStreamHead(const unsigned char* header)
{
    OSAL_MutexGuard guard(m_mutexClip);
    std::memcpy(m_byStreamHead, header, sizeof(m_byStreamHead));
    if (m_pPreRecordBuf.empty())
    {
        m_pPreRecordBuf.assign(kPreRecordSize, 0);
        m_uWindowFill = 0;
    }
    if (m_hAnalyze != -1)
    {
        AnalyzeDataOpenStreamEx(m_hAnalyze, m_byStreamHead);
    }
}

void CPlaybackClips::ResetWindow()
{
    OSAL_MutexGuard guard(m_mutexClip);
    if (!m_pPreRecordBuf.empty())
    {
        std::memset(m_pPreRecordBuf.data(), 0, m_pPreRecordBuf.size());
    }
    m_uWindowFill = 0;
}

void CPlaybackClips::UpdateWindow(const unsigned char* data, unsigned len)
{
    if (m_pPreRecordBuf.empty() || len == 0)
    {
        return;
    }
    unsigned char* window = m_pPreRecordBuf.data();
    if (len >= kPreRecordSize)
    {
        std::memcpy(window, data + (len - kPreRecordSize), kPreRecordSize);
        m_uWindowFill = kPreRecordSize;
        return;
    }
    std::memmove(window, window + len, kPreRecordSize - len);
    std::memcpy(window + (kPreRecordSize - len), data, len);
    m_uWindowFill = std::min<uint32_t>(kPreRecordSize, m_uWindowFill + len);
}

void CPlaybackClips::InputData(const unsigned char* data, unsigned len)
{
    OSAL_MutexGuard guard(m_mutexClip);
    UpdateWindow(data, len);
    ClipsStream(data, len);
}

CPlaybackClips::KeyFrame CPlaybackClips::FindStartKeyFrame(int handle, const StreamMoment& shown) const
{
    KeyFrame first;
    KeyFrame chosen;
    const unsigned char* window = m_pPreRecordBuf.data();
    const uint32_t oldest = kPreRecordSize - m_uWindowFill;
    for (uint32_t at = oldest; at < kPreRecordSize; at += kSearchPiece)
    {
        const uint32_t piece = std::min<uint32_t>(kSearchPiece, kPreRecordSize - at);
        if (AnalyzeDataInputData(handle, window + at, piece) == 0)
        {
            break;
        }
        PACKET_INFO_EX packet{};
        while (AnalyzeDataGetPacketEx(handle, &packet) == 0)
        {
            uint8_t* from = nullptr;
            uint32_t length = 0;
            // The tail runs from the packet to the end of what the analyser was given so far.
            if (packet.dwPacketType != KxStream::kPacketVideoKey || AnalyzeDataGetTail(handle, &from, &length) == 0 ||
                length > at + piece - oldest)
            {
                continue;
            }
            KeyFrame frame;
            frame.found = true;
            frame.offset = at + piece - length;
            char text[16];
            std::snprintf(text, sizeof(text), "%04u%02u%02u", unsigned(packet.wYear), unsigned(packet.byMonth),
                          unsigned(packet.byDay));
            frame.day = text;
            if (!first.found)
            {
                first = frame;
            }
            const uint32_t packed = PackFrameTime(packet.wYear, packet.byMonth, packet.byDay, packet.byHour,
                                                  packet.byMinute, packet.bySecond);
            if (shown.known && !shown.IsBefore(packed, int64_t(packet.u64TimeStamp)))
            {
                chosen = frame;  // the latest at or before the picture shown
            }
        }
        if (!shown.known && first.found)
        {
            break;
        }
    }
    return chosen.found ? chosen : first;
}

bool CPlaybackClips::StartClips(const ClipParam& param, long fileTime, bool playing, time_t pictureTime,
                                const StreamMoment& shown)
{
    OSAL_MutexGuard guard(m_mutexClip);
    if (!playing || m_pPreRecordBuf.empty())
    {
        SetLastErrorCode(ClientError(0));
        return false;
    }
    if (m_bClipping)
    {
        return true;
    }
    m_struClipParam = param;
    const int handle = AnalyzeDataGetSafeHandle();
    if (handle == -1)
    {
        SetLastErrorCode(ClientError(kNoAnalyzer));
        return false;
    }
    if (AnalyzeDataOpenStreamEx(handle, m_byStreamHead) == 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream::StartClips]failed to AnalyzeDataOpenStreamEx");
    }
    std::string day;
    if (fileTime != -1)
    {
        day = FormatLocalTime(fileTime, "%Y%m%d", "00000000");
    }
    // The key frame to start from, searched in the window in pieces of at most 1 MiB.
    const KeyFrame key = FindStartKeyFrame(handle, shown);
    if (day.empty() && key.found)
    {
        day = key.day;
    }
    if (day.empty())
    {
        if (pictureTime == -1)
        {
            AnalyzeDataClose(handle);
            return false;
        }
        day = FormatLocalTime(pictureTime, "%Y%m%d", "00000000");
    }
    m_strFolder = VideoFolder() + day + "/";
    MakeFullPathDir(m_strFolder);
    // A finished part adds "_" begin "_" end and ".mp4" (its thumbnail ".jpg") to base and number.
    std::string name;
    if (!FitNameStem(m_strFolder,
                     {KxLocalStore::SafeNamePart(param.strFirstName), KxLocalStore::SafeNamePart(param.strSecondName)},
                     kFinishedTimesLength + kUniqueNumberLength + kMediaExtensionLength, m_strClipBase) ||
        !MakeUniqueFileName(m_strFolder, m_strClipBase, "", true, name))
    {
        const bool tooLong = errno == ENAMETOOLONG;
        SetLastErrorCode(ClientError(tooLong ? kErrorPathTooLong : kFirstWriteFailed));
        if (tooLong)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream]no clip in %s: its path would pass 256 bytes",
                     m_strFolder.c_str());
        }
        AnalyzeDataClose(handle);
        return false;
    }
    m_strClipName = name;
    m_strClipPath = m_strFolder + name;
    m_tClipStart = time(nullptr);
    if (!m_storageStream.StartStorage(m_strClipPath))
    {
        SetLastErrorCode(m_storageStream.GetLastErrorCode());
        OSAL_DeleteFile(m_strClipPath.c_str());
        AnalyzeDataClose(handle);
        return false;
    }
    try
    {
        m_storageStream.InputData(m_byStreamHead, sizeof(m_byStreamHead));
        if (key.found)
        {
            m_storageStream.InputData(m_pPreRecordBuf.data() + key.offset, kPreRecordSize - key.offset);
        }
    }
    catch (const CStorageException&)
    {
        m_storageStream.StopStorage(std::string());
        OSAL_DeleteFile(m_strClipPath.c_str());
        m_bClipping = false;
        SetLastErrorCode(ClientError(kFirstWriteFailed));
        AnalyzeDataClose(handle);
        return false;
    }
    m_bClipping = true;
    AnalyzeDataClose(handle);
    return true;
}

void CPlaybackClips::EndClipping(bool notifyFailure, bool deleteFile)
{
    if (m_storageStream.IsOpen())
    {
        m_storageStream.StopStorage(std::string());
    }
    if (deleteFile)
    {
        OSAL_DeleteFile(m_strClipPath.c_str());
    }
    m_bClipping = false;
    CloseAnalyzer();
    if (notifyFailure)
    {
        NotifyObservers(STATE_CLIP_FAILED);
    }
}

bool CPlaybackClips::StartPart(const unsigned char* tail, uint32_t tailLen)
{
    // A new unfinished name: the finished file is never opened again.
    std::string name;
    if (!MakeUniqueFileName(m_strFolder, m_strClipBase, "", true, name))
    {
        return false;
    }
    m_strClipName = name;
    m_strClipPath = m_strFolder + name;
    if (!m_storageStream.StartStorage(m_strClipPath))
    {
        OSAL_DeleteFile(m_strClipPath.c_str());
        return false;
    }
    m_storageStream.InputData(m_byStreamHead, sizeof(m_byStreamHead));
    m_storageStream.InputData(tail, tailLen);
    return true;
}

void CPlaybackClips::ClipsStream(const unsigned char* data, unsigned len)
{
    if (!m_bClipping)
    {
        return;
    }
    try
    {
        if (m_storageStream.GetWritten() + len <= m_uSplitSize)
        {
            m_storageStream.InputData(data, len);
            return;
        }
        if (m_hAnalyze == -1)
        {
            m_hAnalyze = AnalyzeDataGetSafeHandle();
            if (m_hAnalyze == -1)
            {
                // No analyser to find the cut: the clip so far is kept and clipping ends.
                m_storageStream.InputData(data, len);
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream::ClipsStream]no analyser handle to cut the clip");
                FinishFile(StreamMoment());
                EndClipping(true, false);
                return;
            }
            AnalyzeDataOpenStreamEx(m_hAnalyze, m_byStreamHead);
        }
        uint32_t w = 0;
        if (AnalyzeDataInputData(m_hAnalyze, data, len) != 0)
        {
            PACKET_INFO_EX packet{};
            while (AnalyzeDataGetPacketEx(m_hAnalyze, &packet) == 0)
            {
                if (packet.dwPacketType != KxStream::kPacketVideoKey)
                {
                    continue;
                }
                uint8_t* from = nullptr;
                uint32_t length = 0;
                if (AnalyzeDataGetTail(m_hAnalyze, &from, &length) != 0 && length <= len)
                {
                    w = length;  // a key frame that began in an earlier block is not a cut here
                }
                break;
            }
        }
        m_storageStream.InputData(data, len - w);
        if (w == 0)
        {
            return;
        }
        const Finished finished = FinishFile(StreamMoment());
        if (!finished.kept)
        {
            EndClipping(true, false);
            return;
        }
        CloseAnalyzer();
        if (!StartPart(data + (len - w), w))
        {
            EndClipping(true, false);
        }
    }
    catch (const CStorageException&)
    {
        EndClipping(true, true);
    }
}

CPlaybackClips::Finished CPlaybackClips::FinishFile(const StreamMoment& end)
{
    Finished result;
    m_storageStream.StopStorage(std::string());
    const std::string streamPath = m_strClipPath;
    bool failed = false;

    // The MP4 is written beside the unfinished file under a name of its own, and only then takes
    // its final name, never in the place of another file.
    std::string name;
    std::string tempMp4;
    Conversion conversion = Conversion::Failed;
    if (MakeUniqueFileName(m_strFolder, m_strClipName, ".mp4", false, name))
    {
        conversion = ConvertToMp4(streamPath, m_strFolder + name, end);
    }
    if (conversion == Conversion::NoPictures)
    {
        // Nothing of it was played: no file and no record.
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CPlayStream]clip part %s holds no picture; dropped",
                 streamPath.c_str());
        OSAL_DeleteFile(streamPath.c_str());
        return result;
    }
    if (conversion == Conversion::Written)
    {
        tempMp4 = m_strFolder + name;
    }
    else
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream]clip %s kept in the stream format", streamPath.c_str());
        failed = true;
    }
    const std::string& kept = tempMp4.empty() ? streamPath : tempMp4;

    // Times and thumbnail of what the file holds.
    time_t begin = -1;
    time_t last = -1;
    CPlaybackLocal local;
    const bool opened = local.StartPlay(kept, nullptr);
    if (opened)
    {
        begin = local.m_tBeginTime.load();
        last = local.m_tEndTime.load();
    }
    else
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream]clip %s cannot be opened; kept without its times",
                 kept.c_str());
        failed = true;
    }
    const std::string b = FormatLocalTime(begin, "%Y%m%d%H%M%S", "00000000000000");
    const std::string e = FormatLocalTime(last, "%Y%m%d%H%M%S", "00000000000000");
    const size_t cut = m_strClipName.find_last_of('_');
    const std::string number = cut == std::string::npos ? std::string() : m_strClipName.substr(cut);
    const std::string timedBase = m_strClipBase + "_" + b + "_" + e;
    std::string tempPicture;
    if (opened && MakeUniqueFileName(m_strFolder, m_strClipName, ".jpg", true, name))
    {
        tempPicture = m_strFolder + name;
        bool pictured = local.Snapshot(tempPicture);
        if (!pictured && kept != streamPath)
        {
            // A clip of a few pictures may end before one is shown: the stream fed holds more.
            CPlaybackLocal fed;
            pictured = fed.StartPlay(streamPath, nullptr) && fed.Snapshot(tempPicture);
            fed.StopPlay();
        }
        if (!pictured)
        {
            OSAL_DeleteFile(tempPicture.c_str());
            tempPicture.clear();
        }
    }
    if (tempPicture.empty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream]failed to make the thumbnail of %s", kept.c_str());
        failed = true;
    }
    local.StopPlay();

    std::string finalName = m_strClipName;
    std::string finalPath = streamPath;
    std::string pictureName;
    std::string base;
    const std::string extension = tempMp4.empty() ? kStreamExtension : ".mp4";
    if (MoveToFreeName(kept, m_strFolder, timedBase, number, base, extension))
    {
        finalPath = base + extension;
        finalName = FileNameOf(finalPath);
        if (!tempMp4.empty())
        {
            OSAL_DeleteFile(streamPath.c_str());
        }
        // Over the empty picture reserved for it.
        const std::string picture = base + ".jpg";
        if (!tempPicture.empty() && ::rename(tempPicture.c_str(), picture.c_str()) == 0)
        {
            pictureName = FileNameOf(picture);
        }
        else
        {
            OSAL_DeleteFile(picture.c_str());
            pictureName = tempPicture.empty() ? std::string() : FileNameOf(tempPicture);
        }
    }
    else
    {
        // Kept under the name it has, in the stream format.
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream]failed to rename clip %s", streamPath.c_str());
        if (!tempMp4.empty())
        {
            OSAL_DeleteFile(tempMp4.c_str());
        }
        pictureName = tempPicture.empty() ? std::string() : FileNameOf(tempPicture);
        failed = true;
    }
    m_strLastClipPath = finalPath;

    m_struClipFile = tagClipFileData();
    m_struClipFile.LSH = uint32_t(-1);
    m_struClipFile.ChannelLSH = uint32_t(m_struClipParam.iChannelLSH);
    m_struClipFile.StreamLSH = uint32_t(m_struClipParam.iStreamLSH);
    m_struClipFile.FileType = tagClipFileData::DOWNLOADED_FILE;
    m_struClipFile.CreateTime = m_tClipStart;
    CopyField(m_struClipFile.FileName, sizeof(m_struClipFile.FileName), finalName);
    CopyField(m_struClipFile.Picture, sizeof(m_struClipFile.Picture), pictureName);
    CopyField(m_struClipFile.FilePath, sizeof(m_struClipFile.FilePath), finalPath);
    m_struClipFile.FileStartTime = begin;
    m_struClipFile.FileStopTime = last;
    m_struClipFile.FileSize = ReadFileSize(finalPath);
    result.kept = true;
    result.failed = failed;
    NotifyObservers(STATE_CLIP_FINISHED);
    return result;
}

void CPlaybackClips::StopClips(const StreamMoment& shown)
{
    OSAL_MutexGuard guard(m_mutexClip);
    if (!m_bClipping)
    {
        return;
    }
    Finished finished;
    try
    {
        finished = FinishFile(shown);
    }
    catch (const CStorageException&)
    {
        EndClipping(true, true);
        return;
    }
    EndClipping(finished.failed, false);
}

CPlaybackClips::Conversion CPlaybackClips::ConvertToMp4(const std::string& streamPath, const std::string& mp4Path,
                                                        const StreamMoment& end)
{
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(streamPath.c_str(), "rb"), &std::fclose);
    if (!in)
    {
        return Conversion::Failed;
    }
    CStreamMp4Copy copy;
    copy.Start(mp4Path, end);
    std::vector<uint8_t> chunk(1024 * 1024);
    for (;;)
    {
        const size_t n = std::fread(chunk.data(), 1, chunk.size(), in.get());
        if (n == 0 || !copy.Feed(chunk.data(), n) || copy.Ended())
        {
            break;
        }
    }
    switch (copy.Finish(std::ferror(in.get()) != 0))
    {
        case CStreamMp4Copy::Result::Written:
            return Conversion::Written;
        case CStreamMp4Copy::Result::NoPictures:
            return Conversion::NoPictures;
        case CStreamMp4Copy::Result::Failed:
            break;
    }
    return Conversion::Failed;
}
}  // namespace Kestrel
