/*
 * Drives a group of remote players as one. The controls lock the list and pass an operation
 * through MemberDo to the members' players, while the worker's SyncStep compares picture times and
 * pauses or resumes single members. The two meet in m_bSyncHold, which makes the cycle stand still
 * after a pause or frame step by the user, and in m_heldBySync, which names the members the cycle
 * itself paused.
 */
#include "SynPlaybackRemote.h"

#include <algorithm>

#include "LogService.h"
#include "PlaybackRemote.h"

namespace Kestrel {
namespace {
uint64_t Refused()
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, 0);
}
}  // namespace

SynPlaybackRemote::SynPlaybackRemote() = default;

SynPlaybackRemote::~SynPlaybackRemote()
{
    StopSyncPlayback();
    OSAL_MutexGuard guard(m_mutex);
    for (CPlaybackRemote* member : m_members)
    {
        MemberPaceTogether(member, false);
    }
    m_members.clear();
    m_heldBySync.clear();
}

long SynPlaybackRemote::MemberTime(CPlaybackRemote* member)
{
    return long(member->GetPlayer().GetOSDTime());
}

bool SynPlaybackRemote::MemberPlays(CPlaybackRemote* member)
{
    return member->IsPlaying();
}

int SynPlaybackRemote::MemberSpeed(CPlaybackRemote* member)
{
    return member->GetPlayer().GetSpeed();
}

// The address of this object serves as the group number: it is non-zero and differs between groups
// alive at the same time, while 0 gives the player its own pace back.
void SynPlaybackRemote::MemberPaceTogether(CPlaybackRemote* member, bool on)
{
    member->GetPlayer().GetPlayStream().SetPaceGroup(on ? reinterpret_cast<intptr_t>(this) : 0);
}

// The operations on the player leave their result in done, so that a single place copies the error
// of a refused one. SetSpeed counts as done whatever SetSpeedTo returns.
bool SynPlaybackRemote::MemberDo(CPlaybackRemote* member, MemberOp op, long value, void* hWnd)
{
    CMixStreamPlayerEx& player = member->GetPlayer();
    bool done = false;
    switch (op)
    {
        case MemberOp::Pause:
            done = player.Pause(true);
            break;
        case MemberOp::Resume:
            done = player.Pause(false);
            break;
        case MemberOp::Fast:
            done = player.Fast();
            break;
        case MemberOp::Slow:
            done = player.Slow();
            break;
        case MemberOp::Frame:
            done = player.Frame();
            break;
        case MemberOp::Normal:
            done = player.Normal();
            break;
        case MemberOp::SetTime:
            done = player.SetPlaybackTime(value);
            break;
        case MemberOp::SetSpeed:
            player.SetSpeedTo(int(value));
            return true;
        case MemberOp::Start:
            // The member's own start: it reports its own failure.
            return member->StartPlayback(hWnd, value);
    }
    if (!done)
    {
        member->CopyPlayerError();
    }
    return done;
}

// Members without a picture (-1) are left out, else -1 would win as the least: times 100, -1 and
// 103 give 100. An empty list gives kNoTime too.
long SynPlaybackRemote::MinTime()
{
    long least = kNoTime;
    for (CPlaybackRemote* member : m_members)
    {
        const long t = MemberTime(member);
        if (t != -1)
        {
            least = std::min(least, t);
        }
    }
    return least;
}

long SynPlaybackRemote::GetSyncMinTime()
{
    return MinTime();
}

bool SynPlaybackRemote::AddPlaybackRemote(CPlaybackRemote* member, void* hWnd)
{
    if (member == nullptr)
    {
        SetLastErrorCode(Refused());
        return false;
    }
    OSAL_MutexGuard guard(m_mutex);
    if (std::find(m_members.begin(), m_members.end(), member) != m_members.end())
    {
        SetLastErrorCode(Refused());
        return false;
    }
    m_members.push_back(member);
    MemberPaceTogether(member, true);
    const long least = MinTime();
    // kNoTime is no time to start at, so a group that shows no picture yet starts the new member
    // at 0.
    const long t0 = least == kNoTime ? 0 : least;
    // The first member has nobody to follow; from the second on, m_members.front() is another
    // member whose speed can be copied.
    if (IsRunning() && m_members.size() >= 2)
    {
        if (!MemberPlays(member))
        {
            MemberDo(member, MemberOp::Start, t0, hWnd);
        }
        else
        {
            MemberDo(member, MemberOp::SetTime, t0);
        }
        const int speed = MemberSpeed(m_members.front());
        if (speed != MemberSpeed(member))
        {
            MemberDo(member, MemberOp::SetSpeed, speed);
        }
    }
    return true;
}

void SynPlaybackRemote::DelPlaybackRemote(CPlaybackRemote* member)
{
    if (member == nullptr)
    {
        return;
    }
    OSAL_MutexGuard guard(m_mutex);
    const auto it = std::find(m_members.begin(), m_members.end(), member);
    if (it == m_members.end())
    {
        return;
    }
    m_members.erase(it);
    MemberPaceTogether(member, false);
    // Held back only to keep step: it goes on by itself.
    if (m_heldBySync.erase(member) != 0)
    {
        MemberDo(member, MemberOp::Resume);
    }
}

bool SynPlaybackRemote::StartSyncPlayback()
{
    return BeginThread();
}

// EndThread comes before the lock: a worker inside SyncStep needs m_mutex to finish, and waiting
// for it with the mutex held would block both.
void SynPlaybackRemote::StopSyncPlayback()
{
    EndThread();
    OSAL_MutexGuard guard(m_mutex);
    for (CPlaybackRemote* member : m_members)
    {
        MemberDo(member, MemberOp::Resume);
    }
    m_heldBySync.clear();
}

void SynPlaybackRemote::Clear()
{
    StopSyncPlayback();
    OSAL_MutexGuard guard(m_mutex);
    for (CPlaybackRemote* member : m_members)
    {
        MemberPaceTogether(member, false);
    }
    m_members.clear();
}

// Times are read in a first pass and acted on in a second, so that every member is measured
// against the same least. With 100, 102 and 103 the third is 3 ahead and is paused, the second is
// 2 ahead and keeps its state, the first is resumed. A held member stays paused until its lead is
// gone, not just below 3, which avoids pausing and resuming it by turns.
void SynPlaybackRemote::SyncStep()
{
    OSAL_MutexGuard guard(m_mutex);
    // Without this the cycle would resume the slowest player right after the user paused it.
    if (m_bSyncHold)
    {
        return;
    }
    std::vector<long> times;
    times.reserve(m_members.size());
    long least = kNoTime;
    for (CPlaybackRemote* member : m_members)
    {
        times.push_back(MemberTime(member));
        if (times.back() != -1)
        {
            least = std::min(least, times.back());
        }
    }
    for (size_t i = 0; i < m_members.size(); ++i)
    {
        if (times[i] == -1)
        {
            continue;
        }
        const long ahead = times[i] - least;
        if (ahead >= kHoldAhead)
        {
            if (MemberDo(m_members[i], MemberOp::Pause))
            {
                m_heldBySync.insert(m_members[i]);
            }
        }
        else if (ahead <= 0)
        {
            MemberDo(m_members[i], MemberOp::Resume);
            m_heldBySync.erase(m_members[i]);
        }
    }
}

bool SynPlaybackRemote::Run()
{
    SyncStep();
    WaitForStop(kCycleMs);  // a stop does not wait out the period
    return true;
}

// Members that do not play are passed over without counting as a refusal, so the result is true
// when none plays.
bool SynPlaybackRemote::ForPlaying(MemberOp op)
{
    bool all = true;
    for (CPlaybackRemote* member : m_members)
    {
        if (MemberPlays(member) && !MemberDo(member, op))
        {
            all = false;
        }
    }
    return all;
}

bool SynPlaybackRemote::SetSyncPlaybackTime(long t)
{
    OSAL_MutexGuard guard(m_mutex);
    if (!IsRunning())
    {
        return false;
    }
    bool all = true;
    for (CPlaybackRemote* member : m_members)
    {
        if (!MemberDo(member, MemberOp::SetTime, t))
        {
            all = false;
        }
    }
    // The jump ends a hold left by a pause or frame step, also when a member refused, so the cycle
    // compares again.
    m_bSyncHold = false;
    return all;
}

bool SynPlaybackRemote::SyncPause(bool pause)
{
    OSAL_MutexGuard guard(m_mutex);
    const bool all = ForPlaying(pause ? MemberOp::Pause : MemberOp::Resume);
    // Set under the same lock as the pauses, so that no cycle can run in between and resume a
    // member.
    m_bSyncHold = pause;
    m_heldBySync.clear();  // paused or resumed by the user now
    return all;
}

bool SynPlaybackRemote::SyncFast()
{
    OSAL_MutexGuard guard(m_mutex);
    return ForPlaying(MemberOp::Fast);
}

bool SynPlaybackRemote::SyncSlow()
{
    OSAL_MutexGuard guard(m_mutex);
    return ForPlaying(MemberOp::Slow);
}

bool SynPlaybackRemote::SyncNormal()
{
    OSAL_MutexGuard guard(m_mutex);
    const bool all = ForPlaying(MemberOp::Normal);
    m_bSyncHold = false;
    return all;
}

// With times 100, 101 and 103 the first two step, while the third is 3 ahead and is paused until
// the others come near. Members without a picture are paused too. The least is taken once, so a
// step does not shift it for the members after.
bool SynPlaybackRemote::SyncFrame()
{
    OSAL_MutexGuard guard(m_mutex);
    const long least = MinTime();
    bool all = true;
    for (CPlaybackRemote* member : m_members)
    {
        const long t = MemberTime(member);
        bool done = true;
        if (t == -1 || t - least > kFrameReach)
        {
            done = MemberDo(member, MemberOp::Pause);
        }
        else if (MemberPlays(member))
        {
            done = MemberDo(member, MemberOp::Frame);
        }
        all = all && done;
    }
    m_bSyncHold = true;
    m_heldBySync.clear();  // frame by frame at the user's request
    return all;
}

bool SynPlaybackRemote::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[SynPlaybackRemote::InitInstance]开始线程");
    return true;
}

void SynPlaybackRemote::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[SynPlaybackRemote::ExitInstance]结束线程");
}
}  // namespace Kestrel
