// The fisheye expansion dialog's picture rate. IPC-Fisheye of kestrel-devsim (its own process, so
// that only the client's CPU is counted) plays its 1280 x 720, 25 fps main stream in a live window;
// the window's "Fisheye Expansion" opens the real dialog, which dewarps it into nine sub-views:
// "FishEye + 8 PTZ" (mode 10) and "360Panorama + 8 PTZ" (mode 6), ceiling mounted. Each mode runs on
// each drawing path in a process of its own ("client": the client as it starts under Xvfb, raster
// on the software rasteriser; "gl": OpenGL allowed on it; "raster": the offscreen platform). For
// each run: the pictures each sub-view shows per second and the pictures its feed replaced before
// the surface took them, the client's, the X server's and the emulator's CPU. The goal: every
// sub-view at 95 % of 25 pictures per second and no steady drops (at most 1 % of its pictures
// replaced), judged on the client's path and the offscreen raster path; OpenGL on the software
// rasteriser, which the client does not take by itself, and the CPU figures are reported. The exit
// status is 1 when a goal is missed or a run did not measure.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_fisheye [--seconds N] [--modes fisheye,panorama]
//       [--paths client,gl,raster] [--no-fail]

#include <unistd.h>

#include <QApplication>
#include <QStandardItem>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchVerdicts.h"
#include "ClientPaths.h"
#include "CutModeWidget.h"
#include "DeviceMgr.h"
#include "EmulatorProcess.h"
#include "FishEyeDialog.h"
#include "FishEyeRules.h"
#include "MainViewMulit.h"
#include "NextModal.h"
#include "PlayWndSeams.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "SurfaceMeasure.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "ViewWidget.h"

namespace {
using namespace Kestrel;

constexpr int kFrameRate = 25;
constexpr double kFullRate = 0.95;     // of the stream's picture rate, in the slowest sub-view
constexpr double kSteadyDrops = 0.01;  // of a sub-view's pictures replaced before drawn
constexpr int kSubViews = 9;           // both modes: the fisheye or the panorama and 8 PTZ views
constexpr const char* kPassword = "Bench12345";
constexpr const char* kDevice = "IPC-Fisheye";

struct Mode
{
    const char* name;  // for --modes
    int mode;
    const char* title;  // the panel's name of the mode
};
const Mode kModes[] = {{"fisheye", 10, "FishEye + 8 PTZ"}, {"panorama", 6, "360Panorama + 8 PTZ"}};

const Mode* FindMode(const std::string& name)
{
    for (const Mode& m : kModes)
    {
        if (name == m.name)
        {
            return &m;
        }
    }
    return nullptr;
}

std::string Devices(uint16_t controlPort)
{
    return "{\"control\":{\"port\":" + std::to_string(controlPort) + "},\"devices\":[{\"name\":\"" + kDevice +
           "\",\"type\":33,\"serial\":\"BENCH-FISH\",\"port\":0,\"fisheye\":true,\"fisheyeMounting\":0,"
           "\"users\":[{\"name\":\"admin\",\"password\":\"" +
           kPassword +
           "\"}],\"analogChannels\":1,\"channelNames\":[\"Hall fisheye\"],"
           "\"mainStream\":{\"width\":1280,\"height\":720,\"frameRate\":" +
           std::to_string(kFrameRate) +
           "},\"subStream\":{\"width\":352,\"height\":288,\"frameRate\":" + std::to_string(kFrameRate) +
           "},\"lockAfterFailures\":0}]}";
}

// The pool of the one live window (the live view's container lends the client's 64); no recording,
// no view cycle; the camera stands in a tree.
class CBenchPool : public IPlayWndPool
{
public:
    explicit CBenchPool(CPreviewPlayWnd* wnd) : m_wnd(wnd) { SetPlayWndPool(this); }
    ~CBenchPool() override { SetPlayWndPool(nullptr); }
    void SetStreamRecordState(bool, unsigned int) override {}
    QStandardItem* GetStreamItem(const CHandle<CStream>&) override { return &m_item; }
    void UpdateStreamIcon(const CHandle<CStream>&) override {}
    QWidget* GetShowPtzMainView() override { return nullptr; }
    bool IsStateSaved() override { return false; }
    bool IsStreamPreview(unsigned int key) override
    {
        return m_wnd->IsPreviewing() && !m_wnd->GetPreviewStream().IsEmpty() &&
               m_wnd->GetPreviewStream()->GetLSH() == key;
    }
    bool IsStreamRecord(const CHandle<CStream>&) override { return false; }
    void StopStreamRecord(const CHandle<CStream>&) override {}
    QPoint GetPTZPos(QWidget*) override { return QPoint(); }
    int GetPlayWndIndex(CPreviewPlayWnd* wnd) override { return wnd == m_wnd ? 0 : -1; }
    bool IsPlayWndInCyclePreview(int) override { return false; }
    bool ExchangePreview(int, int) override { return false; }

private:
    CPreviewPlayWnd* m_wnd;
    QStandardItem m_item;  // the camera's row in the tree
};

// The program folder's shipped files the live page and the dialog read.
void StageShippedFiles()
{
    const std::string to = KestrelTest::ProgramDir();
    std::filesystem::create_directories(to + "/WidgetLayout");
    for (const char* file : {"WidgetLayout/Default.xml", "WidgetLayout/CustomWidgetLayout.xml", "default.ini"})
    {
        std::filesystem::copy_file(KestrelTest::StagedDir() + "/" + file, to + "/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

int RunMode(const Mode& m, const std::string& path, int seconds, const std::string& rowFile)
{
    const char* name = m.name;
    KestrelTest::CEmulatorProcess emulator;
    const std::string folder = KestrelTest::ProgramDir() + "/devsim";
    std::filesystem::create_directories(folder);
    if (!emulator.Start(folder, Devices(KestrelTest::kAnyPort), KestrelTest::kAnyPort))
    {
        std::printf("%s %s: the emulator did not start (see %s/devsim.log)\n", path.c_str(), name, folder.c_str());
        return 1;
    }
    KestrelUiTest::CCoreFixture core;
    KestrelUiTest::CCoreOptions options;
    options.devices.clear();
    options.group = "Bench";
    options.configure = [](devsim::SimConfig& config) { config.devices.clear(); };
    std::string error;
    if (!core.Start(options, &error))
    {
        std::printf("%s %s: the core did not start: %s\n", path.c_str(), name, error.c_str());
        return 1;
    }
    CHandle<CGroup> group = core.Group();
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
        kDevice, "127.0.0.1", emulator.Port(kDevice), "admin", kPassword, "");
    if (device.IsEmpty() || !device->Login())
    {
        std::printf("%s %s: %s did not log in\n", path.c_str(), name, kDevice);
        return 1;
    }
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    for (const CHandle<CChannel>& channel : channels)
    {
        group->CreateStream(channel, group->GetStreamCount());
    }
    if (CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        config->SetEnableAutoStream(false);  // the main stream
    }
    StageShippedFiles();
    RegisterFishEyeDialog();

    // One live window of the page, as the container lends it.
    auto page = std::make_unique<CMainViewMulit>();
    QVector<CPreviewPlayWnd*> pool{new CPreviewPlayWnd(0, page->GetPlayArea())};
    page->resize(1024, 768);
    page->SetAvaliablePlayWnd(pool);
    page->OpenView();
    page->show();
    page->SetLayoutType(qKestrel::struSplitTypeData::SPLIT_1X1_1);
    CPreviewPlayWnd* wnd = pool.front();
    CBenchPool lender(wnd);
    QAction* fishEye = wnd->findChild<QAction*>(QStringLiteral("actFishEye"));  // enabled while it plays
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    if (cameras.empty() || !page->UiStartStreamPreview(cameras.front(), wnd) ||
        !QTest::qWaitFor([&] { return wnd->PreviewSurface()->CurrentPicture() != nullptr && fishEye->isEnabled(); },
                         30000))
    {
        std::printf("%s %s: the live window shows no picture\n", path.c_str(), name);
        return 1;
    }

    const pid_t xserver = QGuiApplication::platformName() == QLatin1String("xcb") ? KestrelBench::XServerPid() : -1;
    std::vector<CVideoSurface*> surfaces;
    KestrelBench::SurfacePhase phase;
    double emulatorCpu = 0;
    bool measured = false;
    bool gl = false;
    QSize viewSize;
    KestrelUiTest::OnNextModal(
        [&](QWidget* widget) {
            auto* dialog = qobject_cast<FishEyeDialog*>(widget);
            if (dialog == nullptr)
            {
                return;
            }
            auto* button = dialog->panel()->findChild<QToolButton*>(KestrelFishEye::ModeName(m.mode));
            if (button != nullptr)
            {
                button->click();
            }
            const auto shown = [] {
                std::vector<CVideoSurface*> visible;
                for (ViewWidget* view : ViewWidget::viewList())
                {
                    if (view->isVisible())
                    {
                        visible.push_back(view->surface());
                    }
                }
                return visible;
            };
            const bool laidOut = QTest::qWaitFor(
                [&] { return dialog->panel()->cutMode() == m.mode && int(shown().size()) == kSubViews; }, 30000);
            surfaces = shown();
            const bool playing =
                laidOut && QTest::qWaitFor(
                               [&] {
                                   return std::all_of(surfaces.begin(), surfaces.end(),
                                                      [](CVideoSurface* s) { return s->CurrentPicture() != nullptr; });
                               },
                               30000);
            if (playing)
            {
                QTest::qWait(2000);  // past the sub-ports' start
                gl = surfaces.front()->IsOpenGL();
                viewSize = surfaces.back()->size();
                std::printf("%s %s: measuring, process %d, %d sub-views, %d s\n", path.c_str(), name, int(getpid()),
                            int(surfaces.size()), seconds);
                std::fflush(stdout);
                const double emulator0 = emulator.CpuSeconds();
                phase = KestrelBench::MeasureSurfaces(surfaces, seconds, xserver);
                emulatorCpu = emulator.CpuSeconds() - emulator0;
                measured = true;
            }
            dialog->reject();
        },
        "FishEyeDialog");
    fishEye->trigger();
    if (!measured)
    {
        std::printf("%s %s: the dialog did not show %d sub-views with pictures in mode %d (%d shown)\n", path.c_str(),
                    name, kSubViews, m.mode, int(surfaces.size()));
        return 1;
    }

    std::vector<double> rates;
    for (long n : phase.shown)
    {
        rates.push_back(double(n) / phase.seconds);
    }
    const double least = *std::min_element(rates.begin(), rates.end());
    const double most = *std::max_element(rates.begin(), rates.end());
    double mean = 0;
    for (double r : rates)
    {
        mean += r / double(rates.size());
    }
    const uint64_t worstDrops = *std::max_element(phase.dropped.begin(), phase.dropped.end());
    const bool met = least >= kFullRate * kFrameRate && double(worstDrops) <= kSteadyDrops * kFrameRate * phase.seconds;
    const char* verdict = path == "gl" ? "reported" : met ? "met" : "MISSED";
    const std::string drawing = KestrelBench::DrawingPath(gl);
    const double client = phase.cpu / phase.seconds;
    const double xcpu = phase.xcpu / phase.seconds;
    const double emu = emulatorCpu / phase.seconds;

    std::printf("\n%s path, %s (%s, mode %d): %d sub-views of %dx%d at %d fps, sub-view %dx%d, %d s\n", path.c_str(),
                m.title, KestrelFishEye::ModeName(m.mode).toUtf8().constData(), m.mode, int(surfaces.size()), 1280, 720,
                kFrameRate, viewSize.width(), viewSize.height(), seconds);
    std::printf("  drawing path:      %s\n", drawing.c_str());
    std::printf("  client CPU:        %6.1f %% of one core (decoding, dewarping, delivery and drawing)\n",
                100 * client);
    if (xserver > 0)
    {
        std::printf("  X server CPU:      %6.1f %%\n", 100 * xcpu);
    }
    std::printf("  emulator CPU:      %6.1f %% (its own process)\n", 100 * emu);
    std::printf("  pictures/s:        least %.1f, mean %.1f, most %.1f per sub-view:", least, mean, most);
    for (double r : rates)
    {
        std::printf(" %.0f", r);
    }
    std::printf("\n  replaced in feeds: %llu in all, at most %llu in one sub-view\n",
                static_cast<unsigned long long>(phase.Dropped()), static_cast<unsigned long long>(worstDrops));
    std::printf("  goal: every sub-view at %.0f %% of %d/s, at most %.0f %% replaced: %s (%s)\n", 100 * kFullRate,
                kFrameRate, 100 * kSteadyDrops, met ? "kept" : "not kept", verdict);
    std::fflush(stdout);
    if (!rowFile.empty())
    {
        char row[512];
        std::snprintf(row, sizeof(row),
                      "| %s | %s | %s | %d | %.1f %% | %s | %.1f %% | %.1f / %.1f / %.1f | %llu | %s |\n", path.c_str(),
                      m.title, drawing.c_str(), int(surfaces.size()), 100 * client,
                      xserver > 0 ? (std::to_string(int(100 * xcpu + 0.5)) + " %").c_str() : "-", 100 * emu, least,
                      mean, most, static_cast<unsigned long long>(worstDrops), verdict);
        std::ofstream(rowFile, std::ios::app) << row;
    }
    SetFishEyeDialogMaker({});
    page->StopAllPreview();
    page.reset();
    core.Stop();
    emulator.Stop();
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    std::string seconds = "10";
    std::string modes = "fisheye,panorama";
    std::string paths = "client,gl,raster";
    std::string childPath;
    std::string childMode;
    std::string rowFile;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
        {
            seconds = argv[++i];
        }
        else if (arg == "--modes" && i + 1 < argc)
        {
            modes = argv[++i];
        }
        else if (arg == "--paths" && i + 1 < argc)
        {
            paths = argv[++i];
        }
        else if (arg == "--child" && i + 2 < argc)
        {
            childPath = argv[++i];
            childMode = argv[++i];
        }
        else if (arg == "--rows" && i + 1 < argc)
        {
            rowFile = argv[++i];
        }
        else
        {
            std::fprintf(stderr,
                         "usage: xvfb-run -a %s [--seconds N] [--modes fisheye,panorama] [--paths client,gl,raster] "
                         "[--no-fail]\n",
                         argv[0]);
            return 64;
        }
    }
    if (!childPath.empty())
    {
        KestrelTest::SetUpProgramDir();
        CVideoSurface::AllowSoftwareOpenGL(childPath == "gl");
        QApplication app(argc, argv);
        const Mode* m = FindMode(childMode);
        if (m == nullptr)
        {
            return 64;
        }
        return RunMode(*m, childPath, std::max(1, std::atoi(seconds.c_str())), rowFile);
    }

    for (const std::string& name : KestrelBench::Split(modes))
    {
        if (FindMode(name) == nullptr)
        {
            std::fprintf(stderr, "no mode %s (fisheye, panorama)\n", name.c_str());
            return 64;
        }
    }
    const KestrelBench::PathRuns runs = KestrelBench::RunEveryPath(paths, KestrelBench::Split(modes), seconds);
    std::printf(
        "\nEvery run (%s s each; goal: every sub-view at %.0f %% of %d pictures/s, at most %.0f %% replaced, "
        "on the client and raster paths)\n\n",
        seconds.c_str(), 100 * kFullRate, kFrameRate, 100 * kSteadyDrops);
    std::printf(
        "| path | mode | drawing | sub-views | client CPU | X server CPU | emulator CPU | pictures/s per "
        "sub-view (least / mean / most) | most replaced in one | goal |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const std::string& line : runs.rows)
    {
        std::printf("%s\n", line.c_str());
        if (line.find("| reported |") == std::string::npos)
        {
            KestrelBench::Judge(line.find("| met |") != std::string::npos);
        }
    }
    for (const std::string& run : runs.missing)
    {
        std::printf("| %s | did not measure (see above) |\n", run.c_str());
        KestrelBench::Judge(false);
    }
    return KestrelBench::Verdicts().ExitCode();
}
