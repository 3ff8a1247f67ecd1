// Live decode and delivery: N camera-like streams fed in real time into N players, each playing
// into a sink that a display-rate thread reads (the raster path draws an RGB picture at the sink's
// size, a GPU surface takes the YUV planes), against decoding the same streams with libavcodec
// alone (one thread each, the same arrival pattern). Every figure is printed beside its goal.
//
// bench_playkit --scalers: the player's scaler and converter against libyuv and libswscale.
// bench_playkit [--suite] [--case 720p|d1|cif|1080p|4mp|720p-h265|1080p-h265|4mp-h265|720p-2m|d1-sub|cif-sub|hd64]
//               [--streams N] [--width W --height H] [--kbps K] [--codec h264|h265]
//               [--file PATH] [--test-picture] [--seconds N] [--rounds N] [--sink WxH] [--refresh HZ]
//               [--no-display-callback] [--yuv-sinks] [--no-audio] [--no-fail]
// --suite runs the raster and YUV goals at 16 x 720p, 16 x D1 and 64 x CIF, the larger main streams
// and H.265, the raster goal on the live view benchmark's camera-like streams, and the display
// thread's budget at 64 HD panes. The players and libavcodec alone take
// turns (--rounds, of --seconds in all each); CPU time is counted, so the figures hold on a busy
// machine as long as it has cores to spare. Exits 1 when a goal is missed.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchVerdicts.h"
#include "CameraStream.h"
#include "CpuFigures.h"
#include "ScalerCompare.h"
#include "MediaLoop.h"
#include "PlayKit.h"
#include "PlayKitSink.h"

extern "C"
{
#include <libavcodec/avcodec.h>
}

namespace {
typedef std::chrono::steady_clock Clock;
using KxBench::CCameraLoop;

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
    {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

const char* Mark(bool ok)
{
    return ok ? "met" : "MISSED";
}

class CBenchSink : public PlayKit::IVideoSink
{
public:
    void AttachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_feed = feed;
        if (rgbW > 0)
        {
            feed->SetRgbSize(rgbW, rgbH);  // a raster surface: pictures come scaled to its size
        }
    }
    void DetachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_feed == feed)
        {
            m_feed.reset();
        }
    }
    PlayKit::FeedPtr Feed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_feed;
    }

    PlayKit::CScaler scaler;
    std::vector<uint8_t> rgb;    // the surface's image
    PlayKit::RgbImagePtr shown;  // or the image it paints
    int rgbW = 0;                // raster surfaces: their size
    int rgbH = 0;

private:
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
};

void DisplayCallback(int, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

struct RunSpec
{
    std::string title;
    int streams = 16;
    int sinkW = 480;
    int sinkH = 270;
    int refresh = 50;
    int seconds = 12;
    bool yuv = false;
    bool displayCallback = true;
    bool audio = true;
    bool budget = false;  // judge the display thread's budget (and no picture lost to it)
    int rounds = 3;
};

struct RunResult
{
    double ratio = 0;
    double playerMs = 0;
    double plainMs = 0;
    long expected = 0;
    uint64_t published = 0;
    long delivered = 0;
    uint64_t lost = 0;
    uint64_t lostToDisplay = 0;  // after a tick whose own work took more than half a period
    uint64_t lostHeldUp = 0;     // the display thread came late without such work: the machine's load
    uint64_t lostBursts = 0;     // two pictures of a stream within one refresh period
    long refused = 0;
    double latencyP50 = 0;
    double latencyP99 = 0;
    double displayP50 = 0;  // CPU milliseconds of the display thread per tick
    double displayP99 = 0;
    double displayMax = 0;
    double displayWallP99 = 0;  // the same in wall time, preemption included
    double displayCore = 0;     // share of one core
    double memoryGrowth = 0;
    double machineCores = 0;  // cores the whole process used
    double ratioGoal = 1.3;
    bool ok = false;
};

// Ratio goals, and the display thread's budget at 64 panes: at most half of each refresh period of
// CPU work, and no picture lost to that work.
constexpr double kRasterGoal = 1.3;
constexpr double kYuvGoal = 1.2;

// Decodes `frames` pictures of the loop with libavcodec, one thread per stream, each frame at its
// due time as it would arrive from a device (so that both phases see the same arrival pattern,
// caches and clock speeds). Returns the CPU seconds of those threads; pictures counts the pictures.
double PlainDecode(const CCameraLoop& loop, int streams, int frames, long& pictures)
{
    const int rate = std::max(1, loop.Info().frameRateNum / std::max<int>(1, loop.Info().frameRateDen));
    const auto period = std::chrono::microseconds(1000000 / rate);
    const AVCodecID id = loop.Info().videoCodec == KxStream::kVideoH265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    std::atomic<long> decoded{0};
    std::mutex mutex;
    double cpu = 0;
    std::vector<std::thread> threads;
    for (int s = 0; s < streams; ++s)
    {
        threads.emplace_back([&, s] {
            const double cpu0 = KestrelBench::ThreadCpuSeconds();
            const auto first = start + period * s / streams;
            const AVCodec* codec = avcodec_find_decoder(id);
            AVCodecContext* ctx = avcodec_alloc_context3(codec);
            ctx->thread_count = 1;
            ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
            avcodec_open2(ctx, codec, nullptr);
            AVPacket* pkt = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            std::vector<uint8_t> data;
            long count = 0;
            for (int i = 0; i < frames; ++i)
            {
                std::this_thread::sleep_until(first + period * i);
                const size_t size = loop.PayloadSize(size_t(i));
                data.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
                std::memcpy(data.data(), loop.Payload(size_t(i)), size);
                std::memset(data.data() + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
                pkt->data = data.data();
                pkt->size = int(size);
                if (avcodec_send_packet(ctx, pkt) == 0)
                {
                    while (avcodec_receive_frame(ctx, frame) == 0)
                    {
                        ++count;
                        av_frame_unref(frame);
                    }
                }
            }
            decoded += count;
            av_frame_free(&frame);
            av_packet_free(&pkt);
            avcodec_free_context(&ctx);
            std::lock_guard<std::mutex> lock(mutex);
            cpu += KestrelBench::ThreadCpuSeconds() - cpu0;
        });
    }
    for (auto& t : threads)
    {
        t.join();
    }
    pictures += decoded.load();
    return cpu;
}

KxStream::FrameTime DeviceTime(std::time_t seconds)
{
    std::tm tm = {};
    localtime_r(&seconds, &tm);
    KxStream::FrameTime t;
    t.year = uint16_t(tm.tm_year + 1900);
    t.month = uint8_t(tm.tm_mon + 1);
    t.day = uint8_t(tm.tm_mday);
    t.hour = uint8_t(tm.tm_hour);
    t.minute = uint8_t(tm.tm_min);
    t.second = uint8_t(tm.tm_sec);
    return t;
}

// Sends one stream as a camera does: each video frame at its due time and, with audio, a G.711
// packet of 40 ms every 40 ms half-way between video frames; each packet is one block, as the
// device SDK hands them over.
void Feed(const CCameraLoop& loop, int port, bool audio, Clock::time_point start, Clock::time_point end,
          std::atomic<bool>& running, std::atomic<long>& refused)
{
    const int rate = std::max(1, loop.Info().frameRateNum / std::max<int>(1, loop.Info().frameRateDen));
    const auto period = std::chrono::microseconds(1000000 / rate);
    const auto audioPeriod = std::chrono::milliseconds(40);
    const std::vector<uint8_t> silence(320, 0xFF);
    uint8_t audioHeader[KxStream::kPacketHeaderSize];
    {
        KxStream::PacketInfo info;
        info.type = KxStream::kPacketAudio;
        info.duration = 40;
        KxStream::BuildPacketHeader(info, uint32_t(silence.size()), KxStream::Crc32(silence.data(), silence.size()),
                                    audioHeader);
    }
    std::vector<uint8_t> block;
    std::time_t second = -1;
    KxStream::FrameTime time;
    uint32_t number = 1;
    uint64_t frame = 0;
    uint64_t sound = 0;
    while (running)
    {
        const auto videoDue = start + period * frame;
        const auto audioDue = start + period / 2 + audioPeriod * sound;
        const bool isVideo = !audio || videoDue <= audioDue;
        const auto due = isVideo ? videoDue : audioDue;
        if (due >= end)
        {
            break;
        }
        std::this_thread::sleep_until(due);
        if (std::time(nullptr) != second)
        {
            second = std::time(nullptr);
            time = DeviceTime(second);  // broken down once a second, as a device does
        }
        block.clear();
        if (isVideo)
        {
            const CCameraLoop::Frame& f = loop.FrameAt(size_t(frame));
            block.insert(block.end(), f.packet.begin(), f.packet.end());
            KxStream::PatchPacketHeader(block.data(), number++, frame * 1000 / uint64_t(rate), time);
            ++frame;
        }
        else
        {
            block.insert(block.end(), audioHeader, audioHeader + sizeof(audioHeader));
            block.insert(block.end(), silence.begin(), silence.end());
            KxStream::PatchPacketHeader(block.data(), number++, sound * 40, time);
            ++sound;
        }
        if (!PlayKit_InputData(port, block.data(), uint32_t(block.size())))
        {
            ++refused;  // a live pane drops the block
        }
    }
}

RunResult Run(const CCameraLoop& loop, const RunSpec& spec)
{
    RunResult r;
    r.ratioGoal = spec.yuv ? kYuvGoal : kRasterGoal;
    const KxStream::StreamInfo& info = loop.Info();
    const int rate = std::max(1, info.frameRateNum / std::max<int>(1, info.frameRateDen));
    std::printf(
        "\n== %s: %d x %dx%d %s (%.0f kbit/s as encoded), %d fps, %d s in %d rounds, %s sinks of %dx%d at %d "
        "Hz, display callback %s, audio %s\n",
        spec.title.c_str(), spec.streams, info.width, info.height,
        info.videoCodec == KxStream::kVideoH265 ? "H.265" : "H.264", loop.Kbps(), rate, spec.seconds, spec.rounds,
        spec.yuv ? "YUV (GPU surface)" : "RGB (raster)", spec.sinkW, spec.sinkH, spec.refresh,
        spec.displayCallback ? "on" : "off", spec.audio ? "on" : "off");
    std::fflush(stdout);

    KxStream::StreamInfo withAudio = info;
    if (spec.audio)
    {
        withAudio.audioCodec = KxStream::kAudioG711U;
        withAudio.audioChannels = 1;
        withAudio.audioBits = 16;
        withAudio.audioSampleRate = 8000;
    }
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(withAudio, header);

    const size_t n = size_t(spec.streams);
    std::vector<int> ports(n, -1);
    std::vector<CBenchSink> sinks(n);
    for (size_t s = 0; s < n; ++s)
    {
        void* window = reinterpret_cast<void*>(uintptr_t(0x1000 + s));
        PlayKit::RegisterVideoSink(window, &sinks[s]);
        sinks[s].rgb.resize(size_t(spec.sinkW) * spec.sinkH * 4);
        if (!spec.yuv)
        {
            sinks[s].rgbW = spec.sinkW;
            sinks[s].rgbH = spec.sinkH;
        }
        if (!PlayKit_GetPort(&ports[s]) || !PlayKit_SetStreamOpenMode(ports[s], PLAYKIT_STREAM_REALTIME) ||
            (spec.displayCallback && !PlayKit_SetDisplayCallBack(ports[s], DisplayCallback)) ||
            !PlayKit_OpenStream(ports[s], header, sizeof(header), 2097152) || !PlayKit_SetDisplayBuf(ports[s], 5) ||
            !PlayKit_Play(ports[s], window))
        {
            std::fprintf(stderr, "player setup failed: %d\n", PlayKit_GetLastError(ports[s]));
            std::exit(1);
        }
    }

    // Rounds of the players' phase and libavcodec's phase in turn, so that both meet the same load
    // of the machine; the players stay open between their phases.
    const int rounds = std::max(1, spec.rounds);
    const auto phase = std::chrono::milliseconds(spec.seconds * 1000 / rounds);
    const int phaseFrames = int(phase.count() * rate / 1000);
    std::atomic<long> refused{0};
    std::vector<double> latencies;
    latencies.reserve(n * size_t(spec.seconds) * size_t(rate) + 1024);
    std::vector<double> busy;  // CPU per tick
    std::vector<double> busyWall;
    busy.reserve(size_t(spec.seconds) * size_t(spec.refresh) + 64);
    busyWall.reserve(busy.capacity());
    bool overran = false;  // the last tick's own work took more than half a period
    double displayCpu = 0;
    double displaySeconds = 0;
    double playerCpu = 0;
    double plainCpu = 0;
    long plainPictures = 0;
    double rssFirst = 0;
    double rssLast = 0;
    uint64_t dropsSeen = 0;
    const auto tick = std::chrono::microseconds(1000000 / spec.refresh);
    for (int round = 0; round < rounds; ++round)
    {
        std::atomic<bool> running{true};
        const double cpu0 = KestrelBench::SelfCpuSeconds();
        const auto start = Clock::now() + std::chrono::milliseconds(100);
        const auto end = start + phase;
        std::vector<std::thread> feeders;
        for (size_t s = 0; s < n; ++s)
        {
            const auto first = start + std::chrono::microseconds(1000000 / rate) * int(s) / spec.streams;
            feeders.emplace_back([&, s, first] { Feed(loop, ports[s], spec.audio, first, end, running, refused); });
        }
        // The display-rate thread: takes the newest picture of every sink and draws it.
        auto nextTick = start;
        while (Clock::now() < end + std::chrono::milliseconds(300))
        {
            nextTick += tick;
            std::this_thread::sleep_until(nextTick);
            const auto t0 = Clock::now();
            const bool late = t0 - nextTick > tick / 2;
            const double c0 = KestrelBench::ThreadCpuSeconds();
            uint64_t drops = 0;
            for (auto& sink : sinks)
            {
                PlayKit::FeedPtr feed = sink.Feed();
                PlayKit::PicturePtr picture = feed ? feed->TakeNewest() : nullptr;
                drops += feed ? feed->Dropped() : 0;
                if (!picture)
                {
                    continue;
                }
                if (spec.yuv)
                {
                    // A GPU surface uploads the planes; here only the first row of each is touched.
                    volatile uint8_t touch = picture->Plane(0)[0] ^ picture->Plane(1)[0] ^ picture->Plane(2)[0];
                    (void)touch;
                }
                else if (picture->Rgb() && picture->Rgb()->Width() == spec.sinkW &&
                         picture->Rgb()->Height() == spec.sinkH)
                {
                    // A raster surface keeps the picture's RGB image (not the picture) until the
                    // next and paints it into the window's backing store: that blit is the tick's
                    // work for this pane.
                    sink.shown = picture->Rgb();
                    const PlayKit::CRgbImage& image = *sink.shown;
                    const size_t row = size_t(image.Width()) * 4;
                    for (int y = 0; y < image.Height(); ++y)
                    {
                        std::memcpy(sink.rgb.data() + row * size_t(y),
                                    image.Data() + size_t(image.Stride()) * size_t(y), row);
                    }
                }
                else
                {
                    sink.scaler.ToRgb32(*picture, spec.sinkW, spec.sinkH, sink.rgb.data(), spec.sinkW * 4);
                }
                latencies.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - picture->Arrival()).count());
                ++r.delivered;
            }
            const double work = KestrelBench::ThreadCpuSeconds() - c0;
            displayCpu += work;
            // Pictures replaced since the last tick: the display thread's when it came late after
            // work of its own, the machine's when it came late without; else two pictures of a
            // stream came within one refresh period (one that took long to decode, a key frame, or
            // decoding held up by the machine).
            (late ? (overran ? r.lostToDisplay : r.lostHeldUp) : r.lostBursts) += drops - dropsSeen;
            dropsSeen = drops;
            overran = work > 0.5 / spec.refresh;
            if (t0 >= start + std::chrono::seconds(1) && t0 < end)
            {
                busy.push_back(work * 1000);
                busyWall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
        }
        running = false;
        for (auto& t : feeders)
        {
            t.join();
        }
        playerCpu += KestrelBench::SelfCpuSeconds() - cpu0;
        displaySeconds += std::chrono::duration<double>(Clock::now() - start).count();
        // Growth is judged from the second round on: the first phase of libavcodec alone comes
        // after the first sample and fills the allocator's arenas of its threads.
        rssLast = ResidentMiB();
        rssFirst = round == std::min(1, rounds - 1) ? rssLast : rssFirst;
        plainCpu += PlainDecode(loop, spec.streams, phaseFrames, plainPictures);
    }
    for (auto& sink : sinks)
    {
        if (PlayKit::FeedPtr feed = sink.Feed())
        {
            r.published += feed->Published();
            r.lost += feed->Dropped();
        }
        sink.shown.reset();
    }
    for (size_t s = 0; s < n; ++s)
    {
        PlayKit_Stop(ports[s]);
        PlayKit_CloseStream(ports[s]);
        PlayKit_FreePort(ports[s]);
        PlayKit::UnregisterVideoSink(reinterpret_cast<void*>(uintptr_t(0x1000 + s)));
    }
    const double cpu = playerCpu;
    const double player = cpu / double(std::max(1L, r.delivered));
    const double plain = plainCpu / double(std::max(1L, plainPictures));
    r.expected = long(spec.streams) * rounds * phaseFrames;
    r.refused = refused.load();
    r.playerMs = player * 1000;
    r.plainMs = plain * 1000;
    r.ratio = player / plain;
    r.latencyP50 = Percentile(latencies, 0.5);
    r.latencyP99 = Percentile(latencies, 0.99);
    r.displayP50 = Percentile(busy, 0.5);
    r.displayP99 = Percentile(busy, 0.99);
    r.displayMax = busy.empty() ? 0 : *std::max_element(busy.begin(), busy.end());
    r.displayWallP99 = Percentile(busyWall, 0.99);
    r.displayCore = displayCpu / std::max(0.1, displaySeconds) * 100;
    r.memoryGrowth = rssLast - rssFirst;
    r.machineCores = cpu / std::max(0.1, displaySeconds);
    const double periodMs = 1000.0 / spec.refresh;
    const bool ratioOk = r.ratio <= r.ratioGoal;
    const bool budgetOk = r.lostToDisplay == 0 && r.displayP99 <= periodMs / 2;
    r.ok = spec.budget ? budgetOk : ratioOk;

    std::printf(
        "pictures: expected %ld, published %llu, delivered to sinks %ld, blocks refused %ld; lost at the sinks "
        "%llu: %llu to the display thread's work%s, %llu while the machine held it up, %llu two within one "
        "refresh period (a picture decoded late)\n",
        r.expected, static_cast<unsigned long long>(r.published), r.delivered, r.refused,
        static_cast<unsigned long long>(r.lost), static_cast<unsigned long long>(r.lostToDisplay),
        spec.budget ? " (goal 0)" : "", static_cast<unsigned long long>(r.lostHeldUp),
        static_cast<unsigned long long>(r.lostBursts));
    std::printf("CPU per delivered picture: player %.3f ms, libavcodec alone %.3f ms; ratio %.2f (goal <= %.1f) %s\n",
                r.playerMs, r.plainMs, r.ratio, r.ratioGoal, spec.budget ? "" : Mark(ratioOk));
    std::printf(
        "display thread: CPU per tick median %.2f ms, 99th percentile %.2f ms, worst %.2f ms of %.0f ms "
        "(budget: 99th percentile <= %.0f ms, no picture lost to its work) %s; %.1f%% of one core; "
        "99th percentile in wall time %.2f ms\n",
        r.displayP50, r.displayP99, r.displayMax, periodMs, periodMs / 2, spec.budget ? Mark(budgetOk) : "",
        r.displayCore, r.displayWallP99);
    std::printf(
        "players: %.2f cores; latency arrival to sink: median %.1f ms (goal 50), 99th percentile %.1f ms "
        "(goal 150); resident memory from the second round's end to the last's %+.1f MiB\n",
        r.machineCores, r.latencyP50, r.latencyP99, r.memoryGrowth);
    std::fflush(stdout);
    return r;
}

struct Case
{
    const char* name;
    uint16_t width;
    uint16_t height;
    uint32_t kbps;
    uint16_t codec;
    int streams;
    int sinkW;  // a 1920x1080 screen split into the panes
    int sinkH;
    bool budget;
};

// Main streams as cameras send them (720p and D1 at 2-4 Mbit/s, 1080p and 4 MP at 4-8 Mbit/s), CIF
// sub streams, H.265 main streams; the live view benchmark's camera-like streams (720p at 2 Mbit/s,
// D1 and CIF sub streams at 512 and 384 kbit/s, the scene's sensor noise at a low bitrate); hd64 is
// the display thread's budget at 64 HD panes.
const Case kCases[] = {
    {"720p", 1280, 720, 3000, KxStream::kVideoH264, 16, 480, 270, false},
    {"d1", 704, 576, 2700, KxStream::kVideoH264, 16, 480, 270, false},
    {"cif", 352, 288, 512, KxStream::kVideoH264, 64, 240, 135, false},
    {"1080p", 1920, 1080, 6000, KxStream::kVideoH264, 9, 640, 360, false},
    {"4mp", 2560, 1440, 8000, KxStream::kVideoH264, 4, 960, 540, false},
    {"720p-h265", 1280, 720, 2000, KxStream::kVideoH265, 16, 480, 270, false},
    {"1080p-h265", 1920, 1080, 4000, KxStream::kVideoH265, 9, 640, 360, false},
    {"4mp-h265", 2560, 1440, 6000, KxStream::kVideoH265, 4, 960, 540, false},
    {"720p-2m", 1280, 720, 2000, KxStream::kVideoH264, 16, 480, 270, false},
    {"d1-sub", 704, 576, 512, KxStream::kVideoH264, 16, 480, 270, false},
    {"cif-sub", 352, 288, 384, KxStream::kVideoH264, 64, 240, 135, false},
    {"hd64", 1280, 720, 3000, KxStream::kVideoH264, 64, 240, 135, true},
};

const Case* FindCase(const std::string& name)
{
    for (const Case& c : kCases)
    {
        if (name == c.name)
        {
            return &c;
        }
    }
    return nullptr;
}

std::unique_ptr<CCameraLoop> TestPictureLoop(uint16_t width, uint16_t height, std::string& error)
{
    KxDevsim::LoopSpec spec;
    spec.name = "BENCH";
    spec.width = width;
    spec.height = height;
    spec.frameRate = 25;
    auto loop = KxDevsim::CMediaLibrary::Instance().Get(spec, &error);
    if (!loop)
    {
        return nullptr;
    }
    KxStream::StreamInfo info;
    KxStream::ParseStreamHeader(loop->Header(), KxStream::kStreamHeaderSize, info);
    std::vector<std::pair<std::vector<uint8_t>, bool>> frames;
    for (size_t i = 0; i < loop->FrameCount(); ++i)
    {
        const auto& f = loop->FrameAt(i);
        frames.emplace_back(std::vector<uint8_t>(f.packet.begin() + KxStream::kPacketHeaderSize, f.packet.end()),
                            f.key);
    }
    return CCameraLoop::FromFrames(info, frames, std::string("emulator test picture (") + loop->EncoderName() + ")");
}

std::string Title(const Case& c)
{
    char text[128];
    std::snprintf(text, sizeof(text), "%d x %s %s %.1f Mbit/s%s", c.streams, c.budget ? "720p" : c.name,
                  c.codec == KxStream::kVideoH265 ? "H.265" : "H.264", c.kbps / 1000.0,
                  c.budget ? ", display budget" : "");
    return text;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    bool suite = false;
    bool scalers = false;
    std::string caseName = "720p";
    std::string file;
    bool testPicture = false;
    int streams = 0;
    int width = 0;
    int height = 0;
    int kbps = 0;
    int codec = 0;
    int sinkW = 0;
    int sinkH = 0;
    RunSpec base;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--suite")
            suite = true;
        else if (a == "--scalers")
            scalers = true;
        else if (a == "--case" && i + 1 < argc)
            caseName = argv[++i];
        else if (a == "--file" && i + 1 < argc)
            file = argv[++i];
        else if (a == "--test-picture")
            testPicture = true;
        else if (a == "--streams")
            streams = next();
        else if (a == "--width")
            width = next();
        else if (a == "--height")
            height = next();
        else if (a == "--kbps")
            kbps = next();
        else if (a == "--codec" && i + 1 < argc)
        {
            const std::string c = argv[++i];
            codec = c == "h265" ? KxStream::kVideoH265 : c == "h264" ? KxStream::kVideoH264 : -1;
        }
        else if (a == "--seconds")
            base.seconds = next();
        else if (a == "--rounds")
            base.rounds = next();
        else if (a == "--refresh")
            base.refresh = next();
        else if (a == "--sink" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &sinkW, &sinkH);
        else if (a == "--no-display-callback")
            base.displayCallback = false;
        else if (a == "--yuv-sinks")
            base.yuv = true;
        else if (a == "--no-audio")
            base.audio = false;
        else
        {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (scalers)
    {
        if (!KestrelBench::CompareScalers())
        {
            return 2;
        }
        return KestrelBench::Verdicts().ExitCode();
    }
    if (streams < 0 || streams > PLAYKIT_MAX_PORT || base.seconds < 1 || base.refresh < 1 || codec < 0 ||
        base.rounds < 1 || base.rounds > base.seconds || (sinkW | sinkH) < 0 || (!suite && !FindCase(caseName)))
    {
        std::fprintf(stderr, "bad arguments\n");
        return 2;
    }

    unsigned cores = std::thread::hardware_concurrency();
    double load[3] = {0, 0, 0};
    if (std::FILE* f = std::fopen("/proc/loadavg", "r"))
    {
        if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3)
        {
            load[0] = load[1] = load[2] = 0;
        }
        std::fclose(f);
    }
    std::printf(
        "machine: %u cores, load average %.2f %.2f %.2f at start; CPU time is measured, so other load "
        "changes the figures little\n",
        cores, load[0], load[1], load[2]);

    struct Row
    {
        std::string title;
        bool yuv;
        RunResult result;
        bool budget;
    };
    std::vector<Row> rows;
    auto runCase = [&](const Case& c, bool yuv) -> bool {
        RunSpec spec = base;
        spec.yuv = yuv;
        spec.budget = c.budget;
        spec.streams = streams ? streams : c.streams;
        spec.sinkW = sinkW ? sinkW : c.sinkW;
        spec.sinkH = sinkH ? sinkH : c.sinkH;
        Case shown = c;
        shown.streams = spec.streams;
        std::string error;
        std::unique_ptr<CCameraLoop> loop;
        if (!file.empty())
        {
            loop = CCameraLoop::ReadFile(file, 8, &error);
        }
        else if (testPicture)
        {
            loop = TestPictureLoop(uint16_t(width ? width : c.width), uint16_t(height ? height : c.height), error);
        }
        else
        {
            KxBench::CameraSpec cam;
            cam.width = uint16_t(width ? width : c.width);
            cam.height = uint16_t(height ? height : c.height);
            cam.kbps = uint32_t(kbps ? kbps : int(c.kbps));
            cam.codec = uint16_t(codec ? codec : c.codec);
            shown.kbps = cam.kbps;
            shown.codec = cam.codec;
            loop = CCameraLoop::Encode(cam, &error);
        }
        if (!loop)
        {
            std::printf("\n== %s: skipped (%s)\n", Title(shown).c_str(), error.c_str());
            return false;
        }
        spec.title =
            (!file.empty() || testPicture) ? std::to_string(spec.streams) + " x " + loop->Source() : Title(shown);
        std::printf("\n(stream: %s, %zu frames)", loop->Source().c_str(), loop->FrameCount());
        rows.push_back(Row{spec.title, yuv, Run(*loop, spec), c.budget});
        return true;
    };

    if (suite)
    {
        for (const char* name :
             {"720p", "d1", "cif", "1080p", "4mp", "720p-h265", "1080p-h265", "720p-2m", "d1-sub", "cif-sub"})
        {
            runCase(*FindCase(name), false);
        }
        for (const char* name : {"720p", "d1", "cif"})
        {
            runCase(*FindCase(name), true);
        }
        runCase(*FindCase("hd64"), false);
    }
    else if (!runCase(*FindCase(caseName), base.yuv))
    {
        return 1;
    }

    std::printf("\n%-42s %-7s %7s %6s %9s %9s %6s  %s\n", "case", "sinks", "ratio", "goal", "player ms", "alone ms",
                "lost", "result");
    for (const Row& row : rows)
    {
        const RunResult& r = row.result;
        char judged[128];
        if (row.budget)
        {
            std::snprintf(judged, sizeof(judged), "display CPU p99 %.2f ms (<= %.0f), lost to it %llu (0): %s",
                          r.displayP99, 500.0 / base.refresh, static_cast<unsigned long long>(r.lostToDisplay),
                          Mark(r.ok));
        }
        else
        {
            std::snprintf(judged, sizeof(judged), "%s", Mark(r.ok));
        }
        std::printf("%-42s %-7s %7.2f %6.1f %9.3f %9.3f %6llu  %s\n", row.title.c_str(), row.yuv ? "YUV" : "raster",
                    r.ratio, r.ratioGoal, r.playerMs, r.plainMs, static_cast<unsigned long long>(r.lost), judged);
    }
    for (const Row& row : rows)
    {
        KestrelBench::Judge(row.result.ok);
    }
    return KestrelBench::Verdicts().ExitCode();
}
