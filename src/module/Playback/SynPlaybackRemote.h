#pragma once
// Keeps the remote playbacks of several cameras at one time: a worker compares the members'
// picture times every 500 ms and holds back the players that run ahead until the slowest catches
// up; the controls (move to a time, pause, faster, slower, single frame, normal speed) go to every
// member at once. Members are not owned.
//
// Threads: the operations come from the owner's thread (the playback page); Run is the worker
// (CBaseThread), calling SyncStep and sleeping 500 ms. m_mutex guards m_members, m_bSyncHold and
// m_heldBySync; the members' players are called with it held (each player takes its own lock).
// GetSyncMinTime reads the list without the lock and is meant for the thread that changes it.
// Tests drive the cycle with SyncStep, without the worker.

#include <cstdint>
#include <set>
#include <vector>

#include "BaseThread.h"
#include "Error.h"
#include "osal.h"

namespace Kestrel {
class CPlaybackRemote;

class SynPlaybackRemote : public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr unsigned kCycleMs = 500;
    // Seconds ahead of the slowest member from which a member is held back.
    static constexpr long kHoldAhead = 3;
    // Seconds from the slowest member within which a member steps with the others frame by frame.
    static constexpr long kFrameReach = 1;
    static constexpr long kNoTime = 2147483647;

    SynPlaybackRemote();
    // StopSyncPlayback, then the list is emptied.
    ~SynPlaybackRemote() override;
    SynPlaybackRemote(const SynPlaybackRemote&) = delete;
    SynPlaybackRemote& operator=(const SynPlaybackRemote&) = delete;

    // Null or a member already in the list: (3, 0, 0) and false. While the worker runs, the new
    // member is started or moved to the others' time and takes the first member's speed step.
    bool AddPlaybackRemote(CPlaybackRemote* member, void* hWnd);
    // Its playback goes on unsynchronised; resumed when the worker had held it back.
    void DelPlaybackRemote(CPlaybackRemote* member);
    // The smallest picture time of the members, kNoTime when none shows a picture (no lock).
    long GetSyncMinTime();
    bool StartSyncPlayback();
    // Ends the worker, then resumes every member's player.
    void StopSyncPlayback();
    void Clear();

    // False when a member's player refused (its error copied into the member's); the rest are served.
    bool SetSyncPlaybackTime(long t);  // only while the worker runs
    bool SyncPause(bool pause);
    bool SyncFast();
    bool SyncSlow();
    bool SyncFrame();
    bool SyncNormal();

    // One comparison of the worker's cycle: unless held, members 3 s or more ahead of the slowest
    // are paused and the slowest resumed.
    void SyncStep();

protected:
    enum class MemberOp
    {
        Pause,
        Resume,
        Fast,
        Slow,
        Frame,
        Normal,
        SetTime,   // value: the time
        SetSpeed,  // value: the speed step
        Start,     // value: the time; hWnd: the window
    };
    // What the cycle and the controls read of and do to a member: its player's picture time (-1
    // none), whether it plays, its speed step, and the operations. A refusal copies the player's
    // last error into the member's. Tests replace them to give members exact picture times.
    virtual long MemberTime(CPlaybackRemote* member);
    virtual bool MemberPlays(CPlaybackRemote* member);
    virtual int MemberSpeed(CPlaybackRemote* member);
    virtual bool MemberDo(CPlaybackRemote* member, MemberOp op, long value = 0, void* hWnd = nullptr);
    // The member's player paces with the others (on) or by itself again (off): members moved
    // together then show their pictures of one moment together, not each from its own first one.
    virtual void MemberPaceTogether(CPlaybackRemote* member, bool on);

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    // The smallest picture time of the members, kNoTime when none; under m_mutex or on the owner's thread.
    long MinTime();
    // The operation on every member that plays; false when any refused. Under m_mutex.
    bool ForPlaying(MemberOp op);

    std::vector<CPlaybackRemote*> m_members;  // m_mutex
    bool m_bSyncHold = false;                 // m_mutex
    std::set<CPlaybackRemote*> m_heldBySync;  // m_mutex: members the cycle paused
    OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
};
}  // namespace Kestrel
