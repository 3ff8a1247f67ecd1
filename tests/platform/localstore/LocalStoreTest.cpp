/*
 * Records emulated device streams through the local store and judges the files by what FFmpeg
 * makes of them. A Stream produces the header and timed packets, the fixture cuts them into blocks
 * for the store, and the store reports closed or removed files and a full disk through a callback
 * into one list behind a mutex. A recording is started, given its header, then data, then stopped;
 * the closed message comes later and on another thread, so a test waits for it before it opens the
 * file. The probes for free space and write failures are global and are reset after each test.
 */
#include "LocalStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LiveSource.h"
#include "LocalStoreTesting.h"
#include "MediaLoop.h"
#include "RecordNaming.h"
#include "TestSupport.h"

// FFmpeg's headers declare plain C functions. Without this block the linker would look for C++
// names that the libraries do not have.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

namespace fs = std::filesystem;

namespace {
const tagRecFileInfo kFileInfo = {{0, 0, 0, 0}, 1, 0};

// What libavformat and libavcodec make of a recorded file.
struct Probe
{
    // Set once a video stream has been found. While it is false, the other fields still hold their
    // defaults.
    bool opened = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    // Stays -1 when the stream states no duration.
    int64_t durationMs = -1;
    std::string created;
    // Video packets only; audio in the same file is not counted.
    int packets = 0;
    bool firstIsKey = false;
    // True once the decoder has given out a picture, which need not belong to the first packet.
    bool firstDecoded = false;
};

// Reads the whole file once, counting video packets and decoding only until the first picture
// appears. A file that cannot be opened gives a Probe with opened false, not a test failure, so
// the caller decides what that means.
Probe ProbeFile(const std::string& path)
{
    Probe p;
    AVFormatContext* fmt = nullptr;
    // On failure avformat_open_input frees the context itself, so there is nothing to close here.
    // From the next step on, each way out has to close it.
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0)
    {
        return p;
    }
    if (avformat_find_stream_info(fmt, nullptr) < 0)
    {
        avformat_close_input(&fmt);
        return p;
    }
    const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
    {
        avformat_close_input(&fmt);
        return p;
    }
    p.opened = true;
    AVStream* st = fmt->streams[index];
    p.codec = st->codecpar->codec_id;
    p.width = st->codecpar->width;
    p.height = st->codecpar->height;
    // An unknown duration is a negative value in FFmpeg and is left out too. The conversion goes
    // from stream ticks to milliseconds: 180000 ticks of 1/90000 second become 2000.
    if (st->duration > 0)
    {
        p.durationMs = av_rescale_q(st->duration, st->time_base, AVRational{1, 1000});
    }
    if (const AVDictionaryEntry* e = av_dict_get(fmt->metadata, "creation_time", nullptr, 0))
    {
        p.created = e->value;
    }
    const AVCodec* decoder = avcodec_find_decoder(p.codec);
    AVCodecContext* ctx = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    // A decoder that cannot be set up is dropped and its pointer becomes null. The packets are
    // still counted then, and firstDecoded stays false.
    if (ctx && (avcodec_parameters_to_context(ctx, st->codecpar) < 0 || avcodec_open2(ctx, decoder, nullptr) < 0))
    {
        avcodec_free_context(&ctx);
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (av_read_frame(fmt, pkt) >= 0)
    {
        if (pkt->stream_index == index)
        {
            if (p.packets++ == 0)
            {
                p.firstIsKey = (pkt->flags & AV_PKT_FLAG_KEY) != 0;
            }
            // A decoder may hold back its first pictures and ask for more input, so each packet is
            // tried until a picture of the expected width comes out.
            if (ctx && !p.firstDecoded && avcodec_send_packet(ctx, pkt) >= 0)
            {
                p.firstDecoded = avcodec_receive_frame(ctx, frame) >= 0 && frame->width == p.width;
            }
        }
        av_packet_unref(pkt);
    }
    // The null packet tells the decoder that the stream has ended, which brings out pictures it
    // still holds. A very short file might otherwise count as not decodable.
    if (ctx && !p.firstDecoded && avcodec_send_packet(ctx, nullptr) >= 0)
    {
        p.firstDecoded = avcodec_receive_frame(ctx, frame) >= 0;
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    return p;
}

// One callback message, with its texts copied so that they outlive the buffer the store passed in.
struct Received
{
    unsigned id;
    std::string info;  // message 5: the path at byte 128; else the text at 0
    std::string name;  // message 5: the recording's name at 0
    // The pointer given to StartRecord, by which a test sees that a message belongs to its
    // recording.
    void* user;
    std::thread::id thread;
};

// The callback is a plain function, so the list it fills is global. The store calls from another
// thread while the test reads, hence the lock.
std::mutex g_messagesLock;
std::vector<Received> g_messages;

int OnMessage(unsigned int message, char* info, unsigned int length, void* user)
{
    Received r{message, "", "", user, std::this_thread::get_id()};
    // A closed message carries two texts in one buffer: the name in the part before the path
    // offset and the path from the offset on. The length is checked first, so a shorter buffer is
    // read as a single text.
    if (message == LOCAL_STORE_MSG_FILE_CLOSED && length > LOCAL_STORE_CLOSE_PATH_OFFSET)
    {
        r.info = info + LOCAL_STORE_CLOSE_PATH_OFFSET;
        // The search for the end stops at the offset, so a name that fills its part does not run
        // on into the path.
        r.name = std::string(info, strnlen(info, LOCAL_STORE_CLOSE_PATH_OFFSET));
    }
    else if (info != nullptr)
    {
        r.info = std::string(info, strnlen(info, length));
    }
    std::lock_guard<std::mutex> guard(g_messagesLock);
    g_messages.push_back(r);
    return 1;
}

// Returns a copy in order of arrival, so the caller can look through it without the lock while
// more messages come in.
std::vector<Received> Messages(unsigned id)
{
    std::lock_guard<std::mutex> guard(g_messagesLock);
    std::vector<Received> out;
    for (const Received& r : g_messages)
    {
        if (r.id == id)
        {
            out.push_back(r);
        }
    }
    return out;
}

std::shared_ptr<const KxDevsim::CEncodedLoop> Loop(uint16_t width, uint16_t height)
{
    KxDevsim::LoopSpec spec;
    spec.name = "REC";
    spec.width = width;
    spec.height = height;
    // The stream's clock and the durations the tests expect both rest on 25 frames a second.
    spec.frameRate = 25;
    std::string error;
    auto loop = KxDevsim::CMediaLibrary::Instance().Get(spec, &error);
    EXPECT_TRUE(loop) << error;
    return loop;
}

// A live stream of the emulator: header and packets as the device sends them, device time of
// frame i = the base time + i / 25 seconds.
class Stream
{
public:
    Stream(uint16_t width, uint16_t height, bool audio = false) : m_source(Loop(width, height), 1000, audio) {}

    const uint8_t* Header() const { return m_source.Header(); }

    // The bytes of the next `frames` video frames (audio packets between them when asked).
    std::vector<uint8_t> Frames(int frames)
    {
        std::vector<uint8_t> out;
        // The counter moves only for video frames. Audio packets add their bytes to the result
        // without using up a frame.
        for (int i = 0; i < frames;)
        {
            KxStream::FrameTime t;
            // The clock starts at 07:08:09 and gains a second every 25 frames: frame 25 is at
            // 07:08:10 and frame 1275 at 07:09:00. The hour is fixed, so a stream has to end
            // before minute 60, that is by frame 77774.
            const unsigned s = 9 + unsigned(m_frame / 25);
            t.year = 2023;
            t.month = 5;
            t.day = 6;
            t.hour = 7;
            t.minute = uint8_t(8 + s / 60);
            t.second = uint8_t(s % 60);
            KxDevsim::PacketRef ref;
            m_source.Next(t, ref);
            ref.AppendTo(out);
            if (ref.type != KxStream::kPacketAudio)
            {
                ++i;
                ++m_frame;
            }
        }
        return out;
    }

private:
    KxDevsim::CLiveSource m_source;
    // Runs on from one call of Frames to the next, so data a test throws away still moves the
    // device time forward.
    uint64_t m_frame = 0;
};

// Recorded files (.mp4 with content) below a folder.
int CountFiles(const std::string& folder, uintmax_t minSize = 1)
{
    int n = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        std::error_code fe;
        if (it->path().extension() == ".mp4" && it->is_regular_file(fe) && it->file_size(fe) >= minSize)
        {
            ++n;
        }
    }
    return n;
}

// Each test records into a folder named after itself, so the files it counts are its own.
class LocalStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> guard(g_messagesLock);
            // The list outlives the tests, so messages of the one before have to go.
            g_messages.clear();
        }
        m_folder =
            KestrelTest::ProgramDir() + "/video/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
        av_log_set_level(AV_LOG_FATAL);  // cut files make the demuxer complain
    }

    void TearDown() override
    {
        // The store goes first, while the probes are still as the test left them.
        // DelLocalStorageClass sets the pointer to null, so a test that has already deleted its
        // store is skipped here.
        if (m_store)
        {
            DelLocalStorageClass(&m_store);
        }
        KxLocalStore::SetFreeSpaceProbeForTest(nullptr);
        KxLocalStore::SetWriteLimitForTest(-1);
    }

    // The defaults keep limits out of the way: files of 1024 MB, no reserved space, old recordings
    // overwritten when the disk is full. A test passes other values only for the limit it is
    // about.
    CLocalStorage* Store(uint32_t fileSizeMB = 1024, uint8_t cycle = 1, uint32_t reserveGB = 0)
    {
        EXPECT_EQ(0, NewLocalStorageClass(&m_store));
        tagStoreInfo info;
        info.dwMaxRecordNum = 64;
        info.byCycleWrite = cycle;
        info.fnMsgCallBack = &OnMessage;
        tagStorePath folder = {};
        std::snprintf(folder.szPath, sizeof(folder.szPath), "%s", m_folder.c_str());
        info.vecStorePath.push_back(folder);
        info.dwReserveSpaceGB = reserveGB;
        info.dwFileSizeMB = fileSizeMB;
        info.byDiskCheck = 1;
        EXPECT_TRUE(m_store->Init(info));
        return m_store;
    }

    // Feeds data in blocks of an odd size, so packets are split between blocks.
    void Feed(const char* name, const std::vector<uint8_t>& data, size_t block = 1777)
    {
        for (size_t pos = 0; pos < data.size(); pos += block)
        {
            // The last block takes what is left: 4000 bytes go in as 1777, 1777 and 446.
            const size_t n = std::min(block, data.size() - pos);
            ASSERT_TRUE(m_store->InputData(name, LOCAL_STORE_DATA_STREAM, data.data() + pos, uint32_t(n), &kFileInfo));
        }
    }

    void FeedHeader(const char* name, const uint8_t* header)
    {
        ASSERT_TRUE(m_store->InputData(name, LOCAL_STORE_DATA_HEADER, header, KxStream::kStreamHeaderSize, &kFileInfo));
    }

    // Returns all closed messages, which may be more than the count waited for, or fewer after a
    // time-out. Callers therefore check the exact number themselves.
    std::vector<Received> WaitClosed(size_t count)
    {
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return Messages(LOCAL_STORE_MSG_FILE_CLOSED).size() >= count; }));
        return Messages(LOCAL_STORE_MSG_FILE_CLOSED);
    }

    std::string m_folder;
    CLocalStorage* m_store = nullptr;
};

TEST_F(LocalStoreTest, RecordsAPlayableMp4WithTheDeviceTimes)
{
    Store();
    Stream stream(320, 240, true);
    const char* name = "192.168.1.64_8000_1_5_-1";
    // Only the address matters: the same pointer has to come back with the message.
    int user = 0;
    ASSERT_TRUE(m_store->StartRecord(name, &user, &kFileInfo));
    // The pane gives the header twice at the start (once as header, once as a block).
    FeedHeader(name, stream.Header());
    FeedHeader(name, stream.Header());
    Feed(name, stream.Frames(50));
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));

    const std::vector<Received> closed = WaitClosed(1);
    ASSERT_EQ(1u, closed.size());
    EXPECT_EQ(&user, closed[0].user);
    EXPECT_EQ(name, closed[0].name);
    EXPECT_NE(std::this_thread::get_id(), closed[0].thread);
    const fs::path path(closed[0].info);
    EXPECT_EQ(".mp4", path.extension());
    // A recording lies two levels below the folder given to Init, as LocalRecord, then a folder
    // for the day, then the file.
    EXPECT_EQ(fs::path(m_folder) / "LocalRecord", path.parent_path().parent_path());
    EXPECT_EQ(0u, path.filename().string().rfind(std::string(name) + "_", 0)) << path;

    const Probe p = ProbeFile(path.string());
    ASSERT_TRUE(p.opened) << path;
    EXPECT_EQ(AV_CODEC_ID_H264, p.codec);
    EXPECT_EQ(320, p.width);
    EXPECT_EQ(240, p.height);
    EXPECT_EQ(50, p.packets);
    // 50 frames at 25 a second last 2000 ms; the tolerance of 40 ms is one frame.
    EXPECT_NEAR(2000, p.durationMs, 40);
    // The creation time is that of the stream's first frame, not the clock of the machine running
    // the test.
    EXPECT_EQ(0u, p.created.rfind("2023-05-06T07:08:09", 0)) << p.created;
    EXPECT_TRUE(p.firstIsKey);
    EXPECT_TRUE(p.firstDecoded);
}

TEST_F(LocalStoreTest, StartsAtTheNextKeyFrameWhenJoiningMidStream)
{
    Store();
    Stream stream(320, 240);
    stream.Frames(5);  // the recording joins five frames into the group of pictures
    // These are frames 5 to 64. The cut below spoils frame 5, and with a key frame every 25 frames
    // the first usable one is frame 25, at 07:08:10, which leaves 40 packets.
    std::vector<uint8_t> data = stream.Frames(60);
    data.erase(data.begin(), data.begin() + 100);  // and in the middle of a packet
    const char* name = "mid";
    ASSERT_TRUE(m_store->StartRecord(name, nullptr, &kFileInfo));
    FeedHeader(name, stream.Header());
    Feed(name, data, 4093);
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
    const auto closed = WaitClosed(1);
    ASSERT_EQ(1u, closed.size());
    const Probe p = ProbeFile(closed[0].info);
    ASSERT_TRUE(p.opened);
    EXPECT_TRUE(p.firstIsKey);
    EXPECT_TRUE(p.firstDecoded);
    EXPECT_EQ(40, p.packets);  // frames 25 to 64
    EXPECT_EQ(0u, p.created.rfind("2023-05-06T07:08:10", 0)) << p.created;
}

// Cuts a finished recording at three lengths and opens each piece: the start of the file alone has
// to be enough to play it.
TEST_F(LocalStoreTest, AFileCutShortStillOpens)
{
    Store();
    Stream stream(320, 240);
    const char* name = "cut";
    ASSERT_TRUE(m_store->StartRecord(name, nullptr, &kFileInfo));
    FeedHeader(name, stream.Header());
    Feed(name, stream.Frames(90));
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
    const auto closed = WaitClosed(1);
    ASSERT_EQ(1u, closed.size());
    const std::string whole = KestrelTest::ReadFile(closed[0].info);
    ASSERT_GT(whole.size(), 1000u);
    int lastPackets = 0;
    for (double share : {0.45, 0.7, 0.95})
    {
        const std::string cut = m_folder + "/cut" + std::to_string(int(share * 100)) + ".mp4";
        KestrelTest::WriteFile(cut, whole.substr(0, size_t(double(whole.size()) * share)));
        const Probe p = ProbeFile(cut);
        ASSERT_TRUE(p.opened) << share;
        EXPECT_TRUE(p.firstIsKey) << share;
        EXPECT_TRUE(p.firstDecoded) << share;
        // A longer piece has to hold more packets than the one before, so the frames are spread
        // along the file and can be read up to the cut.
        EXPECT_GT(p.packets, lastPackets) << share;
        EXPECT_LT(p.packets, 90) << share;
        lastPackets = p.packets;
    }
}

// The writer dies without closing its file: what reached the disk plays.
TEST_F(LocalStoreTest, AFileOfAKilledWriterStillOpens)
{
    // In this style the child starts the program anew instead of going on from a fork, which
    // matters because the store works with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test again from the start: it takes the folder from the parent.
    const char* inherited = std::getenv("LOCALSTORE_KILLED_DIR");
    // The variable is missing in the parent, which sets it to its own folder. The child inherits
    // it and so records where the parent will look.
    if (inherited == nullptr)
    {
        setenv("LOCALSTORE_KILLED_DIR", m_folder.c_str(), 1);
    }
    else
    {
        m_folder = inherited;
    }
    // The block runs in the child only. It waits until 6000 bytes are on the disk and then kills
    // itself with a signal that cannot be handled, so nothing gets a chance to close the file.
    EXPECT_EXIT(
        {
            Store();
            Stream stream(320, 240);
            m_store->StartRecord("killed", nullptr, &kFileInfo);
            FeedHeader("killed", stream.Header());
            Feed("killed", stream.Frames(60));  // two whole groups of pictures and some frames
            KestrelTest::WaitFor([&] { return CountFiles(m_folder, 6000) > 0; }, std::chrono::milliseconds(10000));
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Without this a repeated run in the same process would take itself for the child and use the
    // old folder.
    unsetenv("LOCALSTORE_KILLED_DIR");
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(m_folder))
    {
        if (e.path().extension() == ".mp4")
        {
            files.push_back(e.path());
        }
    }
    ASSERT_EQ(1u, files.size());
    const Probe p = ProbeFile(files[0].string());
    ASSERT_TRUE(p.opened);
    EXPECT_TRUE(p.firstIsKey);
    EXPECT_TRUE(p.firstDecoded);
    // At least one whole group of 25 frames has to have survived.
    EXPECT_GE(p.packets, 25);
}

TEST_F(LocalStoreTest, ANewPictureSizeStartsANewFile)
{
    Store();
    Stream small(320, 240);
    Stream large(352, 288);
    const char* name = "resize";
    ASSERT_TRUE(m_store->StartRecord(name, nullptr, &kFileInfo));
    FeedHeader(name, small.Header());
    Feed(name, small.Frames(30));
    // A reconnect that brings the same header again keeps the file.
    FeedHeader(name, small.Header());
    // These 20 frames join the 30 before the repeated header, which is why the first file is
    // expected to hold 50 packets.
    Feed(name, small.Frames(20));
    // The new stream's header comes in band, inside a data block.
    std::vector<uint8_t> next(large.Header(), large.Header() + KxStream::kStreamHeaderSize);
    const std::vector<uint8_t> frames = large.Frames(30);
    // Header and frames form one run of bytes, so the store has to find the header in the data
    // itself; FeedHeader is not called for the new size.
    next.insert(next.end(), frames.begin(), frames.end());
    Feed(name, next);
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
    const auto closed = WaitClosed(2);
    ASSERT_EQ(2u, closed.size());
    EXPECT_NE(closed[0].info, closed[1].info);
    const Probe first = ProbeFile(closed[0].info);
    const Probe second = ProbeFile(closed[1].info);
    EXPECT_EQ(320, first.width);
    EXPECT_EQ(50, first.packets);
    EXPECT_EQ(352, second.width);
    EXPECT_EQ(288, second.height);
    // No frame is lost at the change, since the new stream begins with a key frame of its own.
    EXPECT_EQ(30, second.packets);
    EXPECT_TRUE(second.firstIsKey && second.firstDecoded);
}

TEST_F(LocalStoreTest, TheSizeLimitCutsAtAKeyFrame)
{
    Store(1);  // 1 MiB files
    Stream stream(704, 576);
    const char* name = "limit";
    ASSERT_TRUE(m_store->StartRecord(name, nullptr, &kFileInfo));
    FeedHeader(name, stream.Header());
    // The test picture is small: some thousand frames make a few MiB.
    const int frames = 6000;
    const std::vector<uint8_t> data = stream.Frames(frames);
    // More than 2 MiB of input with a limit of 1 MiB is what makes at least two files certain
    // enough to expect.
    ASSERT_GT(data.size(), 2u * 1024 * 1024) << "the test picture is too small for this test";
    Feed(name, data, 65536);
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
    // Deleting the store here makes the list complete. Waiting for two messages could end before
    // the last file is reported, and the sum below would fall short.
    DelLocalStorageClass(&m_store);  // delivers every message
    const auto closed = Messages(LOCAL_STORE_MSG_FILE_CLOSED);
    ASSERT_GE(closed.size(), 2u);
    int packets = 0;
    for (const Received& r : closed)
    {
        const Probe p = ProbeFile(r.info);
        EXPECT_TRUE(p.firstIsKey && p.firstDecoded) << r.info;
        // A whole number of groups of 25 frames in each file shows that the cuts fall on key
        // frames. The sum of all files then shows that no frame was lost or written twice.
        EXPECT_EQ(0, p.packets % 25) << r.info;
        packets += p.packets;
    }
    EXPECT_EQ(frames, packets);
}

TEST_F(LocalStoreTest, NamesAreSafeAndNeverOverwriteAFile)
{
    Store();
    Stream stream(320, 240);
    const std::string name = "../up/..\\x\x01y";
    const std::string safe = KxLocalStore::SafeNamePart(name);
    // Each dot, slash, backslash and control character becomes one underscore, so the leading ../
    // turns into three and the name cannot lead out of the folder.
    EXPECT_EQ("___up____x_y", safe);
    // Files of this name for the coming seconds exist already.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> existing;
    // Three seconds are covered because the test cannot know in which one the store will open its
    // file.
    for (std::time_t t = now; t < now + 3; ++t)
    {
        const std::string day = KxLocalStore::DayFolder(m_folder, t);
        fs::create_directories(day);
        existing.push_back(day + "/" + KxLocalStore::RecordFileName(name, t, 1));
        KestrelTest::WriteFile(existing.back(), "keep");
    }
    ASSERT_TRUE(m_store->StartRecord(name.c_str(), nullptr, &kFileInfo));
    FeedHeader(name.c_str(), stream.Header());
    Feed(name.c_str(), stream.Frames(10));
    ASSERT_TRUE(m_store->StopRecord(name.c_str(), &kFileInfo));
    const auto closed = WaitClosed(1);
    ASSERT_EQ(1u, closed.size());
    const fs::path path(closed[0].info);
    EXPECT_EQ(fs::path(m_folder) / "LocalRecord", path.parent_path().parent_path());
    EXPECT_EQ(0u, path.filename().string().rfind(safe + "_", 0)) << path;
    for (const std::string& file : existing)
    {
        // The store has to pick another name and leave the existing file's content alone.
        EXPECT_NE(file, path.string());
        EXPECT_EQ("keep", KestrelTest::ReadFile(file));
    }
    EXPECT_TRUE(ProbeFile(path.string()).firstDecoded);
}

TEST_F(LocalStoreTest, AStopReturnsAtOnceAndTheNameCanStartAgain)
{
    Store();
    Stream stream(320, 240);
    const char* name = "again";
    // The second round starts without waiting for the first file to be closed. It begins at frame
    // 25, a key frame, so it also keeps all of its 25 frames.
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(m_store->StartRecord(name, nullptr, &kFileInfo)) << round;
        FeedHeader(name, stream.Header());
        Feed(name, stream.Frames(25));  // one group of pictures each
        ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
    }
    const auto closed = WaitClosed(2);
    ASSERT_EQ(2u, closed.size());
    // Both rounds may fall into the same second, and the files still need different names.
    EXPECT_NE(closed[0].info, closed[1].info);
    EXPECT_EQ(25, ProbeFile(closed[0].info).packets);
    EXPECT_EQ(25, ProbeFile(closed[1].info).packets);
}

TEST_F(LocalStoreTest, ErrorsOfTheOperations)
{
    // A second store, created but not initialized, shows the errors that come before Init.
    CLocalStorage* raw = nullptr;
    ASSERT_EQ(0, NewLocalStorageClass(&raw));
    EXPECT_FALSE(raw->StartRecord("a", nullptr, &kFileInfo));
    EXPECT_EQ(LOCAL_STORE_NOT_INIT, raw->GetLastError());
    tagStoreInfo bad;
    EXPECT_FALSE(raw->Init(bad));  // no folder
    EXPECT_EQ(LOCAL_STORE_PARAMETER_ERROR, raw->GetLastError());
    EXPECT_EQ(0, DelLocalStorageClass(&raw));
    EXPECT_EQ(nullptr, raw);

    Store();
    EXPECT_TRUE(m_store->StartRecord("a", nullptr, &kFileInfo));
    EXPECT_FALSE(m_store->StartRecord("a", nullptr, &kFileInfo));
    EXPECT_EQ(LOCAL_STORE_CHANNEL_RECORDING, m_store->GetLastError());
    EXPECT_FALSE(m_store->StartRecord("", nullptr, &kFileInfo));
    EXPECT_EQ(LOCAL_STORE_PARAMETER_ERROR, m_store->GetLastError());
    const uint8_t shortHeader[10] = {'K', 'X', 'M', 'S'};
    // Ten bytes are refused as a header even for a running recording. The next two calls fail
    // because b was never started.
    EXPECT_FALSE(m_store->InputData("a", LOCAL_STORE_DATA_HEADER, shortHeader, sizeof(shortHeader), &kFileInfo));
    EXPECT_FALSE(m_store->InputData("b", LOCAL_STORE_DATA_STREAM, shortHeader, sizeof(shortHeader), &kFileInfo));
    EXPECT_FALSE(m_store->StopRecord("b", &kFileInfo));
    // A recording that never saw a frame leaves no file and no message.
    EXPECT_TRUE(m_store->StopRecord("a", &kFileInfo));
    // Once stopped, a name takes no more data until it is started again.
    EXPECT_FALSE(m_store->InputData("a", LOCAL_STORE_DATA_STREAM, shortHeader, sizeof(shortHeader), &kFileInfo));
    // Deleting the store delivers any message still waiting, so the empty list below is final.
    DelLocalStorageClass(&m_store);
    EXPECT_TRUE(Messages(LOCAL_STORE_MSG_FILE_CLOSED).empty());
    EXPECT_EQ(0, CountFiles(m_folder));
}

TEST_F(LocalStoreTest, AFullDiskRemovesTheOldestRecordingThenReportsFull)
{
    // Atomic because the test changes the value while the store may be asking for it from its own
    // thread.
    std::atomic<int64_t> free{0};
    KxLocalStore::SetFreeSpaceProbeForTest([&](const std::string&) { return free.load(); });
    // An older recording, and a file the store did not make.
    const std::string oldDay = m_folder + "/LocalRecord/20200101";
    fs::create_directories(oldDay);
    const std::string old = oldDay + "/old_20200101000000.mp4";
    KestrelTest::WriteFile(old, "old");
    KestrelTest::WriteFile(m_folder + "/mine.mp4", "user");
    // One GB is to stay free and the probe reports none, but with cycle writing the start is still
    // accepted and the store tries to make room.
    Store(1024, 1, 1);
    Stream stream(320, 240);
    int user = 0;
    const char* name = "full";
    ASSERT_TRUE(m_store->StartRecord(name, &user, &kFileInfo));
    FeedHeader(name, stream.Header());
    Feed(name, stream.Frames(30));

    ASSERT_TRUE(KestrelTest::WaitFor([] { return !Messages(LOCAL_STORE_MSG_DISK_FULL).empty(); }));
    // Removing the old file does not change what the probe reports, so the store runs out of files
    // to remove and reports a full disk. The removal therefore has to be in the list by now.
    const auto removed = Messages(LOCAL_STORE_MSG_FILE_REMOVED);
    ASSERT_EQ(1u, removed.size());
    EXPECT_EQ(old, removed[0].info);
    EXPECT_EQ(&user, removed[0].user);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ("user", KestrelTest::ReadFile(m_folder + "/mine.mp4"));
    EXPECT_EQ(&user, Messages(LOCAL_STORE_MSG_DISK_FULL)[0].user);
    EXPECT_NE(std::this_thread::get_id(), Messages(LOCAL_STORE_MSG_DISK_FULL)[0].thread);

    // Room again: the recording goes on in a new file from the next key frame.
    free.store(int64_t(8) << 30);
    bool resumed = false;
    // Each round feeds a full group of 25 frames, so it brings a key frame at which a file can
    // start. The old recording is gone, so any file found below LocalRecord is the new one.
    for (int round = 0; round < 50 && !resumed; ++round)
    {
        Feed(name, stream.Frames(25));
        resumed = KestrelTest::WaitFor([&] { return CountFiles(m_folder + "/LocalRecord") > 0; },
                                       std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(resumed);
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
    const auto closed = WaitClosed(1);
    ASSERT_EQ(1u, closed.size());
    const Probe p = ProbeFile(closed.back().info);
    EXPECT_TRUE(p.firstIsKey && p.firstDecoded);
}

TEST_F(LocalStoreTest, AFailedWriteClosesTheFileAndReportsAFullDisk)
{
    Store();
    Stream stream(320, 240);
    const char* name = "enospc";
    ASSERT_TRUE(m_store->StartRecord(name, nullptr, &kFileInfo));
    FeedHeader(name, stream.Header());
    Feed(name, stream.Frames(50));
    // Some content has to be on the disk before writing fails, or there would be nothing to play
    // afterwards.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return CountFiles(m_folder, 5000) > 0; }));
    // From here on writes fail, while the space probe is left alone: the full disk is noticed by
    // the failed write itself.
    KxLocalStore::SetWriteLimitForTest(0);
    Feed(name, stream.Frames(30));
    ASSERT_TRUE(KestrelTest::WaitFor([] { return !Messages(LOCAL_STORE_MSG_DISK_FULL).empty(); }));
    const auto closed = WaitClosed(1);
    ASSERT_EQ(1u, closed.size());
    KxLocalStore::SetWriteLimitForTest(-1);
    const Probe p = ProbeFile(closed[0].info);
    EXPECT_TRUE(p.opened && p.firstDecoded);
    // The frames written before the failure stay playable, at least one whole group of them.
    EXPECT_GE(p.packets, 25);
    // The failure closed the file but not the recording, which the caller still has to stop.
    ASSERT_TRUE(m_store->StopRecord(name, &kFileInfo));
}

TEST_F(LocalStoreTest, AFullDiskRefusesAStartWithoutCycleWrite)
{
    KxLocalStore::SetFreeSpaceProbeForTest([](const std::string&) { return int64_t(0); });
    // Without cycle writing nothing may be removed to make room, so the missing reserve shows at
    // once as a refused start and not later as a message.
    Store(1024, 0, 1);
    EXPECT_FALSE(m_store->StartRecord("nofree", nullptr, &kFileInfo));
    EXPECT_EQ(LOCAL_STORE_DISK_FULL, m_store->GetLastError());
}
}  // namespace
