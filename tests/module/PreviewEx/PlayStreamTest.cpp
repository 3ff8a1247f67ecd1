/*
 * Plays generated streams through CPlayStream and checks pictures, speed steps, snapshots,
 * buffering, sound and error codes. A player takes the stream header in Play and the packets
 * through InputStreamData, fed either by a CFeeder or by the test itself. CCountingSink pulls the
 * pictures meant for a window, and CStateLog collects the states a player notifies. Play has to
 * come before any data, because a player that is not playing does not take it. Snapshots and sound
 * also need a playing stream.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "Error.h"
#include "PlayKit.h"
#include "PlayStream.h"
#include "PreviewTestSupport.h"
#include "SoundControler.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using previewtest::CCountingSink;
using previewtest::CFeeder;
using previewtest::Code;

// Expected for calls on a player that is not playing, but also for a speed step beyond the end of
// the ladder, so the code alone does not tell the two apart.
const uint64_t kNotPlaying = Code(3, 0, 0);

class PlayStreamTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        // The stream starts an hour in the past, so a time taken from the present clock instead of
        // the pictures would fall outside the range the tests accept.
        m_start = time(nullptr) - 3600;
        m_stream = previewtest::MakeStream(50, m_start);
    }

    // Plays the stream live into the sink's window and feeds it until pictures arrive.
    void StartLive(CPlayStream& player, CCountingSink& sink, void* window, bool skip = true)
    {
        // The header is exactly 40 bytes long; 39 are refused. The last argument marks the stream
        // as live.
        ASSERT_TRUE(player.Play(m_stream.header.data(), 40, window, skip, true));
        m_feeder.reset(new CFeeder(
            m_stream, [&player](const uint8_t* data, uint32_t length, int) { player.InputStreamData(data, length); }));
        // Waiting for five pictures means that decoding is under way when the test goes on, so
        // what follows does not depend on the start-up time.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 5; }));
    }

    void TearDown() override
    {
        m_feeder.reset();
        previewtest::SettingsTest::TearDown();
    }

    time_t m_start = 0;
    previewtest::TestStream m_stream;
    std::unique_ptr<CFeeder> m_feeder;
    int m_window = 0;
};

TEST_F(PlayStreamTest, LivePicturesReachTheWindowWithTheirDeviceTimes)
{
    CCountingSink sink(&m_window);
    CPlayStream player;
    // The port is taken when the player is constructed, not in Play.
    ASSERT_GT(player.getPort(), 0);
    StartLive(player, sink, &m_window);
    unsigned width = 0;
    unsigned height = 0;
    ASSERT_TRUE(player.GetPictureSize(width, height));
    EXPECT_EQ(width, 320u);
    EXPECT_EQ(height, 240u);
    // The time is -1 until it is known from a picture, so it is polled before being compared.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return player.GetOSDTime() != -1; }));
    const time_t shown = player.GetOSDTime();
    EXPECT_GE(shown, m_start);
    EXPECT_LE(shown, m_start + 2);
    EXPECT_FALSE(player.IsEqualToStreamHead(m_stream.header.data())) << "a live player keeps no header";

    // The feeder stops before the player, so the results below come from this test's own calls and
    // not from a packet still on its way.
    m_feeder->Stop();
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // InputStreamData answers 0 for a block taken, 1 when nothing is playing and 2 when the buffer
    // is full.
    EXPECT_EQ(player.InputStreamData(m_stream.packets[0].data(), uint32_t(m_stream.packets[0].size())), 1);
    EXPECT_EQ(player.GetOSDTime(), -1);
}

TEST_F(PlayStreamTest, SpeedLadderStopsAtItsEnds)
{
    CPlayStream player;
    EXPECT_FALSE(player.Fast());
    EXPECT_EQ(player.GetLastErrorCode(), kNotPlaying);
    // SetSpeedTo returns the signed number of steps made, so 0 here means that nothing was
    // changed.
    EXPECT_EQ(player.SetSpeedTo(1), 0);

    ASSERT_TRUE(player.Play(m_stream.header.data(), 40, nullptr, true, false));
    EXPECT_TRUE(player.IsEqualToStreamHead(m_stream.header.data())) << "a recorded player keeps its header";
    ASSERT_TRUE(player.Pause(true));
    // The ladder runs from -3 to 3 with normal speed at 0. Three steps up are possible and the
    // fourth is refused.
    EXPECT_TRUE(player.Fast());
    EXPECT_FALSE(player.IsPaused()) << "a speed step ends the pause";
    EXPECT_TRUE(player.Fast());
    EXPECT_TRUE(player.Fast());
    // The failed step before Play already left the same code. It is cleared so that the next check
    // sees the code set by this refusal.
    player.SetLastErrorCode(0);
    EXPECT_FALSE(player.Fast());
    EXPECT_EQ(player.GetLastErrorCode(), kNotPlaying);
    EXPECT_EQ(player.GetSpeed(), 3);

    // From 3 to 2 is one step down, giving -1, and from 2 to -3 is five, giving -5. Targets
    // outside the ladder, such as 4 and -4, are refused whole and not cut to the nearest end.
    ASSERT_EQ(player.SetSpeedTo(2), -1);
    EXPECT_EQ(player.SetSpeedTo(-3), -5);
    EXPECT_EQ(player.GetSpeed(), -3);
    EXPECT_FALSE(player.Slow());
    EXPECT_EQ(player.SetSpeedTo(4), 0);
    EXPECT_EQ(player.SetSpeedTo(-4), 0);

    ASSERT_TRUE(player.Frame());
    EXPECT_TRUE(player.IsOneByOne());
    // The speed is still -3 and single-picture mode is on. Normal has to undo both.
    ASSERT_TRUE(player.Normal());
    EXPECT_EQ(player.GetSpeed(), 0);
    EXPECT_FALSE(player.IsOneByOne());

    player.Stop();
    EXPECT_FALSE(player.IsEqualToStreamHead(m_stream.header.data()));
}

TEST_F(PlayStreamTest, DisplayRegionInPixelsOrTheWholePicture)
{
    CCountingSink sink(&m_window);
    CPlayStream player;
    StartLive(player, sink, &m_window);
    // The region is given in fractions of the 320 by 240 picture: 0.25 * 320 = 80, 0.75 * 320 =
    // 240 and 0.5 * 240 = 120. It shows on a picture pulled later, so the result is polled.
    ASSERT_TRUE(player.SetDisplayRegion(0.25f, 0.0f, 0.75f, 0.5f));
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        sink.Pull();
        auto p = sink.Last();
        return p && p->Region().left == 80 && p->Region().right == 240 && p->Region().bottom == 120;
    }));
    // An empty region shows the whole picture again.
    ASSERT_TRUE(player.SetDisplayRegion(0.5f, 0.5f, 0.5f, 1.0f));
    // Left and right were both 0.5, so the region had no width although it had height. One missing
    // dimension is enough to bring back the full 320 by 240.
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        sink.Pull();
        auto p = sink.Last();
        return p && p->Region().left == 0 && p->Region().right == 320 && p->Region().bottom == 240;
    }));
}

TEST_F(PlayStreamTest, SnapshotIsFullSizeAndNamedUniquely)
{
    CPlayStream player;
    SnapshotParam param;
    param.iChannelLSH = 3;
    param.iStreamLSH = 9;
    // The slash and the dots test the making of the file name: left as they are, they could be
    // read as parts of a path.
    param.strFirstName = "Group/1";
    param.strSecondName = "..cam";
    EXPECT_FALSE(player.Snapshot(param, ""));
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, 12));

    // The sink is far smaller than the picture: the snapshot still has the decoded size.
    CCountingSink sink(&m_window);
    StartLive(player, sink, &m_window);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return player.GetOSDTime() != -1; }));
    ASSERT_TRUE(player.Snapshot(param, "")) << std::hex << player.GetLastErrorCode();
    // Copied because the next snapshot writes its own record into the same member.
    const tagSnapshotFileData first = player.m_struSnapshotFile;
    ASSERT_TRUE(player.Snapshot(param, ""));
    const tagSnapshotFileData second = player.m_struSnapshotFile;
    // The two snapshots follow each other directly, so a name made from a time in whole seconds
    // alone could repeat.
    EXPECT_STRNE(first.FilePath, second.FilePath);
    EXPECT_EQ(first.ChannelLSH, 3u);
    EXPECT_EQ(first.StreamLSH, 9u);
    EXPECT_GT(first.FileSize, 0u);
    const std::string name = first.FileName;
    // "Group/1" becomes "Group_1" and "..cam" becomes "__cam". With the separator between them
    // this gives three underscores in a row. rfind with position 0 tests whether the text starts
    // with the prefix.
    EXPECT_EQ(name.rfind("Group_1___cam_", 0), 0u) << name;
    EXPECT_EQ(std::string(first.FilePath).rfind(m_capture, 0), 0u);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(previewtest::JpegSize(first.FilePath, width, height));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);

    // A given path is the target; the record keeps the generated name.
    const std::string target = KestrelTest::ProgramDir() + "/given.jpg";
    ASSERT_TRUE(player.Snapshot(param, target));
    EXPECT_STREQ(player.m_struSnapshotFile.FilePath, target.c_str());
    EXPECT_TRUE(KestrelTest::FileExists(target));

    // A paused player refuses a snapshot with the same code as one that has not been started.
    ASSERT_TRUE(player.Pause(true));
    EXPECT_FALSE(player.Snapshot(param, ""));
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, 12));
}

TEST_F(PlayStreamTest, FullBufferDropsLiveBlocksAndAcceptsAgainOnceDrained)
{
    CCountingSink sink(&m_window);
    CPlayStream player;
    StartLive(player, sink, &m_window);
    // The feeder is stopped before the pause, so the loop below is the only source of data and
    // sees the full buffer itself.
    m_feeder->Stop();
    ASSERT_TRUE(player.Pause(true));
    // A paused decoder drains nothing: the 2 MiB source buffer fills and blocks are dropped at once.
    const auto began = std::chrono::steady_clock::now();
    int result = 0;
    // Packets are reused in a circle until the buffer is full. The limit of 20000 ends the loop if
    // the result 2 does not come, and the assertion after it then fails.
    for (size_t i = 0; i < 20000 && result != 2; ++i)
    {
        const auto& packet = m_stream.packets[i % m_stream.packets.size()];
        result = player.InputStreamData(packet.data(), uint32_t(packet.size()));
    }
    ASSERT_EQ(result, 2);
    // The time limit tells dropping from waiting: a call that blocked until there was room would
    // not return while the decoder is paused.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    ASSERT_TRUE(player.Pause(false));
    const auto& packet = m_stream.packets[1];
    // Room appears only as the resumed decoder takes data out, so the packet is offered again
    // until it is accepted.
    EXPECT_TRUE(
        KestrelTest::WaitFor([&] { return player.InputStreamData(packet.data(), uint32_t(packet.size())) == 0; }));
}

TEST_F(PlayStreamTest, OpeningSoundOnAnotherPlayerClosesItHere)
{
    CPlayStream first;
    CPlayStream second;
    // Both logs are attached before anything is opened, so they hold the complete order of sound
    // states.
    previewtest::CStateLog firstLog(&first, [&] { return first.GetState(); });
    previewtest::CStateLog secondLog(&second, [&] { return second.GetState(); });
    EXPECT_FALSE(first.OpenSound());
    EXPECT_EQ(first.GetLastErrorCode(), kNotPlaying);
    ASSERT_TRUE(first.Play(m_stream.header.data(), 40, nullptr, true, true));
    ASSERT_TRUE(second.Play(m_stream.header.data(), 40, nullptr, true, true));
    ASSERT_TRUE(first.OpenSound());
    EXPECT_TRUE(first.IsSoundOpen());
    EXPECT_TRUE(first.SetVolume(2000));
    EXPECT_EQ(first.GetVolume(), 2000);
    ASSERT_TRUE(second.OpenSound());
    EXPECT_FALSE(first.IsSoundOpen());
    // The first player notifies 3 when its sound opens, 5 when the volume changes and 4 when the
    // second player takes the sound over.
    EXPECT_EQ(firstLog.States(), (std::vector<int32_t>{3, 5, 4}));
    EXPECT_EQ(secondLog.States(), (std::vector<int32_t>{3}));
    EXPECT_FALSE(first.SetVolume(100));
    // Stopping the player that holds the sound has to close it, which shows both as state 4 and in
    // the shared controller's flag.
    second.Stop();
    EXPECT_EQ(secondLog.States(), (std::vector<int32_t>{3, 4}));
    EXPECT_FALSE(CSoundControler::Instance()->m_bSoundOpened);
}

// A recorded stream whose pictures cannot be decoded is told once; a live one, whose pictures
// come and go with the camera, and a recorded one that decodes are not.
TEST_F(PlayStreamTest, UndecodableRecordedPicturesAreToldOnce)
{
    previewtest::TestStream garbled = previewtest::MakeStream(75, m_start);
    previewtest::GarblePictures(garbled);
    const struct
    {
        const char* name;
        // A reference, not a copy: the wait further down compares addresses to find out whether a
        // case uses the garbled stream.
        const previewtest::TestStream& stream;
        bool realTime;
        int told;
    } cases[] = {
        {"recorded_garbled", garbled, false, 1},
        {"live_garbled", garbled, true, 0},
        {"recorded_good", m_stream, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCountingSink sink(&m_window);
        CPlayStream player;
        previewtest::CStateLog log(&player, [&] { return player.GetState(); });
        ASSERT_TRUE(player.Play(c.stream.header.data(), 40, &m_window, false, c.realTime));
        for (const std::vector<uint8_t>& packet : c.stream.packets)
        {
            // No packet may be dropped here, so the whole stream has to fit into the source
            // buffer. A result of 2 would mean that the player judged an incomplete stream.
            ASSERT_EQ(player.InputStreamData(packet.data(), uint32_t(packet.size())), 0);
        }
        if (c.told > 0)
        {
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CPlayStream::STATE_DECODE_FAILED) >= 1; },
                                             std::chrono::seconds(10)));
        }
        else
        {
            // Every packet taken from the buffer (and the good pictures shown) before the count is read.
            EXPECT_TRUE(KestrelTest::WaitFor(
                [&] { return player.GetSourceBufferRemain() == 0 && (&c.stream == &garbled || sink.Pull() >= 1); },
                std::chrono::seconds(10)));
        }
        // The wait above accepts one notification or more. The exact comparison here also catches
        // one that was repeated by then.
        EXPECT_EQ(log.Count(CPlayStream::STATE_DECODE_FAILED), c.told);
        player.Stop();
    }
}

TEST_F(PlayStreamTest, WithoutAPortEveryPlayFails)
{
    std::vector<int> taken;
    int port = -1;
    // Takes every free port, so that the player constructed next finds none and keeps -1.
    while (PlayKit_GetPort(&port))
    {
        taken.push_back(port);
    }
    {
        CPlayStream player;
        EXPECT_EQ(player.getPort(), -1);
        // The constructor cannot report the missing port, so the failure appears in Play with its
        // own number, 25.
        EXPECT_FALSE(player.Play(m_stream.header.data(), 40, nullptr, true, true));
        EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, 25));
    }
    // The ports are given back so that the player below, and tests run later in the same process,
    // can get one.
    for (int p : taken)
    {
        PlayKit_FreePort(p);
    }
    CPlayStream player;
    EXPECT_FALSE(player.Play(m_stream.header.data(), 39, nullptr, true, true)) << "a short header is refused";
    // The shift drops the lower 32 bits with the library's own error number. What remains is the
    // module in the upper half and the source in the lower: 3 and 5.
    EXPECT_EQ(player.GetLastErrorCode() >> 32, (uint64_t(3) << 16) | 5);
}
}  // namespace
