// How pictures leave the player cheaply: the decoder's own buffers lent to the display callback,
// RGB pictures made on the decoding thread at a raster sink's size, and the decoding thread woken
// once per picture's worth of input.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "PlayKitFixture.h"
#include "PlayKitInternal.h"
#include "TestSupport.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

using namespace PlayKitTest;
using KestrelTest::WaitFor;

namespace {
void* const kWindow = reinterpret_cast<void*>(uintptr_t(0x5300));

class PlayKitDelivery : public CPortTest
{
protected:
    void TearDown() override
    {
        PlayKit::UnregisterVideoSink(kWindow);
        CPortTest::TearDown();
    }
};

// The pictures the display callback got: their bytes and where they were, by time stamp.
struct Lent
{
    std::mutex mutex;
    std::map<int32_t, std::vector<uint8_t>> pictures;
    std::map<int32_t, const char*> buffers;
};
Lent g_lent[PLAYKIT_MAX_PORT + 1];

void RecordLent(int port, char* buffer, int32_t size, int32_t, int32_t, int32_t stamp, int32_t, int32_t)
{
    std::lock_guard<std::mutex> lock(g_lent[port].mutex);
    g_lent[port].pictures[stamp].assign(buffer, buffer + size);
    g_lent[port].buffers[stamp] = buffer;
}

// Each picture of the payloads decoded by libavcodec with its own buffers, packed as the display
// callback gets them.
std::vector<std::vector<uint8_t>> DecodeAlone(uint16_t codec, const std::vector<std::vector<uint8_t>>& payloads)
{
    std::vector<std::vector<uint8_t>> out;
    const AVCodec* decoder = avcodec_find_decoder(codec == KxStream::kVideoH265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(decoder);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ctx->thread_count = 1;
    ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    EXPECT_EQ(avcodec_open2(ctx, decoder, nullptr), 0);
    auto take = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0)
        {
            std::vector<uint8_t> packed;
            for (int p = 0; p < 3; ++p)
            {
                const int pw = p ? (frame->width + 1) / 2 : frame->width;
                const int ph = p ? (frame->height + 1) / 2 : frame->height;
                for (int y = 0; y < ph; ++y)
                {
                    const uint8_t* row = frame->data[p] + size_t(y) * frame->linesize[p];
                    packed.insert(packed.end(), row, row + pw);
                }
            }
            out.push_back(std::move(packed));
            av_frame_unref(frame);
        }
    };
    for (const auto& payload : payloads)
    {
        std::vector<uint8_t> data(payload);
        data.resize(payload.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        pkt->data = data.data();
        pkt->size = int(payload.size());
        avcodec_send_packet(ctx, pkt);
        take();
    }
    avcodec_send_packet(ctx, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return out;
}

// A picture with the planes and region of another and no RGB of its own.
class CPlanesOf : public PlayKit::CPicture
{
public:
    explicit CPlanesOf(const PlayKit::CPicture& other)
    {
        m_width = other.Width();
        m_height = other.Height();
        for (int p = 0; p < 3; ++p)
        {
            m_planes[p] = other.Plane(p);
            m_strides[p] = other.Stride(p);
        }
        m_region = other.Region();
    }
};

// Packets of the given type and payload size.
std::vector<uint8_t> Packet(uint32_t type, uint32_t payloadSize, uint32_t number = 1)
{
    KxStream::PacketInfo info;
    info.type = type;
    info.number = number;
    std::vector<uint8_t> payload(payloadSize, 0x5A);
    std::vector<uint8_t> out;
    KxStream::AppendPacket(out, info, payload.data(), payloadSize);
    return out;
}
}  // namespace

// The decoding thread is woken by a whole picture or a new stream description, not by sound or by
// the first pieces of a picture; data it cannot follow wakes it every time until a block starts
// with a header again. Data that ends inside a picture is told apart (its rest will wake the
// thread), from sound and other data, which a sleeping thread is woken for.
TEST(PlayKitScanner, WakesForWholePicturesOnly)
{
    const std::vector<uint8_t> video = Packet(KxStream::kPacketVideo, 3000);
    const std::vector<uint8_t> key = Packet(KxStream::kPacketVideoKey, 40);
    const std::vector<uint8_t> audio = Packet(KxStream::kPacketAudio, 320);
    const std::vector<uint8_t> empty = Packet(KxStream::kPacketVideo, 0);
    KxStream::StreamInfo info;
    info.width = 352;
    info.height = 288;
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(info, header);
    const std::vector<uint8_t> garbage(100, 0x33);
    auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> out;
        for (const auto& p : parts)
        {
            out.insert(out.end(), p.begin(), p.end());
        }
        return out;
    };
    const std::vector<uint8_t> headerBlock(header, header + sizeof(header));
    const std::vector<uint8_t> videoStart(video.begin(), video.begin() + 100);
    struct Row
    {
        const char* name;
        std::vector<std::vector<uint8_t>> blocks;
        std::vector<bool> wakes;
        std::vector<bool> inPicture;  // after each block
    } rows[] = {
        {"picture_in_one_block", {video}, {true}, {false}},
        {"sound_alone", {audio, audio}, {false, false}, {false, false}},
        {"picture_in_pieces",
         {std::vector<uint8_t>(video.begin(), video.begin() + 30),
          std::vector<uint8_t>(video.begin() + 30, video.begin() + 2000),
          std::vector<uint8_t>(video.begin() + 2000, video.end())},
         {false, false, true},
         {false, true, false}},
        {"sound_then_picture_in_one_block", {join({audio, key})}, {true}, {false}},
        {"sound_then_the_first_piece_of_a_picture", {join({audio, videoStart})}, {false}, {true}},
        {"picture_then_the_first_piece_of_the_next", {join({key, videoStart})}, {true}, {true}},
        {"picture_without_payload", {empty}, {true}, {false}},
        {"stream_header", {headerBlock, audio}, {true, false}, {false, false}},
        {"lost_until_a_block_starts_with_a_header",
         {garbage, join({garbage, audio}), audio, join({audio, garbage}), audio, join({audio, video})},
         {true, true, false, true, false, true},
         {false, false, false, false, false, false}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        PlayKit::CPacketScanner scanner;
        for (size_t i = 0; i < row.blocks.size(); ++i)
        {
            EXPECT_EQ(scanner.Scan(row.blocks[i].data(), row.blocks[i].size()), row.wakes[i]) << "block " << i;
            EXPECT_EQ(scanner.InPicture(), row.inPicture[i]) << "block " << i;
        }
    }
}

// The hand-over between a feeding thread and the decoding thread: every picture put in is taken,
// in order, while wakes (pause and stop do one) come from another thread at any moment, each of
// them returns the taker before it takes more, and a reset drops what was pending. A lost wake
// leaves the taker asleep; the wait is bounded and a last wake frees it.
TEST(PlayKitStreamSource, HandsEveryPictureOverBesideWakesAndResets)
{
    KxStream::StreamInfo info;
    info.width = 352;
    info.height = 288;
    struct Row
    {
        const char* name;
        bool wakes;      // a third thread wakes the taker all along
        bool pacedFeed;  // each picture waits until the last one was taken: the taker sleeps between them
        uint32_t pictures;
    } rows[] = {{"feed_alone", false, true, 400},
                {"feed_beside_wakes", true, true, 400},
                {"burst_beside_wakes", true, false, 3000}};
    for (const Row& row : rows)
    {
        const uint32_t kPictures = row.pictures;
        SCOPED_TRACE(row.name);
        PlayKit::CStreamSource source(info, 4 * 1024 * 1024);
        std::atomic<bool> done{false};
        std::atomic<uint32_t> taken{0};
        std::atomic<uint32_t> outOfOrder{0};
        std::atomic<uint32_t> woken{0};
        std::thread taker([&] {
            uint32_t last = 0;
            PlayKit::MediaUnit unit;
            while (!done)
            {
                const PlayKit::CSource::Result r = source.Next(unit, std::chrono::milliseconds(100));
                if (r == PlayKit::CSource::kWait)
                {
                    ++woken;
                    continue;
                }
                if (r == PlayKit::CSource::kUnit && unit.kind == PlayKit::MediaUnit::kVideo)
                {
                    const uint32_t number = uint32_t(unit.timeStamp);
                    outOfOrder += number == last + 1 ? 0 : 1;
                    last = number;
                    ++taken;
                }
            }
        });
        std::atomic<bool> waking{row.wakes};
        std::thread waker([&] {
            while (waking)
            {
                source.Wake();
                std::this_thread::yield();
            }
        });
        // Also when an assertion leaves early: the taker is woken to its end.
        struct Join
        {
            std::function<void()> end;
            ~Join() { end(); }
        } join{[&] {
            waking = false;
            waker.join();
            done = true;
            source.Wake();
            taker.join();
        }};
        for (uint32_t n = 1; n <= kPictures; ++n)
        {
            KxStream::PacketInfo packet;
            packet.type = n % 25 == 1 ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
            packet.number = n;
            packet.timeStamp = n;
            const std::vector<uint8_t> payload(200 + n % 700, uint8_t(n));
            std::vector<uint8_t> block;
            KxStream::AppendPacket(block, packet, payload.data(), uint32_t(payload.size()));
            ASSERT_TRUE(source.Input(block.data(), uint32_t(block.size())));
            if (row.pacedFeed)
            {
                ASSERT_TRUE(WaitFor([&] { return taken.load() == n; }, std::chrono::seconds(20))) << "picture " << n;
            }
        }
        EXPECT_TRUE(WaitFor([&] { return taken.load() == kPictures; }, std::chrono::seconds(20)));
        EXPECT_EQ(taken.load(), kPictures);
        EXPECT_EQ(outOfOrder.load(), 0u);
        if (row.wakes)
        {
            // A burst may be taken whole before the waker's first turn on a loaded machine.
            EXPECT_TRUE(WaitFor([&] { return woken.load() > 0u; }, std::chrono::seconds(20)));
        }

        // A reset drops what was pending and wakes the taker; what comes after it is taken.
        const uint32_t before = taken;
        source.Reset();
        KxStream::PacketInfo packet;
        packet.type = KxStream::kPacketVideoKey;
        packet.number = 1;
        packet.timeStamp = kPictures + 1;
        std::vector<uint8_t> block;
        const std::vector<uint8_t> payload(300, 1);
        KxStream::AppendPacket(block, packet, payload.data(), uint32_t(payload.size()));
        ASSERT_TRUE(source.Input(block.data(), uint32_t(block.size())));
        EXPECT_TRUE(WaitFor([&] { return taken.load() == before + 1; }, std::chrono::seconds(20)));
    }
}

// However the data comes (packets whole or torn anywhere, sound between the pictures, garbage
// between packets), every picture is shown.
TEST_F(PlayKitDelivery, EveryPictureIsShownWhateverTheBlocks)
{
    struct Row
    {
        const char* name;
        bool withAudio;
        size_t piece;  // 0: one packet a block
        bool garbage;
    } rows[] = {
        {"whole_packets", false, 0, false},
        {"torn_anywhere", false, 333, false},
        {"sound_between_pictures", true, 0, false},
        {"garbage_between_packets", false, 0, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ResetRecord(m_port);
        const Stream s = MakeStream(30, kBase, 320, 240, row.withAudio);
        OpenStream(s);
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        size_t begin = 0;
        const std::vector<uint8_t> garbage(97, 'K');
        for (size_t end : s.packetEnds)
        {
            if (row.garbage)
            {
                ASSERT_TRUE(PlayKit_InputData(m_port, garbage.data(), uint32_t(garbage.size())));
            }
            const size_t piece = row.piece ? row.piece : end - begin;
            for (size_t pos = begin; pos < end; pos += piece)
            {
                const uint32_t n = uint32_t(std::min(piece, end - pos));
                ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + pos, n));
            }
            begin = end;
        }
        EXPECT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 30; })) << Record(m_port).count.load();
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
    }
}

// A new stream description alone in the data (no picture after it) is taken all the same.
TEST_F(PlayKitDelivery, StreamDescriptionAloneIsTaken)
{
    const Stream s = MakeStream(3, kBase, 320, 240);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 3; }));
    KxStream::StreamInfo info;
    info.width = 640;
    info.height = 480;
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(info, header);
    ASSERT_TRUE(PlayKit_InputData(m_port, header, sizeof(header)));
    int32_t w = 0;
    int32_t h = 0;
    EXPECT_TRUE(WaitFor([&] { return PlayKit_GetPictureSize(m_port, &w, &h) && w == 640 && h == 480; }));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

// Camera streams decode exactly as with libavcodec's own buffers. Where the decoder writes whole
// rows of our layout (H.264 widths of whole macroblocks, H.265 widths of 32) the display callback
// gets the decoder's picture itself, the one the sink holds (its chroma copied behind the shown rows
// when more rows are decoded than shown); others are copied for it.
TEST_F(PlayKitDelivery, CameraStreamsDecodeAsAloneAndAreLentWherePossible)
{
    struct Row
    {
        const char* name;
        uint16_t codec;
        uint16_t width;
        uint16_t height;
        bool lent;
        bool interlaced = false;
    } rows[] = {
        {"h264_d1", KxStream::kVideoH264, 704, 576, true},
        {"h264_cif", KxStream::kVideoH264, 352, 288, true},
        {"h264_qcif", KxStream::kVideoH264, 176, 144, true},
        {"h264_full_d1", KxStream::kVideoH264, 720, 576, true},
        {"h264_720p", KxStream::kVideoH264, 1280, 720, true},
        {"h264_interlaced_d1", KxStream::kVideoH264, 704, 576, true, true},
        {"h264_cropped_rows", KxStream::kVideoH264, 320, 180, true},  // decoded as 192 rows
        {"h264_1080p", KxStream::kVideoH264, 1920, 1080, true},       // decoded as 1088 rows
        {"h265_d1", KxStream::kVideoH265, 704, 576, true},
        {"h265_cif", KxStream::kVideoH265, 352, 288, true},
        {"h265_rows_not_of_32", KxStream::kVideoH265, 720, 576, false},
    };
    const int frames = 30;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const Stream s = MakeCameraStream(row.codec, row.width, row.height, frames, row.interlaced);
        if (s.data.empty())
        {
            ADD_FAILURE() << "no encoder";
            continue;
        }
        const std::vector<std::vector<uint8_t>> alone = DecodeAlone(row.codec, VideoPayloads(s));
        ASSERT_EQ(alone.size(), size_t(frames));
        {
            std::lock_guard<std::mutex> lock(g_lent[m_port].mutex);
            g_lent[m_port].pictures.clear();
            g_lent[m_port].buffers.clear();
        }
        CTestSink sink;
        PlayKit::RegisterVideoSink(kWindow, &sink);
        ASSERT_TRUE(PlayKit_SetStreamOpenMode(m_port, PLAYKIT_STREAM_REALTIME));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordLent));
        ASSERT_TRUE(PlayKit_OpenStream(m_port, s.header.data(), uint32_t(s.header.size()), 4 * 1024 * 1024));
        ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
        PlayKit::FeedPtr feed = sink.Feed();
        ASSERT_TRUE(feed);
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
        ASSERT_TRUE(WaitFor([&] { return feed->Published() == uint64_t(frames); }));
        PlayKit::PicturePtr last = feed->Newest();
        ASSERT_TRUE(last);
        {
            std::lock_guard<std::mutex> lock(g_lent[m_port].mutex);
            ASSERT_EQ(g_lent[m_port].pictures.size(), size_t(frames));
            int i = 0;
            for (const auto& picture : g_lent[m_port].pictures)
            {
                EXPECT_TRUE(picture.second == alone[size_t(i)]) << "picture " << i;
                ++i;
            }
            const bool same =
                g_lent[m_port].buffers[int32_t(last->TimeStamp())] == reinterpret_cast<const char*>(last->Plane(0));
            EXPECT_EQ(same, row.lent);
        }
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        PlayKit::UnregisterVideoSink(kWindow);
    }
}

// A raster sink's RGB of every picture of a camera stream is the picture's planes as they came out
// of the decoder, converted whole: where H.264's rows were converted as the decoder handed them
// out, where the picture was averaged down on the way, where a zoomed region has odd edges, where
// macroblock pairs are coded as fields, and where damage in the stream was concealed after rows
// were handed out.
TEST_F(PlayKitDelivery, RasterPicturesOfCameraStreamsAreTheirDecodedPlanes)
{
    struct Row
    {
        const char* name;
        uint16_t codec;
        uint16_t width;
        uint16_t height;
        PLAYKIT_RECT zoom;  // all zero: none
        bool damaged = false;
        bool interlaced = false;
    } rows[] = {
        {"h264_d1", KxStream::kVideoH264, 704, 576, {0, 0, 0, 0}},
        {"h264_720p", KxStream::kVideoH264, 1280, 720, {0, 0, 0, 0}},
        {"h264_cropped_rows", KxStream::kVideoH264, 320, 180, {0, 0, 0, 0}},
        {"h264_zoomed", KxStream::kVideoH264, 704, 576, {101, 77, 603, 499}},
        {"h264_damaged", KxStream::kVideoH264, 704, 576, {0, 0, 0, 0}, true},
        {"h264_interlaced", KxStream::kVideoH264, 704, 576, {0, 0, 0, 0}, false, true},
        {"h265_d1", KxStream::kVideoH265, 704, 576, {0, 0, 0, 0}},
    };
    const int frames = 12;
    const int sinkW = 480;
    const int sinkH = 270;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Stream s = MakeCameraStream(row.codec, row.width, row.height, frames, row.interlaced);
        if (s.data.empty())
        {
            ADD_FAILURE() << "no encoder";
            continue;
        }
        if (row.damaged)
        {
            // Noise over the second half of some pictures' slices, sealed as sent (damage from
            // before the device's packets were made), without zero bytes: no start code appears
            // in it, so the slices stay whole and are concealed where they cannot be read.
            uint32_t seed = 99;
            for (int i : {3, 7, 8})
            {
                uint8_t* header = s.data.data() + s.packetEnds[size_t(i) - 1];
                uint8_t* payload = header + KxStream::kPacketHeaderSize;
                const size_t size = s.packetEnds[size_t(i)] - s.packetEnds[size_t(i) - 1] - KxStream::kPacketHeaderSize;
                for (size_t b = size / 2; b < size; ++b)
                {
                    seed = seed * 1103515245u + 12345u;
                    payload[b] = uint8_t(1 + (seed >> 16) % 255);
                }
                KxStream::PacketHeader h;
                ASSERT_TRUE(KxStream::ParsePacketHeader(header, KxStream::kPacketHeaderSize, h));
                const uint32_t crc = KxStream::Crc32(payload, size);
                std::memcpy(header + offsetof(KxStream::PacketHeader, payloadCrc), &crc, sizeof(crc));
                KxStream::FrameTime time;
                time.year = h.year;
                time.month = h.month;
                time.day = h.day;
                time.hour = h.hour;
                time.minute = h.minute;
                time.second = h.second;
                KxStream::PatchPacketHeader(header, h.packetNumber, h.timeStamp, time);
            }
        }
        CTestSink sink;
        PlayKit::RegisterVideoSink(kWindow, &sink);
        OpenStream(s);
        ASSERT_TRUE(PlayKit_SetDisplayRegion(m_port, 0, row.zoom.right > 0 ? &row.zoom : nullptr, nullptr, TRUE));
        ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
        PlayKit::FeedPtr feed = sink.Feed();
        ASSERT_TRUE(feed);
        feed->SetRgbSize(sinkW, sinkH);
        std::vector<uint8_t> expected(size_t(sinkW) * 4 * sinkH);
        PlayKit::CScaler scaler;
        size_t begin = 0;
        for (int i = 0; i < frames; ++i)
        {
            SCOPED_TRACE("picture " + std::to_string(i));
            const size_t end = s.packetEnds[size_t(i)];
            ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + begin, uint32_t(end - begin)));
            begin = end;
            ASSERT_TRUE(WaitFor([&] { return feed->Published() == uint64_t(i + 1); }));
            const PlayKit::PicturePtr picture = feed->TakeNewest();
            ASSERT_TRUE(picture && picture->Rgb());
            const PlayKit::CRgbImage& image = *picture->Rgb();
            ASSERT_EQ(image.Width(), sinkW);
            ASSERT_EQ(image.Height(), sinkH);
            ASSERT_TRUE(scaler.ToRgb32(CPlanesOf(*picture), sinkW, sinkH, expected.data(), sinkW * 4));
            bool same = true;
            for (int y = 0; y < sinkH; ++y)
            {
                same = same && std::memcmp(image.Data() + size_t(y) * image.Stride(),
                                           expected.data() + size_t(y) * sinkW * 4, size_t(sinkW) * 4) == 0;
            }
            EXPECT_TRUE(same);
        }
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        PlayKit::UnregisterVideoSink(kWindow);
    }
}

// A raster sink that names its size gets every picture also as RGB of that size, made from the
// picture's display region exactly as the scaler makes it; the size can change or be dropped
// between pictures, and the image outlives its picture and the player. The newest-picture rule
// and its drop count hold as without.
// A sink tells whether it shows its port's pictures; showing again is called back once per return,
// and a feed the port left tells nothing.
TEST_F(PlayKitDelivery, ASinkTellsWhetherItShowsAndShowingAgainIsCalledBack)
{
    std::atomic<int> calls{0};
    ASSERT_TRUE(PlayKit_SetShownCallback([](void* user) { ++*static_cast<std::atomic<int>*>(user); }, &calls));
    CTestSink sink;
    PlayKit::RegisterVideoSink(kWindow, &sink);
    OpenStream(MakeStream(10, kBase));
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    PlayKit::FeedPtr feed = sink.Feed();
    ASSERT_TRUE(feed);
    EXPECT_TRUE(PlayKit_IsShown(m_port)) << "a new feed shows";
    struct Step
    {
        bool shown;
        bool told;  // PlayKit_IsShown
        int calls;
    } steps[] = {{false, false, 0}, {false, false, 0}, {true, true, 1},
                 {true, true, 1},   {false, false, 1}, {true, true, 2}};
    for (const Step& step : steps)
    {
        feed->SetShown(step.shown);
        EXPECT_EQ(bool(PlayKit_IsShown(m_port)), step.told);
        EXPECT_EQ(calls.load(), step.calls);
    }
    feed->SetShown(false);
    ASSERT_TRUE(PlayKit_PlaySound(m_port));
    EXPECT_TRUE(PlayKit_IsShown(m_port)) << "its sound is heard";
    ASSERT_TRUE(PlayKit_StopSound());
    EXPECT_FALSE(PlayKit_IsShown(m_port));
    ASSERT_TRUE(PlayKit_Stop(m_port));
    feed->SetShown(true);
    EXPECT_EQ(calls.load(), 2) << "the port left that feed";
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    EXPECT_TRUE(PlayKit_IsShown(m_port)) << "a port playing into no sink";
    EXPECT_FALSE(PlayKit_IsShown(PLAYKIT_MAX_PORT + 1));
    PlayKit_SetShownCallback(nullptr, nullptr);
}

namespace {
// A picture that carries only its time stamp.
class CStamped : public PlayKit::CPicture
{
public:
    explicit CStamped(int64_t stamp) { m_timeStamp = stamp; }
};
PlayKit::PicturePtr Stamped(int64_t stamp)
{
    return std::make_shared<CStamped>(stamp);
}
}  // namespace

// A picture published with a hold while the one before it is still untaken waits for the sink to
// take that one, so that both are shown; a hidden feed, or one the port left while it waited, has
// it replace the other at once, and with nobody taking the hold runs out.
TEST(PlayKitFeed, AHeldPictureWaitsForTheOneBeforeToBeTaken)
{
    using std::chrono::milliseconds;
    const milliseconds endless(60000);  // ended by what the case does, never run out
    const auto quickly = [](const std::function<void()>& publish) {
        const auto t0 = std::chrono::steady_clock::now();
        publish();
        return std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10);
    };
    {
        SCOPED_TRACE("taken while it waits");
        PlayKit::CVideoFeed feed(1);
        feed.Publish(Stamped(0));
        std::thread decoder([&] { feed.Publish(Stamped(40), endless); });
        EXPECT_FALSE(WaitFor([&] { return feed.Published() == 2; }, milliseconds(100))) << "it replaced the other";
        const PlayKit::PicturePtr first = feed.TakeNewest();
        decoder.join();
        const PlayKit::PicturePtr second = feed.TakeNewest();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->TimeStamp(), 0);
        EXPECT_EQ(second->TimeStamp(), 40);
        EXPECT_EQ(feed.Dropped(), 0u);
    }
    struct Row
    {
        const char* name;
        std::function<void(PlayKit::CVideoFeed&)> whileItWaits;  // null: hidden before
    } rows[] = {
        {"hidden_before", nullptr},
        {"hidden_while_it_waits", [](PlayKit::CVideoFeed& feed) { feed.SetShown(false); }},
        {"left_while_it_waits", [](PlayKit::CVideoFeed& feed) { feed.Deactivate(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        PlayKit::CVideoFeed feed(1);
        if (!row.whileItWaits)
        {
            feed.SetShown(false);
        }
        feed.Publish(Stamped(0));
        EXPECT_TRUE(quickly([&] {
            std::thread decoder([&] { feed.Publish(Stamped(40), endless); });
            if (row.whileItWaits)
            {
                WaitFor([&] { return feed.Published() == 2; }, milliseconds(50));
                row.whileItWaits(feed);
            }
            decoder.join();
        }));
        EXPECT_EQ(feed.Dropped(), 1u);
        ASSERT_TRUE(feed.Newest());
        EXPECT_EQ(feed.Newest()->TimeStamp(), 40);
    }
    PlayKit::CVideoFeed untaken(1);
    untaken.Publish(Stamped(0));
    untaken.Publish(Stamped(40), milliseconds(30));
    EXPECT_EQ(untaken.Dropped(), 1u) << "nobody took the first";
    EXPECT_EQ(untaken.Newest()->TimeStamp(), 40);
}

// Only a live picture that came in at its pace and was decoded close behind the one before it
// waits, for half the time between their stamps and at most 20 ms.
TEST(PlayKitFeed, ALivePictureWaitsOnlyWhereDecodingPutItCloseBehind)
{
    using std::chrono::milliseconds;
    struct Row
    {
        const char* name;
        int64_t stampGap;
        int arrivalGapMs;
        int holdMs;
    } rows[] = {
        {"came_in_at_its_pace", 40, 40, 20},  {"came_in_a_little_early", 40, 25, 20},
        {"came_in_together", 40, 0, 0},       {"came_in_under_half_apart", 40, 19, 0},
        {"thirty_a_second", 33, 33, 16},      {"a_slow_stream_waits_at_most", 200, 200, 20},
        {"stamps_begin_again", -3960, 40, 0}, {"the_same_stamp", 0, 40, 0},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(PlayKit::CSession::LiveHoldFor(row.stampGap, milliseconds(row.arrivalGapMs)),
                  milliseconds(row.holdMs))
            << row.name;
    }
}

TEST_F(PlayKitDelivery, RasterSinkGetsPicturesAtItsSize)
{
    CTestSink sink;
    PlayKit::RegisterVideoSink(kWindow, &sink);
    const Stream s = MakeStream(40, kBase, 704, 576);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    PlayKit::FeedPtr feed = sink.Feed();
    ASSERT_TRUE(feed);
    int w = -1;
    int h = -1;
    EXPECT_FALSE(feed->RgbSize(w, h));
    struct Row
    {
        const char* name;
        int width;  // 0 x 0: none asked
        int height;
        bool zoom;  // the display region below
    } rows[] = {
        {"down", 480, 270, false},
        {"odd_size", 233, 135, false},
        {"up_from_a_region", 640, 480, true},
        {"none", 0, 0, false},
    };
    const PLAYKIT_RECT zoom = {100, 80, 420, 320};
    PlayKit::RgbImagePtr kept;
    std::vector<uint8_t> keptBytes;
    size_t sent = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        feed->SetRgbSize(row.width, row.height);
        ASSERT_TRUE(PlayKit_SetDisplayRegion(m_port, 0, row.zoom ? &zoom : nullptr, nullptr, TRUE));
        const size_t end = s.packetEnds[sent + 9];
        const size_t begin = sent ? s.packetEnds[sent - 1] : 0;
        const uint64_t published = feed->Published();
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + begin, uint32_t(end - begin)));
        sent += 10;
        ASSERT_TRUE(WaitFor([&] { return feed->Published() == published + 10; }));
        PlayKit::PicturePtr picture = feed->TakeNewest();
        ASSERT_TRUE(picture);
        if (row.width == 0)
        {
            EXPECT_FALSE(feed->RgbSize(w, h));
            EXPECT_EQ(picture->Rgb(), nullptr);
            continue;
        }
        ASSERT_TRUE(feed->RgbSize(w, h));
        EXPECT_EQ(w, row.width);
        const PlayKit::RgbImagePtr image = picture->Rgb();
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->Width(), row.width);
        ASSERT_EQ(image->Height(), row.height);
        EXPECT_GE(image->Stride(), row.width * 4);
        PlayKit::CScaler scaler;
        std::vector<uint8_t> expected(size_t(row.width) * 4 * row.height);
        ASSERT_TRUE(scaler.ToRgb32(CPlanesOf(*picture), row.width, row.height, expected.data(), row.width * 4));
        bool same = true;
        for (int y = 0; y < row.height; ++y)
        {
            same = same && std::memcmp(image->Data() + size_t(y) * image->Stride(),
                                       expected.data() + size_t(y) * row.width * 4, size_t(row.width) * 4) == 0;
        }
        EXPECT_TRUE(same);
        if (!kept)
        {
            kept = image;
            keptBytes = expected;
        }
        // A sink that scales anyway gets the same picture copied.
        std::vector<uint8_t> copied(expected.size());
        ASSERT_TRUE(scaler.ToRgb32(*picture, row.width, row.height, copied.data(), row.width * 4));
        EXPECT_TRUE(copied == expected);
    }
    EXPECT_EQ(feed->Taken(), 4u);
    EXPECT_EQ(feed->Dropped(), feed->Published() - feed->Taken());
    feed->SetRgbSize(20000, 10);
    EXPECT_FALSE(feed->RgbSize(w, h));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
    feed.reset();
    ASSERT_TRUE(kept);
    bool same = true;
    for (int y = 0; y < kept->Height(); ++y)
    {
        same = same && std::memcmp(kept->Data() + size_t(y) * kept->Stride(),
                                   keptBytes.data() + size_t(y) * kept->Width() * 4, size_t(kept->Width()) * 4) == 0;
    }
    EXPECT_TRUE(same);
}

// A sink's own memory for its RGB pictures (memory a display server reads): a fixed set of
// buffers of one size, each free again when its image goes.
class CLender : public PlayKit::IRgbBuffers, public std::enable_shared_from_this<CLender>
{
public:
    CLender(int count, int width, int height) : m_width(width), m_height(height), m_free(size_t(count), true)
    {
        m_memory.assign(size_t(count) * Bytes(), 0xEE);
    }
    PlayKit::RgbImagePtr Take(int width, int height, uint8_t*& bits) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_asked;
        const auto free = std::find(m_free.begin(), m_free.end(), true);
        // Hands out its size whatever is asked: the player must not write a buffer of another size.
        if (free == m_free.end())
        {
            return nullptr;
        }
        *free = false;
        const size_t index = size_t(free - m_free.begin());
        bits = m_memory.data() + index * Bytes();
        return std::make_shared<CImage>(shared_from_this(), index, bits);
    }
    bool Holds(const uint8_t* data) const
    {
        return data >= m_memory.data() && data < m_memory.data() + m_memory.size();
    }
    int Asked()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    class CImage : public PlayKit::CRgbImage
    {
    public:
        CImage(std::shared_ptr<CLender> owner, size_t index, const uint8_t* data)
            : m_owner(std::move(owner)), m_index(index)
        {
            m_data = data;
            m_width = m_owner->m_width;
            m_height = m_owner->m_height;
            m_stride = m_owner->m_width * 4 + 16;
        }
        ~CImage() override
        {
            std::lock_guard<std::mutex> lock(m_owner->m_mutex);
            m_owner->m_free[m_index] = true;
        }

    private:
        std::shared_ptr<CLender> m_owner;  // pictures may outlive the test's own reference
        size_t m_index;
    };
    size_t Bytes() const { return size_t(m_width * 4 + 16) * size_t(m_height); }

    const int m_width;
    const int m_height;
    std::mutex m_mutex;
    std::vector<bool> m_free;
    std::vector<uint8_t> m_memory;
    int m_asked = 0;
};

// A raster sink that lends its memory gets its pictures made in it, the same pixels the player's
// own memory would hold; when it has nothing free, or its buffers are of another size than asked,
// the player makes the picture in its own memory and writes nothing of the sink's.
TEST_F(PlayKitDelivery, RasterSinkGetsPicturesInItsOwnMemoryWhereItLendsIt)
{
    CTestSink sink;
    PlayKit::RegisterVideoSink(kWindow, &sink);
    const Stream s = MakeStream(30, kBase, 704, 576);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    PlayKit::FeedPtr feed = sink.Feed();
    ASSERT_TRUE(feed);
    struct Row
    {
        const char* name;
        int lenderWidth;  // the size of the sink's buffers
        int lenderHeight;
        bool holdAll;  // the sink keeps every buffer it lent
        bool inLent;   // the picture is made in the sink's memory
    } rows[] = {
        {"lent", 352, 288, false, true},
        {"none_free", 352, 288, true, false},
        {"other_size", 176, 144, false, false},
    };
    size_t sent = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto lender = std::make_shared<CLender>(3, row.lenderWidth, row.lenderHeight);
        std::vector<PlayKit::RgbImagePtr> held;
        uint8_t* bits = nullptr;
        for (int i = 0; row.holdAll && i < 3; ++i)
        {
            held.push_back(lender->Take(row.lenderWidth, row.lenderHeight, bits));
        }
        const int asked = lender->Asked();
        feed->SetRgbBuffers(lender);
        feed->SetRgbSize(352, 288);
        const size_t end = s.packetEnds[sent + 9];
        const size_t begin = sent ? s.packetEnds[sent - 1] : 0;
        const uint64_t published = feed->Published();
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + begin, uint32_t(end - begin)));
        sent += 10;
        ASSERT_TRUE(WaitFor([&] { return feed->Published() == published + 10; }));
        const PlayKit::PicturePtr picture = feed->TakeNewest();
        ASSERT_TRUE(picture);
        const PlayKit::RgbImagePtr image = picture->Rgb();
        ASSERT_NE(image, nullptr);
        EXPECT_GT(lender->Asked(), asked);
        EXPECT_EQ(lender->Holds(image->Data()), row.inLent);
        ASSERT_EQ(image->Width(), 352);
        ASSERT_EQ(image->Height(), 288);
        PlayKit::CScaler scaler;
        std::vector<uint8_t> expected(size_t(352) * 4 * 288);
        ASSERT_TRUE(scaler.ToRgb32(CPlanesOf(*picture), 352, 288, expected.data(), 352 * 4));
        bool same = true;
        for (int y = 0; y < 288; ++y)
        {
            same = same && std::memcmp(image->Data() + size_t(y) * image->Stride(),
                                       expected.data() + size_t(y) * 352 * 4, size_t(352) * 4) == 0;
        }
        EXPECT_TRUE(same);
        if (!row.inLent)
        {
            // Untouched: still the lender's fill.
            std::vector<uint8_t> bytes(size_t(row.lenderWidth * 4 + 16) * size_t(row.lenderHeight));
            uint8_t* first = nullptr;
            held.clear();
            const PlayKit::RgbImagePtr any = lender->Take(row.lenderWidth, row.lenderHeight, first);
            ASSERT_NE(any, nullptr);
            EXPECT_TRUE(std::all_of(first, first + bytes.size(), [](uint8_t b) { return b == 0xEE; }));
        }
    }
    feed->SetRgbBuffers(nullptr);
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

// A raster sink is asked for one buffer a picture, and each picture's RGB is its planes converted,
// also where the stream has B frames: the decoder then hands its pictures out later than it decodes
// them, so rows converted while a picture is decoded would be of another picture than the next one
// out, and would be made again.
TEST_F(PlayKitDelivery, RasterSinkIsAskedForOneBufferAPictureWithOrWithoutBFrames)
{
    struct Row
    {
        const char* name;
        int bFrames;
    } rows[] = {
        {"no_b_frames", 0},
        {"b_frames", 2},
    };
    const int frames = 30;
    const int sinkW = 240;
    const int sinkH = 136;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const Stream s = MakeCameraStream(KxStream::kVideoH264, 352, 288, frames, false, row.bFrames);
        if (s.data.empty())
        {
            ADD_FAILURE() << "no encoder";
            continue;
        }
        CTestSink sink;
        PlayKit::RegisterVideoSink(kWindow, &sink);
        OpenStream(s, PLAYKIT_STREAM_REALTIME, 4 * 1024 * 1024);
        ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
        PlayKit::FeedPtr feed = sink.Feed();
        ASSERT_TRUE(feed);
        auto lender = std::make_shared<CLender>(8, sinkW, sinkH);
        feed->SetRgbBuffers(lender);
        feed->SetRgbSize(sinkW, sinkH);
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
        // The last pictures of a reordered stream may wait for data that does not come.
        ASSERT_TRUE(WaitFor([&] { return feed->Published() >= uint64_t(frames - 2); }));
        EXPECT_TRUE(WaitFor([&] { return uint64_t(lender->Asked()) == feed->Published(); }))
            << lender->Asked() << " buffers asked for " << feed->Published() << " pictures";
        const PlayKit::PicturePtr picture = feed->TakeNewest();
        ASSERT_TRUE(picture && picture->Rgb());
        const PlayKit::CRgbImage& image = *picture->Rgb();
        ASSERT_EQ(image.Width(), sinkW);
        ASSERT_EQ(image.Height(), sinkH);
        PlayKit::CScaler scaler;
        std::vector<uint8_t> expected(size_t(sinkW) * 4 * sinkH);
        ASSERT_TRUE(scaler.ToRgb32(CPlanesOf(*picture), sinkW, sinkH, expected.data(), sinkW * 4));
        bool same = true;
        for (int y = 0; y < sinkH; ++y)
        {
            same = same && std::memcmp(image.Data() + size_t(y) * image.Stride(),
                                       expected.data() + size_t(y) * sinkW * 4, size_t(sinkW) * 4) == 0;
        }
        EXPECT_TRUE(same);
        feed->SetRgbBuffers(nullptr);
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        PlayKit::UnregisterVideoSink(kWindow);
    }
}

// The scaler writes the picture's pixels and nothing around them: not past the width of a row
// (the caller's next pixels) nor past the last row, at any width and height.
namespace {
// A still 4:2:0 picture whose bytes come from fill(plane, index), rows packed.
class CPlanes : public PlayKit::CPicture
{
public:
    CPlanes(int width, int height, const std::function<uint8_t(int, size_t)>& fill)
    {
        m_width = width;
        m_height = height;
        m_region = {0, 0, width, height};
        for (int p = 0; p < 3; ++p)
        {
            m_strides[p] = p ? (width + 1) / 2 : width;
            m_data[p].resize(size_t(m_strides[p]) * size_t(p ? (height + 1) / 2 : height));
            for (size_t i = 0; i < m_data[p].size(); ++i)
            {
                m_data[p][i] = fill(p, i);
            }
            m_planes[p] = m_data[p].data();
        }
    }

    void SetRegion(const PLAYKIT_RECT& region) { m_region = region; }
    // Every byte from fill(plane, index) again.
    void Garble(const std::function<uint8_t(int, size_t)>& fill)
    {
        for (int p = 0; p < 3; ++p)
        {
            for (size_t i = 0; i < m_data[p].size(); ++i)
            {
                m_data[p][i] = fill(p, i);
            }
        }
    }
    // Rows [from, to) of the other picture's planes (of the same size), with their chroma rows: a
    // chroma row once both of its rows are there, the last one with the last row.
    void CopyRows(const CPlanes& other, int from, int to)
    {
        std::memcpy(m_data[0].data() + size_t(from) * m_strides[0],
                    other.m_data[0].data() + size_t(from) * m_strides[0], size_t(to - from) * m_strides[0]);
        const int chromaFrom = from / 2;
        const int chromaTo = to == m_height ? (m_height + 1) / 2 : to / 2;
        for (int p = 1; p < 3 && chromaTo > chromaFrom; ++p)
        {
            std::memcpy(m_data[p].data() + size_t(chromaFrom) * m_strides[p],
                        other.m_data[p].data() + size_t(chromaFrom) * m_strides[p],
                        size_t(chromaTo - chromaFrom) * m_strides[p]);
        }
    }

private:
    std::vector<uint8_t> m_data[3];
};

// A picture scaled to a sink's size.
struct ScaleCase
{
    const char* name;
    int width;
    int height;
    int sinkW;
    int sinkH;
};

// Bilinear sample of plane p of the picture at output (i, j) of a w x h plane made from it.
double Bilinear(const PlayKit::CPicture& picture, int p, int i, int j, int w, int h)
{
    const int pw = p ? (picture.Width() + 1) / 2 : picture.Width();
    const int ph = p ? (picture.Height() + 1) / 2 : picture.Height();
    const double x = std::max(0.0, (i + 0.5) * pw / w - 0.5);
    const double y = std::max(0.0, (j + 0.5) * ph / h - 0.5);
    const int x0 = std::min(int(x), pw - 1);
    const int y0 = std::min(int(y), ph - 1);
    const int x1 = std::min(x0 + 1, pw - 1);
    const int y1 = std::min(y0 + 1, ph - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    const auto at = [&](int xx, int yy) { return double(picture.Plane(p)[size_t(yy) * picture.Stride(p) + xx]); };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}
}  // namespace

// Every pixel, the last ones of a row too, is its own bilinear sample of the planes, converted
// (BT.601, video range): on noise, where a pixel taken from the wrong sample or a chroma sample
// off by one is far off. Sizes under twice the picture's (no averaging down first), widths that
// are and are not whole vector blocks.
TEST(PlayKitScaler, EveryPixelIsItsOwnSampleOnNoise)
{
    uint32_t seed = 12345;
    const ScaleCase rows[] = {
        {"window_of_4x4", 352, 288, 345, 235}, {"one_less", 352, 288, 351, 287},
        {"whole_blocks", 352, 288, 320, 256},  {"just_over_a_block", 40, 30, 33, 17},
        {"under_a_block", 40, 30, 31, 16},     {"narrow", 40, 30, 37, 29},
        {"up_odd", 176, 144, 353, 289},        {"same_size_odd", 321, 241, 321, 241},
    };
    const auto clamp = [](double v) { return std::min(255.0, std::max(0.0, v)); };
    for (const ScaleCase& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CPlanes picture(row.width, row.height, [&](int p, size_t) {
            seed = seed * 1103515245u + 12345u;
            return uint8_t(p ? 64 + (seed >> 16) % 128 : 32 + (seed >> 16) % 192);
        });
        PlayKit::CScaler scaler;
        const int stride = row.sinkW * 4;
        std::vector<uint8_t> rgb(size_t(stride) * row.sinkH, 0);
        ASSERT_TRUE(scaler.ToRgb32(picture, row.sinkW, row.sinkH, rgb.data(), stride));
        const int cw = (row.sinkW + 1) / 2;
        const int ch = (row.sinkH + 1) / 2;
        double worst = 0;
        for (int j = 0; j < row.sinkH; ++j)
        {
            for (int i = 0; i < row.sinkW; ++i)
            {
                const double luma = 1.164384 * (Bilinear(picture, 0, i, j, row.sinkW, row.sinkH) - 16);
                const double u = Bilinear(picture, 1, i / 2, j / 2, cw, ch) - 128;
                const double v = Bilinear(picture, 2, i / 2, j / 2, cw, ch) - 128;
                const double want[3] = {clamp(luma + 2.017232 * u), clamp(luma - 0.391762 * u - 0.812968 * v),
                                        clamp(luma + 1.596027 * v)};
                const uint8_t* px = rgb.data() + size_t(j) * stride + size_t(i) * 4;
                for (int c = 0; c < 3; ++c)
                {
                    worst = std::max(worst, std::fabs(px[c] - want[c]));
                }
            }
        }
        // Rounding of the 1/128 weights, of each pass and of the fixed-point conversion.
        EXPECT_LE(worst, 6.0);
    }
}

TEST(PlayKitScaler, WritesOnlyThePicturesPixels)
{
    const ScaleCase rows[] = {
        {"width_8_past_16", 352, 288, 232, 136},
        {"odd_height", 352, 288, 240, 135},
        {"small", 352, 288, 24, 16},
        {"odd_both", 321, 241, 97, 61},
        {"same_size", 352, 288, 352, 288},
        {"down_past_half", 1280, 720, 360, 201},
    };
    const uint8_t canary = 0xC3;
    for (const ScaleCase& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CPlanes picture(row.width, row.height, [](int p, size_t) { return uint8_t(p ? 90 : 150); });
        PlayKit::CScaler scaler;
        const int stride = row.sinkW * 4 + 64;  // 64 bytes of the caller's after every row
        std::vector<uint8_t> dst(size_t(stride) * row.sinkH + 256, canary);
        ASSERT_TRUE(scaler.ToRgb32(picture, row.sinkW, row.sinkH, dst.data(), stride));
        size_t outside = 0;
        size_t unwritten = 0;
        for (size_t i = 0; i < dst.size(); ++i)
        {
            const bool inside = i < size_t(stride) * row.sinkH && int(i % stride) < row.sinkW * 4;
            outside += !inside && dst[i] != canary;
            unwritten += inside && i % 4 == 3 && dst[i] != 255;
        }
        EXPECT_EQ(outside, 0u);
        EXPECT_EQ(unwritten, 0u);
    }
}

// A conversion fed the picture's rows as a decoder hands them out gives the bytes of a conversion
// of the whole picture, and reads no row before it is said to be final: until then the rows hold
// noise, written over with the picture's own just before they are told final. Bands as H.264 gives
// them (12 rows, then 16 at a time, the last 36), one row at a time, and all at the end; sizes that
// resample, average down once and twice before resampling or converting, scale up, and regions
// with odd edges.
TEST(PlayKitScaler, RowsTakenAsTheyBecomeFinalGiveTheWholePicturesBytes)
{
    struct Row
    {
        const char* name;
        int width;
        int height;
        int sinkW;
        int sinkH;
        PLAYKIT_RECT region;  // all zero: the whole picture
    } rows[] = {
        {"d1_into_a_pane", 704, 576, 480, 270, {0, 0, 0, 0}},
        {"720p_averaged_once", 1280, 720, 480, 270, {0, 0, 0, 0}},
        {"1080p_averaged_twice", 1920, 1080, 240, 135, {0, 0, 0, 0}},
        {"cif_scaled_up", 352, 288, 721, 577, {0, 0, 0, 0}},
        {"same_size_odd", 321, 241, 321, 241, {0, 0, 0, 0}},
        {"zoomed_odd_edges", 704, 576, 480, 270, {101, 77, 603, 499}},
        {"zoomed_averaged", 1280, 720, 240, 135, {3, 201, 1279, 719}},
    };
    const std::vector<std::vector<int>> bandings = {
        {},  // every band of the decoder's pattern, made below
        {1},
        {0},
    };
    uint32_t seed = 777;
    const auto noise = [&](int p, size_t) {
        seed = seed * 1103515245u + 12345u;
        return uint8_t(p ? 64 + (seed >> 16) % 128 : 32 + (seed >> 16) % 192);
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPlanes truth(row.width, row.height, noise);
        const bool zoomed = row.region.right > 0;
        truth.SetRegion(zoomed ? row.region : PLAYKIT_RECT{0, 0, row.width, row.height});
        const int stride = row.sinkW * 4;
        std::vector<uint8_t> whole(size_t(stride) * row.sinkH, 0);
        PlayKit::CScaler wholeScaler;
        ASSERT_TRUE(wholeScaler.ToRgb32(truth, row.sinkW, row.sinkH, whole.data(), stride));
        for (size_t banding = 0; banding < 3; ++banding)
        {
            SCOPED_TRACE(banding == 0 ? "decoder_bands" : banding == 1 ? "row_by_row" : "all_at_the_end");
            std::vector<int> ends;  // the rows final after each band
            if (banding == 0)
            {
                for (int end = 12; end < row.height; end += 16)
                {
                    ends.push_back(end);
                }
            }
            else if (banding == 1)
            {
                for (int end = 1; end < row.height; ++end)
                {
                    ends.push_back(end);
                }
            }
            CPlanes coming(row.width, row.height, [](int, size_t) { return uint8_t(0); });
            coming.SetRegion(truth.Region());
            coming.Garble(noise);
            std::vector<uint8_t> rgb(whole.size(), 0);
            PlayKit::CScaler scaler;
            ASSERT_TRUE(scaler.Begin(coming, row.sinkW, row.sinkH, rgb.data(), stride));
            int final = 0;
            for (int end : ends)
            {
                coming.CopyRows(truth, final, end);
                final = end;
                scaler.Advance(final);
            }
            coming.CopyRows(truth, final, row.height);
            ASSERT_TRUE(scaler.Finish());
            EXPECT_TRUE(rgb == whole);
            EXPECT_FALSE(scaler.Finish()) << "nothing under way";
        }
    }
}
