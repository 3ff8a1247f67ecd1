/*
 * Runs encoded video loops, the library that shares them and the live packet source through checks
 * that mostly go by decoded or parsed output. Loops are built from a LoopSpec, their packet
 * payloads are passed to Decoder, and the recorded picture sizes and damage counts are compared
 * with the spec. The camera tests add bitrate, key frame spacing and an on-disk cache, and the
 * file test feeds a loop's own payloads back in as stream files. The live tests step a source by
 * its due times without waiting for them. CMediaLibrary is one instance shared by the tests, so
 * those that count or compare its entries clear it first.
 */
#include "CameraScene.h"
#include "LiveSource.h"
#include "MediaLoop.h"
#include "StreamFormat.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stdlib.h>

// The FFmpeg headers declare plain C functions; without this block the C++ compiler would mangle
// their names and the link would fail.
extern "C"
{
#include <libavcodec/avcodec.h>
}

using namespace KxDevsim;

namespace {
// Decodes packet payloads in order and records the size of every picture.
class Decoder
{
public:
    // Leaves m_ctx null when the codec is not built into FFmpeg or will not open, which is what
    // Ok() reports; check it before decoding. A codec value that is neither H.264 nor H.265 is
    // taken as MPEG-4.
    explicit Decoder(uint16_t codec)
    {
        const AVCodec* c = avcodec_find_decoder(codec == KxStream::kVideoH264   ? AV_CODEC_ID_H264
                                                : codec == KxStream::kVideoH265 ? AV_CODEC_ID_HEVC
                                                                                : AV_CODEC_ID_MPEG4);
        if (c != nullptr)
        {
            m_ctx = avcodec_alloc_context3(c);
            // With one thread FFmpeg does no frame threading, which would hold pictures back by
            // some packets.
            m_ctx->thread_count = 1;
            if (avcodec_open2(m_ctx, c, nullptr) != 0)
            {
                // Sets m_ctx back to null as well as freeing it, so Ok() turns false and the
                // destructor has nothing left to free.
                avcodec_free_context(&m_ctx);
            }
        }
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
    }
    ~Decoder()
    {
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_ctx);
    }
    bool Ok() const { return m_ctx != nullptr; }

    // False on a decoder error.
    bool Decode(const uint8_t* data, uint32_t size)
    {
        // Allocates the payload plus the zeroed padding that FFmpeg's bitstream readers may run
        // into past the end. The caller's buffer promises no such padding, hence the copy instead
        // of pointing the packet at it.
        if (av_new_packet(m_packet, static_cast<int>(size)) < 0)
        {
            return false;
        }
        std::memcpy(m_packet->data, data, size);
        const int sent = avcodec_send_packet(m_ctx, m_packet);
        // The packet's data is reference counted and the decoder takes its own reference if it
        // needs one, so ours can go at once, whether or not the send succeeded.
        av_packet_unref(m_packet);
        return sent >= 0 && Receive();
    }
    // A null packet puts the decoder into draining, and Receive() then collects the pictures it
    // still held. Call it once, after the last Decode(): a draining decoder takes no more packets.
    // Without it the picture counts in the tests could come out short.
    bool Flush() { return avcodec_send_packet(m_ctx, nullptr) >= 0 && Receive(); }

    std::vector<std::pair<int, int>> sizes;
    // Pictures that came out but were flagged as damaged. Decode() still returns true for those,
    // so a test has to check this count as well as the return value.
    int errors = 0;
    // The planes of the last picture, packed (chroma at half size), when keepLast is set.
    bool keepLast = false;
    std::vector<uint8_t> lastY, lastU, lastV;

private:
    // Takes out as many pictures as are ready, since one packet may yield none, one or several.
    // EAGAIN means the decoder wants more input and EOF that draining is done; both are normal
    // ends, and other negative codes are failures.
    bool Receive()
    {
        for (;;)
        {
            const int r = avcodec_receive_frame(m_ctx, m_frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            {
                return true;
            }
            if (r < 0)
            {
                return false;
            }
            if (m_frame->decode_error_flags != 0)
            {
                ++errors;
            }
            sizes.emplace_back(m_frame->width, m_frame->height);
            if (keepLast)
            {
                KeepPlanes();
            }
            av_frame_unref(m_frame);
        }
    }

    // Expects 8-bit 4:2:0 planes and even sizes. Rows are copied one at a time because linesize
    // may be larger than the picture width; a single block copy would carry the row padding into
    // the packed planes.
    void KeepPlanes()
    {
        const int w = m_frame->width;
        const int h = m_frame->height;
        lastY.resize(static_cast<size_t>(w) * h);
        lastU.resize(static_cast<size_t>(w / 2) * (h / 2));
        lastV.resize(lastU.size());
        for (int y = 0; y < h; ++y)
        {
            std::memcpy(&lastY[static_cast<size_t>(y) * w], m_frame->data[0] + y * m_frame->linesize[0], w);
        }
        for (int y = 0; y < h / 2; ++y)
        {
            std::memcpy(&lastU[static_cast<size_t>(y) * (w / 2)], m_frame->data[1] + y * m_frame->linesize[1], w / 2);
            std::memcpy(&lastV[static_cast<size_t>(y) * (w / 2)], m_frame->data[2] + y * m_frame->linesize[2], w / 2);
        }
    }

    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
};

// Sets the name, size and rate and leaves the other LoopSpec fields at their defaults, for a test
// to change afterwards.
LoopSpec Spec(const char* name, uint16_t w, uint16_t h, uint16_t fps = 25)
{
    LoopSpec s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.frameRate = fps;
    return s;
}

// A fixed time for packets whose time the tests do not look at, so that nothing there depends on
// the clock.
const KxStream::FrameTime kTime{2026, 12, 26, 9, 30, 15};
}  // namespace

TEST(DevsimMediaLoop, MainAndSubLoopsDecodeToTheirSizeAcrossTheLoopSeam)
{
    struct Row
    {
        const char* name;
        uint16_t width;
        uint16_t height;
    } rows[] = {{"main_704x576", 704, 576}, {"sub_352x288", 352, 288}};
    for (const Row& row : rows)
    {
        std::string error;
        auto loop = CEncodedLoop::Create(Spec("Camera 01", row.width, row.height), &error);
        ASSERT_TRUE(loop) << row.name << ": " << error;
        // One second of pictures at the default rate of 25.
        EXPECT_EQ(25u, loop->FrameCount()) << row.name;
        EXPECT_TRUE(loop->FrameAt(0).key) << row.name;

        KxStream::StreamInfo info;
        ASSERT_TRUE(KxStream::ParseStreamHeader(loop->Header(), 40, info)) << row.name;
        EXPECT_EQ(row.width, info.width) << row.name;
        EXPECT_EQ(row.height, info.height) << row.name;
        EXPECT_EQ(25, info.frameRateNum) << row.name;
        EXPECT_EQ(KxStream::kAudioNone, info.audioCodec) << row.name;
        EXPECT_EQ(loop->VideoCodec(), info.videoCodec) << row.name;

        Decoder decoder(info.videoCodec);
        ASSERT_TRUE(decoder.Ok()) << row.name;
        // Two turns of the loop, as a live stream sends them.
        for (uint64_t i = 0; i < 2 * loop->FrameCount(); ++i)
        {
            uint8_t header[KxStream::kPacketHeaderSize];
            PacketRef p;
            loop->MakePacket(i, static_cast<uint32_t>(i), kTime, header, p);
            ASSERT_TRUE(decoder.Decode(p.payload, p.payloadSize)) << row.name << " frame " << i;
        }
        ASSERT_TRUE(decoder.Flush());
        ASSERT_EQ(2 * loop->FrameCount(), decoder.sizes.size()) << row.name;
        for (const auto& s : decoder.sizes)
        {
            EXPECT_EQ(std::make_pair(int(row.width), int(row.height)), s) << row.name;
        }
        EXPECT_EQ(0, decoder.errors) << row.name;
    }
}

TEST(DevsimMediaLoop, FisheyeLoopDecodesToACircleOnBlack)
{
    // Square, wide and tall pictures: the circle spans the shorter side.
    const std::pair<uint16_t, uint16_t> sizes[] = {{352, 288}, {640, 360}, {288, 352}};
    for (const auto& size : sizes)
    {
        const int w = size.first, h = size.second;
        LoopSpec spec = Spec("Hall fisheye", size.first, size.second);
        spec.fisheye = true;
        std::string error;
        auto loop = CEncodedLoop::Create(spec, &error);
        ASSERT_TRUE(loop) << w << "x" << h << ": " << error;
        Decoder decoder(loop->VideoCodec());
        ASSERT_TRUE(decoder.Ok());
        decoder.keepLast = true;
        for (size_t i = 0; i < loop->FrameCount(); ++i)
        {
            const CEncodedLoop::Frame& f = loop->FrameAt(i);
            // A stored frame is a whole packet with its header in front; the decoder must get just
            // the bytes after it.
            ASSERT_TRUE(decoder.Decode(f.packet.data() + KxStream::kPacketHeaderSize,
                                       static_cast<uint32_t>(f.packet.size() - KxStream::kPacketHeaderSize)));
        }
        ASSERT_TRUE(decoder.Flush());
        ASSERT_EQ(loop->FrameCount(), decoder.sizes.size());
        EXPECT_EQ(std::make_pair(w, h), decoder.sizes.back());
        ASSERT_EQ(size_t(w) * h, decoder.lastY.size());

        // Away from the rim by a few pixels for the encoder's blur, and twice that outside, where the
        // half-size chroma bleeds.
        const double radius = std::min(w, h) / 2.0;
        int outside = 0, inside = 0, badOutside = 0, badInside = 0;
        // Every third pixel in each direction is plenty for the counts below and keeps the loop
        // short.
        for (int y = 1; y < h; y += 3)
        {
            for (int x = 1; x < w; x += 3)
            {
                // Distance from the picture's centre to the centre of the pixel, hence the added
                // half.
                const double r = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
                const uint8_t luma = decoder.lastY[size_t(y) * w + x];
                // One chroma sample covers a 2x2 block of pixels, so both coordinates are halved
                // and a chroma row is w / 2 long.
                const size_t c = size_t(y / 2) * (w / 2) + x / 2;
                // Total distance from 128, the neutral value of both chroma planes; 0 is pure
                // grey.
                const int chroma = std::abs(decoder.lastU[c] - 128) + std::abs(decoder.lastV[c] - 128);
                if (r > radius + 12)
                {
                    ++outside;
                    // The condition groups as (luma or chroma) ? 1 : 0. Either one being off
                    // spoils black outside, while inside a pixel is bad only if it is both dark
                    // and colourless, so dark but coloured parts of the scene pass.
                    badOutside += luma > 20 || chroma > 8 ? 1 : 0;
                }
                else if (r < radius - 6)
                {
                    ++inside;
                    badInside += luma < 28 && chroma < 8 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(outside, 100) << w << "x" << h;  // the corners at least
        EXPECT_EQ(0, badOutside) << w << "x" << h << ": not black outside the circle";
        EXPECT_EQ(0, badInside) << w << "x" << h << ": black inside the circle";
        EXPECT_GT(inside, 1000) << w << "x" << h;
    }
    // A fisheye loop is kept apart from the flat loop of the same name and size.
    CMediaLibrary& library = CMediaLibrary::Instance();
    // Other tests use the same instance; an entry left by one of them must not decide what Get()
    // returns here.
    library.Clear();
    LoopSpec flat = Spec("Hall fisheye", 352, 288);
    LoopSpec lens = flat;
    lens.fisheye = true;
    auto a = library.Get(flat);
    auto b = library.Get(lens);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // Asking again for the lens spec gives the same object, so the fisheye flag takes part in the
    // lookup without defeating the sharing.
    EXPECT_EQ(b.get(), library.Get(lens).get());
    library.Clear();
}

TEST(DevsimMediaLoop, BadSpecsAreRefusedWithAReason)
{
    struct Row
    {
        const char* name;
        LoopSpec spec;
    } rows[] = {
        {"odd_width", Spec("x", 353, 288)},    {"odd_height", Spec("x", 352, 287)},
        {"too_small", Spec("x", 8, 8)},        {"too_large", Spec("x", 8192, 288)},
        {"zero_rate", Spec("x", 352, 288, 0)}, {"rate_too_high", Spec("x", 352, 288, 500)},
    };
    for (const Row& row : rows)
    {
        // Fresh in each row, so a reason left by the row before cannot pass for this one's. A
        // refusal is an empty result together with a filled reason.
        std::string error;
        EXPECT_FALSE(CEncodedLoop::Create(row.spec, &error)) << row.name;
        EXPECT_FALSE(error.empty()) << row.name;
    }
}

TEST(DevsimMediaLoop, LibraryEncodesEachSpecOnce)
{
    CMediaLibrary& library = CMediaLibrary::Instance();
    library.Clear();
    auto a = library.Get(Spec("Door", 352, 288));
    auto b = library.Get(Spec("Door", 352, 288));
    auto c = library.Get(Spec("Door", 176, 144));
    auto d = library.Get(Spec("Yard", 352, 288));
    // b is left out because the comparison with a, known to be set by then, fails on an empty b
    // anyway.
    ASSERT_TRUE(a && c && d);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_NE(a.get(), d.get());
    // Four requests, three different specs: the second "Door" at 352x288 reuses the first.
    EXPECT_EQ(3u, library.Size());
    EXPECT_FALSE(library.Get(Spec("Bad", 351, 288)));
    // A refused spec leaves no entry behind, so the count stays at 3.
    EXPECT_EQ(3u, library.Size());
    library.Clear();
}

// A nameless spec with a bitrate and a codec set, at the 25 pictures a second that Spec() defaults
// to. The frame counts in the camera tests rely on that rate.
LoopSpec CameraSpec(uint16_t w, uint16_t h, uint32_t kbps, uint16_t codec = KxStream::kVideoH264)
{
    LoopSpec s = Spec("", w, h);
    s.kbps = kbps;
    s.codec = codec;
    return s;
}

// A folder of the test's own, removed with it.
class CScratch
{
public:
    // mkdtemp replaces the X's in place and creates the folder, so pattern holds the real name
    // afterwards. On failure the path is empty, which a test can check before writing.
    CScratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrel-media-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~CScratch()
    {
        std::error_code ignored;
        // The error_code overload reports failure through its argument; the throwing one would end
        // the test program if it failed inside a destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Decodes every frame of the loop twice over (the seam included); the pictures' count and errors.
void ExpectDecodes(const CEncodedLoop& loop, const char* name)
{
    Decoder decoder(loop.VideoCodec());
    ASSERT_TRUE(decoder.Ok()) << name;
    for (size_t i = 0; i < 2 * loop.FrameCount(); ++i)
    {
        KxDevsim::PacketRef ref;
        uint8_t header[KxStream::kPacketHeaderSize];
        loop.MakePacket(i, uint32_t(i + 1), kTime, header, ref);
        ASSERT_TRUE(decoder.Decode(ref.payload, ref.payloadSize)) << name << " frame " << i;
    }
    ASSERT_TRUE(decoder.Flush()) << name;
    EXPECT_EQ(2 * loop.FrameCount(), decoder.sizes.size()) << name;
    EXPECT_EQ(0, decoder.errors) << name;
    for (const auto& size : decoder.sizes)
    {
        EXPECT_EQ(std::make_pair(int(loop.Spec().width), int(loop.Spec().height)), size) << name;
    }
}

TEST(DevsimMediaCamera, SceneLoopsComeAtTheirBitrateWithAKeyFrameEveryInterval)
{
    struct Row
    {
        const char* name;
        LoopSpec spec;
    } rows[] = {
        {"cif_h264_2s", CameraSpec(352, 288, 384)},
        {"d1_h264_1s", CameraSpec(704, 576, 512)},
        {"cif_h265_2s", CameraSpec(352, 288, 256, KxStream::kVideoH265)},
    };
    // Gives this row a key frame interval of its own, so the check below is not tied to the
    // default one.
    rows[1].spec.keySeconds = 1;
    for (Row& row : rows)
    {
        std::string error;
        auto loop = CEncodedLoop::Create(row.spec, &error);
        ASSERT_TRUE(loop) << row.name << ": " << error;
        EXPECT_EQ(row.spec.codec, loop->VideoCodec()) << row.name;
        ASSERT_EQ(size_t(row.spec.loopSeconds) * 25, loop->FrameCount()) << row.name;
        for (size_t i = 0; i < loop->FrameCount(); ++i)
        {
            // The flag must match in both directions: with keySeconds 1 frames 0, 25, 50 and so on
            // are key frames, and a key frame anywhere else fails too.
            EXPECT_EQ(i % (size_t(row.spec.keySeconds) * 25) == 0, loop->FrameAt(i).key) << row.name << " frame " << i;
        }
        // A camera's encoder keeps near its bitrate; the test picture is a few hundred bytes a picture.
        const double kbps = double(loop->BytesPerSecond()) * 8 / 1000;
        EXPECT_GT(kbps, 0.6 * row.spec.kbps) << row.name;
        EXPECT_LT(kbps, 1.3 * row.spec.kbps) << row.name;
        KxStream::StreamInfo info;
        ASSERT_TRUE(KxStream::ParseStreamHeader(loop->Header(), KxStream::kStreamHeaderSize, info)) << row.name;
        EXPECT_EQ(row.spec.codec, info.videoCodec) << row.name;
        EXPECT_EQ(row.spec.width, info.width) << row.name;
        ExpectDecodes(*loop, row.name);
    }
}

TEST(DevsimMediaCamera, LoopIsEncodedOnceIntoTheCacheAndReadFromItAfter)
{
    CScratch scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const LoopSpec spec = CameraSpec(352, 288, 256);
    std::string error;
    // The third argument is the cache folder; the tests that leave it out do not look at caching.
    auto encoded = CEncodedLoop::Create(spec, &error, scratch.Path());
    ASSERT_TRUE(encoded) << error;
    const std::string file = scratch.Path() + "/" + CameraCacheName(spec);
    ASSERT_TRUE(std::filesystem::exists(file));
    // A default-made directory_iterator is the end, so this counts the entries: the loop's file
    // and no temporary one beside it.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(scratch.Path()), {})) << "no part file left";

    auto cached = CEncodedLoop::Create(spec, &error, scratch.Path());
    ASSERT_TRUE(cached) << error;
    ASSERT_EQ(encoded->FrameCount(), cached->FrameCount());
    for (size_t i = 0; i < encoded->FrameCount(); ++i)
    {
        // Whole packets are compared byte for byte, headers included, so a loop read from the
        // cache can stand in for the encoded one.
        EXPECT_EQ(encoded->FrameAt(i).packet, cached->FrameAt(i).packet) << "frame " << i;
        EXPECT_EQ(encoded->FrameAt(i).key, cached->FrameAt(i).key) << "frame " << i;
    }
    EXPECT_EQ(0, std::memcmp(encoded->Header(), cached->Header(), KxStream::kStreamHeaderSize));

    // Another setting is another file; a torn file is encoded again and replaced.
    LoopSpec other = spec;
    other.kbps = 320;
    // Compares names alone; no second loop is encoded. Were the bitrate missing from the name, a
    // changed setting would pick up the old file.
    EXPECT_NE(CameraCacheName(spec), CameraCacheName(other));
    // Cuts the cached file to 100 bytes, as a broken write might. Create() must notice and encode
    // again, and the size check at the end shows that the full file was written back.
    std::filesystem::resize_file(file, 100);
    auto again = CEncodedLoop::Create(spec, &error, scratch.Path());
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(encoded->FrameCount(), again->FrameCount());
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

TEST(DevsimMediaFile, StreamFilesAreLoopedWithTheirOwnCodecSizeAndRate)
{
    CScratch scratch;
    std::string error;
    // 15 pictures a second for 2 seconds, 30 in all. The rate differs from the default 25 on
    // purpose: the check further down can then tell the file's rate from the one in the spec.
    LoopSpec source = CameraSpec(352, 288, 384);
    source.frameRate = 15;
    source.keySeconds = 1;
    source.loopSeconds = 2;
    auto loop = CEncodedLoop::Create(source, &error);
    ASSERT_TRUE(loop) << error;
    // The payloads one after the other: a camera's stream saved raw (Annex B).
    const std::string raw = scratch.Path() + "/gate.h264";
    {
        // The inner block closes the stream at its end, so the bytes are on disk before Create()
        // opens the file.
        std::ofstream out(raw, std::ios::binary);
        for (size_t i = 0; i < loop->FrameCount(); ++i)
        {
            const auto& packet = loop->FrameAt(i).packet;
            out.write(reinterpret_cast<const char*>(packet.data()) + KxStream::kPacketHeaderSize,
                      std::streamsize(packet.size() - KxStream::kPacketHeaderSize));
        }
    }
    // Our own stream format, as the loop cache keeps it.
    VideoFrames frames;
    frames.info.videoCodec = loop->VideoCodec();
    frames.info.width = 352;
    frames.info.height = 288;
    frames.info.frameRateNum = 15;
    frames.info.frameRateDen = 1;
    for (size_t i = 0; i < loop->FrameCount(); ++i)
    {
        const auto& packet = loop->FrameAt(i).packet;
        // The packet header is dropped here too; the frame list holds bare payloads with their key
        // flags.
        frames.frames.emplace_back(std::vector<uint8_t>(packet.begin() + KxStream::kPacketHeaderSize, packet.end()),
                                   loop->FrameAt(i).key);
    }
    const std::string own = scratch.Path() + "/gate.kxms";
    ASSERT_TRUE(WriteStreamFile(own, frames, &error)) << error;

    for (const std::string& file : {raw, own})
    {
        // Name and size here are wrong for the file on purpose: Spec() of the finished loop must
        // report the file's 352x288, not 1280x720.
        LoopSpec spec = Spec("ignored", 1280, 720);
        spec.file = file;
        auto looped = CEncodedLoop::Create(spec, &error);
        ASSERT_TRUE(looped) << file << ": " << error;
        EXPECT_EQ(352, looped->Spec().width) << file;
        EXPECT_EQ(288, looped->Spec().height) << file;
        EXPECT_EQ(loop->FrameCount(), looped->FrameCount()) << file;
        EXPECT_TRUE(looped->FrameAt(0).key) << file;
        KxStream::StreamInfo info;
        ASSERT_TRUE(KxStream::ParseStreamHeader(looped->Header(), KxStream::kStreamHeaderSize, info));
        EXPECT_EQ(KxStream::kVideoH264, info.videoCodec) << file;
        EXPECT_EQ(352, info.width) << file;
        ExpectDecodes(*looped, file.c_str());
    }
    // The spec asks for 64x64 at 25, yet the loop reports the file's 15. The rate is checked on
    // our own format alone, where it was written into the stream info above.
    EXPECT_EQ(15, CEncodedLoop::Create([&] {
                      LoopSpec spec = Spec("x", 64, 64);
                      spec.file = own;
                      return spec;
                  }())
                      ->Spec()
                      .frameRate);

    // A path that does not exist and one that is a folder: both must be refused with a reason.
    for (const std::string& bad : {scratch.Path() + "/missing.mp4", scratch.Path()})
    {
        LoopSpec spec = Spec("x", 352, 288);
        spec.file = bad;
        // The string is shared by the whole test, so an older message has to go before the check
        // that a new one was set.
        error.clear();
        EXPECT_FALSE(CEncodedLoop::Create(spec, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(DevsimMediaPicture, NameIsDrawnIntoTheBand)
{
    const int w = 352, h = 288;
    // Draws into zeroed planes and hands back just the luma; the chroma planes are there because
    // the drawing needs somewhere to write them.
    auto draw = [&](const std::string& name, int index, std::vector<uint8_t>& y) {
        y.assign(size_t(w) * h, 0);
        std::vector<uint8_t> u(size_t(w / 2) * (h / 2)), v(u.size());
        DrawTestPicture(name, index, 25, YuvPlanes{y.data(), u.data(), v.data(), w, w / 2, w / 2, w, h});
    };
    std::vector<uint8_t> a, b, a2, blank;
    draw("CAM 1", 0, a);
    draw("CAM 2", 0, b);
    draw("CAM 1", 10, a2);
    draw("", 0, blank);
    // The name adds white pixels (on the dark band) to the picture without a name, nothing else.
    int added = 0;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i] != blank[i])
        {
            ++added;
            EXPECT_GT(a[i], 200) << "pixel " << i;
            EXPECT_LT(blank[i], 50) << "pixel " << i;
        }
    }
    // Keeps the loop above from passing with nothing drawn: no differing pixel would mean no
    // failed check.
    EXPECT_GT(added, 500);
    EXPECT_NE(a, b);   // the names differ
    EXPECT_NE(a, a2);  // the marker moved
    // The top 144 rows, 50688 bytes, are the same for index 0 and 10, so what moves with the index
    // stays in the lower half.
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + w * (h / 2), a2.begin()));
}

TEST(DevsimMediaLive, PacketsCarryIncreasingNumbersAndTimesAtTheFrameRate)
{
    auto loop = CMediaLibrary::Instance().Get(Spec("Lobby", 176, 144));
    ASSERT_TRUE(loop);
    // The start is passed in, so the due times can be compared exactly with no allowance for
    // delay.
    const auto start = CLiveSource::Clock::now();
    CLiveSource source(loop, 1000, false, start);
    EXPECT_EQ(0, std::memcmp(source.Header(), loop->Header(), 40));

    // Header, then 60 packets, parsed back as a reader would.
    std::vector<uint8_t> stream(source.Header(), source.Header() + 40);
    std::vector<CLiveSource::Clock::time_point> due;
    const std::time_t now = std::time(nullptr);
    for (int i = 0; i < 60; ++i)
    {
        // Read before Next(), which moves the due time on to the following packet.
        due.push_back(source.Due());
        if (i == 40)
        {
            source.RequestKeyFrame();
        }
        PacketRef p;
        // Whole-number division: the wall time goes up one second after each 25 packets, as it
        // would at this rate.
        source.Next(now + i / 25, p);
        p.AppendTo(stream);
    }
    EXPECT_EQ(1060u, source.NextNumber());
    EXPECT_EQ(60u, source.VideoFramesSent());
    EXPECT_EQ(start, due[0]);
    EXPECT_EQ(std::chrono::milliseconds(40), std::chrono::duration_cast<std::chrono::milliseconds>(due[1] - due[0]));
    // 59 steps of 40 ms; no drift is allowed to build up.
    EXPECT_EQ(std::chrono::milliseconds(2360), std::chrono::duration_cast<std::chrono::milliseconds>(due[59] - due[0]));

    KxStream::CStreamParser parser;
    ASSERT_TRUE(parser.Feed(stream.data(), stream.size()));
    KxStream::Packet p;
    ASSERT_TRUE(parser.Next(p));
    EXPECT_EQ(uint32_t(KxStream::kPacketStreamHeader), p.header.packetType);
    const KxStream::FrameTime first = LocalFrameTime(now);
    for (uint32_t i = 0; i < 60; ++i)
    {
        ASSERT_TRUE(parser.Next(p)) << i;
        EXPECT_EQ(1000 + i, p.header.packetNumber);
        EXPECT_EQ(uint64_t(i) * 40, p.header.timeStamp);
        // Frame 50 is not a key frame although the plain loop would have one there. The request at
        // 40 moves the count: 25 further on is 65, past the 60 packets sent.
        const bool key = i == 0 || i == 25 || i == 40;  // the loop's key frames; 40 was requested
        EXPECT_EQ(key ? uint32_t(KxStream::kPacketVideoKey) : uint32_t(KxStream::kPacketVideo), p.header.packetType)
            << i;
        EXPECT_EQ(176, p.header.width);
        // Later packets carry a later second, which may also roll over the minute, hour or day, so
        // just the first 25 can be compared field by field with the start.
        if (i < 25)
        {
            EXPECT_EQ(first.year, p.header.year);
            EXPECT_EQ(first.month, p.header.month);
            EXPECT_EQ(first.day, p.header.day);
            EXPECT_EQ(first.hour, p.header.hour);
            EXPECT_EQ(first.minute, p.header.minute);
            EXPECT_EQ(first.second, p.header.second);
        }
    }
    EXPECT_FALSE(parser.Next(p));
    // Together with the failed Next() this shows that the packets joined up exactly, with no stray
    // bytes between or after them.
    EXPECT_EQ(0u, parser.SkippedBytes());
    // Guards against raw std::tm values, which count years from 1900 and months from 0.
    EXPECT_GE(first.year, 2024);
    EXPECT_GE(first.month, 1);
    EXPECT_LE(first.month, 12);
}

TEST(DevsimMediaLive, AudioOptionInterleavesSilenceFrames)
{
    auto loop = CMediaLibrary::Instance().Get(Spec("Gate", 176, 144));
    ASSERT_TRUE(loop);
    CLiveSource source(loop, 1, true);
    KxStream::StreamInfo info;
    ASSERT_TRUE(KxStream::ParseStreamHeader(source.Header(), 40, info));
    // A loop's own header says kAudioNone, as the first test expects, so with audio on the source
    // has to announce the sound in its own header.
    EXPECT_EQ(KxStream::kAudioG711U, info.audioCodec);
    EXPECT_EQ(8000u, info.audioSampleRate);
    EXPECT_EQ(176, info.width);

    uint32_t samples = 0;
    for (uint32_t i = 0; i < 50; ++i)
    {
        const auto due = source.Due();
        PacketRef p;
        source.Next(kTime, p);
        uint32_t number;
        // The packet number sits at byte 36 of the header; memcpy reads it without needing the
        // address to be aligned. Sound and video share one count, so it rises by one with each
        // packet of either kind.
        std::memcpy(&number, p.header + 36, 4);
        EXPECT_EQ(i + 1, number);
        if (i % 2 == 1)
        {
            EXPECT_EQ(uint32_t(KxStream::kPacketAudio), p.type);
            // After the sound packet the next due time is a full 40 ms on, so the sound was due at
            // the same moment as the picture before it.
            EXPECT_EQ(due, source.Due() - std::chrono::milliseconds(40));  // right after its frame
            // 0xFF is the G.711 mu-law code for zero, that is, silence.
            EXPECT_TRUE(std::all_of(p.payload, p.payload + p.payloadSize, [](uint8_t b) { return b == 0xFF; }));
            samples += p.payloadSize;
        }
        else
        {
            EXPECT_NE(uint32_t(KxStream::kPacketAudio), p.type);
        }
    }
    // At one byte a sample, 40 ms of 8000 Hz sound is 320 bytes, and 25 of those make 8000.
    EXPECT_EQ(25u * 320, samples);  // one second of 8 kHz sound for 25 frames
}
