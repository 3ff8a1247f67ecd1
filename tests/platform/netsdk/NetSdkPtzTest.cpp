// PTZ and device fisheye PTZ through the SDK against the emulated cameras.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "MediaLoop.h"
#include "SimDevice.h"
#include "TestSupport.h"

namespace {
// Describes a plain one-channel camera without PTZ or fisheye; the fixture switches these on for
// single devices. The name doubles as the serial, which keeps the devices apart, and the user is
// the one Login() uses.
devsim::SimDeviceConfig CameraConfig(const std::string& name)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = 32;
    d.serial = name;
    d.users = {{"admin", "Secret123", 0}};
    d.analogChannels = 1;
    d.mainStream = {160, 120, 25};
    d.subStream = {160, 120, 25};
    return d;
}

// Runs three emulated cameras, one with PTZ, one with fisheye and one with neither, and logs in to
// the first two. Commands go through the SDK, while the results are read directly from the
// emulated camera, so a test sees what really arrived there.
class PtzTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        auto ptz = CameraConfig("ptz");
        ptz.ptz = true;
        config.devices.push_back(ptz);
        // Keeps neither ability, so the tests can use it to check that PTZ and fisheye requests
        // are refused as unsupported.
        config.devices.push_back(CameraConfig("fixed"));
        auto fisheye = CameraConfig("fisheye");
        fisheye.fisheye = true;
        config.devices.push_back(fisheye);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        // Set before the first login, so that the logins below already run with the short timings.
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 800, 2000);
        // The cases' deadlines are short; on a loaded machine a login of the fixture may miss them once,
        // so it tries again until a deadline of its own.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return (m_ptz = Login("ptz")) >= 0; }, std::chrono::seconds(60)));
        ASSERT_TRUE(
            KestrelTest::WaitFor([&] { return (m_fisheye = Login("fisheye")) >= 0; }, std::chrono::seconds(60)));
    }
    void TearDown() override
    {
        // The SDK goes first, while its devices are still there to be logged out from. GoogleTest
        // also calls this when an assertion in SetUp() has failed, so it may meet a half-finished
        // setup.
        NET_KX_Cleanup();
        m_sim.Stop();
    }
    // Returns the user handle, negative on failure, and asserts nothing itself, so that SetUp()
    // can repeat it until its deadline.
    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
    }
    // The name and channel must be those configured in SetUp(), as the pointers are used
    // unchecked.
    devsim::CSimPtz& Camera() { return *m_sim.Find("ptz")->Ptz(1); }
    devsim::CSimFisheyePtz& Fisheye() { return *m_sim.Find("fisheye")->Fisheye(1); }

    devsim::CDevSim m_sim;
    int32_t m_ptz = -1;
    int32_t m_fisheye = -1;
};

TEST_F(PtzTest, EveryMoveCommandReachesTheCameraAndMovesIt)
{
    struct Row
    {
        const char* name;
        uint32_t command;
        // Moves are given as signs only: the test checks the direction and a minimum distance, not
        // how far the camera gets in a given time.
        int pan;   // sign of the pan change while it runs
        int tilt;  // sign of the tilt change (positive looks down)
        int zoom;
    } const rows[] = {
        {"zoom_in", ZOOM_IN, 0, 0, 1},       {"zoom_out", ZOOM_OUT, 0, 0, -1}, {"tilt_up", TILT_UP, 0, -1, 0},
        {"tilt_down", TILT_DOWN, 0, 1, 0},   {"pan_left", PAN_LEFT, -1, 0, 0}, {"pan_right", PAN_RIGHT, 1, 0, 0},
        {"up_left", UP_LEFT, -1, -1, 0},     {"up_right", UP_RIGHT, 1, -1, 0}, {"down_left", DOWN_LEFT, -1, 1, 0},
        {"down_right", DOWN_RIGHT, 1, 1, 0}, {"auto_pan", PAN_AUTO, 1, 0, 0},
    };
    // Start from the middle of the ranges so that every direction can move.
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, TILT_DOWN, 0, 7), 1);
    // Tilt keeps running while the zoom is started, and both are stopped only after the two marks
    // are passed. The pan needs no such start because it wraps round.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Camera().Position().tilt > 20; }));
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, ZOOM_IN, 0, 7), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Camera().Position().zoom > 2; }));
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, ZOOM_IN, 1, 7), 1);
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, TILT_DOWN, 1, 7), 1);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The camera is not brought back between the rows, so each move is measured from wherever
        // the last one ended.
        const devsim::PtzPosition before = Camera().Position();
        ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, row.command, 0, 5), 1);
        // Read right after the call without polling: when the call returns 1, the camera must
        // already have taken the command.
        devsim::PtzSnapshot s = Camera().Snapshot();
        EXPECT_EQ(s.lastCommand, row.command);
        EXPECT_EQ(s.lastStop, 0u);
        EXPECT_EQ(s.lastSpeed, 5u);
        auto moved = [&](double a, double b) { return a - b; };
        ASSERT_TRUE(KestrelTest::WaitFor([&] {
            const devsim::PtzPosition now = Camera().Position();
            double pan = moved(now.pan, before.pan);
            // Brings the difference to the shorter way round. From 359 to 2 degrees the raw value
            // is -357; -357 / 360 rounds to -1, and -357 + 360 gives 3, a small move to the right.
            pan -= 360.0 * std::round(pan / 360.0);
            // Multiplying by the expected sign makes one test serve both directions: a move of
            // -1.5 with sign -1 gives 1.5 and passes, one of +1.5 gives -1.5 and fails. An axis
            // with sign 0 must not have moved at all.
            const bool panOk = row.pan == 0 ? std::fabs(pan) < 1e-9 : pan * row.pan > 1.0;
            const bool tiltOk = row.tilt == 0 ? now.tilt == before.tilt : (now.tilt - before.tilt) * row.tilt > 1.0;
            const bool zoomOk = row.zoom == 0 ? now.zoom == before.zoom : (now.zoom - before.zoom) * row.zoom > 0.05;
            return panOk && tiltOk && zoomOk;
        }));
        // A move runs until the same command is sent again with the stop flag 1; without it the
        // next row would start on a moving camera.
        ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, row.command, 1, 5), 1);
        EXPECT_FALSE(Camera().Snapshot().moving);
    }
}

TEST_F(PtzTest, SwitchesAndLensFollowTheStopFlag)
{
    // For the light and the wiper the stop flag is the switch: 0 turns them on and 1 turns them
    // off, and nothing keeps running in between.
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, LIGHT_PWRON, 0, 1), 1);
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, WIPER_PWRON, 0, 1), 1);
    EXPECT_TRUE(Camera().Snapshot().light);
    EXPECT_TRUE(Camera().Snapshot().wiper);
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, LIGHT_PWRON, 1, 1), 1);
    EXPECT_FALSE(Camera().Snapshot().light);
    for (uint32_t command : {FOCUS_NEAR, FOCUS_FAR, IRIS_OPEN, IRIS_CLOSE})
    {
        const devsim::PtzSnapshot before = Camera().Snapshot();
        ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, command, 0, 7), 1);
        ASSERT_TRUE(KestrelTest::WaitFor([&] {
            const devsim::PtzSnapshot s = Camera().Snapshot();
            // Either value may change, so the same check does for the two focus and the two iris
            // commands.
            return s.focus != before.focus || s.iris != before.iris;
        })) << command;
        // Stopped before the next round takes its snapshot, or the old movement could pass for the
        // effect of the new command.
        ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, command, 1, 7), 1);
    }
}

TEST_F(PtzTest, RefusalsCarryTheirErrorNumbers)
{
    // The calls of the table run while the array is being initialised, so the count of requests
    // has to be taken before it.
    const uint32_t before = Camera().Snapshot().requests;
    struct Row
    {
        const char* name;
        int result;
        uint32_t error;
    } const rows[] = {
        {"speed_zero_refused_here", NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_LEFT, 0, 0), NET_KX_PARAMETER_ERROR},
        {"speed_eight_refused_here", NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_LEFT, 0, 8),
         NET_KX_PARAMETER_ERROR},
        {"no_route_record", NET_KX_GetPTZCruise(m_ptz, 1, 1, nullptr), NET_KX_PARAMETER_ERROR},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.result, 0) << row.name;
    }
    // An unchanged count shows that the SDK refused these by itself; a refusal by the camera would
    // have counted as a request.
    EXPECT_EQ(Camera().Snapshot().requests, before) << "refused before anything was sent";

    const int32_t fixed = Login("fixed");
    ASSERT_GE(fixed, 0);
    // From here on each error is read straight after its own call, since the next SDK call may
    // replace it. The cases differ in what is wrong: the device's ability, the channel, the
    // command, the preset number, the route number or the login.
    EXPECT_EQ(NET_KX_PTZPreset_Other(fixed, 1, GOTO_PRESET, 1), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));
    EXPECT_EQ(NET_KX_PTZTrack_Other(m_ptz, 9, RUN_CRUISE), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_CHANNEL_ERROR));
    EXPECT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, 77, 0, 4), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));
    EXPECT_EQ(NET_KX_PTZPreset_Other(m_ptz, 1, SET_PRESET, 256), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, FILL_PRE_SEQ, 17, 1, 1), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_PTZTrack_Other(12345, 1, RUN_CRUISE), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USERNOTEXIST));
}

TEST_F(PtzTest, PresetsAreSavedCalledAndCleared)
{
    ASSERT_EQ(NET_KX_PTZPreset_Other(m_ptz, 1, SET_PRESET, 5), 1);
    const devsim::PtzPosition home = Camera().Position();
    // Not stopped on purpose: the preset is called while the camera is still panning, and the call
    // has to end that movement.
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_RIGHT, 0, 7), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return std::fabs(Camera().Position().pan - home.pan) > 5; }));
    ASSERT_EQ(NET_KX_PTZPreset_Other(m_ptz, 1, GOTO_PRESET, 5), 1);
    EXPECT_FALSE(Camera().Snapshot().moving) << "calling a preset ends the move";
    // Compared without waiting: the emulated camera is at the preset as soon as the call returns.
    EXPECT_DOUBLE_EQ(Camera().Position().pan, home.pan);
    ASSERT_EQ(NET_KX_PTZPreset_Other(m_ptz, 1, CLE_PRESET, 5), 1);
    EXPECT_EQ(Camera().Snapshot().presets.count(5), 0u);
    // A cleared preset can no longer be called; this fails as an operation, as the number itself
    // is valid.
    EXPECT_EQ(NET_KX_PTZPreset_Other(m_ptz, 1, GOTO_PRESET, 5), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
}

TEST_F(PtzTest, PatrolPointsReadBackAsTheRouteRecord)
{
    // The presets are saved first so that the points of the route refer to positions that exist.
    for (uint32_t preset : {1u, 2u, 3u})
    {
        ASSERT_EQ(NET_KX_PTZPreset_Other(m_ptz, 1, SET_PRESET, preset), 1);
    }
    // The editor's sequence for each appended point.
    const uint8_t points[3][3] = {{1, 4, 10}, {2, 6, 20}, {3, 8, 30}};
    for (uint8_t p = 0; p < 3; ++p)
    {
        // Points are numbered from 1 in the SDK's calls, while the array counts from 0.
        const uint8_t point = static_cast<uint8_t>(p + 1);
        ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, EDIT_SEQ_BEGIN, 2, point, points[p][0]), 1);
        ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, FILL_PRE_SEQ, 2, point, points[p][0]), 1);
        ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, SET_SEQ_DWELL, 2, point, points[p][1]), 1);
        ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, SET_SEQ_SPEED, 2, point, points[p][2]), 1);
        ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, EDIT_SEQ_END, 2, point, points[p][0]), 1);
    }
    // Changed, then the first point removed: the others move up.
    ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, SET_SEQ_DWELL, 2, 2, 9), 1);
    ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, CLE_PRE_SEQ, 2, 1, 1), 1);
    NET_KX_CRUISE_RET route;
    // Filled with a pattern so that the zeros expected behind the last point prove that they were
    // written and were not there before.
    memset(&route, 0xAB, sizeof(route));
    ASSERT_EQ(NET_KX_GetPTZCruise(m_ptz, 1, 2, &route), 1);
    // The points were 1/4/10, 2/6/20 and 3/8/30. The change makes the second 2/9/20, and removing
    // the first moves the other two up, which leaves the third place empty.
    const uint8_t expected[3][3] = {{2, 9, 20}, {3, 8, 30}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(route.struCruisePoint[i].PresetNum, expected[i][0]) << i;
        EXPECT_EQ(route.struCruisePoint[i].Dwell, expected[i][1]) << i;
        EXPECT_EQ(route.struCruisePoint[i].Speed, expected[i][2]) << i;
    }
    // The record still holds route 2, whose first preset is 2, so a 0 here shows that it was
    // overwritten with the empty route.
    ASSERT_EQ(NET_KX_GetPTZCruise(m_ptz, 1, 1, &route), 1);
    EXPECT_EQ(route.struCruisePoint[0].PresetNum, 0) << "other routes stay empty";

    ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, RUN_SEQ, 2, 0, 0), 1);
    EXPECT_EQ(Camera().Snapshot().patrolRunning, 2);
    ASSERT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, STOP_SEQ, 2, 0, 0), 1);
    EXPECT_EQ(Camera().Snapshot().patrolRunning, 0);
    EXPECT_EQ(NET_KX_PTZCruise_Other(m_ptz, 1, RUN_SEQ, 1, 0, 0), 0) << "an empty route does not run";
}

TEST_F(PtzTest, PatternIsRecordedAndRun)
{
    EXPECT_EQ(NET_KX_PTZTrack_Other(m_ptz, 1, RUN_CRUISE), 0) << "nothing recorded yet";
    ASSERT_EQ(NET_KX_PTZTrack_Other(m_ptz, 1, STA_MEM_CRUISE), 1);
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_RIGHT, 0, 7), 1);
    // Lets the camera travel while it records; the samples checked below come from this movement.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Camera().Position().pan > 5; }));
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_RIGHT, 1, 7), 1);
    // The recording goes on after the move has stopped and ends only with STO_MEM_CRUISE, so a run
    // is still refused here.
    EXPECT_EQ(NET_KX_PTZTrack_Other(m_ptz, 1, RUN_CRUISE), 0) << "not while recording";
    ASSERT_EQ(NET_KX_PTZTrack_Other(m_ptz, 1, STO_MEM_CRUISE), 1);
    EXPECT_GE(Camera().Snapshot().patternSamples, 3u);
    ASSERT_EQ(NET_KX_PTZTrack_Other(m_ptz, 1, RUN_CRUISE), 1);
    EXPECT_TRUE(Camera().Snapshot().runningPattern);
    ASSERT_EQ(NET_KX_PTZTrack_Other(m_ptz, 1, STOP_CRUISE), 1);
    EXPECT_FALSE(Camera().Snapshot().runningPattern);
}

TEST_F(PtzTest, ThreeDPositioningCentresAndZooms)
{
    const devsim::PtzPosition start = Camera().Position();
    NET_KX_POINT_FRAME in{128, 64, 255, 191, 0};  // the right half, drawn left to right
    ASSERT_EQ(NET_KX_PTZSelZoomIn_EX(m_ptz, 1, &in), 1);
    const devsim::PtzPosition zoomed = Camera().Position();
    // The middle of the frame is (128 + 255) / 2 = 191.5, which is 0.751 of the width and so 0.251
    // right of the centre. Over a view of 60 degrees this is a pan of about 15.06 degrees.
    EXPECT_NEAR(zoomed.pan, start.pan + (191.5 / 255 - 0.5) * 60, 0.01);
    // The frame is 255 - 128 = 127 wide, so filling the picture with it enlarges the view 255 /
    // 127, about 2.01 times.
    EXPECT_NEAR(zoomed.zoom, start.zoom * 255 / 127, 0.01);
    // The order of the corners carries the meaning: a first x of 191 greater than the second of 64
    // asks for zooming out, with the same kind of call.
    NET_KX_POINT_FRAME out{191, 64, 64, 191, 0};  // drawn right to left
    ASSERT_EQ(NET_KX_PTZSelZoomIn_EX(m_ptz, 1, &out), 1);
    EXPECT_LT(Camera().Position().zoom, zoomed.zoom);
    // The coordinates run from 0 to 255, so 300 lies outside the picture and is refused.
    NET_KX_POINT_FRAME bad{0, 0, 300, 10, 0};
    EXPECT_EQ(NET_KX_PTZSelZoomIn_EX(m_ptz, 1, &bad), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}

// Counts the key pictures of a live stream. The SDK's thread adds and the test thread reads, so
// both go through the lock.
struct StreamLog
{
    std::mutex lock;
    int keyFrames = 0;
    static void Callback(int32_t, uint32_t type, uint8_t* data, uint32_t size, void* user)
    {
        auto* self = static_cast<StreamLog*>(user);
        KxStream::PacketHeader header;
        // Looks only at a packet header at the start of a block and keeps no parser state, which
        // is enough to see that key pictures keep coming. The type is compared last, as the header
        // is filled only if the parsing succeeds.
        if (type == NET_KX_STREAMDATA && KxStream::ParsePacketHeader(data, size, header) &&
            header.packetType == KxStream::kPacketVideoKey)
        {
            std::lock_guard<std::mutex> guard(self->lock);
            ++self->keyFrames;
        }
    }
    int Keys()
    {
        std::lock_guard<std::mutex> guard(lock);
        return keyFrames;
    }
};

TEST_F(PtzTest, PictureFollowsTheCamera)
{
    StreamLog log;
    NET_KX_CLIENTINFO info{};
    info.lChannel = 1;
    const int32_t stream = NET_KX_RealPlay_V30(m_ptz, &info, &StreamLog::Callback, &log, 1);
    ASSERT_GE(stream, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Keys() > 0; }));
    // The media library is shared by the whole process and may already hold views, so the test
    // counts from here and not from 0.
    const size_t views = KxDevsim::CMediaLibrary::Instance().ViewCount();
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_RIGHT, 0, 7), 1);
    // Each step of the view is a loop of its own, made when the camera gets there.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return KxDevsim::CMediaLibrary::Instance().ViewCount() >= views + 2; }));
    ASSERT_EQ(NET_KX_PTZControlWithSpeed_Other(m_ptz, 1, PAN_RIGHT, 1, 7), 1);
    // Two more key pictures are asked for, not one, as one may already have been on its way when
    // the camera stopped. The picture must go on from the new view.
    const int keys = log.Keys();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Keys() > keys + 1; }));
    // The stream has to end before log goes out of scope, since the callback writes into it.
    NET_KX_StopRealPlay(stream);
}

// ---- Device fisheye PTZ --------------------------------------------------------------------------
NET_KX_FISHEYE_PRESET_CTRL PresetRecord(uint32_t command, uint32_t number, float x, float y, uint16_t zoom)
{
    NET_KX_FISHEYE_PRESET_CTRL r{};
    // The device checks this size: the paging test below sends a record with a wrong one and
    // expects it to be refused.
    r.dwSize = sizeof(r);
    r.dwChannel = 1;
    r.dwCommand = command;
    r.struPos = {x, y};
    r.dwPresetNo = number;
    r.wZoom = zoom;
    return r;
}

TEST_F(PtzTest, FisheyePresetsArePagedByTheDevice)
{
    for (uint32_t n = 1; n <= 10; ++n)
    {
        // Gives presets 101 to 110 with zooms 1001 to 1010. The values differ for each preset, so
        // an entry in the wrong place would be noticed when the pages are read back.
        auto r = PresetRecord(8, 100 + n, 0.1f * n, 0.05f * n, static_cast<uint16_t>(1000 + n));
        ASSERT_EQ(NET_KX_RemoteControl(m_fisheye, NET_KX_FISHEYE_PRESET_CTRL_CMD, &r, sizeof(r)), 1) << n;
    }
    NET_KX_FISHEYE_COUNT count{};
    ASSERT_EQ(NET_KX_GetDVRConfig(m_fisheye, NET_KX_GET_FISHEYE_PRESET_COUNT, 1, &count, sizeof(count), nullptr), 1);
    EXPECT_EQ(count.dwTotal, 10u);
    EXPECT_EQ(count.dwGroups, 3u);
    // 10 in 3 groups: pages of 4, 4 and 2.
    const uint32_t pages[3] = {4, 4, 2};
    // Runs on over the three pages, so it also checks that no preset is missing or repeated where
    // one page ends and the next begins.
    uint32_t next = 101;
    for (uint32_t g = 1; g <= 3; ++g)
    {
        NET_KX_FISHEYE_PAGE_COND cond{sizeof(cond), 1, g, {}};
        // Filled with 9 so that the zeros expected below must have been written by the call.
        std::vector<uint32_t> status(pages[g - 1], 9);
        std::vector<NET_KX_FISHEYE_PRESET_INFO> entries(pages[g - 1]);
        // The number of entries asked for has to be exactly what the page holds: 4, 4 and then 2.
        ASSERT_EQ(NET_KX_GetDeviceConfig(m_fisheye, NET_KX_GET_FISHEYE_PRESET_LIST, pages[g - 1], &cond, sizeof(cond),
                                         status.data(), entries.data(),
                                         static_cast<uint32_t>(entries.size() * sizeof(entries[0]))),
                  1);
        for (const auto& e : entries)
        {
            EXPECT_EQ(e.dwSize, sizeof(e));
            EXPECT_EQ(e.dwPresetNo, next);
            EXPECT_EQ(e.wZoom, 1000 + (next - 100));
            ++next;
        }
        EXPECT_EQ(status, std::vector<uint32_t>(pages[g - 1], 0));
    }
    // A page that breaks the rule is refused, and so is a record out of layout.
    NET_KX_FISHEYE_PAGE_COND cond{sizeof(cond), 1, 3, {}};
    uint32_t status[4];
    NET_KX_FISHEYE_PRESET_INFO entries[4];
    EXPECT_EQ(NET_KX_GetDeviceConfig(m_fisheye, NET_KX_GET_FISHEYE_PRESET_LIST, 4, &cond, sizeof(cond), status, entries,
                                     sizeof(entries)),
              0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    auto wrong = PresetRecord(8, 1, 0, 0, 0);
    wrong.dwSize = 52;
    EXPECT_EQ(NET_KX_RemoteControl(m_fisheye, NET_KX_FISHEYE_PRESET_CTRL_CMD, &wrong, sizeof(wrong)), 0);
    // Both refusals are counted by the device, so these requests did reach it, unlike the speeds
    // that the SDK turns down by itself.
    EXPECT_EQ(Fisheye().Refused(), 2);
}

TEST_F(PtzTest, FisheyePositionModeAndDragReports)
{
    // This position is also the starting point for the drag further down, so the expected values
    // there depend on it.
    NET_VCA_POINT pos{0.25f, 0.75f};
    ASSERT_EQ(NET_KX_SetDVRConfig(m_fisheye, NET_KX_SET_FISHEYE_PTZ_POS, 1, &pos, sizeof(pos)), 1);
    NET_VCA_POINT back{};
    ASSERT_EQ(NET_KX_GetDVRConfig(m_fisheye, NET_KX_GET_FISHEYE_PTZ_POS, 1, &back, sizeof(back), nullptr), 1);
    EXPECT_FLOAT_EQ(back.fX, 0.25f);
    EXPECT_FLOAT_EQ(back.fY, 0.75f);
    int32_t channel = 1;
    // Starts at a value other than 0, so the check for 0 shows that the status was filled in.
    uint32_t status = 9;
    NET_KX_FISHEYE_STREAM_STATUS mode{};
    ASSERT_EQ(NET_KX_GetDeviceStatus(m_fisheye, NET_KX_GET_FISHEYE_STREAM_STATUS, 1, &channel, 4, &status, &mode,
                                     sizeof(mode)),
              1);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(mode.byStreamMode, FISHEYE_STREAM_MODE_FISHEYE);

    // Keeps each report as its type and a copy of its bytes. The copy is needed because the buffer
    // belongs to the SDK, and the test looks at it only after the callback has returned.
    struct Reports
    {
        std::mutex lock;
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> seen;
        static void Callback(uint32_t type, void* data, uint32_t length, void* user)
        {
            auto* self = static_cast<Reports*>(user);
            std::lock_guard<std::mutex> guard(self->lock);
            auto* bytes = static_cast<uint8_t*>(data);
            self->seen.emplace_back(type, std::vector<uint8_t>(bytes, bytes + length));
        }
        size_t Count()
        {
            std::lock_guard<std::mutex> guard(lock);
            return seen.size();
        }
    } reports;
    const int32_t handle =
        NET_KX_StartRemoteConfig(m_fisheye, NET_KX_FISHEYE_PTZ_STATUS_CFG, nullptr, 0, &Reports::Callback, &reports);
    ASSERT_GE(handle, 0);
    NET_KX_FISHEYE_DRAG drag{};
    drag.dwChannel = 1;
    drag.dwId = 7;
    drag.struFrom = {0.5f, 0.5f};
    drag.struTo = {0.6f, 0.4f};
    ASSERT_EQ(NET_KX_SendRemoteConfig(handle, NET_KX_FISHEYE_DRAG_TYPE, &drag, sizeof(drag)), 1);
    // Two reports are awaited: first a status word, then the new position. Their order is checked
    // as well as their content.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return reports.Count() >= 2; }));
    {
        // Held while the list is read, since a further report could make the vector move its
        // elements.
        std::lock_guard<std::mutex> guard(reports.lock);
        ASSERT_EQ(reports.seen[0].first, static_cast<uint32_t>(NET_KX_REMOTECONFIG_STATUS));
        uint32_t word = 0;
        // Copied out because the report is a plain byte buffer, which need not be aligned for the
        // type read from it.
        memcpy(&word, reports.seen[0].second.data(), sizeof(word));
        EXPECT_EQ(word, 1000u);
        ASSERT_EQ(reports.seen[1].first, static_cast<uint32_t>(NET_KX_REMOTECONFIG_DATA));
        ASSERT_EQ(reports.seen[1].second.size(), sizeof(NET_KX_FISHEYE_PTZ_STATUS));
        NET_KX_FISHEYE_PTZ_STATUS s;
        memcpy(&s, reports.seen[1].second.data(), sizeof(s));
        EXPECT_EQ(s.dwId, 7u);
        // The drag goes by (0.6 - 0.5, 0.4 - 0.5) = (0.1, -0.1). Added to the position set above,
        // 0.25 and 0.75, this gives 0.35 and 0.65; the tolerance is for float rounding.
        EXPECT_NEAR(s.struPos.fX, 0.35f, 1e-5);
        EXPECT_NEAR(s.struPos.fY, 0.65f, 1e-5);
    }
    EXPECT_EQ(NET_KX_StopRemoteConfig(handle), 1);
    // After the stop the handle is no longer known, so sending on it is refused as a call out of
    // order.
    EXPECT_EQ(NET_KX_SendRemoteConfig(handle, NET_KX_FISHEYE_DRAG_TYPE, &drag, sizeof(drag)), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
    // The device closes its side a little later than the SDK's call returns, hence the polling.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sim.Find("fisheye")->RemoteConfigs() == 0; }));
    // The login works, but this camera has no fisheye, so it is the start of the remote
    // configuration that fails, with -1 as its handle.
    EXPECT_EQ(NET_KX_StartRemoteConfig(Login("fixed"), NET_KX_FISHEYE_PTZ_STATUS_CFG, nullptr, 0, &Reports::Callback,
                                       &reports),
              -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));
}
}  // namespace
