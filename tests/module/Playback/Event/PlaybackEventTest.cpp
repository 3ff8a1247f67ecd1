#include "PlaybackEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevSim.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "KXWire.h"
#include "NVRMgr.h"
#include "PreviewTestSupport.h"
#include "SimDevice.h"
#include "SimRecordings.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using Action = EventStepAction;
using previewtest::Code;

struct Span
{
    long begin;
    long end;
    bool operator==(const Span& o) const { return begin == o.begin && end == o.end; }
};

std::ostream& operator<<(std::ostream& out, const Span& s)
{
    return out << "[" << s.begin << ", " << s.end << ")";
}

std::vector<Span> Spans(const std::vector<CPlaybackFile*>& files)
{
    std::vector<Span> out;
    for (const CPlaybackFile* f : files)
    {
        out.push_back({f->m_tBegin, f->m_tEnd});
    }
    return out;
}

// What the client keeps of the device's events: listed from the search begin on, none of zero length.
template <typename Event>
std::vector<Span> Expected(const std::vector<Event>& events, long begin)
{
    std::vector<Span> out;
    for (const Event& e : events)
    {
        const long b = std::max(long(e.begin), begin);
        if (long(e.end) > b)
        {
            out.push_back({b, long(e.end)});
        }
    }
    return out;
}

devsim::SimDeviceConfig Device(const std::string& name, const std::string& serial, int channels, int start)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = 90;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}};
    d.analogChannels = channels;
    d.startChannel = start;
    d.mainStream = {160, 120, 25};
    d.subStream = {160, 120, 25};
    d.recordDays = 2;
    d.pictureIntervalSeconds = 0;
    d.lockAfterFailures = 0;
    return d;
}

CDeviceMgr* Devices()
{
    return CSingleton<CDeviceMgr>::Instance();
}

TEST(EventStepTest, DecidesWhoWaitsAndWhoPlays)
{
    const long a = 36000;  // 10:00:00 of some day
    struct Row
    {
        const char* name;
        std::vector<long> begins;
        std::vector<long> osd;
        std::vector<Action> actions;
    } rows[] = {
        {"five_seconds_ahead_waits", {a, a}, {a + 5, a}, {Action::Pause, Action::Resume}},
        {"three_seconds_ahead_waits", {a, a}, {a + 3, a}, {Action::Pause, Action::Resume}},
        {"two_seconds_ahead_changes_nothing", {a, a}, {a + 2, a}, {Action::Keep, Action::Resume}},
        {"one_second_ahead_changes_nothing", {a, a}, {a + 1, a}, {Action::Keep, Action::Resume}},
        {"no_picture_yet_plays", {a, a}, {-1, a + 4}, {Action::Resume, Action::Resume}},
        {"later_event_waits_for_the_others",
         {a, a + 600, a},
         {a + 9, a + 570, a + 8},
         {Action::Keep, Action::Pause, Action::Resume}},
        {"player_without_file_is_left", {-1, a, a}, {-1, a, a + 4}, {Action::Keep, Action::Resume, Action::Pause}},
        {"later_event_without_a_picture_fetches_one", {a, a + 600}, {a + 4, -1}, {Action::Resume, Action::Resume}},
        {"later_event_behind_in_time_plays_the_ahead_waits",
         {a, a + 60},
         {a + 100, a + 40},
         {Action::Pause, Action::Resume}},
        {"later_event_level_with_the_others_plays_along", {a, a + 5}, {a - 20, a - 19}, {Action::Resume, Action::Keep}},
        {"four_windows",
         {a, a, a, a},
         {a + 7, a + 2, a, a + 3},
         {Action::Pause, Action::Keep, Action::Resume, Action::Pause}},
    };
    for (const Row& row : rows)
    {
        std::vector<Action> actions;
        ASSERT_TRUE(DecideEventStep(row.begins, row.osd, actions)) << row.name;
        EXPECT_EQ(actions, row.actions) << row.name;
    }
    std::vector<Action> actions;
    EXPECT_FALSE(DecideEventStep({-1, -1}, {a, a}, actions));
    EXPECT_FALSE(DecideEventStep({}, {}, actions));
}

// An emulator with three DVRs in the device manager: "dvr" (channels 1 to 4, a zero channel, alarm
// input 0 recorded on channels 1 and 3, input 1 on channel 2, four days of recordings), "dvr5" (channels 5 and 6, input
// 0 on both) and "dense" (one channel with over 4000 motion events a day). "dvr" and "dvr5" have a
// motion event an hour, so that every day has some.
class PlaybackEventTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        CPresetDataProcess::DeleteAll();
        CChannelDataProcess::DeleteAll();
        CDeviceDataProcess::DeleteAll();
        devsim::SimConfig config;
        auto dvr = Device("dvr", "EVT-0001", 4, 1);
        dvr.zeroChannels = 1;
        dvr.alarmInputs = 2;
        dvr.alarmChannels = {{1, 3}, {2}};
        dvr.recordDays = 4;
        dvr.motionEventsPerDay = 24;  // one an hour: every day has motion, whatever its gaps
        config.devices.push_back(dvr);
        auto dvr5 = Device("dvr5", "EVT-0005", 2, 5);
        dvr5.alarmInputs = 1;
        dvr5.motionEventsPerDay = 24;
        dvr5.alarmChannels = {{5, 6}};
        config.devices.push_back(dvr5);
        // Each alarm event of "lobby" is recorded on one or two channels of its own.
        auto lobby = Device("lobby", "EVT-LOBBY", 4, 1);
        lobby.alarmInputs = 4;
        lobby.recordDays = 4;
        config.devices.push_back(lobby);
        auto dense = Device("dense", "EVT-DENSE", 1, 1);
        dense.motionEventsPerDay = 5000;
        config.devices.push_back(dense);
        Configure(config);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 5000, 5000);
        CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
        Devices()->InitDeviceMgr();
        m_dvr = Add("dvr");
        ASSERT_FALSE(m_dvr.IsEmpty());
        m_simDvr = m_sim.Find("dvr");
        m_now = long(m_simDvr->DeviceNow());
        m_today = long(kxwire::LocalDayStart(m_now));
        m_yesterday = long(kxwire::LocalDayStart(m_today - 1));
        m_first = long(m_simDvr->Recordings().IndexBegin());
    }

    void TearDown() override
    {
        m_event.reset();
        Devices()->UninitDeviceMgr();
        CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
        NET_KX_Cleanup();
        m_sim.Stop();
        previewtest::SettingsTest::TearDown();
    }

    CHandle<CDevice> Add(const std::string& name)
    {
        CHandle<CDevice> device =
            Devices()->CreateDeviceByIP(name, "127.0.0.1", m_sim.Port(name), "admin", "Secret123", "");
        EXPECT_FALSE(device.IsEmpty());
        if (!device.IsEmpty())
        {
            EXPECT_TRUE(device->Login());
        }
        return device;
    }

    static CHandle<CAlarmIn> AlarmIn(const CHandle<CDevice>& device, uint32_t number)
    {
        std::vector<CHandle<CAlarmIn>> inputs;
        device->GetAlarmIns(inputs);
        for (const auto& input : inputs)
        {
            if (input->GetAlarmInNo() == number)
            {
                return input;
            }
        }
        return CHandle<CAlarmIn>();
    }

    // True when the channel recorded all of [from, to).
    bool Recorded(devsim::CSimDevice* device, int channel, long from, long to)
    {
        long t = from;
        for (const auto& f : device->Recordings().Files("", channel, from, to, device->DeviceNow()))
        {
            if (f.begin > t)
            {
                return false;
            }
            t = std::max(t, long(f.end));
        }
        return t >= to;
    }

    // The begin times of the alarm events before today on input 0 of "dvr" recorded with their
    // margins on channels 1 and 3.
    std::vector<long> PlayableAlarmEvents()
    {
        std::vector<long> begins;
        for (const auto& a : m_simDvr->Recordings().Alarms(0, m_first, m_today, m_simDvr->DeviceNow()))
        {
            if (Recorded(m_simDvr, 1, long(a.begin) - 30, long(a.end) + 30) &&
                Recorded(m_simDvr, 3, long(a.begin) - 30, long(a.end) + 30))
            {
                begins.push_back(long(a.begin));
            }
        }
        return begins;
    }

    bool PlayableAlarmEvent(long* begin)
    {
        const std::vector<long> begins = PlayableAlarmEvents();
        if (begins.empty())
        {
            return false;
        }
        *begin = begins.front();
        return true;
    }

    // Searches input 0 of "dvr" before today and shows channels 1 and 3.
    void SetUpAlarmWindows()
    {
        ASSERT_TRUE(m_event->FindEventFiles(AlarmIn(m_dvr, 0), m_first, m_today)) << m_event->GetLastErrorCode();
        ASSERT_TRUE(m_event->SetPlayChannels({1, 3}, {&m_windows[0], &m_windows[1]}, {"One", "Three"}, "Hall"))
            << m_event->GetLastErrorCode();
    }

    // Lets a derived fixture change the devices before the emulator starts.
    virtual void Configure(devsim::SimConfig& config) { (void)config; }

    devsim::CDevSim m_sim;
    devsim::CSimDevice* m_simDvr = nullptr;
    CHandle<CDevice> m_dvr;
    long m_now = 0;
    long m_today = 0;
    long m_yesterday = 0;
    long m_first = 0;  // the first recorded day of "dvr"
    int m_windows[4] = {0, 0, 0, 0};
    std::unique_ptr<CPlaybackEvent> m_event = std::make_unique<CPlaybackEvent>();
};

TEST_F(PlaybackEventTest, MotionEventsOfADayAreListedUnderTheirChannel)
{
    CHandle<CDevice> dvr5 = Add("dvr5");
    ASSERT_FALSE(dvr5.IsEmpty());
    struct Row
    {
        const char* name;
        CHandle<CDevice> device;
        const char* sim;
        int channel;
    } rows[] = {{"first_channel_1", m_dvr, "dvr", 2}, {"first_channel_5", dvr5, "dvr5", 6}};
    for (const Row& row : rows)
    {
        devsim::CSimDevice* sim = m_sim.Find(row.sim);
        const auto events = sim->Recordings().Motion(row.channel, m_yesterday, m_today, sim->DeviceNow());
        ASSERT_GE(events.size(), 3u) << row.name;
        // From inside an event: it is listed from the search begin on.
        const long begin = long(events[1].begin) + 2;
        ASSERT_TRUE(m_event->FindEventFiles(row.device->GetChannelByChanNo(row.channel), begin, m_today))
            << row.name << " " << m_event->GetLastErrorCode();
        const std::vector<Span> expected =
            Expected(sim->Recordings().Motion(row.channel, begin, m_today, sim->DeviceNow()), begin);
        EXPECT_EQ(Spans(m_event->GetResults()), expected) << row.name;
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(m_event->GetResults().front()->m_tBegin, begin) << row.name;
        ASSERT_EQ(m_event->GetChannelFiles().size(), 1u) << row.name;
        EXPECT_EQ(m_event->GetChannelFiles().count(unsigned(row.channel)), 1u) << row.name;
        EXPECT_EQ(m_event->GetChannelFiles().at(unsigned(row.channel)), m_event->GetResults()) << row.name;
        // Every event is fetched with 30 s before and after it.
        const CPlaybackFile* first = m_event->GetResults().front();
        EXPECT_EQ(first->GetFileType(), CPlaybackFile::FILE_DVR_EVENT);
        EXPECT_EQ(first->GetStreamBegTime(), first->m_tBegin - 30);
        EXPECT_EQ(first->GetStreamEndTime(), first->m_tEnd + 30);
    }
}

TEST_F(PlaybackEventTest, AlarmInputEventIsListedUnderEveryChannelThatRecordedIt)
{
    const auto events = m_simDvr->Recordings().Alarms(0, m_yesterday, m_today, m_simDvr->DeviceNow());
    ASSERT_FALSE(events.empty());
    ASSERT_TRUE(m_event->FindEventFiles(AlarmIn(m_dvr, 0), m_yesterday, m_today)) << m_event->GetLastErrorCode();
    EXPECT_EQ(Spans(m_event->GetResults()), Expected(events, m_yesterday));
    const CPlaybackEvent::ChannelFiles& map = m_event->GetChannelFiles();
    ASSERT_EQ(map.size(), 2u);
    // The same descriptors under channels 1 and 3, none under 2.
    EXPECT_EQ(map.at(1), m_event->GetResults());
    EXPECT_EQ(map.at(3), m_event->GetResults());
    EXPECT_EQ(map.count(2), 0u);

    // The other input records on channel 2 only; the new search replaces the last one.
    ASSERT_TRUE(m_event->FindEventFiles(AlarmIn(m_dvr, 1), m_yesterday, m_today));
    EXPECT_EQ(Spans(m_event->GetResults()),
              Expected(m_simDvr->Recordings().Alarms(1, m_yesterday, m_today, m_simDvr->DeviceNow()), m_yesterday));
    ASSERT_EQ(m_event->GetChannelFiles().size(), 1u);
    EXPECT_EQ(m_event->GetChannelFiles().at(2), m_event->GetResults());
}

TEST_F(PlaybackEventTest, LargeDayIsFetchedInSeveralPasses)
{
    CHandle<CDevice> dense = Add("dense");
    ASSERT_FALSE(dense.IsEmpty());
    devsim::CSimDevice* sim = m_sim.Find("dense");
    const auto events = sim->Recordings().Motion(1, m_yesterday, m_today, sim->DeviceNow());
    ASSERT_GT(events.size(), CPlaybackEvent::kPassSize);
    ASSERT_TRUE(m_event->FindEventFiles(dense->GetChannelByChanNo(1), m_yesterday, m_today))
        << m_event->GetLastErrorCode();
    // One device search gives at most 4000: the rest came from a second pass, with nothing twice.
    EXPECT_EQ(Spans(m_event->GetResults()), Expected(events, m_yesterday));
    EXPECT_EQ(m_event->GetChannelFiles().at(1).size(), events.size());
    EXPECT_EQ(sim->OpenSearches(), 0);
}

TEST_F(PlaybackEventTest, SearchFailuresTellWhy)
{
    // A zero channel is not searched and leaves the last error alone.
    std::vector<CHandle<CChannel>> channels;
    m_dvr->GetAllChannels(channels);
    CHandle<CChannel> zero;
    for (const auto& channel : channels)
    {
        if (channel->GetChannelType() == CChannel::CHANNEL_ZERO)
        {
            zero = channel;
        }
    }
    ASSERT_FALSE(zero.IsEmpty());
    m_event->SetLastErrorCode(77);
    EXPECT_FALSE(m_event->FindEventFiles(zero, m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), 77u);
    EXPECT_FALSE(m_event->FindEventFiles(CHandle<CChannel>(), m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 19));

    // The device refuses a reversed range: its own error, source 1.
    EXPECT_FALSE(m_event->FindEventFiles(m_dvr->GetChannelByChanNo(1), m_today, m_yesterday));
    EXPECT_EQ(m_event->GetLastErrorCode() >> 32, CErrorMgr::CreateModuleCode(3, 1))
        << std::hex << m_event->GetLastErrorCode();
    EXPECT_NE(m_event->GetLastErrorCode(), Code(3, 1, 0));

    CHandle<CChannel> two = m_dvr->GetChannelByChanNo(2);
    CHandle<CAlarmIn> input = AlarmIn(m_dvr, 0);
    two->Disable();
    EXPECT_FALSE(m_event->FindEventFiles(two, m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 19));
    two->Enable();

    m_dvr->Logout();
    EXPECT_FALSE(m_event->FindEventFiles(two, m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 19));
    EXPECT_FALSE(m_event->FindEventFiles(input, m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 21));

    // A deleted device: its channel and alarm input handles are empty now.
    Devices()->Delete(m_dvr);
    EXPECT_FALSE(m_event->FindEventFiles(two, m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 19));
    EXPECT_FALSE(m_event->FindEventFiles(input, m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 21));
    EXPECT_TRUE(m_event->GetResults().empty());
}

TEST_F(PlaybackEventTest, SetUpAndControlsRefuseWhatDoesNotFit)
{
    // Nothing searched: no device to play from.
    EXPECT_FALSE(m_event->SetPlayChannels({1}, {&m_windows[0]}, {"One"}, "Hall"));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    m_event->SetLastErrorCode(1);
    EXPECT_FALSE(m_event->StartPlayback(m_yesterday));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));

    ASSERT_TRUE(m_event->FindEventFiles(AlarmIn(m_dvr, 0), m_yesterday, m_today));
    void* w = &m_windows[0];
    struct Row
    {
        const char* name;
        std::vector<unsigned> channels;
        std::vector<void*> windows;
        std::vector<std::string> names;
    } rows[] = {
        {"five_channels", {1, 3, 1, 3, 1}, {w, w, w, w, w}, {"a", "b", "c", "d", "e"}},
        {"channel_without_events", {1, 2}, {w, w}, {"a", "b"}},
        {"lists_of_unequal_length", {1, 3}, {w}, {"a", "b"}},
    };
    for (const Row& row : rows)
    {
        m_event->SetLastErrorCode(1);
        EXPECT_FALSE(m_event->SetPlayChannels(row.channels, row.windows, row.names, "Hall")) << row.name;
        EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0)) << row.name;
    }

    // Controls while not running.
    m_event->SetLastErrorCode(1);
    EXPECT_FALSE(m_event->Pause(true));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    m_event->SetLastErrorCode(1);
    EXPECT_FALSE(m_event->Slow());
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_FALSE(m_event->Normal());

    ASSERT_TRUE(m_event->SetPlayChannels({1, 3}, {w, &m_windows[1]}, {"One", "Three"}, "Hall"));
    EXPECT_EQ(m_event->GetStreamDownloader(2), nullptr);
    EXPECT_NE(m_event->GetStreamPlayer(3), nullptr);
    EXPECT_EQ(m_event->GetStreamPlayer(4), nullptr);
    EXPECT_FALSE(m_event->Snapshot(2));
    EXPECT_EQ(m_event->GetLastSnapshotPath(4), "");
    m_event->SetLastErrorCode(1);
    EXPECT_FALSE(m_event->StartClips(2));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    m_event->SetLastErrorCode(1);
    EXPECT_FALSE(m_event->SwitchChannel(2, 1, "One"));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_FALSE(m_event->SwitchChannel(0, 9, "Nine"));  // the device has no channel 9
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_EQ(m_event->GetCurFileBegTime(), long(INT32_MAX));
    EXPECT_EQ(m_event->GetOSDTime(), -1);
}

TEST_F(PlaybackEventTest, WindowsAreKeptInStepOneCycleAtATime)
{
    long begin = 0;
    ASSERT_TRUE(PlayableAlarmEvent(&begin));
    m_event->SetManualStep(true);
    SetUpAlarmWindows();
    CStreamPlayer* ahead = m_event->GetStreamPlayer(0);
    CStreamPlayer* behind = m_event->GetStreamPlayer(1);
    previewtest::CStateLog aheadLog(ahead, [&] { return ahead->GetState(); });
    previewtest::CStateLog behindLog(behind, [&] { return behind->GetState(); });

    ASSERT_TRUE(m_event->StartPlayback(begin)) << m_event->GetLastErrorCode();
    EXPECT_TRUE(m_event->IsPlaybackRunning());
    EXPECT_EQ(m_event->GetCurFileBegTime(), begin);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ahead->GetOSDTime() != -1 && behind->GetOSDTime() != -1; },
                                     std::chrono::seconds(10)));
    EXPECT_GE(m_event->GetOSDTime(), begin - 30);

    // Hold one window back until the other leads by 3 seconds.
    ASSERT_TRUE(behind->Pause(true));
    ASSERT_GT(ahead->SetSpeedTo(2), 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ahead->GetOSDTime() - behind->GetOSDTime() >= 3; },
                                     std::chrono::seconds(10)));
    aheadLog.Clear();
    behindLog.Clear();
    EXPECT_EQ(m_event->Step(), CPlaybackEvent::kStepMs);
    EXPECT_EQ(aheadLog.States(), std::vector<int32_t>{CObservableStreamPlayer::StatePause});
    EXPECT_EQ(behindLog.States(), std::vector<int32_t>{CObservableStreamPlayer::StateResume});
    // A second cycle with the lead unchanged notifies nothing.
    ASSERT_GE(ahead->GetOSDTime() - behind->GetOSDTime(), 3);
    EXPECT_EQ(m_event->Step(), CPlaybackEvent::kStepMs);
    EXPECT_EQ(aheadLog.States().size(), 1u);
    EXPECT_EQ(behindLog.States().size(), 1u);

    // The one behind catches up, then both play.
    ASSERT_GT(behind->SetSpeedTo(2), 0);
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return behind->GetOSDTime() >= ahead->GetOSDTime(); }, std::chrono::seconds(10)));
    EXPECT_EQ(m_event->Step(), CPlaybackEvent::kStepMs);
    EXPECT_EQ(aheadLog.States(),
              (std::vector<int32_t>{CObservableStreamPlayer::StatePause, CObservableStreamPlayer::StateResume}));

    // Paused by the user, the cycle only waits.
    ASSERT_TRUE(m_event->Pause(true));
    EXPECT_TRUE(m_event->IsPaused());
    EXPECT_EQ(m_event->Step(), CPlaybackEvent::kPausedMs);
    ASSERT_TRUE(m_event->Normal());
    EXPECT_FALSE(m_event->IsPaused());

    // One window at the slowest speed refuses; the other still slows down.
    for (int i = 0; i < 10 && ahead->Slow(); ++i)
    {
    }
    ASSERT_FALSE(ahead->Slow());
    const int speed = behind->GetSpeed();
    m_event->SetLastErrorCode(1);
    EXPECT_TRUE(m_event->Slow());
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_LT(behind->GetSpeed(), speed);

    // With no file left to play the cycle ends the synchronisation.
    ahead->StopPlayback(false);
    behind->StopPlayback(false);
    EXPECT_EQ(m_event->Step(), -1);
    EXPECT_FALSE(m_event->IsPlaybackRunning());
}

// A window held back by the synchronisation (or all of them paused by the user) plays again after
// a seek to an earlier event: its shown time is the new one and the windows play it in step.
TEST_F(PlaybackEventTest, SeekToAnEarlierEventPlaysEveryWindowAgain)
{
    const std::vector<long> events = PlayableAlarmEvents();
    ASSERT_GE(events.size(), 2u);
    const long earlier = events[0];
    const long later = events[1];
    const struct Hold
    {
        const char* name;
        bool byUser;  // the user's pause, else one window waiting for the others
    } holds[] = {{"one_window_waiting", false}, {"paused_by_the_user", true}};
    for (const Hold& hold : holds)
    {
        SCOPED_TRACE(hold.name);
        m_event = std::make_unique<CPlaybackEvent>();
        m_event->SetManualStep(true);
        SetUpAlarmWindows();
        CStreamPlayer* players[] = {m_event->GetStreamPlayer(0), m_event->GetStreamPlayer(1)};
        ASSERT_TRUE(m_event->StartPlayback(later)) << m_event->GetLastErrorCode();
        ASSERT_TRUE(KestrelTest::WaitFor(
            [&] { return players[0]->GetOSDTime() >= later - 30 && players[1]->GetOSDTime() >= later - 30; },
            std::chrono::seconds(10)));
        if (hold.byUser)
        {
            ASSERT_TRUE(m_event->Pause(true));
        }
        else
        {
            ASSERT_TRUE(players[1]->Pause(true));
        }

        ASSERT_TRUE(m_event->SetPlaybackTime(earlier));
        EXPECT_FALSE(m_event->IsPaused());
        // Both windows reach the earlier event and go on playing it, one cycle of the
        // synchronisation after another.
        const auto onEarlier = [&](CStreamPlayer* player) {
            const long shown = long(player->GetOSDTime());
            return shown >= earlier - 30 && shown < later - 30;
        };
        ASSERT_TRUE(KestrelTest::WaitFor(
            [&] {
                EXPECT_EQ(m_event->Step(), CPlaybackEvent::kStepMs);
                return onEarlier(players[0]) && onEarlier(players[1]);
            },
            std::chrono::seconds(15)))
            << "shown " << players[0]->GetOSDTime() << " and " << players[1]->GetOSDTime() << ", event at " << earlier;
        const long from = long(players[1]->GetOSDTime());
        ASSERT_TRUE(KestrelTest::WaitFor(
            [&] {
                m_event->Step();
                return long(players[0]->GetOSDTime()) >= from + 2 && long(players[1]->GetOSDTime()) >= from + 2;
            },
            std::chrono::seconds(15)))
            << "shown " << players[0]->GetOSDTime() << " and " << players[1]->GetOSDTime() << " after " << from;
        m_event->StopPlayback();
    }
}

// Windows whose channels recorded different events of one alarm input: started at an event that
// only the first channel recorded, the second window waits on its next event and plays it once the
// first window has reached that event or gone past it.
TEST_F(PlaybackEventTest, WindowOnALaterEventWaitsAndThenPlays)
{
    CHandle<CDevice> lobby = Add("lobby");
    ASSERT_FALSE(lobby.IsEmpty());
    devsim::CSimDevice* sim = m_sim.Find("lobby");
    const long first = long(sim->Recordings().IndexBegin());
    struct Pick
    {
        int input = -1;
        int x = 0, y = 0;
        long e1 = 0, e1End = 0, e2 = 0;
    } pick;
    for (int input = 0; input < 4; ++input)
    {
        const auto alarms = sim->Recordings().Alarms(input, first, m_today, sim->DeviceNow());
        for (size_t i = 0; i + 1 < alarms.size(); ++i)
        {
            const auto& a = alarms[i];
            const auto& b = alarms[i + 1];
            if (b.begin - a.end < 120 || (pick.input != -1 && a.end - a.begin >= pick.e1End - pick.e1))
            {
                continue;
            }
            for (int x : a.channels)
            {
                for (int y : b.channels)
                {
                    const bool yHasA = std::find(a.channels.begin(), a.channels.end(), y) != a.channels.end();
                    if (x != y && !yHasA && Recorded(sim, x, long(a.begin) - 30, long(a.end) + 30) &&
                        Recorded(sim, y, long(b.begin) - 30, long(b.end) + 30))
                    {
                        pick = {input, x, y, long(a.begin), long(a.end), long(b.begin)};
                    }
                }
            }
        }
    }
    ASSERT_NE(pick.input, -1) << "no pair of events on different channels";
    std::vector<CHandle<CAlarmIn>> inputs;
    lobby->GetAlarmIns(inputs);
    CHandle<CAlarmIn> input;
    for (const auto& in : inputs)
    {
        if (int(in->GetAlarmInNo()) == pick.input)
        {
            input = in;
        }
    }
    ASSERT_TRUE(m_event->FindEventFiles(input, first, m_today)) << m_event->GetLastErrorCode();
    ASSERT_TRUE(m_event->SetPlayChannels({unsigned(pick.x), unsigned(pick.y)}, {&m_windows[0], &m_windows[1]},
                                         {"X", "Y"}, "Lobby"))
        << m_event->GetLastErrorCode();
    CStreamPlayer* players[] = {m_event->GetStreamPlayer(0), m_event->GetStreamPlayer(1)};
    ASSERT_TRUE(m_event->StartPlayback(pick.e1)) << m_event->GetLastErrorCode();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return players[1]->GetCurPlayFile() != nullptr; }));
    EXPECT_EQ(players[1]->GetCurPlayFile()->m_tBegin, pick.e2);
    ASSERT_TRUE(m_event->SetSpeedTo(3));
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return long(players[1]->GetOSDTime()) >= pick.e2 + 5; }, std::chrono::seconds(120)))
        << "first at " << players[0]->GetOSDTime() << ", second at " << players[1]->GetOSDTime() << "; events "
        << pick.e1 << " to " << pick.e1End << " and " << pick.e2;
    m_event->StopPlayback();
}

// Two windows on overlapping events of different channels, kept in step by the worker itself: the
// window whose event starts 5 s later shows its first picture at once and waits only until the
// other has reached it; from then on both show one time, also after a pause and play.
TEST_F(PlaybackEventTest, WindowsOnOverlappingEventsShowOneTime)
{
    long t = -1;
    for (long c = m_first + 3600; c + 3600 < m_today && t == -1; c += 600)
    {
        if (Recorded(m_simDvr, 1, c - 30, c + 40) && Recorded(m_simDvr, 3, c - 25, c + 60))
        {
            t = c;
        }
    }
    ASSERT_NE(t, -1) << "no stretch recorded on channels 1 and 3";
    // The event of channel 1 spans [t, t + 10), that of channel 3 [t + 5, t + 30).
    m_simDvr->SetSearchRecordsHook([t](uint32_t kind, std::vector<uint8_t>* records) {
        if (kind != kxwire::FIND_EVENTS)
        {
            return;
        }
        records->clear();
        const auto add = [records](long begin, long end, int channelIndex) {
            NET_KX_SEARCH_EVENT_RET r;
            std::memset(&r, 0, sizeof(r));
            r.wMajorType = 1;
            r.wMinorType = 0xFFFF;
            r.struStartTime = ToNetTime(begin);
            r.struEndTime = ToNetTime(end);
            r.byChan[channelIndex] = 1;
            const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
            records->insert(records->end(), bytes, bytes + sizeof(r));
        };
        add(t, t + 10, 0);
        add(t + 5, t + 30, 2);
    });
    ASSERT_TRUE(m_event->FindEventFiles(AlarmIn(m_dvr, 0), m_first, m_today)) << m_event->GetLastErrorCode();
    m_simDvr->SetSearchRecordsHook(nullptr);
    ASSERT_EQ(m_event->GetResults().size(), 2u);
    ASSERT_TRUE(m_event->SetPlayChannels({1, 3}, {&m_windows[0], &m_windows[1]}, {"One", "Three"}, "Hall"))
        << m_event->GetLastErrorCode();
    CStreamPlayer* first = m_event->GetStreamPlayer(0);
    CStreamPlayer* later = m_event->GetStreamPlayer(1);
    ASSERT_TRUE(m_event->StartPlayback(t)) << m_event->GetLastErrorCode();
    ASSERT_TRUE(m_event->SetSpeedTo(2));
    // The step rule lets a window lead by 2 s; one cycle of 500 ms at 4x adds 2 s more.
    constexpr long kTolerance = 5;
    const auto shown = [](CStreamPlayer* player) { return long(player->GetOSDTime()); };
    const auto state = [&] {
        return "first at " + std::to_string(shown(first)) + (first->GetPlayStream().IsPaused() ? " (held)" : "") +
               ", later at " + std::to_string(shown(later)) + (later->GetPlayStream().IsPaused() ? " (held)" : "") +
               ", events at " + std::to_string(t) + " and " + std::to_string(t + 5);
    };
    // By the time the first window shows the later event's begin, the later window plays beside it.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return shown(first) >= t + 5; }, std::chrono::seconds(60))) << state();
    EXPECT_NE(shown(later), -1) << state();
    EXPECT_FALSE(later->GetPlayStream().IsPaused()) << state();
    EXPECT_LE(std::labs(shown(first) - shown(later)), kTolerance) << state();

    // Paused and played again, both go on at one time.
    ASSERT_TRUE(m_event->Pause(true));
    ASSERT_TRUE(m_event->Normal());
    ASSERT_TRUE(m_event->SetSpeedTo(2));
    const long resumed = shown(first);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return shown(first) >= resumed + 4 && shown(later) >= resumed + 4; },
                                     std::chrono::seconds(60)))
        << state();
    EXPECT_LE(std::labs(shown(first) - shown(later)), kTolerance) << state();
    EXPECT_FALSE(first->GetPlayStream().IsPaused() && later->GetPlayStream().IsPaused()) << state();

    // Moved to the second event's begin, both fetch it from there and play it at one time.
    ASSERT_TRUE(m_event->SetPlaybackTime(t + 5));
    ASSERT_TRUE(m_event->SetSpeedTo(2));
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] { return shown(first) != -1 && shown(first) < resumed && shown(later) != -1 && shown(later) < resumed; },
        std::chrono::seconds(60)))
        << state();
    const long moved = std::min(shown(first), shown(later));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return shown(first) >= moved + 4 && shown(later) >= moved + 4; },
                                     std::chrono::seconds(60)))
        << state();
    EXPECT_LE(std::labs(shown(first) - shown(later)), kTolerance) << state();
    m_event->StopPlayback();
}

TEST_F(PlaybackEventTest, SwitchedWindowJoinsTheOthers)
{
    long begin = 0;
    ASSERT_TRUE(PlayableAlarmEvent(&begin));
    m_event->SetManualStep(true);
    SetUpAlarmWindows();
    ASSERT_TRUE(m_event->StartPlayback(begin));
    CStreamPlayer* first = m_event->GetStreamPlayer(0);
    CStreamPlayer* second = m_event->GetStreamPlayer(1);
    ASSERT_TRUE(first->Fast());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return first->GetOSDTime() >= begin - 27; }, std::chrono::seconds(10)));

    // Channel 2 recorded none of input 0's events; that window stays stopped.
    EXPECT_FALSE(m_event->SwitchChannel(1, 2, "Two"));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 6));
    EXPECT_EQ(second->GetCurPlayFile(), nullptr);

    const long reached = long(first->GetOSDTime());
    ASSERT_TRUE(m_event->SwitchChannel(1, 1, "One again")) << m_event->GetLastErrorCode();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return second->GetOSDTime() != -1; }, std::chrono::seconds(10)));
    ASSERT_NE(second->GetCurPlayFile(), nullptr);
    EXPECT_EQ(second->GetCurPlayFile()->m_tBegin, begin);
    // Fetched from the moment the others had reached, not from the event's margin.
    EXPECT_GE(long(second->GetOSDTime()), reached);
    EXPECT_EQ(m_event->GetCurFileBegTime(), begin);

    // Snapshots and clips of a window land in the media folders.
    ASSERT_TRUE(m_event->Snapshot(1)) << m_event->GetLastErrorCode();
    EXPECT_TRUE(std::filesystem::exists(m_event->GetLastSnapshotPath(1))) << m_event->GetLastSnapshotPath(1);
    previewtest::CStateLog clipLog(first, [&] { return first->GetState(); });
    ASSERT_TRUE(m_event->StartClips(0)) << m_event->GetLastErrorCode();
    EXPECT_TRUE(m_event->IsClips(0));
    EXPECT_FALSE(m_event->IsClips(1));
    const long clipFrom = long(first->GetOSDTime());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return long(first->GetOSDTime()) >= clipFrom + 1; }));
    m_event->StopClips(0);
    EXPECT_FALSE(m_event->IsClips(0));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return clipLog.Count(CObservableStreamPlayer::StateClipSaved) == 1; }));
    EXPECT_TRUE(std::filesystem::exists(m_event->GetLastClipsPath(0))) << m_event->GetLastClipsPath(0);

    m_event->StopPlayback();
    EXPECT_FALSE(m_event->IsPlaybackRunning());
    EXPECT_EQ(first->GetCurPlayFile(), nullptr);
}

TEST_F(PlaybackEventTest, WindowDownloadsItsEvents)
{
    long begin = 0;
    ASSERT_TRUE(PlayableAlarmEvent(&begin));
    SetUpAlarmWindows();
    const std::vector<CPlaybackFile*>& files = m_event->GetChannelFiles().at(3);
    std::vector<CPlaybackFile*> one;
    for (CPlaybackFile* f : files)
    {
        if (f->m_tBegin == begin)
        {
            one.push_back(f);
        }
    }
    ASSERT_EQ(one.size(), 1u);
    CStreamDownloader* downloader = m_event->GetStreamDownloader(1);
    ASSERT_NE(downloader, nullptr);
    previewtest::CStateLog log(downloader, [&] { return downloader->GetState(); });
    // Hours of the window's channel, slowed down to a trickle: the download stays under way.
    CDVREventFile hours(m_yesterday + 3600, m_yesterday + 5 * 3600);
    ASSERT_TRUE(downloader->Download({&hours}, {}, {})) << downloader->GetLastErrorCode();
    ASSERT_TRUE(downloader->SetDownloadSpeed(16)) << downloader->GetLastErrorCode();  // kbit/s
    EXPECT_TRUE(m_event->IsDownload());
    // While a window downloads, the found events stay.
    EXPECT_FALSE(m_event->Clear());
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_FALSE(m_event->FindEventFiles(AlarmIn(m_dvr, 1), m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));

    m_event->StopDownload();
    EXPECT_FALSE(m_event->IsDownload());
    ASSERT_EQ(log.Count(CObservableStreamDownloader::STATE_DOWNLOAD_STOPPED), 1);

    ASSERT_TRUE(downloader->Download(one, {}, {})) << downloader->GetLastErrorCode();
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return log.Count(CObservableStreamDownloader::STATE_DOWNLOAD_FINISHED) == 1; },
                             std::chrono::seconds(20)));
    const std::string path = downloader->GetFinalPath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 40u);
    EXPECT_EQ(path.compare(0, m_video.size(), m_video), 0) << path;
    EXPECT_TRUE(m_event->Clear());
    EXPECT_TRUE(m_event->GetResults().empty());
}

TEST_F(PlaybackEventTest, LogoutStopsPlaybackAndTheWorkerEndsByItself)
{
    long begin = 0;
    ASSERT_TRUE(PlayableAlarmEvent(&begin));
    SetUpAlarmWindows();
    CStreamPlayer* player = m_event->GetStreamPlayer(0);
    previewtest::CStateLog log(player, [&] { return player->GetState(); });
    ASSERT_TRUE(m_event->StartPlayback(begin));
    EXPECT_TRUE(m_event->IsRunning());
    // A search while running is refused.
    EXPECT_FALSE(m_event->FindEventFiles(AlarmIn(m_dvr, 0), m_yesterday, m_today));
    EXPECT_EQ(m_event->GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_FALSE(m_event->Clear());

    m_dvr->Logout();
    EXPECT_FALSE(m_event->IsPlaybackRunning());
    EXPECT_FALSE(m_event->IsRunning());
    EXPECT_EQ(log.Count(CObservableStreamPlayer::StatePlayException), 1);

    // Logged in again: once no window has a file left, the worker ends by itself.
    ASSERT_TRUE(m_dvr->Login());
    SetUpAlarmWindows();
    ASSERT_TRUE(m_event->StartPlayback(begin));
    m_event->GetStreamPlayer(0)->StopPlayback(false);
    m_event->GetStreamPlayer(1)->StopPlayback(false);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return !m_event->IsPlaybackRunning() && !m_event->IsRunning(); }));
}
// The devices' clock half an hour into the second pass of Berlin's repeated hour (2027-10-31 02:30
// CET, after the clocks went back), "dvr" with a motion event every five minutes: the fields of a
// search end in that pass name the first pass, an hour earlier, yet the events of that hour are found
// and none that begins after the end.
class SecondPassEndTest : public PlaybackEventTest
{
protected:
    static constexpr int64_t kSecondPass = 1824944400 + 1800;

    void Configure(devsim::SimConfig& config) override
    {
        m_zone.emplace("Europe/Berlin");
        for (auto& d : config.devices)
        {
            d.clockOffsetSeconds = kSecondPass - int64_t(time(nullptr));
            if (d.name == "dvr")
            {
                d.motionEventsPerDay = 288;
            }
        }
    }

    std::optional<KestrelTest::CScopedTimeZone> m_zone;
};

TEST_F(SecondPassEndTest, AnEventSearchEndingInTheSecondPassFindsTheLastHour)
{
    // Events overlapping the end were over before the search began: none is cut by the device's clock.
    const long end = m_now - 180;
    ASSERT_TRUE(kxwire::IsRepeatedPass(end)) << end;
    const long begin = end - 3 * 3600;
    const std::vector<Span> expected = Expected(m_simDvr->Recordings().Motion(2, begin, end, m_now), begin);
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const Span& s) { return s.begin >= end - 3600; }))
        << "the device saw motion in the hour the end's fields leave out";
    ASSERT_TRUE(m_event->FindEventFiles(m_dvr->GetChannelByChanNo(2), begin, end)) << m_event->GetLastErrorCode();
    EXPECT_EQ(Spans(m_event->GetResults()), expected);
}
}  // namespace
