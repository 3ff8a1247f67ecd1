#pragma once
// Event search and event playback: finds the recordings that motion on one channel, or one alarm
// input, caused on a device within a time range (one CDVREventFile per event, also listed under
// every channel that recorded it), plays the events of up to four of those channels in four
// windows and keeps the windows in step, and gives each window a downloader, snapshots and clips.
//
// Threads: the screen's search thread calls FindEventFiles; the user interface thread calls the
// rest; the worker (Run) keeps the windows in step; the players and downloaders have their own
// threads. m_eventMutex (re-entrant) guards the results, the channel map, the channel set-up and
// the per-window operations, and is held for a whole search and for each worker cycle (the worker
// only tries it, so an owner holding it can end the worker). m_threadMutex serialises starting and
// ending the worker between the owner and Update. Update runs on the device's notifying thread and
// takes no lock of this object (a search registers with the device under m_eventMutex): it reads
// m_device under the handle's own lock and the atomic m_usedWindows. The device is pinned (Handle.h)
// only while it is read, never across a search or a player call. Players notify their pause and
// resume (8, 9) from the worker's thread; an observer of a player must not call back into this
// object from its Update.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "BaseThread.h"
#include "Channel.h"
#include "Device.h"
#include "Error.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "Observer.h"
#include "PlaybackFile.h"
#include "RemoteFindFile.h"
#include "StreamDownloader.h"
#include "StreamPlayer.h"
#include "osal.h"

namespace Kestrel {
// What one step of the synchronisation does with one player.
enum class EventStepAction
{
    Keep,    // no change (no file, or 1 or 2 seconds ahead)
    Pause,   // its picture is 3 s or more ahead of the slowest one, on its event or a later one
    Resume,  // the slowest, or no picture yet
};

// One step's decisions from each player's event begin (-1: none) and OSD time (-1: none): the
// players with a file are compared by the time their pictures show, whatever event each plays,
// so that the windows show one time and a window on a later event waits only as long as the
// others take to reach its picture. False when no player plays a file (the synchronisation ends).
bool DecideEventStep(const std::vector<long>& fileBegins, const std::vector<long>& osdTimes,
                     std::vector<EventStepAction>& actions);

class CPlaybackEvent : public CObserver, public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr uint32_t kErrRefused = 0;
    static constexpr uint32_t kErrNoJoinEvent = 6;
    static constexpr uint32_t kErrNoJoinTime = 8;
    static constexpr uint32_t kErrChannelSearch = 19;
    static constexpr uint32_t kErrAlarmInSearch = 21;
    static constexpr size_t kWindows = 4;
    static constexpr size_t kPassSize = 4000;
    static constexpr int kStepMs = 500;
    static constexpr int kPausedMs = 40;

    typedef std::map<unsigned, std::vector<CPlaybackFile*>> ChannelFiles;

    CPlaybackEvent();
    // Ends the worker and disables every used player and downloader.
    ~CPlaybackEvent() override;
    CPlaybackEvent(const CPlaybackEvent&) = delete;
    CPlaybackEvent& operator=(const CPlaybackEvent&) = delete;

    // Searches (the search thread); refused while running.
    bool FindEventFiles(const CHandle<CChannel>& channel, long begin, long end);
    bool FindEventFiles(const CHandle<CAlarmIn>& alarmIn, long begin, long end);
    bool Clear();

    // The screen reads these after a search (never while one runs).
    const std::vector<CPlaybackFile*>& GetResults() const { return m_results; }
    const ChannelFiles& GetChannelFiles() const { return m_channelFiles; }

    bool SetPlayChannels(const std::vector<unsigned>& channels, const std::vector<void*>& windows,
                         const std::vector<std::string>& cameraNames, const std::string& groupName);
    bool SwitchChannel(unsigned long window, unsigned channel, const std::string& cameraName);

    bool StartPlayback(long time);
    bool SetPlaybackTime(long time);
    void StopPlayback();

    bool Pause(bool pause);
    bool Frame();
    bool Fast();
    bool Slow();
    bool SetSpeedTo(int step);
    bool Normal();

    time_t GetOSDTime();
    long GetCurFileBegTime();

    bool Snapshot(unsigned long window);
    std::string GetLastSnapshotPath(unsigned long window);
    std::string GetLastClipsPath(unsigned long window);
    bool StartClips(unsigned long window);
    void StopClips(unsigned long window);
    bool IsClips(unsigned long window);

    bool IsDownload();
    void StopDownload();

    CStreamPlayer* GetStreamPlayer(unsigned long window);
    CStreamDownloader* GetStreamDownloader(unsigned long window);

    void Disable();

    bool IsPlaybackRunning() const { return m_bRunning.load(); }
    bool IsPaused() const { return m_bPaused.load(); }

    // Observer of the device of the last search.
    void Update() override;

    // One cycle of the synchronisation: the milliseconds the worker then sleeps (500, or 40 while
    // paused), or -1 when the synchronisation ended. With manual stepping on, StartPlayback does
    // not start the worker and tests call Step themselves.
    int Step();
    void SetManualStep(bool manual) { m_bManualStep.store(manual); }
    // How long one search pass waits for a device that is still searching (30 s by default).
    void SetPassDeadline(unsigned milliseconds) { m_passDeadlineMs.store(milliseconds); }

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

private:
    // One pass of the device's event search; false when the SDK refused it.
    bool FindEventFilesOnce(std::vector<CPlaybackFile*>& results, size_t& count, NET_KX_SEARCH_EVENT_PARAM& parameter,
                            const CHandle<CDevice>& device, long begin, long end);
    // The passes of a search of [begin, end] from the parameter's start; false when none succeeded.
    bool SearchPasses(NET_KX_SEARCH_EVENT_PARAM& parameter, const CHandle<CDevice>& device, long begin, long end);
    void ObserveDevice(const CHandle<CDevice>& device);
    // With the device pinned: whether it is logged in, and its first channel number.
    static bool LoggedInDevice(const CHandle<CDevice>& device, long& start);
    void ClearResults();
    // Stops any player still playing the last search's events and empties every player's list.
    void ForgetPlayerLists();
    bool DeviceUsable();
    size_t Used() const { return m_channels.size(); }
    bool StartWorker();
    void EndWorker();
    // Ends the worker and stops every used player (the running state is left).
    void EndRunning();
    // cause: why the downloads that run end (CStreamDownloader::Disable).
    void DisableUsed(size_t used, CStreamDownloader::FailureCause cause = CStreamDownloader::FailureCause::Unknown);
    long CurFileBegTimeLocked();
    time_t OSDTimeLocked();

    CHandle<CDevice> m_device;
    std::vector<CPlaybackFile*> m_results;
    ChannelFiles m_channelFiles;
    CStreamPlayer m_players[kWindows];
    CStreamDownloader m_downloaders[kWindows];
    std::string m_strGroupName;
    std::vector<uint32_t> m_channels;
    std::vector<void*> m_windows;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<size_t> m_usedWindows{0};  // m_channels.size(), for Update
    std::atomic<bool> m_bManualStep{false};
    std::atomic<unsigned> m_passDeadlineMs{CRemoteFindFile::kDefaultPassDeadlineMs};
    OSAL_Mutex m_eventMutex{OSAL_MUTEX_RECURSIVE};
    OSAL_Mutex m_threadMutex{OSAL_MUTEX_RECURSIVE};
    OSAL_SEM_HANDLE m_wake = nullptr;  // posted to cut the worker's sleep short
};
}  // namespace Kestrel
