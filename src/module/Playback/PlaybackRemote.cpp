#include "PlaybackRemote.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Channel.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "NVR.h"
#include "PlaybackPicture.h"

namespace Kestrel {
namespace {
// The text of a fixed field that need not end in a zero, at most limit characters.
std::string FieldText(const void* field, size_t size, size_t limit)
{
    const char* text = static_cast<const char*>(field);
    return std::string(text, strnlen(text, std::min(size, limit)));
}

std::vector<std::shared_ptr<CPlaybackFile>> CopiesOf(const std::vector<CPlaybackFile*>& files)
{
    std::vector<std::shared_ptr<CPlaybackFile>> copies;
    copies.reserve(files.size());
    for (const CPlaybackFile* file : files)
    {
        if (file != nullptr)
        {
            copies.emplace_back(file->Duplicate(file->m_tBegin, file->m_tEnd));
        }
    }
    return copies;
}

std::string Limited(const char* text, size_t size, size_t limit)
{
    return std::string(text, strnlen(text, std::min(size, limit)));
}

// Whether one stream source of the NVR's IP channel table is the camera's channel.
bool SourceMatches(const NET_KX_IPPARACFG_V40& config, const NET_KX_STREAM_MODE& mode, const tagDeviceData& device,
                   uint32_t channelNo)
{
    const std::string address = Limited(device.Address, sizeof(device.Address), 64);
    const std::string identifier = Limited(device.Identifier, sizeof(device.Identifier), 256);
    switch (mode.byGetStreamType)
    {
        case 0:
        {
            // The IP-device number comes from the NVR: only 1..64 selects a record.
            const unsigned number = unsigned(mode.byIPIDHigh) * 256u + mode.byIPID;
            if (number < 1 || number > 64)
            {
                return false;
            }
            const NET_KX_IPDEVINFO_V31& ip = config.struIPDevInfo[number - 1];
            if (ip.byEnable != 1 || ip.wDVRPort != device.Port || mode.byChannel != channelNo)
            {
                return false;
            }
            return FieldText(ip.byDomain, sizeof(ip.byDomain), 64) == address ||
                   FieldText(ip.struIP.sIpV4, sizeof(ip.struIP.sIpV4), 64) == address ||
                   FieldText(ip.struIP.byIPv6, sizeof(ip.struIP.byIPv6), 64) == address;
        }
        case 1:
        {
            const NET_KX_PU_STREAM_CFG& pu = mode.uGetStream.struPUStream;
            if (pu.wDVRPort != device.Port || pu.byChannel != channelNo)
            {
                return false;
            }
            return FieldText(pu.byDomain, sizeof(pu.byDomain), 64) == address ||
                   FieldText(pu.struDevIP.sIpV4, sizeof(pu.struDevIP.sIpV4), 64) == address ||
                   FieldText(pu.struDevIP.byIPv6, sizeof(pu.struDevIP.byIPv6), 64) == address;
        }
        case 2:
        {
            const NET_KX_IPSERVER_STREAM& ips = mode.uGetStream.struIPServerStream;
            return ips.byChannel == channelNo && FieldText(ips.byDVRName, sizeof(ips.byDVRName), 256) == identifier;
        }
        case 5:
        {
            const NET_KX_DDNS_STREAM& ddns = mode.uGetStream.struDDNSStream;
            return ddns.byChannel == channelNo &&
                   FieldText(ddns.byDeviceAlias, sizeof(ddns.byDeviceAlias), 256) == identifier;
        }
        default:
            return false;
    }
}

void SortIfBoth(std::vector<CPlaybackFile*>& files, size_t firstCount)
{
    if (firstCount != 0 && firstCount != files.size())
    {
        std::stable_sort(files.begin(), files.end(), BegTimeLessFunctor());
    }
}
}  // namespace

CPlaybackRemote::CPlaybackRemote()
{
    RegisterWith(&m_player);
    RegisterWith(&m_downloader);
}

CPlaybackRemote::~CPlaybackRemote()
{
    Disable();
    // No notification may reach this object while its members go.
    UnregisterWith(&m_player);
    UnregisterWith(&m_downloader);
    UnregisterWith(GetStream().GetObservable());
}

// ---- Binding -----------------------------------------------------------------------------------------
void CPlaybackRemote::SetStream(const CHandle<CStream>& stream)
{
    if (stream == GetStream())
    {
        return;
    }
    // A download of the camera before ends, and says why, when the window takes another camera or
    // none.
    CStreamDownloader::FailureCause cause = CStreamDownloader::FailureCause::Unknown;
    if (!GetStream().IsEmpty())
    {
        cause = stream.IsEmpty() ? CStreamDownloader::FailureCause::WindowCleared
                                 : CStreamDownloader::FailureCause::CameraChanged;
    }
    Disable(cause);
    bool usable = false;
    try
    {
        usable = !stream.IsEmpty() && !stream->GetChannel().IsEmpty() &&
                 stream->GetChannel()->GetChannelType() != CChannel::CHANNEL_ZERO;
    }
    catch (const CHandleException&)
    {
        usable = false;
    }
    const CHandle<CStream> bound = usable ? stream : CHandle<CStream>();
    CHandle<CStream> previous;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        previous = m_stream;
        m_stream = bound;
    }
    UnregisterWith(previous.GetObservable());
    if (usable)
    {
        RegisterWith(bound.GetObservable());
    }
}

CHandle<CStream> CPlaybackRemote::GetStream() const
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_stream;
}

bool CPlaybackRemote::IsEnable() const
{
    const CHandle<CStream> stream = GetStream();
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel>& channel = stream->GetChannel();
        return !channel.IsEmpty() && channel->IsEnable();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackRemote::DropLocked(CStreamDownloader::FailureCause cause)
{
    m_player.Disable();
    m_downloader.Disable(cause);
    m_lNVRUserID = -1;
    m_dwNVRChannelNo = uint32_t(-1);
    if (m_deviceFiles.empty() && m_nvrFiles.empty())
    {
        return false;
    }
    ClearLists();
    return true;
}

void CPlaybackRemote::ClearLists()
{
    m_deviceFiles.clear();
    m_nvrFiles.clear();
    m_allFiles.clear();
}

void CPlaybackRemote::Disable(CStreamDownloader::FailureCause cause)
{
    bool dropped;
    {
        OSAL_MutexGuard guard(m_mutex);
        dropped = DropLocked(cause);
    }
    if (dropped)
    {
        NotifyObservers(STATE_FILES_DROPPED);
    }
}

void CPlaybackRemote::Update()
{
    const unsigned long self = OSAL_Thread_GetSelfId();
    const int32_t playerState = m_player.GetState();
    if (playerState != 0 && m_player.GetNotifyThreadId() == self)
    {
        if (playerState >= CStreamPlayer::StatePlayStart && playerState <= CStreamPlayer::StateClipFailed &&
            playerState != 3 && playerState != 4)
        {
            NotifyObservers(playerState);
        }
        else if (playerState >= CStreamPlayer::StateSoundOpened && playerState <= CStreamPlayer::StateVolumeChanged)
        {
            NotifyObservers(playerState - 1);
        }
        else if (playerState == CStreamPlayer::StateDecodeFailed)
        {
            NotifyObservers(STATE_DECODE_FAILED);
        }
        return;
    }
    const int32_t downloaderState = m_downloader.GetState();
    if (downloaderState != 0 && m_downloader.GetNotifyThreadId() == self)
    {
        if (downloaderState == CStreamDownloader::STATE_DOWNLOAD_EXCEPTION)
        {
            NotifyObservers(STATE_DOWNLOAD_EXCEPTION, static_cast<uint32_t>(m_downloader.GetValue()));
        }
        else if (downloaderState >= CStreamDownloader::STATE_DOWNLOAD_STARTED &&
                 downloaderState <= CStreamDownloader::STATE_FILE_FINISHED)
        {
            NotifyObservers(STATE_DOWNLOAD_START + downloaderState - 1);
        }
        return;
    }
    // The camera entry.
    int32_t entryState = 0;
    bool deleted = false;
    const CHandle<CStream> stream = GetStream();
    try
    {
        deleted = stream.IsEmpty();
        if (!deleted)
        {
            entryState = stream->GetState();
        }
    }
    catch (const CHandleException&)
    {
        deleted = true;
    }
    if (deleted)
    {
        Disable(CStreamDownloader::FailureCause::CameraDeleted);
    }
    else if (entryState == CStream::STATE_DISABLE)
    {
        m_player.StopPlayback(true);
        m_downloader.StopDownload(true, CStreamDownloader::FailureCause::CameraOffline);
    }
}

// ---- NVR lookup --------------------------------------------------------------------------------------
bool CPlaybackRemote::GetNVRInfo(int& nvrUserID, unsigned& nvrChannelNo, bool& bPCNVR, const CHandle<CStream>& stream)
{
    nvrUserID = -1;
    nvrChannelNo = unsigned(-1);
    bPCNVR = false;
    try
    {
        const CHandle<CChannel> channel = stream->GetChannel();
        int32_t userID = -1;
        {
            // Pinned: an NVR deleted on another thread waits for these reads.
            const CHandle<CNVR>::CPin nvr = channel->GetNVR().Pin();
            if (!nvr)
            {
                return false;
            }
            userID = nvr->GetUserID();
            bPCNVR = nvr->HasMinorVersion();
        }
        if (userID < 0)
        {
            bPCNVR = false;
            return false;
        }
        nvrUserID = userID;

        std::unique_ptr<NET_KX_IPPARACFG_V40> config(new NET_KX_IPPARACFG_V40());
        uint32_t returned = 0;
        if (!NET_KX_GetDVRConfig(userID, NET_KX_GET_IPPARACFG_V40, 0, config.get(), sizeof(*config), &returned))
        {
            nvrUserID = -1;
            return false;
        }
        if (returned != sizeof(*config))
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlaybackRemote::GetNVRInfo]IP channel table of %u bytes refused",
                     returned);
            nvrUserID = -1;
            return false;
        }
        const tagDeviceData device = channel->GetHostDeviceData();
        const uint32_t channelNo = static_cast<uint32_t>(channel->GetChannelNo());
        const uint32_t count = std::min<uint32_t>(config->dwDChanNum, 64);
        for (uint32_t i = 0; i < count; ++i)
        {
            if (SourceMatches(*config, config->struStreamMode[i], device, channelNo))
            {
                nvrChannelNo = i + config->dwStartDChan;
                return true;
            }
        }
        return false;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// ---- Searches ----------------------------------------------------------------------------------------
bool CPlaybackRemote::FindRocordFiles(std::vector<CPlaybackFile*>& files, long begin, long end, int fileType,
                                      LockedType::Type locked, const std::string& cardNo)
{
    OSAL_MutexGuard guard(m_mutex);
    files.clear();
    if (m_player.IsPlayback() || m_downloader.IsDownloading())
    {
        SetLastErrorCode(Error(ErrorRefused));
        return false;
    }
    m_tFindBegin = begin;
    m_tFindEnd = end;
    m_nFindFileType = fileType;
    m_nFindLocked = locked;
    m_strFindCardNo = cardNo;
    const CHandle<CStream> stream = GetStream();
    if (stream.IsEmpty())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }

    bool enabled = false;
    try
    {
        const CHandle<CChannel> channel = stream->GetChannel();
        enabled = !channel.IsEmpty() && channel->IsEnable();
        m_deviceFiles.clear();
        if (enabled)
        {
            const int32_t userID = channel->GetHostDeviceUserID();
            const uint32_t channelNo = static_cast<uint32_t>(channel->GetChannelNo());
            const auto disks = channel->GetHostDeviceNetDiskInfo();
            if (!m_findDevice.FindRocordFiles(m_deviceFiles, userID, channelNo, disks, false, begin, end, fileType,
                                              locked, cardNo))
            {
                SetLastErrorCode(m_findDevice.GetLastErrorCode());
                m_deviceFiles.clear();
                m_findDevice.Clear();
                m_nvrFiles.clear();
                m_allFiles.clear();
                return false;
            }
        }
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorDeviceLookup));
        m_deviceFiles.clear();
        m_nvrFiles.clear();
        m_allFiles.clear();
        return false;
    }

    bool ok = true;
    int nvrUserID = -1;
    unsigned nvrChannelNo = unsigned(-1);
    bool pcNvr = false;
    const bool found = GetNVRInfo(nvrUserID, nvrChannelNo, pcNvr, stream);
    m_lNVRUserID = nvrUserID;
    m_dwNVRChannelNo = nvrChannelNo;
    m_bPCNVR = pcNvr;
    m_nvrFiles.clear();
    if (found)
    {
        const std::map<unsigned, NET_KX_SINGLE_NET_DISK_INFO> noDisks;
        std::vector<CPlaybackFile*> nvrFiles;
        if (!m_findNVR.FindRocordFiles(nvrFiles, nvrUserID, nvrChannelNo, noDisks, true, begin, end, fileType, locked,
                                       cardNo))
        {
            SetLastErrorCode(m_findNVR.GetLastErrorCode());
            m_findNVR.Clear();
            ok = false;
        }
        else if (!pcNvr)
        {
            m_nvrFiles = nvrFiles;
        }
        else
        {
            std::vector<CPlaybackFile*> pcFiles;
            bool pcOk = false;
            try
            {
                const CHandle<CChannel> channel = stream->GetChannel();
                pcOk = m_findPCNVR.FindRocordFiles(pcFiles, nvrUserID, static_cast<unsigned>(channel->GetChannelNo()),
                                                   begin, end, fileType, locked, cardNo, channel->GetHostDeviceData());
                if (!pcOk)
                {
                    SetLastErrorCode(m_findPCNVR.GetLastErrorCode());
                }
            }
            catch (const CHandleException&)
            {
                SetLastErrorCode(Error(ErrorNVRLookup));
            }
            if (pcOk)
            {
                m_nvrFiles = pcFiles;
                m_nvrFiles.insert(m_nvrFiles.end(), nvrFiles.begin(), nvrFiles.end());
                SortIfBoth(m_nvrFiles, pcFiles.size());
            }
            else
            {
                m_findPCNVR.Clear();
                m_nvrFiles = nvrFiles;
                ok = false;
            }
        }
    }
    else if (nvrUserID == -1 && !enabled)
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        ok = false;
    }

    files = m_deviceFiles;
    files.insert(files.end(), m_nvrFiles.begin(), m_nvrFiles.end());
    SortIfBoth(files, m_deviceFiles.size());
    m_allFiles = files;
    return ok;
}

bool CPlaybackRemote::FindRocordFileCopies(std::vector<std::shared_ptr<CPlaybackFile>>& copies, long begin, long end,
                                           int fileType, LockedType::Type locked, const std::string& cardNo)
{
    OSAL_MutexGuard guard(m_mutex);
    std::vector<CPlaybackFile*> found;
    const bool ok = FindRocordFiles(found, begin, end, fileType, locked, cardNo);
    copies = CopiesOf(found);
    return ok;
}

void CPlaybackRemote::GetFindRecordCondition(long& begin, long& end, int& fileType, LockedType::Type& locked,
                                             std::string& cardNo)
{
    OSAL_MutexGuard guard(m_mutex);
    begin = m_tFindBegin;
    end = m_tFindEnd;
    fileType = m_nFindFileType;
    locked = m_nFindLocked;
    cardNo = m_strFindCardNo;
}

bool CPlaybackRemote::FindFileExistedDates(std::vector<long>& dates, long begin, long end, int fileType,
                                           LockedType::Type locked, const std::string& cardNo)
{
    dates.clear();
    const CHandle<CStream> stream = GetStream();
    if (stream.IsEmpty())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    OSAL_MutexGuard guard(m_datesMutex);
    bool ok = true;
    // A finder that refused before asking anybody (no login) leaves its error at 0.
    auto failed = [&](uint32_t fallback) {
        const uint64_t code = m_findDates.GetLastErrorCode();
        SetLastErrorCode(code != 0 ? code : Error(fallback));
        ok = false;
    };
    try
    {
        const CHandle<CChannel> channel = stream->GetChannel();
        const uint32_t channelNo = static_cast<uint32_t>(channel->GetChannelNo());
        std::vector<long> found;
        if (!channel->IsEnable())
        {
            SetLastErrorCode(Error(ErrorCameraUnavailable));
            ok = false;
        }
        else
        {
            if (!m_findDates.FindFileExistedDates(found, channel->GetHostDeviceUserID(), channelNo, begin, end,
                                                  fileType, locked, cardNo))
            {
                failed(ErrorCameraUnavailable);
            }
            dates.insert(dates.end(), found.begin(), found.end());
        }
        int nvrUserID = -1;
        unsigned nvrChannelNo = unsigned(-1);
        bool pcNvr = false;
        if (GetNVRInfo(nvrUserID, nvrChannelNo, pcNvr, stream))
        {
            if (!m_findDates.FindFileExistedDates(found, nvrUserID, nvrChannelNo, begin, end, fileType, locked, cardNo))
            {
                failed(ErrorNVRLookup);
            }
            dates.insert(dates.end(), found.begin(), found.end());
            if (pcNvr)
            {
                if (!m_findDates.FindFileExistedDates(found, nvrUserID, channelNo, begin, end, fileType, locked, cardNo,
                                                      channel->GetHostDeviceData()))
                {
                    failed(ErrorNVRLookup);
                }
                dates.insert(dates.end(), found.begin(), found.end());
            }
        }
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorDeviceLookup));
        ok = false;
    }
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return ok;
}

bool CPlaybackRemote::IsFilesExisted(long day, int fileType, LockedType::Type locked, const std::string& cardNo)
{
    if (!IsEnable())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    try
    {
        const CHandle<CChannel> channel = GetStream()->GetChannel();
        OSAL_MutexGuard guard(m_datesMutex);
        return m_findDates.IsFilesExisted(channel->GetHostDeviceUserID(),
                                          static_cast<unsigned>(channel->GetChannelNo()), day, fileType, locked,
                                          cardNo);
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
}

// ---- Labels and motion search ------------------------------------------------------------------------
bool CPlaybackRemote::FindLabelFiles(std::vector<CPlaybackFile*>& files, long begin, long end,
                                     const std::string& labelName)
{
    OSAL_MutexGuard guard(m_findMutex);
    return FindLabelFilesLocked(files, begin, end, labelName);
}

bool CPlaybackRemote::FindLabelFileCopies(std::vector<std::shared_ptr<CPlaybackFile>>& copies, long begin, long end,
                                          const std::string& labelName)
{
    OSAL_MutexGuard guard(m_findMutex);
    std::vector<CPlaybackFile*> found;
    const bool ok = FindLabelFilesLocked(found, begin, end, labelName);
    copies = CopiesOf(found);
    return ok;
}

bool CPlaybackRemote::FindLabelFilesLocked(std::vector<CPlaybackFile*>& files, long begin, long end,
                                           const std::string& labelName)
{
    files.clear();
    if (!IsEnable())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    try
    {
        const CHandle<CChannel> channel = GetStream()->GetChannel();
        if (m_findLabel.FindLabelFiles(files, channel->GetHostDeviceUserID(),
                                       static_cast<unsigned>(channel->GetChannelNo()), begin, end, labelName))
        {
            return true;
        }
        SetLastErrorCode(m_findLabel.GetLastErrorCode());
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
    }
    files.clear();
    m_findLabel.Clear();
    return false;
}

void CPlaybackRemote::GetLabelFileCopies(std::vector<std::shared_ptr<CPlaybackFile>>& copies)
{
    OSAL_MutexGuard guard(m_findMutex);
    copies = CopiesOf(m_findLabel.Files());
}

CPlaybackFile* CPlaybackRemote::InsertLabelFile(const std::string& name)
{
    OSAL_MutexGuard guard(m_findMutex);
    if (!IsEnable())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return nullptr;
    }
    const long t = static_cast<long>(m_player.GetOSDTime());
    if (t == -1)
    {
        SetLastErrorCode(Error(ErrorInsertLabel));
        return nullptr;
    }
    try
    {
        CPlaybackFile* label = m_findLabel.InsertLabelFile(GetStream()->GetChannel()->GetHostDeviceUserID(), t,
                                                           m_player.GetRemoteStream().GetPlayHandle(), name);
        if (label == nullptr)
        {
            SetLastErrorCode(m_findLabel.GetLastErrorCode());
        }
        return label;
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return nullptr;
    }
}

bool CPlaybackRemote::ModifyLabelFile(const std::string& name, long time)
{
    OSAL_MutexGuard guard(m_findMutex);
    if (!IsEnable())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    try
    {
        return m_findLabel.ModifyLabelFile(GetStream()->GetChannel()->GetHostDeviceUserID(), name, time);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackRemote::DeleteLabelFiles(long time)
{
    OSAL_MutexGuard guard(m_findMutex);
    if (!IsEnable())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    try
    {
        return m_findLabel.DeleteLabelFiles(GetStream()->GetChannel()->GetHostDeviceUserID(), time);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackRemote::FindSmartFiles(std::vector<CPlaybackFile*>& files, long begin, long end,
                                     const unsigned char (&mask)[64][96], int sensitivity)
{
    OSAL_MutexGuard guard(m_findMutex);
    files.clear();
    {
        // The finder frees the old hits when it searches again.
        OSAL_MutexGuard lists(m_mutex);
        m_smartFiles.clear();
    }
    if (!IsEnable())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    bool ok = false;
    try
    {
        const CHandle<CChannel> channel = GetStream()->GetChannel();
        ok = m_findSmart.FindSmartFiles(files, channel->GetHostDeviceUserID(),
                                        static_cast<unsigned>(channel->GetChannelNo()), begin, end, mask, sensitivity);
        if (!ok)
        {
            SetLastErrorCode(m_findSmart.GetLastErrorCode());
        }
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
    }
    if (!ok)
    {
        files.clear();
        m_findSmart.Clear();
        return false;
    }
    OSAL_MutexGuard lists(m_mutex);
    m_smartFiles = files;
    return true;
}

uint64_t CPlaybackRemote::CalculateTotalSize(long from, long to)
{
    if (to < from)
    {
        return 0;
    }
    OSAL_MutexGuard guard(m_findMutex);
    OSAL_MutexGuard lists(m_mutex);
    return details::CalculateTotalSize(m_allFiles, from, to);
}

// ---- Motion-hit navigation ---------------------------------------------------------------------------
long CPlaybackRemote::PlaybackToNextSmartFile()
{
    const long t = static_cast<long>(m_player.GetOSDTime());
    if (t == -1)
    {
        SetLastErrorCode(Error(ErrorRefused));
        return -1;
    }
    OSAL_MutexGuard guard(m_mutex);
    std::pair<unsigned long, long> pos;
    if (!CPlaybackFile::FindFileAndPos(pos, m_smartFiles, t + kSmartMargin))
    {
        SetLastErrorCode(Error(ErrorNoSmartFile));
        return -1;
    }
    long target = pos.second;
    if (pos.second == t + kSmartMargin)
    {
        if (pos.first + 1 >= m_smartFiles.size())
        {
            SetLastErrorCode(Error(ErrorNoSmartFile));
            return -1;
        }
        target = m_smartFiles[pos.first + 1]->GetStreamBegTime();
    }
    if (!m_player.SetPlaybackTime(target))
    {
        CopyPlayerError();
        return -1;
    }
    return target;
}

long CPlaybackRemote::PlaybackToPrevSmartFile()
{
    const long t = static_cast<long>(m_player.GetOSDTime());
    if (t == -1)
    {
        SetLastErrorCode(Error(ErrorRefused));
        return -1;
    }
    OSAL_MutexGuard guard(m_mutex);
    if (m_smartFiles.empty())
    {
        SetLastErrorCode(Error(ErrorNoSmartFile));
        return -1;
    }
    std::pair<unsigned long, long> pos;
    const CPlaybackFile* hit;
    if (!CPlaybackFile::FindFileAndPos(pos, m_smartFiles, t - kSmartMargin))
    {
        hit = m_smartFiles.back();
    }
    else if (pos.first == 0)
    {
        return -1;
    }
    else
    {
        hit = m_smartFiles[pos.first - 1];
    }
    const long target = hit->GetStreamBegTime();
    if (!m_player.SetPlaybackTime(target))
    {
        CopyPlayerError();
        return -1;
    }
    return target;
}

bool CPlaybackRemote::HasNextSmartFile(long osdTime)
{
    OSAL_MutexGuard guard(m_mutex);
    return osdTime != -1 && !m_smartFiles.empty() && osdTime + kSmartMargin < m_smartFiles.back()->m_tEnd;
}

bool CPlaybackRemote::HasPrevSmartFile(long osdTime)
{
    OSAL_MutexGuard guard(m_mutex);
    return osdTime != -1 && !m_smartFiles.empty() && m_smartFiles.front()->m_tEnd < osdTime - kSmartMargin;
}

// ---- Playback ----------------------------------------------------------------------------------------
bool CPlaybackRemote::StartPlayback(void* hWnd, long time)
{
    const CHandle<CStream> stream = GetStream();
    if (stream.IsEmpty())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    std::vector<CPlaybackFile*> deviceFiles;
    std::vector<CPlaybackFile*> nvrFiles;
    {
        // Only to copy the lists: a search on another thread may be filling them.
        OSAL_MutexGuard guard(m_mutex);
        deviceFiles = m_deviceFiles;
        nvrFiles = m_nvrFiles;
    }
    if (deviceFiles.empty() && nvrFiles.empty())
    {
        SetLastErrorCode(Error(ErrorNoPlayFiles));
        return false;
    }
    m_player.StopPlayback(false);

    std::unique_ptr<CMixStreamPlayerParam> param;
    try
    {
        const CHandle<CChannel> channel = stream->GetChannel();
        const int32_t userID = channel->GetHostDeviceUserID();
        const uint32_t channelNo = static_cast<uint32_t>(channel->GetChannelNo());
        const uint32_t streamLSH = stream->GetLSH();
        const uint32_t channelLSH = channel->GetLSH();
        const tagGroupData group = stream->GetHostGroupData();
        const std::string groupName = Limited(group.Name, sizeof(group.Name), sizeof(group.Name));
        const std::string cameraName = stream->GetName();
        int nvrUserID = -1;
        unsigned nvrChannelNo = unsigned(-1);
        bool pcNvr = false;
        GetNVRInfo(nvrUserID, nvrChannelNo, pcNvr, stream);
        m_lNVRUserID = nvrUserID;
        m_dwNVRChannelNo = nvrChannelNo;
        m_bPCNVR = pcNvr;
        if (!pcNvr)
        {
            param.reset(new CMixStreamPlayerParam(hWnd, userID, channelNo, streamLSH, channelLSH, groupName, cameraName,
                                                  nvrUserID, nvrChannelNo, false));
        }
        else
        {
            const tagDeviceData device = channel->GetHostDeviceData();
            param.reset(new CMixStreamPlayerParamEx(hWnd, userID, channelNo, streamLSH, channelLSH, groupName,
                                                    cameraName, nvrUserID, nvrChannelNo, true, device.Port,
                                                    Limited(device.Address, sizeof(device.Address), 64),
                                                    Limited(device.Identifier, sizeof(device.Identifier), 256)));
        }
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    if (!m_player.SetParams(param.get()))
    {
        CopyPlayerError();
        return false;
    }
    param.release();  // the player owns it now
    if (!m_player.SetPlaybackFiles(deviceFiles, nvrFiles) || !m_player.StartPlayback(time))
    {
        CopyPlayerError();
        return false;
    }
    return true;
}

void CPlaybackRemote::StopPlayback()
{
    m_player.StopPlayback(false);
}

#define KESTREL_FORWARD(call) \
    if (!m_player.call)       \
    {                         \
        CopyPlayerError();    \
        return false;         \
    }                         \
    return true

bool CPlaybackRemote::SetPlaybackTime(long time)
{
    KESTREL_FORWARD(SetPlaybackTime(time));
}

bool CPlaybackRemote::Pause(bool pause)
{
    KESTREL_FORWARD(Pause(pause));
}

bool CPlaybackRemote::Fast()
{
    KESTREL_FORWARD(Fast());
}

bool CPlaybackRemote::Slow()
{
    KESTREL_FORWARD(Slow());
}

bool CPlaybackRemote::Frame()
{
    KESTREL_FORWARD(Frame());
}

bool CPlaybackRemote::Normal()
{
    KESTREL_FORWARD(Normal());
}

bool CPlaybackRemote::RefreshPlay()
{
    KESTREL_FORWARD(RefreshPlay());
}

bool CPlaybackRemote::Snapshot()
{
    KESTREL_FORWARD(Snapshot());
}

bool CPlaybackRemote::StartClips(time_t shownTime)
{
    KESTREL_FORWARD(StartClips(shownTime));
}

bool CPlaybackRemote::SetDisplayRegion(float left, float top, float right, float bottom)
{
    KESTREL_FORWARD(SetDisplayRegion(left, top, right, bottom));
}
#undef KESTREL_FORWARD

bool CPlaybackRemote::OpenSound()
{
    CPlayStream& sound = m_player.GetPlayStream();
    if (!sound.OpenSound())
    {
        SetLastErrorCode(sound.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CPlaybackRemote::SetVolume(unsigned short volume)
{
    CPlayStream& sound = m_player.GetPlayStream();
    if (!sound.SetVolume(volume))
    {
        SetLastErrorCode(sound.GetLastErrorCode());
        return false;
    }
    return true;
}

int CPlaybackRemote::getPort() const
{
    return m_player.getPort();
}

bool CPlaybackRemote::IsPlaying()
{
    return m_player.IsPlayback();
}

// ---- Downloads ---------------------------------------------------------------------------------------
namespace {
// The downloader's record for the camera; false when the entry went away while it was read.
bool MakeDownloaderParam(std::unique_ptr<CStreamDownloaderParam>& param, const CHandle<CStream>& stream,
                         int32_t nvrUserID, uint32_t nvrChannelNo, bool pcNvr)
{
    try
    {
        const CHandle<CChannel> channel = stream->GetChannel();
        if (pcNvr)
        {
            auto* ex = new CStreamDownloaderParamEx();
            param.reset(ex);
            const tagDeviceData device = channel->GetHostDeviceData();
            ex->m_nDevicePort = device.Port;
            ex->m_strDeviceAddress = Limited(device.Address, sizeof(device.Address), 64);
            ex->m_strDeviceSerial = Limited(device.Identifier, sizeof(device.Identifier), 256);
        }
        else
        {
            param.reset(new CStreamDownloaderParam());
        }
        param->m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = channel->GetHostDeviceUserID();
        param->m_mapChannelNo[CPlaybackFile::FILE_DVR_CONTINUOUS] = static_cast<uint32_t>(channel->GetChannelNo());
        if (nvrUserID != -1)
        {
            param->m_mapUserID[CPlaybackFile::FILE_NVR_CONTINUOUS] = nvrUserID;
            param->m_mapChannelNo[CPlaybackFile::FILE_NVR_CONTINUOUS] = nvrChannelNo;
        }
        param->m_dwStreamLSH = stream->GetLSH();
        param->m_dwChannelLSH = channel->GetLSH();
        const tagGroupData group = stream->GetHostGroupData();
        param->m_strGroupName = Limited(group.Name, sizeof(group.Name), sizeof(group.Name));
        param->m_strStreamName = stream->GetName();
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}
}  // namespace

bool CPlaybackRemote::PrepareDownloader(const CHandle<CStream>& stream, uint32_t paramError)
{
    m_downloader.StopDownload(false);
    int nvrUserID = -1;
    unsigned nvrChannelNo = unsigned(-1);
    bool pcNvr = false;
    GetNVRInfo(nvrUserID, nvrChannelNo, pcNvr, stream);
    std::unique_ptr<CStreamDownloaderParam> param;
    if (!MakeDownloaderParam(param, stream, nvrUserID, nvrChannelNo, pcNvr))
    {
        SetLastErrorCode(Error(paramError));
        return false;
    }
    if (!m_downloader.SetParams(param.get()))
    {
        SetLastErrorCode(m_downloader.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CPlaybackRemote::StartDownload(std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& a,
                                    const std::vector<unsigned int>& b)
{
    const CHandle<CStream> stream = GetStream();
    if (stream.IsEmpty())
    {
        SetLastErrorCode(Error(ErrorCameraUnavailable));
        return false;
    }
    {
        OSAL_MutexGuard guard(m_mutex);
        if (m_deviceFiles.empty() && m_nvrFiles.empty())
        {
            SetLastErrorCode(Error(ErrorRefused));
            return false;
        }
    }
    if (!PrepareDownloader(stream, ErrorCameraUnavailable))
    {
        return false;
    }
    if (!m_downloader.Download(files, a, b))
    {
        SetLastErrorCode(m_downloader.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CPlaybackRemote::StartDownloadByTime(long from, long to)
{
    const CHandle<CStream> stream = GetStream();
    std::vector<CPlaybackFile*> all;
    {
        OSAL_MutexGuard guard(m_mutex);
        all = m_allFiles;
        if (stream.IsEmpty() || to <= from || from < 0 || (m_deviceFiles.empty() && m_nvrFiles.empty()))
        {
            SetLastErrorCode(Error(ErrorRefused));
            return false;
        }
    }
    if (!PrepareDownloader(stream, ErrorRefused))
    {
        return false;
    }
    if (!m_downloader.DownloadByTime(all, from, to))
    {
        SetLastErrorCode(m_downloader.GetLastErrorCode());
        return false;
    }
    return true;
}

void CPlaybackRemote::StopDownload()
{
    m_downloader.StopDownload(false);
}

void CPlaybackRemote::SetPassDeadline(unsigned milliseconds)
{
    m_findDevice.SetPassDeadline(milliseconds);
    m_findNVR.SetPassDeadline(milliseconds);
    m_findPCNVR.SetPassDeadline(milliseconds);
    m_findLabel.SetPassDeadline(milliseconds);
    m_findSmart.SetPassDeadline(milliseconds);
    m_findDates.SetPassDeadline(milliseconds);
}
}  // namespace Kestrel
