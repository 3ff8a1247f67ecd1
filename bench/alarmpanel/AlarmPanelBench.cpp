// The alarm list under load: kestrel-devsim runs as its own process with 96 DVRs (16 channels, more
// at rates above 1,150/s; every channel in a camera group, every DVR logged in and armed) and is
// asked on its control port for 1000 alarms per second (30 s by default), each a device, channel and
// kind not raised for at least 13 s, so that every alarm is a new row and the earlier ones end behind
// it. The alarm panel is shown raised on the GUI thread. Prints the GUI thread's busy share, the time
// from the SDK callback to the row (median, 99th percentile), the alarms without a row and whether
// the list holds 1000 rows with the newest on top, each beside its goal, and how soon a call queued
// to the GUI thread from another thread runs (the panel stays responsive at any rate; busy share and
// latency are judged up to 1000/s and reported above); exits 1 when a goal is missed. With --emap the
// e-map page is built too (its alarm receiver registered), every group with a map holding a hot spot
// per camera, so that the page's walk of the cameras per alarm is in the figures. Run by hand
// (offscreen works):
//   bench_alarmpanel [--seconds N] [--rate R] [--emap] [--no-fail]

#include <QApplication>
#include <QImage>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AlarmEvent.h"
#include "AlarmEventRegistration.h"
#include "AlarmFactory.h"
#include "AlarmKinds.h"
#include "AlarmProbe.h"
#include "BenchVerdicts.h"
#include "AlarmMgr.h"
#include "AlarmModel.h"
#include "DbTestSupport.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "ElectronicMap.h"
#include "Emap.h"
#include "EmapMgr.h"
#include "CpuFigures.h"
#include "EmulatorProcess.h"
#include "Group.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
typedef std::chrono::steady_clock Clock;

constexpr int kDevices = 96;
// A key is raised again only after its alarm has ended (ten whole seconds without a report, seen
// by the centre's 500 ms pass), so every alarm is a new row: the keys last this long at the rate.
constexpr int kFreshSeconds = 13;
constexpr int kMinChannels = 16;
constexpr int kMaxChannels = 64;  // the emulator's most analogue channels
int g_channels = kMinChannels;    // set from the rate before the emulator starts
constexpr int kSenders = 4;
const char kPassword[] = "Bench12345";
constexpr double kBusyGoal = 25;        // per cent of the GUI thread at 1000 alarms/s
constexpr double kLatencyGoalMs = 100;  // SDK callback to the row, 99th percentile
constexpr int kJudgedRate = 1000;       // busy share and latency are judged up to this rate
constexpr double kAnswerGoalMs = 100;   // a call queued to the GUI thread runs within this
constexpr int kAnswerPeriodMs = 20;     // how often the prober queues one

using KestrelBench::AlarmKindOf;
using KestrelBench::NowMs;
using KestrelBench::ThreadCpuSeconds;
constexpr const auto& kKinds = KestrelBench::kAlarmKinds;
constexpr int kKindCount = KestrelBench::kAlarmKindCount;
int Keys()
{
    return kDevices * g_channels * kKindCount;
}

int KeyOf(int device, int channel, int kind)
{
    return KestrelBench::AlarmKeyOf(device, channel, kind, g_channels);
}

std::string DvrName(int d)
{
    return "DVR-" + std::to_string(d);
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t index = static_cast<size_t>(p * (values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

std::string Config(uint16_t controlPort)
{
    std::ostringstream out;
    out << "{\"control\":{\"port\":" << controlPort << "},\"devices\":[";
    for (int d = 0; d < kDevices; ++d)
    {
        out << (d ? "," : "") << "{\"name\":\"" << DvrName(d) << "\",\"type\":90,\"serial\":\"BENCH-" << d
            << "\",\"port\":0,\"users\":[{\"name\":\"admin\",\"password\":\"" << kPassword << "\"}],"
            << "\"analogChannels\":" << g_channels << ",\"startChannel\":1,"
            << "\"mainStream\":{\"width\":320,\"height\":240,\"frameRate\":25},"
            << "\"subStream\":{\"width\":160,\"height\":120,\"frameRate\":25},\"lockAfterFailures\":0}";
    }
    out << "]}";
    return out.str();
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int seconds = 30;
    int rate = 1000;
    bool withEmap = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--emap") == 0)
        {
            withEmap = true;
        }
    }
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--seconds") == 0)
        {
            seconds = std::max(1, std::atoi(argv[++i]));
        }
        else if (std::strcmp(argv[i], "--rate") == 0)
        {
            rate = std::max(1, std::atoi(argv[++i]));
        }
    }
    // Enough channels that no key comes back before its alarm has ended.
    g_channels = std::max(kMinChannels, (kFreshSeconds * rate + kDevices * kKindCount - 1) / (kDevices * kKindCount));
    if (g_channels > kMaxChannels)
    {
        std::fprintf(stderr, "at most %d alarms/s keep every alarm a new one\n",
                     kDevices * kMaxChannels * kKindCount / kFreshSeconds);
        return 2;
    }
    QApplication app(argc, argv);

    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();
    KestrelTest::CEmulatorProcess emulator;
    const uint16_t controlPort = KestrelTest::kAnyPort;
    if (!emulator.Start(KestrelTest::ProgramDir(), Config(controlPort), controlPort) ||
        emulator.DeviceCount() != static_cast<size_t>(kDevices))
    {
        std::fprintf(stderr, "the emulator did not come up (see devsim.log in the program folder)\n");
        return 1;
    }

    NET_KX_Init();
    NET_KX_SetConnectTime(3000, 1);
    CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    devices->InitDeviceMgr();
    CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    groups->InitGroupMgr();
    CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Instance();
    alarms->InitAlarmMgr();

    KestrelBench::CAlarmProbe probe(kDevices, g_channels);
    std::map<unsigned, int> deviceByLSH;
    std::map<unsigned, int> channelByLSH;
    std::map<int, int> kindByType;
    for (int k = 0; k < kKindCount; ++k)
    {
        kindByType[kKinds[k].alarmType] = k;
    }
    std::vector<CHandle<CGroup>> benchGroups;
    std::vector<std::vector<CHandle<CStream>>> benchStreams;
    for (int d = 0; d < kDevices; ++d)
    {
        const std::string name = DvrName(d);
        CHandle<CDevice> device =
            devices->CreateDeviceByIP(name, "127.0.0.1", emulator.Port(name), "admin", kPassword, "");
        if (device.IsEmpty() || !device->Login())
        {
            std::fprintf(stderr, "%s did not log in\n", name.c_str());
            return 1;
        }
        CHandle<CGroup> group = groups->CreateGroup("Bench " + std::to_string(d));
        benchGroups.push_back(group);
        benchStreams.emplace_back();
        for (int c = 1; c <= g_channels; ++c)
        {
            CHandle<CChannel> channel = device->GetChannelByChanNo(c);
            benchStreams.back().push_back(group->CreateStream(channel, c - 1));
            channelByLSH[channel->GetLSH()] = c;
        }
        deviceByLSH[device->GetDeviceData().LSH] = d;
        probe.deviceBySerial["BENCH-" + std::to_string(d)] = d;
        if (alarms->OnGuard(device).IsEmpty())
        {
            std::fprintf(stderr, "%s was not armed\n", name.c_str());
            return 1;
        }
    }
    probe.factory = static_cast<CAlarmFactoryV30*>(alarms->GetFactory());
    NET_KX_SetDVRMessageCallBack_V30(&KestrelBench::CAlarmProbe::Callback, &probe);

    // The maps and hot spots exist before any model is made, as after a start with stored maps.
    if (withEmap)
    {
        CSingleton<CEmapMgr>::Instance()->InitEmapMgr();
        const std::string plan = KestrelTest::ProgramDir() + "/bench-plan.png";
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(QColor(240, 240, 230));
        picture.save(QString::fromStdString(plan));
        for (size_t g = 0; g < benchGroups.size(); ++g)
        {
            CHandle<CEmap> emap = CSingleton<CEmapMgr>::Instance()->CreateEmap(benchGroups[g], plan);
            for (size_t c = 0; c < benchStreams[g].size() && !emap.IsEmpty(); ++c)
            {
                CHandle<CHotSpot> spot = emap->CreateHotSpot(benchStreams[g][c]);
                if (!spot.IsEmpty())
                {
                    spot->SetPosition(100 * static_cast<int>(c % 8) + 50, 200 * static_cast<int>(c / 8) + 50);
                }
            }
        }
    }
    // The panel as the main window makes it, raised so that its list is drawn.
    qKestrel::RegisterAlarmEventPage();
    auto* pPanel = new CAlarmEvent;  // gone before the alarm manager
    pPanel->resize(1100, 30);
    pPanel->show();
    pPanel->on_btnShowHideContent_clicked();
    CAlarmModel& model = *pPanel->GetAlarmModel();

    // The e-map page over a map per group, a hot spot per camera; the first group's map shown.
    CElectronicMap* pEmapPage = nullptr;
    if (withEmap)
    {
        CSingleton<CModelManager>::Instance()->Init();
        pEmapPage = new CElectronicMap(nullptr);
        pEmapPage->resize(1024, 768);
        pEmapPage->show();
        std::printf("e-map page built: %zu maps, %d hot spots on the map shown\n", benchGroups.size(),
                    pEmapPage->CameraNodeCount());
    }
    QSortFilterProxyModel& shown = *pPanel->GetAlarmProxy();
    QWidget& view = *pPanel;

    // The GUI thread's side: the time to each new Start row, the rows and what is on top.
    std::vector<double> latencies;
    uint64_t startRows = 0;
    uint64_t stopRows = 0;
    int maxRows = 0;
    int newest = 0;  // the number of the last row taken in
    uint64_t batches = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &view, [&](const QModelIndex&, int first, int last) {
        const double now = NowMs();
        ++batches;
        newest = model.index(first, CAlarmModel::COL_ID).data().toInt();
        for (int row = first; row <= last; ++row)
        {
            const QModelIndex keys = model.index(row, CAlarmModel::COL_PREVIEW);
            if (!keys.data(CAlarmModel::kStartRole).toBool())
            {
                ++stopRows;
                continue;
            }
            ++startRows;
            auto device = deviceByLSH.find(keys.data(CAlarmModel::kDeviceRole).toUInt());
            auto channel = channelByLSH.find(keys.data(CAlarmModel::kChannelRole).toUInt());
            auto kind = kindByType.find(keys.data(CAlarmModel::kTypeRole).toInt());
            if (device == deviceByLSH.end() || channel == channelByLSH.end() || kind == kindByType.end())
            {
                continue;
            }
            const double seen = probe.firstSeen[KeyOf(device->second, channel->second, kind->second)].exchange(0);
            if (seen > 0)
            {
                latencies.push_back(now - seen);
            }
        }
    });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &view,
                     [&] { maxRows = std::max(maxRows, model.rowCount()); });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &view,
                     [&] { maxRows = std::max(maxRows, model.rowCount()); });

    std::printf(
        "%d DVRs x %d channels x %d kinds = %d keys, logged in, armed, in groups; %d alarms/s for %d s; "
        "panel %s\n",
        kDevices, g_channels, kKindCount, Keys(), rate, seconds, pPanel->IsRaise() ? "raised" : "NOT raised");
    std::fflush(stdout);

    // The senders walk the keys in turn, so a key comes back only after Keys() / rate seconds.
    std::atomic<uint64_t> sent{0};
    std::atomic<uint64_t> delivered{0};
    std::atomic<uint64_t> failed{0};
    std::atomic<bool> sendersDone{false};
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::seconds(seconds);
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s)
    {
        senders.emplace_back([&, s] {
            const auto period = std::chrono::nanoseconds(1000000000LL * kSenders / rate);
            Clock::time_point next = start + period * s / kSenders;
            for (uint64_t n = s; next < end; n += kSenders)
            {
                std::this_thread::sleep_until(next);
                next += period;
                // Spread over devices first, then channels, then kinds.
                const int key = static_cast<int>(n % Keys());
                const int d = key % kDevices;
                const int c = 1 + (key / kDevices) % g_channels;
                const int k = key / (kDevices * g_channels);
                const std::string reply =
                    emulator.Control("alarm " + DvrName(d) + " " + kKinds[k].name + " " + std::to_string(c));
                const long count = KestrelTest::CEmulatorProcess::Field(reply, "delivered");
                if (count < 0)
                {
                    failed.fetch_add(1);
                }
                else
                {
                    delivered.fetch_add(static_cast<uint64_t>(count));
                }
                sent.fetch_add(1);
            }
        });
    }

    // Another thread queues a call to the GUI thread now and then and times its answer.
    std::vector<double> answers;  // GUI thread only
    std::thread prober([&] {
        for (Clock::time_point next = start; next < end; next += std::chrono::milliseconds(kAnswerPeriodMs))
        {
            std::this_thread::sleep_until(next);
            const double asked = NowMs();
            QMetaObject::invokeMethod(
                &view, [&answers, asked] { answers.push_back(NowMs() - asked); }, Qt::QueuedConnection);
        }
    });

    const double gui0 = ThreadCpuSeconds();
    double guiBusy = 0;
    double guiWall = 0;
    int finalRows = 0;
    bool newestOnTop = false;
    bool cappedAll = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &view, [&] {
        maxRows = std::max(maxRows, model.rowCount());
        if (Clock::now() < end)
        {
            return;
        }
        if (!sendersDone.load())
        {
            // Measured over the load alone.
            guiWall = std::chrono::duration<double>(Clock::now() - start).count();
            guiBusy = ThreadCpuSeconds() - gui0;
            sendersDone = true;
        }
        // Let the rows already delivered arrive, then look at the list.
        if (startRows < delivered.load() && Clock::now() < end + std::chrono::seconds(5))
        {
            return;
        }
        finalRows = model.rowCount();
        // The model's first row is the last one added; the list, sorted by number, shows the
        // newest alarm first.
        newestOnTop =
            newest > 0 && model.index(0, CAlarmModel::COL_ID).data().toInt() == newest && shown.rowCount() > 0 &&
            shown.index(0, CAlarmModel::COL_ID).data(CAlarmModel::kSortRole).toInt() == model.GetAlarmCounter() + 1000;
        cappedAll = maxRows <= CAlarmModel::kMaxRows;
        app.quit();
    });
    poll.start(50);
    app.exec();
    for (std::thread& t : senders)
    {
        t.join();
    }
    prober.join();
    NET_KX_SetDVRMessageCallBack_V30(nullptr, nullptr);

    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "sent %llu alarms (%.0f/s; %llu unanswered), delivered %llu, at the SDK callback %llu; "
        "rows: %llu Start, %llu Stop, taken in %llu batches\n",
        static_cast<unsigned long long>(sent.load()), sent.load() / std::max(1.0, double(seconds)),
        static_cast<unsigned long long>(failed.load()), static_cast<unsigned long long>(delivered.load()),
        static_cast<unsigned long long>(probe.callbacks.load()), static_cast<unsigned long long>(startRows),
        static_cast<unsigned long long>(stopRows), static_cast<unsigned long long>(batches));
    const double busy = guiWall > 0 ? 100.0 * guiBusy / guiWall : 0;
    const bool judged = rate <= kJudgedRate;
    std::printf("GUI thread busy %.1f%% of %.1f s, goal < %.0f%% at %d/s: %s\n", busy, guiWall, kBusyGoal, kJudgedRate,
                judged ? KestrelBench::Judge(busy < kBusyGoal) : "reported");
    const double p99 = Percentile(latencies, 0.99);
    std::printf(
        "SDK callback -> row: median %.1f ms, 99th %.1f ms (goal < %.0f ms at %d/s: %s), max %.1f ms (%zu rows)\n",
        Percentile(latencies, 0.5), p99, kLatencyGoalMs, kJudgedRate,
        judged ? KestrelBench::Judge(!latencies.empty() && p99 < kLatencyGoalMs) : "reported",
        Percentile(latencies, 1.0), latencies.size());
    const double answerMax = Percentile(answers, 1.0);
    std::printf(
        "queued call -> answer on the GUI thread: 99th %.1f ms, max %.1f ms (%zu calls), goal max < %.0f ms: %s\n",
        Percentile(answers, 0.99), answerMax, answers.size(), kAnswerGoalMs,
        KestrelBench::Judge(!answers.empty() && answerMax < kAnswerGoalMs));
    // The list's limit pushes the oldest rows out (each after it was listed); the model counts them.
    std::printf("rows that left the list at its limit: %llu\n", static_cast<unsigned long long>(model.DroppedRows()));
    const uint64_t lostRows = startRows < delivered.load() ? delivered.load() - startRows : 0;
    std::printf("alarms without their row: %llu, goal 0: %s\n", static_cast<unsigned long long>(lostRows),
                KestrelBench::Judge(lostRows == 0 && failed.load() == 0));
    std::printf("list: %d rows at the end (most ever %d), goal 1000 and never more: %s\n", finalRows, maxRows,
                KestrelBench::Judge(finalRows == CAlarmModel::kMaxRows && cappedAll));
    std::printf("list: the newest row on top, goal yes: %s\n", KestrelBench::Judge(newestOnTop));
    std::printf("emulator process CPU %.1f s, this process %.1f s over %.1f s\n", emulator.CpuSeconds(),
                KestrelBench::SelfCpuSeconds(), wall);

    delete pEmapPage;
    delete pPanel;
    if (withEmap)
    {
        CSingleton<CModelManager>::Instance()->Clear();
        CSingleton<CEmapMgr>::Instance()->UninitEmapMgr();
    }
    alarms->UninitAlarmMgr();
    groups->UninitGroupMgr();
    devices->UninitDeviceMgr();
    CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
    NET_KX_Cleanup();
    emulator.Stop();
    return KestrelBench::Verdicts().ExitCode();
}
