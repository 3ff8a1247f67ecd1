/*
 * Runs preview panes against a simulated camera on the loopback address and checks what they play,
 * save and report. The fixture brings up the simulator, the SDK and the manager singletons in that
 * order, logs the device in and makes one camera entry. A case then points a pane at a login or at
 * that entry and starts it on a window, with a counting sink watching the same window and a state
 * log collecting the pane's reports. The last cases start a single pane from two threads and count
 * the streams taken. Stream work runs on other threads, so most checks on pictures and connections
 * poll with a deadline, while checks made without a wait expect the effect by the time the call
 * returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BaseProcess.h"
#include "DevSim.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "FileMgr.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "MediaHelper.h"
#include "NVRMgr.h"
#include "PreviewChannel.h"
#include "PreviewStream.h"
#include "PreviewTestSupport.h"
#include "SMSMgr.h"
#include "SimDevice.h"
#include "SoundControler.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using previewtest::CCountingSink;
using previewtest::Code;

// The three accessors shorten access to process-wide singletons. SetUp initialises them and
// TearDown uninitialises them, so what they return is usable between those two points.
CDeviceMgr* Devices()
{
    return CSingleton<CDeviceMgr>::Instance();
}
CGroupMgr* Groups()
{
    return CSingleton<CGroupMgr>::Instance();
}
CSMSMgr* Servers()
{
    return CSingleton<CSMSMgr>::Instance();
}

// Takes the base type, so one helper serves the channel panes, the entry panes and the panes
// derived here. The state logs call it through the lambda they are given.
int32_t PaneState(CBasePreview& pane)
{
    return pane.GetState();
}

// A channel pane that also snapshots and records, with a login id of its own choice for the device
// capture (a wrong one makes the device refuse, so the decoded picture is used).
class CTestPane : public CPreviewChannel
{
public:
    // Shutdown has to run here, while this class's overrides are still in effect. Once the base
    // destructor runs, a virtual call would reach the base versions instead.
    ~CTestPane() override { Shutdown(); }
    bool GetSnapshotParam(PreviewSnapshotParam& p) override
    {
        p.iUserID = captureUser;
        p.uChannelNo = static_cast<unsigned>(GetChannelNo());
        // These ids are fixed markers: the cases look for 11 and 12 in the snapshot and clip data
        // to see that the pane's own parameters were carried through.
        p.uChannelLSH = 11;
        p.uStreamLSH = 12;
        // The slash is deliberate, since it cannot stand in a file name. The snapshot case expects
        // it to come out as an underscore.
        p.strCameraName = "Front/door";
        p.strGroupName = "Lobby";
        return true;
    }
    bool GetRecordParam(PreviewRecordParam& p) override
    {
        p.strDeviceAddr = "127.0.0.1";
        p.wDevicePort = 8000;
        p.iChannelNo = GetChannelNo();
        p.iStreamLSH = 12;
        p.iSMSLSH = -1;
        p.iChannelLSH = 11;
        return true;
    }
    // Starts as -1, which is no login; a case sets the device's real login id to get the device
    // capture, or 9999 to be refused.
    int captureUser = -1;
};

// Gives every case a fresh simulator, a logged-in device, a group named "Lobby" and one entry on
// the device's first channel.
class PreviewTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        // Stored presets, channels and devices are cleared before the managers are initialised
        // below, so that rows from an earlier case are not there when this one creates its device.
        CPresetDataProcess::DeleteAll();
        CChannelDataProcess::DeleteAll();
        CDeviceDataProcess::DeleteAll();
        devsim::SimConfig config;
        devsim::SimDeviceConfig cam;
        cam.name = "cam";
        cam.deviceType = 31;
        cam.serial = "IPC-PANE";
        cam.users = {{"admin", "Secret123", 0}};
        // Two channels are needed: one case moves a pane to an entry on the second, and the paired
        // starts request channel 2.
        cam.analogChannels = 2;
        // The snapshot case compares the width of the decoded picture with this 320, so the two
        // must change together.
        cam.mainStream = {320, 240, 25};
        cam.subStream = {160, 120, 25};
        cam.lockAfterFailures = 0;
        config.devices.push_back(cam);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(1500, 1);
        kxsdk::SetTimingForTest(200, 5000, 1500);
        CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
        Servers()->InitSMSMgr();
        Devices()->InitDeviceMgr();
        Groups()->InitGroupMgr();
        // The simulator picks the port for "cam", so it is asked for after Start. User and
        // password must match the ones configured above.
        m_device = Devices()->CreateDeviceByIP("cam", "127.0.0.1", m_sim.Port("cam"), "admin", "Secret123", "");
        ASSERT_FALSE(m_device.IsEmpty());
        // The cases' deadlines are short; on a loaded machine the fixture's login may miss them once, so
        // it tries again until a deadline of its own.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_device->Login(); }, std::chrono::seconds(60)));
        m_group = Groups()->CreateGroup("Lobby");
        ASSERT_FALSE(m_group.IsEmpty());
        m_entry = m_group->CreateStream(m_device->GetChannel(0), 0);
        ASSERT_FALSE(m_entry.IsEmpty());
    }

    // Undoes SetUp backwards: groups, devices, servers and NVRs go before the SDK is cleaned up,
    // and the simulator stops last, so it is still there to answer while the managers close down.
    void TearDown() override
    {
        Groups()->UninitGroupMgr();
        Devices()->UninitDeviceMgr();
        Servers()->UninitSMSMgr();
        CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
        NET_KX_Cleanup();
        m_sim.Stop();
        previewtest::SettingsTest::TearDown();
    }

    devsim::CDevSim m_sim;
    CHandle<CDevice> m_device;
    CHandle<CGroup> m_group;
    CHandle<CStream> m_entry;
    int m_windows[2] = {0, 0};
};

TEST_F(PreviewTest, ChannelPaneTargetsAndRefusals)
{
    CPreviewChannel pane;
    previewtest::CStateLog log(&pane, [&] { return PaneState(pane); });
    // No parameters are set yet, so the start is refused with an error code and the log stays
    // empty: a refused start reports no state.
    EXPECT_FALSE(pane.StartPreview(&m_windows[0]));
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, 1));
    EXPECT_TRUE(log.States().empty());
    EXPECT_FALSE(pane.SetParams(-1, 1, false));
    EXPECT_TRUE(pane.SetParams(0, 1, false)) << "login id 0 is a login";
    ASSERT_TRUE(pane.SetParams(m_device->GetUserID(), 1, false));

    CCountingSink sink(&m_windows[0]);
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    EXPECT_FALSE(pane.SetParams(m_device->GetUserID(), 2, false)) << "not while previewing";
    // Pull gives a running total of pictures for the window, so reaching 3 shows that video keeps
    // flowing and did not end after one picture.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 3; }));
    // The stream's own thread may report the connection before the pane reports its start.
    EXPECT_EQ(log.Count(CBasePreview::STATE_PREVIEW_STARTED), 1);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CBasePreview::STATE_STREAM_CONNECTED) == 1; }));

    // The refused start above left this same code behind. Clearing it makes sure the code read
    // after Snapshot was set by Snapshot.
    pane.SetLastErrorCode(0);
    // The preview is running, so the refusal comes from the plain channel pane itself: it supplies
    // no snapshot or record parameters, which is what CTestPane adds.
    EXPECT_FALSE(pane.Snapshot());
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, 1));
    EXPECT_FALSE(pane.StartRecord());
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, 1));

    // Starting again stops the old preview first.
    log.Clear();
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    // Works on a copy, because the stream's thread may still add states to the log while the order
    // is being checked.
    const std::vector<int32_t> states = log.States();
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], CBasePreview::STATE_PREVIEW_STOPPED);
    // The stream's own thread may report the connection before the pane reports its start.
    EXPECT_NE(std::find(states.begin() + 1, states.end(), CBasePreview::STATE_PREVIEW_STARTED), states.end());
    pane.StopPreview();
    EXPECT_FALSE(pane.m_bTakeStream.load());
    // Checked without a wait: when StopPreview returns, the stream must already be gone from the
    // manager.
    EXPECT_EQ(CRealStreamMgr::Instance()->GetStreamCount(), 0u);
}

// The local performance levels choose the B-frames the pane's player drops and the pictures it
// buffers; a level outside 0 to 2 leaves the value in force. A start reads the levels again.
TEST_F(PreviewTest, PerformanceLevelsChooseTheDroppedFramesAndTheBuffer)
{
    struct Levels
    {
        const char* name;
        int play;
        int network;
        unsigned dropped;
        unsigned buffered;
    };
    // The rows share one pane and their order matters, as a refused level shows the value left by
    // the row before. After both_highest the pane holds 2 and 15; levels 3 and -1 are out of
    // range, so 2 and 15 stay. In the last row, play level -1 keeps the 0 from each_on_its_own,
    // while network level 0 changes the buffer from 7 to 3.
    const Levels rows[] = {
        {"both_lowest", 0, 0, 0, 3},     {"both_middle", 1, 1, 1, 7},
        {"both_highest", 2, 2, 2, 15},   {"out_of_range_keeps_both", 3, -1, 2, 15},
        {"each_on_its_own", 0, 1, 0, 7}, {"negative_keeps_the_drops", -1, 0, 0, 3},
    };
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    CPreviewChannel pane;
    for (const Levels& row : rows)
    {
        cfg->SetPlayPerformance(row.play);
        cfg->SetNetworkPerformance(row.network);
        // Neither call takes a level: both read the configuration, so the values must be stored
        // there first.
        pane.SetPlayPerformance();
        pane.SetNetworkPerformance();
        EXPECT_EQ(pane.m_uThrowBFrame.load(), row.dropped) << row.name;
        EXPECT_EQ(pane.m_uDisplayBuf.load(), row.buffered) << row.name;
    }

    // The table left the pane at 0 and 3. Levels 1 and 2 stand for 1 and 15, so finding those
    // after the start proves that the start itself read the configuration.
    cfg->SetPlayPerformance(1);
    cfg->SetNetworkPerformance(2);
    ASSERT_TRUE(pane.SetParams(m_device->GetUserID(), 1, false));
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    EXPECT_EQ(pane.m_uThrowBFrame.load(), 1u);
    EXPECT_EQ(pane.m_uDisplayBuf.load(), 15u);
    pane.StopPreview();
}

TEST_F(PreviewTest, SwitchesWindowsAndHidesWhileTheStreamFlows)
{
    CPreviewStream pane;
    pane.SetParem(m_entry);
    previewtest::CStateLog log(&pane, [&] { return PaneState(pane); });
    CCountingSink first(&m_windows[0]);
    CCountingSink second(&m_windows[1]);
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return first.Pull() >= 3; }));
    ASSERT_TRUE(pane.m_playStream.OpenSound());
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CBasePreview::STATE_SOUND_OPENED) == 1; }));

    for (int round = 0; round < 2; ++round)
    {
        // Round 0 moves from the first window to the second, and round 1 moves back. The window
        // index below, (round + 1) % 2, gives 1 and then 0 and must agree with the sink chosen
        // here.
        CCountingSink& to = round % 2 == 0 ? second : first;
        // The first sink already has pictures from before the switch, so only growth beyond this
        // total shows that the video arrived in the new window.
        const int before = to.Pull();
        ASSERT_TRUE(pane.SwitchWindow(&m_windows[(round + 1) % 2]));
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return to.Pull() >= before + 3; })) << "round " << round;
    }
    // Each switch gave the sound back and the re-open took it again.
    EXPECT_EQ(log.Count(CBasePreview::STATE_SOUND_CLOSED), 2);
    // Three openings are the explicit one plus one after each of the two switches. They are waited
    // for, whereas the closings are expected as soon as SwitchWindow returns.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CBasePreview::STATE_SOUND_OPENED) == 3; }));
    EXPECT_TRUE(pane.m_playStream.IsSoundOpen());

    EXPECT_TRUE(pane.Display(true)) << "shown already";
    // Hiding pauses the play stream but does not end the preview. Hiding again also succeeds, so
    // callers need not track the current state.
    ASSERT_TRUE(pane.Display(false));
    EXPECT_TRUE(pane.m_playStream.IsPaused());
    EXPECT_TRUE(pane.Display(false));
    ASSERT_TRUE(pane.Display(true));
    const int shown = first.Pull();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return first.Pull() > shown + 2; }));
    pane.StopPreview();
    // Sound is owned process-wide, so stopping the pane must give it back; otherwise the
    // controller would still count it as open for the next user.
    EXPECT_FALSE(CSoundControler::Instance()->m_bSoundOpened);
    EXPECT_FALSE(pane.SwitchWindow(&m_windows[0]));
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, 1));
}

TEST_F(PreviewTest, SnapshotFromTheDeviceOrFromTheDecodedPicture)
{
    CTestPane pane;
    ASSERT_TRUE(pane.SetParams(m_device->GetUserID(), 1, false));
    EXPECT_FALSE(pane.Snapshot()) << "not previewing";
    CCountingSink sink(&m_windows[0]);
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    // Waits until the player knows a picture time. The second snapshot below is cut from the
    // decoded picture, so one must exist by then.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return pane.getOSDTime() != -1; }));

    pane.captureUser = m_device->GetUserID();
    ASSERT_TRUE(pane.Snapshot()) << std::hex << pane.GetLastErrorCode();
    // Copied because the next snapshot overwrites the pane's last result, and the two file paths
    // are compared further down.
    const tagSnapshotFileData device = pane.m_struLastSnapshot;
    EXPECT_NE(device.LSH, static_cast<uint32_t>(-1));
    EXPECT_EQ(device.StreamLSH, 12u);
    EXPECT_GT(device.FileSize, 0u);
    // rfind with start position 0 is a "begins with" test. Group "Lobby" and camera "Front/door"
    // give "Lobby_Front_door_", with the slash replaced; what follows the prefix is left
    // unchecked.
    EXPECT_EQ(std::string(device.FileName).rfind("Lobby_Front_door_", 0), 0u) << device.FileName;

    pane.captureUser = 9999;  // the device refuses: the decoded picture is taken
    ASSERT_TRUE(pane.Snapshot()) << std::hex << pane.GetLastErrorCode();
    const tagSnapshotFileData decoded = pane.m_struLastSnapshot;
    EXPECT_STRNE(decoded.FilePath, device.FilePath);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(previewtest::JpegSize(decoded.FilePath, width, height));
    EXPECT_EQ(width, 320);
    tagSnapshotFileData row;
    EXPECT_TRUE(CFileMgr::Instance()->FindSnapshotFileByLSH(row, decoded.LSH));
    // One file per snapshot: neither overwrote the other, and the refused device capture left no
    // extra file behind.
    EXPECT_EQ(previewtest::FilesUnder(m_capture).size(), 2u);
}

TEST_F(PreviewTest, RecordingIsRegisteredWithItsThumbnail)
{
    CTestPane pane;
    ASSERT_TRUE(pane.SetParams(m_device->GetUserID(), 1, false));
    previewtest::CStateLog log(&pane, [&] { return PaneState(pane); });
    // Recording needs a running preview, so this is refused even though the pane has valid record
    // parameters.
    EXPECT_FALSE(pane.StartRecord());
    CCountingSink sink(&m_windows[0]);
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 2; }));
    ASSERT_TRUE(pane.StartRecord()) << std::hex << pane.GetLastErrorCode();
    EXPECT_EQ(log.Count(CBasePreview::STATE_RECORD_STARTED), 1);
    // Hidden, the pane still records every block.
    ASSERT_TRUE(pane.Display(false));
    // A hidden pane shows no pictures to count, so progress is measured by the frames the
    // simulator sends. Fifty more give the recording enough content for times, a size and a
    // thumbnail.
    const uint64_t sent = m_sim.FramesSent("cam");
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sim.FramesSent("cam") > sent + 50; }));
    pane.m_record.StopRecord();
    EXPECT_EQ(log.Count(CBasePreview::STATE_RECORD_STOPPED), 1);
    // The stop is reported at once, but the clip is registered later, after the file has been
    // closed and processed, hence the longer deadline.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CBasePreview::STATE_CLIP_REGISTERED) == 1; },
                                     std::chrono::seconds(10)));
    const tagClipFileData clip = pane.m_struLastClip;
    EXPECT_NE(clip.LSH, static_cast<uint32_t>(-1));
    EXPECT_EQ(clip.ChannelLSH, 11u);
    EXPECT_EQ(clip.StreamLSH, 12u);
    EXPECT_TRUE(KestrelTest::FileExists(clip.FilePath));
    EXPECT_NE(clip.FileStartTime, -1);
    EXPECT_GE(clip.FileStopTime, clip.FileStartTime);
    EXPECT_GT(clip.FileSize, 0u);
    // The thumbnail lies beside the clip with the last four characters exchanged: "/v/a.mp4" gives
    // "/v/a.jpg". The clip data stores just the name, here "a.jpg", so the folder is cut off for
    // the comparison.
    const std::string thumbnail = std::string(clip.FilePath).substr(0, std::string(clip.FilePath).size() - 4) + ".jpg";
    EXPECT_STREQ(clip.Picture, thumbnail.substr(thumbnail.find_last_of('/') + 1).c_str());
    EXPECT_TRUE(KestrelTest::FileExists(thumbnail));
    pane.StopPreview();
}

TEST_F(PreviewTest, CameraEntryPaneFollowsLogoutAndLogin)
{
    CPreviewStream pane;
    EXPECT_FALSE(pane.StartPreview(&m_windows[0]));
    // An empty handle is accepted as a parameter; it is the start that fails, with a code of its
    // own.
    pane.SetParem(CHandle<CStream>());
    EXPECT_FALSE(pane.StartPreview(&m_windows[0]));
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, 24));
    pane.SetParem(m_entry);
    previewtest::CStateLog log(&pane, [&] { return PaneState(pane); });
    CCountingSink sink(&m_windows[0]);
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 3; }));
    // Cleared so that the counts below cover just the logout and the login, not the first start.
    log.Clear();

    // Logging out releases the stream before the call returns, yet the pane stays marked as
    // previewing. That mark is what lets the next login bring the video back without another
    // StartPreview, so the log shows a new connection but no stop and no start.
    m_device->Logout();
    EXPECT_TRUE(pane.m_bTakeStream.load()) << "still previewing";
    EXPECT_EQ(CRealStreamMgr::Instance()->GetStreamCount(), 0u);
    ASSERT_TRUE(m_device->Login());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CBasePreview::STATE_STREAM_CONNECTED) == 1; }));
    const int before = sink.Pull();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() > before + 3; }));
    EXPECT_EQ(log.Count(CBasePreview::STATE_PREVIEW_STOPPED), 0);
    EXPECT_EQ(log.Count(CBasePreview::STATE_PREVIEW_STARTED), 0);

    // The same entry again changes nothing; another entry stops the preview at once.
    pane.SetParem(m_entry);
    EXPECT_TRUE(pane.m_bTakeStream.load());
    CHandle<CStream> other = m_group->CreateStream(m_device->GetChannel(1), 1);
    ASSERT_FALSE(other.IsEmpty());
    pane.SetParem(other);
    EXPECT_FALSE(pane.m_bTakeStream.load());
    EXPECT_EQ(log.Count(CBasePreview::STATE_PREVIEW_STOPPED), 1);
    // Changing the entry ends the preview but leaves the pane enabled.
    EXPECT_TRUE(pane.m_bEnable.load());
}

// A pane that joins a stream another pane holds gets the stored header with the next packet, which
// can arrive while the join still waits for the device to answer its key frame request.
TEST_F(PreviewTest, PaneJoiningASharedStreamPlaysWhenPacketsComeDuringTheJoin)
{
    struct CJoiningPane : CPreviewStream
    {
        // The stream's thread calls InputData, which touches the counter below, so delivery has to
        // end before this class's members are destroyed.
        ~CJoiningPane() override { Shutdown(); }
        void InputData(const unsigned char* data, unsigned int length, int dataType) override
        {
            // Counted before the base handles the packet, so packets that arrive during the join
            // are seen whatever the base does with them.
            ++inputs;
            CPreviewStream::InputData(data, length, dataType);
        }
        std::atomic<int> inputs{0};
    };
    CPreviewStream holder;
    holder.SetParem(m_entry);
    CCountingSink held(&m_windows[0]);
    ASSERT_TRUE(holder.StartPreview(&m_windows[0]));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return held.Pull() >= 3; }));

    // A parameter read the device sits on; the key frame request of the join queues behind it.
    std::atomic<bool> reading{false};
    std::atomic<bool> release{false};
    devsim::CSimDevice* cam = m_sim.Find("cam");
    // Blocks the device's reply until the case lets go. `reading` tells the case that the device
    // is now busy, so a join started after that point is certain to find it occupied.
    cam->SetConfigReplyHook([&](uint32_t, std::vector<uint8_t>*) {
        reading.store(true);
        KestrelTest::WaitFor([&] { return release.load(); });
    });
    // The read does not return until the reply is released, so it needs a thread of its own.
    std::thread read([&] {
        NET_KX_DEVICECFG config{};
        NET_KX_GetDVRConfig(m_device->GetUserID(), 100, 0, &config, sizeof(config), nullptr);
    });
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return reading.load(); }));

    CJoiningPane joiner;
    joiner.SetParem(m_entry);
    CCountingSink sink(&m_windows[1]);
    // Lets the device go on after three packets, or after one second if they do not come, so
    // StartPreview can finish either way. Whether the packets came is checked afterwards.
    std::thread releaser([&] {
        KestrelTest::WaitFor([&] { return joiner.inputs.load() >= 3; }, std::chrono::seconds(1));
        release.store(true);
    });
    // The result is kept and asserted after the joins and the removal of the hook. A failing
    // ASSERT leaves the function at once, and destroying a thread that is still joinable would end
    // the process.
    const bool started = joiner.StartPreview(&m_windows[1]);
    releaser.join();
    read.join();
    cam->SetConfigReplyHook(nullptr);
    ASSERT_TRUE(started);
    EXPECT_GE(joiner.inputs.load(), 3) << "packets came before the join ended";
    EXPECT_EQ(CRealStreamMgr::Instance()->GetStreamCount(), 1u) << "shared";
    // Joining must not leave the pane silent: pictures have to reach its own window although the
    // header came while the join was still waiting.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 2; }, std::chrono::seconds(3)));
    joiner.StopPreview();
}

TEST_F(PreviewTest, CameraEntryRequestDirectOrThroughItsServer)
{
    CPreviewStream pane;
    pane.SetParem(m_entry);
    // This case starts no stream; it compares the requests the pane builds. Sent directly, UDP
    // gives link mode 1, and the request relies on the login id, so user and server stay empty.
    m_entry->SetProtocolType(tagStreamData::PROTOCOL_UDP);
    RealStreamParam direct;
    ASSERT_TRUE(pane.GetRealStreamParam(direct));
    EXPECT_EQ(direct.iConnectMode, 0);
    EXPECT_EQ(direct.iLinkMode, 1);
    EXPECT_EQ(direct.iUserID, m_device->GetUserID());
    EXPECT_EQ(direct.iChannel, m_device->GetChannel(0)->GetChannelNo());
    EXPECT_TRUE(direct.strUser.empty());
    EXPECT_EQ(direct.struSMS.LSH, static_cast<uint32_t>(-1));

    CHandle<CSMS> sms = Servers()->CreateSMS("relay", "127.0.0.2", 1554);
    ASSERT_FALSE(sms.IsEmpty());
    // With a server set, the connect mode becomes 1 and the request carries the device's user and
    // password. The link mode is now 0 although the entry's protocol is still UDP.
    m_entry->SetSMS(sms);
    RealStreamParam relayed;
    ASSERT_TRUE(pane.GetRealStreamParam(relayed));
    EXPECT_EQ(relayed.iConnectMode, 1);
    EXPECT_EQ(relayed.iLinkMode, 0);
    EXPECT_EQ(relayed.strUser, "admin");
    EXPECT_EQ(relayed.strPassword, "Secret123");
    EXPECT_EQ(relayed.struSMS.LSH, sms->GetLSH());
    EXPECT_EQ(relayed.struSMS.Port, 1554);

    PreviewRecordParam record;
    ASSERT_TRUE(pane.GetRecordParam(record));
    // The record parameters name the server too, so a clip can be tied to the route its stream
    // took.
    EXPECT_EQ(record.iSMSLSH, static_cast<int>(sms->GetLSH()));
    EXPECT_EQ(record.iStreamLSH, static_cast<int>(m_entry->GetLSH()));
    PreviewSnapshotParam snapshot;
    ASSERT_TRUE(pane.GetSnapshotParam(snapshot));
    EXPECT_EQ(snapshot.strGroupName, "Lobby");
}
}  // namespace

namespace {
// The recorder's "file closed" message as the library sends it: the name, then the path at 128.
std::vector<char> CloseMessage(const std::string& path)
{
    // The name field is filled with zeros up to 128, which also terminates the name. For the path
    // "/v/a.mp4" the message has 128 + 8 + 1 = 137 bytes.
    std::vector<char> info(128, '\0');
    memcpy(info.data(), "name", 4);
    info.insert(info.end(), path.begin(), path.end());
    info.push_back('\0');
    return info;
}

TEST_F(PreviewTest, UnreadableRecordingIsKeptAndRegistered)
{
    CTestPane pane;
    previewtest::CStateLog log(&pane, [&] { return PaneState(pane); });
    const std::string path = m_video + "broken.mp4";
    // Plain text under a recording's name: the file exists, but no times or picture can be taken
    // from it. The clip is therefore registered with -1 for both times and an empty picture name.
    KestrelTest::WriteFile(path, "not a recording");
    std::vector<char> info = CloseMessage(path);
    // Calls the recorder's callback directly, with the pane's record object as the user pointer.
    // Registration is expected before the callback returns, so nothing is waited for.
    EXPECT_EQ(CRecord::RecordMsgCallBack(5, info.data(), unsigned(info.size()), &pane.m_record), 1);
    ASSERT_EQ(log.Count(CBasePreview::STATE_CLIP_REGISTERED), 1);
    const tagClipFileData clip = pane.m_struLastClip;
    EXPECT_TRUE(KestrelTest::FileExists(path));
    EXPECT_STREQ(clip.FilePath, path.c_str());
    EXPECT_EQ(clip.FileStartTime, -1);
    EXPECT_EQ(clip.FileStopTime, -1);
    EXPECT_STREQ(clip.Picture, "");
    tagClipFileData row;
    EXPECT_TRUE(CFileMgr::Instance()->FindClipFileByLSH(row, clip.LSH));

    // A pane without record parameters does nothing with it.
    CPreviewChannel channelPane;
    previewtest::CStateLog channelLog(&channelPane, [&] { return PaneState(channelPane); });
    EXPECT_EQ(CRecord::RecordMsgCallBack(5, info.data(), unsigned(info.size()), &channelPane.m_record), 1);
    EXPECT_EQ(channelLog.Count(CBasePreview::STATE_CLIP_REGISTERED), 0);
}

// Under media folders with no room for any name, the pane's snapshot and recording are refused
// before anything is written. The recorder's storage takes its folder when the pane is made.
TEST_F(PreviewTest, SnapshotAndRecordingWithoutRoomForANameAreRefused)
{
    const std::string full = previewtest::FolderOfLength(237);
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    cfg->SetCaptureFile(full);
    cfg->SetVideoFile(full);
    CTestPane pane;
    ASSERT_TRUE(pane.SetParams(m_device->GetUserID(), 1, false));
    CCountingSink sink(&m_windows[0]);
    ASSERT_TRUE(pane.StartPreview(&m_windows[0]));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return pane.getOSDTime() != -1; }));
    // A valid login makes the device capture possible, so the refusal can be put down to the path
    // length and not to the device.
    pane.captureUser = m_device->GetUserID();
    EXPECT_FALSE(pane.Snapshot());
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, kErrorPathTooLong));
    EXPECT_FALSE(pane.StartRecord());
    EXPECT_EQ(pane.GetLastErrorCode(), Code(4, 0, kErrorPathTooLong));
    // Looks at the folder itself: an error code alone would not show that no partial file was
    // left.
    EXPECT_TRUE(previewtest::FilesUnder(full).empty());
    pane.StopPreview();
}

// ---- One pane started from two threads ----------------------------------------------------------

thread_local int t_channel = 1;

// A channel pane whose request names the channel its starting thread chose, with a hook inside
// the request (the window in which a start used to let another start in).
class CSharedPane : public CPreviewChannel
{
public:
    ~CSharedPane() override { Shutdown(); }
    bool GetRealStreamParam(RealStreamParam& param) override
    {
        // The base fills in the request and its result is ignored; the channel is then replaced by
        // the calling thread's choice. As t_channel is thread_local, two simultaneous starts keep
        // their channels apart, and the finished request shows which start made it.
        CPreviewChannel::GetRealStreamParam(param);
        param.iChannel = t_channel;
        // Calling an empty std::function throws, and the hook is empty outside the window in which
        // the case sets it.
        if (inRequest)
        {
            inRequest();
        }
        return true;
    }
    std::function<void()> inRequest;
};

struct SharedStartCase
{
    const char* name;
    int firstChannel;
    int secondChannel;
};

// GoogleTest finds this by its name and argument types and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const SharedStartCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaneStartedTwiceTest : public PreviewTest, public ::testing::WithParamInterface<SharedStartCase>
{
protected:
    // Exactly one stream is taken, once, by the pane.
    static void ExpectOneTake(CBasePreview& pane)
    {
        // Four views of the same fact must agree: the pane's flag, the manager's stream count, the
        // reference count and the stream's take count. A take left over from a replaced start
        // would show up as a 2 in one of the counts.
        EXPECT_TRUE(pane.m_bTakeStream.load());
        CRealStream* stream = pane.m_realStreamWrapper.GetRealStream();
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(CRealStreamMgr::Instance()->GetStreamCount(), 1u);
        EXPECT_EQ(CRealStreamMgr::Instance()->GetRefCount(stream), 1);
        EXPECT_EQ(stream->GetTakeCount(), 1);
    }
    // Starts the pane from two threads, the first with `first`, the second with `second`.
    static void StartTwice(CBasePreview& pane, void* window, int first, int second, std::atomic<bool>* go)
    {
        std::atomic<int> started{0};
        auto start = [&](int channel) {
            t_channel = channel;
            // Both threads spin here until the flag is set, so their starts fall as close together
            // as possible. With a null flag they start straight away.
            while (go != nullptr && !go->load())
            {
                std::this_thread::yield();
            }
            if (pane.StartPreview(window))
            {
                ++started;
            }
        };
        std::thread one(start, first);
        std::thread two(start, second);
        if (go != nullptr)
        {
            // Set once both threads exist; set earlier, the first could be finished before the
            // second was created.
            go->store(true);
        }
        one.join();
        two.join();
        EXPECT_EQ(started.load(), 2) << "each start replaces the one before";
    }
};

TEST_P(PaneStartedTwiceTest, TakesOneStreamAndTheStopReleasesIt)
{
    CSharedPane pane;
    ASSERT_TRUE(pane.SetParams(m_device->GetUserID(), 1, false));
    CCountingSink sink(&m_windows[0]);

    // The first start waits inside its request for the second to reach its own; a start that is
    // whole keeps the second out until it has ended, so that wait runs out.
    KestrelTest::CFlag firstInRequest;
    KestrelTest::CFlag secondInRequest;
    std::atomic<int> requests{0};
    pane.inRequest = [&] {
        // The atomic increment makes exactly one request the first, even if two arrive together.
        // That one waits for at most half a second, so a pane that keeps the second start out does
        // not hang the case.
        if (requests++ == 0)
        {
            firstInRequest.Set();
            secondInRequest.WaitFor(std::chrono::milliseconds(500));
        }
        else
        {
            secondInRequest.Set();
        }
    };
    std::atomic<int> started{0};
    std::thread first([&] {
        t_channel = GetParam().firstChannel;
        started += pane.StartPreview(&m_windows[0]) ? 1 : 0;
    });
    // The second thread is created when the first is known to be inside its request. This fixes
    // which start is the later one, and the channel check below depends on it.
    ASSERT_TRUE(firstInRequest.WaitFor(std::chrono::seconds(10)));
    std::thread second([&] {
        t_channel = GetParam().secondChannel;
        started += pane.StartPreview(&m_windows[0]) ? 1 : 0;
    });
    first.join();
    second.join();
    pane.inRequest = nullptr;
    EXPECT_EQ(started.load(), 2);
    ExpectOneTake(pane);
    // In other_request the channels are 1 and 2, so 2 is expected here. In same_request both are
    // 1, and the counts above do the real checking.
    EXPECT_EQ(pane.m_realStreamWrapper.GetRealStream()->GetParam().iChannel, GetParam().secondChannel)
        << "the later start wins";
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 2; })) << "the pane plays what it took";

    // Starts at the same moment, in any order.
    for (int round = 0; round < 8; ++round)
    {
        // The pane is already previewing when a round begins, so both starts replace something.
        // Which one ends last is open, so the rounds check the counts and not the channel.
        std::atomic<bool> go{false};
        StartTwice(pane, &m_windows[0], GetParam().firstChannel, GetParam().secondChannel, &go);
        ExpectOneTake(pane);
    }

    pane.StopPreview();
    EXPECT_FALSE(pane.m_bTakeStream.load());
    EXPECT_EQ(pane.m_realStreamWrapper.GetRealStream(), nullptr);
    EXPECT_EQ(CRealStreamMgr::Instance()->GetStreamCount(), 0u) << "the stop released every take";
    // The device notices the closed stream in its own time, so its side is polled, while the pane
    // and the manager must be clear at once.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("cam") == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Requests, PaneStartedTwiceTest,
                         ::testing::Values(SharedStartCase{"same_request", 1, 1},
                                           SharedStartCase{"other_request", 1, 2}),
                         [](const ::testing::TestParamInfo<SharedStartCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores, so new cases must keep to those.
                             return std::string(info.param.name);
                         });
}  // namespace
