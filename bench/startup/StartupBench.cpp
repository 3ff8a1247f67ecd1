// The core's start-up with 256 devices (DVRs of 4 channels) in the database and their login, against
// kestrel-devsim as its own process: InitModule as the client runs it, then the background device
// login's first pass (CLoginDevice: at most three DVR logins at once), the time until every device is
// logged in and the CPU of the client and of the emulator; then every device logged out as a drop
// leaves it and logged in again by a pass (the key derived at the last login is reused). Per run and
// as medians. With the default 256 devices the medians are judged (all logged in within 6 s of the
// start, all logged in again within 1 s); exits 1 when one is missed. Run by hand:
//   bench_startup [--devices N] [--runs N] [--no-fail]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchVerdicts.h"
#include "DbTestSupport.h"
#include "DeviceMgr.h"
#include "CpuFigures.h"
#include "EmulatorProcess.h"
#include "InitModule.h"
#include "InitModuleTesting.h"
#include "KXNetSDK.h"
#include "LoginDevice.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using Clock = std::chrono::steady_clock;

const char kPassword[] = "Bench12345";
constexpr int kJudgedDevices = 256;
constexpr double kAllLoggedInGoalMs = 6000;  // every device logged in after the core start
constexpr double kReloginGoalMs = 1000;      // every device logged in again after a drop

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Run
{
    double startMs = 0;    // InitModule
    double loginMs = 0;    // the first login pass, until every device is logged in
    double reloginMs = 0;  // a pass after every device was logged out, until all are in again
    double clientCpu = 0;  // seconds, start-up and logins
    double emulatorCpu = 0;
    int loggedIn = 0;
};

double Median(std::vector<Run>& runs, double Run::*field)
{
    std::vector<double> v;
    for (const Run& r : runs)
    {
        v.push_back(r.*field);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
// Runs the background login's passes until every device is logged in (or 120 s pass); returns
// how many are.
int LoginByPasses(const std::vector<CHandle<CDevice>>& all)
{
    CLoginDevice::Waits waits;
    waits.firstLookMs = 20;
    waits.nextLookMs = 20;
    CLoginDevice worker(waits);
    if (!worker.LoginAll(CLoginDevice::DEVICE_DVR))
    {
        return 0;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(120);
    int loggedIn = 0;
    for (;;)
    {
        loggedIn = 0;
        for (const CHandle<CDevice>& device : all)
        {
            loggedIn += device->IsLogin() ? 1 : 0;
        }
        if (loggedIn == int(all.size()) || Clock::now() > deadline)
        {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.StopLoginAll();
    return loggedIn;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int devices = 256;
    int runCount = 3;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--devices") == 0)
        {
            devices = std::max(1, std::atoi(argv[i + 1]));
        }
        else if (std::strcmp(argv[i], "--runs") == 0)
        {
            runCount = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();

    std::string config = "{\"control\":{\"port\":" + std::to_string(KestrelTest::kAnyPort) + "},\"devices\":[";
    for (int d = 0; d < devices; ++d)
    {
        config += std::string(d ? "," : "") + "{\"name\":\"dev" + std::to_string(d) +
                  "\",\"type\":90,\"serial\":\"BENCH-UP-" + std::to_string(d) +
                  "\",\"port\":0,\"users\":[{\"name\":\"admin\",\"password\":\"" + kPassword +
                  "\"}],\"analogChannels\":4,\"startChannel\":1,\"alarmInputs\":2," +
                  "\"mainStream\":{\"width\":1280,\"height\":720,\"frameRate\":25}," +
                  "\"subStream\":{\"width\":352,\"height\":288,\"frameRate\":25},\"lockAfterFailures\":0}";
    }
    config += "]}";
    KestrelTest::CEmulatorProcess emulator;
    if (!emulator.Start(KestrelTest::ProgramDir(), config, KestrelTest::kAnyPort) ||
        emulator.DeviceCount() != size_t(devices))
    {
        std::fprintf(stderr, "the emulator did not start (see %s/devsim.log)\n", KestrelTest::ProgramDir().c_str());
        return 1;
    }
    // The devices go into the database as the user adds them; the runs start from there.
    {
        CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
        CDeviceMgr* manager = CSingleton<CDeviceMgr>::Instance();
        NET_KX_Init();
        manager->InitDeviceMgr();
        for (int d = 0; d < devices; ++d)
        {
            const std::string name = "dev" + std::to_string(d);
            if (manager->CreateDeviceByIP(name, "127.0.0.1", emulator.Port(name), "admin", kPassword, "").IsEmpty())
            {
                std::fprintf(stderr, "%s was not added\n", name.c_str());
                return 1;
            }
        }
        // Logged in once, as the user's adding does: the devices know their users' keys from then on.
        std::vector<CHandle<CDevice>> added;
        manager->GetAllDevices(added);
        if (LoginByPasses(added) != devices)
        {
            std::fprintf(stderr, "not every device logged in when added\n");
            return 1;
        }
        added.clear();
        manager->UninitDeviceMgr();
        CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
        NET_KX_Cleanup();  // the client's kept keys go, as when it ends
    }
    std::printf("emulator pid %d: %d DVRs of 4 channels in the database\n", int(emulator.Pid()), devices);

    std::vector<Run> runs;
    for (int r = 0; r < runCount; ++r)
    {
        Run run;
        SetModuleStartupData(CModuleStartupData());
        const double cpu0 = KestrelBench::SelfCpuSeconds();
        const double emu0 = emulator.CpuSeconds();
        const Clock::time_point t0 = Clock::now();
        InitModule(3);
        const Clock::time_point t1 = Clock::now();
        CDeviceMgr* manager = CSingleton<CDeviceMgr>::Instance();
        std::vector<CHandle<CDevice>> all;
        manager->GetAllDevices(all);
        run.loggedIn = LoginByPasses(all);
        const Clock::time_point t2 = Clock::now();
        run.clientCpu = KestrelBench::SelfCpuSeconds() - cpu0;
        run.emulatorCpu = emulator.CpuSeconds() - emu0;
        run.startMs = Ms(t1 - t0);
        run.loginMs = Ms(t2 - t1);
        // As a drop leaves them: logged out, the next pass logs them in again.
        for (const CHandle<CDevice>& device : all)
        {
            device->Logout();
        }
        const Clock::time_point t3 = Clock::now();
        const int again = LoginByPasses(all);
        run.reloginMs = Ms(Clock::now() - t3);
        all.clear();
        UninitModule();
        InitModuleTesting::ResetStartFlag();
        std::printf(
            "run %d: start-up %.1f ms, %d of %d logged in after %.1f ms more; client CPU %.2f s, emulator CPU "
            "%.2f s; logged in again after %.1f ms\n",
            r + 1, run.startMs, run.loggedIn, devices, run.loginMs, run.clientCpu, run.emulatorCpu, run.reloginMs);
        if (run.loggedIn != devices || again != devices)
        {
            std::fprintf(stderr, "not every device logged in\n");
            return 1;
        }
        runs.push_back(run);
    }
    std::printf("median of %d runs:\n", runCount);
    std::printf("  core start-up (InitModule, %d devices in the database)   %8.1f ms\n", devices,
                Median(runs, &Run::startMs));
    std::printf("  login of every device (the first login pass)             %8.1f ms (%.2f ms a device)\n",
                Median(runs, &Run::loginMs), Median(runs, &Run::loginMs) / devices);
    const double untilAll = Median(runs, &Run::startMs) + Median(runs, &Run::loginMs);
    if (devices == kJudgedDevices)
    {
        std::printf("  until all are logged in                                  %8.1f ms (goal < %.0f ms: %s)\n",
                    untilAll, kAllLoggedInGoalMs, KestrelBench::Judge(untilAll < kAllLoggedInGoalMs));
        std::printf("  logged in again after a drop                             %8.1f ms (goal < %.0f ms: %s)\n",
                    Median(runs, &Run::reloginMs), kReloginGoalMs,
                    KestrelBench::Judge(Median(runs, &Run::reloginMs) < kReloginGoalMs));
    }
    else
    {
        std::printf("  until all are logged in                                  %8.1f ms (judged at %d devices)\n",
                    untilAll, kJudgedDevices);
        std::printf("  logged in again after a drop                             %8.1f ms\n",
                    Median(runs, &Run::reloginMs));
    }
    std::printf("  client CPU %.2f s, emulator CPU %.2f s\n", Median(runs, &Run::clientCpu),
                Median(runs, &Run::emulatorCpu));
    emulator.Stop();
    return KestrelBench::Verdicts().ExitCode();
}
