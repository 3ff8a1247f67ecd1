/*
 * Plays recordings from simulated devices and network-disk files through CStreamPlayer and
 * CMixStreamPlayerEx, and checks the error codes, the notified states, the file being played and
 * the saved clips. The fixture looks up a recorded moment on the simulated dvr, and tests build
 * short file descriptors around it. A player needs its parameters first, then its file list, then
 * a start time; only then do seeking, speed, pause and clips apply. Playback runs on beside the
 * test, so tests wait on the state log or on the simulator's count of active playbacks rather than
 * on a fixed delay. The second fixture adds an NVR login, with which two lists compete for the
 * same time span.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "FileMgr.h"
#include "NetworkDriveMapper.h"
#include "PlaybackTestSupport.h"
#include "RemoteFindFile.h"
#include "SharedUtil.h"
#include "StreamPlayer.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

// The FFmpeg headers declare C functions without a linkage guard of their own, so without this
// block the linker would look for C++ names.
extern "C"
{
#include <libavformat/avformat.h>
}

using namespace Kestrel;
using State = CObservableStreamPlayer::StateType;

namespace {
// SetParams wants a window that is not null; a null one is refused with 8 in the first test.
void* const kWindow = reinterpret_cast<void*>(0x5150);

class StreamPlayerTest : public playbacktest::EmulatorTest
{
protected:
    void SetUp() override
    {
        playbacktest::EmulatorTest::SetUp();
        // The span asked for is 30 seconds long, and the dvr files made by the tests of this
        // fixture end at m_begin + 30 at the latest. A test that needs a longer file has to raise
        // the 30 as well.
        ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_yesterday, m_today, 30, &m_begin));
    }
    void TearDown() override
    {
        // Runs after the test body, so the players declared there are gone before the descriptors
        // they point to.
        m_files.clear();
        playbacktest::EmulatorTest::TearDown();
    }
    // A recording descriptor of [b, e) on the dvr.
    CPlaybackFile* Own(int64_t b, int64_t e)
    {
        // The name is built from the begin time alone. m_files owns the descriptor and the caller
        // gets a plain pointer, which stays valid when the vector grows, because only the
        // unique_ptrs move.
        m_files.emplace_back(new CDVRContinuousFile(devsim::RecordingName(1, b), 0, long(b), long(e), 0, false));
        return m_files.back().get();
    }
    // These descriptors share one name and differ only in their times and in the flag that marks a
    // file of a PC NVR.
    CPlaybackFile* Nvr(int64_t b, int64_t e, bool pcNvr = false)
    {
        m_files.emplace_back(new CNVRContinuousFile("nvr", 0, long(b), long(e), 0, false, pcNvr));
        return m_files.back().get();
    }
    // The 7 is the number under which the clip test later looks up its files. Without registering,
    // the key becomes uint32_t(-1), which a player made with true refuses and one made with false
    // accepts. Tests that expect a refusal hold the object in a unique_ptr; the others pass it on
    // as a plain pointer.
    CStreamPlayerParam* Param(bool registering = true)
    {
        return new CStreamPlayerParam(kWindow, m_user, 1, 7, registering ? 3 : uint32_t(-1), "Group", "Cam");
    }
    // 1 prefers the NVR list and 0 the device's own. The setting lives in a singleton and not in
    // the fixture, so a test that depends on it sets it before it starts playing.
    static void SetPriority(int value)
    {
        CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetPlaybackPriority(value);
    }

    int64_t m_begin = 0;
    std::vector<std::unique_ptr<CPlaybackFile>> m_files;
};

// The last part of the error code tells the reason: 9 for a start without parameters, 8 for an
// argument that is not usable, such as a null window or a negative time, and 16 for a time with
// nothing left to play.
TEST_F(StreamPlayerTest, RefusalsTellWhy)
{
    CStreamPlayer player(true);
    EXPECT_FALSE(player.StartPlayback(long(m_begin)));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 9));
    const std::unique_ptr<CStreamPlayerParam> noWindow(new CStreamPlayerParam(nullptr, m_user, 1, 7, 3, "G", "C"));
    EXPECT_FALSE(player.SetParams(noWindow.get()));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 8));
    std::unique_ptr<CStreamPlayerParam> noKey(Param(false));
    EXPECT_FALSE(player.SetParams(noKey.get()));
    CStreamPlayer viewer(false);
    EXPECT_TRUE(viewer.SetParams(Param(false)));
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles({Own(m_begin, m_begin + 2)}));
    EXPECT_FALSE(player.StartPlayback(-5));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 8));
    // A file's span excludes its end: with [m_begin, m_begin + 2) a start at exactly m_begin + 2
    // finds no file.
    EXPECT_FALSE(player.StartPlayback(long(m_begin + 2)));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 16));
    EXPECT_FALSE(player.IsPlayback());
}

TEST_F(StreamPlayerTest, PlaysFromAStartTimeAcrossFilesToTheEndOfTheList)
{
    CStreamPlayer player(true);
    // Declared after the player, so it is destroyed before it; its callback holds a reference to
    // the player. It also has to exist before StartPlayback, or the first state would be missed.
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    // Two files with a gap between them; the start lies in the gap before the first.
    CPlaybackFile* first = Own(m_begin + 2, m_begin + 3);
    CPlaybackFile* second = Own(m_begin + 6, m_begin + 7);
    ASSERT_TRUE(player.SetPlaybackFiles({first, second}));
    ASSERT_TRUE(player.StartPlayback(long(m_begin)));
    EXPECT_TRUE(player.IsPlayback());
    EXPECT_EQ(player.GetCurPlayFile(), first);
    // A higher speed only shortens the test; the order and number of states checked below must be
    // the same.
    player.SetSpeedTo(3);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(State::StatePlayEnd) == 1; }, std::chrono::seconds(10)));
    EXPECT_FALSE(player.IsPlayback());
    const auto states = log.States();
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), State::StatePlayStart);
    // One change stands for the step from the first file to the second. Reaching the end of the
    // list is told as StatePlayEnd, and StatePlayStop must not come in addition.
    EXPECT_EQ(log.Count(State::StatePlayChanged), 1);
    EXPECT_EQ(log.Count(State::StatePlayStop), 0);
    EXPECT_EQ(states.back(), State::StatePlayEnd);
    EXPECT_EQ(log.Count(State::StateDecodeFailed), 0);
}

// The device's recordings hold pictures no decoder reads.
class UndecodableRecordingTest : public StreamPlayerTest
{
protected:
    // Replaces the main stream of the first configured device with the garbled one. A failed
    // ASSERT returns at once, so the path goes into the configuration only when the file has been
    // written.
    void Configure(devsim::SimConfig& config) override
    {
        previewtest::TestStream stream = previewtest::MakeStream(75, time(nullptr));
        previewtest::GarblePictures(stream);
        const std::string path = KestrelTest::ProgramDir() + "/garbled.mp4";
        ASSERT_TRUE(previewtest::WriteStreamFile(path, stream));
        config.devices.front().mainStream.file = path;
    }
};

// Their playback is told once as undecodable, and plays on (the position moves) rather than
// stopping.
TEST_F(UndecodableRecordingTest, PlaybackTellsThatThePicturesCannotBeDecoded)
{
    CStreamPlayer player(true);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles({Own(m_begin, m_begin + 20)}));
    ASSERT_TRUE(player.StartPlayback(long(m_begin)));
    // The wait wants exactly one notification: a player that told it for each picture would pass 1
    // quickly and fail here or run into the time limit.
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return log.Count(State::StateDecodeFailed) == 1; }, std::chrono::seconds(10)));
    // Collected only for the failure message, to show which states came when neither of the two
    // allowed outcomes holds.
    std::string states;
    for (int32_t state : log.States())
    {
        states += std::to_string(state) + " ";
    }
    // Pictures that are not decoded are not waited for: the span may already have played to its end.
    EXPECT_TRUE(player.IsPlayback() || log.Count(State::StatePlayEnd) == 1) << "states: " << states;
    EXPECT_EQ(log.Count(State::StatePlayException), 0);
    player.StopPlayback(false);
}

TEST_F(StreamPlayerTest, SeekIntoAGapPlaysTheNextFileAndAfterTheEndStops)
{
    CStreamPlayer player(true);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    CPlaybackFile* first = Own(m_begin, m_begin + 10);
    CPlaybackFile* second = Own(m_begin + 20, m_begin + 30);
    ASSERT_TRUE(player.SetPlaybackFiles({first, second}));
    ASSERT_TRUE(player.StartPlayback(long(m_begin + 1)));
    // 15 lies between [0, 10) and [20, 30), so playback moves on to the second file, which counts
    // as one change of file.
    ASSERT_TRUE(player.SetPlaybackTime(long(m_begin + 15)));
    EXPECT_EQ(player.GetCurPlayFile(), second);
    EXPECT_EQ(log.Count(State::StatePlayChanged), 1);
    // The two refused seeks differ: a negative time is rejected and playback goes on, while a time
    // after the last file ends it with 16 and one StatePlayException.
    EXPECT_FALSE(player.SetPlaybackTime(-1));
    EXPECT_TRUE(player.IsPlayback());
    EXPECT_FALSE(player.SetPlaybackTime(long(m_begin + 40)));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 16));
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_EQ(log.Count(State::StatePlayException), 1);
    // Pausing twice notifies once; the same speed step changes nothing.
    ASSERT_TRUE(player.StartPlayback(long(m_begin)));
    EXPECT_TRUE(player.Pause(true));
    EXPECT_TRUE(player.Pause(true));
    EXPECT_EQ(log.Count(State::StatePause), 1);
    EXPECT_TRUE(player.Pause(false));
    EXPECT_EQ(player.SetSpeedTo(0), 0);
    EXPECT_EQ(log.Count(State::StateFast) + log.Count(State::StateSlow), 0);
    player.StopPlayback(false);
    // Only this explicit stop is counted; the seek past the end was told as an exception and not
    // as a stop.
    EXPECT_EQ(log.Count(State::StatePlayStop), 1);
}

TEST_F(StreamPlayerTest, HeaderTimeOutAndStopsWhileHeadersArrive)
{
    // A network-disk recording whose file holds no stream: the request is accepted, no header comes.
    const std::string servers = KestrelTest::ProgramDir() + "/servers/";
    SharedUtil_SetShareRoot(servers);
    GetNetworkDriveMapper().SetMountRoot(KestrelTest::ProgramDir() + "/Share/");
    const time_t begin = time(nullptr) - 7200;
    const std::string name = playbacktest::NasName(1, begin, begin + 10);
    std::filesystem::create_directories(servers + "127.0.0.1/nas/ND01");
    // The file has to exist with the name the descriptor carries, so that opening it succeeds. Its
    // 100 bytes of text contain no stream header, which leaves the player waiting.
    KestrelTest::WriteFile(servers + "127.0.0.1/nas/ND01/" + name + ".kxs", std::string(100, 'x'));
    CNASContinuousFile broken(name, 0, "127.0.0.1/nas", long(begin), long(begin + 10), 0, false);

    CStreamPlayer player(true);
    // Must be set before StartPlayback, which doesn't return until the header has come or this
    // time is over. A short wait keeps the test quick.
    player.SetHeaderWaitMs(300);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles({&broken}));
    EXPECT_FALSE(player.StartPlayback(long(begin)));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 14));
    EXPECT_EQ(log.Count(State::StateHeaderTimeout), 1);
    EXPECT_FALSE(player.IsPlayback());
    CNetworkDriveMapper::MapDriveInfo info;
    ASSERT_TRUE(GetNetworkDriveMapper().GetMapInfo("127.0.0.1/nas", info));
    // The mapping itself may stay; what must be back at 0 is the number of its users.
    EXPECT_EQ(info.nUseCount, 0);  // the stream was stopped

    // Starting and stopping at once, again and again, never hangs and leaves nothing playing.
    CPlaybackFile* own = Own(m_begin, m_begin + 20);
    ASSERT_TRUE(player.SetPlaybackFiles({own}));
    // The 300 ms were meant for the broken file. The recordings on the dvr get ample time, so that
    // a slow machine doesn't turn these starts into time-outs.
    player.SetHeaderWaitMs(5000);
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(player.StartPlayback(long(m_begin)));
        // Stopping directly after the start hits the moment when the first data arrives. Both the
        // player and the stream below it must be idle as soon as the call returns.
        player.StopPlayback(false);
        EXPECT_FALSE(player.IsPlayback());
        EXPECT_FALSE(player.GetPlayStream().IsPlaying());
    }
    // The device notices the end of a connection a little later than the player, so its count is
    // waited for and not read once.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_dvr->ActivePlaybacks() == 0; }));
    // The mapper is shared by the whole process; clearing it keeps this test's mapping out of the
    // tests that follow.
    GetNetworkDriveMapper().Clear();
}

// A seek into a file whose header never comes has told the time-out (18) already: the playback then
// ends as stopped (5), not as broken (7).
TEST_F(StreamPlayerTest, SeekMeetingTheHeaderTimeOutEndsAsStopped)
{
    const std::string servers = KestrelTest::ProgramDir() + "/servers/";
    SharedUtil_SetShareRoot(servers);
    GetNetworkDriveMapper().SetMountRoot(KestrelTest::ProgramDir() + "/Share/");
    // Well behind the dvr file, which ends at m_begin + 20, so the seek to later + 5 can only land
    // in the broken file [later, later + 10).
    const int64_t later = m_begin + 100;
    const std::string name = playbacktest::NasName(1, later, later + 10);
    std::filesystem::create_directories(servers + "127.0.0.1/nas/ND01");
    KestrelTest::WriteFile(servers + "127.0.0.1/nas/ND01/" + name + ".kxs", std::string(100, 'x'));
    CNASContinuousFile broken(name, 0, "127.0.0.1/nas", long(later), long(later + 10), 0, false);

    CStreamPlayer player(true);
    // The limit also applies to the dvr file that is started first, whose header has to arrive
    // within the same 300 ms.
    player.SetHeaderWaitMs(300);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles({Own(m_begin, m_begin + 20), &broken}));
    ASSERT_TRUE(player.StartPlayback(long(m_begin)));
    EXPECT_FALSE(player.SetPlaybackTime(long(later + 5)));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 14));
    EXPECT_FALSE(player.IsPlayback());
    const std::vector<int32_t> states = log.States();
    ASSERT_GE(states.size(), 2u);
    // Checks the order as well as the presence: the time-out comes next to last and the stop is
    // the final state.
    EXPECT_EQ((std::vector<int32_t>(states.end() - 2, states.end())),
              (std::vector<int32_t>{State::StateHeaderTimeout, State::StatePlayStop}));
    EXPECT_EQ(log.Count(State::StatePlayException), 0);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_dvr->ActivePlaybacks() == 0; }));
    GetNetworkDriveMapper().Clear();
}

// Opens a file with FFmpeg and tells whether it is an mp4 with a single H.264 stream, along with
// its creation time and number of packets. When opening fails, both outputs stay untouched and
// nothing has to be closed, since avformat_open_input frees the context itself.
bool OpenMp4(const std::string& path, std::string& created, int& frames)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0)
    {
        return false;
    }
    // The order of the conditions matters: streams[0] may be read only once there is known to be
    // exactly one stream. The demuxer's name is a list of several formats, so it is searched for
    // mp4 and not compared.
    bool ok = avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams == 1 &&
              format->streams[0]->codecpar->codec_id == AV_CODEC_ID_H264 &&
              std::string(format->iformat->name).find("mp4") != std::string::npos;
    const AVDictionaryEntry* entry = av_dict_get(format->metadata, "creation_time", nullptr, 0);
    created = entry ? entry->value : "";
    frames = 0;
    AVPacket* packet = av_packet_alloc();
    while (ok && av_read_frame(format, packet) >= 0)
    {
        ++frames;
        // av_read_frame hands out a new reference each time, which has to be released before the
        // packet is used again.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return ok;
}

// The local time as 19 characters, such as 2020-01-31T08:05:09. FFmpeg adds a fraction and a Z to
// a creation time, so the caller compares only its first 19 characters; a clip thus shows the
// device's clock time in the field meant for UTC.
std::string DeviceTimeText(time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}

// The next file's header comes in while the worker that asked for it holds the file position: a
// clip that runs on must not wait for that lock, or the header is never taken.
TEST_F(StreamPlayerTest, AClipRunsOnIntoTheNextFile)
{
    CStreamPlayer player(true);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    // The second file starts in the second the first one ends, so the clip has no gap to cross.
    ASSERT_TRUE(player.SetPlaybackFiles({Own(m_begin, m_begin + 3), Own(m_begin + 3, m_begin + 6)}));
    ASSERT_TRUE(player.StartPlayback(long(m_begin)));
    // Waits until the first file has played for about a second, so the clip starts in a running
    // stream and still has the change of file ahead of it.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return player.GetOSDTime() >= time_t(m_begin + 1); }));
    ASSERT_TRUE(player.StartClips());
    player.SetSpeedTo(3);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(State::StatePlayEnd) == 1; }, std::chrono::seconds(20)))
        << "the second file's header was not taken";
    EXPECT_EQ(log.Count(State::StatePlayChanged), 1);
    EXPECT_EQ(log.Count(State::StateHeaderTimeout), 0);
    EXPECT_EQ(log.Count(State::StatePlayException), 0);
    EXPECT_EQ(log.Count(State::StateClipFailed), 0);
    // StopClips is never called here, so the clip has to be saved by the playback running on and
    // ending. The number of saved files is left open.
    EXPECT_GE(log.Count(State::StateClipSaved), 1);
}

TEST_F(StreamPlayerTest, ClipsAreRegisteredMp4WithTheDeviceTimes)
{
    CStreamPlayer player(true);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(Param()));
    CPlaybackFile* file = Own(m_begin, m_begin + 8);
    ASSERT_TRUE(player.SetPlaybackFiles({file}));
    EXPECT_FALSE(player.StartClips());  // not playing
    ASSERT_TRUE(player.StartPlayback(long(m_begin)));
    // Some of the stream is in the pre-record window before the clip starts.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return player.GetOSDTime() >= time_t(m_begin + 1); }));
    ASSERT_TRUE(player.StartClips());
    EXPECT_EQ(log.Count(State::StateClipStart), 1);
    // The clip's file is finished when StopClips returns: the states are checked right after it,
    // without waiting.
    player.StopClips();
    EXPECT_EQ(log.Count(State::StateClipSaved), 1);
    EXPECT_EQ(log.Count(State::StateClipStop), 1);
    EXPECT_EQ(log.Count(State::StateClipFailed), 0);
    player.StopPlayback(false);

    std::vector<tagClipFileData> clips;
    // Searches by the stream number given in Param, over all times up to now, and must find as
    // many clips as were notified as saved.
    CFileMgr::Instance()->FindClipFilesByStream(clips, 0, long(time(nullptr)) + 1, 7);
    ASSERT_EQ(int(clips.size()), log.Count(State::StateClipSaved));
    // The order of the search result is not relied on; after sorting, the first entry is the clip
    // with the earliest start.
    std::sort(clips.begin(), clips.end(),
              [](const tagClipFileData& a, const tagClipFileData& b) { return a.FileStartTime < b.FileStartTime; });
    for (size_t i = 0; i < clips.size(); ++i)
    {
        SCOPED_TRACE(i);
        const tagClipFileData& c = clips[i];
        EXPECT_EQ(c.FileType, tagClipFileData::DOWNLOADED_FILE);
        EXPECT_EQ(c.FileSize, std::filesystem::file_size(c.FilePath));
        EXPECT_NE(std::string(c.FileName).find("Group_Cam_" + playbacktest::Stamp(c.FileStartTime) + "_"),
                  std::string::npos);
        // The thumbnail lies beside the clip under the same name: the last four characters, .mp4,
        // are replaced with .jpg.
        EXPECT_TRUE(KestrelTest::FileExists(std::string(c.FilePath).substr(0, std::strlen(c.FilePath) - 4) + ".jpg"));
        std::string created;
        int frames = 0;
        ASSERT_TRUE(OpenMp4(c.FilePath, created, frames)) << c.FilePath;
        EXPECT_GT(frames, 0);
        EXPECT_EQ(created.substr(0, 19), DeviceTimeText(c.FileStartTime));
    }
    // The clip began inside the pre-record window, before the moment it was started.
    EXPECT_LT(clips.front().FileStartTime, time_t(m_begin + 1) + 1);
    EXPECT_EQ(player.GetLastClip().FileSize, clips.front().FileSize);
    // No unfinished file is left.
    for (const auto& f : previewtest::FilesUnder(m_video))
    {
        // The length is checked first, because size() - 4 would wrap around for a shorter name and
        // make substr throw.
        EXPECT_TRUE(f.size() > 4 && (f.substr(f.size() - 4) == ".mp4" || f.substr(f.size() - 4) == ".jpg")) << f;
    }
}

class MixPlayerTest : public StreamPlayerTest
{
protected:
    void SetUp() override
    {
        StreamPlayerTest::SetUp();
        // The second login belongs to the simulated NVR. It is kept apart from m_user because the
        // mixed player takes both.
        m_nvrUser = Login("nvr");
        ASSERT_GE(m_nvrUser, 0);
        auto* nvr = m_sim.Find("nvr");
        // A moment both the dvr's and the nvr's recordings hold for 30 s.
        m_both = 0;
        for (const auto& f : m_dvr->Recordings().Files("", 1, m_yesterday, m_today, m_now))
        {
            for (const auto& g : nvr->Recordings().Files("", 33, f.begin, f.end, m_now))
            {
                // The overlap runs from the later begin to the earlier end: [100, 200) and [150,
                // 400) share [150, 200), which is 50 seconds and long enough. Recordings that
                // don't overlap give a negative length and drop out in the same comparison.
                const int64_t b = std::max(f.begin, g.begin);
                const int64_t e = std::min(f.end, g.end);
                // The first match is kept. 0 means that none has been found yet, which the check
                // after the loops relies on.
                if (e - b >= 30 && m_both == 0)
                {
                    m_both = b;
                }
            }
        }
        ASSERT_NE(m_both, 0);
    }
    // The dvr's login with channel 1, followed by the NVR's login with channel 33, the same
    // channel SetUp searched for a common recording.
    CMixStreamPlayerParam* MixParam()
    {
        return new CMixStreamPlayerParam(kWindow, m_user, 1, 7, 3, "Group", "Cam", m_nvrUser, 33);
    }
    int32_t m_nvrUser = -1;
    int64_t m_both = 0;
};

// At offset 1 files of both lists hold the time, so the priority decides. Offset 12 lies in the
// gap [10, 15) of both; their next files start together at 15, and the priority decides again. At
// 22 the own list has ended and the NVR's [15, 25) is the only one left, so it is taken although
// the priority is 0.
TEST_F(MixPlayerTest, PriorityAndTheTieRuleChooseTheList)
{
    struct Case
    {
        const char* name;
        int priority;
        int64_t start;  // offset from m_both
        bool nvr;
    };
    const Case cases[] = {
        {"both_hold_prefer_nvr", 1, 1, true}, {"both_hold_prefer_own", 0, 1, false},
        {"gap_tie_prefer_nvr", 1, 12, true},  {"gap_tie_prefer_own", 0, 12, false},
        {"only_nvr_holds", 0, 22, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before the player is made, so each case runs with its own priority.
        SetPriority(c.priority);
        CMixStreamPlayerEx player(true);
        ASSERT_TRUE(player.SetParams(MixParam()));
        // Own: [0,10) [15,20); NVR: [0,10) [15,25)
        ASSERT_TRUE(player.SetPlaybackFiles({Own(m_both, m_both + 10), Own(m_both + 15, m_both + 20)},
                                            {Nvr(m_both, m_both + 10), Nvr(m_both + 15, m_both + 25)}));
        ASSERT_TRUE(player.StartPlayback(long(m_both + c.start))) << player.GetLastErrorCode();
        ASSERT_NE(player.GetCurPlayFile(), nullptr);
        EXPECT_EQ(player.GetCurPlayFile()->GetFileType() == CPlaybackFile::FILE_NVR_CONTINUOUS, c.nvr);
        player.StopPlayback(false);
    }
    CMixStreamPlayerEx player(true);
    ASSERT_TRUE(player.SetParams(MixParam()));
    ASSERT_TRUE(player.SetPlaybackFiles({Own(m_both + 5, m_both + 6)}, {Nvr(m_both + 3, m_both + 4)}));
    // -1 is refused as a bad time, whereas -2 asks for the earliest file. The last case left the
    // priority at 0, yet the NVR file wins because it begins at 3 and the own one at 5.
    EXPECT_FALSE(player.StartPlayback(-1));
    EXPECT_EQ(player.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 8));
    ASSERT_TRUE(player.StartPlayback(-2));  // the earliest file of the two lists
    EXPECT_EQ(player.GetCurPlayFile()->GetFileType(), CPlaybackFile::FILE_NVR_CONTINUOUS);
    EXPECT_EQ(player.GetCurPlayFile()->m_tBegin, long(m_both + 3));
}

TEST_F(MixPlayerTest, ContinuesOntoTheNvrFilesOnceTheOwnListEnds)
{
    SetPriority(0);
    CMixStreamPlayerEx player(true);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.SetParams(MixParam()));
    // The own file covers [0, 1). When it ends, the NVR's [0, 2) still holds second 1 and takes
    // over; after its end comes the gap up to the file at 4. That makes the two changes counted
    // below.
    ASSERT_TRUE(
        player.SetPlaybackFiles({Own(m_both, m_both + 1)}, {Nvr(m_both, m_both + 2), Nvr(m_both + 4, m_both + 5)}));
    ASSERT_TRUE(player.StartPlayback(long(m_both)));
    EXPECT_EQ(player.GetCurPlayFile()->GetFileType(), CPlaybackFile::FILE_DVR_CONTINUOUS);
    player.SetSpeedTo(3);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(State::StatePlayEnd) == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(log.Count(State::StatePlayChanged), 2);  // onto the NVR at the own file's end, then the next NVR file
    EXPECT_EQ(log.Count(State::StatePlayException), 0);
    EXPECT_FALSE(player.IsPlayback());

    // Without an NVR login an NVR file is refused with 49.
    CMixStreamPlayerEx noNvr(true);
    // An NVR login of -1 is accepted by SetParams, and a list of NVR files is accepted too. The
    // refusal comes only when such a file is to be played.
    ASSERT_TRUE(noNvr.SetParams(new CMixStreamPlayerParam(kWindow, m_user, 1, 7, 3, "G", "C", -1, 33)));
    ASSERT_TRUE(noNvr.SetPlaybackFiles({}, {Nvr(m_both, m_both + 2)}));
    EXPECT_FALSE(noNvr.StartPlayback(long(m_both)));
    EXPECT_EQ(noNvr.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 49));
}

// Both the search and the playback name the camera by address, port and identifier, and the result
// is compared with what the simulator lists for that identifier.
TEST_F(MixPlayerTest, PcNvrFilesAreAskedForByTheCameraIdentity)
{
    const int32_t pcUser = Login("pcnvr");
    ASSERT_GE(pcUser, 0);
    auto* pc = m_sim.Find("pcnvr");
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> found;
    tagDeviceData camera;
    std::snprintf(camera.Address, sizeof(camera.Address), "127.0.0.1");
    camera.Port = 8000;
    std::snprintf(camera.Identifier, sizeof(camera.Identifier), "CAM-PB42");
    ASSERT_TRUE(finder.FindRocordFiles(found, pcUser, 1, m_yesterday, m_today, 255, LockedType::ALL, "", camera));
    const auto expected = pc->Recordings().Files("CAM-PB42", 1, m_yesterday, m_today, m_now);
    ASSERT_EQ(found.size(), expected.size());
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(static_cast<CNVRContinuousFile*>(found[0])->m_bPCNVRFile);
    int64_t at = 0;
    // Looks for a stretch of 5 seconds, more than the one second that is played below.
    ASSERT_TRUE(playbacktest::FindRecorded(pc, "CAM-PB42", 1, m_yesterday, m_today, 5, &at));

    CMixStreamPlayerEx player(true);
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    // Passes the same address, port and identifier as the search. The channel given is 33, while
    // the recording was found under channel 1, so the identity has to lead to it.
    ASSERT_TRUE(player.SetParams(new CMixStreamPlayerParamEx(kWindow, m_user, 1, 7, 3, "G", "C", pcUser, 33, true, 8000,
                                                             "127.0.0.1", "CAM-PB42")));
    ASSERT_TRUE(player.SetPlaybackFiles({}, {Nvr(at, at + 1, true)}));
    ASSERT_TRUE(player.StartPlayback(long(at))) << player.GetLastErrorCode();
    player.SetSpeedTo(3);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return log.Count(State::StatePlayEnd) == 1; }, std::chrono::seconds(10)));
}

TEST_F(MixPlayerTest, DestroyedWhilePlayingLeavesNoThreadOrStream)
{
    auto player = std::make_unique<CMixStreamPlayerEx>(true);
    ASSERT_TRUE(player->SetParams(MixParam()));
    ASSERT_TRUE(player->SetPlaybackFiles({Own(m_both, m_both + 20)}, {Nvr(m_both, m_both + 20)}));
    ASSERT_TRUE(player->StartPlayback(long(m_both + 1)));
    // Makes sure the worker is running at the moment of destruction; otherwise the test would show
    // nothing.
    ASSERT_TRUE(player->IsRunning());
    // No StopPlayback comes before this, so the destructor has to end the worker and close the
    // stream by itself.
    player.reset();
    // Both devices are checked, as both lists hold the start time and this test leaves the
    // priority as it finds it.
    EXPECT_TRUE(KestrelTest::WaitFor(
        [&] { return m_dvr->ActivePlaybacks() == 0 && m_sim.Find("nvr")->ActivePlaybacks() == 0; }));
}
}  // namespace
