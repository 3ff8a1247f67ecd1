#include "PlaybackEvent.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "DeviceMgr.h"
#include "LogService.h"
#include "RemoteFindFile.h"
#include "Singleton.h"

namespace Kestrel {
namespace {
constexpr size_t kMotionFlags = 64;
constexpr size_t kAlarmInFlags = 160;
constexpr uint32_t kFlagChannels = 64;

uint64_t ClientCode(uint32_t code)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, code);
}

uint64_t SdkCode()
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
}

std::string TextOf(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}
}  // namespace

bool DecideEventStep(const std::vector<long>& fileBegins, const std::vector<long>& osdTimes,
                     std::vector<EventStepAction>& actions)
{
    const size_t n = fileBegins.size();
    actions.assign(n, EventStepAction::Keep);
    const auto shown = [&osdTimes](size_t i) { return i < osdTimes.size() ? osdTimes[i] : -1L; };
    bool playing = false;
    long slowest = -1;
    for (size_t i = 0; i < n; ++i)
    {
        if (fileBegins[i] == -1)
        {
            continue;
        }
        playing = true;
        const long o = shown(i);
        if (o != -1 && (slowest == -1 || o < slowest))
        {
            slowest = o;
        }
    }
    if (!playing)
    {
        return false;
    }
    // The windows are compared by the time they show, whichever event each plays: a window on a
    // later event is ahead by as much as its picture is, and waits just as long as the others
    // take to get there. A window without a picture yet plays until it shows one.
    for (size_t i = 0; i < n; ++i)
    {
        if (fileBegins[i] == -1)
        {
            continue;
        }
        const long o = shown(i);
        if (o == -1 || o - slowest <= 0)
        {
            actions[i] = EventStepAction::Resume;
        }
        else if (o - slowest >= 3)
        {
            actions[i] = EventStepAction::Pause;
        }
    }
    return true;
}

CPlaybackEvent::CPlaybackEvent()
    : m_players{CStreamPlayer(true), CStreamPlayer(true), CStreamPlayer(true), CStreamPlayer(true)}
{
    OSAL_SemCreate(&m_wake, 0);
}

CPlaybackEvent::~CPlaybackEvent()
{
    // First leave the device, so that no Update runs while the members go.
    if (CObservable* link = m_device.GetObservable())
    {
        UnregisterWith(link);
    }
    EndWorker();
    m_bRunning.store(false);
    DisableUsed(m_usedWindows.load());
    {
        OSAL_MutexGuard guard(m_eventMutex);
        ClearResults();
    }
    if (m_wake != nullptr)
    {
        OSAL_SemDestroy(m_wake);
    }
}

// ---- Searches ----------------------------------------------------------------------------------

void CPlaybackEvent::ObserveDevice(const CHandle<CDevice>& device)
{
    if (CObservable* link = m_device.GetObservable())
    {
        UnregisterWith(link);
    }
    m_device = device;
    if (CObservable* link = m_device.GetObservable())
    {
        RegisterWith(link);
    }
}

void CPlaybackEvent::ForgetPlayerLists()
{
    // The descriptors are about to go: no player may keep pointers to them.
    for (CStreamPlayer& player : m_players)
    {
        if (player.IsPlayback())
        {
            player.StopPlayback(false);
        }
        player.SetPlaybackFiles(std::vector<CPlaybackFile*>());
    }
}

void CPlaybackEvent::ClearResults()
{
    m_channelFiles.clear();
    for (CPlaybackFile* file : m_results)
    {
        delete file;
    }
    m_results.clear();
}

bool CPlaybackEvent::FindEventFiles(const CHandle<CChannel>& channel, long begin, long end)
{
    try
    {
        // Read pinned, and not across the login below: a login that removes channels waits for their pins.
        tagChannelData row;
        bool enabled = false;
        {
            const CHandle<CChannel>::CPin pinned = channel.Pin();
            row = pinned->GetChannelData();
            enabled = pinned->IsEnable();
        }
        if (row.ChannelType == CChannel::CHANNEL_ZERO)
        {
            return false;
        }
        OSAL_MutexGuard guard(m_eventMutex);
        // A running download still reads the descriptors a new search would replace.
        if (m_bRunning.load() || IsDownload())
        {
            SetLastErrorCode(ClientCode(kErrRefused));
            return false;
        }
        if (!enabled)
        {
            SetLastErrorCode(ClientCode(kErrChannelSearch));
            return false;
        }
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(row.DeviceLSH);
        ObserveDevice(device);
        long start = 0;
        if (!LoggedInDevice(device, start))
        {
            SetLastErrorCode(ClientCode(kErrChannelSearch));
            return false;
        }
        const long index = long(row.ChannelNo) - start;
        if (index < 0 || size_t(index) >= kMotionFlags)
        {
            SetLastErrorCode(ClientCode(kErrRefused));
            return false;
        }
        NET_KX_SEARCH_EVENT_PARAM parameter;
        std::memset(&parameter, 0, sizeof(parameter));
        parameter.wMajorType = 0;
        parameter.wMinorType = 0xFFFF;
        parameter.struStartTime = ToNetTime(begin);
        parameter.struEndTime = StopTimeFor(end);
        parameter.uSeniorParam.struMotionParam.byMotDetChanNo[index] = 1;
        return SearchPasses(parameter, device, begin, end);
    }
    catch (const CHandleException& e)
    {
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[FindEventFiles] the device was already deleted, the exception is ignored: %s", e.what());
        SetLastErrorCode(ClientCode(kErrChannelSearch));
        return false;
    }
}

bool CPlaybackEvent::FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long begin, long end)
{
    try
    {
        OSAL_MutexGuard guard(m_eventMutex);
        if (m_bRunning.load() || IsDownload())
        {
            SetLastErrorCode(ClientCode(kErrRefused));
            return false;
        }
        uint32_t number = 0;
        uint32_t deviceKey = 0;
        {
            // Read pinned, and not across the login below: a logout that drops the inputs waits for their pins.
            const CHandle<CAlarmIn>::CPin pinned = alarmIn.Pin();
            number = pinned->GetAlarmInNo();
            deviceKey = pinned->GetHostDeviceData().LSH;
        }
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(deviceKey);
        ObserveDevice(device);
        long start = 0;
        if (!LoggedInDevice(device, start))
        {
            SetLastErrorCode(ClientCode(kErrAlarmInSearch));
            return false;
        }
        if (number >= kAlarmInFlags)
        {
            SetLastErrorCode(ClientCode(kErrRefused));
            return false;
        }
        NET_KX_SEARCH_EVENT_PARAM parameter;
        std::memset(&parameter, 0, sizeof(parameter));
        parameter.wMajorType = 1;
        parameter.wMinorType = 0xFFFF;
        parameter.struStartTime = ToNetTime(begin);
        parameter.struEndTime = StopTimeFor(end);
        parameter.uSeniorParam.struAlarmParam.byAlarmInNo[number] = 1;
        return SearchPasses(parameter, device, begin, end);
    }
    catch (const CHandleException& e)
    {
        WriteLog(LOG_INF, __FILE__, __LINE__,
                 "[FindEventFiles] the device was already deleted, the exception is ignored: %s", e.what());
        OSAL_OutputDebug("[FindEventFiles] alarm input or device deleted: %s\n", e.what());
        SetLastErrorCode(ClientCode(kErrAlarmInSearch));
        return false;
    }
}

bool CPlaybackEvent::SearchPasses(NET_KX_SEARCH_EVENT_PARAM& parameter, const CHandle<CDevice>& device, long begin,
                                  long end)
{
    ClearResults();
    m_results.reserve(128);
    ForgetPlayerLists();
    bool any = false;
    long start = FromNetTime(parameter.struStartTime);
    for (;;)
    {
        std::vector<CPlaybackFile*> pass;
        size_t count = 0;
        const bool ok = FindEventFilesOnce(pass, count, parameter, device, begin, end);
        m_results.insert(m_results.end(), pass.begin(), pass.end());
        if (!ok)
        {
            break;
        }
        any = true;
        if (long(pass.size()) < long(kPassSize) - long(count) || m_results.empty())
        {
            break;
        }
        const long next = m_results.back()->m_tEnd;
        if (next <= start)
        {
            break;  // a device that does not move on would be asked for ever
        }
        start = next;
        parameter.struStartTime = ToNetTime(next);
    }
    return any;
}

bool CPlaybackEvent::FindEventFilesOnce(std::vector<CPlaybackFile*>& results, size_t& count,
                                        NET_KX_SEARCH_EVENT_PARAM& parameter, const CHandle<CDevice>& device,
                                        long begin, long end)
{
    results.clear();
    count = 0;
    int32_t user = -1;
    long first = 0;
    {
        // An empty pin throws, as the handle does: the caller reports a deleted device.
        const CHandle<CDevice>::CPin pinned = device.Pin();
        user = pinned->GetUserID();
        first = long(pinned->GetChannelStartNo());
    }
    const int32_t handle = NET_KX_FindFileByEvent(user, &parameter);
    if (handle == -1)
    {
        SetLastErrorCode(SdkCode());
        return false;
    }
    bool ok = true;
    const uint32_t passStart = OSAL_GetTimeTick();
    for (;;)
    {
        NET_KX_SEARCH_EVENT_RET event;
        std::memset(&event, 0, sizeof(event));
        const int32_t result = NET_KX_FindNextEvent(handle, &event);
        if (result != NET_KX_FIND_ITEM)
        {
            // A device still searching is asked again until the pass's deadline, which fails the
            // search as timed out; what came before a failure is kept.
            if (AskAgainWithinPass(result, passStart, m_passDeadlineMs.load(), *this, ok))
            {
                continue;
            }
            break;
        }
        long b = FromNetTime(event.struStartTime);
        const long e = FromNetTime(event.struEndTime);
        if (b < begin)
        {
            if (e <= begin)
            {
                continue;
            }
            b = begin;
            ++count;
        }
        if (e <= b)
        {
            ++count;  // zero length (or a reversed record): nothing to play
            continue;
        }
        if (b >= end)
        {
            ++count;  // past the end: the stop time sent may lie after it (StopTimeFor)
            continue;
        }
        CDVREventFile* file = new CDVREventFile(b, e);
        results.push_back(file);
        for (uint32_t i = 0; i < kFlagChannels; ++i)
        {
            if (event.byChan[i] == 1)
            {
                m_channelFiles[unsigned(long(i) + first)].push_back(file);
            }
        }
    }
    NET_KX_FindClose_V30(handle);
    return ok;
}

bool CPlaybackEvent::Clear()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (m_bRunning.load() || IsDownload())
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    ObserveDevice(CHandle<CDevice>());
    ForgetPlayerLists();
    ClearResults();
    m_channels.clear();
    m_usedWindows.store(0);
    m_windows.clear();
    m_strGroupName.clear();
    return true;
}

// ---- Channel set-up ----------------------------------------------------------------------------

bool CPlaybackEvent::DeviceUsable()
{
    long start = 0;
    return LoggedInDevice(m_device, start);
}

bool CPlaybackEvent::LoggedInDevice(const CHandle<CDevice>& device, long& start)
{
    // Pinned: a device deleted on another thread waits for these reads.
    const CHandle<CDevice>::CPin pinned = device.Pin();
    if (!pinned || !pinned->IsLogin())
    {
        return false;
    }
    start = long(pinned->GetChannelStartNo());
    return true;
}

bool CPlaybackEvent::SetPlayChannels(const std::vector<unsigned>& channels, const std::vector<void*>& windows,
                                     const std::vector<std::string>& cameraNames, const std::string& groupName)
{
    OSAL_MutexGuard guard(m_eventMutex);
    bool fits = DeviceUsable() && channels.size() <= kWindows && channels.size() == windows.size() &&
                channels.size() == cameraNames.size();
    for (size_t i = 0; fits && i < channels.size(); ++i)
    {
        fits = m_channelFiles.count(channels[i]) != 0;
    }
    if (!fits)
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    if (m_bRunning.load())
    {
        EndRunning();
    }
    try
    {
        m_channels.assign(channels.begin(), channels.end());
        m_usedWindows.store(m_channels.size());
        m_windows = windows;
        m_strGroupName = groupName;
        int32_t user = -1;
        std::vector<CHandle<CChannel>> targets;
        {
            const CHandle<CDevice>::CPin device = m_device.Pin();
            if (!device)
            {
                return false;
            }
            user = device->GetUserID();
            for (unsigned number : channels)
            {
                targets.push_back(device->GetChannelByChanNo(int32_t(number)));
            }
        }
        for (size_t i = 0; i < channels.size(); ++i)
        {
            uint32_t key = 0;
            {
                const CHandle<CChannel>::CPin channel = targets[i].Pin();
                if (!channel)
                {
                    continue;
                }
                key = channel->GetLSH();
            }
            m_players[i].StopPlayback(false);
            m_downloaders[i].StopDownload(false);
            auto* param =
                new CStreamPlayerParam(windows[i], user, channels[i], uint32_t(-1), key, groupName, cameraNames[i]);
            if (!m_players[i].SetParams(param))
            {
                delete param;
            }
            m_players[i].SetPlaybackFiles(m_channelFiles[channels[i]]);
            CStreamDownloaderParam downloads;
            downloads.m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = user;
            downloads.m_mapChannelNo[CPlaybackFile::FILE_DVR_CONTINUOUS] = channels[i];
            downloads.m_dwStreamLSH = uint32_t(-1);
            downloads.m_dwChannelLSH = key;
            downloads.m_strGroupName = groupName;
            downloads.m_strStreamName = cameraNames[i];
            m_downloaders[i].SetParams(&downloads);
        }
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackEvent::SwitchChannel(unsigned long window, unsigned channel, const std::string& cameraName)
{
    OSAL_MutexGuard guard(m_eventMutex);
    try
    {
        CHandle<CChannel> target;
        int32_t user = -1;
        if (!m_channels.empty() && window < Used())
        {
            if (const CHandle<CDevice>::CPin device = m_device.Pin())
            {
                target = device->GetChannelByChanNo(int32_t(channel));
                user = device->GetUserID();
            }
        }
        if (target.IsEmpty())
        {
            SetLastErrorCode(ClientCode(kErrRefused));
            return false;
        }
        CStreamPlayer& player = m_players[window];
        const int speed = player.GetSpeed();
        m_channels[window] = channel;
        player.StopPlayback(false);
        m_downloaders[window].StopDownload(false);
        const uint32_t key = target->GetLSH();
        auto* param =
            new CStreamPlayerParam(m_windows[window], user, channel, uint32_t(-1), key, std::string(), cameraName);
        if (!player.SetParams(param))
        {
            delete param;
        }
        auto files = m_channelFiles.find(channel);
        const std::vector<CPlaybackFile*> list =
            files != m_channelFiles.end() ? files->second : std::vector<CPlaybackFile*>();
        player.SetPlaybackFiles(list);
        if (m_bRunning.load())
        {
            const long t = CurFileBegTimeLocked();
            int position = -1;
            for (size_t i = 0; i < list.size(); ++i)
            {
                if (list[i]->m_tBegin == t)
                {
                    position = int(i);
                    break;
                }
            }
            if (position == -1)
            {
                SetLastErrorCode(ClientCode(kErrNoJoinEvent));
                return false;
            }
            const time_t o = OSDTimeLocked();
            if (o == -1)
            {
                SetLastErrorCode(ClientCode(kErrNoJoinTime));
                return false;
            }
            if (!player.StartPlayback(position, long(o)))
            {
                SetLastErrorCode(player.GetLastErrorCode());
            }
            else if (m_bPaused.load())
            {
                player.Pause(true);
            }
            else if (speed != 0)
            {
                player.SetSpeedTo(speed);
            }
        }
        CStreamDownloaderParam downloads;
        downloads.m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = user;
        downloads.m_mapChannelNo[CPlaybackFile::FILE_DVR_CONTINUOUS] = channel;
        downloads.m_dwStreamLSH = uint32_t(-1);
        downloads.m_dwChannelLSH = key;
        downloads.m_strStreamName = cameraName;
        m_downloaders[window].SetParams(&downloads);
        return true;
    }
    catch (const CHandleException&)
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
}

// ---- Playback ----------------------------------------------------------------------------------

bool CPlaybackEvent::StartWorker()
{
    if (m_bManualStep.load())
    {
        return true;
    }
    OSAL_MutexGuard guard(m_threadMutex);
    return CBaseThread::IsRunning() || BeginThread();
}

void CPlaybackEvent::EndWorker()
{
    OSAL_MutexGuard guard(m_threadMutex);
    if (m_wake != nullptr)
    {
        OSAL_SemPost(m_wake);
    }
    EndThread();
    while (m_wake != nullptr && OSAL_SemTimedWait(m_wake, 0) == 0)
    {
    }
}

void CPlaybackEvent::EndRunning()
{
    EndWorker();
    m_bRunning.store(false);
    for (size_t i = 0; i < Used(); ++i)
    {
        m_players[i].StopPlayback(false);
    }
    m_bPaused.store(false);
}

bool CPlaybackEvent::StartPlayback(long time)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (m_channels.empty())
    {
        if (!DeviceUsable())
        {
            SetLastErrorCode(ClientCode(kErrRefused));
        }
        return false;
    }
    bool started = false;
    for (size_t i = 0; i < Used(); ++i)
    {
        if (m_players[i].StartPlayback(time))
        {
            started = true;
        }
        else
        {
            SetLastErrorCode(m_players[i].GetLastErrorCode());
        }
    }
    m_bPaused.store(false);
    if (started && StartWorker())
    {
        m_bRunning.store(true);
        return true;
    }
    if (m_bRunning.load() || CBaseThread::IsRunning())
    {
        EndWorker();
        m_bRunning.store(false);
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        m_players[i].StopPlayback(false);
    }
    m_bPaused.store(false);
    return false;
}

bool CPlaybackEvent::SetPlaybackTime(long time)
{
    OSAL_MutexGuard guard(m_eventMutex);
    for (size_t i = 0; i < Used(); ++i)
    {
        m_players[i].SetPlaybackTime(time);
    }
    m_bPaused.store(false);
    return true;
}

void CPlaybackEvent::StopPlayback()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!m_bRunning.load())
    {
        return;
    }
    EndRunning();
}

bool CPlaybackEvent::Pause(bool pause)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!m_bRunning.load())
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        m_players[i].Pause(pause);
    }
    m_bPaused.store(pause);
    return true;
}

bool CPlaybackEvent::Frame()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!m_bRunning.load())
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        m_players[i].Frame();
    }
    m_bPaused.store(true);
    return true;
}

bool CPlaybackEvent::Fast()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!m_bRunning.load())
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        if (!m_players[i].Fast())
        {
            SetLastErrorCode(ClientCode(kErrRefused));
        }
    }
    return true;
}

bool CPlaybackEvent::Slow()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!m_bRunning.load())
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        if (!m_players[i].Slow())
        {
            SetLastErrorCode(ClientCode(kErrRefused));
        }
    }
    return true;
}

bool CPlaybackEvent::SetSpeedTo(int step)
{
    OSAL_MutexGuard guard(m_eventMutex);
    for (size_t i = 0; i < Used(); ++i)
    {
        if (m_players[i].SetSpeedTo(step) == 0)
        {
            SetLastErrorCode(ClientCode(kErrRefused));
        }
    }
    return true;
}

bool CPlaybackEvent::Normal()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!m_bRunning.load())
    {
        return false;
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        m_players[i].Normal();
    }
    m_bPaused.store(false);
    return true;
}

time_t CPlaybackEvent::OSDTimeLocked()
{
    time_t smallest = -1;
    for (size_t i = 0; i < Used(); ++i)
    {
        const time_t o = m_players[i].GetOSDTime();
        if (o != -1 && (smallest == -1 || o < smallest))
        {
            smallest = o;
        }
    }
    return smallest;
}

time_t CPlaybackEvent::GetOSDTime()
{
    OSAL_MutexGuard guard(m_eventMutex);
    return OSDTimeLocked();
}

long CPlaybackEvent::CurFileBegTimeLocked()
{
    long smallest = LONG_MAX;
    bool any = false;
    for (size_t i = 0; i < Used(); ++i)
    {
        if (CPlaybackFile* file = m_players[i].GetCurPlayFile())
        {
            smallest = any ? std::min(smallest, file->m_tBegin) : file->m_tBegin;
            any = true;
        }
    }
    return any ? smallest : long(INT32_MAX);
}

long CPlaybackEvent::GetCurFileBegTime()
{
    OSAL_MutexGuard guard(m_eventMutex);
    return CurFileBegTimeLocked();
}

// ---- Per-window operations ---------------------------------------------------------------------

bool CPlaybackEvent::Snapshot(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (window >= Used())
    {
        return false;
    }
    if (!m_players[window].Snapshot())
    {
        SetLastErrorCode(m_players[window].GetLastErrorCode());
        return false;
    }
    return true;
}

std::string CPlaybackEvent::GetLastSnapshotPath(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (window >= kWindows)
    {
        return std::string();
    }
    const tagSnapshotFileData& shot = m_players[window].GetLastSnapshot();
    return TextOf(shot.FilePath, sizeof(shot.FilePath));
}

std::string CPlaybackEvent::GetLastClipsPath(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (window >= kWindows)
    {
        return std::string();
    }
    const tagClipFileData& clip = m_players[window].GetLastClip();
    return TextOf(clip.FilePath, sizeof(clip.FilePath));
}

bool CPlaybackEvent::StartClips(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (window >= Used())
    {
        SetLastErrorCode(ClientCode(kErrRefused));
        return false;
    }
    if (!m_players[window].StartClips())
    {
        SetLastErrorCode(m_players[window].GetLastErrorCode());
        return false;
    }
    return true;
}

void CPlaybackEvent::StopClips(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (window < kWindows)
    {
        m_players[window].StopClips();
    }
}

bool CPlaybackEvent::IsClips(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    return window < kWindows && m_players[window].IsClipping();
}

bool CPlaybackEvent::IsDownload()
{
    OSAL_MutexGuard guard(m_eventMutex);
    for (size_t i = 0; i < Used(); ++i)
    {
        if (m_downloaders[i].IsDownloading())
        {
            return true;
        }
    }
    return false;
}

void CPlaybackEvent::StopDownload()
{
    OSAL_MutexGuard guard(m_eventMutex);
    if (!IsDownload())
    {
        return;
    }
    for (size_t i = 0; i < Used(); ++i)
    {
        m_downloaders[i].StopDownload(false);
    }
}

CStreamPlayer* CPlaybackEvent::GetStreamPlayer(unsigned long window)
{
    return window < kWindows ? &m_players[window] : nullptr;
}

CStreamDownloader* CPlaybackEvent::GetStreamDownloader(unsigned long window)
{
    OSAL_MutexGuard guard(m_eventMutex);
    return window < Used() ? &m_downloaders[window] : nullptr;
}

void CPlaybackEvent::DisableUsed(size_t used, CStreamDownloader::FailureCause cause)
{
    for (size_t i = 0; i < used && i < kWindows; ++i)
    {
        m_players[i].Disable();
        m_downloaders[i].Disable(cause);
    }
}

void CPlaybackEvent::Disable()
{
    OSAL_MutexGuard guard(m_eventMutex);
    EndWorker();
    m_bRunning.store(false);
    DisableUsed(Used());
}

void CPlaybackEvent::Update()
{
    bool stop = true;
    // A device that can no longer be pinned was deleted.
    CStreamDownloader::FailureCause cause = CStreamDownloader::FailureCause::DeviceDeleted;
    if (const CHandle<CDevice>::CPin device = m_device.Pin())
    {
        const int32_t state = device->GetState();
        stop = state == CObservableDevice::STATE_LOGOUT_BEGIN || state == CObservableDevice::STATE_LOGOUT;
        cause = CStreamDownloader::FailureCause::DeviceLoggedOut;
    }
    if (!stop)
    {
        return;
    }
    EndWorker();
    m_bRunning.store(false);
    DisableUsed(m_usedWindows.load(), cause);
}

// ---- Keeping the windows in step ---------------------------------------------------------------

int CPlaybackEvent::Step()
{
    // Only tried, so that an owner holding the lock while it ends the worker is never waited for.
    while (!m_eventMutex.TryLock())
    {
        if (IsStopRequested())
        {
            return -1;
        }
        OSAL_SemTimedWait(m_wake, 2);
    }
    struct Unlock
    {
        OSAL_Mutex& mutex;
        ~Unlock() { mutex.Unlock(); }
    } unlock{m_eventMutex};

    if (m_bPaused.load())
    {
        return kPausedMs;
    }
    if (m_channels.empty())
    {
        m_bRunning.store(false);
        m_bPaused.store(false);
        return -1;
    }
    const size_t used = Used();
    std::vector<long> begins(used, -1);
    std::vector<long> osd(used, -1);
    for (size_t i = 0; i < used; ++i)
    {
        if (CPlaybackFile* file = m_players[i].GetCurPlayFile())
        {
            begins[i] = file->m_tBegin;
        }
    }
    for (size_t i = 0; i < used; ++i)
    {
        if (begins[i] != -1)
        {
            osd[i] = long(m_players[i].GetOSDTime());
        }
    }
    std::vector<EventStepAction> actions;
    if (!DecideEventStep(begins, osd, actions))
    {
        m_bRunning.store(false);
        m_bPaused.store(false);
        return -1;
    }
    for (size_t i = 0; i < used; ++i)
    {
        if (actions[i] == EventStepAction::Pause)
        {
            m_players[i].Pause(true);
        }
        else if (actions[i] == EventStepAction::Resume)
        {
            m_players[i].Pause(false);
        }
    }
    return kStepMs;
}

bool CPlaybackEvent::Run()
{
    const int sleep = Step();
    if (sleep < 0)
    {
        return false;
    }
    OSAL_SemTimedWait(m_wake, unsigned(sleep));
    return !IsStopRequested();
}

bool CPlaybackEvent::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CPlaybackEvent] synchronising thread starts");
    return true;
}

void CPlaybackEvent::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CPlaybackEvent] synchronising thread ends");
}
}  // namespace Kestrel
