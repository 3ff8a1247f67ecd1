/*
 * Plays a generated recording from disk through CPlaybackLocal and checks its times,
 * notifications, positioning, snapshots and refusals. The fixture writes the file anew for each
 * test, and the expected times are counted from the start time put into it. States arrive through
 * a CStateLog, and what depends on decoding is polled.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "PlaybackLocal.h"
#include "PreviewTestSupport.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using previewtest::Code;

// The file name contains a space on purpose, as it is also used to form snapshot names.
class PlaybackLocalTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        m_start = time(nullptr) - 7200;
        m_path = KestrelTest::ProgramDir() + "/clip one.kxs";
        // The file must exist before a player opens it, and a failure here ends the test at once.
        // The length of 75 gives a recording whose last time is two seconds after its first.
        ASSERT_TRUE(previewtest::WriteStreamFile(m_path, previewtest::MakeStream(75, m_start)));
    }

    time_t m_start = 0;
    std::string m_path;
};

TEST_F(PlaybackLocalTest, ReportsTheFileTimesAndPlaysToTheEnd)
{
    CPlaybackLocal player;
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.StartPlay(m_path, nullptr)) << std::hex << player.GetLastErrorCode();
    EXPECT_EQ(player.m_tBeginTime.load(), m_start);
    EXPECT_EQ(player.m_tEndTime.load(), m_start + 2);
    EXPECT_EQ(log.States(), (std::vector<int32_t>{CPlaybackLocal::STATE_PLAY_STARTED}));
    // Three steps reach the highest speed and shorten the wait for the end of the file. The fourth
    // is refused.
    ASSERT_TRUE(player.Fast());
    ASSERT_TRUE(player.Fast());
    ASSERT_TRUE(player.Fast());
    EXPECT_FALSE(player.Fast());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return log.Count(CPlaybackLocal::STATE_FILE_END) == 1; }));
    EXPECT_TRUE(player.IsPlaying()) << "the end of the file does not stop the player";
    player.StopPlay();
    EXPECT_EQ(log.Count(CPlaybackLocal::STATE_PLAY_STOPPED), 1);
    // A second stop must be harmless and silent: the count of stop notifications stays at 1.
    player.StopPlay();
    EXPECT_EQ(log.Count(CPlaybackLocal::STATE_PLAY_STOPPED), 1);
}

TEST_F(PlaybackLocalTest, NormalStepsBackAndNotifiesEachStep)
{
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(m_path, nullptr));
    ASSERT_TRUE(player.Fast());
    ASSERT_TRUE(player.Fast());
    ASSERT_TRUE(player.Fast());
    // Attached after the three Fast calls, so the log holds just what Normal causes: one 7 for
    // each step from 3 down to 0, then a single 8.
    previewtest::CStateLog log(&player, [&] { return player.GetState(); });
    ASSERT_TRUE(player.Normal());
    EXPECT_EQ(log.States(), (std::vector<int32_t>{7, 7, 7, 8}));
    EXPECT_EQ(player.GetSpeed(), 0);
}

TEST_F(PlaybackLocalTest, PositionWhilePausedShowsThatPicture)
{
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(m_path, nullptr));
    // The first picture has to be shown before the pause, otherwise the later change of time would
    // not prove that the position call caused it.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return player.GetOSDTime() == m_start; }));
    ASSERT_TRUE(player.Pause(true));
    // Position 50 is the middle of the recording, so the time moves from the start to one second
    // after it, although playback remains paused.
    ASSERT_TRUE(player.SetPlayPos(50));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return player.GetOSDTime() == m_start + 1; }))
        << player.GetOSDTime() - m_start << " pos " << player.GetPlayPos();
    EXPECT_FALSE(player.Snapshot("")) << "no snapshot while paused";
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, 12));
}

TEST_F(PlaybackLocalTest, SnapshotAsThumbnailOrIntoTheCaptureFolder)
{
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(m_path, nullptr));
    const std::string thumbnail = KestrelTest::ProgramDir() + "/clip one.jpg";
    ASSERT_TRUE(player.Snapshot(thumbnail)) << std::hex << player.GetLastErrorCode();
    EXPECT_EQ(player.GetSnapshotPath(), thumbnail);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(previewtest::JpegSize(thumbnail, width, height));
    EXPECT_EQ(width, 320);

    // An empty path lets the player choose one in the capture folder. Exactly one file there also
    // shows that the thumbnail went to its given path instead.
    ASSERT_TRUE(player.Snapshot(""));
    const std::vector<std::string> files = previewtest::FilesUnder(m_capture);
    ASSERT_EQ(files.size(), 1u);
    // The chosen name begins with that of the recording, without its extension.
    EXPECT_NE(files[0].find("/clip one_"), std::string::npos) << files[0];
    EXPECT_EQ(player.GetSnapshotPath(), files[0]) << "the chosen path stays readable";
}

TEST_F(PlaybackLocalTest, RefusesMissingFiles)
{
    CPlaybackLocal player;
    EXPECT_FALSE(player.StartPlay("", nullptr));
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_FALSE(player.StartPlay(KestrelTest::ProgramDir() + "/none.mp4", nullptr));
    // Only module 3 and source 5 are compared; the library's own number in the lower 32 bits is
    // left open.
    EXPECT_EQ(player.GetLastErrorCode() >> 32, (uint64_t(3) << 16) | 5);
    EXPECT_FALSE(player.Pause(true));
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, 0));
    EXPECT_EQ(player.GetPlayPos(), 0);
}
}  // namespace
