// A camera group or its e-map deleted while another thread uses them, for an alarm (a listener of
// the centre) or for a search (a worker looking the camera up): lookups answer at once, the
// deletion ends only once the use has read the whole objects.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "AlarmFixture.h"
#include "Emap.h"
#include "EmapMgr.h"

namespace {
using namespace Kestrel;
using namespace alarmtest;
using KestrelTest::CFlag;
using KestrelTest::WaitFor;

const std::chrono::milliseconds kDeadline(15000);

// What the use read through its pins after the owners had cut the handles.
struct Seen
{
    bool pinned = false;
    std::string group;
    size_t streams = 0;
    std::string map;
    size_t spots = 0;
    uint32_t stream = 0;
};

// Finds the group, entry and e-map of a channel, pins them, tells so, and reads them once released.
class CMapUse
{
public:
    void Run(uint32_t channelKey)
    {
        CHandle<CGroup> group;
        CHandle<CStream> stream;
        CSingleton<CGroupMgr>::Instance()->FindGroupAndStreamByChannelLSH(group, stream, channelKey);
        const CHandle<CGroup>::CPin pinnedGroup = group.Pin();
        const CHandle<CStream>::CPin entry = stream.Pin();
        const CHandle<CEmap>::CPin map = CSingleton<CEmapMgr>::Instance()->FindEmap(group).Pin();
        if (pinnedGroup && entry && map)
        {
            m_seen.pinned = true;
            m_pinned.Set();
            m_release.WaitFor(kDeadline);
            m_seen.group = pinnedGroup->GetName();
            m_seen.streams = pinnedGroup->GetStreamCount();
            m_seen.map = map->GetEmapData().Name;
            std::vector<CHandle<CHotSpot>> spots;
            map->GetAllHotSpots(spots);
            m_seen.spots = spots.size();
            m_seen.stream = entry->GetLSH();
        }
        else
        {
            m_pinned.Set();
        }
    }

    bool WaitPinned() { return m_pinned.WaitFor(kDeadline) && m_seen.pinned; }
    void Release() { m_release.Set(); }
    // Read once the use has ended.
    const Seen& Result() const { return m_seen; }

private:
    CFlag m_pinned;
    CFlag m_release;
    Seen m_seen;
};

// Uses the alarm's camera inside the centre's call, as an alarm screen does.
class CAlarmUse : public CAlarmListener
{
public:
    explicit CAlarmUse(CMapUse& use) : CAlarmListener(kAny, kAny), m_use(use) {}
    ~CAlarmUse() override { UnregisterFromCenter(); }
    void Receive(const CAlarmInfo* alarm) override { m_use.Run(alarm->GetChannelLSH()); }

private:
    CMapUse& m_use;
};

struct InUseCase
{
    const char* name;
    bool deleteMap;  // the e-map alone, or the group (its map goes with it)
    bool byAlarm;    // used by an alarm listener, or by a search on a worker
};

void PrintTo(const InUseCase& c, std::ostream* os)
{
    *os << c.name;
}

class GroupMapInUseTest : public AlarmFixture, public ::testing::WithParamInterface<InUseCase>
{
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        Emaps()->InitEmapMgr();
        m_emap = Emaps()->CreateEmap(m_group, "lobby.png");
        ASSERT_FALSE(m_emap.IsEmpty());
        m_stream = m_group->FindStreamByChannelLSH(ChannelKey(1));
        ASSERT_FALSE(m_stream.IsEmpty());
        ASSERT_FALSE(m_emap->CreateHotSpot(m_stream).IsEmpty());
    }
    void TearDown() override
    {
        Emaps()->UninitEmapMgr();
        AlarmFixture::TearDown();
    }

    static CEmapMgr* Emaps() { return CSingleton<CEmapMgr>::Instance(); }

    CHandle<CEmap> m_emap;
    CHandle<CStream> m_stream;
};

TEST_P(GroupMapInUseTest, DeletionWaitsForTheUseAndLookupsDoNot)
{
    const InUseCase& row = GetParam();
    const uint32_t channel = ChannelKey(1);
    const uint32_t groupKey = m_group->GetLSH();
    const uint32_t mapKey = m_emap->GetLSH();
    const uint32_t streamKey = m_stream->GetLSH();

    CMapUse use;
    CAlarmUse listener(use);
    std::future<void> user;
    if (row.byAlarm)
    {
        Center()->RegisterListener(&listener);
        const CAlarmCenter::AlarmList alarms{Motion(1)};
        user = std::async(std::launch::async, [alarms] { Center()->ProcessAlarm(alarms); });
    }
    else
    {
        user = std::async(std::launch::async, [&use, channel] { use.Run(channel); });
    }
    const bool pinned = use.WaitPinned();
    if (!pinned)
    {
        use.Release();
    }
    ASSERT_TRUE(pinned) << "the use found the group, its entry and its map";

    std::future<void> deletion = std::async(std::launch::async, [&] {
        if (row.deleteMap)
        {
            Emaps()->Delete(m_emap);
        }
        else
        {
            Groups()->Delete(m_group);
        }
    });
    EXPECT_TRUE(WaitFor([&] { return m_emap.IsEmpty(); }, kDeadline)) << "the map's handles are cut at once";
    EXPECT_TRUE(Emaps()->FindEmap(mapKey).IsEmpty());
    EXPECT_EQ(Groups()->FindGroup(groupKey).IsEmpty(), !row.deleteMap);
    EXPECT_EQ(m_group.IsEmpty(), !row.deleteMap);
    EXPECT_EQ(deletion.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout)
        << "deleted while another thread used it";

    use.Release();
    ASSERT_EQ(user.wait_for(kDeadline), std::future_status::ready);
    user.get();
    ASSERT_EQ(deletion.wait_for(kDeadline), std::future_status::ready);
    deletion.get();
    Center()->UnregisterListener(&listener);

    const Seen& seen = use.Result();
    EXPECT_EQ(seen.group, "Lobby");
    EXPECT_EQ(seen.streams, 2u);
    EXPECT_EQ(seen.map, "Lobby");
    EXPECT_EQ(seen.spots, 1u);
    EXPECT_EQ(seen.stream, streamKey);
    if (row.deleteMap)
    {
        EXPECT_EQ(m_group->GetStreamCount(), 2u) << "the group stays with its entries";
        EXPECT_FALSE(m_stream.IsEmpty());
    }
    else
    {
        EXPECT_TRUE(m_stream.IsEmpty());
        EXPECT_FALSE(Channel(1)->HasEntries()) << "the group's entries went with it";
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, GroupMapInUseTest,
                         ::testing::Values(InUseCase{"map_during_alarm", true, true},
                                           InUseCase{"group_during_alarm", false, true},
                                           InUseCase{"map_during_search", true, false},
                                           InUseCase{"group_during_search", false, false}),
                         [](const ::testing::TestParamInfo<InUseCase>& info) { return std::string(info.param.name); });
}  // namespace
