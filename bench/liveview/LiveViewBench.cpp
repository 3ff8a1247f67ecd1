// The live view page against decoding alone and beside mpv. Cameras of kestrel-devsim (its own
// process, so that only the client's CPU is counted) play in the windows of a live view page. The
// judged cases send camera-like streams (the emulator's camera scene with texture, moving objects and
// sensor noise, H.264 at a camera's bitrate, a key frame every 2 s): 16 cameras on their 1280 x 720
// main streams at 2 Mbit/s (4 x 4), 16 on their 704 x 576 sub streams at 512 kbit/s (4 x 4) and 64 on
// their 352 x 288 sub streams at 384 kbit/s (8 x 8), the automatic stream option choosing the sub
// stream. The same cases on the emulator's test picture (a few hundred bytes a picture, so decoding
// costs almost nothing and the ratio is no user's) are measured and printed as figures. Each case
// runs on each drawing path in a process of its own (a process decides its path once): "client" is
// the client as it starts under Xvfb (the xcb platform; Mesa's renderer there is a software
// rasteriser, so the surfaces draw on the raster path), "gl" the same with OpenGL allowed on that
// rasteriser, "raster" the offscreen platform's raster surfaces. Each phase runs beside libavcodec
// decoding the same streams alone (the emulator's loop, one thread per stream at the streams' frame
// rate) on threads of its own at the same time, so that both meet the machine at one speed; the
// phase's CPU is the process's less those threads'. Shown and hidden phases run five times each, in
// turn; each phase is taken against the decoding alone beside it (the same seconds: the machine's
// speed under its other load moves from phase to phase, and decoding alone costs more beside the
// hidden page than beside the shown one), and each figure is the median phase's, printed with the
// spread of the five (a median of three moved by a tenth from run to run, as one phase in three
// strays):
//   - the page shown (decoding, delivery and drawing): the client's CPU, the pictures shown per
//     second in each window, and the X server's CPU over the same seconds;
//   - the page hidden (streams received and decoded, nothing drawn), then shown again: how long until
//     every window shows its next picture;
//   - the same streams received through the SDK and handed to a thread of their own alone (no
//     player), and every picture converted to the window's size alone: the floor, information only;
//   - on the client's path, mpv beside it: one process per stream (`--vo=x11 --hwdec=no`, one
//     decoding thread) playing the emulator's loop from a file, each in a window of a live view
//     cell's size at the cell's place on the same Xvfb, the page hidden and its streams stopped; the
//     processes' CPU and the X server's over the same seconds, in five phases beside decoding alone
//     (the median phase's).
// Goals on the client's path, judged on every run of a camera-like case: shown at most 1.3 x decoding
// alone with every window at 95 % of its picture rate and none replaced; the client with its X
// server share at most 0.5 x mpv with its X server share (each against decoding alone beside it, as
// the two are measured a minute or more apart); hidden at most 1.05 x decoding alone; the
// next picture of every window within one frame interval (40 ms) of the page being shown again. The
// GL and offscreen paths are reported. The parent prints one table of every run at the end; the exit
// status is 1 when a goal is missed, a run did not measure, or mpv is not installed.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_liveview [--seconds N]
//       [--cases 16main,16sub,64sub,16main-test,16sub-test,64sub-test] [--paths client,gl,raster] [--no-fail]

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
#include "MpvPeers.h"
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

constexpr double kGoal = 1.3;         // the shown live view against decoding alone
constexpr double kHiddenGoal = 1.05;  // the hidden live view against decoding alone
constexpr int kPhaseRuns = 5;         // shown and hidden phases of each case, in turn
constexpr double kPeerGoal = 0.5;     // the client and its X server share against mpv and its
constexpr double kFullRate = 0.95;    // of the streams' picture rate, in the slowest window
constexpr int kChannelsPerDvr = 4;
constexpr int kFrameRate = 25;
constexpr double kBackGoalMs = 1000.0 / kFrameRate;  // the next picture after the page is shown again
constexpr const char* kPassword = "Bench12345";

std::string CameraName(int i)
{
    char name[16];
    std::snprintf(name, sizeof(name), "Cam %02d", i + 1);
    return name;
}

struct Case
{
    const char* name;
    int cameras;
    bool sub;
    int width;
    int height;
    qKestrel::struSplitTypeData::SplitType layout;
    uint32_t kbps;  // camera-like streams at this bitrate; 0: the test picture (figures, not judged)
};

const Case kCases[] = {
    {"16main", 16, false, 1280, 720, qKestrel::struSplitTypeData::SPLIT_4X4_16, 2000},
    {"16sub", 16, true, 704, 576, qKestrel::struSplitTypeData::SPLIT_4X4_16, 512},
    {"64sub", 64, true, 352, 288, qKestrel::struSplitTypeData::SPLIT_8X8_64, 384},
    {"16main-test", 16, false, 1280, 720, qKestrel::struSplitTypeData::SPLIT_4X4_16, 0},
    {"16sub-test", 16, true, 352, 288, qKestrel::struSplitTypeData::SPLIT_4X4_16, 0},
    {"64sub-test", 64, true, 352, 288, qKestrel::struSplitTypeData::SPLIT_8X8_64, 0},
};
const char* const kAllCases = "16main,16sub,64sub,16main-test,16sub-test,64sub-test";

// The loop the emulator sends on a camera of the case (one camera-like loop serves every camera;
// the test picture carries each camera's name).
KxDevsim::LoopSpec LoopOf(const Case& c, int camera)
{
    KxDevsim::LoopSpec spec;
    spec.name = c.kbps ? std::string() : CameraName(camera);
    spec.width = uint16_t(c.width);
    spec.height = uint16_t(c.height);
    spec.frameRate = kFrameRate;
    spec.kbps = c.kbps;
    return spec;
}

std::string StreamJson(const Case& c, bool sub)
{
    const bool mine = sub == c.sub;
    std::ostringstream out;
    out << "{\"width\":"
        << (mine  ? c.width
            : sub ? 352
                  : 1280)
        << ",\"height\":"
        << (mine  ? c.height
            : sub ? 288
                  : 720)
        << ",\"frameRate\":" << kFrameRate;
    if (c.kbps)
    {
        out << ",\"kbps\":" << (mine ? c.kbps : sub ? 384 : 2000);
    }
    out << "}";
    return out.str();
}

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
        out << "],\"mainStream\":" << StreamJson(c, false) << ",\"subStream\":" << StreamJson(c, true)
            << ",\"lockAfterFailures\":0}";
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
            const AVCodec* codec =
                avcodec_find_decoder(loop.VideoCodec() == KxStream::kVideoH265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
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

// Phases of one kind, each against the decoding alone beside it: the median phase's ratio (judged)
// and the spread.
struct PhaseFigures
{
    double ratio = 0;  // of the median phase
    double least = 0;
    double most = 0;
    double leastAlone = 0;  // decoding alone beside these phases, CPU seconds a second
    double mostAlone = 0;
    size_t median = 0;  // index of the median phase
};

PhaseFigures FiguresOf(const std::vector<BesidePhase>& runs)
{
    PhaseFigures f;
    std::vector<std::pair<double, size_t>> ratios;
    f.leastAlone = runs.front().alone;
    f.mostAlone = runs.front().alone;
    for (size_t i = 0; i < runs.size(); ++i)
    {
        ratios.emplace_back(runs[i].Ratio(), i);
        f.leastAlone = std::min(f.leastAlone, runs[i].alone);
        f.mostAlone = std::max(f.mostAlone, runs[i].alone);
    }
    std::sort(ratios.begin(), ratios.end());
    f.least = ratios.front().first;
    f.most = ratios.back().first;
    f.ratio = ratios[ratios.size() / 2].first;
    f.median = ratios[ratios.size() / 2].second;
    return f;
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

// Shows the page again and waits until every surface has taken a picture newer than the one it held
// to show (a picture decoded while hidden carries no RGB picture: the surface converts it when it
// paints); the longest wait of a window in milliseconds (-1: one did not within 2 s).
double NextPictureAfterShow(QWidget& page, const std::vector<CVideoSurface*>& surfaces)
{
    std::vector<uint64_t> before;
    for (CVideoSurface* s : surfaces)
    {
        before.push_back(s->CurrentPicture() ? s->CurrentPicture()->Sequence() : 0);
    }
    std::vector<double> at(surfaces.size(), -1);
    const auto t0 = Clock::now();
    page.show();
    for (;;)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        bool all = true;
        for (size_t i = 0; i < surfaces.size(); ++i)
        {
            if (at[i] >= 0)
            {
                continue;
            }
            const PlayKit::PicturePtr picture = surfaces[i]->CurrentPicture();
            if (picture && picture->Sequence() > before[i])
            {
                at[i] = ms;
            }
            else
            {
                all = false;
            }
        }
        if (all)
        {
            return *std::max_element(at.begin(), at.end());
        }
        if (ms > 2000)
        {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// mpv beside the live view: its processes' CPU and the X server's, in cores, and decoding alone
// beside them, over kPhaseRuns phases; the figures are the median phase's (by mpv's CPU against
// decoding alone beside it), the spread that of the phases.
struct PeerPhase
{
    struct Phase
    {
        double cpu = 0;
        double xcpu = 0;
        double alone = 0;

        double Total() const { return cpu + xcpu; }
        double Relative() const { return alone > 0 ? Total() / alone : 0; }
    };
    bool measured = false;
    double cpu = 0;
    double xcpu = 0;
    double alone = 0;
    int running = 0;
    long dropped = 0;  // pictures mpv dropped over the phases
    std::vector<Phase> phases;
    double leastRelative = 0;
    double mostRelative = 0;

    double Total() const { return cpu + xcpu; }
    double Relative() const { return alone > 0 ? Total() / alone : 0; }
};

// The loop's frames as a raw stream (Annex B), as a camera's stream is saved, repeated for the
// seconds (a raw stream has no time stamps to seek by, so mpv cannot loop it itself).
bool WriteAnnexB(const KxDevsim::CEncodedLoop& loop, const std::string& path, int seconds)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const size_t frames = size_t(seconds) * loop.Spec().frameRate;
    for (size_t i = 0; i < frames; ++i)
    {
        const std::vector<uint8_t>& packet = loop.FrameAt(i).packet;
        out.write(reinterpret_cast<const char*>(packet.data()) + KxStream::kPacketHeaderSize,
                  std::streamsize(packet.size() - KxStream::kPacketHeaderSize));
    }
    return bool(out.flush());
}

constexpr int kPeerStartSeconds = 60;  // at most, for every mpv to show its video

// One mpv per cell on the cell's camera's loop (exported to a file once per distinct loop), past its
// start, measured for the seconds beside decoding alone.
bool MeasurePeer(const Loops& loops, const std::vector<KestrelBench::MpvCell>& cells, const std::string& folder,
                 int seconds, pid_t xserver, PeerPhase& out, std::string* error)
{
    std::vector<std::string> files;
    std::vector<const KxDevsim::CEncodedLoop*> written;
    const bool hevc = loops.front()->VideoCodec() == KxStream::kVideoH265;
    for (const auto& loop : loops)
    {
        const auto at = std::find(written.begin(), written.end(), loop.get());
        if (at != written.end())
        {
            files.push_back(files[size_t(at - written.begin())]);
            written.push_back(loop.get());
            continue;
        }
        files.push_back(folder + "/peer-" + std::to_string(files.size()) + (hevc ? ".h265" : ".h264"));
        written.push_back(loop.get());
        if (!WriteAnnexB(*loop, files.back(), kPhaseRuns * (seconds + 1) + kPeerStartSeconds + 10))
        {
            *error = "cannot write " + files.back();
            return false;
        }
    }
    KestrelBench::CMpvPeers peers;
    if (!peers.Start(files, hevc ? "hevc" : "h264", cells, folder, error))
    {
        return false;
    }
    const bool showing = peers.WaitShowing(kPeerStartSeconds);
    if (!showing || peers.Running() != int(cells.size()))
    {
        std::ifstream log(folder + "/mpv.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        *error = std::to_string(peers.Running()) + " of " + std::to_string(cells.size()) + " mpv processes run" +
                 (showing ? "" : ", not all show video in time") + "; their errors: " + text.substr(0, 2000);
        return false;
    }
    QTest::qWait(2000);  // past their first pictures
    const long dropped0 = peers.Dropped();
    out.phases.clear();
    for (int run = 0; run < kPhaseRuns; ++run)
    {
        PeerPhase::Phase phase;
        const BesidePhase beside = MeasureBeside(loops, seconds, [&](KestrelBench::SurfacePhase&) {
            const double cpu0 = peers.CpuSeconds();
            const double xcpu0 = KestrelTest::ProcessCpuSeconds(xserver);
            const auto t0 = Clock::now();
            QTest::qWait(seconds * 1000);
            const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            phase.cpu = (peers.CpuSeconds() - cpu0) / wall;
            phase.xcpu = (KestrelTest::ProcessCpuSeconds(xserver) - xcpu0) / wall;
        });
        phase.alone = beside.alone;
        out.phases.push_back(phase);
    }
    std::vector<PeerPhase::Phase> sorted = out.phases;
    std::sort(sorted.begin(), sorted.end(),
              [](const PeerPhase::Phase& a, const PeerPhase::Phase& b) { return a.Relative() < b.Relative(); });
    const PeerPhase::Phase& median = sorted[sorted.size() / 2];
    out.cpu = median.cpu;
    out.xcpu = median.xcpu;
    out.alone = median.alone;
    out.leastRelative = sorted.front().Relative();
    out.mostRelative = sorted.back().Relative();
    out.dropped = peers.Dropped() - dropped0;
    out.running = peers.Running();
    out.measured = true;
    return true;
}

int RunCase(const Case& c, const std::string& path, int seconds, const std::string& rowFile)
{
    std::string error;
    Loops loops;
    for (int i = 0; i < c.cameras; ++i)
    {
        // From the emulator's cache of camera-like loops, which it reads too: the same frames.
        loops.push_back(KxDevsim::CMediaLibrary::Instance().Get(LoopOf(c, i), &error));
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
    // Shown and hidden phases in turn, kPhaseRuns of each, so that both meet the machine alike; each
    // phase against the decoding alone beside it, and each goal is judged on the median phase.
    std::vector<BesidePhase> shownRuns;
    std::vector<BesidePhase> hiddenRuns;
    std::vector<double> backs;
    for (int run = 0; run < kPhaseRuns; ++run)
    {
        if (run > 0)
        {
            QTest::qWait(1000);  // the page shown again settles
        }
        shownRuns.push_back(MeasureBeside(loops, seconds, [&](KestrelBench::SurfacePhase& out) {
            out = KestrelBench::MeasureSurfaces(surfaces, seconds, xserver);
        }));
        page.hide();
        hiddenRuns.push_back(MeasureBeside(loops, seconds, [&](KestrelBench::SurfacePhase& out) {
            out = KestrelBench::MeasureSurfaces(surfaces, seconds, xserver);
        }));
        backs.push_back(NextPictureAfterShow(page, surfaces));
    }
    const PhaseFigures shownFigures = FiguresOf(shownRuns);
    const PhaseFigures hiddenFigures = FiguresOf(hiddenRuns);
    const BesidePhase& shownBeside = shownRuns[shownFigures.median];
    const BesidePhase& hiddenBeside = hiddenRuns[hiddenFigures.median];
    const double alone = shownBeside.alone;  // decoding alone beside the median shown phase
    std::sort(backs.begin(), backs.end());
    const double backMs = backs[backs.size() / 2];
    std::vector<KestrelBench::MpvCell> cells;
    for (CVideoSurface* s : surfaces)
    {
        const QPoint at = s->mapToGlobal(QPoint(0, 0));
        cells.push_back({at.x(), at.y(), s->width(), s->height()});
    }
    page.StopAllPreview();
    page.hide();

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

    // mpv beside it, on the client's path: the same loops from files, one process per cell.
    const bool clientPath = path == "client";
    PeerPhase peer;
    if (clientPath && xserver > 0)
    {
        if (!MeasurePeer(loops, cells, folder, seconds, xserver, peer, &error))
        {
            std::printf("%s %s: mpv beside it did not measure: %s\n", path.c_str(), c.name, error.c_str());
            return 1;
        }
    }

    const KestrelBench::SurfacePhase& shown = shownBeside.surfaces;
    const double whole = shownBeside.rest;
    const double quiet = hiddenBeside.rest;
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
    const double ratio = shownFigures.ratio;
    const double hiddenRatio = hiddenFigures.ratio;
    const double receivedRatio = received.alone > 0 ? receivedRest / received.alone : 0;
    const double convertRatio = received.alone > 0 ? convertCpu / double(seconds) / received.alone : 0;
    const double hiddenFloor = 1 + receivedRatio;
    const double shownFloor = hiddenFloor + convertRatio;
    const double client = whole + xshown;  // the client and its X server share, cores
    // Each side against decoding alone beside it: the two are measured a minute or more apart, and
    // the machine's speed over its other load moves between them as much as the figures differ.
    const double clientRelative = shownBeside.alone > 0 ? client / shownBeside.alone : 0;
    const double peerRatio = peer.measured && peer.Relative() > 0 ? clientRelative / peer.Relative() : 0;
    // Judged on the client's path on every camera-like run; the test picture and the other paths
    // are figures.
    const bool judged = clientPath && c.kbps > 0;
    auto verdict = [&](bool met) -> const char* {
        return !judged ? (c.kbps ? "reported" : "figure") : met ? "met" : "MISSED";
    };
    const char* shownVerdict =
        verdict(ratio > 0 && ratio <= kGoal && least >= kFullRate * kFrameRate && shown.Dropped() == 0);
    const char* hiddenVerdict = verdict(hiddenRatio > 0 && hiddenRatio <= kHiddenGoal);
    const char* backVerdict = verdict(backs.front() >= 0 && backMs <= kBackGoalMs);  // every phase came back
    const char* peerVerdict = !peer.measured ? "-" : verdict(peerRatio > 0 && peerRatio <= kPeerGoal);
    std::printf("\n%s path, %s: %d cameras, %s %dx%d at %d fps (%s), windows %dx%d, %d s per phase\n", path.c_str(),
                c.name, c.cameras, c.sub ? "sub streams" : "main streams", c.width, c.height, kFrameRate,
                loops.front()->Source().c_str(), surface.width(), surface.height(), seconds);
    std::printf("  drawing path:         %s%s\n", drawing.c_str(),
                clientPath ? " - the client's own path under Xvfb" : " - beside the client's path");
    std::printf("  stream:               %.0f kbit/s a camera as sent (%.0f bytes a picture)\n",
                double(loops.front()->BytesPerSecond()) * 8 / 1000,
                double(loops.front()->BytesPerSecond()) / kFrameRate);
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
        "  live view hidden:     %6.1f %% (received and decoded, nothing drawn): %.2f x decoding (%.2f-%.2f over "
        "%d phases), goal at most %.2f: %s\n",
        100 * quiet, hiddenRatio, hiddenFigures.least, hiddenFigures.most, kPhaseRuns, kHiddenGoal, hiddenVerdict);
    std::printf(
        "  shown again:          every window's next picture after %.1f ms (%.1f-%.1f over %d phases; goal within "
        "%.0f ms): %s\n",
        backMs, backs.front(), backs.back(), kPhaseRuns, kBackGoalMs, backVerdict);
    // Hidden, the streams come in batches, whose pictures decode for less than one by one: the
    // difference is the drawing and that.
    std::printf(
        "  shown - hidden:       %6.1f %% of one core (%.2f ms per picture shown: the drawing, and the "
        "batches hidden)\n",
        100 * (whole - quiet), mean > 0 ? 1000.0 * (whole - quiet) / (mean * double(c.cameras)) : 0.0);
    if (xserver > 0)
    {
        std::printf("  X server while shown: %6.1f %%\n", 100 * xshown);
    }
    std::printf(
        "  libavcodec alone:     %6.1f %% (beside the median shown phase; beside the %d shown phases %.1f-%.1f %%, "
        "beside the hidden ones %.1f-%.1f %%), %.1f %% beside the SDK alone%s\n",
        100 * alone, kPhaseRuns, 100 * shownFigures.leastAlone, 100 * shownFigures.mostAlone,
        100 * hiddenFigures.leastAlone, 100 * hiddenFigures.mostAlone, 100 * received.alone,
        peer.measured ? (", " + std::to_string(int(100 * peer.alone + 0.5)) + " % beside mpv").c_str() : "");
    std::printf(
        "  received alone:       %6.1f %% (the SDK without a player, %.0f KB/s, each block handed to a thread of "
        "its stream, beside the client at rest): %.2f x decoding, of it the taking threads %.2f\n",
        100 * receivedRest, rawRate / 1000, receivedRatio,
        received.alone > 0 ? takersCpu / double(seconds) / received.alone : 0.0);
    std::printf("  converted alone:      %6.1f us a picture to %dx%d (warm, beside the SDK alone): %.2f x decoding\n",
                convertMicros, video.width(), video.height(), convertRatio);
    std::printf(
        "  floor on this machine: shown %.2f, hidden %.2f x decoding (decoding, receiving and handing over "
        "alone, and converting for the shown view; information, no goal depends on it)\n",
        shownFloor, hiddenFloor);
    if (peer.measured)
    {
        std::printf(
            "  mpv beside it:        %6.1f %% for %d processes (%.2f x decoding alone) + X server %.1f %% = %.1f %%, "
            "%.2f x decoding alone beside it (%.2f-%.2f over %d phases); %d of %d still playing at the end, %ld "
            "pictures dropped\n",
            100 * peer.cpu, c.cameras, peer.alone > 0 ? peer.cpu / peer.alone : 0.0, 100 * peer.xcpu,
            100 * peer.Total(), peer.Relative(), peer.leastRelative, peer.mostRelative, kPhaseRuns, peer.running,
            c.cameras, peer.dropped);
        std::printf(
            "  client against mpv:   %6.1f %% (client %.1f %% + X server %.1f %%) / %.1f %% of decoding alone beside "
            "it = %.2f, against mpv's %.2f = %.2f (goal at most %.1f: %s)\n",
            100 * client, 100 * whole, 100 * xshown, 100 * shownBeside.alone, clientRelative, peer.Relative(),
            peerRatio, kPeerGoal, peerVerdict);
    }
    std::printf(
        "  live view / decoding: %6.2f (%.2f-%.2f over %d phases; goal at most %.1f, every window at %.0f%% of its "
        "rate, none replaced: %s)\n",
        ratio, shownFigures.least, shownFigures.most, kPhaseRuns, kGoal, 100 * kFullRate, shownVerdict);
    // Every phase's own figures, in the order they ran: CPU % (the client's but decoding alone's; mpv
    // with its X server share) / decoding alone beside it %.
    std::printf("  phases (CPU / decoding alone beside it, %%):");
    for (size_t i = 0; i < shownRuns.size(); ++i)
    {
        std::printf(" shown %.1f / %.1f, hidden %.1f / %.1f;", 100 * shownRuns[i].rest, 100 * shownRuns[i].alone,
                    100 * hiddenRuns[i].rest, 100 * hiddenRuns[i].alone);
    }
    for (const PeerPhase::Phase& phase : peer.phases)
    {
        std::printf(" mpv %.1f / %.1f;", 100 * phase.Total(), 100 * phase.alone);
    }
    std::printf("\n");
    std::fflush(stdout);
    if (!rowFile.empty())
    {
        char peerText[96] = "-";
        if (peer.measured)
        {
            std::snprintf(peerText, sizeof(peerText), "%.1f %% + %.1f %%; %.2f (%ld dropped)", 100 * peer.cpu,
                          100 * peer.xcpu, peerRatio, peer.dropped);
        }
        char row[800];
        std::snprintf(row, sizeof(row),
                      "| %s%s | %s | %.0f kbit/s | %.1f %% + %.1f %% | %s | %.1f %% | %.2f | %.2f | %.0f ms | %s | "
                      "%.2f / %.2f | %.1f / %.1f / %.1f | %s | %s | %s | %s |\n",
                      path.c_str(), clientPath ? " (client)" : "", c.name,
                      double(loops.front()->BytesPerSecond()) * 8 / 1000, 100 * whole, 100 * xshown, peerText,
                      100 * alone, ratio, hiddenRatio, backMs, drawing.c_str(), shownFloor, hiddenFloor, least, mean,
                      most, shownVerdict, peerVerdict, hiddenVerdict, backVerdict);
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
    std::string cases = kAllCases;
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
            std::fprintf(stderr, "usage: xvfb-run -a %s [--seconds N] [--cases %s] [--paths client,gl,raster]\n",
                         argv[0], kAllCases);
            return 64;
        }
    }
    if (childPath.empty())
    {
        for (const std::string& name : KestrelBench::Split(cases))
        {
            if (FindCase(name) == nullptr)
            {
                std::fprintf(stderr, "no case %s (%s)\n", name.c_str(), kAllCases);
                return 64;
            }
        }
        const std::vector<std::string> pathList = KestrelBench::Split(paths);
        if (std::find(pathList.begin(), pathList.end(), "client") != pathList.end() &&
            KestrelBench::CMpvPeers::Find().empty())
        {
            std::printf(
                "bench_liveview: mpv is not installed. The client's path is measured beside mpv (the Debian package "
                "mpv, no dependency of the client or its tests): sudo apt-get install -y mpv\n");
            return 1;
        }
        const KestrelBench::PathRuns runs = KestrelBench::RunEveryPath(paths, KestrelBench::Split(cases), seconds);
        std::printf(
            "\nEvery run (%s s per phase; goals on the client's path, camera-like streams: shown at most %.1f x "
            "decoding alone with every window at full rate, the client and its X server share at most %.1f x mpv "
            "and its, hidden at most %.2f x, the next picture within %.0f ms of being shown again; the test "
            "picture's runs are figures)\n\n",
            seconds.c_str(), kGoal, kPeerGoal, kHiddenGoal, kBackGoalMs);
        std::printf(
            "| path | case | stream | client + X server CPU | mpv + X server CPU; client / mpv | decoding alone CPU | "
            "shown ratio | hidden ratio | shown again | drawing | floor shown / hidden | pictures/s per window "
            "(least / mean / most) | shown goal | mpv goal | hidden goal | shown-again goal |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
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
