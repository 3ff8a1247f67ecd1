#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "AlarmFixture.h"

namespace {
using namespace Kestrel;
using namespace alarmtest;
using KestrelTest::WaitFor;

class AlarmCenterTest : public AlarmFixture
{
protected:
    void TearDown() override
    {
        Center()->Close();
        AlarmFixture::TearDown();
    }
    void Process(std::vector<std::shared_ptr<CAlarmInfo>> records) { Center()->ProcessAlarm(records); }
};

TEST_F(AlarmCenterTest, RepeatsRefreshOneAlarmThatEndsOnceTenSecondsAfterTheLastRepeat)
{
    Recorder listener;
    Center()->RegisterListener(&listener);
    std::shared_ptr<CAlarmInfo> first = Motion(1);
    Process({first});
    for (int i = 0; i < 30; ++i)
    {
        AdvanceSeconds(2);
        Process({Motion(1)});
        Center()->ExpireAlarms();
    }
    EXPECT_EQ(listener.Count(false), 1u);
    AdvanceSeconds(9);
    Center()->ExpireAlarms();
    EXPECT_EQ(listener.Count(true), 0u);
    AdvanceSeconds(1);
    Center()->ExpireAlarms();
    Center()->ExpireAlarms();
    ASSERT_EQ(listener.Count(true), 1u);
    const Heard start = listener.Of(false)[0];
    const Heard end = listener.Of(true)[0];
    EXPECT_EQ(start.record, first.get());
    EXPECT_EQ(end.record, first.get());
    EXPECT_EQ(end.description, "Front " + Channel(1)->GetName());
    EXPECT_EQ(Center()->GetActiveCount(), 0u);

    Process({Motion(1)});
    EXPECT_EQ(listener.Count(false), 2u) << "a repeat after the end starts the alarm anew";
    Center()->UnregisterListener(&listener);
}

// The 32-bit millisecond tick wraps after about 49 days of uptime; the centre's clock goes on forwards
// across it, so an alarm neither ends at the wrap nor outlives its ten seconds.
TEST_F(AlarmCenterTest, AlarmsEndOnTimeAcrossAWrapOfTheTick)
{
    struct TickBack
    {
        uint32_t value = Tick().load();
        ~TickBack() { Tick().store(value); }
    } tickBack;
    Tick().store(0xFFFFFFFFu - 4000u);
    AlarmClock::SetTickSource(&FakeTick);
    Recorder listener;
    Center()->RegisterListener(&listener);
    Process({Motion(1)});
    AdvanceSeconds(6);
    ASSERT_LT(Tick().load(), 10000u) << "the tick has wrapped";
    Center()->ExpireAlarms();
    EXPECT_EQ(listener.Count(true), 0u);
    Process({Motion(1)});
    EXPECT_EQ(listener.Count(false), 1u) << "still the same alarm";
    AdvanceSeconds(9);
    Center()->ExpireAlarms();
    EXPECT_EQ(listener.Count(true), 0u);
    AdvanceSeconds(1);
    Center()->ExpireAlarms();
    EXPECT_EQ(listener.Count(true), 1u);
    Center()->UnregisterListener(&listener);
}

TEST_F(AlarmCenterTest, DescriptionTellsAlarmsApartAndRepeatsWithinOneMessageAreCaught)
{
    Recorder listener;
    Center()->RegisterListener(&listener);
    Process({Motion(1, "a"), Motion(1, "b"), Motion(1, "a"), Motion(1, "ab")});
    EXPECT_EQ(listener.Count(false), 3u);
    EXPECT_EQ(Center()->GetActiveCount(), 3u);
}

TEST_F(AlarmCenterTest, RecordsOfGoneOrUngroupedChannelsAreDroppedAndNVRAlarmsPass)
{
    Recorder listener;
    Center()->RegisterListener(&listener);
    const uint32_t yard = ChannelKey(3);
    auto ungrouped = std::shared_ptr<CAlarmInfo>(
        CSignalLossAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), yard, "Front Yard"),
        &CSignalLossAlarmInfo::Destruct);
    auto noDevice =
        std::shared_ptr<CAlarmInfo>(CSignalLossAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, 987654, yard, "gone"),
                                    &CSignalLossAlarmInfo::Destruct);
    auto noChannel = std::shared_ptr<CAlarmInfo>(
        CSignalLossAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), 987654, "gone"),
        &CSignalLossAlarmInfo::Destruct);
    Process({ungrouped, noDevice, noChannel, NvrDisk("Store HDD1"), Motion(2)});
    std::vector<Heard> heard = listener.Of(false);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source, CAlarmInfo::SOURCE_NVR);
    EXPECT_EQ(heard[0].device, NVRKey());
    EXPECT_EQ(heard[1].channel, ChannelKey(2));

    ASSERT_FALSE(m_group->CreateStream(Channel(3), 2).IsEmpty());
    Process({ungrouped});
    EXPECT_EQ(listener.Count(false), 3u) << "once in a group, the next record starts the alarm";
}

TEST_F(AlarmCenterTest, ListenersGetWhatTheirTypeFilterAndKeysAsk)
{
    Recorder all;
    Recorder channelOnly(12345, ChannelKey(1));  // the channel key wins over the device key
    Recorder deviceOnly(DeviceKey(), kAny);
    Recorder otherDevice(DeviceKey() + 1000, kAny);
    Recorder noMotion(kAny, kAny, {AlarmType::MOTION_DETECTION});
    for (Recorder* r : {&all, &channelOnly, &deviceOnly, &otherDevice, &noMotion})
    {
        Center()->RegisterListener(r);
    }
    auto deviceWide =
        std::shared_ptr<CAlarmInfo>(CIllegalAccessAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), "Front"),
                                    &CIllegalAccessAlarmInfo::Destruct);
    Process({Motion(1), Motion(2), deviceWide});
    EXPECT_EQ(all.Count(false), 3u);
    ASSERT_EQ(channelOnly.Count(false), 1u);
    EXPECT_EQ(channelOnly.Of(false)[0].channel, ChannelKey(1));
    EXPECT_EQ(deviceOnly.Count(false), 3u);
    EXPECT_EQ(otherDevice.Count(false), 0u);
    ASSERT_EQ(noMotion.Count(false), 1u);
    EXPECT_EQ(noMotion.Of(false)[0].type, AlarmType::ILLEGAL_ACCESS);

    Center()->ClearAlarms();
    EXPECT_EQ(all.Count(true), 3u);
    EXPECT_EQ(channelOnly.Count(true), 1u);
    EXPECT_EQ(otherDevice.Count(true), 0u);
    EXPECT_EQ(noMotion.Count(true), 1u);
}

TEST_F(AlarmCenterTest, ALateListenerHearsTheActiveAlarmsInActiveOrder)
{
    Process({Motion(1, "one"), Motion(1, "two"), Motion(1, "three")});
    AdvanceSeconds(1);
    Process({Motion(1, "one")});  // refreshed: now the most recently seen
    Recorder late;
    Center()->RegisterListener(&late);
    Center()->RegisterListener(&late);  // registered already: nothing more
    std::vector<Heard> heard = late.Of(false);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].description, "two");
    EXPECT_EQ(heard[1].description, "three");
    EXPECT_EQ(heard[2].description, "one");
}

TEST_F(AlarmCenterTest, ClearEndsEachAlarmOnceAndARepeatStartsItAnew)
{
    Recorder listener;
    Center()->RegisterListener(&listener);
    Center()->ClearAlarms();
    EXPECT_TRUE(listener.All().empty());
    Process({Motion(1), Motion(2)});
    Center()->ClearAlarms();
    EXPECT_EQ(listener.Count(true), 2u);
    EXPECT_EQ(Center()->GetActiveCount(), 0u);
    Process({Motion(1)});
    EXPECT_EQ(listener.Count(false), 3u);
}

TEST_F(AlarmCenterTest, ClearRacingTheExpiryEndsEveryAlarmExactlyOnce)
{
    Recorder listener;
    Center()->RegisterListener(&listener);
    ASSERT_TRUE(Center()->StartCenter());
    EXPECT_FALSE(Center()->StartCenter());
    std::vector<std::shared_ptr<CAlarmInfo>> records;
    for (int i = 0; i < 300; ++i)
    {
        records.push_back(Motion(1 + i % 2, "alarm " + std::to_string(i)));
    }
    Process(records);
    ASSERT_EQ(Center()->GetActiveCount(), 300u);
    AdvanceSeconds(10);
    std::thread clearer([] { CSingleton<CAlarmCenter>::Instance()->ClearAlarms(); });
    Center()->ClearAlarms();
    clearer.join();
    ASSERT_TRUE(WaitFor([&] { return Center()->GetActiveCount() == 0; }));
    std::map<const CAlarmInfo*, int> ends;
    for (const Heard& h : listener.Of(true))
    {
        ++ends[h.record];
    }
    EXPECT_EQ(ends.size(), 300u);
    for (const auto& e : ends)
    {
        EXPECT_EQ(e.second, 1);
    }
    EXPECT_EQ(Center()->Close(), 0);
}

// Blocks in ReceiveFinishAlarm until released; may unregister itself from inside the call.
class SlowListener : public CAlarmListener
{
public:
    SlowListener() : CAlarmListener(kAny, kAny) {}
    ~SlowListener() override { UnregisterFromCenter(); }
    void Receive(const CAlarmInfo*) override { received.fetch_add(1); }
    void ReceiveFinishAlarm(const CAlarmInfo*) override
    {
        inside.store(true);
        if (unregisterSelf.load())
        {
            CSingleton<CAlarmCenter>::Instance()->UnregisterListener(this);
        }
        WaitFor([this] { return release.load(); }, std::chrono::seconds(5));
        finished.fetch_add(1);
        inside.store(false);
    }
    std::atomic<int> received{0};
    std::atomic<int> finished{0};
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> unregisterSelf{false};
};

TEST_F(AlarmCenterTest, UnregisteringWaitsForACallInProgressOnAnotherThread)
{
    SlowListener slow;
    Center()->RegisterListener(&slow);
    Process({Motion(1), Motion(2)});
    std::thread clearer([] { CSingleton<CAlarmCenter>::Instance()->ClearAlarms(); });
    ASSERT_TRUE(WaitFor([&] { return slow.inside.load(); }));
    std::atomic<bool> unregistered{false};
    std::thread other([&] {
        CSingleton<CAlarmCenter>::Instance()->UnregisterListener(&slow);
        unregistered.store(true);
    });
    EXPECT_FALSE(WaitFor([&] { return unregistered.load(); }, std::chrono::milliseconds(200)));
    slow.release.store(true);
    other.join();
    clearer.join();
    EXPECT_FALSE(slow.IsRegistered());
    EXPECT_EQ(slow.finished.load(), 1) << "the second alarm's end reached nobody";
}

TEST_F(AlarmCenterTest, UnregisteringFromInsideItsOwnCallDoesNotWaitForItself)
{
    SlowListener slow;
    slow.unregisterSelf.store(true);
    slow.release.store(true);
    Center()->RegisterListener(&slow);
    Process({Motion(1), Motion(2)});
    Center()->ClearAlarms();
    EXPECT_FALSE(slow.IsRegistered());
    EXPECT_EQ(slow.finished.load(), 1);
    Process({Motion(1)});
    EXPECT_EQ(slow.received.load(), 2) << "no call after unregistering";
}

TEST_F(AlarmCenterTest, DestroyedListenersLeaveTheCentre)
{
    Recorder stays;
    Center()->RegisterListener(&stays);
    {
        Recorder shortLived;
        Center()->RegisterListener(&shortLived);
        EXPECT_TRUE(shortLived.IsRegistered());
    }
    Recorder never;  // never registered: its destructor makes no call
    Process({Motion(1)});
    Center()->ClearAlarms();
    EXPECT_EQ(stays.Count(false), 1u);
    EXPECT_EQ(stays.Count(true), 1u);
    EXPECT_TRUE(never.All().empty());
}
}  // namespace
