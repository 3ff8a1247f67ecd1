// Live decode and delivery: N streams fed in real time into N players, each playing into a sink
// that a display-rate thread reads and scales to its size (the raster path), against decoding the
// same streams with libavcodec alone (one thread each).
//
// bench_playkit [--streams 16] [--width 1280] [--height 720] [--seconds 30] [--sink 480x270]
//               [--refresh 50] [--no-display-callback] [--yuv-sinks]

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LiveSource.h"
#include "MediaLoop.h"
#include "PlayKit.h"
#include "PlayKitSink.h"

extern "C"
{
#include <libavcodec/avcodec.h>
}

namespace {
typedef std::chrono::steady_clock Clock;

double CpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

class CBenchSink : public PlayKit::IVideoSink
{
public:
    void AttachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_feed = feed;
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
    std::vector<uint8_t> rgb;

private:
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
};

void DisplayCallback(int, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

// CPU seconds per picture of decoding `frames` pictures of the loop with libavcodec, one thread per
// stream, each frame at its due time as it would arrive from a device (so that both runs see the
// same arrival pattern, caches and clock speeds).
double PlainDecodeCpuPerPicture(const KxDevsim::CEncodedLoop& loop, int streams, int frames)
{
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    std::atomic<long> decoded{0};
    std::vector<std::thread> threads;
    for (int s = 0; s < streams; ++s)
    {
        threads.emplace_back([&, s] {
            const auto first = start + std::chrono::milliseconds(s * 40 / streams);
            const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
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
                std::this_thread::sleep_until(first + std::chrono::milliseconds(i * 40));
                const auto& f = loop.FrameAt(size_t(i));
                const size_t size = f.packet.size() - KxStream::kPacketHeaderSize;
                data.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
                std::memcpy(data.data(), f.packet.data() + KxStream::kPacketHeaderSize, size);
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
        });
    }
    for (auto& t : threads)
    {
        t.join();
    }
    return (CpuSeconds() - cpu0) / double(std::max(1L, decoded.load()));
}

double Percentile(std::vector<double>& v, double p)
{
    if (v.empty())
    {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}
}  // namespace

int main(int argc, char** argv)
{
    int streams = 16;
    int width = 1280;
    int height = 720;
    int seconds = 30;
    int sinkW = 480;
    int sinkH = 270;
    int refresh = 50;
    bool displayCallback = true;
    bool yuvSinks = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--streams")
            streams = next();
        else if (a == "--width")
            width = next();
        else if (a == "--height")
            height = next();
        else if (a == "--seconds")
            seconds = next();
        else if (a == "--refresh")
            refresh = next();
        else if (a == "--sink" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &sinkW, &sinkH);
        else if (a == "--no-display-callback")
            displayCallback = false;
        else if (a == "--yuv-sinks")
            yuvSinks = true;
        else
        {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (streams < 1 || streams > PLAYKIT_MAX_PORT || seconds < 1 || refresh < 1 || sinkW < 1 || sinkH < 1)
    {
        std::fprintf(stderr, "bad arguments\n");
        return 2;
    }

    KxDevsim::LoopSpec spec;
    spec.name = "BENCH";
    spec.width = uint16_t(width);
    spec.height = uint16_t(height);
    spec.frameRate = 25;
    std::string error;
    auto loop = KxDevsim::CMediaLibrary::Instance().Get(spec, &error);
    if (!loop)
    {
        std::fprintf(stderr, "no loop: %s\n", error.c_str());
        return 1;
    }
    std::printf(
        "%d streams of %dx%d at 25 fps for %d s into sinks of %dx%d read at %d Hz (encoder %s, display "
        "callback %s, %s sinks)\n",
        streams, width, height, seconds, sinkW, sinkH, refresh, loop->EncoderName(), displayCallback ? "on" : "off",
        yuvSinks ? "YUV (GPU surface)" : "RGB (raster)");

    std::vector<int> ports(size_t(streams), -1);
    std::vector<CBenchSink> sinks(static_cast<size_t>(streams));
    for (int s = 0; s < streams; ++s)
    {
        void* window = reinterpret_cast<void*>(uintptr_t(0x1000 + s));
        PlayKit::RegisterVideoSink(window, &sinks[size_t(s)]);
        sinks[size_t(s)].rgb.resize(size_t(sinkW) * sinkH * 4);
        if (!PlayKit_GetPort(&ports[size_t(s)]) || !PlayKit_SetStreamOpenMode(ports[size_t(s)], 0) ||
            (displayCallback && !PlayKit_SetDisplayCallBack(ports[size_t(s)], DisplayCallback)) ||
            !PlayKit_OpenStream(ports[size_t(s)], loop->Header(), 40, 2097152) ||
            !PlayKit_SetDisplayBuf(ports[size_t(s)], 5) || !PlayKit_Play(ports[size_t(s)], window))
        {
            std::fprintf(stderr, "player setup failed: %d\n", PlayKit_GetLastError(ports[size_t(s)]));
            return 1;
        }
    }

    std::atomic<bool> running{true};
    std::atomic<long> refused{0};
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    const auto end = start + std::chrono::seconds(seconds);

    // Feeders: one per stream, packets at their due times as a device would send them.
    std::vector<std::thread> feeders;
    for (int s = 0; s < streams; ++s)
    {
        feeders.emplace_back([&, s] {
            KxDevsim::CLiveSource source(loop, 1, false, start + std::chrono::milliseconds(s * 40 / streams));
            std::vector<uint8_t> block;
            while (running)
            {
                const auto due = source.Due();
                if (due >= end)
                {
                    break;
                }
                std::this_thread::sleep_until(due);
                KxDevsim::PacketRef p;
                source.Next(std::time(nullptr), p);
                block.clear();
                p.AppendTo(block);
                if (!PlayKit_InputData(ports[size_t(s)], block.data(), uint32_t(block.size())))
                {
                    ++refused;  // a live pane drops the block
                }
            }
        });
    }

    // The display-rate thread: takes the newest picture of every sink and scales it.
    std::vector<double> latencies;
    latencies.reserve(size_t(streams) * size_t(seconds) * 25 + 1024);
    long delivered = 0;
    double rssMin = 1e18;
    double rssMax = 0;
    double rssFirst = 0;
    double rssLast = 0;
    double rssMiddle = 0;  // growth after it tells a leak from warm-up (pools, arenas)
    const auto middle = start + std::chrono::seconds(seconds) / 2;
    auto nextSample = start + std::chrono::seconds(2);
    const auto tick = std::chrono::microseconds(1000000 / refresh);
    auto nextTick = start;
    while (Clock::now() < end + std::chrono::milliseconds(300))
    {
        nextTick += tick;
        std::this_thread::sleep_until(nextTick);
        for (auto& sink : sinks)
        {
            PlayKit::FeedPtr feed = sink.Feed();
            PlayKit::PicturePtr picture = feed ? feed->TakeNewest() : nullptr;
            if (!picture)
            {
                continue;
            }
            if (yuvSinks)
            {
                // A GPU surface uploads the planes; here only the first row of each is touched.
                volatile uint8_t touch = picture->Plane(0)[0] ^ picture->Plane(1)[0] ^ picture->Plane(2)[0];
                (void)touch;
            }
            else
            {
                sink.scaler.ToRgb32(*picture, sinkW, sinkH, sink.rgb.data(), sinkW * 4);
            }
            const auto now = Clock::now();
            latencies.push_back(std::chrono::duration<double, std::milli>(now - picture->Arrival()).count());
            ++delivered;
        }
        if (Clock::now() >= nextSample)
        {
            const double rss = ResidentMiB();
            if (rssFirst == 0)
            {
                rssFirst = rss;
            }
            rssLast = rss;
            if (rssMiddle == 0 && Clock::now() >= middle)
            {
                rssMiddle = rss;
            }
            rssMin = std::min(rssMin, rss);
            rssMax = std::max(rssMax, rss);
            nextSample += std::chrono::seconds(1);
        }
    }
    running = false;
    for (auto& t : feeders)
    {
        t.join();
    }
    const double cpu = CpuSeconds() - cpu0;

    uint64_t published = 0;
    uint64_t dropped = 0;
    for (auto& sink : sinks)
    {
        if (PlayKit::FeedPtr feed = sink.Feed())
        {
            published += feed->Published();
            dropped += feed->Dropped();
        }
    }
    for (int s = 0; s < streams; ++s)
    {
        PlayKit_Stop(ports[size_t(s)]);
        PlayKit_CloseStream(ports[size_t(s)]);
        PlayKit_FreePort(ports[size_t(s)]);
        PlayKit::UnregisterVideoSink(reinterpret_cast<void*>(uintptr_t(0x1000 + s)));
    }

    const double playerPerPicture = cpu / double(std::max(1L, delivered));
    const double plainPerPicture = PlainDecodeCpuPerPicture(*loop, streams, seconds * 25);
    const long expected = long(streams) * seconds * 25;
    std::printf(
        "pictures: expected %ld, decoded and published %llu, delivered to sinks %ld, lost at the sinks %llu, "
        "blocks refused %ld\n",
        expected, static_cast<unsigned long long>(published), delivered, static_cast<unsigned long long>(dropped),
        refused.load());
    std::printf(
        "CPU: player %.3f s in all, %.3f ms per delivered picture; libavcodec alone %.3f ms per picture; "
        "ratio %.2f (target <= 1.3)\n",
        cpu, playerPerPicture * 1000, plainPerPicture * 1000, playerPerPicture / plainPerPicture);
    std::printf("CPU share of the machine: %.1f%% of one core, %.1f%% of %u cores\n", cpu / seconds * 100,
                cpu / seconds * 100 / std::max(1u, std::thread::hardware_concurrency()),
                std::thread::hardware_concurrency());
    std::printf(
        "memory (resident, from 2 s on): first %.1f MiB, middle %.1f MiB, last %.1f MiB, min %.1f, max %.1f; "
        "second half %+.1f MiB\n",
        rssFirst, rssMiddle, rssLast, rssMin, rssMax, rssLast - rssMiddle);
    const double p50 = Percentile(latencies, 0.5);
    const double p99 = Percentile(latencies, 0.99);
    std::printf("latency arrival to sink: median %.1f ms (target 50), 99th percentile %.1f ms (target 150)\n", p50,
                p99);
    return 0;
}
