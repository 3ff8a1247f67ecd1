#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "LocalStoreTesting.h"
#include "MediaHelper.h"
#include "MediaProbe.h"
#include "PlaybackClips.h"
#include "PreviewTestSupport.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace {
struct Mp4Facts
{
    int frames = -1;
    double seconds = -1;
};
// Frames and length (seconds) of an MP4 file of H.264 pictures; -1 for anything else.
Mp4Facts ReadMp4(const std::string& path)
{
    const KestrelTest::MediaProbe probe = KestrelTest::ProbeMedia(path);
    if (!probe.mp4 || probe.codec != AV_CODEC_ID_H264)
    {
        return Mp4Facts();
    }
    return Mp4Facts{probe.packets, probe.seconds};
}

int Mp4Frames(const std::string& path)
{
    return ReadMp4(path).frames;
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
    void Feed(CPlaybackClips& clips, size_t from, size_t to) { Feed(clips, m_stream, from, to); }
    static void Feed(CPlaybackClips& clips, const previewtest::TestStream& stream, size_t from, size_t to)
    {
        for (size_t i = from; i < to; ++i)
        {
            clips.InputData(stream.packets[i].data(), uint32_t(stream.packets[i].size()));
        }
    }
    // The moment of packet i as a player showing it reports it.
    static StreamMoment Shown(const previewtest::TestStream& stream, size_t i)
    {
        KxStream::PacketHeader h;
        std::memcpy(&h, stream.packets[i].data(), sizeof(h));
        StreamMoment moment;
        moment.known = true;
        moment.packed = PackFrameTime(h.year, h.month, h.day, h.hour, h.minute, h.second);
        moment.stamp = int64_t(h.timeStamp);
        return moment;
    }
    StreamMoment Shown(size_t i) const { return Shown(m_stream, i); }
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

// The player is fed ahead of what it shows: a clip holds the pictures from the key frame at or
// before the one shown at its start to the one shown at its stop, and is named by those times.
TEST_F(PlaybackClipsTest, ClipHoldsWhatWasPlayedFromTheKeyFrameBeforeItsStart)
{
    struct Case
    {
        const char* what;
        long seek;     // seconds from the stream fed first to the one played from the start on; 0 none
        bool known;    // the picture shown at the start is known
        size_t start;  // packet shown at the start (of the stream played)
        size_t stop;   // packet shown at the stop
        size_t ahead;  // packets fed beyond the one shown
    };
    const Case cases[] = {
        {"8 s between key frames, 2.4 s fed ahead", 0, true, 30, 230, 60},
        {"started on a key frame, 0.2 s", 0, true, 50, 54, 100},
        {"one packet fed ahead", 0, true, 10, 130, 1},
        {"nothing shown yet at the start: from the window's first key frame", 0, false, 0, 99, 40},
        {"after a seek forward", 120, true, 20, 150, 40},
        {"after a seek back", -120, true, 33, 140, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const previewtest::TestStream played =
            c.seek == 0 ? m_stream : previewtest::MakeStream(250, m_start + c.seek, 160, 120);
        CPlaybackClips clips;
        Recorder recorder(clips);
        clips.SetStreamHead(m_stream.header.data());
        if (c.seek != 0)
        {
            Feed(clips, 0, 100);  // what was fed before the seek stays in the window
        }
        Feed(clips, played, 0, c.start + c.ahead);
        ASSERT_TRUE(clips.StartClips(m_param, -1, true, -1, c.known ? Shown(played, c.start) : StreamMoment()));
        Feed(clips, played, c.start + c.ahead, std::min(played.packets.size(), c.stop + c.ahead));
        clips.StopClips(Shown(played, c.stop));
        EXPECT_EQ(recorder.failed, 0);
        ASSERT_EQ(recorder.finished.size(), 1u);
        size_t key = c.start;
        while (key > 0 && !played.key[key])
        {
            --key;
        }
        const tagClipFileData& clip = recorder.finished[0];
        const Mp4Facts mp4 = ReadMp4(clip.FilePath);
        EXPECT_EQ(mp4.frames, int(c.stop - key + 1)) << clip.FilePath;
        EXPECT_NEAR(mp4.seconds, double(c.stop - key + 1) / 25, 0.05);
        const time_t from = m_start + c.seek + time_t(key / 25);
        const time_t to = m_start + c.seek + time_t(c.stop / 25);
        EXPECT_EQ(clip.FileStartTime, from);
        EXPECT_EQ(clip.FileStopTime, to);
        const std::string times =
            "_" + FormatLocalTime(from, "%Y%m%d%H%M%S", "") + "_" + FormatLocalTime(to, "%Y%m%d%H%M%S", "") + "_";
        EXPECT_NE(std::string(clip.FileName).find(times), std::string::npos) << clip.FileName << " " << times;
    }
}

// A new recorded file (a new stream header) ends the clip's part at the picture shown then and
// starts the next part at the new stream's first key frame; a part in which nothing was shown
// leaves no file.
TEST_F(PlaybackClipsTest, ClipAcrossAFileBoundaryKeepsEachPlayedPart)
{
    const previewtest::TestStream next = previewtest::MakeStream(250, m_start + 10, 320, 240);
    ASSERT_NE(next.header, m_stream.header);
    CPlaybackClips clips;
    Recorder recorder(clips);
    clips.SetStreamHead(m_stream.header.data());
    Feed(clips, 0, 100);
    ASSERT_TRUE(clips.StartClips(m_param, -1, true, -1, Shown(60)));
    Feed(clips, 100, 250);
    // The next file's header: what was fed of the first and not yet shown is never played.
    clips.StopClips(Shown(180));
    clips.SetStreamHead(next.header.data());
    clips.ResetWindow();
    ASSERT_TRUE(clips.StartClips(m_param, long(m_start + 10), true, -1));  // nothing fed yet: the file's day
    Feed(clips, next, 0, 150);
    clips.StopClips(Shown(next, 110));
    EXPECT_EQ(recorder.failed, 0);
    ASSERT_EQ(recorder.finished.size(), 2u);
    EXPECT_EQ(ReadMp4(recorder.finished[0].FilePath).frames, 180 - 50 + 1);
    EXPECT_EQ(recorder.finished[0].FileStartTime, m_start + 2);
    EXPECT_EQ(recorder.finished[0].FileStopTime, m_start + 7);
    EXPECT_EQ(ReadMp4(recorder.finished[1].FilePath).frames, 111);
    EXPECT_NEAR(ReadMp4(recorder.finished[1].FilePath).seconds, 111.0 / 25, 0.05);
    EXPECT_EQ(recorder.finished[1].FileStartTime, m_start + 10);

    // Stopped before the new stream's first shown picture reached a key frame: nothing kept.
    const std::vector<std::string> before =
        previewtest::FilesUnder(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetVideoFile());
    previewtest::TestStream late = next;
    late.packets.erase(late.packets.begin(), late.packets.begin() + 1);
    late.key.erase(late.key.begin());
    clips.SetStreamHead(late.header.data());
    clips.ResetWindow();
    ASSERT_TRUE(clips.StartClips(m_param, long(m_start + 10), true, -1));
    Feed(clips, late, 0, 60);
    clips.StopClips(Shown(late, 10));
    EXPECT_EQ(recorder.finished.size(), 2u);
    EXPECT_EQ(recorder.failed, 0);
    EXPECT_FALSE(clips.IsClipping());
    EXPECT_EQ(previewtest::FilesUnder(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetVideoFile()), before);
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
    EXPECT_EQ(CPlaybackClips::ConvertToMp4(stream, folder + "taken.mp4"), CPlaybackClips::Conversion::Failed);
    EXPECT_EQ(KestrelTest::ReadFile(folder + "taken.mp4"), "someone else's");

    ASSERT_EQ(CPlaybackClips::ConvertToMp4(stream, folder + "free.mp4"), CPlaybackClips::Conversion::Written);
    EXPECT_EQ(Mp4Frames(folder + "free.mp4"), int(m_stream.packets.size()));

    previewtest::TestStream odd = m_stream;
    odd.header[10] = 0x7f;  // a video codec that MP4 does not store
    odd.header[11] = 0x7f;
    ASSERT_TRUE(previewtest::WriteStreamFile(stream + ".odd", odd));
    EXPECT_EQ(CPlaybackClips::ConvertToMp4(stream + ".odd", folder + "taken.mp4"), CPlaybackClips::Conversion::Failed);
    EXPECT_EQ(KestrelTest::ReadFile(folder + "taken.mp4"), "someone else's");

    // Up to a moment before the first key frame there is nothing to store, and no file is made.
    EXPECT_EQ(CPlaybackClips::ConvertToMp4(stream, folder + "none.mp4", Shown(0)), CPlaybackClips::Conversion::Written);
    EXPECT_EQ(Mp4Frames(folder + "none.mp4"), 1);
    previewtest::TestStream late = m_stream;
    late.packets.erase(late.packets.begin(), late.packets.begin() + 1);  // starts after its key frame
    ASSERT_TRUE(previewtest::WriteStreamFile(stream + ".late", late));
    EXPECT_EQ(CPlaybackClips::ConvertToMp4(stream + ".late", folder + "late.mp4", Shown(20)),
              CPlaybackClips::Conversion::NoPictures);
    EXPECT_FALSE(KestrelTest::FileExists(folder + "late.mp4"));
}

// A stream copied while it comes, fed in pieces of any size (a stream header cut in two
// included), gives the file the copy of the stored stream gives; a copy abandoned, or one whose
// write fails, leaves no file.
TEST_F(PlaybackClipsTest, LiveCopyGivesTheStoredStreamsCopyAndLeavesNothingWhenItFails)
{
    const std::string folder = KestrelTest::ProgramDir() + "/live/";
    std::filesystem::create_directories(folder);
    const std::string stream = folder + "clip.stream";
    ASSERT_TRUE(previewtest::WriteStreamFile(stream, m_stream));
    ASSERT_EQ(CPlaybackClips::ConvertToMp4(stream, folder + "stored.mp4"), CPlaybackClips::Conversion::Written);
    const std::string stored = KestrelTest::ReadFile(folder + "stored.mp4");
    const std::string bytes = KestrelTest::ReadFile(stream);
    ASSERT_EQ(Mp4Frames(folder + "stored.mp4"), int(m_stream.packets.size()));

    const auto feed = [&](CLiveMp4Copy& copy, size_t piece, size_t upTo) {
        for (size_t at = 0; at < upTo; at += piece)
        {
            copy.Feed(reinterpret_cast<const uint8_t*>(bytes.data()) + at, std::min(piece, upTo - at));
        }
    };
    for (const size_t piece : {size_t(1), size_t(7), size_t(41), size_t(4096), size_t(1) << 21})
    {
        SCOPED_TRACE(piece);
        const std::string path = folder + "live_" + std::to_string(piece) + ".mp4";
        CLiveMp4Copy copy;
        copy.Start(path);
        feed(copy, piece, bytes.size());
        ASSERT_EQ(copy.Finish(), CStreamMp4Copy::Result::Written);
        EXPECT_TRUE(KestrelTest::ReadFile(path) == stored);
    }
    // Buffers taken as they are (the vector holding more than the bytes given, as after a failed
    // write) give the same file.
    for (const size_t piece : {size_t(5), size_t(4096), size_t(1) << 21})
    {
        SCOPED_TRACE(piece);
        const std::string path = folder + "taken_" + std::to_string(piece) + ".mp4";
        CLiveMp4Copy copy;
        copy.Start(path);
        std::vector<uint8_t> buffer;
        for (size_t at = 0; at < bytes.size(); at += piece)
        {
            const size_t n = std::min(piece, bytes.size() - at);
            buffer.assign(bytes.begin() + long(at), bytes.begin() + long(at + n));
            buffer.push_back('x');
            copy.Take(buffer, n);
        }
        ASSERT_EQ(copy.Finish(), CStreamMp4Copy::Result::Written);
        EXPECT_TRUE(KestrelTest::ReadFile(path) == stored);
    }

    CLiveMp4Copy abandoned;
    abandoned.Start(folder + "abandoned.mp4");
    feed(abandoned, 4096, bytes.size() / 2);
    abandoned.Abandon();
    EXPECT_FALSE(KestrelTest::FileExists(folder + "abandoned.mp4"));
    EXPECT_FALSE(abandoned.Running());

    struct LiftWriteLimit
    {
        ~LiftWriteLimit() { KxLocalStore::SetWriteLimitForTest(-1); }
    } lift;
    // The writes fail while a feeding thread of its own keeps the queues full: the feeder is let
    // go, and the copy fails and leaves nothing.
    for (const size_t piece : {size_t(64), size_t(4096)})
    {
        SCOPED_TRACE(piece);
        KxLocalStore::SetWriteLimitForTest(int64_t(stored.size() / 2));
        CLiveMp4Copy full;
        full.Start(folder + "full.mp4");
        std::thread feeder([&] {
            for (int round = 0; round < 20; ++round)
            {
                feed(full, piece, bytes.size());
            }
        });
        feeder.join();
        EXPECT_EQ(full.Finish(), CStreamMp4Copy::Result::Failed);
        EXPECT_FALSE(KestrelTest::FileExists(folder + "full.mp4"));
        KxLocalStore::SetWriteLimitForTest(-1);
    }
}

// A stop abandons the copy from another thread while the owner starts copies one after another:
// neither ever joins a copy thread the other is still making or has already joined.
TEST_F(PlaybackClipsTest, LiveCopyAbandonedFromAnotherThreadWhileItStartsEndsCleanly)
{
    const std::string folder = KestrelTest::ProgramDir() + "/racing/";
    std::filesystem::create_directories(folder);
    CLiveMp4Copy copy;
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        while (!done.load())
        {
            copy.Abandon();
        }
    });
    for (int round = 0; round < 300; ++round)
    {
        copy.Start(folder + "copy.mp4");
    }
    done.store(true);
    stopper.join();
    copy.Abandon();
    EXPECT_FALSE(copy.Running());
    EXPECT_FALSE(KestrelTest::FileExists(folder + "copy.mp4"));
}

// A clip whose conversion fails is kept in the stream format under a final name of its own that
// says so (".kxs", not ".mp4"), with nothing else made or left beside it.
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
    EXPECT_EQ(path.substr(path.size() - 4), ".kxs");
    EXPECT_EQ(std::string(clip.FileName).substr(std::strlen(clip.FileName) - 4), ".kxs");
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
