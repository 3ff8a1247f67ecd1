// The rows of the main database that the core's start-up loads, with the input as RevUzi.db: the
// managers of InitModule that read the database (NVRs, devices with their channels and presets,
// stream-media servers, groups with their camera entries, e-maps, settings and mail, users with
// their rights, the saved live view) start in InitModule's order, the model they built is walked
// as the start-up's sources walk it, and they stop again in the reverse order. A database error
// (CError) is a clean refusal; anything else that escapes, a crash, a statement past its deadline
// that does not end, or a manager left holding objects aborts.
#include "BaseProcess.h"
#include "Channel.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "Emap.h"
#include "EmapMgr.h"
#include "Error.h"
#include "Group.h"
#include "GroupMgr.h"
#include "NVRMgr.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "Stream.h"
#include "StringResource.h"
#include "SystemCfg.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "User.h"
#include "UserMgr.h"
#include "WorkStateMgr.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace Kestrel;
namespace fs = std::filesystem;

// The statements of one start-up, and again those of its stop, end within this (a view or
// trigger of the input that would run on is interrupted and fails like any database error).
const int kPhaseDeadlineMs = 1000;

fs::path g_base;
fs::path g_live;
fs::path g_template;

template <typename T>
T* Mgr()
{
    return CSingleton<T>::Instance();
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void RemoveDatabase(const fs::path& path)
{
    std::error_code error;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    {
        fs::remove(path.string() + suffix, error);
    }
}

// The shared connection on the file, its statements bounded from now.
void OpenShared(const fs::path& path)
{
    CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    conn->Open(path.string());
    conn->SetDeadline(kPhaseDeadlineMs);
}

struct Step
{
    const char* name;
    std::function<void()> init;
    std::function<void()> uninit;
};

const std::vector<Step>& Steps()
{
    static const std::vector<Step> steps = {
        {"NVRMgr", [] { Mgr<CNVRMgr>()->InitNVRMgr(); }, [] { Mgr<CNVRMgr>()->UninitNVRMgr(); }},
        {"DeviceMgr", [] { Mgr<CDeviceMgr>()->InitDeviceMgr(); }, [] { Mgr<CDeviceMgr>()->UninitDeviceMgr(); }},
        {"SMSMgr", [] { Mgr<CSMSMgr>()->InitSMSMgr(); }, [] { Mgr<CSMSMgr>()->UninitSMSMgr(); }},
        {"GroupMgr", [] { Mgr<CGroupMgr>()->InitGroupMgr(); }, [] { Mgr<CGroupMgr>()->UninitGroupMgr(); }},
        {"EmapMgr", [] { Mgr<CEmapMgr>()->InitEmapMgr(); }, [] { Mgr<CEmapMgr>()->UninitEmapMgr(); }},
        {"SystemMgr", [] { Mgr<CSystemCfgMgr>()->InitSystemMgr(); }, [] { Mgr<CSystemCfgMgr>()->UninitSystemMgr(); }},
        {"UserMgr", [] { Mgr<CUserMgr>()->InitUserMgr(); }, [] { Mgr<CUserMgr>()->UninitUserMgr(); }},
        {"WorkStateMgr", [] { Mgr<CWorkStateMgr>()->InitWorkStateMgr(); },
         [] { Mgr<CWorkStateMgr>()->UninitWorkStateMgr(); }},
    };
    return steps;
}

// What the start-up reads of the model once the managers are up (the sources InitModule hands to
// the user, log and file managers, the connect time and the device configuration folder).
void Walk()
{
    std::vector<CHandle<CDevice>> devices;
    Mgr<CDeviceMgr>()->GetAllDevices(devices);
    for (const CHandle<CDevice>& device : devices)
    {
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        for (const CHandle<CChannel>& channel : channels)
        {
            (void)channel->GetDevice();
        }
    }
    std::vector<CHandle<CGroup>> groups;
    Mgr<CGroupMgr>()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups)
    {
        std::vector<CHandle<CStream>> streams;
        group->GetAllStreams(streams);
        for (const CHandle<CStream>& stream : streams)
        {
            const CDevice* owner = stream->GetChannel()->GetDevice();
            if (owner != nullptr)
            {
                (void)owner->GetDeviceData().LSH;
            }
        }
        std::map<unsigned int, std::vector<unsigned int>> byDevice;
        group->GetDevicesAndChannels(byDevice);
        (void)group->GetOrder();
    }
    std::vector<CHandle<CEmap>> emaps;
    Mgr<CEmapMgr>()->GetAllEmaps(emaps);
    for (const CHandle<CEmap>& emap : emaps)
    {
        (void)emap->GetGroup()->GetLSH();
    }
    std::vector<CUser*> users;
    Mgr<CUserMgr>()->GetAllUsers(users);
    for (const CUser* user : users)
    {
        (void)user->VerifyPermis(101, 1);
    }
    (void)Mgr<CUserMgr>()->FindLastLogin();
    if (CSystemCfg* settings = Mgr<CSystemCfgMgr>()->GetSystemCfg())
    {
        (void)settings->GetNetworkPerformance();
        (void)settings->GetDeviceConfigFile();
    }
}

// A manager that fails to stop on the input's file (its last writes refused) is stopped again
// over a fresh template, where those writes find nothing to change.
void Stop(const Step& step)
{
    try
    {
        step.uninit();
        return;
    }
    catch (const CError&)
    {
    }
    fs::copy_file(g_template, g_base / "fallback.db", fs::copy_options::overwrite_existing);
    OpenShared(g_base / "fallback.db");
    try
    {
        step.uninit();
    }
    catch (const CError& error)
    {
        Fail(std::string("stopping ") + step.name + " failed on the template: " + error.what());
    }
}

void CheckEmpty()
{
    std::vector<CHandle<CDevice>> devices;
    Mgr<CDeviceMgr>()->GetAllDevices(devices);
    std::vector<CHandle<CGroup>> groups;
    Mgr<CGroupMgr>()->GetAllGroups(groups);
    std::vector<CHandle<CNVR>> nvrs;
    Mgr<CNVRMgr>()->GetAllNVRs(nvrs);
    std::vector<CHandle<CEmap>> emaps;
    Mgr<CEmapMgr>()->GetAllEmaps(emaps);
    std::vector<CUser*> users;
    Mgr<CUserMgr>()->GetAllUsers(users);
    if (!devices.empty() || !groups.empty() || !nvrs.empty() || !emaps.empty() || !users.empty() ||
        Mgr<CSystemCfgMgr>()->GetSystemCfg() != nullptr)
    {
        Fail("a manager kept objects after it stopped");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char memory[] = "/dev/shm/kestrel-fuzz-startup-XXXXXX";
    char disk[] = "/tmp/kestrel-fuzz-startup-XXXXXX";
    const char* folder = ::mkdtemp(memory);
    if (folder == nullptr && (folder = ::mkdtemp(disk)) == nullptr)
    {
        Fail("no scratch folder");
    }
    g_base = folder;
    g_live = g_base / "RevUzi.db";
    g_template = fs::path(KestrelTest::StagedDir()) / "maintain" / "RevUzi.db.benchmark";
    if (!fs::exists(g_template))
    {
        Fail("no template database: " + g_template.string());
    }
    setenv("KESTREL_PROGRAM_DIR", folder, 1);
    setenv("TZ", "CST-8", 1);  // read once, not again by each input's first time conversion
    tzset();
    g_struStrResource.strAppDir = g_base.string() + "/";
    // Runs after the shared connection's own clean-up, which closes the file.
    std::atexit([] {
        std::error_code error;
        fs::remove_all(g_base, error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBaseProcess::GetSQLite3Conn()->Close();
    RemoveDatabase(g_live);
    {
        std::ofstream out(g_live, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try
    {
        OpenShared(g_live);
    }
    catch (const CSQlite3Error&)
    {
        return 0;
    }

    // InitModule's order; a failing manager ends the start-up, which stops what had started.
    std::vector<const Step*> started;
    try
    {
        for (const Step& step : Steps())
        {
            started.push_back(&step);
            step.init();
        }
        Walk();
    }
    catch (const CError&)
    {
    }
    OpenShared(g_live);  // a fresh deadline for the stop
    for (auto it = started.rbegin(); it != started.rend(); ++it)
    {
        Stop(**it);
    }
    CheckEmpty();
    // Closed between inputs, so that an input frees what it allocated (libFuzzer then skips the
    // leak scan it runs after an input that did not).
    CBaseProcess::GetSQLite3Conn()->Close();
    return 0;
}
