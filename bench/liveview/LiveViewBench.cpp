// The live view page against decoding alone. Cameras of kestrel-devsim (its own process, so that
// only the client's CPU is counted) play in the windows of a live view page: 16 cameras on their
// 1280 x 720 main streams (4 x 4), 16 on their 352 x 288 sub streams (4 x 4) and 64 on their sub
// streams (8 x 8), the automatic stream option choosing the sub stream. Each case runs on each
// drawing path in a process of its own (a process decides its path once): "client" is the client as
// it starts under Xvfb (the xcb platform; Mesa's renderer there is a software rasteriser, so the
// surfaces draw on the raster path), "gl" the same with OpenGL allowed on that rasteriser, "raster"
// the offscreen platform's raster surfaces. For each run, three phases, each beside libavcodec
// decoding the same streams alone (the emulator's encoder, the same pictures, one thread per stream
// at the streams' frame rate) on threads of its own at the same time, so that both meet the machine
// at one speed (a virtual machine's cores drift over a run); the phase's CPU is the process's less
// those threads':
//   - the page shown (decoding, delivery and drawing): the client's CPU, the pictures shown per
//     second in each window, and the X server's CPU over the same seconds;
//   - the page hidden (streams received and decoded, nothing drawn): the difference is the drawing
//     cost;
//   - the same streams received through the SDK and handed to a thread of their own alone (no
//     player, no decoding) beside the client at rest;
// and the ratio of the whole live view to decoding alone against the goal of at most 1.5 (every
// window at its full picture rate, none replaced before drawn), and of the hidden live view against
// at most 1.1. A goal is judged only where this machine lets a client reach it: the hidden view
// costs at least decoding alone and receiving and handing over alone (the player's input is a buffer
// that its own decoding thread drains), the shown view that and the player's conversion of
// each picture to the window's size (alone, warm, at the live view's pace); where that floor is
// above the goal, the figure is reported beside its floor. The parent prints one table of every run
// at the end. The client's path is judged, the others are reported; the exit status is 1 when a
// goal is missed or a run did not measure.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_liveview [--seconds N]
//       [--cases 16main,16sub,64sub] [--paths client,gl,raster] [--no-fail]

#include <semaphore.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchVerdicts.h"
#include "ClientPaths.h"
#include "DeviceMgr.h"
#include "CpuFigures.h"
#include "EmulatorProcess.h"
#include "KXNetSDK.h"
#include "MainViewMulit.h"
#include "MediaLoop.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "StillPicture.h"
#include "SurfaceMeasure.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "VideoSurface.h"

extern "C"
{
#include <libavcodec/avcodec.h>
}

namespace {
using Clock = std::chrono::steady_clock;
using namespace Kestrel;

constexpr double kGoal = 1.5;        // the shown live view against decoding alone
constexpr double kHiddenGoal = 1.1;  // the hidden live view against decoding alone
constexpr double kFullRate = 0.95;   // of the streams' picture rate, in the slowest window
constexpr int kChannelsPerDvr = 4;
constexpr int kFrameRate = 25;
constexpr const char* kPassword = "Bench12345";

struct Case
{
    const char* name;
    int cameras;
    bool sub;
    int width;
    int height;
    qKestrel::struSplitTypeData::SplitType layout;
};

const Case kCases[] = {
    {"16main", 16, false, 1280, 720, qKestrel::struSplitTypeData::SPLIT_4X4_16},
    {"16sub", 16, true, 352, 288, qKestrel::struSplitTypeData::SPLIT_4X4_16},
    {"64sub", 64, true, 352, 288, qKestrel::struSplitTypeData::SPLIT_8X8_64},
};

// The case a --cases entry names ("16" and "64" as before: 16 main streams, 64 sub streams).
const Case* FindCase(const std::string& name)
{
    const std::string full = name == "16" ? "16main" : name == "64" ? "64sub" : name;
    for (const Case& c : kCases)
    {
        if (full == c.name)
        {
            return &c;
        }
    }
    return nullptr;
}

std::string CameraName(int i)
{
    char name[16];
    std::snprintf(name, sizeof(name), "Cam %02d", i + 1);
    return name;
}

std::string DvrName(int d)
{
    return "BENCH-DVR-" + std::to_string(d);
}

std::string Devices(const Case& c, uint16_t controlPort)
{
    std::ostringstream out;
    out << "{\"control\":{\"port\":" << controlPort << "},\"devices\":[";
    for (int d = 0; d < c.cameras / kChannelsPerDvr; ++d)
    {
        out << (d ? "," : "") << "{\"name\":\"" << DvrName(d) << "\",\"type\":90,\"serial\":\"BENCH-" << d
            << "\",\"port\":0,\"users\":[{\"name\":\"admin\",\"password\":\"" << kPassword << "\"}],"
            << "\"analogChannels\":" << kChannelsPerDvr << ",\"startChannel\":1,\"channelNames\":[";
        for (int ch = 0; ch < kChannelsPerDvr; ++ch)
        {
            out << (ch ? "," : "") << "\"" << CameraName(d * kChannelsPerDvr + ch) << "\"";
        }
        out << "],\"mainStream\":{\"width\":1280,\"height\":720,\"frameRate\":" << kFrameRate << "},"
            << "\"subStream\":{\"width\":352,\"height\":288,\"frameRate\":" << kFrameRate << "},"
            << "\"lockAfterFailures\":0}";
    }
    out << "]}";
    return out.str();
}

using Loops = std::vector<std::shared_ptr<const KxDevsim::CEncodedLoop>>;

// Decodes `seconds` of each loop with libavcodec, one thread per stream, each frame at its due time
// (streams spread over one frame period); the CPU seconds of those threads.
double DecodeAlone(const Loops& loops, int seconds)
{
    const auto period = std::chrono::microseconds(1000000 / kFrameRate);
    const int frames = seconds * kFrameRate;
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    std::mutex mutex;
    double cpu = 0;
    std::vector<std::thread> threads;
    for (size_t s = 0; s < loops.size(); ++s)
    {
        threads.emplace_back([&, s] {
            const double cpu0 = KestrelBench::ThreadCpuSeconds();
            const KxDevsim::CEncodedLoop& loop = *loops[s];
            const auto first = start + period * int(s) / int(loops.size());
            const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
            AVCodecContext* ctx = avcodec_alloc_context3(codec);
            ctx->thread_count = 1;
            ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
            avcodec_open2(ctx, codec, nullptr);
            AVPacket* pkt = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            std::vector<uint8_t> data;
            for (int i = 0; i < frames; ++i)
            {
                std::this_thread::sleep_until(first + period * i);
                const std::vector<uint8_t>& packet = loop.FrameAt(size_t(i)).packet;
                const size_t size = packet.size() - KxStream::kPacketHeaderSize;
                data.assign(packet.begin() + KxStream::kPacketHeaderSize, packet.end());
                data.resize(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
                pkt->data = data.data();
                pkt->size = int(size);
                if (avcodec_send_packet(ctx, pkt) == 0)
                {
                    while (avcodec_receive_frame(ctx, frame) == 0)
                    {
                        av_frame_unref(frame);
                    }
                }
            }
            av_frame_free(&frame);
            av_packet_free(&pkt);
            avcodec_free_context(&ctx);
            std::lock_guard<std::mutex> lock(mutex);
            cpu += KestrelBench::ThreadCpuSeconds() - cpu0;
        });
    }
    for (std::thread& t : threads)
    {
        t.join();
    }
    return cpu;
}

// Converts one still picture of the case's size to `video`'s size with the player's scaler as often
// as the live view converts its pictures (every camera's picture once a frame period, back to back)
// for `seconds`; the CPU seconds of this thread.
double ConvertAlone(const Case& c, const QSize& video, int seconds)
{
    const KestrelBench::CStillPicture still(c.width, c.height);
    std::vector<uint8_t> rgb(size_t(video.width()) * size_t(video.height()) * 4);
    PlayKit::CScaler scaler;
    const auto period = std::chrono::microseconds(1000000 / kFrameRate);
    const auto start = Clock::now();
    const double cpu0 = KestrelBench::ThreadCpuSeconds();
    for (int frame = 0; frame < seconds * kFrameRate; ++frame)
    {
        std::this_thread::sleep_until(start + period * frame);
        for (int camera = 0; camera < c.cameras; ++camera)
        {
            scaler.ToRgb32(still, video.width(), video.height(), rgb.data(), video.width() * 4);
        }
    }
    return KestrelBench::ThreadCpuSeconds() - cpu0;
}

// One phase beside decoding alone: the phase runs on this thread while the same streams are decoded
// alone on threads of their own, so that both meet the machine at the same speed.
struct BesidePhase
{
    KestrelBench::SurfacePhase surfaces;  // what the phase measured, when it measures surfaces
    double rest = 0;                      // CPU seconds a second of the process but decoding alone
    double alone = 0;                     // CPU seconds a second of decoding alone

    double Ratio() const { return alone > 0 ? rest / alone : 0; }
};

template <typename Phase>
BesidePhase MeasureBeside(const Loops& loops, int seconds, Phase&& phase)
{
    BesidePhase out;
    double aloneCpu = 0;
    const double cpu0 = KestrelBench::SelfCpuSeconds();
    const auto t0 = Clock::now();
    std::thread decoding([&] { aloneCpu = DecodeAlone(loops, seconds); });
    phase(out.surfaces);
    decoding.join();
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    out.rest = (KestrelBench::SelfCpuSeconds() - cpu0 - aloneCpu) / wall;
    out.alone = aloneCpu / double(seconds);
    return out;
}

// The case's streams received through the SDK alone, each from its own login as the client does,
// and handed over as the player's input hands them over: the callback wakes a thread of the
// stream's own for every block, as the player's input wakes its decoding thread (the player's input
// is a buffer that its own thread drains), and that thread takes the wake and does nothing else.
class CRawStreams
{
public:
    ~CRawStreams() { Stop(); }

    bool Start(const Case& c, KestrelTest::CEmulatorProcess& emulator)
    {
        for (int d = 0; d < c.cameras / kChannelsPerDvr; ++d)
        {
            const int32_t user = NET_KX_Login_V30("127.0.0.1", emulator.Port(DvrName(d)), "admin", kPassword, nullptr);
            if (user < 0)
            {
                return false;
            }
            m_users.push_back(user);
            for (int ch = 1; ch <= kChannelsPerDvr; ++ch)
            {
                m_streams.push_back(std::make_unique<CStream>(m_bytes));
                NET_KX_CLIENTINFO info{};
                info.lChannel = ch;
                info.lLinkMode = c.sub ? static_cast<int32_t>(0x80000000u) : 0;
                const int32_t handle =
                    NET_KX_RealPlay_V30(user, &info, &CRawStreams::HandOver, m_streams.back().get(), 1);
                if (handle < 0)
                {
                    return false;
                }
                m_handles.push_back(handle);
            }
        }
        return true;
    }

    uint64_t Bytes() const { return m_bytes.load(); }

    // CPU seconds the taking threads have spent, as of their last wake.
    double TakersCpu() const
    {
        double sum = 0;
        for (const auto& stream : m_streams)
        {
            sum += stream->Cpu();
        }
        return sum;
    }

    void Stop()
    {
        for (int32_t handle : m_handles)
        {
            NET_KX_StopRealPlay(handle);
        }
        for (int32_t user : m_users)
        {
            NET_KX_Logout_V30(user);
        }
        m_handles.clear();
        m_users.clear();
        m_streams.clear();
    }

private:
    // One stream's taker: a thread asleep on a semaphore until the next block.
    class CStream
    {
    public:
        explicit CStream(std::atomic<uint64_t>& bytes) : m_bytes(bytes)
        {
            sem_init(&m_wake, 0, 0);
            m_taker = std::thread([this] {
                while (sem_wait(&m_wake) == 0 || errno == EINTR)
                {
                    if (m_stop.load())
                    {
                        return;
                    }
                    m_cpu.store(KestrelBench::ThreadCpuSeconds(), std::memory_order_relaxed);
                }
            });
        }
        ~CStream()
        {
            m_stop = true;
            sem_post(&m_wake);
            m_taker.join();
            sem_destroy(&m_wake);
        }
        void Block(uint32_t size)
        {
            m_bytes.fetch_add(size, std::memory_order_relaxed);
            sem_post(&m_wake);
        }
        double Cpu() const { return m_cpu.load(std::memory_order_relaxed); }

    private:
        std::atomic<uint64_t>& m_bytes;
        std::atomic<bool> m_stop{false};
        std::atomic<double> m_cpu{0};
        sem_t m_wake;
        std::thread m_taker;
    };

    static void HandOver(int32_t, uint32_t, uint8_t*, uint32_t size, void* user)
    {
        static_cast<CStream*>(user)->Block(size);
    }

    std::vector<int32_t> m_users;
    std::vector<int32_t> m_handles;
    std::vector<std::unique_ptr<CStream>> m_streams;
    std::atomic<uint64_t> m_bytes{0};
};

int RunCase(const Case& c, const std::string& path, int seconds, const std::string& rowFile)
{
    std::string error;
    Loops loops;
    for (int i = 0; i < c.cameras; ++i)
    {
        KxDevsim::LoopSpec spec;
        spec.name = CameraName(i);
        spec.width = uint16_t(c.width);
        spec.height = uint16_t(c.height);
        spec.frameRate = kFrameRate;
        loops.push_back(KxDevsim::CEncodedLoop::Create(spec, &error));
        if (!loops.back())
        {
            std::printf("no loop: %s\n", error.c_str());
            return 1;
        }
    }
    KestrelTest::CEmulatorProcess emulator;
    const std::string folder = KestrelTest::ProgramDir() + "/devsim";
    std::filesystem::create_directories(folder);
    if (!emulator.Start(folder, Devices(c, KestrelTest::kAnyPort), KestrelTest::kAnyPort))
    {
        std::printf("%s %s: the emulator did not start (see %s/devsim.log)\n", path.c_str(), c.name, folder.c_str());
        return 1;
    }
    KestrelUiTest::CCoreFixture core;
    KestrelUiTest::CCoreOptions options;
    options.devices.clear();
    options.group = "Bench";
    options.logPeriodMs = 1000;  // the client's own pace for the local log, not the tests' 20 ms
    options.configure = [](devsim::SimConfig& config) { config.devices.clear(); };
    if (!core.Start(options, &error))
    {
        std::printf("%s %s: the core did not start: %s\n", path.c_str(), c.name, error.c_str());
        return 1;
    }
    CHandle<CGroup> group = core.Group();
    for (int d = 0; d < c.cameras / kChannelsPerDvr; ++d)
    {
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
            DvrName(d), "127.0.0.1", emulator.Port(DvrName(d)), "admin", kPassword, "");
        if (device.IsEmpty() || !device->Login())
        {
            std::printf("%s %s: device %d did not log in\n", path.c_str(), c.name, d);
            return 1;
        }
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        for (const CHandle<CChannel>& channel : channels)
        {
            group->CreateStream(channel, group->GetStreamCount());
        }
    }
    if (CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        config->SetEnableAutoStream(c.sub);
    }

    // The layout files the program folder ships with.
    const std::string layouts = KestrelTest::ProgramDir() + "/WidgetLayout";
    std::filesystem::create_directories(layouts);
    for (const char* file : {"Default.xml", "CustomWidgetLayout.xml"})
    {
        std::filesystem::copy_file(KestrelTest::StagedDir() + "/WidgetLayout/" + file, layouts + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The page owns its 64 windows as children of its play area, as the container lends them.
    auto holder = std::make_unique<CMainViewMulit>();
    CMainViewMulit& page = *holder;
    QVector<CPreviewPlayWnd*> pool;
    for (int i = 0; i < 64; ++i)
    {
        pool.push_back(new CPreviewPlayWnd(i, page.GetPlayArea()));
    }
    page.resize(1600, 1000);
    page.SetAvaliablePlayWnd(pool);
    page.OpenView();
    page.show();
    page.SetLayoutType(c.layout);
    std::vector<CPreviewPlayWnd*> windows(pool.begin(), pool.begin() + c.cameras);
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    int started = 0;
    for (int i = 0; i < c.cameras && i < int(cameras.size()); ++i)
    {
        started += page.UiStartStreamPreview(cameras[size_t(i)], windows[size_t(i)]) ? 1 : 0;
    }
    const bool playing = QTest::qWaitFor(
        [&] {
            return std::all_of(windows.begin(), windows.end(),
                               [](CPreviewPlayWnd* w) { return w->PreviewSurface()->CurrentPicture() != nullptr; });
        },
        60000);
    const bool gl = windows.front()->PreviewSurface()->IsOpenGL();
    const QSize surface = windows.front()->size();
    if (std::getenv("KESTREL_BENCH_SHOT") != nullptr)
    {
        page.grab().save(QString::fromLocal8Bit(std::getenv("KESTREL_BENCH_SHOT")));
    }
    if (!playing || started != c.cameras)
    {
        std::printf("%s %s: %d of %d cameras started, not all show pictures\n", path.c_str(), c.name, started,
                    c.cameras);
        return 1;
    }
    QTest::qWait(3000);  // past the first key frames and the players' start

    const pid_t xserver = QGuiApplication::platformName() == QLatin1String("xcb") ? KestrelBench::XServerPid() : -1;
    std::printf("%s %s: measuring, process %d, %d s shown, then %d s hidden\n", path.c_str(), c.name, int(getpid()),
                seconds, seconds);
    std::fflush(stdout);
    std::vector<CVideoSurface*> surfaces;
    for (CPreviewPlayWnd* w : windows)
    {
        surfaces.push_back(w->PreviewSurface());
    }
    const BesidePhase shownBeside = MeasureBeside(loops, seconds, [&](KestrelBench::SurfacePhase& out) {
        out = KestrelBench::MeasureSurfaces(surfaces, seconds, xserver);
    });
    page.hide();
    const BesidePhase hiddenBeside = MeasureBeside(loops, seconds, [&](KestrelBench::SurfacePhase& out) {
        out = KestrelBench::MeasureSurfaces(surfaces, seconds, xserver);
    });
    page.StopAllPreview();

    // The floor, beside decoding alone: the same streams received through the SDK and handed over
    // alone, past their first second, and on a thread of its own every picture converted to the
    // window's size as the live view converts them (one picture over and over, so with warm caches).
    CRawStreams raw;
    if (!raw.Start(c, emulator))
    {
        std::printf("%s %s: the streams did not open through the SDK alone\n", path.c_str(), c.name);
        return 1;
    }
    QTest::qWait(1500);
    const QSize video = surfaces.front()->size();
    double convertCpu = 0;
    const uint64_t rawBytes0 = raw.Bytes();
    const double takers0 = raw.TakersCpu();
    const BesidePhase received = MeasureBeside(loops, seconds, [&](KestrelBench::SurfacePhase&) {
        std::thread converting([&] { convertCpu = ConvertAlone(c, video, seconds); });
        QTest::qWait(seconds * 1000);
        converting.join();
    });
    const double rawRate = double(raw.Bytes() - rawBytes0) / double(seconds);
    const double takersCpu = raw.TakersCpu() - takers0;
    raw.Stop();
    const double receivedRest = received.rest - convertCpu / double(seconds);
    const double convertMicros = 1e6 * convertCpu / (double(seconds) * c.cameras * kFrameRate);

    const KestrelBench::SurfacePhase& shown = shownBeside.surfaces;
    const double whole = shownBeside.rest;
    const double quiet = hiddenBeside.rest;
    const double alone = (shownBeside.alone + hiddenBeside.alone) / 2;
    const double xshown = shown.xcpu / shown.seconds;
    std::vector<double> rates;
    for (long n : shown.shown)
    {
        rates.push_back(double(n) / shown.seconds);
    }
    const double least = *std::min_element(rates.begin(), rates.end());
    const double most = *std::max_element(rates.begin(), rates.end());
    double mean = 0;
    for (double r : rates)
    {
        mean += r / double(rates.size());
    }
    const std::string drawing = KestrelBench::DrawingPath(gl);
    const bool clientPath = path == "client";
    const double ratio = shownBeside.Ratio();
    const double hiddenRatio = hiddenBeside.Ratio();
    const double receivedRatio = received.alone > 0 ? receivedRest / received.alone : 0;
    const double convertRatio = received.alone > 0 ? convertCpu / double(seconds) / received.alone : 0;
    const double hiddenFloor = 1 + receivedRatio;
    const double shownFloor = hiddenFloor + convertRatio;
    // Judged on the client's path only, where the floor leaves the goal within reach; the rest reported.
    const bool shownMet = ratio > 0 && ratio <= kGoal && least >= kFullRate * kFrameRate && shown.Dropped() == 0;
    const bool hiddenMet = hiddenRatio > 0 && hiddenRatio <= kHiddenGoal;
    const bool shownJudged = clientPath && shownFloor <= kGoal;
    const bool hiddenJudged = clientPath && hiddenFloor <= kHiddenGoal;
    const char* shownVerdict = !shownJudged ? "reported" : shownMet ? "met" : "MISSED";
    const char* hiddenVerdict = !hiddenJudged ? "reported" : hiddenMet ? "met" : "MISSED";
    std::printf("\n%s path, %s: %d cameras, %s %dx%d at %d fps, windows %dx%d, %d s per phase\n", path.c_str(), c.name,
                c.cameras, c.sub ? "sub streams" : "main streams", c.width, c.height, kFrameRate, surface.width(),
                surface.height(), seconds);
    std::printf("  drawing path:         %s%s\n", drawing.c_str(),
                clientPath ? " - the client's own path under Xvfb" : " - beside the client's path");
    std::printf("  live view shown:      %6.1f %% of one core (decoding, delivery and drawing)\n", 100 * whole);
    std::printf("  pictures shown/s:     least %.1f, mean %.1f, most %.1f per window; %llu replaced before drawn\n",
                least, mean, most, static_cast<unsigned long long>(shown.Dropped()));
    std::printf("  per window:          ");
    for (size_t i = 0; i < rates.size(); ++i)
    {
        std::printf(" %.0f", rates[i]);
    }
    std::printf("\n");
    std::printf(
        "  live view hidden:     %6.1f %% (received and decoded, nothing drawn): %.2f x decoding, goal at most "
        "%.1f: %s\n",
        100 * quiet, hiddenRatio, kHiddenGoal, hiddenVerdict);
    std::printf("  drawing cost:         %6.1f %% of one core (%.2f ms per picture shown)\n", 100 * (whole - quiet),
                mean > 0 ? 1000.0 * (whole - quiet) / (mean * double(c.cameras)) : 0.0);
    if (xserver > 0)
    {
        std::printf("  X server while shown: %6.1f %% (not in the ratio)\n", 100 * xshown);
    }
    std::printf(
        "  libavcodec alone:     %6.1f %% beside the shown view, %.1f %% beside the hidden one, %.1f %% beside "
        "the SDK alone\n",
        100 * shownBeside.alone, 100 * hiddenBeside.alone, 100 * received.alone);
    std::printf(
        "  received alone:       %6.1f %% (the SDK without a player, %.0f KB/s, each block handed to a thread of "
        "its stream, beside the client at rest): %.2f x decoding, of it the taking threads %.2f\n",
        100 * receivedRest, rawRate / 1000, receivedRatio,
        received.alone > 0 ? takersCpu / double(seconds) / received.alone : 0.0);
    std::printf("  converted alone:      %6.1f us a picture to %dx%d (warm, beside the SDK alone): %.2f x decoding\n",
                convertMicros, video.width(), video.height(), convertRatio);
    std::printf(
        "  floor on this machine: shown %.2f, hidden %.2f x decoding (decoding, receiving and handing over "
        "alone, and converting for the shown view)%s\n",
        shownFloor, hiddenFloor,
        clientPath && (!shownJudged || !hiddenJudged) ? "; a goal below its floor is reported" : "");
    std::printf(
        "  live view / decoding: %6.2f (goal at most %.1f, every window at %.0f%% of its rate, none replaced: "
        "%s)\n",
        ratio, kGoal, 100 * kFullRate, shownVerdict);
    std::fflush(stdout);
    if (!rowFile.empty())
    {
        char row[640];
        std::snprintf(
            row, sizeof(row),
            "| %s%s | %s | %s | %.1f %% | %.1f %% | %.2f | %.2f | %.2f / %.2f | %.1f / %.1f / %.1f | %s | %s | %s |\n",
            path.c_str(), clientPath ? " (client)" : "", c.name, drawing.c_str(), 100 * whole, 100 * alone, ratio,
            hiddenRatio, shownFloor, hiddenFloor, least, mean, most,
            xserver > 0 ? (std::to_string(int(100 * xshown + 0.5)) + " %").c_str() : "-", shownVerdict, hiddenVerdict);
        std::ofstream(rowFile, std::ios::app) << row;
    }
    holder.reset();
    core.Stop();
    emulator.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    std::string seconds = "20";
    std::string cases = "16main,16sub,64sub";
    std::string paths = "client,gl,raster";
    std::string childPath;
    std::string childCase;
    std::string rowFile;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
        {
            seconds = argv[++i];
        }
        else if (arg == "--cases" && i + 1 < argc)
        {
            cases = argv[++i];
        }
        else if (arg == "--paths" && i + 1 < argc)
        {
            paths = argv[++i];
        }
        else if (arg == "--child" && i + 2 < argc)
        {
            childPath = argv[++i];
            childCase = argv[++i];
        }
        else if (arg == "--rows" && i + 1 < argc)
        {
            rowFile = argv[++i];
        }
        else
        {
            std::fprintf(
                stderr, "usage: xvfb-run -a %s [--seconds N] [--cases 16main,16sub,64sub] [--paths client,gl,raster]\n",
                argv[0]);
            return 64;
        }
    }
    if (childPath.empty())
    {
        for (const std::string& name : KestrelBench::Split(cases))
        {
            if (FindCase(name) == nullptr)
            {
                std::fprintf(stderr, "no case %s (16main, 16sub, 64sub)\n", name.c_str());
                return 64;
            }
        }
        const KestrelBench::PathRuns runs = KestrelBench::RunEveryPath(paths, KestrelBench::Split(cases), seconds);
        std::printf(
            "\nEvery run (%s s per phase; goal: live view at most %.1f x decoding alone, hidden %.1f x, on the "
            "client's path where its floor is within the goal; X server CPU not in the ratio)\n\n",
            seconds.c_str(), kGoal, kHiddenGoal);
        std::printf(
            "| path | case | drawing | live view CPU | decoding alone CPU | ratio | hidden ratio | floor shown / "
            "hidden | pictures/s per window (least / mean / most) | X server CPU | goal | hidden goal |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
        for (const std::string& line : runs.rows)
        {
            std::printf("%s\n", line.c_str());
            for (size_t at = line.find("| met |"); at != std::string::npos; at = line.find("| met |", at + 1))
            {
                KestrelBench::Judge(true);
            }
            for (size_t at = line.find("| MISSED |"); at != std::string::npos; at = line.find("| MISSED |", at + 1))
            {
                KestrelBench::Judge(false);
            }
        }
        for (const std::string& run : runs.missing)
        {
            std::printf("| %s | did not measure (see above) |\n", run.c_str());
        }
        const int verdict = KestrelBench::Verdicts().ExitCode();
        return runs.worst != 0 ? runs.worst : verdict;
    }
    KestrelTest::SetUpProgramDir();
    CVideoSurface::AllowSoftwareOpenGL(childPath == "gl");
    QApplication app(argc, argv);
    const Case* c = FindCase(childCase);
    if (c == nullptr)
    {
        std::printf("no case %s\n", childCase.c_str());
        return 64;
    }
    return RunCase(*c, childPath, std::max(1, std::atoi(seconds.c_str())), rowFile);
}
