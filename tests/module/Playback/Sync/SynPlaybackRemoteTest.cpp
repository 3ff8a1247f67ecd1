/*
 * Checks how a group of remote playbacks is kept in step, first by rule and then with real
 * players. The rule cases run the group logic on a subclass that answers its member queries from a
 * table and records the operations, so a case sets picture times, triggers a cycle or control, and
 * compares the calls. Reading the calls also clears them, so cases drain the record before the
 * step they look at. The later cases stream from an emulated camera and judge by picture times and
 * pause state; the login and a usable recording must be in place before they start.
 */
#include "SynPlaybackRemote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "DevSim.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "NVRMgr.h"
#include "PlaybackRemote.h"
#include "PreviewTestSupport.h"
#include "SMSMgr.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using Kestrel::CPlaybackRemote;
using Kestrel::SynPlaybackRemote;

// A marker, not a real window: the rule cases only check that the same value comes back in the
// recorded Start call.
void* const kWindow = reinterpret_cast<void*>(0x5152);

// Members with picture times, playing flags and speed steps set by the test; every operation is
// recorded. The worker may run, so everything is under one lock.
class FakeSync : public SynPlaybackRemote
{
public:
    using SynPlaybackRemote::MemberOp;
    // What the overrides below report for one member. The defaults also answer for a member the
    // test never set, because the lookups use operator[], which inserts a default entry.
    struct Member
    {
        // -1 means that no picture is shown yet; the cycle must then leave the member alone.
        long time = -1;
        bool plays = true;
        int speed = 0;
        // Changes only the result of MemberDo: a refused operation is still recorded, and a
        // refused Start or SetSpeed still changes the state.
        bool refuses = false;
    };
    // One recorded operation. The member is its position in the list given to the constructor, so
    // expected calls can be written with plain numbers.
    struct Call
    {
        int member;
        MemberOp op;
        long value;
        void* hWnd;
        bool operator==(const Call& o) const
        {
            // The window counts too, so an expected Start must name kWindow and the other
            // operations nullptr.
            return member == o.member && op == o.op && value == o.value && hWnd == o.hWnd;
        }
    };

    // The order of this list fixes the member numbers used by Set, Call and Paced.
    explicit FakeSync(std::vector<CPlaybackRemote*> remotes) : m_remotes(std::move(remotes)) {}
    // Clear works through the member overrides, for instance to end the pacing. It has to run
    // here, while this class's overrides and fields still exist; from the base destructor the
    // virtual calls would no longer reach them.
    ~FakeSync() override { Clear(); }

    // Replaces the whole entry, so a speed or refusal left from an earlier step is reset unless it
    // is passed again.
    void Set(int index, Member member)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_state[m_remotes[size_t(index)]] = member;
    }
    // The calls so far of the given kinds (all when empty), then forgets every call.
    std::vector<Call> Take(const std::vector<MemberOp>& kinds = {})
    {
        // Calls of other kinds are dropped as well, not kept for the next Take: after
        // Take({Op::SetTime}) a Resume recorded before it is gone.
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<Call> out;
        for (const Call& c : m_calls)
        {
            if (kinds.empty() || std::find(kinds.begin(), kinds.end(), c.op) != kinds.end())
            {
                out.push_back(c);
            }
        }
        m_calls.clear();
        return out;
    }
    // The members whose players pace with the group now.
    std::set<int> Paced()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_paced;
    }

protected:
    long MemberTime(CPlaybackRemote* m) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_state[m].time;
    }
    bool MemberPlays(CPlaybackRemote* m) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_state[m].plays;
    }
    int MemberSpeed(CPlaybackRemote* m) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_state[m].speed;
    }
    bool MemberDo(CPlaybackRemote* m, MemberOp op, long value, void* hWnd) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A pointer outside the list would give the list's size as its number, which matches no
        // expected call.
        const int index = int(std::find(m_remotes.begin(), m_remotes.end(), m) - m_remotes.begin());
        m_calls.push_back({index, op, value, hWnd});
        Member& member = m_state[m];
        // Start and SetSpeed feed back into the table so that later decisions of the group see
        // them. SetTime does not: after a move to 700 a member still reports its old time until
        // the test sets another.
        if (op == MemberOp::Start)
        {
            member.plays = true;
            member.time = value;
        }
        else if (op == MemberOp::SetSpeed)
        {
            member.speed = int(value);
        }
        return !member.refuses;
    }
    void MemberPaceTogether(CPlaybackRemote* m, bool on) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const int index = int(std::find(m_remotes.begin(), m_remotes.end(), m) - m_remotes.begin());
        // Held as a set, so switching on twice counts once and switching off a member that is not
        // paced does nothing.
        if (on)
        {
            m_paced.insert(index);
        }
        else
        {
            m_paced.erase(index);
        }
    }

private:
    std::vector<CPlaybackRemote*> m_remotes;
    // Not recursive: each override takes it for itself, and none may call another while holding
    // it.
    std::mutex m_lock;
    std::map<CPlaybackRemote*, Member> m_state;
    std::vector<Call> m_calls;
    std::set<int> m_paced;
};

using Op = FakeSync::MemberOp;
using Call = FakeSync::Call;

// Found by GoogleTest through the argument's namespace. The window is left out, so two calls that
// differ only there print alike in a failure.
void PrintTo(const Call& c, std::ostream* os)
{
    *os << "{member " << c.member << ", op " << int(c.op) << ", value " << c.value << "}";
}

// Four idle playbacks serve as identities for the group; their times, playing flags and speeds
// come from the FakeSync table, so no device or stream is needed.
class SyncRulesTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        for (auto& remote : m_remotes)
        {
            remote = std::make_unique<CPlaybackRemote>();
        }
        // The playbacks must exist by now, since the fake keeps their raw pointers.
        m_sync = std::make_unique<FakeSync>(std::vector<CPlaybackRemote*>{R(0), R(1), R(2), R(3)});
    }
    void TearDown() override
    {
        // The group goes first: its destructor still hands the member pointers to the overrides.
        m_sync.reset();
        for (auto& remote : m_remotes)
        {
            remote.reset();
        }
        previewtest::SettingsTest::TearDown();
    }
    CPlaybackRemote* R(int i) { return m_remotes[size_t(i)].get(); }
    // Members 0.. with these picture times (playing when they have one), added while idle.
    void Members(const std::vector<long>& times)
    {
        for (size_t i = 0; i < times.size(); ++i)
        {
            // A time of -1 also marks the member as not playing. The entry is set before the
            // member is added, so the group never sees the defaults.
            m_sync->Set(int(i), {times[i], times[i] != -1, 0, false});
            ASSERT_TRUE(m_sync->AddPlaybackRemote(R(int(i)), kWindow));
        }
        // Take also empties the record, so the caller starts from a clean list.
        EXPECT_TRUE(m_sync->Take().empty());  // idle: only collected
    }

    std::unique_ptr<CPlaybackRemote> m_remotes[4];
    std::unique_ptr<FakeSync> m_sync;
};

// The rows pin the limit at two seconds. With 100, 101 and 104 the slowest is 100: it is resumed,
// 101 is one second ahead and gets no call, 104 is four ahead and is paused. In the last row 52 is
// exactly two ahead of 50 and is left as it is, while both members at 50 are resumed.
TEST_F(SyncRulesTest, CycleHoldsBackMembersAheadAndResumesTheSlowest)
{
    struct
    {
        const char* name;
        std::vector<long> times;
        std::vector<Call> calls;
    } rows[] = {
        {"three_members_100_101_104", {100, 101, 104}, {{0, Op::Resume, 0, nullptr}, {2, Op::Pause, 0, nullptr}}},
        {"nobody_shows_a_picture", {-1, -1, -1}, {}},
        {"member_without_picture_left_alone",
         {-1, 200, 203},
         {{1, Op::Resume, 0, nullptr}, {2, Op::Pause, 0, nullptr}}},
        {"slowest_twice", {50, 52, 50}, {{0, Op::Resume, 0, nullptr}, {2, Op::Resume, 0, nullptr}}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Clear removes the previous row's members and may resume one that was held back; the Take
        // after it drops such calls, which would otherwise fail the check in Members.
        m_sync->Clear();
        m_sync->Take();
        Members(row.times);
        // The worker is not started, so this is exactly one cycle and the call list is
        // predictable.
        m_sync->SyncStep();
        EXPECT_EQ(m_sync->Take(), row.calls);
    }
}

TEST_F(SyncRulesTest, HoldStopsTheCycleUntilResumedOrNormal)
{
    Members({100, 101, 104});
    ASSERT_TRUE(m_sync->SyncPause(true));
    EXPECT_EQ(m_sync->Take().size(), 3u);
    // A cycle during the hold must do nothing. Otherwise it would resume member 0, the slowest,
    // against the user's pause.
    m_sync->SyncStep();
    EXPECT_TRUE(m_sync->Take().empty());
    ASSERT_TRUE(m_sync->SyncPause(false));
    m_sync->Take();
    m_sync->SyncStep();
    // The same two calls as in the first row above: member 0 resumed, member 2 paused.
    EXPECT_EQ(m_sync->Take().size(), 2u);

    // Frame by frame: the slowest and those within a second step, the rest are paused.
    m_sync->Set(3, {-1, false, 0, false});
    ASSERT_TRUE(m_sync->AddPlaybackRemote(R(3), kWindow));
    // Member 0 still shows 100. So 101 is one second ahead and steps along, while 102 is two ahead
    // and is paused, a tighter limit than the cycle's.
    m_sync->Set(1, {101, true, 0, false});
    m_sync->Set(2, {102, true, 0, false});
    ASSERT_TRUE(m_sync->SyncFrame());  // the member without a picture is paused too
    EXPECT_EQ(m_sync->Take(), (std::vector<Call>{{0, Op::Frame, 0, nullptr},
                                                 {1, Op::Frame, 0, nullptr},
                                                 {2, Op::Pause, 0, nullptr},
                                                 {3, Op::Pause, 0, nullptr}}));
    // Stepping by frame also holds the cycle, or the members would start to run again between two
    // frames.
    m_sync->SyncStep();
    EXPECT_TRUE(m_sync->Take().empty());
    // Ends the hold. Member 3 gets no Normal call because it does not play, although the frame
    // step did pause it.
    ASSERT_TRUE(m_sync->SyncNormal());
    EXPECT_EQ(
        m_sync->Take(),
        (std::vector<Call>{{0, Op::Normal, 0, nullptr}, {1, Op::Normal, 0, nullptr}, {2, Op::Normal, 0, nullptr}}));
    m_sync->SyncStep();
    EXPECT_FALSE(m_sync->Take().empty());
}

TEST_F(SyncRulesTest, ControlsReachEveryPlayingMemberAndReportARefusal)
{
    Members({100, 100, -1});
    struct
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the group is
        // passed in.
        bool (*control)(SynPlaybackRemote&);
        Op op;
    } rows[] = {
        {"pause", [](SynPlaybackRemote& s) { return s.SyncPause(true); }, Op::Pause},
        {"resume", [](SynPlaybackRemote& s) { return s.SyncPause(false); }, Op::Resume},
        {"fast", [](SynPlaybackRemote& s) { return s.SyncFast(); }, Op::Fast},
        {"slow", [](SynPlaybackRemote& s) { return s.SyncSlow(); }, Op::Slow},
        {"normal", [](SynPlaybackRemote& s) { return s.SyncNormal(); }, Op::Normal},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Takes back the refusal that the previous row left on member 0.
        m_sync->Set(0, {100, true, 0, false});
        EXPECT_TRUE(row.control(*m_sync));
        // The last field makes member 0 refuse. The control must then report false but still go on
        // to member 1, so the two runs give four calls.
        m_sync->Set(0, {100, true, 0, true});
        EXPECT_FALSE(row.control(*m_sync));
        // Member 2 does not play; member 1 is served after member 0 refused.
        EXPECT_EQ(
            m_sync->Take(),
            (std::vector<Call>{
                {0, row.op, 0, nullptr}, {1, row.op, 0, nullptr}, {0, row.op, 0, nullptr}, {1, row.op, 0, nullptr}}));
    }
}

TEST_F(SyncRulesTest, MembersAreAddedOnceAndLinedUpOnlyWhileRunning)
{
    EXPECT_FALSE(m_sync->AddPlaybackRemote(nullptr, kWindow));
    EXPECT_EQ(m_sync->GetLastErrorCode(), previewtest::Code(3, 0, 0));
    Members({500});
    // The code checked next equals the one already set by the null pointer. Overwriting it with 1
    // proves that the duplicate sets its own.
    m_sync->SetLastErrorCode(1);
    EXPECT_FALSE(m_sync->AddPlaybackRemote(R(0), kWindow));
    EXPECT_EQ(m_sync->GetLastErrorCode(), previewtest::Code(3, 0, 0));
    EXPECT_EQ(m_sync->GetSyncMinTime(), 500);

    // Before the worker runs a time is refused and nobody moves.
    EXPECT_FALSE(m_sync->SetSyncPlaybackTime(400));
    EXPECT_TRUE(m_sync->Take().empty());

    // Speed step 2 on the first member is what later members have to take over.
    m_sync->Set(0, {500, true, 2, false});
    ASSERT_TRUE(m_sync->StartSyncPlayback());
    // A member that does not play is started at the others' time; one that plays is moved there.
    // Both take the first member's speed step unless they have it.
    const std::vector<Op> lineUp{Op::Start, Op::SetTime, Op::SetSpeed};
    m_sync->Set(1, {-1, false, 0, false});
    ASSERT_TRUE(m_sync->AddPlaybackRemote(R(1), kWindow));
    EXPECT_EQ(m_sync->Take(lineUp), (std::vector<Call>{{1, Op::Start, 500, kWindow}, {1, Op::SetSpeed, 2, nullptr}}));
    // Plays at 510 and already has step 2, so it is moved back to 500 and gets no SetSpeed.
    m_sync->Set(2, {510, true, 2, false});
    ASSERT_TRUE(m_sync->AddPlaybackRemote(R(2), kWindow));
    EXPECT_EQ(m_sync->Take(lineUp), (std::vector<Call>{{2, Op::SetTime, 500, nullptr}}));

    EXPECT_TRUE(m_sync->SetSyncPlaybackTime(700));
    EXPECT_EQ(m_sync->Take({Op::SetTime}),
              (std::vector<Call>{
                  {0, Op::SetTime, 700, nullptr}, {1, Op::SetTime, 700, nullptr}, {2, Op::SetTime, 700, nullptr}}));
    // The worker is ended first; the last calls are the stop's.
    m_sync->StopSyncPlayback();
    EXPECT_FALSE(m_sync->IsRunning());
    const std::vector<Call> calls = m_sync->Take();
    // Without this check the iterator arithmetic below could reach before the start of the list.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(
        std::vector<Call>(calls.end() - 3, calls.end()),
        (std::vector<Call>{{0, Op::Resume, 0, nullptr}, {1, Op::Resume, 0, nullptr}, {2, Op::Resume, 0, nullptr}}));
}

TEST_F(SyncRulesTest, RemovingAMemberResumesItOnlyWhenTheCycleHeldItBack)
{
    Members({100, 104, 105});
    // Neither call may disturb the group; the later step still finds members 0 and 2.
    m_sync->DelPlaybackRemote(nullptr);
    m_sync->DelPlaybackRemote(R(3));  // not a member
    // Holds back members 1 and 2, four and five seconds ahead of member 0.
    m_sync->SyncStep();
    m_sync->Take();
    m_sync->DelPlaybackRemote(R(1));
    EXPECT_EQ(m_sync->Take(), (std::vector<Call>{{1, Op::Resume, 0, nullptr}}));
    m_sync->SyncStep();
    EXPECT_EQ(m_sync->Take(), (std::vector<Call>{{0, Op::Resume, 0, nullptr}, {2, Op::Pause, 0, nullptr}}));

    // Paused by the user: it stays paused.
    ASSERT_TRUE(m_sync->SyncPause(true));
    m_sync->Take();
    m_sync->DelPlaybackRemote(R(2));
    EXPECT_TRUE(m_sync->Take().empty());
    m_sync->DelPlaybackRemote(R(0));
    EXPECT_TRUE(m_sync->Take().empty());
}

// Members pace together while they are members, idle or running: a move of the group then shows
// their pictures of one moment together.
TEST_F(SyncRulesTest, MembersPaceTogetherWhileTheyAreMembers)
{
    Members({100, 101});
    EXPECT_EQ(m_sync->Paced(), (std::set<int>{0, 1}));
    EXPECT_FALSE(m_sync->AddPlaybackRemote(R(0), kWindow));
    EXPECT_EQ(m_sync->Paced(), (std::set<int>{0, 1})) << "a refused addition changes nothing";
    m_sync->DelPlaybackRemote(R(0));
    EXPECT_EQ(m_sync->Paced(), (std::set<int>{1}));
    ASSERT_TRUE(m_sync->StartSyncPlayback());
    ASSERT_TRUE(m_sync->AddPlaybackRemote(R(2), kWindow));
    EXPECT_EQ(m_sync->Paced(), (std::set<int>{1, 2}));
    // Ends the worker but not the membership; only removal or Clear ends the pacing.
    m_sync->StopSyncPlayback();
    EXPECT_EQ(m_sync->Paced(), (std::set<int>{1, 2})) << "still members";
    m_sync->Clear();
    EXPECT_TRUE(m_sync->Paced().empty());
}

// Real remote playbacks of one emulated camera (two camera entries in two groups).
class SyncPlaybackTest : public previewtest::SettingsTest
{
protected:
    // Builds up in order of need: emulated device, SDK, managers, login, then three members that
    // each have their own group and an entry for the same channel. A failed assertion returns
    // early, so TearDown has to cope with members that were never made.
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        // Stored entries are deleted before the managers are initialised, so the device created
        // below does not meet leftovers of earlier cases.
        Kestrel::CPresetDataProcess::DeleteAll();
        Kestrel::CChannelDataProcess::DeleteAll();
        Kestrel::CDeviceDataProcess::DeleteAll();
        devsim::SimConfig config;
        devsim::SimDeviceConfig d;
        d.name = "dvr";
        d.deviceType = 90;
        d.serial = "SYNC-0001";
        d.users = {{"admin", "Secret123", 0}};
        d.analogChannels = 1;
        d.mainStream = {160, 120, 25};
        d.subStream = {160, 120, 25};
        d.recordDays = 2;  // six hours of recordings before now also just after midnight
        d.lockAfterFailures = 0;
        config.devices.push_back(d);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(1500, 1);
        kxsdk::SetTimingForTest(200, 5000, 5000);
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->InitNVRMgr();
        Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->InitSMSMgr();
        Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->InitDeviceMgr();
        Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->InitGroupMgr();
        m_device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->CreateDeviceByIP(
            "dvr", "127.0.0.1", m_sim.Port("dvr"), "admin", "Secret123", "");
        ASSERT_FALSE(m_device.IsEmpty());
        // The cases' deadlines are short; on a loaded machine the fixture's login may miss them once, so
        // it tries again until a deadline of its own.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_device->Login(); }, std::chrono::seconds(60)));
        // The device's own clock, not the host's, since the recordings are searched by device
        // time.
        const long now = long(m_sim.Find("dvr")->DeviceNow());
        for (int i = 0; i < 3; ++i)
        {
            auto group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Sync " + std::to_string(i));
            ASSERT_FALSE(group.IsEmpty());
            auto entry = group->CreateStream(m_device->GetChannel(0), 0);
            ASSERT_FALSE(entry.IsEmpty());
            m_members[i] = std::make_unique<CPlaybackRemote>();
            m_members[i]->SetStream(entry);
            std::vector<Kestrel::CPlaybackFile*> files;
            ASSERT_TRUE(
                m_members[i]->FindRocordFiles(files, now - 6 * 3600, now - 60, 255, Kestrel::LockedType::ALL, ""))
                << m_members[i]->GetLastErrorCode();
            for (const Kestrel::CPlaybackFile* file : files)
            {
                // Takes the first recording of at least 60 seconds and begins five seconds into
                // it: one from 1000 to 1100 gives 1005. The start four seconds later used below
                // then still lies in the same recording. Once found, the value is kept for the
                // other members.
                if (m_begin == 0 && file->m_tEnd - file->m_tBegin >= 60)
                {
                    m_begin = file->m_tBegin + 5;
                }
            }
        }
        ASSERT_NE(m_begin, 0);
    }

    void TearDown() override
    {
        for (auto& member : m_members)
        {
            if (member)
            {
                // Playback ends before the managers and the SDK that it runs on are taken down.
                member->StopPlayback();
            }
            member.reset();
        }
        // The managers go in the reverse order of their initialisation.
        Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->UninitGroupMgr();
        Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->UninitDeviceMgr();
        Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->UninitSMSMgr();
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->UninitNVRMgr();
        NET_KX_Cleanup();
        m_sim.Stop();
        previewtest::SettingsTest::TearDown();
    }

    long Time(int i) { return long(m_members[i]->GetPlayer().GetOSDTime()); }
    bool Paused(int i) { return m_members[i]->GetPlayer().GetPlayStream().IsPaused(); }
    bool Showing(int i) { return Time(i) != -1; }

    devsim::CDevSim m_sim;
    Kestrel::CHandle<Kestrel::CDevice> m_device;
    std::unique_ptr<CPlaybackRemote> m_members[3];
    // 0 stands for not found; SetUp fails if it stays so.
    long m_begin = 0;
};

TEST_F(SyncPlaybackTest, SteppedCyclesBringAMemberAheadIntoStepAndRemovalResumesIt)
{
    SynPlaybackRemote sync;
    ASSERT_TRUE(sync.AddPlaybackRemote(m_members[0].get(), kWindow));
    ASSERT_TRUE(sync.AddPlaybackRemote(m_members[1].get(), kWindow));
    ASSERT_TRUE(m_members[0]->StartPlayback(kWindow, m_begin)) << m_members[0]->GetLastErrorCode();
    // Four seconds ahead, beyond the two that the cycle allows, so the first step must pause this
    // member.
    ASSERT_TRUE(m_members[1]->StartPlayback(kWindow, m_begin + 4)) << m_members[1]->GetLastErrorCode();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Showing(0) && Showing(1); }));

    sync.SyncStep();
    ASSERT_GE(Time(1) - Time(0), 3);
    EXPECT_TRUE(Paused(1));
    EXPECT_FALSE(Paused(0));
    // The slowest plays on until the one ahead is at most two seconds ahead.
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        sync.SyncStep();
        return Time(1) - Time(0) <= 2;
    }));
    // The member behind must catch up without overtaking the one that waits.
    EXPECT_GE(Time(1) - Time(0), 0);
    sync.DelPlaybackRemote(m_members[1].get());
    EXPECT_FALSE(Paused(1));
    EXPECT_FALSE(Paused(0));
}

TEST_F(SyncPlaybackTest, MemberAddedWhileRunningStartsAtTheOthersTimeWithTheFirstMembersSpeed)
{
    SynPlaybackRemote sync;
    ASSERT_TRUE(m_members[0]->StartPlayback(kWindow, m_begin));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Showing(0); }));
    ASSERT_TRUE(m_members[0]->Fast());
    // With a step of 0 the speed comparison below would also pass if nothing were taken over.
    ASSERT_NE(m_members[0]->GetPlayer().GetSpeed(), 0);
    ASSERT_TRUE(sync.AddPlaybackRemote(m_members[0].get(), kWindow));
    ASSERT_TRUE(sync.AddPlaybackRemote(m_members[2].get(), kWindow));  // never started
    ASSERT_TRUE(sync.StartSyncPlayback());

    // Read before the addition because the group plays on meanwhile; the new member may therefore
    // show up to two seconds more, but not less.
    const long at = Time(0);
    ASSERT_TRUE(sync.AddPlaybackRemote(m_members[1].get(), kWindow));
    EXPECT_TRUE(m_members[1]->IsPlaying());
    EXPECT_EQ(m_members[1]->GetPlayer().GetSpeed(), m_members[0]->GetPlayer().GetSpeed());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Showing(1); }));
    EXPECT_GE(Time(1), at);
    EXPECT_LE(Time(1) - at, 2);

    // Stopping resumes everyone; the member that never played refuses, and keeps its player's error.
    m_members[2]->SetLastErrorCode(0);
    sync.StopSyncPlayback();
    EXPECT_FALSE(sync.IsRunning());
    EXPECT_FALSE(Paused(0));
    EXPECT_FALSE(Paused(1));
    EXPECT_TRUE(m_members[0]->IsPlaying());
    EXPECT_NE(m_members[2]->GetLastErrorCode(), 0u);
    EXPECT_EQ(m_members[2]->GetLastErrorCode(), m_members[2]->GetPlayer().GetLastErrorCode());
}
}  // namespace
