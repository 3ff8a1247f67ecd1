// Disks, network cards and bonding as parameter blocks, and the network flow test, against the emulator.

#include <condition_variable>
#include <thread>

#include "NetSdkFixture.h"
#include "SimDevice.h"

using namespace netsdktest;

namespace {
// Brings its own emulator with three devices that differ in disks, network cards and bonding, in
// place of the set in SdkFixture. It registers no global callbacks, so TearDown has none to clear;
// the flow-test callbacks belong to the tests that start them.
class FlowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        auto one = Device("one-card", 185, "NET-ONE");
        one.analogChannels = 1;
        // Explicit sizes, as capacity and free space, which the block test expects back unchanged.
        // The bonded device sets just a number of disks and takes the emulator's sizes.
        one.diskSizes = {{1000000, 250000}, {2000000, 1500000}};
        config.devices.push_back(one);
        auto two = Device("two-cards", 186, "NET-TWO");
        two.analogChannels = 1;
        two.networkCards = 2;
        two.disks = 0;
        config.devices.push_back(two);
        auto bonded = Device("bonded", 187, "NET-BOND");
        bonded.analogChannels = 1;
        bonded.networkCards = 2;
        bonded.bonding = true;
        bonded.disks = 3;
        config.devices.push_back(bonded);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
    }
    void TearDown() override
    {
        NET_KX_Cleanup();
        m_sim.Stop();
    }
    // Every call opens a new login. A test that doesn't log out leaves that to NET_KX_Cleanup in
    // TearDown.
    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
    }

    devsim::CDevSim m_sim;
};

// What reaches a flow-test callback, and on which thread.
struct FlowReports
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<NET_KX_FLOW_INFO> reports;
    std::vector<int32_t> handles;
    std::thread::id thread;
    bool hold = false;  // the callback waits while set
    bool inside = false;

    static void Callback(int32_t handle, NET_KX_FLOW_INFO* info, void* user)
    {
        auto* self = static_cast<FlowReports*>(user);
        // A unique_lock, because the wait below has to give the lock up while the callback is
        // held; otherwise the test could neither see inside nor clear hold.
        std::unique_lock<std::mutex> guard(self->lock);
        self->reports.push_back(*info);
        self->handles.push_back(handle);
        self->thread = std::this_thread::get_id();
        self->inside = true;
        self->changed.notify_all();
        // Returns at once when hold is false, so tests that never set it get a callback that
        // simply records.
        self->changed.wait(guard, [self] { return !self->hold; });
        self->inside = false;
        self->changed.notify_all();
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return reports.size();
    }
};

// The default interval of 1 is the shortest these tests use; 0 is passed on purpose to see it
// refused.
NET_KX_FLOW_TEST_PARAM Params(uint32_t card, uint32_t interval = 1)
{
    NET_KX_FLOW_TEST_PARAM params{};
    params.lCardIndex = card;
    params.dwInterval = interval;
    return params;
}
}  // namespace

TEST_F(FlowFixture, BlocksDescribeTheDisksCardsAndBondingOfEachDevice)
{
    struct Row
    {
        const char* device;
        uint32_t disks;
        // Capacity and free space of the first disk entry, which stay 0 for a device without
        // disks.
        uint32_t firstCapacity;
        uint32_t firstFree;
        uint8_t cards;
        uint8_t bonding;
    };
    // The bonded device's free space is half its capacity, rounded down: 1907729 / 2 gives 953864.
    const Row rows[] = {
        {"one-card", 2, 1000000, 250000, 1, 0},
        {"two-cards", 0, 0, 0, 2, 0},
        {"bonded", 3, 1907729, 953864, 2, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.device);
        const int32_t id = Login(row.device);
        ASSERT_GE(id, 0) << NET_KX_GetLastError();
        NET_KX_HDCFG disks{};
        uint32_t returned = 0;
        ASSERT_EQ(NET_KX_GetDVRConfig(id, NET_KX_GET_HDCFG, -1, &disks, sizeof(disks), &returned), 1);
        // The whole block comes back whatever the number of disks, so the device with none returns
        // 4760 bytes too.
        EXPECT_EQ(returned, 4760u);
        EXPECT_EQ(disks.dwHDCount, row.disks);
        EXPECT_EQ(disks.struHDInfo[0].dwCapacity, row.firstCapacity);
        EXPECT_EQ(disks.struHDInfo[0].dwFreeSpace, row.firstFree);
        auto state = std::make_unique<NET_KX_WORKSTATE_V30>();
        ASSERT_EQ(NET_KX_GetDVRWorkState_V30(id, state.get()), 1);
        EXPECT_EQ(state->struHardDiskStatic[0].dwVolume, row.firstCapacity) << "the work state agrees";

        NET_KX_NETCFG_MULTI cards{};
        ASSERT_EQ(NET_KX_GetDVRConfig(id, NET_KX_GET_NETCFG_MULTI, -1, &cards, sizeof(cards), &returned), 1);
        // The card count is read as the raw byte at offset 5 of the block, and below the bonding
        // state as the byte at offset 4.
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&cards)[5], row.cards);
        NET_KX_NETWORK_BONDING bonding{};
        ASSERT_EQ(NET_KX_GetDVRConfig(id, NET_KX_GET_NETWORK_BONDING, -1, &bonding, sizeof(bonding), &returned), 1);
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&bonding)[4] != 0, row.bonding != 0);

        NET_KX_HDCFG small{};
        // 4000 is less than the 4760 bytes the block takes, so the call must fail with a parameter
        // error even though the real buffer is large enough.
        EXPECT_EQ(NET_KX_GetDVRConfig(id, NET_KX_GET_HDCFG, -1, &small, 4000, &returned), 0) << "size checked";
        EXPECT_EQ(NET_KX_GetLastError(), uint32_t(NET_KX_PARAMETER_ERROR));
        NET_KX_Logout_V30(id);
    }
}

// A card index must be below the device's number of cards, and the bonding index needs bonding.
// Once cards are bonded, card 0 can't be measured by itself.
TEST_F(FlowFixture, OnlyTheInterfacesADeviceHasCanBeMeasured)
{
    struct Row
    {
        const char* device;
        uint32_t card;
        bool accepted;
    };
    const Row rows[] = {
        {"one-card", 0, true},
        {"one-card", 1, false},
        {"one-card", NET_KX_FLOW_TEST_BONDING, false},
        {"two-cards", 1, true},
        {"bonded", NET_KX_FLOW_TEST_BONDING, true},
        {"bonded", 0, false},
    };
    FlowReports reports;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.device) + " card " + std::to_string(row.card));
        const int32_t id = Login(row.device);
        ASSERT_GE(id, 0);
        NET_KX_FLOW_TEST_PARAM params = Params(row.card);
        const int32_t test = NET_KX_StartNetworkFlowTest(id, &params, &FlowReports::Callback, &reports);
        EXPECT_EQ(test >= 0, row.accepted);
        if (test >= 0)
        {
            // An accepted test is stopped before the next row, so no device carries a test over
            // from an earlier row.
            EXPECT_EQ(NET_KX_StopNetworkFlowTest(test), 1);
        }
        else
        {
            EXPECT_EQ(NET_KX_GetLastError(), uint32_t(NET_KX_PARAMETER_ERROR));
        }
        NET_KX_Logout_V30(id);
    }
    // Card 0 of this device was accepted above, so the interval is what makes this start fail.
    NET_KX_FLOW_TEST_PARAM none = Params(0, 0);
    EXPECT_EQ(NET_KX_StartNetworkFlowTest(Login("one-card"), &none, &FlowReports::Callback, &reports), -1)
        << "an interval of 0";
    EXPECT_EQ(NET_KX_StopNetworkFlowTest(12345), 0);
}

TEST_F(FlowFixture, ReportsComeOnTheTestsThreadFromTheDevicesTraffic)
{
    const int32_t id = Login("two-cards");
    ASSERT_GE(id, 0);
    // One log for each card, so the traffic of the first can't be taken for that of the second.
    FlowReports first;
    FlowReports second;
    NET_KX_FLOW_TEST_PARAM card0 = Params(0);
    NET_KX_FLOW_TEST_PARAM card1 = Params(1);
    const int32_t test1 = NET_KX_StartNetworkFlowTest(id, &card0, &FlowReports::Callback, &first);
    const int32_t test2 = NET_KX_StartNetworkFlowTest(id, &card1, &FlowReports::Callback, &second);
    ASSERT_GE(test1, 0);
    ASSERT_GE(test2, 0);
    // The client's requests are traffic the device receives.
    auto received = [&] {
        // Each poll sends a request, which itself makes traffic for the device to receive. A wait
        // that just watched the reports might never see a receive count above 0.
        NET_KX_NETCFG_MULTI cards{};
        uint32_t returned = 0;
        NET_KX_GetDVRConfig(id, NET_KX_GET_NETCFG_MULTI, -1, &cards, sizeof(cards), &returned);
        std::lock_guard<std::mutex> guard(first.lock);
        return !first.reports.empty() && first.reports.back().dwRecvFlowSize > 0;
    };
    ASSERT_TRUE(KestrelTest::WaitFor(received, std::chrono::milliseconds(10000)));
    // Waits for two reports, so the idle card is judged on a later report and not on its first.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return second.Count() >= 2; }, std::chrono::milliseconds(10000)));
    {
        std::lock_guard<std::mutex> guard(first.lock);
        // Reports must not run on the thread that started the test, and the handle they carry must
        // be the one the start returned.
        EXPECT_NE(first.thread, std::this_thread::get_id());
        EXPECT_EQ(first.handles.front(), test1);
        EXPECT_EQ(first.reports.back().dwSize, sizeof(NET_KX_FLOW_INFO));
        // The reports of the device's connections are its own traffic.
        EXPECT_GT(first.reports.back().dwSendFlowSize, 0u);
    }
    {
        std::lock_guard<std::mutex> guard(second.lock);
        EXPECT_EQ(second.reports.back().dwSendFlowSize, 0u) << "the second card is idle";
        EXPECT_EQ(second.reports.back().dwRecvFlowSize, 0u);
    }
    // Stops just the first test; the second is left running to show that the logout ends it.
    EXPECT_EQ(NET_KX_StopNetworkFlowTest(test1), 1);
    NET_KX_Logout_V30(id);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.Find("two-cards")->FlowTests() == 0; }))
        << "a logout ends the tests of its login";
    // The handle is dead after the logout, so a stop returns 0, as it does for an unknown handle.
    EXPECT_EQ(NET_KX_StopNetworkFlowTest(test2), 0) << "already ended with its login";
}

// Holds the first report inside its callback, stops the test from another thread, and checks that
// the stop stays blocked until the report is let go.
TEST_F(FlowFixture, AStopReturnsOnlyWhenNoReportRunsOrWill)
{
    const int32_t id = Login("bonded");
    ASSERT_GE(id, 0);
    FlowReports reports;
    // Set before the start, so the very first report is held.
    reports.hold = true;
    NET_KX_FLOW_TEST_PARAM params = Params(NET_KX_FLOW_TEST_BONDING);
    const int32_t test = NET_KX_StartNetworkFlowTest(id, &params, &FlowReports::Callback, &reports);
    ASSERT_GE(test, 0);
    {
        std::unique_lock<std::mutex> guard(reports.lock);
        // The wait gives up the lock, which the callback needs to record its report and set
        // inside.
        ASSERT_TRUE(reports.changed.wait_for(guard, std::chrono::seconds(10), [&] { return reports.inside; }));
    }
    std::atomic<bool> stopped{false};
    // The stop blocks while the report is held, so it needs a thread of its own; on this one
    // nobody would be left to clear hold.
    std::thread stopper([&] {
        EXPECT_EQ(NET_KX_StopNetworkFlowTest(test), 1);
        stopped.store(true);
    });
    // The stop waits for the report that runs.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.Find("bonded")->FlowTests() == 0; }));
    // The device has already dropped the test, so the stop is under way, and it is the held report
    // alone that keeps it from returning.
    EXPECT_FALSE(stopped.load());
    {
        std::lock_guard<std::mutex> guard(reports.lock);
        // Changed under the lock and then signalled, so the waiting callback can't miss it.
        reports.hold = false;
        reports.changed.notify_all();
    }
    stopper.join();
    EXPECT_TRUE(stopped.load());
    // Counted after the stop has returned; from here on this number must not grow.
    const size_t seen = reports.Count();
    // The device's end of the test is gone, so nothing more can come; a second test of the same
    // login still reports, on its own.
    FlowReports later;
    const int32_t again = NET_KX_StartNetworkFlowTest(id, &params, &FlowReports::Callback, &later);
    ASSERT_GE(again, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return later.Count() >= 1; }, std::chrono::milliseconds(10000)));
    // The wait for the second test's report also gave a late report of the first one time to show
    // up.
    EXPECT_EQ(reports.Count(), seen);
    // Stopped before later goes out of scope, since its callback writes into that object.
    EXPECT_EQ(NET_KX_StopNetworkFlowTest(again), 1);
}
