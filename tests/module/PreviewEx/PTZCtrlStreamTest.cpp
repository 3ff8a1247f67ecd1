// PTZ control of a camera entry and device fisheye PTZ against the emulator.

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "FishEyePTZCtrl.h"
#include "KXNetSDK.h"
#include "PTZCtrlStream.h"
#include "TalkTestSupport.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using PreviewLogical::CFishEyePTZCtrl;
using PreviewLogical::CFishEyePTZCtrlStream;
using PreviewLogical::FishEyeCruisePathInfo;
using PreviewLogical::FishEyePresetInfo;

// Packs module, source and number into the 64-bit value that GetLastErrorCode returns, so an
// expectation can name the three parts separately.
uint64_t Code(uint32_t module, uint32_t source, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(module, source, number);
}

// The clients come from DevicesTest, while Camera() is the emulator's end of the connection.
// Assertions on it show what arrived at the camera, not what the control object believes it sent.
class PtzCtrlTest : public talktest::DevicesTest
{
protected:
    // Each Snapshot() taken through this reference reads the state at that moment, so a test calls
    // it again after every command instead of keeping an old copy.
    devsim::CSimPtz& Camera() { return *Sim("ptz").Ptz(1); }
};

TEST_F(PtzCtrlTest, SpeedIsClampedBeforeItReachesTheCamera)
{
    CPTZCtrlStream ctrl;
    ctrl.SetStream(m_ptzEntry);
    // Accepted speeds are 1 to 7. Values below are raised to 1 and values above are cut to 7, so
    // -3 arrives as 1 and 12 as 7, while 4 passes unchanged. The expected value is unsigned, as a
    // negative speed must not get through.
    const struct
    {
        const char* name;
        int speed;
        uint32_t sent;
    } rows[] = {{"zero_is_one", 0, 1},
                {"negative_is_one", -3, 1},
                {"four_stays", 4, 4},
                {"nine_is_seven", 9, 7},
                {"twelve_is_seven", 12, 7}};
    for (const auto& row : rows)
    {
        // False as the second argument starts the movement and true stops it. The pair runs for
        // each row, so lastStop has to change from 0 to 1 every time and cannot pass on a value
        // left by the row before.
        ASSERT_TRUE(ctrl.Control(PAN_RIGHT, false, row.speed)) << row.name;
        EXPECT_EQ(Camera().Snapshot().lastSpeed, row.sent) << row.name;
        EXPECT_EQ(Camera().Snapshot().lastStop, 0u);
        ASSERT_TRUE(ctrl.Control(PAN_RIGHT, true, row.speed));
        EXPECT_EQ(Camera().Snapshot().lastStop, 1u);
    }
}

TEST_F(PtzCtrlTest, EveryCommandOfThePanelReachesTheCamera)
{
    CPTZCtrlStream ctrl;
    ctrl.SetStream(m_ptzEntry);
    // Speed 0 is given to the switch commands as well: light, wiper and automatic pan have to be
    // accepted with it.
    ASSERT_TRUE(ctrl.Control(LIGHT_PWRON, false, 0));
    EXPECT_TRUE(Camera().Snapshot().light);
    ASSERT_TRUE(ctrl.Control(WIPER_PWRON, false, 0));
    ASSERT_TRUE(ctrl.Control(PAN_AUTO, false, 0));
    EXPECT_TRUE(Camera().Snapshot().autoPan);
    ASSERT_TRUE(ctrl.Control(PAN_AUTO, true, 0));
    ASSERT_TRUE(ctrl.Preset(SET_PRESET, 3));
    ASSERT_TRUE(ctrl.Preset(GOTO_PRESET, 3));
    // The emulator is asked for the preset itself, because a successful return from both calls
    // would not show under which number it was stored.
    EXPECT_EQ(Camera().Snapshot().presets.count(3), 1u);
    ASSERT_TRUE(ctrl.Track(STA_MEM_CRUISE));
    ASSERT_TRUE(ctrl.Track(STO_MEM_CRUISE));
    // A route is written between EDIT_SEQ_BEGIN and EDIT_SEQ_END. The arguments are the route, the
    // point and a value whose meaning depends on the command: preset 3, dwell 12 or speed 25, all
    // for point 1 of route 1.
    ASSERT_TRUE(ctrl.Cruise(EDIT_SEQ_BEGIN, 1, 1, 3));
    ASSERT_TRUE(ctrl.Cruise(FILL_PRE_SEQ, 1, 1, 3));
    ASSERT_TRUE(ctrl.Cruise(SET_SEQ_DWELL, 1, 1, 12));
    ASSERT_TRUE(ctrl.Cruise(SET_SEQ_SPEED, 1, 1, 25));
    ASSERT_TRUE(ctrl.Cruise(EDIT_SEQ_END, 1, 1, 3));
    NET_KX_CRUISE_RET route{};
    ASSERT_TRUE(ctrl.GetCruise(route, 1));
    // Points are numbered from 1 in the commands but from 0 in the returned array, so point 1 is
    // read back at index 0.
    EXPECT_EQ(route.struCruisePoint[0].PresetNum, 3);
    EXPECT_EQ(route.struCruisePoint[0].Dwell, 12);
    EXPECT_EQ(route.struCruisePoint[0].Speed, 25);
    ASSERT_TRUE(ctrl.Cruise(RUN_SEQ, 1, 0, 0));
    // patrolRunning holds the number of the route being run, here 1, rather than a mere flag.
    EXPECT_EQ(Camera().Snapshot().patrolRunning, 1);
    ASSERT_TRUE(ctrl.Cruise(STOP_SEQ, 1, 0, 0));
    ASSERT_TRUE(ctrl.Cruise(CLE_PRE_SEQ, 1, 1, 1));
    ASSERT_TRUE(ctrl.GetCruise(route, 1));
    // A cleared point stays in the array with preset number 0, so a reader of the route has to
    // treat 0 as an empty place.
    EXPECT_EQ(route.struCruisePoint[0].PresetNum, 0);
    ASSERT_TRUE(ctrl.Preset(CLE_PRESET, 3));
    NET_KX_POINT_FRAME frame{0, 0, 127, 127, 0};
    // The zoom is read before the selection, so the check is relative: any increase passes and no
    // particular factor is assumed.
    const double zoom = Camera().Position().zoom;
    ASSERT_TRUE(ctrl.SelZoomIn(&frame));
    EXPECT_GT(Camera().Position().zoom, zoom);
}

TEST_F(PtzCtrlTest, NoLoginMakesNoCallAndKeepsTheLastError)
{
    CPTZCtrlStream ctrl;
    // Without an entry the call fails before any device is involved, and the error code keeps its
    // initial 0.
    EXPECT_FALSE(ctrl.Control(PAN_LEFT, false, 4)) << "no camera entry";
    EXPECT_EQ(ctrl.GetLastErrorCode(), 0u);

    // A refusal of the device sets (4, 1, SDK error).
    ctrl.SetStream(m_ptzEntry);
    // Preset 200 was not stored on the camera, so this request is sent and refused there. That
    // gives the control a known non-zero error, which the calls after the logout must leave alone.
    EXPECT_FALSE(ctrl.Preset(GOTO_PRESET, 200));
    const uint64_t refused = Code(ERROR_MODULE_PREVIEW, ERROR_SOURCE_NETSDK, NET_KX_OPERATION_FAILED);
    EXPECT_EQ(ctrl.GetLastErrorCode(), refused);

    // The counter is taken after the refused preset, so that request is already included. The
    // comparison further down then covers just the six calls made after the logout.
    const uint32_t requests = Camera().Snapshot().requests;
    m_ptz->Logout();
    NET_KX_CRUISE_RET route{};
    NET_KX_POINT_FRAME frame{0, 0, 10, 10, 0};
    EXPECT_FALSE(ctrl.Control(PAN_LEFT, false, 4));
    EXPECT_FALSE(ctrl.Preset(SET_PRESET, 1));
    EXPECT_FALSE(ctrl.Track(RUN_CRUISE));
    EXPECT_FALSE(ctrl.Cruise(RUN_SEQ, 1, 0, 0));
    EXPECT_FALSE(ctrl.GetCruise(route, 1));
    EXPECT_FALSE(ctrl.SelZoomIn(&frame));
    EXPECT_EQ(Camera().Snapshot().requests, requests) << "nothing was sent";
    EXPECT_EQ(ctrl.GetLastErrorCode(), refused) << "the earlier refusal stays";

    // An empty handle takes the entry away again, and the control must refuse calls as it did
    // before its first SetStream.
    ctrl.SetStream(CHandle<CStream>());
    EXPECT_FALSE(ctrl.Track(RUN_CRUISE));
    // A target without an entry reports -1 for both user and channel. Zero would not do as the
    // mark, since it can be a valid user ID in an SDK of this kind.
    CPTZCtrlImplStream target;
    EXPECT_EQ(target.GetUserID(), -1);
    EXPECT_EQ(target.GetChannelNo(), -1);
}

// ---- Device fisheye PTZ --------------------------------------------------------------------------
class FisheyeCtrlTest : public talktest::DevicesTest
{
protected:
    // The base set-up has to run first: it provides m_fisheye, whose user ID the control is bound
    // to together with channel 1.
    void SetUp() override
    {
        talktest::DevicesTest::SetUp();
        m_ctrl.SetStream(m_fisheye->GetUserID(), 1);
    }
    devsim::CSimFisheyePtz& Device() { return *Sim("fisheye").Fisheye(1); }
    // Derives every field from the number, so a listed preset can be checked against a freshly
    // built one. Number 4 gives position (0.04, 0.08) and zoom 104. Keep n at 50 or below for
    // presets that must be listed, because 0.02 * 50 already reaches the picture's edge at 1.0.
    FishEyePresetInfo PresetNo(int n)
    {
        FishEyePresetInfo p;
        p.presetNo = n;
        p.pos = {0.01f * n, 0.02f * n};
        p.zoom = static_cast<uint16_t>(100 + n);
        return p;
    }

    CFishEyePTZCtrlStream m_ctrl;
};

TEST_F(FisheyeCtrlTest, PresetsAreListedInDeviceOrderAcrossPages)
{
    // The rows set a preset count against the device's group setting: 10 leaves a remainder with
    // 3, 9 and 6 divide evenly, 2 is less than its setting of 4, and 0 gives an empty listing.
    const struct
    {
        const char* name;
        int total;
        int groups;
    } rows[] = {{"ten_in_three", 10, 3},
                {"nine_in_three", 9, 3},
                {"six_in_three", 6, 3},
                {"two_in_four", 2, 4},
                {"none", 0, 3}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The device keeps its presets from row to row, so what the previous row added is removed
        // first. Otherwise the next total would be too high.
        for (const devsim::FisheyePreset& old : Device().Presets())
        {
            FishEyePresetInfo p;
            p.presetNo = static_cast<int>(old.number);
            p.pos = old.pos;
            ASSERT_TRUE(m_ctrl.RemovePreset(p));
        }
        Device().SetGroups(row.groups);
        // Numbers out of order, so the device's order is not the numbers' order.
        for (int i = 0; i < row.total; ++i)
        {
            // The formula gives 1, 8, 15, 22, 29, 36, 43, 50, 7, 14. The numbers do not repeat, as
            // 7 and 50 share no factor, but the order first breaks at the ninth preset. Only the
            // rows with nine and ten presets therefore tell device order from sorted order.
            ASSERT_TRUE(m_ctrl.AddPreset(PresetNo((i * 7) % 50 + 1)));
        }
        // The list starts with three default entries to show that the listing replaces the content
        // instead of appending to it. In the row without presets it has to come back empty.
        std::vector<FishEyePresetInfo> presets(3);
        ASSERT_TRUE(m_ctrl.GetAllPresets(presets));
        ASSERT_EQ(presets.size(), static_cast<size_t>(row.total));
        for (int i = 0; i < row.total; ++i)
        {
            const FishEyePresetInfo want = PresetNo((i * 7) % 50 + 1);
            EXPECT_EQ(presets[i].presetNo, want.presetNo);
            EXPECT_FLOAT_EQ(presets[i].pos.fX, want.pos.fX);
            EXPECT_EQ(presets[i].zoom, want.zoom);
        }
        // Starting at 99 makes the empty row meaningful: the call has to write the 0.
        unsigned long count = 99;
        ASSERT_TRUE(m_ctrl.GetPresertCount(count));
        EXPECT_EQ(count, static_cast<unsigned long>(row.total));
    }
    EXPECT_EQ(Device().Refused(), 0) << "every record and page as the device expects";
}

TEST_F(FisheyeCtrlTest, RemovingAPresetSendsItsNumberAndPositionWithZoomZero)
{
    ASSERT_TRUE(m_ctrl.AddPreset(PresetNo(4)));
    FishEyePresetInfo remove = PresetNo(4);
    // The stored zoom is 104 and the one passed in is 777. The removal must succeed in spite of
    // the difference, without the device counting a refused record.
    remove.zoom = 777;  // not sent on removal
    ASSERT_TRUE(m_ctrl.RemovePreset(remove));
    EXPECT_TRUE(Device().Presets().empty());
    EXPECT_EQ(Device().Refused(), 0);
}

TEST_F(FisheyeCtrlTest, PatrolPathsKeepOnlyPointsWithASpeed)
{
    // Point n gets preset n, dwell 10 + n and speed 20 + n. Point 4 therefore reads back at index
    // 3 as preset 4 with dwell 14, speed 24 and zoom 104.
    for (unsigned point = 1; point <= 4; ++point)
    {
        ASSERT_TRUE(m_ctrl.AddPresetToCruise(2, point, PresetNo(static_cast<int>(point))));
        ASSERT_TRUE(m_ctrl.SetCruisePtDwell(2, point, static_cast<unsigned char>(10 + point)));
        ASSERT_TRUE(m_ctrl.SetCruisePtSpeed(2, point, static_cast<unsigned char>(20 + point)));
    }
    // This point gets a preset but no separate dwell or speed call, and it still has to be listed.
    // Its place in the path is 3, yet it is the single element of the returned points, because
    // empty points are left out.
    ASSERT_TRUE(m_ctrl.AddPresetToCruise(5, 3, PresetNo(9)));
    std::vector<FishEyeCruisePathInfo> paths;
    ASSERT_TRUE(m_ctrl.GetAllCruisePaths(paths));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].pathNo, 2);
    ASSERT_EQ(paths[0].points.size(), 4u) << "points 5 to 32 are empty";
    EXPECT_EQ(paths[0].points[3].preset.presetNo, 4);
    EXPECT_EQ(paths[0].points[3].dwell, 14);
    EXPECT_EQ(paths[0].points[3].speed, 24);
    EXPECT_EQ(paths[0].points[3].preset.zoom, 104);
    EXPECT_EQ(paths[1].pathNo, 5);
    ASSERT_EQ(paths[1].points.size(), 1u);

    // Removing one point shortens path 2 from four points to three, while removing path 5 takes it
    // out of the listing. The same vector is passed again, so old paths must not remain in it.
    ASSERT_TRUE(m_ctrl.RemovePresetFromCurisePt(2, 1));
    ASSERT_TRUE(m_ctrl.RemoveCurisePath(5));
    ASSERT_TRUE(m_ctrl.GetAllCruisePaths(paths));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].points.size(), 3u);
    unsigned long count = 0;
    ASSERT_TRUE(m_ctrl.GetCruiseCount(count));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(Device().Refused(), 0);
}

// Presets another client left on the camera with numbers or places no screen can show are not
// listed, nor patrol points on them.
TEST_F(FisheyeCtrlTest, PresetsOutsideTheNumbersAndThePictureAreLeftOut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both ends are included: numbers 1 and 256 and coordinates 0.0 and 1.0 are listed. INT_MIN
    // catches a check that tests the upper limit alone. NaN catches one that rejects values below
    // 0 or above 1, since both comparisons are false for NaN.
    const struct
    {
        const char* name;
        int number;
        tagNET_VCA_POINT pos;
        bool listed;
    } rows[] = {
        {"first", 1, {0.0f, 0.0f}, true},
        {"last", 256, {1.0f, 1.0f}, true},
        {"past_the_last", 257, {0.5f, 0.5f}, false},
        {"every_high_bit", 0xFFFF, {0.5f, 0.5f}, false},
        {"negative_as_an_int", INT_MIN, {0.5f, 0.5f}, false},
        {"left_of_the_picture", 7, {-0.1f, 0.5f}, false},
        {"below_the_picture", 8, {0.5f, 1.5f}, false},
        {"not_a_number", 9, {nan, 0.5f}, false},
    };
    std::vector<int> listed;
    // Counts the patrol points really added, not the rows. INT_MIN gets no point, so the eight
    // rows fill points 1 to 7 without a gap.
    unsigned point = 0;
    for (const auto& row : rows)
    {
        FishEyePresetInfo p;
        p.presetNo = row.number;
        p.pos = row.pos;
        p.zoom = 100;
        // Adding must succeed for the bad rows too, because they have to be on the device for the
        // listing to leave them out.
        ASSERT_TRUE(m_ctrl.AddPreset(p)) << row.name;
        // A patrol point carries a 16-bit preset number.
        if (row.number > 0 && row.number <= 0xFFFF)
        {
            ASSERT_TRUE(m_ctrl.AddPresetToCruise(3, ++point, p)) << row.name;
        }
        if (row.listed)
        {
            listed.push_back(row.number);
        }
    }
    std::vector<FishEyePresetInfo> presets;
    ASSERT_TRUE(m_ctrl.GetAllPresets(presets));
    std::vector<int> numbers;
    for (const FishEyePresetInfo& p : presets)
    {
        numbers.push_back(p.presetNo);
    }
    // Comparing whole vectors checks order as well as content: 1 and then 256 must remain.
    EXPECT_EQ(numbers, listed);
    std::vector<FishEyeCruisePathInfo> paths;
    ASSERT_TRUE(m_ctrl.GetAllCruisePaths(paths));
    // The path itself stays listed although five of its seven points are dropped.
    ASSERT_EQ(paths.size(), 1u);
    numbers.clear();
    for (const auto& p : paths[0].points)
    {
        numbers.push_back(p.preset.presetNo);
    }
    EXPECT_EQ(numbers, listed);
}

TEST_F(FisheyeCtrlTest, PositionModeStatusAndGuards)
{
    tagNET_VCA_POINT pos{0.3f, 0.6f};
    ASSERT_TRUE(m_ctrl.SetPTZPos(pos));
    tagNET_VCA_POINT back{};
    ASSERT_TRUE(m_ctrl.GetPTZPos(back));
    EXPECT_FLOAT_EQ(back.fX, 0.3f);
    // Starts as the other mode, so the check passes only if the call writes its result.
    tagFISHEYE_STREAM_OUTPUT_MODE_ mode = FISHEYE_STREAM_MODE_PTZ;
    ASSERT_TRUE(m_ctrl.GetFishEyeMode(mode));
    EXPECT_EQ(mode, FISHEYE_STREAM_MODE_FISHEYE);

    // The callback is a static function, so the object comes back through the user pointer. The
    // mutex is there because the count may be changed on another thread while the test polls it.
    // Messages other than data are received but not counted.
    struct Seen
    {
        std::mutex lock;
        int data = 0;
        static void Callback(unsigned int type, void*, unsigned int, void* user)
        {
            auto* self = static_cast<Seen*>(user);
            std::lock_guard<std::mutex> guard(self->lock);
            self->data += type == NET_KX_REMOTECONFIG_DATA ? 1 : 0;
        }
    } seen;
    int handle = 5;
    ASSERT_TRUE(m_ctrl.RegisterFishEyeStatus(handle, m_fisheye->GetUserID(), &Seen::Callback, &seen));
    ASSERT_TRUE(m_ctrl.Drag(handle, {0.5f, 0.5f}, {0.6f, 0.5f}, static_cast<unsigned>(-1)));
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        return seen.data == 1;
    }));
    // The position was set to 0.3 and the drag runs from 0.5 to 0.6, so its length of 0.1 is added
    // and gives 0.4. A tolerance is used because the sum is made in floating point.
    EXPECT_NEAR(Device().Position().fX, 0.4f, 1e-5);
    ASSERT_TRUE(m_ctrl.UnregisterFishEyeStatus(handle));
    // User ID -1 is no login. The failed registration has to set the handle to -1, so that the
    // caller does not go on with an old number.
    EXPECT_FALSE(m_ctrl.RegisterFishEyeStatus(handle, -1, &Seen::Callback, &seen));
    EXPECT_EQ(handle, -1);

    // Without a target everything is refused; without a login the listings, counts and moves make no call.
    CFishEyePTZCtrl bare;
    // The list starts with one entry to show that a refused listing empties it and leaves no old
    // data for the caller.
    std::vector<FishEyePresetInfo> presets{FishEyePresetInfo()};
    EXPECT_FALSE(bare.GetAllPresets(presets));
    EXPECT_TRUE(presets.empty());
    EXPECT_FALSE(bare.AddPreset(PresetNo(1)));
    CFishEyePTZCtrlStream noLogin;
    unsigned long count = 0;
    EXPECT_FALSE(noLogin.GetPresertCount(count));
    EXPECT_FALSE(noLogin.Control(PAN_LEFT, false, 12));
    EXPECT_FALSE(noLogin.AddPreset(PresetNo(1))) << "sent, and refused by the SDK";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USERNOTEXIST));

    // The fisheye control is bound to the ordinary PTZ camera here, whose emulator records the
    // speed. The limit of 7 applies to this class too, so 12 arrives as 7.
    CFishEyePTZCtrlStream moves;
    moves.SetStream(m_ptz->GetUserID(), 1);
    ASSERT_TRUE(moves.Control(PAN_LEFT, false, 12));
    EXPECT_EQ(Sim("ptz").Ptz(1)->Snapshot().lastSpeed, 7u);
    ASSERT_TRUE(moves.Control(PAN_LEFT, true, 12));
}
}  // namespace
