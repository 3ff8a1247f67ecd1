// H.264 copied into MP4: the stored decoder configuration and frames that decode as they came,
// whatever profile and start codes the stream uses; the file written behind as written directly.

#include "Mp4File.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LocalStoreTesting.h"
#include "TestSupport.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {
struct Encoded
{
    std::vector<std::vector<uint8_t>> frames;
    std::vector<bool> key;
};

// frames pictures of a moving pattern, Annex B with the parameter sets before each key frame.
Encoded Encode(const char* preset, const char* profile, int frames)
{
    Encoded out;
    const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
    AVCodecContext* ctx = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    bool ok = ctx && frame && pkt;
    if (ok)
    {
        ctx->width = 160;
        ctx->height = 96;
        ctx->time_base = AVRational{1, 25};
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->gop_size = 10;
        ctx->max_b_frames = 0;
        av_opt_set(ctx->priv_data, "preset", preset, 0);
        av_opt_set(ctx->priv_data, "profile", profile, 0);
        av_opt_set(ctx->priv_data, "x264-params",
                   "keyint=10:min-keyint=10:scenecut=0:bframes=0:repeat-headers=1:log=-1", 0);
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = ctx->width;
        frame->height = ctx->height;
        ok = avcodec_open2(ctx, encoder, nullptr) == 0 && av_frame_get_buffer(frame, 0) == 0;
    }
    for (int i = 0; ok && i <= frames; ++i)
    {
        if (i < frames)
        {
            ok = av_frame_make_writable(frame) == 0;
            for (int p = 0; ok && p < 3; ++p)
            {
                for (int y = 0; y < (p ? 48 : 96); ++y)
                {
                    for (int x = 0; x < (p ? 80 : 160); ++x)
                    {
                        frame->data[p][y * frame->linesize[p] + x] = uint8_t((x * 3 + y * 5 + i * 7) ^ (p * 60));
                    }
                }
            }
            frame->pts = i;
        }
        ok = ok && avcodec_send_frame(ctx, i < frames ? frame : nullptr) == 0;
        while (ok && avcodec_receive_packet(ctx, pkt) == 0)
        {
            out.frames.emplace_back(pkt->data, pkt->data + pkt->size);
            out.key.push_back((pkt->flags & AV_PKT_FLAG_KEY) != 0);
            av_packet_unref(pkt);
        }
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return ok ? out : Encoded();
}

// Every 4-byte start code written as a 3-byte one.
void ShortenStartCodes(Encoded& e)
{
    for (std::vector<uint8_t>& f : e.frames)
    {
        std::vector<uint8_t> out;
        for (size_t i = 0; i < f.size(); ++i)
        {
            if (i + 3 < f.size() && f[i] == 0 && f[i + 1] == 0 && f[i + 2] == 0 && f[i + 3] == 1)
            {
                continue;  // the leading zero of a 4-byte code
            }
            out.push_back(f[i]);
        }
        f.swap(out);
    }
}

struct Read
{
    bool opened = false;
    bool avcRecord = false;  // the stored configuration is an "avcC" record
    int profile = -1;        // profile_idc of the record
    int decoded = 0;
    int damaged = 0;
};

Read ReadBack(const std::string& path)
{
    Read r;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0)
    {
        return r;
    }
    const AVCodecParameters* par = fmt->nb_streams > 0 ? fmt->streams[0]->codecpar : nullptr;
    const AVCodec* decoder = par ? avcodec_find_decoder(par->codec_id) : nullptr;
    AVCodecContext* ctx = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (ctx && avcodec_parameters_to_context(ctx, par) == 0 && avcodec_open2(ctx, decoder, nullptr) == 0)
    {
        r.opened = true;
        r.avcRecord = par->extradata_size > 6 && par->extradata[0] == 1;
        r.profile = r.avcRecord ? par->extradata[1] : -1;
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        const auto drain = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0)
            {
                ++r.decoded;
                r.damaged += frame->decode_error_flags != 0 || (frame->flags & AV_FRAME_FLAG_CORRUPT) != 0;
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(fmt, pkt) >= 0)
        {
            r.damaged += avcodec_send_packet(ctx, pkt) < 0;
            av_packet_unref(pkt);
            drain();
        }
        avcodec_send_packet(ctx, nullptr);
        drain();
        av_frame_free(&frame);
        av_packet_free(&pkt);
    }
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    return r;
}
}  // namespace

TEST(Mp4File, H264IsStoredWithItsConfigurationRecordAndEveryFrameDecodes)
{
    struct Row
    {
        const char* name;
        const char* preset;
        const char* profile;
        bool shortCodes;
        int storedProfile;
    };
    const Row rows[] = {
        {"baseline", "ultrafast", "baseline", false, 66},
        {"main", "veryfast", "main", false, 77},
        {"high", "veryfast", "high", false, 100},
        {"high_with_3_byte_start_codes", "veryfast", "high", true, 100},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Encoded e = Encode(row.preset, row.profile, 30);
        ASSERT_EQ(e.frames.size(), 30u);
        ASSERT_TRUE(e.key[0]);
        if (row.shortCodes)
        {
            ShortenStartCodes(e);
        }
        const std::string path = KestrelTest::ProgramDir() + "/" + row.name + ".mp4";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        KxStream::StreamInfo info;
        info.videoCodec = KxStream::kVideoH264;
        info.width = 160;
        info.height = 96;
        KxStream::FrameTime time;
        time.year = 2026;
        time.month = 6;
        time.day = 1;
        KxLocalStore::CMp4File mp4;
        int error = 0;
        ASSERT_TRUE(mp4.Open(fd, info, e.frames[0].data(), uint32_t(e.frames[0].size()), time, error)) << error;
        for (size_t i = 0; i < e.frames.size(); ++i)
        {
            ASSERT_TRUE(mp4.Write(e.frames[i].data(), uint32_t(e.frames[i].size()), i * 40, e.key[i], error)) << i;
        }
        ASSERT_TRUE(mp4.Close(error)) << error;
        const Read r = ReadBack(path);
        ASSERT_TRUE(r.opened);
        EXPECT_TRUE(r.avcRecord);
        EXPECT_EQ(r.profile, row.storedProfile);
        EXPECT_EQ(r.decoded, 30);
        EXPECT_EQ(r.damaged, 0);
    }
}

namespace {
// The frames written into a new file at path; what Close said (with its errno) once every Write
// passed, else the first failed Write's.
struct Written
{
    bool ok = false;
    int error = 0;
};
Written WriteFile(const std::string& path, const Encoded& e, size_t behind, bool prefixed = false)
{
    Written w;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        w.error = errno;
        return w;
    }
    KxStream::StreamInfo info;
    info.videoCodec = KxStream::kVideoH264;
    info.width = 160;
    info.height = 96;
    KxStream::FrameTime time;
    time.year = 2026;
    time.month = 6;
    time.day = 1;
    KxLocalStore::CMp4File mp4;
    mp4.SetWriteBehind(behind);
    mp4.SetLengthPrefixedInput(prefixed);
    std::vector<std::vector<uint8_t>> frames = e.frames;
    if (prefixed)
    {
        for (std::vector<uint8_t>& f : frames)
        {
            std::vector<uint8_t> converted;
            KxLocalStore::CMp4File::AppendLengthPrefixed(f.data(), f.size(), converted);
            f.swap(converted);
        }
    }
    if (!mp4.Open(fd, info, frames[0].data(), uint32_t(frames[0].size()), time, w.error))
    {
        return w;
    }
    for (size_t i = 0; i < frames.size(); ++i)
    {
        if (!mp4.Write(frames[i].data(), uint32_t(frames[i].size()), i * 40, e.key[i], w.error))
        {
            return w;
        }
    }
    w.ok = mp4.Close(w.error);
    return w;
}

struct LiftWriteLimit
{
    ~LiftWriteLimit() { KxLocalStore::SetWriteLimitForTest(-1); }
};
}  // namespace

// Written behind, by the file's own thread, the file holds the same bytes as written frame by
// frame, whatever the buffer's size; a write that fails there is told by a later Write or Close.
TEST(Mp4File, WrittenBehindHoldsTheSameBytesAndTellsAFailedWrite)
{
    Encoded e = Encode("ultrafast", "baseline", 60);
    ASSERT_EQ(e.frames.size(), 60u);
    const std::string folder = KestrelTest::ProgramDir() + "/behind/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteFile(folder + "direct.mp4", e, 0).ok);
    const std::string direct = KestrelTest::ReadFile(folder + "direct.mp4");
    ASSERT_GT(direct.size(), 1000u);
    for (const size_t behind : {size_t(512), size_t(4096), size_t(1) << 20})
    {
        SCOPED_TRACE(behind);
        const std::string path = folder + "behind_" + std::to_string(behind) + ".mp4";
        const Written w = WriteFile(path, e, behind);
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_TRUE(KestrelTest::ReadFile(path) == direct);
        EXPECT_EQ(ReadBack(path).decoded, 60);
    }

    // The disk fills after half the file.
    LiftWriteLimit lift;
    for (const size_t behind : {size_t(0), size_t(512), size_t(1) << 20})
    {
        SCOPED_TRACE(behind);
        KxLocalStore::SetWriteLimitForTest(int64_t(direct.size() / 2));
        const Written w = WriteFile(folder + "full.mp4", e, behind);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.error, ENOSPC);
    }
}

namespace {
// The top-level boxes of an MP4 file, by type; a box that is cut or cannot be a box ends the walk
// with walked false.
struct Boxes
{
    bool walked = false;
    std::map<std::string, int> count;
};
Boxes WalkBoxes(const std::string& bytes)
{
    Boxes b;
    size_t pos = 0;
    while (pos + 8 <= bytes.size())
    {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + pos;
        const uint32_t size = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        if (size < 8 || size > bytes.size() - pos)
        {
            return b;
        }
        ++b.count[std::string(bytes, pos + 4, 4)];
        pos += size;
    }
    b.walked = pos == bytes.size();
    return b;
}
}  // namespace

// Fragments whose boxes fall across the ends of the write-behind buffers: every box's size is
// filled in, whatever the buffer's size, and the file holds what it holds written frame by frame.
TEST(Mp4File, FragmentsAcrossTheWriteBehindBuffersStayWhole)
{
    Encoded e = Encode("ultrafast", "baseline", 10);
    ASSERT_FALSE(e.frames.empty());
    // After the real key frame, tiny frames (a few bytes each, a key every 50), so that the
    // fragments' boxes take much of the file and lie across many buffer ends.
    Encoded many;
    many.frames.push_back(e.frames[0]);
    many.key.push_back(true);
    for (int i = 1; i < 60000; ++i)
    {
        many.frames.push_back({0, 0, 0, 1, 0x41, uint8_t(i), uint8_t(i >> 8), 0x80});
        many.key.push_back(i % 50 == 0);
    }
    const std::string folder = KestrelTest::ProgramDir() + "/across/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteFile(folder + "direct.mp4", many, 0).ok);
    const std::string direct = KestrelTest::ReadFile(folder + "direct.mp4");
    const Boxes directBoxes = WalkBoxes(direct);
    EXPECT_TRUE(directBoxes.walked);
    EXPECT_EQ(directBoxes.count.count("moof") ? directBoxes.count.at("moof") : 0, 1200);
    ASSERT_GT(direct.size(), size_t(8) << 16);
    for (const size_t behind : {size_t(64) << 10, size_t(100000), size_t(1) << 20})
    {
        SCOPED_TRACE(behind);
        const std::string path = folder + "behind_" + std::to_string(behind) + ".mp4";
        const Written w = WriteFile(path, many, behind);
        ASSERT_TRUE(w.ok) << w.error;
        const std::string bytes = KestrelTest::ReadFile(path);
        EXPECT_TRUE(WalkBoxes(bytes).walked);
        EXPECT_TRUE(bytes == direct);
    }
    std::filesystem::remove_all(folder);
}

// Frames handed over with the lengths of their NAL units already in place give the file the same
// bytes as the same frames with start codes of either length.
TEST(Mp4File, FramesGivenWithLengthsMakeTheSameFile)
{
    const std::string folder = KestrelTest::ProgramDir() + "/prefixed/";
    std::filesystem::create_directories(folder);
    for (const bool shortCodes : {false, true})
    {
        SCOPED_TRACE(shortCodes ? "3-byte start codes" : "4-byte start codes");
        Encoded e = Encode("veryfast", "high", 40);
        ASSERT_EQ(e.frames.size(), 40u);
        if (shortCodes)
        {
            ShortenStartCodes(e);
        }
        e.frames[7].assign(10, 0xAB);  // no NAL unit in it: left out either way
        ASSERT_TRUE(WriteFile(folder + "annexb.mp4", e, 4096).ok);
        ASSERT_TRUE(WriteFile(folder + "prefixed.mp4", e, 4096, true).ok);
        const std::string annexB = KestrelTest::ReadFile(folder + "annexb.mp4");
        ASSERT_GT(annexB.size(), 1000u);
        EXPECT_TRUE(KestrelTest::ReadFile(folder + "prefixed.mp4") == annexB);
        const Read r = ReadBack(folder + "prefixed.mp4");
        EXPECT_TRUE(r.avcRecord);
        EXPECT_EQ(r.decoded, 39);
    }
}
