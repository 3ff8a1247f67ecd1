#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "MediaHelper.h"
#include "PlaybackClips.h"
#include "PreviewTestSupport.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

extern "C"
{
#include <libavformat/avformat.h>
}

using namespace Kestrel;

namespace {
int Mp4Frames(const std::string& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0)
    {
        return -1;
    }
    int frames = 0;
    if (avformat_find_stream_info(format, nullptr) >= 0 && format->streams[0]->codecpar->codec_id == AV_CODEC_ID_H264)
    {
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(format, packet) >= 0)
        {
            ++frames;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&format);
    return frames;
}

std::string Day(time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[16];
    std::strftime(text, sizeof(text), "%Y%m%d", &tm);
    return text;
}

class Recorder : public CObserver
{
public:
    explicit Recorder(CPlaybackClips& clips) : m_clips(clips) { RegisterWith(&clips); }
    ~Recorder() override { UnregisterWith(&m_clips); }
    void Update() override
    {
        if (m_clips.GetState() == CPlaybackClips::STATE_CLIP_FINISHED)
        {
            finished.push_back(m_clips.m_struClipFile);
        }
        else
        {
            ++failed;
        }
    }
    std::vector<tagClipFileData> finished;
    int failed = 0;

private:
    CPlaybackClips& m_clips;
};

class PlaybackClipsTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        m_start = time(nullptr) / 60 * 60 - 600;
        m_stream = previewtest::MakeStream(250, m_start, 160, 120);  // 10 s, a key frame each second
        m_param.iChannelLSH = 3;
        m_param.iStreamLSH = 7;
        m_param.strFirstName = "Gr/oup";
        m_param.strSecondName = "..Cam";
    }
    void Feed(CPlaybackClips& clips, size_t from, size_t to)
    {
        for (size_t i = from; i < to; ++i)
        {
            clips.InputData(m_stream.packets[i].data(), uint32_t(m_stream.packets[i].size()));
        }
    }
    time_t m_start = 0;
    previewtest::TestStream m_stream;
    ClipParam m_param;
};

TEST_F(PlaybackClipsTest, SplitAtTheSizeThresholdKeepsEveryPartWhole)
{
    CPlaybackClips clips;
    Recorder recorder(clips);
    EXPECT_FALSE(clips.StartClips(m_param, -1, true, -1));  // no recorded stream yet
    EXPECT_EQ(clips.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 0));
    clips.SetStreamHead(m_stream.header.data());
    Feed(clips, 0, 30);  // the window holds the first second and a bit
    clips.SetSplitSize(20000);
    ASSERT_TRUE(clips.StartClips(m_param, -1, true, -1));
    EXPECT_TRUE(clips.IsClipping());
    Feed(clips, 30, m_stream.packets.size());
    clips.StopClips();
    EXPECT_FALSE(clips.IsClipping());
    EXPECT_EQ(recorder.failed, 0);
    ASSERT_GE(recorder.finished.size(), 2u);
    int total = 0;
    for (size_t i = 0; i < recorder.finished.size(); ++i)
    {
        SCOPED_TRACE(i);
        const tagClipFileData& c = recorder.finished[i];
        const std::string path = c.FilePath;
        EXPECT_EQ(c.FileType, tagClipFileData::DOWNLOADED_FILE);
        EXPECT_EQ(c.LSH, uint32_t(-1));
        EXPECT_EQ(c.StreamLSH, 7u);
        EXPECT_EQ(c.FileSize, std::filesystem::file_size(path));
        EXPECT_EQ(std::string(c.FileName).rfind("Gr_oup___Cam_", 0), 0u) << c.FileName;  // names made safe
        EXPECT_EQ(path.substr(path.size() - 4), ".mp4");
        const int frames = Mp4Frames(path);
        EXPECT_GT(frames, 0);
        EXPECT_EQ(frames % 25, 0);  // every part starts at a key frame and holds whole seconds
        total += frames;
        if (i > 0)
        {
            EXPECT_GE(c.FileStartTime, recorder.finished[i - 1].FileStopTime);
            EXPECT_NE(path, std::string(recorder.finished[i - 1].FilePath));
        }
    }
    EXPECT_EQ(total, int(m_stream.packets.size()));  // from the window's key frame to the end, once
    EXPECT_EQ(recorder.finished.front().FileStartTime, m_start);
    // The day folder comes from the first key frame's date.
    EXPECT_NE(std::string(recorder.finished.front().FilePath).find("/video/" + Day(m_start) + "/"), std::string::npos);
}

// Under a long video folder the names are cut so that every part's path, and its thumbnail's,
// fits a file record; where not even that fits, clipping is refused before a file is made.
TEST_F(PlaybackClipsTest, LongVideoFolderCutsTheNamesOrRefusesTheClip)
{
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    m_param.strFirstName = std::string(80, 'g');
    m_param.strSecondName = std::string(80, 'c');
    const std::string cut = previewtest::FolderOfLength(190);
    cfg->SetVideoFile(cut);
    {
        CPlaybackClips clips;
        Recorder recorder(clips);
        clips.SetStreamHead(m_stream.header.data());
        Feed(clips, 0, 30);
        ASSERT_TRUE(clips.StartClips(m_param, -1, true, -1)) << std::hex << clips.GetLastErrorCode();
        Feed(clips, 30, 80);
        clips.StopClips();
        ASSERT_EQ(recorder.finished.size(), 1u);
        const tagClipFileData& c = recorder.finished[0];
        const std::string path = c.FilePath;
        EXPECT_LE(path.size(), kMaxMediaPathLength);
        EXPECT_TRUE(KestrelTest::FileExists(path)) << path;
        EXPECT_EQ(std::string(c.FileName).rfind("ggg", 0), 0u) << c.FileName;
        EXPECT_NE(std::string(c.FileName).find("g_ccc"), std::string::npos) << c.FileName;
        for (const std::string& file : previewtest::FilesUnder(cut))
        {
            EXPECT_LE(file.size(), kMaxMediaPathLength) << file;
        }
    }

    const std::string full = previewtest::FolderOfLength(237);
    cfg->SetVideoFile(full);
    CPlaybackClips clips;
    Recorder recorder(clips);
    clips.SetStreamHead(m_stream.header.data());
    Feed(clips, 0, 30);
    EXPECT_FALSE(clips.StartClips(m_param, -1, true, -1));
    EXPECT_EQ(clips.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, kErrorPathTooLong));
    EXPECT_FALSE(clips.IsClipping());
    EXPECT_TRUE(previewtest::FilesUnder(full).empty());
}

// The conversion writes a new file only: a file standing at its path stays as it was, after a
// conversion that could run and one that could not.
TEST_F(PlaybackClipsTest, ConversionNeverReplacesAFile)
{
    const std::string folder = KestrelTest::ProgramDir() + "/convert/";
    std::filesystem::create_directories(folder);
    const std::string stream = folder + "clip.stream";
    ASSERT_TRUE(previewtest::WriteStreamFile(stream, m_stream));
    KestrelTest::WriteFile(folder + "taken.mp4", "someone else's");
    EXPECT_FALSE(CPlaybackClips::ConvertToMp4(stream, folder + "taken.mp4"));
    EXPECT_EQ(KestrelTest::ReadFile(folder + "taken.mp4"), "someone else's");

    ASSERT_TRUE(CPlaybackClips::ConvertToMp4(stream, folder + "free.mp4"));
    EXPECT_EQ(Mp4Frames(folder + "free.mp4"), int(m_stream.packets.size()));

    previewtest::TestStream odd = m_stream;
    odd.header[10] = 0x7f;  // a video codec that MP4 does not store
    odd.header[11] = 0x7f;
    ASSERT_TRUE(previewtest::WriteStreamFile(stream + ".odd", odd));
    EXPECT_FALSE(CPlaybackClips::ConvertToMp4(stream + ".odd", folder + "taken.mp4"));
    EXPECT_EQ(KestrelTest::ReadFile(folder + "taken.mp4"), "someone else's");
}

// A clip whose conversion fails is kept in the stream format under a final name of its own,
// with nothing else made or left beside it.
TEST_F(PlaybackClipsTest, ClipThatCannotBeConvertedIsKeptUnderAFreeName)
{
    const std::string videos = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetVideoFile();
    const std::vector<std::string> before = previewtest::FilesUnder(videos);
    previewtest::TestStream odd = m_stream;
    odd.header[10] = 0x7f;
    odd.header[11] = 0x7f;
    CPlaybackClips clips;
    Recorder recorder(clips);
    clips.SetStreamHead(odd.header.data());
    Feed(clips, 0, 30);
    ASSERT_TRUE(clips.StartClips(m_param, -1, true, -1));
    Feed(clips, 30, 80);
    clips.StopClips();
    ASSERT_EQ(recorder.finished.size(), 1u);
    EXPECT_EQ(recorder.failed, 1);  // told that a step failed
    const tagClipFileData& clip = recorder.finished[0];
    const std::string path = clip.FilePath;
    EXPECT_EQ(path.substr(path.size() - 4), ".mp4");
    const std::string kept = KestrelTest::ReadFile(path);
    ASSERT_GE(kept.size(), odd.header.size());
    EXPECT_EQ(kept.substr(0, odd.header.size()), std::string(odd.header.begin(), odd.header.end()));
    std::vector<std::string> made;
    for (const std::string& file : previewtest::FilesUnder(videos))
    {
        if (std::find(before.begin(), before.end(), file) == before.end())
        {
            made.push_back(file.substr(file.rfind('/') + 1));
        }
    }
    std::vector<std::string> expected{std::string(clip.FileName)};
    if (clip.Picture[0] != '\0')
    {
        expected.push_back(clip.Picture);
    }
    std::sort(made.begin(), made.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(made, expected);
}
}  // namespace
