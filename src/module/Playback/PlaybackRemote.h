#pragma once
// Remote playback of one camera entry: searches the camera's recordings on its own device and on
// the NVR that records it (merged by begin time), plays them through one mixed player into a
// window, downloads them, finds the days that hold recordings, manages the device's record labels
// and runs the motion search with next / previous hit. What happens to the player and the
// downloader is passed on as one numbered state stream.
//
// Threads: the operations come from the owner's threads (the playback page, its search workers,
// a day-check thread). m_mutex guards the record search, the three file lists, Disable and the
// motion-hit navigation; m_findMutex guards the label finder, the motion finder and the size
// estimate; m_datesMutex guards the day finder only. The day search, IsFilesExisted, StartPlayback
// and the downloads take neither of the first two (StartPlayback and the downloads take m_mutex
// only to copy the lists). m_streamMutex guards m_stream alone (held only to copy or replace it):
// SetStream may come from a window's thread while a search thread reads the entry; every operation
// works on the copy it took when it began. SetStream is called from one thread at a time.
// Update runs on the player's, the downloader's or the SDK's thread inside their notification,
// and on any thread that changes the camera entry; it tells its subject by the thread id the
// notifier stores for the notification in progress. Every notification of this object carries
// the notifying thread's id; an observer must not call back into a notification of this object.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Error.h"
#include "Handle.h"
#include "ObservableState.h"
#include "Observer.h"
#include "PlaybackFile.h"
#include "RemoteFindFile.h"
#include "Stream.h"
#include "StreamDownloader.h"
#include "StreamPlayer.h"
#include "osal.h"

namespace Kestrel {
class CObservablePlaybackRemote : public CSerialStateObservable<int32_t, true>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_PLAY_START = 1,
        STATE_PLAY_CHANGED = 2,
        STATE_PLAY_STOP = 5,
        STATE_PLAY_END = 6,
        STATE_PLAY_EXCEPTION = 7,
        STATE_PAUSE = 8,
        STATE_RESUME = 9,
        STATE_FAST = 10,
        STATE_SLOW = 11,
        STATE_FRAME = 12,
        STATE_NORMAL = 13,
        STATE_CLIP_START = 14,
        STATE_CLIP_STOP = 15,
        STATE_CLIP_SAVED = 16,
        STATE_CLIP_FAILED = 17,
        STATE_SOUND_OPENED = 18,
        STATE_SOUND_CLOSED = 19,
        STATE_VOLUME_CHANGED = 20,
        STATE_DOWNLOAD_START = 21,
        STATE_DOWNLOAD_STOP = 22,
        STATE_DOWNLOAD_FINISH = 23,
        STATE_DOWNLOAD_EXCEPTION = 24,
        STATE_DOWNLOAD_FILE_START = 25,
        STATE_DOWNLOAD_FILE_FINISH = 26,
        STATE_FILES_DROPPED = 28,
        STATE_DECODE_FAILED = 29,  // the player's StateDecodeFailed
    };

    // The value of the notification in progress (state 24: the downloader's value); -1 outside.
    uint32_t GetValue() const { return m_value.load(std::memory_order_relaxed); }
    // The notifier's data: the notifying thread's id; null outside notifications.
    void* GetData() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(GetNotifyThreadId())); }

    void NotifyObservers(StateType state) { CSerialStateObservable<int32_t, true>::NotifyObservers(state); }
    void NotifyObservers(StateType state, uint32_t value)
    {
        NotifyWith(
            state, [&] { m_value.store(value, std::memory_order_relaxed); },
            [&] { m_value.store(uint32_t(-1), std::memory_order_relaxed); });
    }

private:
    std::atomic<uint32_t> m_value{uint32_t(-1)};
};

class CPlaybackRemote : public CObservablePlaybackRemote, public CObserver, public CBaseErrorCode
{
public:
    enum ErrorCode : uint32_t
    {
        ErrorRefused = 0,
        ErrorCameraUnavailable = 2,
        ErrorDeviceLookup = 3,
        ErrorNVRLookup = 4,
        ErrorNoPlayFiles = 6,
        ErrorInsertLabel = 24,
        ErrorNoSmartFile = 26,
    };
    // Seconds a motion hit must lie beyond the picture time to count as the next or previous one.
    static constexpr long kSmartMargin = 5;

    CPlaybackRemote();
    // Disable, then the finders (with every descriptor they made), the downloader and the player go.
    ~CPlaybackRemote() override;
    CPlaybackRemote(const CPlaybackRemote&) = delete;
    CPlaybackRemote& operator=(const CPlaybackRemote&) = delete;

    // Binding. Rebinding drops the found files (state 28); a zero channel leaves it unbound.
    void SetStream(const CHandle<CStream>& stream);
    CHandle<CStream> GetStream() const;
    bool IsEnable() const;
    // Stops the player and the downloader (its download ends with the exception state, told with
    // the cause) and drops the found files.
    void Disable(CStreamDownloader::FailureCause cause = CStreamDownloader::FailureCause::Unknown);
    void Update() override;

    // Searches; false with the last error set.
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, long begin, long end, int fileType,
                         LockedType::Type locked, const std::string& cardNo);
    void GetFindRecordCondition(long& begin, long& end, int& fileType, LockedType::Type& locked, std::string& cardNo);
    // The local midnights of the days from the day of begin to the day of end that hold recordings on
    // the camera's device and on the NVR that records it. False, with the last error set, when the
    // camera is unusable or the device (its channel disabled or offline) or the NVR could not be
    // searched; the days found on the other are kept.
    bool FindFileExistedDates(std::vector<long>& dates, long begin, long end, int fileType, LockedType::Type locked,
                              const std::string& cardNo);
    bool IsFilesExisted(long day, int fileType, LockedType::Type locked, const std::string& cardNo);
    bool FindLabelFiles(std::vector<CPlaybackFile*>& files, long begin, long end, const std::string& labelName);
    // The same two searches giving copies made while the search's lock is still held: the finders'
    // descriptors go with the next search from any thread (or a label change), the copies do not.
    bool FindRocordFileCopies(std::vector<std::shared_ptr<CPlaybackFile>>& copies, long begin, long end, int fileType,
                              LockedType::Type locked, const std::string& cardNo);
    bool FindLabelFileCopies(std::vector<std::shared_ptr<CPlaybackFile>>& copies, long begin, long end,
                             const std::string& labelName);
    // Copies of the current tag list: the last tag search's, with the tags added and without those
    // deleted through this object since, in time order.
    void GetLabelFileCopies(std::vector<std::shared_ptr<CPlaybackFile>>& copies);
    CPlaybackFile* InsertLabelFile(const std::string& name);
    bool ModifyLabelFile(const std::string& name, long time);
    bool DeleteLabelFiles(long time);
    bool FindSmartFiles(std::vector<CPlaybackFile*>& files, long begin, long end, const unsigned char (&mask)[64][96],
                        int sensitivity);
    uint64_t CalculateTotalSize(long from, long to);

    // Playback through the mixed player; false with the player's last error copied.
    bool StartPlayback(void* hWnd, long time);
    void StopPlayback();
    bool SetPlaybackTime(long time);
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool Frame();
    bool Normal();
    bool RefreshPlay();
    bool Snapshot();
    // shownTime: the picture time the window shows (-1 none), as the player's StartClips.
    bool StartClips(time_t shownTime = -1);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool OpenSound();
    bool SetVolume(unsigned short volume);
    int getPort() const;
    // Whether the mixed player has a current file in either of its lists.
    bool IsPlaying();
    // The player itself, for callers that drive several playbacks in step (picture time, pause,
    // speed step, frame); its failures are copied here with CopyPlayerError.
    CMixStreamPlayerEx& GetPlayer() { return m_player; }
    const CMixStreamPlayerEx& GetPlayer() const { return m_player; }
    void CopyPlayerError() { SetLastErrorCode(m_player.GetLastErrorCode()); }

    // Motion-hit navigation: the time moved to, or -1.
    long PlaybackToNextSmartFile();
    long PlaybackToPrevSmartFile();
    bool HasNextSmartFile(long osdTime);
    bool HasPrevSmartFile(long osdTime);

    // Downloads; a and b are the downloader's per-file resume lists, passed on unchanged.
    bool StartDownload(std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& a,
                       const std::vector<unsigned int>& b);
    bool StartDownloadByTime(long from, long to);
    void StopDownload();
    CStreamDownloader& GetDownloader() { return m_downloader; }
    const CStreamDownloader& GetDownloader() const { return m_downloader; }

    // The NVR that records the camera and the camera's channel number there.
    static bool GetNVRInfo(int& nvrUserID, unsigned& nvrChannelNo, bool& bPCNVR, const CHandle<CStream>& stream);

    // Shorter waits for tests: the finders' pass deadline.
    void SetPassDeadline(unsigned milliseconds);

private:
    static uint64_t Error(uint32_t code) { return CErrorMgr::CreateErrorCode(3, 0, code); }
    // Disable's work under m_mutex; true when found files were dropped.
    bool DropLocked(CStreamDownloader::FailureCause cause);
    bool FindLabelFilesLocked(std::vector<CPlaybackFile*>& files, long begin, long end, const std::string& labelName);
    void ClearLists();
    // Stops a running download and gives the downloader the camera's parameters; on failure sets the
    // last error (paramError when the camera's parameters cannot be read) and returns false.
    bool PrepareDownloader(const CHandle<CStream>& stream, uint32_t paramError);

    CMixStreamPlayerEx m_player{true};
    CStreamDownloader m_downloader;
    CHandle<CStream> m_stream;  // m_streamMutex; read through GetStream
    mutable std::mutex m_streamMutex;
    std::atomic<int32_t> m_lNVRUserID{-1};
    std::atomic<uint32_t> m_dwNVRChannelNo{uint32_t(-1)};
    std::atomic<bool> m_bPCNVR{false};
    std::vector<CPlaybackFile*> m_deviceFiles;  // m_mutex
    std::vector<CPlaybackFile*> m_nvrFiles;     // m_mutex
    std::vector<CPlaybackFile*> m_allFiles;     // m_mutex
    CRemoteFindFile m_findDevice;               // m_mutex
    CRemoteFindFile m_findNVR;                  // m_mutex
    CRemoteFindFile m_findPCNVR;                // m_mutex
    CRemoteFindLabelFile m_findLabel;           // m_findMutex
    CRemoteFindSmartFile m_findSmart;           // m_findMutex
    std::vector<CPlaybackFile*> m_smartFiles;   // the hits; written under both mutexes, read under m_mutex
    CRemoteFindFileDatas m_findDates;           // m_datesMutex
    long m_tFindBegin = 0;                      // m_mutex
    long m_tFindEnd = 0;
    int m_nFindFileType = 255;
    LockedType::Type m_nFindLocked = LockedType::ALL;
    std::string m_strFindCardNo;
    OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
    OSAL_Mutex m_findMutex;
    OSAL_Mutex m_datesMutex;  // the day finder alone: the day searches come from more than one thread
};
}  // namespace Kestrel
