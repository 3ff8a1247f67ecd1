/*
 * Drives a remote playback object through the SDK against emulated devices and checks its
 * searches, playback, downloads, labels, motion hits and lookup of the recording NVR. The fixture
 * starts the managers, logs in the camera and its recorder, ties the two together and puts the
 * camera's stream in a group, so a case mostly binds m_entry, searches and then plays or
 * downloads. Expected file counts and days come from the emulator's own index, read without the
 * SDK. Notifications are recorded by an observer while they happen, because the playback object
 * reads as idle once they are over. The last case needs no emulator and only parses configuration
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <ctime>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DevSimConfig.h"
#include "DeviceMgr.h"
#include "FileMgr.h"
#include "GroupMgr.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "NVRMgr.h"
#include "PlaybackPicture.h"
#include "PlaybackRemote.h"
#include "PlaybackTestSupport.h"
#include "SMSMgr.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UiEvent.h"

using namespace Kestrel;
using Remote = CObservablePlaybackRemote;

namespace {
// Only the address is used, as the window that playback draws in and the sink watches.
int g_window = 0;

// Every state of a remote playback with what Update saw on the notifying thread.
class CRemoteLog : public CObserver
{
public:
    // One notification as seen from inside Update. The self field is the id of the thread that ran
    // Update, and cases compare it with data, in which the subject passes the id of the notifying
    // thread.
    struct Entry
    {
        int32_t state = 0;
        uint32_t value = 0;
        void* data = nullptr;
        unsigned long self = 0;
    };
    // Registration lasts as long as the log does. Cases declare the log after its remote, so it is
    // destroyed first and unregisters from an object that still exists.
    explicit CRemoteLog(CPlaybackRemote& remote) : m_remote(remote) { RegisterWith(&remote); }
    ~CRemoteLog() override { UnregisterWith(&m_remote); }
    void Update() override
    {
        Entry e;
        // State, value and data have to be read here, since the subject goes back to idle values
        // when the notification ends.
        e.state = m_remote.GetState();
        e.value = m_remote.GetValue();
        e.data = m_remote.GetData();
        e.self = OSAL_Thread_GetSelfId();
        {
            // The lock covers only the append. It is released before onState runs, so a callback
            // may call States() or Count(), which take the same non-recursive mutex, without a
            // deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_entries.push_back(e);
        }
        if (onState)
        {
            onState(e.state);
        }
    }
    // Returns a copy made under the lock, so a caller can walk it while another thread adds
    // entries.
    std::vector<Entry> Entries()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    std::vector<int32_t> States()
    {
        std::vector<int32_t> states;
        for (const Entry& e : Entries())
        {
            states.push_back(e.state);
        }
        return states;
    }
    // Works on a snapshot, so a wait can poll it from the test thread while a download thread
    // notifies.
    int Count(int32_t state)
    {
        const auto states = States();
        return int(std::count(states.begin(), states.end(), state));
    }
    // Optional; it runs on the notifying thread after the entry has been stored. It is read
    // without the lock, so it is to be set before the first action that can notify.
    std::function<void(int32_t)> onState;

private:
    CPlaybackRemote& m_remote;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

// A recorder whose IP channels count from 33: with two of them, the first is 33 and the second 34.
// It keeps three days of recordings, which takes in yesterday, where the fixture's search range
// lies.
devsim::SimDeviceConfig Recorder(const std::string& name, const std::string& serial)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = 202;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}};
    d.mainStream = {160, 120, 25};
    d.subStream = {160, 120, 25};
    d.recordDays = 3;
    d.recordFileSeconds = 60;
    d.pictureIntervalSeconds = 0;
    d.startChannel = 33;
    d.startDChannel = 33;
    return d;
}

devsim::SimIpSource Source(const std::string& device, int channel)
{
    devsim::SimIpSource s;
    s.device = device;
    s.channel = channel;
    return s;
}

// Builds the full code for an error number with the first two arguments fixed at 3 and 0, so the
// cases can name an expected refusal by its number alone.
uint64_t Code(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(3, 0, number);
}

// The emulated camera "dvr" (one channel and a zero channel) in a group; "rec" is an NVR that records
// it on its IP channel 34 (its channel 33 records another device); "pcnvr" records it by identity.
class PlaybackRemoteTest : public playbacktest::EmulatorTest
{
protected:
    // Runs from the base SetUp before the emulator starts. It changes two of the devices already
    // in the list and then adds the recorder.
    void Configure(devsim::SimConfig& config) override
    {
        for (auto& d : config.devices)
        {
            if (d.name == "dvr")
            {
                // The zero channel follows the one analog channel, so it is GetChannel(1) of the
                // camera; the refusal case relies on that.
                d.zeroChannels = 1;
            }
            if (d.name == "pcnvr")
            {
                d.ipSources = {Source("dvr", 1)};
            }
        }
        auto rec = Recorder("rec", "REC-PB01");
        rec.ipChannels = 2;
        // The order of the sources decides the channels: "many" comes first and is recorded on 33,
        // the camera second on 34. The camera is therefore entry 1 of the recorder's channel
        // table, the entry that the lookup case changes.
        rec.ipSources = {Source("many", 1), Source("dvr", 1)};
        config.devices.push_back(rec);
    }

    void SetUp() override
    {
        playbacktest::EmulatorTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the lines below would go on with an emulator that may not be running.
        if (HasFatalFailure())
        {
            return;
        }
        // The recorder reports a software version without a minor part: a plain NVR, not a PC-NVR.
        const int32_t raw = Login("rec");
        ASSERT_GE(raw, 0);
        NET_KX_DEVICECFG cfg{};
        uint32_t returned = 0;
        // The configuration is read, changed in one field and written back, so the other fields
        // keep their values. This happens before the NVR manager logs in to the recorder, and
        // HasMinorVersion() below confirms that the change was seen.
        ASSERT_EQ(NET_KX_GetDVRConfig(raw, NET_KX_GET_DEVICECFG, 0, &cfg, sizeof(cfg), &returned), 1);
        // The shift puts 3 in the upper half and leaves the lower 16 bits at zero.
        cfg.dwSoftwareVersion = 3u << 16;
        ASSERT_EQ(NET_KX_SetDVRConfig(raw, NET_KX_SET_DEVICECFG, 0, &cfg, sizeof(cfg)), 1);
        NET_KX_Logout_V30(raw);

        // The managers start in the order NVR, SMS, device, group, and TearDown ends them in the
        // reverse order.
        CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
        CSingleton<CSMSMgr>::Instance()->InitSMSMgr();
        Devices()->InitDeviceMgr();
        Groups()->InitGroupMgr();
        m_device = Devices()->CreateDeviceByIP("dvr", "127.0.0.1", m_sim.Port("dvr"), "admin", "Secret123", "");
        ASSERT_FALSE(m_device.IsEmpty());
        ASSERT_TRUE(m_device->Login());
        m_nvr = Nvrs()->CreateNVRByIP("rec", "127.0.0.1", m_sim.Port("rec"), "admin", "Secret123");
        ASSERT_FALSE(m_nvr.IsEmpty());
        ASSERT_TRUE(m_nvr->Login());
        ASSERT_FALSE(m_nvr->HasMinorVersion());
        m_group = Groups()->CreateGroup("Lobby");
        ASSERT_FALSE(m_group.IsEmpty());
        m_channel = m_device->GetChannel(0);
        ASSERT_FALSE(m_channel.IsEmpty());
        // This link is what makes a search ask the recorder too. Cases that want the camera's
        // files alone put an empty handle here.
        m_channel->SetNVR(m_nvr);
        m_entry = m_group->CreateStream(m_channel->GetLSH(), 0);
        ASSERT_FALSE(m_entry.IsEmpty());
        m_rec = m_sim.Find("rec");
        // The range is two hours long and lies wholly in yesterday, so its recordings are finished
        // and their number does not change while a case runs.
        m_from = long(m_yesterday + 3600);
        m_to = long(m_yesterday + 3 * 3600);
    }

    void TearDown() override
    {
        // The managers close before the base TearDown, while the SDK and the emulator that their
        // devices are logged in to still work.
        Groups()->UninitGroupMgr();
        Devices()->UninitDeviceMgr();
        CSingleton<CSMSMgr>::Instance()->UninitSMSMgr();
        Nvrs()->UninitNVRMgr();
        playbacktest::EmulatorTest::TearDown();
    }

    static CDeviceMgr* Devices() { return CSingleton<CDeviceMgr>::Instance(); }
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::Instance(); }
    static CNVRMgr* Nvrs() { return CSingleton<CNVRMgr>::Instance(); }

    // Asks the emulator's index directly for the number of files at the device's present time. It
    // gives a count that does not depend on the search being tested.
    size_t IndexCount(devsim::CSimDevice* device, const std::string& source, int channel, long from, long to)
    {
        return device->Recordings().Files(source, channel, from, to, device->DeviceNow()).size();
    }
    // Cases call this after their last notification, so that it covers the whole log.
    static void ExpectNoUnusedStates(CRemoteLog& log)
    {
        for (int32_t unused : {3, 4, 27, 0})
        {
            EXPECT_EQ(log.Count(unused), 0) << "state " << unused;
        }
    }

    CHandle<CDevice> m_device;
    CHandle<CNVR> m_nvr;
    CHandle<CGroup> m_group;
    CHandle<CChannel> m_channel;
    CHandle<CStream> m_entry;
    devsim::CSimDevice* m_rec = nullptr;
    long m_from = 0;
    long m_to = 0;
};

TEST_F(PlaybackRemoteTest, SearchMergesDeviceAndNvrFilesByBeginTime)
{
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    ASSERT_TRUE(remote.IsEnable());
    // The three results start with values that the call has to replace: the right answer is a
    // valid login, channel 34 and false.
    int nvrUser = -1;
    unsigned nvrChannel = 0;
    bool pcNvr = true;
    ASSERT_TRUE(CPlaybackRemote::GetNVRInfo(nvrUser, nvrChannel, pcNvr, m_entry));
    EXPECT_EQ(nvrUser, m_nvr->GetUserID());
    EXPECT_EQ(nvrChannel, 34u);
    EXPECT_FALSE(pcNvr);

    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, "")) << remote.GetLastErrorCode();
    const size_t own = IndexCount(m_dvr, "", 1, m_from, m_to);
    const size_t nvr = IndexCount(m_rec, "", 34, m_from, m_to);
    // Both parts must have files. If one count were zero, the sum below would hold without any
    // merging.
    ASSERT_GT(own, 0u);
    ASSERT_GT(nvr, 0u);
    ASSERT_EQ(files.size(), own + nvr);
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end(), BegTimeLessFunctor()));
    // The total does not show where the files came from, so those marked as NVR files are counted
    // on their own.
    size_t kind5 = 0;
    for (const CPlaybackFile* f : files)
    {
        kind5 += f->GetFileType() == CPlaybackFile::FILE_NVR_CONTINUOUS ? 1 : 0;
    }
    EXPECT_EQ(kind5, nvr);
    long b = 0, e = 0;
    // Each variable starts with a value different from the expected one, so a getter that left it
    // untouched would be noticed.
    int type = 0;
    LockedType::Type locked = LockedType::UNLOCKED;
    std::string card = "x";
    remote.GetFindRecordCondition(b, e, type, locked, card);
    EXPECT_EQ(b, m_from);
    EXPECT_EQ(e, m_to);
    EXPECT_EQ(type, 255);
    EXPECT_EQ(locked, LockedType::ALL);
    EXPECT_EQ(card, "");
    EXPECT_EQ(remote.CalculateTotalSize(m_from, m_to), details::CalculateTotalSize(files, m_from, m_to));
    // A reversed range has no size.
    EXPECT_EQ(remote.CalculateTotalSize(m_to, m_from), 0u);

    // Without a recording NVR only the camera's own files come, in the finder's order.
    m_channel->SetNVR(CHandle<CNVR>());
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    // The second search replaces the contents of the vector and does not add to them; otherwise
    // the size would still include the files of the first.
    ASSERT_EQ(files.size(), own);
    for (const CPlaybackFile* f : files)
    {
        EXPECT_EQ(f->GetFileType(), CPlaybackFile::FILE_DVR_CONTINUOUS);
    }
}

// A PC-NVR's recordings are found in two ways, by the channel that records the camera and by the
// camera's identity. The case tells them apart by m_bPCNVRFile and checks that both kinds are
// merged with the camera's own files.
TEST_F(PlaybackRemoteTest, PcNvrFilesComeFromItsChannelAndFromTheCameraIdentity)
{
    CHandle<CNVR> pc = Nvrs()->CreateNVRByIP("pc", "127.0.0.1", m_sim.Port("pcnvr"), "admin", "Secret123");
    ASSERT_FALSE(pc.IsEmpty());
    ASSERT_TRUE(pc->Login());
    ASSERT_TRUE(pc->HasMinorVersion());
    m_channel->SetNVR(pc);
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, "")) << remote.GetLastErrorCode();
    size_t byIdentity = 0, byChannel = 0, own = 0;
    for (const CPlaybackFile* f : files)
    {
        // The type is checked before the cast to CNVRContinuousFile, because only files of this
        // type are read as that class.
        if (f->GetFileType() == CPlaybackFile::FILE_NVR_CONTINUOUS)
        {
            (static_cast<const CNVRContinuousFile*>(f)->m_bPCNVRFile ? byIdentity : byChannel) += 1;
        }
        else
        {
            ++own;
        }
    }
    EXPECT_EQ(own, IndexCount(m_dvr, "", 1, m_from, m_to));
    EXPECT_EQ(byChannel, IndexCount(m_sim.Find("pcnvr"), "", 33, m_from, m_to));
    // The counts for the camera and for the channel are compared exactly with the index; for files
    // found by identity it is enough that there are some.
    EXPECT_GT(byIdentity, 0u);
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end(), BegTimeLessFunctor()));

    // With the NVR's copy preferred, a moment of an identity file plays from the PC-NVR.
    const CPlaybackFile* pcFile = nullptr;
    for (const CPlaybackFile* f : files)
    {
        // Playback starts 2 s into the file, so a length of at least 20 s leaves 18 s or more to
        // play.
        if (f->GetFileType() == CPlaybackFile::FILE_NVR_CONTINUOUS &&
            static_cast<const CNVRContinuousFile*>(f)->m_bPCNVRFile && f->m_tEnd - f->m_tBegin >= 20)
        {
            pcFile = f;
            break;
        }
    }
    ASSERT_NE(pcFile, nullptr);
    CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetPlaybackPriority(1);
    previewtest::CCountingSink sink(&g_window);
    ASSERT_TRUE(remote.StartPlayback(&g_window, pcFile->m_tBegin + 2)) << remote.GetLastErrorCode();
    // Both sources have recordings in the range, so only the player can tell which copy was
    // chosen.
    EXPECT_TRUE(remote.GetPlayer().IsPlayingNVRFile());
    // A successful start alone does not show that pictures arrive, so the case waits until the
    // sink has counted two.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 2; }));
    remote.StopPlayback();
    // The setting lives in a singleton and not in the fixture, so the case puts it back itself.
    CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetPlaybackPriority(0);
}

// Takes one object through the conditions in which it must refuse: unbound, bound without files,
// wrong time ranges and no source to search. After each refusal the last error code is checked, as
// the return value alone does not tell the reasons apart.
TEST_F(PlaybackRemoteTest, RefusalsCarryTheirCodes)
{
    CPlaybackRemote remote;
    CRemoteLog log(remote);
    std::vector<CPlaybackFile*> files;
    std::vector<long> dates;
    // Unbound.
    EXPECT_FALSE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    // Code 2 is the answer of all four calls while no stream is bound. It comes back below for a
    // camera that cannot be reached in any way.
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    EXPECT_FALSE(remote.StartPlayback(&g_window, m_from));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    EXPECT_FALSE(remote.StartDownload(files, {}, {}));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    EXPECT_FALSE(remote.IsFilesExisted(m_from, 255, LockedType::ALL, ""));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    // A zero channel leaves the object unbound.
    const CHandle<CChannel> zero = m_device->GetChannel(1);
    ASSERT_FALSE(zero.IsEmpty());
    ASSERT_EQ(zero->GetChannelType(), CChannel::CHANNEL_ZERO);
    // The group accepts an entry for the zero channel; it is SetStream that does not take it.
    const CHandle<CStream> zeroEntry = m_group->CreateStream(zero->GetLSH(), 1);
    ASSERT_FALSE(zeroEntry.IsEmpty());
    remote.SetStream(zeroEntry);
    EXPECT_TRUE(remote.GetStream().IsEmpty());

    // Bound, nothing found yet.
    remote.SetStream(m_entry);
    // The error code keeps its value until something sets it, so it is cleared to separate the
    // checks below from the refusals above.
    remote.SetLastErrorCode(0);
    EXPECT_FALSE(remote.StartPlayback(&g_window, m_from));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(6));
    // The same call with the same empty list gave code 2 while unbound. Once a stream is bound,
    // the empty list itself is the reason and the code is 0.
    EXPECT_FALSE(remote.StartDownload(files, {}, {}));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(0));
    EXPECT_FALSE(remote.InsertLabelFile("Door"));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(24));
    EXPECT_EQ(remote.PlaybackToNextSmartFile(), -1);
    EXPECT_EQ(remote.GetLastErrorCode(), Code(0));
    EXPECT_FALSE(remote.HasNextSmartFile(-1));
    EXPECT_FALSE(remote.HasPrevSmartFile(-1));

    // The search comes first so that the downloads below are refused for their range and not
    // because no files were found.
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    struct Range
    {
        const char* name;
        long from;
        long to;
    };
    for (const Range& r :
         {Range{"empty_range", m_from, m_from}, Range{"reversed", m_to, m_from}, Range{"negative_begin", -10, m_from}})
    {
        // A different value is stored before each call, so the code read afterwards was set by
        // that call and not by the row before.
        remote.SetLastErrorCode(1);
        EXPECT_FALSE(remote.StartDownloadByTime(r.from, r.to)) << r.name;
        EXPECT_EQ(remote.GetLastErrorCode(), Code(0)) << r.name;
    }
    // Binding the same entry again keeps what was found; rebinding drops it.
    remote.SetStream(m_entry);
    EXPECT_EQ(log.Count(Remote::STATE_FILES_DROPPED), 0);
    // An empty handle unbinds the object. The files found above go with it, and observers are told
    // exactly once.
    remote.SetStream(CHandle<CStream>());
    EXPECT_EQ(log.Count(Remote::STATE_FILES_DROPPED), 1);
    remote.SetStream(m_entry);
    // A disabled channel still searches the NVR; without an NVR it is unavailable.
    m_channel->Disable();
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    EXPECT_EQ(files.size(), IndexCount(m_rec, "", 34, m_from, m_to));
    // The camera channel is still disabled, so with the NVR removed neither source is left. The
    // search fails and also empties the vector, which held the NVR's files from the search before.
    m_channel->SetNVR(CHandle<CNVR>());
    EXPECT_FALSE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(remote.IsEnable());
    // The refused search above left code 2, the same code that is expected below. Without the
    // reset the last check could pass on that old value.
    remote.SetLastErrorCode(0);
    EXPECT_FALSE(remote.FindFileExistedDates(dates, m_from, m_to, 255, LockedType::ALL, ""));
    EXPECT_TRUE(dates.empty());
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    ExpectNoUnusedStates(log);
}

// Goes through one playback from start to stop with each control in between, then compares the
// recorded states with the order of the calls.
TEST_F(PlaybackRemoteTest, PlaysSeeksAndControlsWithEachStateOnTheNotifyingThread)
{
    CPlaybackRemote remote;
    CRemoteLog log(remote);
    std::vector<std::pair<uint32_t, uint32_t>> playerEvents;  // (player's state, value)
    log.onState = [&](int32_t) {
        // The event is built inside the callback, while the player still holds the state being
        // announced. The 5 is a value of the creator's that must come back unchanged.
        const qKestrel::CStreamPlayerEvent event(&remote.GetPlayer(), 5u);
        playerEvents.emplace_back(event.m_uState, event.m_uValue);
    };
    previewtest::CCountingSink sink(&g_window);
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    int64_t start = 0;
    // At least 40 s are needed, because the case seeks 20 s into the file and then accepts a time
    // up to 5 s later, which is 25 s from the start.
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_from + 60, m_to, 40, &start));

    ASSERT_TRUE(remote.StartPlayback(&g_window, long(start))) << remote.GetLastErrorCode();
    EXPECT_TRUE(remote.IsPlaying());
    EXPECT_GE(remote.getPort(), 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 2; }));
    // The displayed time has to reach the start before the seek, so that the later comparison is
    // made with a player that is already showing recorded pictures.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return remote.GetPlayer().GetOSDTime() >= time_t(start); }));
    // A search while playing is refused.
    std::vector<CPlaybackFile*> other;
    EXPECT_FALSE(remote.FindRocordFiles(other, m_from, m_to, 255, LockedType::ALL, ""));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(0));

    const long seek = long(start + 20);
    ASSERT_TRUE(remote.SetPlaybackTime(seek));
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        const time_t t = remote.GetPlayer().GetOSDTime();
        // The lower bound shows that the player moved forward and the upper bound that it did not
        // overshoot. With a start at 1000 the seek goes to 1020 and times from 1020 to 1025 are
        // accepted.
        return t >= time_t(seek) && t <= time_t(seek + 5);
    }));
    ASSERT_TRUE(remote.Pause(true));
    ASSERT_TRUE(remote.Pause(false));
    ASSERT_TRUE(remote.Fast());
    ASSERT_TRUE(remote.Slow());
    ASSERT_TRUE(remote.Frame());
    ASSERT_TRUE(remote.Normal());
    remote.StopPlayback();
    EXPECT_FALSE(remote.IsPlaying());

    // One state for each call above, in the same order: the seek gives STATE_PLAY_CHANGED,
    // Pause(true) gives STATE_PAUSE and Pause(false) gives STATE_RESUME.
    const std::vector<int32_t> expected = {
        Remote::STATE_PLAY_START, Remote::STATE_PLAY_CHANGED, Remote::STATE_PAUSE,
        Remote::STATE_RESUME,     Remote::STATE_FAST,         Remote::STATE_SLOW,
        Remote::STATE_FRAME,      Remote::STATE_NORMAL,       Remote::STATE_PLAY_STOP};
    std::vector<int32_t> seen;
    for (const auto& e : log.Entries())
    {
        // The data pointer is not an address to follow; it carries the thread id as a number.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(e.data), uintptr_t(e.self)) << "state " << e.state;
        EXPECT_EQ(e.value, uint32_t(-1)) << "state " << e.state;
        // States outside the expected list are left out here, so this comparison is about the
        // order of the listed ones only.
        if (std::find(expected.begin(), expected.end(), e.state) != expected.end())
        {
            seen.push_back(e.state);
        }
    }
    EXPECT_EQ(seen, expected);
    // The player's own event value reads the player's state (the same numbers up to 17).
    const auto all = log.States();
    // Both lists get one element for each notification. The sizes are asserted first because the
    // loop uses one index for both.
    ASSERT_EQ(playerEvents.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_EQ(playerEvents[i], std::make_pair(uint32_t(all[i]), 5u)) << i;
    }
    ExpectNoUnusedStates(log);
    // Outside notifications the subject reads as idle.
    EXPECT_EQ(remote.GetState(), 0);
    EXPECT_EQ(remote.GetData(), nullptr);
    EXPECT_EQ(remote.GetValue(), uint32_t(-1));
}

// Checks first that a failed start is silent, then that sound states of the player arrive under
// the numbers of the remote object.
TEST_F(PlaybackRemoteTest, SoundStatesAreRenumberedAndAMissingHeaderIsNotPassedOn)
{
    m_channel->SetNVR(CHandle<CNVR>());
    CPlaybackRemote remote;
    CRemoteLog log(remote);
    previewtest::CCountingSink sink(&g_window);
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    int64_t start = 0;
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_from + 60, m_to, 30, &start));

    m_dvr->HoldPlaybackHeader(true);
    // The emulator is holding the header back, so the start can only end by running out of time;
    // 200 ms keeps that wait short.
    remote.GetPlayer().SetHeaderWaitMs(200);
    EXPECT_FALSE(remote.StartPlayback(&g_window, long(start)));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(14));
    // Observers must not hear of a playback that did not begin, neither by a start nor by a stop.
    EXPECT_TRUE(log.States().empty());
    m_dvr->HoldPlaybackHeader(false);

    // The normal waiting time is put back before the start that has to succeed.
    remote.GetPlayer().SetHeaderWaitMs(CStreamPlayer::kHeaderWaitMs);
    ASSERT_TRUE(remote.StartPlayback(&g_window, long(start)));
    ASSERT_TRUE(remote.OpenSound()) << remote.GetLastErrorCode();
    ASSERT_TRUE(remote.SetVolume(0x4000));
    // The sound is closed on the player itself and not through the remote object, yet
    // STATE_SOUND_CLOSED must still reach the remote's observers.
    remote.GetPlayer().CloseSound();
    remote.StopPlayback();
    // The whole log is compared, unfiltered, so an additional state or the failed start above
    // would show up here.
    EXPECT_EQ(log.States(),
              (std::vector<int32_t>{Remote::STATE_PLAY_START, Remote::STATE_SOUND_OPENED, Remote::STATE_VOLUME_CHANGED,
                                    Remote::STATE_SOUND_CLOSED, Remote::STATE_PLAY_STOP}));
}

// Follows one label through adding, renaming and deleting. After each step the label is searched
// for again, so the result is the device's answer and not just the object's own list.
TEST_F(PlaybackRemoteTest, LabelsAreAddedRenamedAndDeletedOnTheDevice)
{
    m_channel->SetNVR(CHandle<CNVR>());
    CPlaybackRemote remote;
    previewtest::CCountingSink sink(&g_window);
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    int64_t start = 0;
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_from + 60, m_to, 30, &start));
    ASSERT_TRUE(remote.StartPlayback(&g_window, long(start)));
    // InsertLabelFile takes no time and marks the moment being played, so the player must first
    // have reached the start.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return remote.GetPlayer().GetOSDTime() >= time_t(start); }));

    CPlaybackFile* added = remote.InsertLabelFile("Door");
    ASSERT_NE(added, nullptr) << remote.GetLastErrorCode();
    // The time is copied now because later label searches replace the descriptors. After that,
    // added is used only as an address to compare with and is not read through.
    const long at = added->m_tBegin;
    EXPECT_GE(at, long(start));
    EXPECT_EQ(added->m_strFileName, "Door");
    // The current list, as copies: the search's labels and the one added, in time order.
    auto current = [&] {
        std::vector<std::shared_ptr<CPlaybackFile>> copies;
        remote.GetLabelFileCopies(copies);
        std::vector<std::pair<long, std::string>> entries;
        for (const std::shared_ptr<CPlaybackFile>& copy : copies)
        {
            // A copy must be an object of its own and not the descriptor that InsertLabelFile
            // returned.
            EXPECT_NE(copy.get(), added);
            entries.emplace_back(copy->m_tBegin, copy->m_strFileName);
        }
        // Only the times are compared, so labels at the same second may stand in either order.
        EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                                   [](const auto& a, const auto& b) { return a.first < b.first; }));
        return entries;
    };
    std::vector<std::pair<long, std::string>> listed = current();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), std::make_pair(at, std::string("Door"))), 1);
    std::vector<CPlaybackFile*> labels;
    auto namesAround = [&] {
        std::vector<std::string> names;
        // The range reaches from one second before the label to two after it, which is narrow
        // enough for the expected list to hold this label alone.
        EXPECT_TRUE(remote.FindLabelFiles(labels, at - 1, at + 2, ""));
        for (const CPlaybackFile* l : labels)
        {
            names.push_back(l->m_strFileName);
        }
        return names;
    };
    EXPECT_EQ(namesAround(), std::vector<std::string>{"Door"});
    // The label is addressed by its time and the text is the new name. This is why at stays valid
    // for the deletion after the rename.
    EXPECT_TRUE(remote.ModifyLabelFile("Gate", at));
    EXPECT_EQ(namesAround(), std::vector<std::string>{"Gate"});
    EXPECT_TRUE(remote.DeleteLabelFiles(at));
    EXPECT_TRUE(current().empty()) << "the last search found the deleted label alone";
    EXPECT_TRUE(namesAround().empty());
    // A rename of a label that is not there fails on the label finder alone.
    remote.SetLastErrorCode(0);
    EXPECT_FALSE(remote.ModifyLabelFile("None", at));
    // The failed rename is reported by the return value only; the remote's own error code stays at
    // the value set above.
    EXPECT_EQ(remote.GetLastErrorCode(), 0u);
    remote.StopPlayback();
}

// Copies are made while the search still holds its lock: searches and label renames on another
// thread free or change the finders' own descriptors meanwhile, never the copies.
TEST_F(PlaybackRemoteTest, CopiesStayWholeWhileAnotherThreadSearchesAndRenames)
{
    m_channel->SetNVR(CHandle<CNVR>());
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    const long dayFrom = long(m_yesterday);
    // The last second of yesterday, so that the range stays within one day.
    const long dayTo = long(m_today) - 1;
    std::vector<CPlaybackFile*> labels;
    ASSERT_TRUE(remote.FindLabelFiles(labels, dayFrom, dayTo, ""));
    ASSERT_FALSE(labels.empty());
    // The count, the time and the name are taken out before the threads start, because the
    // searches below make the pointers in labels invalid.
    const size_t labelCount = labels.size();
    const long renamedAt = labels.front()->m_tBegin;
    const std::string original = labels.front()->m_strFileName;
    const size_t recordCount = IndexCount(m_dvr, "", 1, m_from, m_to);
    ASSERT_GT(recordCount, 0u);

    using Copies = std::vector<std::shared_ptr<CPlaybackFile>>;
    std::vector<std::pair<Copies, Copies>> runs;
    std::atomic<bool> done{false};
    // Only this thread writes runs, and the test thread reads it after the join, so the vector
    // needs no lock.
    std::thread copier([&] {
        for (int i = 0; i < 8; ++i)
        {
            Copies records;
            Copies tags;
            EXPECT_TRUE(remote.FindRocordFileCopies(records, m_from, m_to, 255, LockedType::ALL, ""));
            EXPECT_TRUE(remote.FindLabelFileCopies(tags, dayFrom, dayTo, ""));
            runs.emplace_back(std::move(records), std::move(tags));
        }
        done = true;
    });
    // The loop runs as long as the copier does, so each of the eight rounds has searches going on
    // beside it.
    for (int i = 0; !done; ++i)
    {
        std::vector<CPlaybackFile*> found;
        // The results of these calls do not matter. They are here to replace and rename the
        // descriptors while copies are being made.
        remote.FindRocordFiles(found, m_from, m_to, 255, LockedType::ALL, "");
        remote.FindLabelFiles(found, dayFrom, dayTo, "");
        // Even rounds write "Renamed" and odd rounds put the first name back, so the label has one
        // of these two names at any moment.
        remote.ModifyLabelFile(i % 2 == 0 ? "Renamed" : original, renamedAt);
    }
    copier.join();

    ASSERT_EQ(runs.size(), 8u);
    for (const auto& [records, tags] : runs)
    {
        ASSERT_EQ(records.size(), recordCount);
        for (const auto& record : records)
        {
            // Plain checks on the copied times; a copy taken from a descriptor that was already
            // freed would be likely to fail them.
            EXPECT_LT(record->m_tBegin, record->m_tEnd);
            EXPECT_LE(record->m_tBegin, m_to);
        }
        ASSERT_EQ(tags.size(), labelCount);
        // A rename leaves the time as it was, so the first label is the same one in each run.
        EXPECT_EQ(tags.front()->m_tBegin, renamedAt);
        // The copy may fall before or after a rename, so both names are right. Any other text
        // would mean that it was read halfway through a change.
        EXPECT_TRUE(tags.front()->m_strFileName == original || tags.front()->m_strFileName == "Renamed")
            << tags.front()->m_strFileName;
    }
}

// Finds motion hits, plays inside one of them and jumps to its neighbours. The jumps start from
// the player's displayed time, so the case waits for that time to settle before each one.
TEST_F(PlaybackRemoteTest, MotionHitsLeadToTheNextAndPreviousHit)
{
    m_channel->SetNVR(CHandle<CNVR>());
    CPlaybackRemote remote;
    previewtest::CCountingSink sink(&g_window);
    remote.SetStream(m_entry);
    static unsigned char mask[64][96];
    // Each of the 64 by 96 cells is set, so no part of the mask is left out of the search.
    std::memset(mask, 1, sizeof(mask));
    std::vector<CPlaybackFile*> hits;
    ASSERT_TRUE(remote.FindSmartFiles(hits, long(m_yesterday), long(m_today), mask, 2)) << remote.GetLastErrorCode();
    ASSERT_GE(hits.size(), 2u);
    // A hit long enough to stand in, with the next one well after it.
    size_t i = 0;
    // Looks for a hit of at least 15 s that is followed by a gap of at least 20 s. The first
    // condition keeps hits[i + 1] inside the vector. If no pair fits, i stops at the last hit:
    // with three hits it ends at 2, and the assertion after the loop fails.
    while (i + 1 < hits.size() &&
           !(hits[i]->m_tEnd - hits[i]->m_tBegin >= 15 && hits[i + 1]->m_tBegin - hits[i]->m_tEnd >= 20))
    {
        ++i;
    }
    ASSERT_LT(i + 1, hits.size());
    std::vector<CPlaybackFile*> files;
    // Playback needs recordings that have been found; the motion hits alone do not provide them.
    // The hits stay in use after this second search.
    ASSERT_TRUE(remote.FindRocordFiles(files, long(m_yesterday), long(m_today), 255, LockedType::ALL, ""));

    const long inside = hits[i]->m_tBegin + 1;
    ASSERT_TRUE(remote.StartPlayback(&g_window, inside));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return remote.GetPlayer().GetOSDTime() >= time_t(inside); }));
    // The time is read once, so that both questions are about the same moment although the player
    // keeps running.
    const long t = long(remote.GetPlayer().GetOSDTime());
    EXPECT_TRUE(remote.HasNextSmartFile(t));
    // A previous hit counts only if it ended more than kSmartMargin before the present time. Hits
    // are in time order, so it is enough to look at the first one, provided that it is not the hit
    // being played.
    EXPECT_EQ(remote.HasPrevSmartFile(t), i > 0 && hits[0]->m_tEnd < t - CPlaybackRemote::kSmartMargin);

    const long next = remote.PlaybackToNextSmartFile();
    EXPECT_EQ(next, hits[i + 1]->GetStreamBegTime()) << remote.GetLastErrorCode();
    // The jump back is worked out from the displayed time. Without this wait the player might
    // still show a moment in hit i, and the call would look for the hit before that one.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return remote.GetPlayer().GetOSDTime() >= time_t(next); }));
    const long back = remote.PlaybackToPrevSmartFile();
    EXPECT_EQ(back, hits[i]->GetStreamBegTime()) << remote.GetLastErrorCode();

    // Inside the first hit there is no previous one, and that is no error.
    ASSERT_TRUE(remote.SetPlaybackTime(hits[0]->m_tBegin));
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        const time_t now = remote.GetPlayer().GetOSDTime();
        // The upper bound is needed because the player may already be past the begin of the first
        // hit before the seek takes effect; the lower bound alone would then hold at once.
        return now >= time_t(hits[0]->m_tBegin) && now <= time_t(hits[0]->m_tBegin + 3);
    }));
    // Cleared so that the check below shows that the call itself sets no error when it returns -1.
    remote.SetLastErrorCode(0);
    EXPECT_EQ(remote.PlaybackToPrevSmartFile(), -1);
    EXPECT_EQ(remote.GetLastErrorCode(), 0u);

    // Past the last hit there is no next one.
    EXPECT_FALSE(remote.HasNextSmartFile(hits.back()->m_tEnd));
    remote.StopPlayback();
}

// Runs one short download to its end and breaks off a long one, comparing what the remote object
// announces with the events and the downloader's state captured inside each notification.
TEST_F(PlaybackRemoteTest, DownloadsPassTheDownloaderStatesOnWithItsValue)
{
    CPlaybackRemote remote;
    CRemoteLog log(remote);
    // Filled inside Update on the notifying thread; read through a copy taken under the lock.
    std::mutex seenMutex;
    std::vector<qKestrel::CPlaybackRemoteEvent> seenEvents;
    std::vector<uint32_t> seenDownloaderStates;
    std::vector<int32_t> seenDownloaderValues;
    // Runs on the notifying thread, so the events describe the download as it stands at that
    // moment. The 7 and 9 are creator's values that must come back unchanged.
    log.onState = [&](int32_t state) {
        std::lock_guard<std::mutex> lock(seenMutex);
        seenEvents.emplace_back(&remote, 7u, 9u);
        seenDownloaderStates.push_back(qKestrel::CStreamDownloaderEvent(&remote.GetDownloader()).m_uState);
        if (state == Remote::STATE_DOWNLOAD_EXCEPTION)
        {
            seenDownloaderValues.push_back(remote.GetDownloader().GetValue());
        }
    };
    // The return value is copied before the lock is released, so the caller gets a list that no
    // other thread changes.
    const auto copied = [&](const auto& seen) {
        std::lock_guard<std::mutex> lock(seenMutex);
        return seen;
    };
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    int64_t start = 0;
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_from + 60, m_to, 30, &start));

    ASSERT_TRUE(remote.StartDownloadByTime(long(start), long(start + 3))) << remote.GetLastErrorCode();
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return log.Count(Remote::STATE_DOWNLOAD_FINISH) == 1; }, std::chrono::seconds(15)));
    // The log stores a state before it calls onState, so the count above can reach 1 while the
    // last event is still missing. Without this second wait the lists could differ in length.
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        const auto events = copied(seenEvents);
        return !events.empty() && events.back().m_uState == uint32_t(Remote::STATE_DOWNLOAD_FINISH);
    }));
    const std::vector<qKestrel::CPlaybackRemoteEvent> events = copied(seenEvents);
    const std::vector<uint32_t> downloaderStates = copied(seenDownloaderStates);
    const std::vector<int32_t> states = log.States();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), Remote::STATE_DOWNLOAD_START);
    EXPECT_EQ(states.back(), Remote::STATE_DOWNLOAD_FINISH);
    EXPECT_GE(log.Count(Remote::STATE_DOWNLOAD_FILE_FINISH), 1);
    for (const auto& e : log.Entries())
    {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(e.data), uintptr_t(e.self));
    }
    // The events built inside Update carry the state, the entry and the creator's values.
    ASSERT_EQ(events.size(), states.size());
    EXPECT_EQ(events.back().m_uState, uint32_t(Remote::STATE_DOWNLOAD_FINISH));
    EXPECT_TRUE(events.back().m_hStream == m_entry);
    EXPECT_EQ(events.back().m_uFirstValue, 7u);
    EXPECT_EQ(events.back().m_uSecondValue, 9u);
    EXPECT_EQ(events.back().m_uNotifyValue, uint32_t(-1));
    EXPECT_EQ(events.back().m_nTotalDownloadPos, 100);
    // A file's start and finish carry the index of that file; a finished file is the previous one after.
    for (size_t i = 0; i < states.size(); ++i)
    {
        if (states[i] == Remote::STATE_DOWNLOAD_FILE_START || states[i] == Remote::STATE_DOWNLOAD_FILE_FINISH)
        {
            EXPECT_GE(events[i].m_nCurFileIndex, 0) << i;
        }
    }
    // At the end of the download no file is current, while the index of the last finished one is
    // still known.
    EXPECT_EQ(events.back().m_nCurFileIndex, -1);
    EXPECT_GE(events.back().m_nPreFileIndex, 0);
    for (size_t i = 0; i < states.size(); ++i)
    {
        // The remote object adds 20 to the downloader's state: a downloader state of 2 would be
        // announced as 22.
        EXPECT_EQ(downloaderStates[i] + 20, uint32_t(states[i])) << i;  // the downloader's own numbering
    }
    const qKestrel::CPlaybackRemoteEvent outside(&remote, 0, 0);
    EXPECT_EQ(outside.m_uState, 0u);
    EXPECT_EQ(outside.m_uNotifyValue, uint32_t(-1));

    // A channel that goes offline ends a running download with the exception state and its value.
    ASSERT_TRUE(remote.StartDownloadByTime(m_from, m_to));
    // The channel may be taken away only when data is really flowing; the range of two hours gives
    // the download enough to do to be still running then.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return remote.GetDownloader().GetDoneBytes() > 0; }));
    m_channel->Disable();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(Remote::STATE_DOWNLOAD_EXCEPTION) == 1; }));
    // The same order as before applies: the state is logged first and the downloader's value
    // stored after it, so both have to be waited for.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !copied(seenDownloaderValues).empty(); }));
    const std::vector<int32_t> downloaderValues = copied(seenDownloaderValues);
    ASSERT_EQ(downloaderValues.size(), 1u);
    const auto entries = log.Entries();
    const auto exception = std::find_if(entries.begin(), entries.end(), [](const CRemoteLog::Entry& e) {
        return e.state == Remote::STATE_DOWNLOAD_EXCEPTION;
    });
    ASSERT_NE(exception, entries.end());
    // The log read the value from the remote object and the callback read it from the downloader,
    // so equality shows that it was passed on unchanged.
    EXPECT_EQ(exception->value, uint32_t(downloaderValues[0]));
    EXPECT_FALSE(remote.GetDownloader().IsDownloading());
    ExpectNoUnusedStates(log);
}

// Playback is ended from outside twice, first by the channel going offline and then by the
// deletion of the entry. The first keeps the files found, the second drops them.
TEST_F(PlaybackRemoteTest, DeletedEntryDropsTheFilesAndStopsPlayback)
{
    CPlaybackRemote remote;
    CRemoteLog log(remote);
    previewtest::CCountingSink sink(&g_window);
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    int64_t start = 0;
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_from + 60, m_to, 30, &start));
    ASSERT_TRUE(remote.StartPlayback(&g_window, long(start)));
    // The channel going offline stops playback with the exception state.
    m_channel->Disable();
    // There is no wait here, so the notification must have been delivered by the time Disable()
    // returns.
    EXPECT_EQ(log.Count(Remote::STATE_PLAY_EXCEPTION), 1);
    EXPECT_FALSE(remote.IsPlaying());
    m_channel->Enable();
    // No new search is made: the files found before the channel went offline still serve for this
    // start.
    ASSERT_TRUE(remote.StartPlayback(&g_window, long(start)));
    // Delete empties the handle passed to it. The object must drop its files and stop playing
    // before the call returns.
    m_group->Delete(m_entry);
    EXPECT_TRUE(m_entry.IsEmpty());
    EXPECT_EQ(log.Count(Remote::STATE_FILES_DROPPED), 1);
    EXPECT_FALSE(remote.IsPlaying());
    // Afterwards the object answers like one that was never bound.
    EXPECT_FALSE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    ExpectNoUnusedStates(log);
}

// Compares the days reported by a search with days worked out from the index, first for both
// sources and then with the camera switched off.
TEST_F(PlaybackRemoteTest, DaysComeFromTheDeviceAndTheNvr)
{
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    std::vector<long> dates;
    // The extra hour keeps this in the right day across a clock change. If one of the two days had
    // 23 hours, 48 hours before midnight would be 23:00 of the day before them, and the hour moves
    // it to 00:00. With a 25-hour day the result is 02:00, still the same day.
    const long from = long(kxwire::LocalDayStart(m_today - 2 * 86400 + 3600));
    int64_t before = std::time(nullptr);
    EXPECT_TRUE(remote.FindFileExistedDates(dates, from, long(m_now), 255, LockedType::ALL, ""));
    int64_t after = std::time(nullptr);
    // The devices record up to their own now, which may pass midnight while the search runs:
    // their days as of a moment, taken before the search and after it.
    auto daysOf = [&](std::initializer_list<devsim::CSimDevice*> devices, int64_t now) {
        // The set puts the days in order and keeps a day once when both devices or several files
        // have it.
        std::set<long> expected;
        for (auto* device : devices)
        {
            // The camera records on its own channel 1, the recorder keeps the camera on 34.
            const int channel = device == m_dvr ? 1 : 34;
            for (const auto& f : device->Recordings().Files("", channel, from, m_now + 1, now))
            {
                // A file across midnight counts for both days, while one ending exactly at
                // midnight does not count for the next. Clamping the begin to from keeps out a day
                // before the range, and stepping by NextLocalDayStart stays right on days that do
                // not have 24 hours.
                for (int64_t day = kxwire::LocalDayStart(std::max<int64_t>(f.begin, from)); day < f.end;
                     day = kxwire::NextLocalDayStart(day))
                {
                    expected.insert(long(day));
                }
            }
        }
        return std::vector<long>(expected.begin(), expected.end());
    };
    EXPECT_TRUE(dates == daysOf({m_dvr, m_rec}, before) || dates == daysOf({m_dvr, m_rec}, after));
    EXPECT_TRUE(remote.IsFilesExisted(long(m_yesterday + 100), 255, LockedType::ALL, ""));

    // The device cannot be searched (its channel is off): the NVR's days, and a failure.
    m_channel->Disable();
    // Cleared so that the code checked below comes from this search.
    remote.SetLastErrorCode(0);
    before = std::time(nullptr);
    // The call returns false and still fills dates, so a caller must not take a failure to mean an
    // empty list.
    EXPECT_FALSE(remote.FindFileExistedDates(dates, from, long(m_now), 255, LockedType::ALL, ""));
    after = std::time(nullptr);
    EXPECT_EQ(remote.GetLastErrorCode(), Code(2));
    EXPECT_TRUE(dates == daysOf({m_rec}, before) || dates == daysOf({m_rec}, after));
    m_channel->Enable();
}

TEST_F(PlaybackRemoteTest, DaySearchesFromTwoThreadsAtOnce)
{
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    std::vector<long> reference;
    // Both ends of the range are fixed for the whole case, so each later search can be compared
    // with the same reference.
    const long from = long(m_yesterday);
    remote.FindFileExistedDates(reference, from, long(m_now), 255, LockedType::ALL, "");
    ASSERT_FALSE(reference.empty());
    // Both threads add to this counter, and it is checked only after the join.
    std::atomic<int> mismatches{0};
    std::thread checker([&] {
        for (int i = 0; i < 20; ++i)
        {
            mismatches += remote.IsFilesExisted(long(m_yesterday + 100), 255, LockedType::ALL, "") ? 0 : 1;
        }
    });
    for (int i = 0; i < 20; ++i)
    {
        std::vector<long> dates;
        remote.FindFileExistedDates(dates, from, long(m_now), 255, LockedType::ALL, "");
        // The vector is new in each round, so days left from an earlier search cannot hide a wrong
        // answer.
        mismatches += dates == reference ? 0 : 1;
    }
    checker.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// A window binds and unbinds the entry while a day-check thread searches: each search answers for
// the binding it began with, the camera's days or "camera unavailable", never a mix.
TEST_F(PlaybackRemoteTest, BindingChangesWhileAnotherThreadSearches)
{
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    std::vector<long> reference;
    const long from = long(m_yesterday);
    ASSERT_TRUE(remote.FindFileExistedDates(reference, from, long(m_now), 255, LockedType::ALL, ""));
    ASSERT_FALSE(reference.empty());
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::atomic<int> searches{0};
    std::thread searcher([&] {
        while (!done.load())
        {
            std::vector<long> dates;
            const bool ok = remote.FindFileExistedDates(dates, from, long(m_now), 255, LockedType::ALL, "");
            // A successful search must give exactly the reference days and a failed one must leave
            // the list empty; other combinations count as mixed.
            mixed += ok ? (dates == reference ? 0 : 1) : (dates.empty() ? 0 : 1);
            ++searches;
        }
    });
    std::atomic<int> misbound{0};
    std::thread window([&] {
        for (int i = 0; !done.load(); ++i)
        {
            remote.SetStream(i % 2 == 0 ? CHandle<CStream>() : m_entry);
            // Only this thread changes the binding, so it must read back what it has just set. At
            // i = 0 the handle is empty, the comparison with m_entry is false and i is even, so
            // nothing is counted.
            misbound += (remote.GetStream() == m_entry) == (i % 2 != 0) ? 0 : 1;
        }
    });
    // EXPECT is used here because an ASSERT would leave the function with both threads still
    // joinable, and destroying such a thread ends the process.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return searches.load() >= 10; }, std::chrono::seconds(60)));
    // Both loops end on this flag, so it has to be set before the joins.
    done.store(true);
    window.join();
    searcher.join();
    EXPECT_EQ(mixed.load(), 0);
    EXPECT_EQ(misbound.load(), 0);
}

// The NVR's IP channel table as the NVR sends it, changed by a test hook before it leaves.
TEST_F(PlaybackRemoteTest, NvrLookupChecksTheTableBeforeUsingIt)
{
    // The camera's own address, port and identifier are what the table rows below put in for the
    // lookup to match.
    const tagDeviceData device = m_channel->GetHostDeviceData();
    const std::string identifier = device.Identifier;
    ASSERT_FALSE(identifier.empty());
    typedef std::function<void(NET_KX_IPPARACFG_V40&)> Change;
    // Clears the field and copies at most its size, so a shorter text ends with zeros and a text
    // that fills the field has no terminator.
    auto setText = [](uint8_t* field, size_t size, const std::string& text) {
        std::memset(field, 0, size);
        std::memcpy(field, text.data(), std::min(size, text.size()));
    };
    struct Case
    {
        const char* name;
        Change change;
        bool found;
        unsigned channel;
    };
    // Each row changes the table in one way and gives the expected answer. The changes are made at
    // index 1, which is the camera's channel 34, as index 0 is channel 33. The first row changes
    // nothing and shows that the lookup works on the table as sent.
    const Case cases[] = {
        {"as_sent", [](NET_KX_IPPARACFG_V40&) {}, true, 34},
        {"ip_device_number_beyond_the_table",
         [](NET_KX_IPPARACFG_V40& c) {
             // Low and high byte together give the device number 65535, for which the table has no
             // entry.
             c.struStreamMode[1].byIPID = 0xFF;
             c.struStreamMode[1].byIPIDHigh = 0xFF;
         },
         false, 0},
        {"ip_device_number_65", [](NET_KX_IPPARACFG_V40& c) { c.struStreamMode[1].byIPID = 65; }, false, 0},
        {"ip_device_number_zero", [](NET_KX_IPPARACFG_V40& c) { c.struStreamMode[1].byIPID = 0; }, false, 0},
        {"ip_device_disabled", [](NET_KX_IPPARACFG_V40& c) { c.struIPDevInfo[1].byEnable = 0; }, false, 0},
        {"channel_count_beyond_64", [](NET_KX_IPPARACFG_V40& c) { c.dwDChanNum = 0xFFFFFFFFu; }, true, 34},
        {"channel_count_hides_the_camera", [](NET_KX_IPPARACFG_V40& c) { c.dwDChanNum = 1; }, false, 0},
        {"unterminated_address", [](NET_KX_IPPARACFG_V40& c) { std::memset(c.struIPDevInfo[1].byDomain, 'x', 64); },
         true, 34},
        {"server_relay",
         [&](NET_KX_IPPARACFG_V40& c) {
             NET_KX_STREAM_MODE& m = c.struStreamMode[1];
             // Clearing the whole member first makes the fields that are not set below read as
             // zero.
             std::memset(&m.uGetStream, 0, sizeof(m.uGetStream));
             m.byGetStreamType = 1;
             m.uGetStream.struPUStream.byValid = 1;
             m.uGetStream.struPUStream.wDVRPort = device.Port;
             m.uGetStream.struPUStream.byChannel = 1;
             setText(m.uGetStream.struPUStream.byDomain, 64, device.Address);
         },
         true, 34},
        {"ip_server",
         [&](NET_KX_IPPARACFG_V40& c) {
             NET_KX_STREAM_MODE& m = c.struStreamMode[1];
             m.byGetStreamType = 2;
             m.uGetStream.struIPServerStream.byChannel = 1;
             setText(m.uGetStream.struIPServerStream.byDVRName, 32, identifier);
         },
         true, 34},
        {"ddns",
         [&](NET_KX_IPPARACFG_V40& c) {
             NET_KX_STREAM_MODE& m = c.struStreamMode[1];
             m.byGetStreamType = 5;
             m.uGetStream.struDDNSStream.byChannel = 1;
             setText(m.uGetStream.struDDNSStream.byDeviceAlias, 32, identifier);
         },
         true, 34},
        {"ddns_other_channel",
         [&](NET_KX_IPPARACFG_V40& c) {
             NET_KX_STREAM_MODE& m = c.struStreamMode[1];
             m.byGetStreamType = 5;
             // The identifier is the camera's, but the camera is on channel 1, so a match by name
             // alone must not be accepted.
             m.uGetStream.struDDNSStream.byChannel = 2;
             setText(m.uGetStream.struDDNSStream.byDeviceAlias, 32, identifier);
         },
         false, 0},
        {"unknown_type", [](NET_KX_IPPARACFG_V40& c) { c.struStreamMode[1].byGetStreamType = 3; }, false, 0},
    };
    for (const Case& c : cases)
    {
        // The hook of each row replaces the one before. It holds a reference to the row, and the
        // row is used when the lookup below fetches the table.
        m_rec->SetConfigReplyHook([&](uint32_t command, std::vector<uint8_t>* reply) {
            // The size is checked before the cast so that the structure lies wholly within the
            // reply. Replies to other commands pass unchanged.
            if (command == NET_KX_GET_IPPARACFG_V40 && reply->size() == sizeof(NET_KX_IPPARACFG_V40))
            {
                auto* table = reinterpret_cast<NET_KX_IPPARACFG_V40*>(reply->data());
                c.change(*table);
            }
        });
        int user = -1;
        unsigned channel = 0;
        bool pc = true;
        EXPECT_EQ(CPlaybackRemote::GetNVRInfo(user, channel, pc, m_entry), c.found) << c.name;
        // The NVR was reached even when the camera is not in its table, so the login is filled in
        // for each row; only the channel becomes unsigned(-1).
        EXPECT_EQ(user, m_nvr->GetUserID()) << c.name;
        EXPECT_FALSE(pc) << c.name;
        EXPECT_EQ(channel, c.found ? c.channel : unsigned(-1)) << c.name;
    }
    // An answer of the wrong length is no table: the NVR counts as not reachable.
    m_rec->SetConfigReplyHook([](uint32_t command, std::vector<uint8_t>* reply) {
        if (command == NET_KX_GET_IPPARACFG_V40)
        {
            reply->resize(100);
        }
    });
    int user = 0;
    unsigned channel = 0;
    bool pc = true;
    EXPECT_FALSE(CPlaybackRemote::GetNVRInfo(user, channel, pc, m_entry));
    // Here the login is -1 too, unlike in the rows above, where the table came but did not name
    // the camera.
    EXPECT_EQ(user, -1);
    // A search then stands on the device part alone.
    CPlaybackRemote remote;
    remote.SetStream(m_entry);
    std::vector<CPlaybackFile*> files;
    // A failed NVR lookup does not make the search fail as long as the camera itself can answer.
    EXPECT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, ""));
    EXPECT_EQ(files.size(), IndexCount(m_dvr, "", 1, m_from, m_to));
    // The hook is removed so that the recorder answers normally again during teardown.
    m_rec->SetConfigReplyHook(nullptr);
}

// Feeds configuration text to the parser alone. The text describes a camera with two channels and
// an NVR with two IP channels, so three sources are one more than the NVR can hold.
TEST(EmulatorIpSources, ReadFromTheDeviceFile)
{
    struct Case
    {
        const char* name;
        const char* sources;
        bool ok;
    };
    const Case cases[] = {
        {"named_device", R"([{"device": "cam", "channel": 2}])", true},
        {"ip_server", R"([{"type": 2, "identifier": "lobby", "channel": 1}])", true},
        {"unknown_device", R"([{"device": "nobody"}])", false},
        {"type_3", R"([{"type": 3}])", false},
        {"more_than_the_channels", R"([{"device": "cam"}, {"device": "cam"}, {"device": "cam"}])", false},
    };
    for (const Case& c : cases)
    {
        // The row's list is placed as the last value of the NVR; the closing text then ends that
        // device, the list of devices and the whole object.
        const std::string text = std::string(R"({"devices": [{"name": "cam", "analogChannels": 2},
            {"name": "nvr", "type": 202, "ipChannels": 2, "ipSources": )") +
                                 c.sources + "}]}";
        devsim::SimConfig config;
        std::string error;
        EXPECT_EQ(devsim::ParseConfig(text, &config, &error), c.ok) << c.name << ": " << error;
        if (c.ok)
        {
            // Asserted first because the next line reads the second device.
            ASSERT_EQ(config.devices.size(), 2u);
            EXPECT_EQ(config.devices[1].ipSources.size(), 1u) << c.name;
        }
    }
}
}  // namespace
