#pragma once
// One live-preview pane: shows one camera's shared live stream in one window through its own
// player, records it locally, takes snapshots, and reports what happens as numbered states. The
// derived classes decide the camera (CPreviewStream, CPreviewChannel).
//
// Threads:
// - the owner's thread (GUI, a preview worker, a cycle thread) starts, stops, switches, shows and
//   hides, snapshots and records;
// - the shared stream's data thread calls InputData (while the stream holds its data mutex);
// - the stream's worker, the sound change and the recorder's library thread call Update, and the
//   pane notifies its own observers on that same thread.
// Locks: m_mutexStartStop (re-entrant) makes each StartPreview and StopPreview of the pane whole,
// request building and state notifications included, so that two threads starting one pane take
// one stream between them. m_mutex (re-entrant) serialises the take with the derived class's own
// release and retake (Update); it is not held while the derived class builds the request nor while
// observers are notified; InputData never takes it.
// m_mutexPlayer (re-entrant) serialises every open, close and display change of the player with
// the data thread that feeds it, so the player is never closed or re-opened under the feeding
// thread; it is never held while the take is released. Lock order: m_mutexStartStop, then m_mutex,
// then the stream's locks; the data thread holds the stream's data mutex, then m_mutexPlayer.
// m_mutexRequest is innermost: the stream's worker reads the kept request under its data mutex.
// Observers must not start or stop this pane's take from inside Update.

#include <atomic>
#include <cstdint>
#include <string>

#include "Error.h"
#include "FileDataProcess.h"
#include "ObservableState.h"
#include "Observer.h"
#include "PlayStream.h"
#include "RealStream.h"
#include "Record.h"
#include "osal.h"

namespace Kestrel {
class CObservablePreview : public CSerialStateObservable<int32_t>
{
public:
    enum StateType
    {
        STATE_PREVIEW_STARTED = 1,
        STATE_PREVIEW_STOPPED = 2,
        STATE_RECORD_STARTED = 3,
        STATE_RECORD_STOPPED = 4,
        STATE_CLIP_REGISTERED = 5,
        STATE_DISK_FULL = 6,
        STATE_STREAM_CONNECTED = 7,
        STATE_STREAM_FAILED = 8,
        STATE_SOUND_OPENED = 9,
        STATE_SOUND_CLOSED = 10,
        STATE_VOLUME_CHANGED = 11,
        STATE_STREAM_REFUSED = 12,  // still lost: the device refused the login again, for a new reason
    };

    // The data word of the notification in progress (the notifying thread's id); null outside.
    void* GetData() const { return m_data.load(); }
    void NotifyObservers(int32_t state, void* data);

private:
    std::atomic<void*> m_data{nullptr};
};

struct PreviewSnapshotParam
{
    int iUserID = 0;
    unsigned uChannelNo = 0;
    unsigned uChannelLSH = 0;
    unsigned uStreamLSH = 0;
    std::string strCameraName;
    std::string strGroupName;
};

struct PreviewRecordParam
{
    std::string strDeviceAddr;
    uint16_t wDevicePort = 0;
    int iChannelNo = -1;
    int iStreamLSH = -1;
    int iSMSLSH = -1;
    int iChannelLSH = -1;
};

class CBasePreview : public CObservablePreview, public CObserver, public CRealStreamImpl, public CBaseErrorCode
{
public:
    // Client error numbers of the pane (main module 4, source 0).
    static constexpr uint32_t kErrorNoTarget = 1;
    static constexpr uint32_t kErrorChannelUnavailable = 24;
    static constexpr uint32_t kErrorDrawRefused = 25;
    // How long a pane that goes away waits for its last recorded file to be reported.
    static constexpr unsigned kCloseWaitMs = 3000;

    CBasePreview();
    ~CBasePreview() override;
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    bool StartPreview(void* window);
    void StopPreview();
    virtual void Disable();
    bool SwitchWindow(void* window);
    bool Display(bool show);
    bool Snapshot();
    bool StartRecord();
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RegisterDrawFun(PlayDrawFun draw, intptr_t user);
    bool RefreshPlay();
    int getPort() const { return m_playStream.getPort(); }
    time_t getOSDTime() { return m_playStream.GetOSDTime(); }
    void SetPlayPerformance();
    void SetNetworkPerformance();
    bool Replay(const unsigned char* header);
    bool Replay(const unsigned char* header, bool openSound);

    void InputData(const unsigned char* data, unsigned int length, int dataType) override;
    // The request of the last take, or the one the camera asked for since (KeepRequest).
    bool GetCurrentRequest(RealStreamParam& param) override;
    bool ShowsPictures() override { return m_playStream.IsShown(); }
    void Update() override;
    bool UpdateForBase();

    virtual bool BeforPreview() { return true; }
    virtual void AfterPreview() {}
    virtual bool GetRealStreamParam(RealStreamParam& param) = 0;
    virtual int GetUserID() = 0;
    virtual int GetChannelNo() = 0;
    virtual bool GetSnapshotParam(PreviewSnapshotParam& param) = 0;
    virtual bool GetRecordParam(PreviewRecordParam& param) = 0;

    CRealStreamWrapper m_realStreamWrapper;
    CPlayStream m_playStream;
    CRecord m_record;
    std::atomic<bool> m_bEnable{false};
    std::atomic<bool> m_bTakeStream{false};
    std::atomic<void*> m_hPlayWnd{nullptr};
    std::atomic<bool> m_bReplay{false};
    std::atomic<bool> m_bSoundBeforeSwitch{false};
    tagSnapshotFileData m_struLastSnapshot;  // owner's thread
    tagClipFileData m_struLastClip;          // written on the recorder's thread before state 5
    std::atomic<unsigned> m_uThrowBFrame{0};
    std::atomic<unsigned> m_uDisplayBuf{15};
    PlayDrawFun m_pDrawFun = nullptr;  // guarded by m_mutexPlayer
    intptr_t m_iDrawUser = 0;          // guarded by m_mutexPlayer
    OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};

protected:
    // Stops everything and leaves the three subjects; derived destructors call it first so that no
    // notification reaches a half-destroyed pane. Idempotent.
    void Shutdown();
    void SetPreviewError(uint32_t source, uint32_t number);
    // The request the next reconnection of the held stream is to make; any thread.
    void KeepRequest(const RealStreamParam& param);

private:
    void ProcessClosedClip();
    void ReadPerformance();
    uint32_t PlayerErrorNumber() const;
    bool ReplayLocked(const unsigned char* header, bool openSound);

    OSAL_Mutex m_mutexPlayer{OSAL_MUTEX_RECURSIVE};
    OSAL_Mutex m_mutexStartStop{OSAL_MUTEX_RECURSIVE};
    // Innermost: guards m_currentRequest and m_bHaveRequest only.
    OSAL_Mutex m_mutexRequest;
    RealStreamParam m_currentRequest;
    bool m_bHaveRequest = false;
    std::atomic<bool> m_bShutDown{false};
};
}  // namespace Kestrel
