/*
 * Downloads recordings from a device or an NVR into local files, either a list of whole files or
 * whatever a list holds within a time range. The caller's thread starts the first file and waits
 * for its stream header; a worker then runs Run in cycles, finishing each file and starting the
 * next. Stream data goes from the callback into the storage, which passes it on to the fact reader
 * and the MP4 copy. m_downloadMutex guards the current file and the list between worker and
 * callers, and is released while observers are notified. Finishing a file and storing its record
 * are separate steps, so the next transfer can start in between.
 */
#include "StreamDownloader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <cstring>

#include "CoreHelper.h"
#include "FileMgr.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "PlayStream.h"
#include "PlaybackClips.h"
#include "PlaybackLocal.h"
#include "RecordNaming.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
// Whether the file is one of our stream format (a part that a download can continue).
bool IsStreamFile(const char* path)
{
    // The deleter runs only for a file that was opened. A file that cannot be opened, or holds
    // fewer than four bytes, counts as not being in the stream format.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    char magic[4] = {};
    return file && std::fread(magic, 1, sizeof(magic), file.get()) == sizeof(magic) &&
           std::memcmp(magic, "KXMS", sizeof(magic)) == 0;
}

uint64_t ClientError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, number);
}

// The result has 14 digits for a negative time too, so names built from it keep one length.
// StartDownloadFile takes the first 8 digits as the day's folder: "20240309140507" gives
// "20240309".
std::string TimeText(long t)
{
    if (t < 0)
    {
        return "00000000000000";
    }
    time_t s = static_cast<time_t>(t);
    std::tm tm{};
    localtime_r(&s, &tm);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &tm);
    return text;
}

// The result ends in a slash unless it is empty, so a folder or file name can be appended
// directly. It is empty when there is no configuration or no folder is set in it.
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

bool PreferNVR()
{
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    return cfg != nullptr && cfg->GetPlaybackPriority() == 1;
}

// The slash stays in the result, so that a file name can follow at once; a path without any slash
// gives an empty folder.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "YYYY-MM-DD hh:mm:ss - hh:mm:ss" in local time, the end's date given too when it is another day.
std::string SpanText(long begin, long end)
{
    const auto text = [](long t) {
        time_t s = static_cast<time_t>(t);
        std::tm tm{};
        localtime_r(&s, &tm);
        char out[32];
        std::strftime(out, sizeof(out), "%Y-%m-%d %H:%M:%S", &tm);
        return std::string(out);
    };
    const std::string from = text(begin);
    const std::string to = text(end);
    // The first 10 characters are the date, and substr(11) skips it with the blank after it. An
    // hour within one day reads "2024-03-09 10:00:00 - 11:00:00"; across midnight the second date
    // is written out as well.
    return from + " - " + (from.compare(0, 10, to, 0, 10) == 0 ? to.substr(11) : to);
}

// A file that is missing and one that is empty both give 0.
uint64_t FileSize(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
}

}  // namespace

// Logins are kept under two keys: the NVR kind has its own, and every other kind is looked up
// under the DVR key. Without an entry the result is -1, which StartDownloadFile treats as not
// logged in.
int32_t CStreamDownloaderParam::GetUserID(CPlaybackFile::Type kind) const
{
    const auto key = kind == CPlaybackFile::FILE_NVR_CONTINUOUS ? kind : CPlaybackFile::FILE_DVR_CONTINUOUS;
    const auto it = m_mapUserID.find(key);
    return it == m_mapUserID.end() ? -1 : it->second;
}

// Uses the same two keys as GetUserID. The 64-bit result leaves room for -1 as "no entry" beside
// the channel numbers; StartDownloadFile turns that -1 into channel 0.
int64_t CStreamDownloaderParam::GetChannelNo(CPlaybackFile::Type kind) const
{
    const auto key = kind == CPlaybackFile::FILE_NVR_CONTINUOUS ? kind : CPlaybackFile::FILE_DVR_CONTINUOUS;
    const auto it = m_mapChannelNo.find(key);
    return it == m_mapChannelNo.end() ? -1 : int64_t(it->second);
}

CStreamDownloader::CStreamDownloader()
{
    m_stream.SetCallBack(&CStreamDownloader::StreamCallBack, this);
    m_storage.SetWriteBuffer(kWriteBufferBytes);
    // The facts follow the file as it is written, on the storage's writer thread, so that the
    // stream's thread only copies.
    m_storage.SetTap([this](const unsigned char* data, size_t size) { m_facts.Feed(data, size); });
    // The copy into MP4 takes the written buffers themselves.
    m_storage.SetHandOver([this](std::vector<unsigned char>& buffer, size_t size) { m_mp4Copy.Take(buffer, size); });
}

// A download still running ends with the exception state, so observers can be called from here.
// The semaphore is usually gone by now, because WaitForHeader and a failed start destroy it
// themselves.
CStreamDownloader::~CStreamDownloader()
{
    StopDownload(true);
    OSAL_MutexGuard lock(m_semMutex);
    if (m_semHeader != nullptr)
    {
        OSAL_SemDestroy(m_semHeader);
        m_semHeader = nullptr;
    }
}

// The failure has a mutex of its own because it is set both with m_downloadMutex held, as in
// FinishFile, and after that was released, as in Run. A later call replaces the cause, error and
// path of an earlier one together.
void CStreamDownloader::SetFailure(FailureCause cause, int error, const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_failureMutex);
    m_failure = {cause, error, path};
}

CStreamDownloader::NotKept CStreamDownloader::GetNotKept() const
{
    std::lock_guard<std::mutex> lock(m_failureMutex);
    return m_notKept;
}

CStreamDownloader::Failure CStreamDownloader::GetFailure() const
{
    std::lock_guard<std::mutex> lock(m_failureMutex);
    return m_failure;
}

void CStreamDownloader::Notify(int32_t state, int32_t value)
{
    NotifyObservers(state, value);
}

// Keeps a clone, so the caller's object is not needed after the call. A change is refused during a
// download, because StartDownloadFile and FinishFile read the parameters again for each file.
bool CStreamDownloader::SetParams(const CStreamDownloaderParam* param)
{
    OSAL_MutexGuard lock(m_downloadMutex);
    if (IsDownloading() || param == nullptr)
    {
        SetLastErrorCode(ClientError(kErrRefused));
        return false;
    }
    m_pParam.reset(param->Clone());
    m_bParamsSet = true;
    return true;
}

// Called by the stream with data; only types 1 and 2 are stored, and type 1 also tells
// WaitForHeader that the header has come. The data goes into the storage before the semaphore is
// posted, so a woken waiter finds the header already handed over. A storage exception is turned
// into m_bWriteFailed here instead of passing through the stream's code. The header is announced
// even then, and the worker's first cycle ends the download.
void CStreamDownloader::StreamCallBack(int32_t, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user)
{
    auto* self = static_cast<CStreamDownloader*>(user);
    if (self == nullptr || (dataType != 1 && dataType != 2))
    {
        return;
    }
    try
    {
        const int32_t written = self->m_storage.InputData(buffer, size);
        if (written > 0)
        {
            // Only positive counts are added: a negative one, cast to uint64_t, would become a
            // huge number and ruin the progress.
            self->m_doneBytes += uint64_t(written);
        }
    }
    catch (const CStorageException&)
    {
        // The worker ends the download with the exception state and keeps the partial file.
        self->m_bWriteFailed = true;
    }
    if (dataType == 1)
    {
        // The lock keeps WaitForHeader from destroying the semaphore between the test and the
        // post. For the later files of a list the handle is null, and their headers are stored
        // without being announced.
        OSAL_MutexGuard lock(self->m_semMutex);
        if (self->m_semHeader != nullptr)
        {
            OSAL_SemPost(self->m_semHeader);
        }
    }
}

// Copies the handle under the lock but waits without it, because the callback needs m_semMutex to
// post. Whether the header arrived or the time ran out, the semaphore is destroyed afterwards, so
// it serves one wait per download.
bool CStreamDownloader::WaitForHeader()
{
    OSAL_SEM_HANDLE sem = nullptr;
    {
        OSAL_MutexGuard lock(m_semMutex);
        sem = m_semHeader;
    }
    const bool arrived = sem != nullptr && OSAL_SemTimedWait(sem, kHeaderWaitMs) == 0;
    OSAL_MutexGuard lock(m_semMutex);
    if (m_semHeader != nullptr)
    {
        OSAL_SemDestroy(m_semHeader);
        m_semHeader = nullptr;
    }
    return arrived;
}

// Drops the list without deleting its entries, which are not owned here. m_curIndex becomes -1, so
// a caller that still needs the position, as Run and StopDownload do for m_lastIndex, has to save
// it first.
void CStreamDownloader::EndList()
{
    m_files.clear();
    m_resumeIndexes.clear();
    m_resumeKeys.clear();
    m_curIndex = -1;
}

// Common start of both download modes; the list, m_curIndex and m_curFile must be set before. It
// returns true only when the header has arrived and the worker thread has begun. By then the
// observers have been told of the start.
bool CStreamDownloader::StartFirstFile(bool byTime)
{
    {
        // Created before the stream starts, since the header may arrive on the stream's thread
        // while StartDownloadFile is still running; without a semaphore that post would be lost
        // and the wait would run out.
        OSAL_MutexGuard lock(m_semMutex);
        if (OSAL_SemCreate(&m_semHeader, 0) != 0)
        {
            m_semHeader = nullptr;
            EndList();
            return false;
        }
    }
    if (!StartDownloadFile(m_curIndex.load()))
    {
        OSAL_MutexGuard lock(m_semMutex);
        OSAL_SemDestroy(m_semHeader);
        m_semHeader = nullptr;
        EndList();
        return false;
    }
    if (!WaitForHeader())
    {
        // No observer has heard of this download yet, so it is taken back silently; the caller
        // learns of it from the false result and the last error.
        StopWithoutNotification();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStreamDownloader::Download]get stream timeout, max resonse time: %d.",
                 int(kHeaderWaitMs));
        SetLastErrorCode(ClientError(kErrHeaderTimeout));
        return false;
    }
    m_bByTime = byTime;
    // Told before the worker runs: a short download may finish before this thread goes on, and
    // its end must come after its start.
    if (!byTime)
    {
        Notify(STATE_FILE_STARTED);
    }
    Notify(STATE_DOWNLOAD_STARTED);
    if (!BeginThread())
    {
        // Unlike the failures above, this one comes after the observers were told of a start, so
        // they must be told of an end too. The value -1 says that no file record goes with it.
        const int threadError = ThreadStartError();
        StopWithoutNotification();
        m_lastIndex = m_curIndex.load();
        SetFailure(FailureCause::ThreadNotStarted, threadError);
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStreamDownloader::Download]the download thread cannot start (%d).",
                 threadError);
        Notify(STATE_DOWNLOAD_EXCEPTION, -1);
        return false;
    }
    return true;
}

// Downloads whole files in list order. The two resume lists run in parallel: resumeIndexes[i] is a
// position in files, and resumeKeys[i] the record of the part already kept for it, so their
// lengths must match. The entries must outlive the download, since only their pointers are copied.
// A download still running is stopped first, and its observers are told so.
bool CStreamDownloader::Download(const std::vector<CPlaybackFile*>& files,
                                 const std::vector<unsigned long>& resumeIndexes,
                                 const std::vector<unsigned int>& resumeKeys)
{
    StopDownload(false);
    if (!m_bParamsSet || files.empty() || resumeIndexes.size() != resumeKeys.size())
    {
        return false;
    }
    m_files = files;
    m_resumeIndexes = resumeIndexes;
    m_resumeKeys = resumeKeys;
    m_lastIndex = -1;
    m_curIndex = 0;
    m_doneBytes = 0;
    m_bWriteFailed = false;
    SetFailure(FailureCause::Unknown);
    {
        std::lock_guard<std::mutex> lock(m_failureMutex);
        m_notKept = {};
    }
    m_totalBytes = 0;
    for (const CPlaybackFile* file : m_files)
    {
        m_totalBytes += file->m_dwFileSize;
    }
    // Not owned: the list's entry itself.
    m_curFile = std::shared_ptr<CPlaybackFile>(m_files[0], [](CPlaybackFile*) {});
    return StartFirstFile(false);
}

// Downloads what the list holds of the range from begin to end. The list must be ordered by begin
// time, because both the sum below and ChooseFile stop at the first file that begins too late.
bool CStreamDownloader::DownloadByTime(const std::vector<CPlaybackFile*>& files, long begin, long end)
{
    StopDownload(false);
    if (!m_bParamsSet || files.empty() || begin < 0 || end < begin)
    {
        SetLastErrorCode(ClientError(kErrRefused));
        return false;
    }
    // Read once per download, so a change of the setting while it runs does not switch sources
    // between two files.
    m_bPreferNVR = PreferNVR();
    m_files = files;
    m_resumeIndexes.clear();
    m_resumeKeys.clear();
    m_rangeBegin = begin;
    m_rangeEnd = end;
    m_lastIndex = -1;
    m_curIndex = 0;
    m_doneBytes = 0;
    m_bWriteFailed = false;
    SetFailure(FailureCause::Unknown);
    {
        std::lock_guard<std::mutex> lock(m_failureMutex);
        m_notKept = {};
    }
    m_totalBytes = 0;
    for (const CPlaybackFile* file : m_files)
    {
        if (file->m_tEnd <= begin)
        {
            continue;
        }
        if (file->m_tBegin >= end)
        {
            break;
        }
        if (file->m_tBegin >= begin && file->m_tEnd <= end)
        {
            m_totalBytes += file->m_dwFileSize;
            continue;
        }
        const long b = std::max(file->m_tBegin, begin);
        const double length = double(file->m_tEnd) - double(b) + 1.0;
        if (length > 0)
        {
            // A file cut by the range counts with its share of the size, both lengths including
            // their last second and 0.5 rounding the result. A file of 5000 bytes from 1000 to
            // 1099, with the range ending at 1049, has 50 of 100 seconds inside and adds 2500.
            m_totalBytes +=
                uint64_t(double(file->m_dwFileSize) * (double(std::min(end, file->m_tEnd)) - b + 1.0) / length + 0.5);
        }
    }
    int32_t first = -1;
    if (!ChooseFile(begin, first))
    {
        EndList();
        return false;
    }
    m_curIndex = first;
    return StartFirstFile(true);
}

// Finds the file to load from time t on and sets m_curFile to it, cut where needed. All files that
// contain t (end exclusive) are candidates; when t falls into a gap, the next file to begin is
// taken, with those that begin at the same time. With a DVR and an NVR file both covering 0 to
// 100, t = 50 gives the NVR one if m_bPreferNVR is set. False means that nothing is left before
// m_rangeEnd.
bool CStreamDownloader::ChooseFile(long t, int32_t& index)
{
    std::vector<size_t> candidates;
    for (size_t i = 0; i < m_files.size(); ++i)
    {
        const CPlaybackFile* file = m_files[i];
        if (t >= file->m_tBegin && t < file->m_tEnd)
        {
            candidates.push_back(i);
            continue;
        }
        if (file->m_tBegin > t)
        {
            if (candidates.empty())
            {
                candidates.push_back(i);
                // In an ordered list this gathers the files that share the begin time of the first
                // one after the gap. With begins 130, 130 and 200 and t = 100, the first two are
                // candidates, and the preference decides between them.
                for (size_t j = i + 1; j < m_files.size() && m_files[j]->m_tBegin <= m_files[j - 1]->m_tBegin; ++j)
                {
                    candidates.push_back(j);
                }
            }
            break;
        }
    }
    if (candidates.empty())
    {
        return false;
    }
    // Stands when no candidate comes from the preferred source, so a recording that only the other
    // source has is still loaded.
    size_t chosen = candidates.back();
    for (size_t i : candidates)
    {
        const bool nvr = m_files[i]->GetFileType() == CPlaybackFile::FILE_NVR_CONTINUOUS;
        if (nvr == m_bPreferNVR)
        {
            chosen = i;
            break;
        }
    }
    CPlaybackFile* file = m_files[chosen];
    // After a gap the chosen file can begin beyond the range; a begin equal to the range's end is
    // already outside.
    if (file->m_tBegin >= m_rangeEnd)
    {
        return false;
    }
    index = int32_t(chosen);
    // A cut file is a new descriptor that m_curFile owns and deletes. An uncut one is the list's
    // own entry, held with a deleter that does nothing, because deleting it would take it from its
    // owner.
    if (m_rangeEnd < file->m_tEnd)
    {
        m_curFile.reset(file->Duplicate(t, m_rangeEnd));
    }
    else if (file->m_tBegin < t)
    {
        m_curFile.reset(file->Duplicate(t, -1));
    }
    else
    {
        m_curFile = std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
    }
    return true;
}

// Prepares the local file for m_curFile and starts its stream; index serves only to look up a
// resume key. On failure a newly made file is removed again, while a continued one is kept.
// m_startError holds a system error only when the file could not be made or opened; it stays 0
// when a login is missing or the stream refuses.
bool CStreamDownloader::StartDownloadFile(int32_t index)
{
    m_startError = 0;
    const CPlaybackFile::Type kind = m_curFile->GetFileType();
    const int32_t userID = m_pParam->GetUserID(kind);
    if (userID == -1)
    {
        SetLastErrorCode(ClientError(kind == CPlaybackFile::FILE_DVR_CONTINUOUS ? kErrNoDvrLogin : kErrNoLogin));
        return false;
    }
    const int64_t channel = m_pParam->GetChannelNo(kind);

    NVRParamEx device;
    bool extended = false;
    // The static_cast is valid because the kind was tested just before it. A file on a PC-NVR is
    // asked for by the camera's address, port and serial, which only the extended parameters
    // carry.
    if (kind == CPlaybackFile::FILE_NVR_CONTINUOUS && static_cast<CNVRContinuousFile*>(m_curFile.get())->m_bPCNVRFile)
    {
        const auto* ex = dynamic_cast<const CStreamDownloaderParamEx*>(m_pParam.get());
        if (ex == nullptr)
        {
            SetLastErrorCode(ClientError(kErrNoLogin));
            return false;
        }
        device.wPort = uint16_t(ex->m_nDevicePort);
        device.strAddress = ex->m_strDeviceAddress;
        device.strSerial = ex->m_strDeviceSerial;
        extended = true;
    }

    // From here on -1 means a new file. Any other value is the record of an earlier part: failures
    // then leave the file in place, and FinishFile updates that record instead of adding one.
    m_resumeKey = -1;
    for (size_t i = 0; i < m_resumeIndexes.size(); ++i)
    {
        if (long(m_resumeIndexes[i]) == index)
        {
            m_resumeKey = int32_t(m_resumeKeys[i]);
            break;
        }
    }
    if (m_resumeKey != -1)
    {
        tagClipFileData record;
        if (!CFileMgr::Instance()->FindClipFileByLSH(record, unsigned(m_resumeKey)) || !IsStreamFile(record.FilePath))
        {
            m_resumeKey = -1;  // gone, or a whole download copied into MP4: a new file is made
        }
        else
        {
            m_filePath = record.FilePath;
            const size_t slash = m_filePath.find_last_of("/\\");
            m_fileName = slash == std::string::npos ? m_filePath : m_filePath.substr(slash + 1);
            CPlaybackLocal local;
            if (local.StartPlay(m_filePath, nullptr))
            {
                // The request is moved to the time at which the kept part ends, so that only the
                // rest is transferred and appended. If the part holds 10:00 to 10:20 of an hour,
                // the stream is asked for from 10:20 on.
                m_curFile.reset(m_curFile->Duplicate(long(local.m_tEndTime.load()), -1));
                m_doneBytes = FileSize(m_filePath);
            }
            local.StopPlay();
        }
    }
    if (m_resumeKey == -1)
    {
        // A name of our own, created here: a file left by anything else is never written into.
        // The stem leaves room for what the finished name adds, so that its path fits its record.
        const std::string folder = VideoFolder() + TimeText(m_curFile->m_tBegin).substr(0, 8) + "/";
        MakeFullPathDir(folder);
        if (!FitNameStem(folder,
                         {KxLocalStore::SafeNamePart(m_pParam->m_strGroupName),
                          KxLocalStore::SafeNamePart(m_pParam->m_strStreamName)},
                         kFinishedTimesLength + kUniqueNumberLength + kMediaExtensionLength, m_fileStem) ||
            !MakeUniqueFileName(folder, m_fileStem, "", true, m_fileName))
        {
            // errno is read before the calls below, which could change it. A path that is too long
            // gets its own error code, and EIO stands in when no reason was left.
            const bool tooLong = errno == ENAMETOOLONG;
            m_startError = errno != 0 ? errno : EIO;
            SetLastErrorCode(ClientError(tooLong ? kErrorPathTooLong : CStorageStream::kOpenFailed));
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStreamDownloader::StartDownloadFile]no file can be made in %s%s.",
                     folder.c_str(), tooLong ? ": the path would pass 256 bytes" : "");
            return false;
        }
        m_filePath = folder + m_fileName;
        m_startTime = long(time(nullptr));
    }

    // Only a resumed file is continued; a new one starts empty, and is copied into MP4 while it
    // comes, beside it under a name of its own (a resumed one stays in our stream format).
    m_facts.Reset();
    m_mp4Copy.Abandon();
    std::string mp4Name;
    if (m_resumeKey == -1 && MakeUniqueFileName(FolderOf(m_filePath), m_fileName, ".mp4", false, mp4Name))
    {
        m_mp4Copy.Start(FolderOf(m_filePath) + mp4Name);
    }
    DropEarlyPicture();
    m_earlyTried = m_resumeKey != -1;  // a continued file gets no new thumbnail
    // The stream file of the file copied before takes the place of the new one (ours, empty) and
    // is written over, instead of being removed while a new one grows.
    bool over = false;
    // The rename replaces the empty file just made under the new name. Clearing m_pending.copied
    // then tells RegisterFile that there is nothing left to delete; if the rename fails, the name
    // stays there and RegisterFile removes the old file.
    if (m_resumeKey == -1 && m_pending.waiting && !m_pending.copied.empty() &&
        ::rename(m_pending.copied.c_str(), m_filePath.c_str()) == 0)
    {
        m_pending.copied.clear();
        over = true;
    }
    // Cleared so that an error left by an earlier call is not taken for the reason why the storage
    // did not open.
    errno = 0;
    if (!(over ? m_storage.StartStorageOver(m_filePath) : m_storage.StartStorage(m_filePath, m_resumeKey != -1)))
    {
        m_startError = errno != 0 ? errno : EIO;
        m_mp4Copy.Abandon();
        SetLastErrorCode(m_storage.GetLastErrorCode());
        if (m_resumeKey == -1)
        {
            OSAL_DeleteFile(m_filePath.c_str());
        }
        return false;
    }
    if (m_resumeKey != -1)
    {
        m_doneBytes = m_storage.GetWritten();  // the kept part, as the storage cut it at its last packet
    }
    m_fileStart = std::chrono::steady_clock::now();
    const unsigned channelNo = channel < 0 ? 0u : unsigned(channel);
    // The storage is already open at this point, because the callback may deliver data before
    // StartByTime returns. A PC-NVR request takes the camera's channel under the DVR key instead
    // of the NVR's own, and a missing one becomes 0.
    const bool started =
        extended
            ? m_stream.StartByTime(
                  m_curFile, userID,
                  unsigned(std::max<int64_t>(0, m_pParam->GetChannelNo(CPlaybackFile::FILE_DVR_CONTINUOUS))), device)
            : m_stream.StartByTime(m_curFile, userID, channelNo);
    if (!started)
    {
        SetLastErrorCode(m_stream.GetLastErrorCode());
        // The stream's error is already the last error, so a storage that also fails to close must
        // not replace it or leave this method as an exception.
        try
        {
            m_storage.StopStorage(std::string());
        }
        catch (const CStorageException&)
        {
        }
        m_mp4Copy.Abandon();
        if (m_resumeKey == -1)
        {
            OSAL_DeleteFile(m_filePath.c_str());
        }
        return false;
    }
    return true;
}

// Turns a write that fails at the flush into the same flag the callback sets, so that Run and
// FinishFile have one place to look.
void CStreamDownloader::FlushStorage()
{
    try
    {
        m_storage.Flush();
    }
    catch (const CStorageException&)
    {
        m_bWriteFailed = true;
    }
}

// Ends a file that is broken off: it is finished as a part, and its record is stored at once
// because no next file is to be started in between.
CStreamDownloader::FinishResult CStreamDownloader::StopDownloadFile()
{
    const FinishResult result = FinishFile(false);
    RegisterFile();
    return result;
}

// Stores the record that FinishFile left in m_pending. Nothing happens when none is waiting, as
// after a failed finish, and m_pending is emptied at the end, so a second call does not store the
// file twice.
void CStreamDownloader::RegisterFile()
{
    if (!m_pending.waiting)
    {
        return;
    }
    const PendingRecord& p = m_pending;
    // Still set only when the next file did not take this stream file over; its content is in the
    // MP4 copy by now.
    if (!p.copied.empty())
    {
        OSAL_DeleteFile(p.copied.c_str());
    }
    m_finalPath = p.path;
    // A continued file already has a record, so only its size is updated, and the record is read
    // back to make m_lastFile current.
    if (p.resumeKey != -1)
    {
        CClipFileDataProcess::UpdateFileSize(p.size, unsigned(p.resumeKey));
        CClipFileDataProcess::SelectByLSH(m_lastFile, unsigned(p.resumeKey));
    }
    else
    {
        m_lastFile = CFileMgr::Instance()->AddClipFile(p.channelLSH, p.streamLSH, tagClipFileData::DOWNLOADED_FILE,
                                                       p.createTime, p.name, p.picture, p.path, p.begin, p.end, p.size);
    }
    m_pending = PendingRecord();
}

// Closes the current file, gives it its final name and describes it in m_pending; the caller must
// follow with RegisterFile. complete means that the whole file arrived, and only then is the MP4
// copy used. Done lets the download go on. Kept means a file is there to be registered but the
// download has to end. Failed means there is nothing to register.
CStreamDownloader::FinishResult CStreamDownloader::FinishFile(bool complete)
{
    // A thumbnail made while the file came and not moved into place goes with the finish.
    struct Dropped
    {
        CStreamDownloader* self;
        ~Dropped()
        {
            self->DropEarlyPicture();
            self->m_mp4Copy.Abandon();  // unless taken
        }
    } dropped{this};
    // The stream stops first, so that no data comes in while the storage closes. The separate
    // flush reports a failing last write through m_bWriteFailed, which is examined at the end with
    // the file still registered; an exception from StopStorage gives Failed instead.
    m_stream.Stop();
    FlushStorage();
    try
    {
        m_storage.StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
        SetFailure(FailureCause::WriteFailed, m_storage.GetWriteError());
        SetLastErrorCode(ClientError(kErrStorageClose));
        return FinishResult::Failed;
    }

    // A continued file keeps its name and format, so neither times nor a picture are needed, only
    // the new size.
    if (m_resumeKey != -1)
    {
        m_pending = PendingRecord();
        m_pending.waiting = true;
        m_pending.resumeKey = m_resumeKey;
        m_pending.path = m_filePath;
        m_pending.size = FileSize(m_filePath);
        return FinishResult::Done;
    }

    // The times as the local file player reads them: from the packets as they were written, or,
    // when those could not be followed, from the file read whole by the player.
    CStreamFileFacts::Result facts;
    const bool known = m_facts.Read(m_filePath, facts);
    if (!known)
    {
        DropEarlyPicture();  // the thumbnail comes from the player too
    }
    CPlaybackLocal local;
    if (!known && !local.StartPlay(m_filePath, nullptr))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStreamDownloader::StopDownloadFile]cannot open downloaded file %s.",
                 m_filePath.c_str());
        OSAL_DeleteFile(m_filePath.c_str());
        if (complete)
        {
            // Not kept: the download goes on and, at its end, names the file.
            std::lock_guard<std::mutex> lock(m_failureMutex);
            m_notKept.times += (m_notKept.times.empty() ? "" : "; ") + SpanText(m_curFile->m_tBegin, m_curFile->m_tEnd);
            m_notKept.indexes.push_back(m_curIndex.load());
        }
        return FinishResult::Failed;
    }
    const long begin = known ? long(facts.begin) : long(local.m_tBeginTime.load());
    const long end = known ? long(facts.end) : long(local.m_tEndTime.load());
    // "<group>_<camera>_<begin>_<end>_<number>.mp4", in no other file's place. A whole file is
    // copied into MP4 (its pictures as they came); a part that a later download may continue stays
    // in our stream format and is named so (".kxs").
    const std::string times = "_" + TimeText(begin) + "_" + TimeText(end);
    const std::string tempPath = m_storage.GetPath();
    // The folder is the path without the temporary name at its end. The number is that name's last
    // underscore and what follows, so a name ending in "_7" gives "_7", which is carried over into
    // the final name.
    const std::string folder = tempPath.substr(0, tempPath.size() - m_fileName.size());
    const size_t underscore = m_fileName.rfind('_');
    const std::string number = underscore == std::string::npos ? std::string() : m_fileName.substr(underscore);
    std::string tempMp4;
    bool copyFailed = false;  // kept as a part, and the download ends with the exception state
    if (complete)
    {
        // Copied while the file came; the copy is complete once the storage has stopped.
        const std::string copyPath = m_mp4Copy.Path();
        const CStreamMp4Copy::Result copied = m_mp4Copy.Finish();
        if (copied == CStreamMp4Copy::Result::Written)
        {
            tempMp4 = copyPath;
        }
        else
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CStreamDownloader::StopDownloadFile]%s cannot be copied into MP4; kept in the stream format.",
                     tempPath.c_str());
            // Only the result Failed ends the download. With any other result but Written, the
            // file just stays in the stream format and the next one follows.
            copyFailed = copied == CStreamMp4Copy::Result::Failed;
        }
    }
    const std::string extension = tempMp4.empty() ? CPlaybackClips::kStreamExtension : ".mp4";
    std::string base;
    std::string finalPath;
    std::string finalName;
    std::string pictureName;
    FinishResult result = FinishResult::Done;
    std::string copiedStream;
    errno = 0;
    // On success base is the chosen path without its extension, so the recording and its picture
    // share one name.
    if (MoveToFreeName(tempMp4.empty() ? tempPath : tempMp4, folder, m_fileStem + times, number, base, extension))
    {
        if (!tempMp4.empty())
        {
            copiedStream = tempPath;  // removed with the record, once the next file has started
        }
        finalPath = base + extension;
        finalName = FileNameOf(finalPath);
        const std::string picture = base + ".jpg";
        pictureName = FileNameOf(picture);
        if (!TakePicture(local, facts, finalPath, picture))
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStreamDownloader::StopDownloadFile]failed to take picture %s.",
                     picture.c_str());
            OSAL_DeleteFile(picture.c_str());  // the empty one reserved for it
        }
        m_filePath = finalPath;
        m_fileName = finalName;
    }
    else
    {
        // Kept and registered under the name it has; the download ends with the exception state,
        // which names where it is (unless a failed write or copy, told below, ended it).
        const int renameError = errno != 0 ? errno : EIO;
        SetFailure(FailureCause::RenameFailed, renameError, tempPath);
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::StopDownloadFile]failed to rename %s (%d), kept under that name.",
                 tempPath.c_str(), renameError);
        if (!tempMp4.empty())
        {
            // The stream file still holds the recording, so the MP4 copy can go; the record then
            // names the stream file and has no picture.
            OSAL_DeleteFile(tempMp4.c_str());
        }
        finalPath = tempPath;
        finalName = m_fileName;
        result = FinishResult::Kept;
    }
    local.StopPlay();
    m_pending = PendingRecord();
    m_pending.waiting = true;
    m_pending.channelLSH = m_pParam->m_dwChannelLSH;
    m_pending.streamLSH = m_pParam->m_dwStreamLSH;
    m_pending.createTime = m_startTime;
    m_pending.name = finalName;
    m_pending.picture = pictureName;
    m_pending.path = finalPath;
    // The record takes its times from the descriptor, while those in the file name were read from
    // the stream as written.
    m_pending.begin = m_curFile->GetStreamBegTime();
    m_pending.end = m_curFile->GetStreamEndTime();
    m_pending.size = FileSize(finalPath);
    m_pending.copied = copiedStream;
    // A file left under its temporary name is told as such, whatever else failed: the text names
    // where it is.
    const bool renameFailed = result == FinishResult::Kept;
    // A failed write is told ahead of a failed copy. Either turns Done into Kept, so the callers
    // still register the file and then end the download with the exception state.
    if (m_bWriteFailed)
    {
        if (!renameFailed)
        {
            SetFailure(FailureCause::WriteFailed, m_storage.GetWriteError());
        }
        result = FinishResult::Kept;
    }
    else if (copyFailed)
    {
        if (!renameFailed)
        {
            SetFailure(FailureCause::Mp4CopyFailed, m_mp4Copy.WriteError());
        }
        result = FinishResult::Kept;
    }
    return result;
}

// Called in each cycle of Run until the facts can give a picture. m_earlyTried is set only then,
// so cycles that come too early cost nothing, and each file gets a single attempt even if the
// snapshot fails.
void CStreamDownloader::MakeEarlyPicture()
{
    std::vector<uint8_t> header;
    std::vector<uint8_t> picture;
    if (m_earlyTried || !m_facts.EarlyPicture(header, picture))
    {
        return;
    }
    m_earlyTried = true;
    // Beside the temporary file, under a name of its own: nothing is replaced.
    const std::string path = m_filePath + ".jpg";
    // O_EXCL makes the call fail when the name is already taken. There is then no early picture,
    // and TakePicture falls back on its other sources.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        return;
    }
    ::close(fd);
    CPlayStream player;
    if (!player.SnapshotOfData(header.data(), unsigned(header.size()), picture.data(), unsigned(picture.size()), path))
    {
        OSAL_DeleteFile(path.c_str());
        return;
    }
    m_earlyPicture = path;
}

void CStreamDownloader::DropEarlyPicture()
{
    if (!m_earlyPicture.empty())
    {
        OSAL_DeleteFile(m_earlyPicture.c_str());
        m_earlyPicture.clear();
    }
}

// Tries the cheapest source first: the thumbnail made during the transfer, then the picture the
// facts kept, and last the file itself opened in the player. The player may be open already, when
// FinishFile needed it for the times. On false the caller removes the empty file reserved for the
// picture.
bool CStreamDownloader::TakePicture(CPlaybackLocal& local, const CStreamFileFacts::Result& facts,
                                    const std::string& path, const std::string& picture)
{
    // Over the empty file reserved for it.
    if (!m_earlyPicture.empty() && ::rename(m_earlyPicture.c_str(), picture.c_str()) == 0)
    {
        m_earlyPicture.clear();
        return true;
    }
    if (!facts.picture.empty())
    {
        CPlayStream player;
        if (player.SnapshotOfData(facts.header.data(), unsigned(facts.header.size()), facts.picture.data(),
                                  unsigned(facts.picture.size()), picture))
        {
            return true;
        }
    }
    return (local.IsPlaying() || local.StartPlay(path, nullptr)) && local.Snapshot(picture);
}

// Undoes a start that did not succeed: the stream and the storage are closed, the copy and the
// thumbnail dropped. A new file is deleted, while a continued one stays with its record.
void CStreamDownloader::StopWithoutNotification()
{
    m_stream.Stop();
    try
    {
        m_storage.StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
    }
    m_mp4Copy.Abandon();
    DropEarlyPicture();
    if (m_resumeKey == -1 && m_curIndex.load() != m_lastIndex)
    {
        OSAL_DeleteFile(m_filePath.c_str());
    }
    else if (m_resumeKey != -1)
    {
        // The earlier part stays with its record; the join may have cut its last packet.
        CClipFileDataProcess::UpdateFileSize(FileSize(m_filePath), unsigned(m_resumeKey));
    }
    m_lastIndex = m_curIndex.load();
    EndList();
}

// Estimates the time left from the pace so far, kept between 1 ms and kCycleMs. At 80 percent
// after 200 ms it gives 200 * 20 / 80 = 50 ms, or kCycleMs if that is shorter. Position 0 would
// divide by zero, and positions outside 1 to 99 say nothing about the pace, so these wait a full
// cycle.
unsigned CStreamDownloader::PollWait(int32_t pos) const
{
    if (pos <= 0 || pos >= 100)
    {
        return kCycleMs;
    }
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_fileStart).count();
    return unsigned(std::min(std::max(elapsed * (100 - pos) / pos, 1.0), double(kCycleMs)));
}

// One cycle of the worker: true while the download goes on, false once it has ended and its end
// was told. The mutex is locked by hand because it has to be released before observers are
// notified and before the waits; the getters and SetDownloadSpeed need the same mutex.
bool CStreamDownloader::Run()
{
    m_downloadMutex.Lock();
    const int32_t pos = m_stream.GetStreamPos();
    if (pos == 100 && !m_bWriteFailed)
    {
        // The whole file arrived: its stream ends, and what the storage still holds is written now,
        // so that a failing write ends the download as a failing write in the callback does.
        m_stream.Stop();
        FlushStorage();
    }
    // Tested after the flush above, so a write that fails on the last buffered bytes lands here
    // even though the position is 100.
    if (m_bWriteFailed || pos == CRemoteStream::kPosBroken)
    {
        // Read before StopDownloadFile, which flushes again and may set the flag itself; the cause
        // reported is thus the one that ended the download.
        const bool writeFailed = m_bWriteFailed.load();
        const FinishResult finished = StopDownloadFile();
        m_lastIndex = m_curIndex.load();
        EndList();
        const int32_t handle = m_stream.GetPlayHandle();
        m_downloadMutex.Unlock();
        // A file left under its temporary name is told with where it is (FinishFile).
        const bool kept = GetFailure().cause == FailureCause::RenameFailed;
        if (writeFailed)
        {
            if (!kept)
            {
                SetFailure(FailureCause::WriteFailed, m_storage.GetWriteError());
            }
            SetLastErrorCode(ClientError(kErrWriteFailed));
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStreamDownloader::Run] StatePlayException after a write failure.");
        }
        else
        {
            if (!kept)
            {
                SetFailure(FailureCause::ConnectionLost);
            }
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CStreamDownloader::Run] StatePlayException after m_stream.GetStreamPos() == 200. StreamHandle = "
                     "[%d]",
                     handle);
        }
        // The value is the number of the stored record, or -1 when no file was kept.
        Notify(STATE_DOWNLOAD_EXCEPTION, finished != FinishResult::Failed ? int32_t(m_lastFile.LSH) : -1);
        return false;
    }
    if (pos == 100)
    {
        const bool goOn = m_bByTime ? StepByTime() : StepByFile();
        m_downloadMutex.Unlock();
        return goOn;
    }
    MakeEarlyPicture();
    m_downloadMutex.Unlock();
    // Woken by the stream's end; a source that does not tell its end is polled.
    if (!m_stream.WaitForEnd(kCycleMs))
    {
        OSAL_Sleep(PollWait(pos));
    }
    return true;
}

// Finishes the current file of a list and goes on to the next. It is entered with m_downloadMutex
// held and must also return with it held, because Run unlocks it afterwards; hence each Notify
// stands between an Unlock and a Lock.
bool CStreamDownloader::StepByFile()
{
    const FinishResult finished = FinishFile(true);
    // The next file's stream starts before this file's record is stored, so that the database's
    // wait for the disk overlaps the next transfer; the record is stored before the file is reported.
    const int32_t next = m_curIndex.load() + 1;
    // A file that failed does not end the list, but one with the result Kept does, since its
    // write, copy or rename went wrong.
    const bool more = finished != FinishResult::Kept && size_t(next) < m_files.size();
    bool started = false;
    if (more)
    {
        m_curFile = std::shared_ptr<CPlaybackFile>(m_files[size_t(next)], [](CPlaybackFile*) {});
        started = StartDownloadFile(next);
    }
    RegisterFile();
    if (finished != FinishResult::Failed)
    {
        m_lastIndex = m_curIndex.load();
        m_downloadMutex.Unlock();
        Notify(STATE_FILE_FINISHED);
        m_downloadMutex.Lock();
    }
    // The file exists and was reported finished above, so the exception that follows carries its
    // record number instead of -1.
    if (finished == FinishResult::Kept)
    {
        EndList();
        m_downloadMutex.Unlock();
        Notify(STATE_DOWNLOAD_EXCEPTION, int32_t(m_lastFile.LSH));
        m_downloadMutex.Lock();
        return false;
    }
    if (more)
    {
        // Moved on only after the finished file was reported, so that m_curIndex still names that
        // file while its observers run.
        m_curIndex = next;
        if (started)
        {
            m_downloadMutex.Unlock();
            Notify(STATE_FILE_STARTED);
            m_downloadMutex.Lock();
            return true;
        }
        // The file stopped is the one that could not start.
        m_lastIndex = next;
        // m_startError is 0 here when the next file failed for want of a login or a stream and not
        // because of the local file.
        SetFailure(FailureCause::NextFileNotStarted, m_startError);
        EndList();
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::DownloadInThread] StatePlayException after failed to StartDownloadFile");
        m_downloadMutex.Unlock();
        Notify(STATE_DOWNLOAD_EXCEPTION, -1);
        m_downloadMutex.Lock();
        return false;
    }
    EndList();
    if (const NotKept lost = GetNotKept(); !lost.indexes.empty())
    {
        // The file reported stopped is the (last) one not kept; those kept were reported finished.
        m_lastIndex = lost.indexes.back();
        SetFailure(FailureCause::FileNotReadable, 0, lost.times);
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::DownloadInThread] StatePlayException: files not readable were not kept (%s)",
                 lost.times.c_str());
        m_downloadMutex.Unlock();
        Notify(STATE_DOWNLOAD_EXCEPTION, -1);
        m_downloadMutex.Lock();
        return false;
    }
    m_downloadMutex.Unlock();
    if (finished == FinishResult::Done)
    {
        // The sizes given by the search need not match the bytes received, so the count is set to
        // the total, which makes GetTotalDownloadPos show 100.
        m_doneBytes = m_totalBytes;
        Notify(STATE_DOWNLOAD_FINISHED);
    }
    else
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::DownloadInThread] StatePlayException after failed to StopDownloadFile");
        Notify(STATE_DOWNLOAD_EXCEPTION, -1);
    }
    m_downloadMutex.Lock();
    return false;
}

// The counterpart of StepByFile for a time range, with the same rule that the mutex is held on
// entry and on return. The next file is sought from the end of the current one, so overlaps are
// not loaded twice. With files 0 to 100 and 90 to 200 and a range ending at 150, the second is
// asked for from 100 to 150.
bool CStreamDownloader::StepByTime()
{
    const FinishResult finished = FinishFile(true);
    // As by file: the next file starts before this one's record is stored.
    int32_t next = -1;
    bool more = false;
    bool started = false;
    if (finished != FinishResult::Kept)
    {
        // Taken before ChooseFile, which replaces m_curFile.
        const long t = m_curFile->m_tEnd;
        more = t < m_rangeEnd && ChooseFile(t, next);
        started = more && StartDownloadFile(next);
    }
    RegisterFile();
    if (finished != FinishResult::Failed)
    {
        m_lastIndex = m_curIndex.load();
        m_downloadMutex.Unlock();
        Notify(STATE_FILE_FINISHED);
        m_downloadMutex.Lock();
    }
    if (finished == FinishResult::Kept)
    {
        EndList();
        m_downloadMutex.Unlock();
        Notify(STATE_DOWNLOAD_EXCEPTION, int32_t(m_lastFile.LSH));
        m_downloadMutex.Lock();
        return false;
    }
    if (more)
    {
        m_curIndex = next;
        if (started)
        {
            // In this mode STATE_FILE_STARTED is not sent, neither here nor for the first file.
            return true;
        }
        m_lastIndex = next;
        SetFailure(FailureCause::NextFileNotStarted, m_startError);
        EndList();
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::DownloadByTimeInThread] StatePlayException after failed to StartDownloadFile");
        m_downloadMutex.Unlock();
        Notify(STATE_DOWNLOAD_EXCEPTION, -1);
        m_downloadMutex.Lock();
        return false;
    }
    EndList();
    if (const NotKept lost = GetNotKept(); !lost.indexes.empty())
    {
        m_lastIndex = lost.indexes.back();
        SetFailure(FailureCause::FileNotReadable, 0, lost.times);
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::DownloadByTimeInThread] StatePlayException: files not readable were not kept "
                 "(%s)",
                 lost.times.c_str());
        m_downloadMutex.Unlock();
        Notify(STATE_DOWNLOAD_EXCEPTION, -1);
        m_downloadMutex.Lock();
        return false;
    }
    m_doneBytes = m_totalBytes;
    m_downloadMutex.Unlock();
    Notify(STATE_DOWNLOAD_FINISHED);
    m_downloadMutex.Lock();
    return false;
}

// Ends the worker before taking the lock, since Run needs the same mutex to complete its cycle. If
// the worker had already ended the download, nothing more is told, so observers do not get a
// second end. Otherwise the file is kept as a part. A given cause replaces the one FinishFile set,
// except for a failed rename, whose path tells where the file is.
void CStreamDownloader::StopDownload(bool bException, FailureCause cause)
{
    EndThread();
    if (!IsDownloading())
    {
        return;
    }
    FinishResult finished;
    {
        OSAL_MutexGuard lock(m_downloadMutex);
        finished = StopDownloadFile();
        m_lastIndex = m_curIndex.load();
        EndList();
    }
    if (bException)
    {
        // A file left under its temporary name is told with where it is (FinishFile).
        if (cause != FailureCause::Unknown && GetFailure().cause != FailureCause::RenameFailed)
        {
            SetFailure(cause);
        }
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamDownloader::StopDownload] StatePlayException after bException = true");
        Notify(STATE_DOWNLOAD_EXCEPTION, finished != FinishResult::Failed ? int32_t(m_lastFile.LSH) : -1);
    }
    else
    {
        Notify(STATE_DOWNLOAD_STOPPED);
    }
}

// Clearing the flag after the stop makes both download methods refuse until SetParams is called
// again.
void CStreamDownloader::Disable(FailureCause cause)
{
    StopDownload(true, cause);
    m_bParamsSet = false;
}

// Returns a copy made under the lock, because the worker replaces m_lastFile when it stores a
// record.
tagClipFileData CStreamDownloader::GetLastFile() const
{
    OSAL_MutexGuard lock(m_downloadMutex);
    return m_lastFile;
}

std::string CStreamDownloader::GetFinalPath() const
{
    OSAL_MutexGuard lock(m_downloadMutex);
    return m_finalPath;
}

// Gives 100 only when the count equals the total exactly. With 996 of 1000 bytes the rounding
// would already reach 100, so 99 is returned, as it is when more bytes came than the search
// announced. A total of 0 gives 0 and avoids the division.
int CStreamDownloader::GetTotalDownloadPos() const
{
    const uint64_t done = m_doneBytes.load();
    if (done == m_totalBytes && done != 0)
    {
        return 100;
    }
    if (m_totalBytes == 0)
    {
        return 0;
    }
    const int pos = int(double(done) * 100.0 / double(m_totalBytes) + 0.5);
    return pos >= 100 ? 99 : pos;
}

// Gives 100 when nothing is being downloaded, and 0 when the size of the file is unknown or zero.
// The division rounds down, so 999 of 1000 bytes give 99.
int CStreamDownloader::GetCurDownloadPos()
{
    OSAL_MutexGuard lock(m_downloadMutex);
    if (!IsDownloading() || !m_curFile)
    {
        return 100;
    }
    if (m_curFile->m_dwFileSize == 0)
    {
        return 0;
    }
    return int(m_storage.GetWritten() * 100 / m_curFile->m_dwFileSize);
}

bool CStreamDownloader::SetDownloadSpeed(unsigned speed)
{
    OSAL_MutexGuard lock(m_downloadMutex);
    return m_stream.SetStreamSpeed(speed);
}

bool CStreamDownloader::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CStreamDownloader::InitInstance]download thread starts.");
    return true;
}

void CStreamDownloader::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CStreamDownloader::ExitInstance]download thread ends.");
}
}  // namespace Kestrel
