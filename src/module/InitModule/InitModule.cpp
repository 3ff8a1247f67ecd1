#include "InitModule.h"

#include <QDebug>

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AlarmMgr.h"
#include "CoreHelper.h"
#include "DebugConfig.h"
#include "DeviceMgr.h"
#include "EmapMgr.h"
#include "Error.h"
#include "ExceptionMgr.h"
#include "FileMgr.h"
#include "GroupMgr.h"
#include "InitModuleTesting.h"
#include "KXNetSDK.h"
#include "KXNetUtils.h"
#include "LocalLogMgr.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "OwnerOnly.h"
#include "PasswordStorage.h"
#include "RemoteConfigMgr.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "StreamClientLib.h"
#include "SyncTimeMgr.h"
#include "SystemCfgMgr.h"
#include "UserMgr.h"
#include "VoiceIntercom.h"
#include "WorkStateMgr.h"
#include "osal.h"

namespace Kestrel {
namespace {
bool bIsInit = false;
CModuleStartupData g_startup;
std::function<void(const std::string&)> g_stepObserver;

constexpr size_t kKeyRecordOffset = 384;
constexpr int kKeyRecordSize = 128;
constexpr size_t kDeviceConfigFileLength = 256;

void Step(const char* name)
{
    if (g_stepObserver)
    {
        g_stepObserver(name);
    }
}

template <typename T>
T* Mgr()
{
    return CSingleton<T>::Instance();
}

// What a start-up has done so far; a failed start undoes it, newest first, with the steps of
// UninitModule. A manager is marked before it starts, so one that fails half-way is undone too.
class CStartedSteps
{
public:
    void Mark(const char* name, std::function<void()> undo) { m_undo.emplace_back(name, std::move(undo)); }

    void UndoAll() noexcept
    {
        while (!m_undo.empty())
        {
            try
            {
                m_undo.back().second();
                Step(m_undo.back().first);
            }
            catch (...)
            {
                // the error that ended the start-up is the one that leaves it
            }
            m_undo.pop_back();
        }
    }

private:
    std::vector<std::pair<const char*, std::function<void()>>> m_undo;
};

// Appends the object's key; an object deleted meanwhile is skipped.
template <typename T, typename Key>
void AppendKey(std::vector<unsigned>& keys, const CHandle<T>& handle, Key key)
{
    const typename CHandle<T>::CPin object = handle.Pin();
    if (object)
    {
        keys.push_back(std::invoke(key, *object));
    }
}

// The entries of the group; none when it was deleted meanwhile.
bool StreamsOf(const CHandle<CGroup>& handle, std::vector<CHandle<CStream>>& entries)
{
    const CHandle<CGroup>::CPin group = handle.Pin();
    if (!group)
    {
        return false;
    }
    group->GetAllStreams(entries);
    return true;
}

// The user, log and file managers read the groups and devices through these, on their own threads
// (the log search among them): every object is pinned while it is read.
void WireManagerSources()
{
    CPermisKeySource keys;
    keys.m_streamKeys = [] {
        std::vector<unsigned> streams;
        std::vector<CHandle<CGroup>> groups;
        Mgr<CGroupMgr>()->GetAllGroups(groups);
        for (const CHandle<CGroup>& group : groups)
        {
            std::vector<CHandle<CStream>> entries;
            if (!StreamsOf(group, entries))
            {
                continue;  // deleted meanwhile
            }
            for (const CHandle<CStream>& stream : entries)
            {
                AppendKey(streams, stream, &CStream::GetLSH);
            }
        }
        return streams;
    };
    keys.m_deviceKeys = [] {
        std::vector<unsigned> keys;
        std::vector<CHandle<CDevice>> devices;
        Mgr<CDeviceMgr>()->GetAllDevices(devices);
        for (const CHandle<CDevice>& device : devices)
        {
            AppendKey(keys, device, [](const CDevice& d) { return d.GetDeviceData().LSH; });
        }
        return keys;
    };
    Mgr<CUserMgr>()->SetPermisKeySource(keys);

    CLogGroupSource logs;
    logs.m_allGroups = [] {
        std::vector<unsigned> keys;
        std::vector<CHandle<CGroup>> groups;
        Mgr<CGroupMgr>()->GetAllGroups(groups);
        for (const CHandle<CGroup>& group : groups)
        {
            AppendKey(keys, group, &CGroup::GetLSH);
        }
        return keys;
    };
    logs.m_devicesAndChannels = [](unsigned groupLSH, std::vector<unsigned>& devices, std::vector<unsigned>& channels) {
        const CHandle<CGroup>::CPin group = Mgr<CGroupMgr>()->FindGroup(groupLSH).Pin();
        if (!group)
        {
            return false;
        }
        std::map<unsigned int, std::vector<unsigned int>> byDevice;
        group->GetDevicesAndChannels(byDevice);
        for (const auto& entry : byDevice)
        {
            devices.push_back(entry.first);
            channels.insert(channels.end(), entry.second.begin(), entry.second.end());
        }
        return true;
    };
    logs.m_streamChannel = [](unsigned groupLSH, unsigned streamLSH, unsigned& device, unsigned& channel) {
        const CHandle<CGroup>::CPin group = Mgr<CGroupMgr>()->FindGroup(groupLSH).Pin();
        if (!group)
        {
            return false;
        }
        const CHandle<CStream>::CPin stream = group->FindStream(streamLSH).Pin();
        if (!stream)
        {
            return false;
        }
        const CHandle<CChannel>::CPin host = stream->GetChannel().Pin();
        if (!host)
        {
            return false;
        }
        const CDevice* owner = host->GetDevice();
        if (owner == nullptr)
        {
            return false;
        }
        device = owner->GetDeviceData().LSH;
        channel = host->GetLSH();
        return true;
    };
    Mgr<CLocalLogMgr>()->SetGroupSource(logs);

    Mgr<CFileMgr>()->SetGroupStreamsLookup([](unsigned groupLSH, std::vector<unsigned>& streams) {
        std::vector<CHandle<CStream>> entries;
        if (!StreamsOf(Mgr<CGroupMgr>()->FindGroup(groupLSH), entries))
        {
            return false;  // none, or deleted meanwhile
        }
        for (const CHandle<CStream>& stream : entries)
        {
            AppendKey(streams, stream, &CStream::GetLSH);
        }
        return true;
    });
    // A device's talk goes through the media library's talk object.
    CVoiceIntercom::InstallDeviceVoice();
}

void ReportSQLite()
{
    const char* version = sqlite3_libversion();
    const int number = sqlite3_libversion_number();
    const int threadSafe = sqlite3_threadsafe();
    WriteLog(LOG_INF, __FILE__, __LINE__, "SQLite version: %s", version);
    WriteLog(LOG_INF, __FILE__, __LINE__, "SQLite version number: %d", number);
    WriteLog(LOG_INF, __FILE__, __LINE__, "SQLite thread safe: %d (any value other than 1 has disastrous consequences)",
             threadSafe);
}

// Step 10, in its fixed order; each manager is marked before it starts.
void InitManagers(CStartedSteps& started)
{
    started.Mark("UninitNVRMgr", [] { Mgr<CNVRMgr>()->UninitNVRMgr(); });
    Mgr<CNVRMgr>()->InitNVRMgr();
    Step("InitNVRMgr");
    started.Mark("UninitDeviceMgr", [] { Mgr<CDeviceMgr>()->UninitDeviceMgr(); });
    Mgr<CDeviceMgr>()->InitDeviceMgr();
    Step("InitDeviceMgr");
    started.Mark("UninitSMSMgr", [] { Mgr<CSMSMgr>()->UninitSMSMgr(); });
    Mgr<CSMSMgr>()->InitSMSMgr();
    Step("InitSMSMgr");
    started.Mark("UninitGroupMgr", [] { Mgr<CGroupMgr>()->UninitGroupMgr(); });
    Mgr<CGroupMgr>()->InitGroupMgr();
    Step("InitGroupMgr");
    started.Mark("UninitEmapMgr", [] { Mgr<CEmapMgr>()->UninitEmapMgr(); });
    Mgr<CEmapMgr>()->InitEmapMgr();
    Step("InitEmapMgr");
    started.Mark("UninitSystemMgr", [] { Mgr<CSystemCfgMgr>()->UninitSystemMgr(); });
    Mgr<CSystemCfgMgr>()->InitSystemMgr();
    Step("InitSystemMgr");
    started.Mark("UninitUserMgr", [] { Mgr<CUserMgr>()->UninitUserMgr(); });
    Mgr<CUserMgr>()->InitUserMgr();
    Step("InitUserMgr");
    started.Mark("UninitLocalLogMgr", [] { Mgr<CLocalLogMgr>()->UninitLocalLogMgr(); });
    Mgr<CLocalLogMgr>()->InitLocalLogMgr();
    Step("InitLocalLogMgr");
    started.Mark("UninitAlarmMgr", [] { Mgr<CAlarmMgr>()->UninitAlarmMgr(); });
    Mgr<CAlarmMgr>()->InitAlarmMgr();
    Step("InitAlarmMgr");
    started.Mark("UninitExceptionMgr", [] { Mgr<CExceptionMgr>()->UninitExceptionMgr(); });
    Mgr<CExceptionMgr>()->InitExceptionMgr();
    Step("InitExceptionMgr");
    started.Mark("UninitWorkStateMgr", [] { Mgr<CWorkStateMgr>()->UninitWorkStateMgr(); });
    Mgr<CWorkStateMgr>()->InitWorkStateMgr();
    Step("InitWorkStateMgr");
    started.Mark("UninitSyncTimeMgr", [] { Mgr<CSyncTimeMgr>()->UninitSyncTimeMgr(); });
    Mgr<CSyncTimeMgr>()->InitSyncTimeMgr();
    Step("InitSyncTimeMgr");
}

void StartUp(int logLevel, CStartedSteps& started)
{
    Mgr<CDebugConfig>();
    Mgr<CPasswordStorageMgr>();
    Step("CreateSwitches");

    if (!NET_KX_Init())
    {
        throw std::logic_error("Inital netsdk failed!");
    }
    started.Mark("NET_KX_Cleanup", [] { NET_KX_Cleanup(); });
    Step("NET_KX_Init");

    NET_UTILS_Init();
    started.Mark("NET_UTILS_Fini", [] { NET_UTILS_Fini(); });
    Step("NET_UTILS_Init");

    tagNET_KX_SDKLOCAL_CFG config;
    std::memset(&config, 0, sizeof(config));
    InitEncpyKey(config, g_startup.m_keyMaterial, g_startup.m_iKeyType);
    NET_KX_SetSDKLocalConfig(&config);
    Step("NET_KX_SetSDKLocalConfig");

    if (InitStreamClientLib() == -1)
    {
        throw std::logic_error("Initial stream clinet failed!");
    }
    started.Mark("FiniStreamClientLib", [] { FiniStreamClientLib(); });
    Step("InitStreamClientLib");

    const std::string sdkFolder = GetCurExeDir() + "log/kxnetsdk/";
    const std::string utilsFolder = GetCurExeDir() + "log/kxnetutils/";
    MakeFullPathDir(sdkFolder);
    MakeFullPathDir(utilsFolder);
    NarrowToOwnerAll({sdkFolder, utilsFolder});
    NET_KX_SetLogToFile(logLevel, sdkFolder.c_str(), 1);
    NET_UTILS_SetLogToFile(logLevel, utilsFolder.c_str(), 1);
    Step("SetLogToFile");

    ReportSQLite();
    Step("ReportSQLite");

    CSingleton<CErrorImplMgr>::Instance();
    Step("CErrorImplMgr");

    WireManagerSources();
    InitManagers(started);

    CSystemCfg* settings = Mgr<CSystemCfgMgr>()->GetSystemCfg();
    uint32_t connectMs = 0;
    if (settings != nullptr && ConnectTimeOfPerformance(settings->GetNetworkPerformance(), connectMs))
    {
        NET_KX_SetConnectTime(connectMs, 0);
    }
    Step("NET_KX_SetConnectTime");

    std::string folder = settings != nullptr ? settings->GetDeviceConfigFile() : std::string();
    if (folder.size() > kDeviceConfigFileLength)
    {
        folder.resize(kDeviceConfigFileLength);
    }
    started.Mark("UninitRemoteConfig", [] { Mgr<CRemoteConfigMgr>()->UninitRemoteConfig(); });
    Mgr<CRemoteConfigMgr>()->InitRemoteConfig(RemoteConfigLanguage(g_startup.m_iLanguageType), folder);
    Step("InitRemoteConfig");
}
}  // namespace

void SetModuleStartupData(const CModuleStartupData& data)
{
    g_startup = data;
}

bool ConnectTimeOfPerformance(int performance, uint32_t& milliseconds)
{
    switch (performance)
    {
        case 0:
            milliseconds = 3000;
            return true;
        case 1:
            milliseconds = 15000;
            return true;
        case 2:
            milliseconds = 30000;
            return true;
        default:
            return false;
    }
}

int RemoteConfigLanguage(int languageType)
{
    return languageType >= 12 ? languageType - 12 : languageType;
}

int InitEncpyKey(tagNET_KX_SDKLOCAL_CFG& config, const QByteArray& keyMaterial, int type)
{
    NET_KX_GetSDKLocalConfig(&config);
    unsigned char* block = reinterpret_cast<unsigned char*>(&config);
    if (!keyMaterial.isEmpty())
    {
        QByteArray buffer = keyMaterial;
        buffer.append('\0');
        unsigned char record[kKeyRecordSize] = {};
        if (g_startup.m_pDeriveKey != nullptr)
        {
            g_startup.m_pDeriveKey(buffer.constData(), static_cast<int>(buffer.size()), record, kKeyRecordSize);
        }
        std::memcpy(block + kKeyRecordOffset, record, kKeyRecordSize);
    }
    block[0] = type != 0 ? 1 : 0;
    block[3] = static_cast<unsigned char>(type);
    return type;
}

void InitModule(int logLevel)
{
    if (bIsInit)
    {
        return;
    }
    CStartedSteps started;
    try
    {
        StartUp(logLevel, started);
    }
    catch (...)
    {
        started.UndoAll();
        throw;
    }
    bIsInit = true;
}

int UninitModule()
{
    if (!bIsInit)
    {
        return 0;
    }
    Mgr<CRemoteConfigMgr>()->UninitRemoteConfig();
    Step("UninitRemoteConfig");
    Mgr<CSyncTimeMgr>()->UninitSyncTimeMgr();
    Step("UninitSyncTimeMgr");
    Mgr<CWorkStateMgr>()->UninitWorkStateMgr();
    Step("UninitWorkStateMgr");
    Mgr<CExceptionMgr>()->UninitExceptionMgr();
    Step("UninitExceptionMgr");
    Mgr<CAlarmMgr>()->UninitAlarmMgr();
    Step("UninitAlarmMgr");
    Mgr<CLocalLogMgr>()->UninitLocalLogMgr();
    Step("UninitLocalLogMgr");
    Mgr<CUserMgr>()->UninitUserMgr();
    Step("UninitUserMgr");
    Mgr<CSystemCfgMgr>()->UninitSystemMgr();
    Step("UninitSystemMgr");
    Mgr<CEmapMgr>()->UninitEmapMgr();
    Step("UninitEmapMgr");
    Mgr<CGroupMgr>()->UninitGroupMgr();
    Step("UninitGroupMgr");
    Mgr<CSMSMgr>()->UninitSMSMgr();
    Step("UninitSMSMgr");
    Mgr<CDeviceMgr>()->UninitDeviceMgr();
    Step("UninitDeviceMgr");
    Mgr<CNVRMgr>()->UninitNVRMgr();
    Step("UninitNVRMgr");

    FiniStreamClientLib();
    Step("FiniStreamClientLib");
    qDebug("Calling NET_KX_Cleanup to clean up the device SDK.");
    NET_UTILS_Fini();
    Step("NET_UTILS_Fini");
    const int result = NET_KX_Cleanup();
    Step("NET_KX_Cleanup");
    return result;
}

namespace InitModuleTesting {
void SetStepObserver(const std::function<void(const std::string& step)>& observer)
{
    g_stepObserver = observer;
}

void ResetStartFlag()
{
    bIsInit = false;
}
}  // namespace InitModuleTesting
}  // namespace Kestrel
