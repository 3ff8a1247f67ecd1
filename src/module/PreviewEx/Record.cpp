#include "Record.h"

#include <chrono>
#include <cstring>
#include <set>

#include "FileMgr.h"
#include "LocalStore.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "RecordNaming.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
tagRecFileInfo g_stRecFileInfo = {{0, 0, 0, 0}, 1, 0};

// The process's storage object, made by the first recorder, made again for the folder of the settings
// when a recorder starts while no other lives and the folder changed, and freed at exit.
// Threads: Follow from a recorder's constructor (the owners' thread) while no recorder lives; the
// members are read by live recorders only, so no reader sees them change.
struct CRecordInit
{
    CLocalStorage* pLocalStorage = nullptr;
    std::string strFolder;  // the storage folder

    CRecordInit() { Make(); }
    ~CRecordInit() { Free(); }

    static std::string ConfiguredFolder()
    {
        CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        tagStorePath folder = {};
        if (cfg != nullptr)
        {
            snprintf(folder.szPath, sizeof(folder.szPath), "%s", cfg->GetVideoFile().c_str());
        }
        return folder.szPath;
    }

    // A new folder in the settings takes effect with the next recording, once no recorder lives.
    void Follow()
    {
        if (pLocalStorage != nullptr && ConfiguredFolder() == strFolder)
        {
            return;
        }
        Free();
        Make();
    }

    void Make()
    {
        CLocalStorage* storage = nullptr;
        if (NewLocalStorageClass(&storage) != 0 || storage == nullptr)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRecord]NewLocalStorageClass failed");
            return;
        }
        tagStoreInfo info;
        info.dwMaxRecordNum = 64;
        info.dwRes1 = 0;
        info.byCycleWrite = 1;
        info.byRes2 = 0;
        info.fnMsgCallBack = CRecord::RecordMsgCallBack;
        if (CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg() != nullptr)
        {
            tagStorePath folder = {};
            snprintf(folder.szPath, sizeof(folder.szPath), "%s", ConfiguredFolder().c_str());
            info.vecStorePath.push_back(folder);
            strFolder = folder.szPath;
        }
        info.dwReserveSpaceGB = 1;
        info.dwFileSizeMB = 1024;
        info.byDiskCheck = 1;
        if (!storage->Init(info))
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRecord]local storage refused its settings, error %d",
                     storage->GetLastError());
            DelLocalStorageClass(&storage);
            return;
        }
        pLocalStorage = storage;
    }

    void Free()
    {
        if (pLocalStorage != nullptr)
        {
            DelLocalStorageClass(&pLocalStorage);
            pLocalStorage = nullptr;
        }
    }
};

CRecordInit& Init()
{
    static CRecordInit s_init;
    return s_init;
}

CLocalStorage* Storage()
{
    return Init().pLocalStorage;
}

// The address as a name part, ":" as "#".
std::string AddressPart(const RecordParam& param)
{
    std::string address = param.strAddress;
    for (char& c : address)
    {
        if (c == ':')
        {
            c = '#';
        }
    }
    return KxLocalStore::SafeNamePart(address);
}

std::string NumberPart(const RecordParam& param)
{
    char numbers[64];
    snprintf(numbers, sizeof(numbers), "_%u_%d_%d_%d", static_cast<unsigned>(param.wNumber), param.iNumber1,
             param.iNumber2, param.iNumber3);
    return numbers;
}

// The recording's name with the address cut so that every file the store makes of it,
// "<folder>/LocalRecord/<day>/<name>_<time>[_<n>].mp4" (and its ".jpg"), fits a file record.
bool FitRecordName(const RecordParam& param, std::string& name)
{
    const std::string day = KxLocalStore::DayFolder(Init().strFolder, 0) + "/";
    const std::string numbers = NumberPart(param);
    const size_t tail = KxLocalStore::RecordFileName(std::string(), 0, KxLocalStore::kMaxNameTries).size();
    if (!FitNameStem(day, {AddressPart(param)}, numbers.size() + tail, name))
    {
        return false;
    }
    name += numbers;
    return true;
}

// The recorders alive; a message for any other is dropped.
OSAL_Mutex& LiveLock()
{
    static OSAL_Mutex s_lock(OSAL_MUTEX_RECURSIVE);
    return s_lock;
}

std::set<CRecord*>& LiveRecorders()
{
    static std::set<CRecord*> s_live;
    return s_live;
}
}  // namespace

CRecord::CRecord()
{
    memset(m_szFileName, 0, sizeof(m_szFileName));
    bool alone = false;
    {
        OSAL_MutexGuard lock(LiveLock());
        alone = LiveRecorders().empty();
    }
    // Outside the lock: the storage's message thread, which ends with the storage, takes it.
    if (alone)
    {
        Init().Follow();
    }
    OSAL_MutexGuard lock(LiveLock());
    LiveRecorders().insert(this);
}

CRecord::~CRecord()
{
    StopRecord();
    OSAL_MutexGuard lock(LiveLock());
    LiveRecorders().erase(this);
}

std::string CRecord::MakeFileName(const RecordParam& param)
{
    return AddressPart(param) + NumberPart(param);
}

bool CRecord::StopLocked()
{
    if (!m_bRecording.load())
    {
        return false;
    }
    m_bRecording.store(false);
    {
        OSAL_MutexGuard lock(m_mutexClose);
        m_strAwaitedClose = std::string(m_szFileName).substr(0, 127);
    }
    CLocalStorage* storage = Storage();
    if (storage != nullptr)
    {
        storage->StopRecord(m_szFileName, &g_stRecFileInfo);
    }
    return true;
}

void CRecord::StopRecord()
{
    bool stopped = false;
    {
        OSAL_MutexGuard lock(m_mutexRecord);
        stopped = StopLocked();
    }
    if (stopped)
    {
        NotifyObservers(STATE_RECORD_STOPPED);
    }
}

bool CRecord::StartRecord(const RecordParam& param, const unsigned char* header, unsigned int headerLength)
{
    bool stopped = false;
    bool started = false;
    {
        OSAL_MutexGuard lock(m_mutexRecord);
        stopped = StopLocked();
        CLocalStorage* storage = Storage();
        std::string name;
        if (storage == nullptr)
        {
            SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        }
        else if (!FitRecordName(param, name))
        {
            SetLastErrorCode(ERROR_SOURCE_CLIENT, kErrorPathTooLong);
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CRecord]no recording of %s: its files' paths in %s would pass 256 bytes",
                     MakeFileName(param).c_str(), Init().strFolder.c_str());
        }
        else
        {
            snprintf(m_szFileName, sizeof(m_szFileName), "%s", name.c_str());
            if (!storage->StartRecord(m_szFileName, this, &g_stRecFileInfo))
            {
                SetLastErrorCode(ERROR_SOURCE_LOCAL_STORE, static_cast<uint32_t>(storage->GetLastError()));
            }
            else
            {
                if (header != nullptr && headerLength > 0 && header[0] != 0)
                {
                    storage->InputData(m_szFileName, LOCAL_STORE_DATA_HEADER, header, headerLength, &g_stRecFileInfo);
                    m_bHeaderWritten.store(true);
                }
                else
                {
                    m_bHeaderWritten.store(false);
                }
                m_bRecording.store(true);
                started = true;
            }
        }
    }
    if (stopped)
    {
        NotifyObservers(STATE_RECORD_STOPPED);
    }
    if (started)
    {
        NotifyObservers(STATE_RECORD_STARTED);
    }
    return started;
}

void CRecord::InputHeader(const unsigned char* header, unsigned int length)
{
    OSAL_MutexGuard lock(m_mutexRecord);
    CLocalStorage* storage = Storage();
    if (!m_bRecording.load() || storage == nullptr)
    {
        return;
    }
    storage->InputData(m_szFileName, LOCAL_STORE_DATA_HEADER, header, length, &g_stRecFileInfo);
    m_bHeaderWritten.store(true);
}

void CRecord::InputData(const unsigned char* data, unsigned int length, int dataType)
{
    OSAL_MutexGuard lock(m_mutexRecord);
    CLocalStorage* storage = Storage();
    if (!m_bRecording.load() || storage == nullptr)
    {
        return;
    }
    storage->InputData(m_szFileName, dataType, data, length, &g_stRecFileInfo);
}

bool CRecord::WaitForClose(unsigned milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;)
    {
        {
            OSAL_MutexGuard lock(m_mutexClose);
            if (m_strAwaitedClose.empty())
            {
                return true;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        OSAL_Sleep(10);
    }
}

std::string CRecord::GetFileName()
{
    OSAL_MutexGuard lock(m_mutexRecord);
    return m_szFileName;
}

std::string CRecord::GetCloseFile()
{
    OSAL_MutexGuard lock(m_mutexClose);
    return m_strCloseFile;
}

int CRecord::RecordMsgCallBack(unsigned int message, char* info, unsigned int length, void* user)
{
    WriteLog(LOG_DBG, __FILE__, __LINE__, " -------- RecordMsgCallBack [%u] --------", message);
    OSAL_MutexGuard lock(LiveLock());
    CRecord* record = static_cast<CRecord*>(user);
    if (LiveRecorders().count(record) != 0)
    {
        record->OnMessage(message, info, length);
    }
    else if (message == LOCAL_STORE_MSG_FILE_REMOVED && info != nullptr)
    {
        CFileMgr::Instance()->DelClipFileByPath(std::string(info, strnlen(info, length)), false);
    }
    return 1;
}

void CRecord::OnMessage(unsigned int message, const char* info, unsigned int length)
{
    switch (message)
    {
        case LOCAL_STORE_MSG_FILE_CLOSED:
        {
            if (info == nullptr || length <= LOCAL_STORE_CLOSE_PATH_OFFSET)
            {
                return;
            }
            const char* path = info + LOCAL_STORE_CLOSE_PATH_OFFSET;
            const std::string closed(path, strnlen(path, length - LOCAL_STORE_CLOSE_PATH_OFFSET));
            const std::string name(info, strnlen(info, LOCAL_STORE_CLOSE_PATH_OFFSET));
            {
                OSAL_MutexGuard lock(m_mutexClose);
                m_strCloseFile = closed;
            }
            NotifyObservers(STATE_FILE_CLOSED);
            OSAL_MutexGuard lock(m_mutexClose);
            if (!m_strAwaitedClose.empty() && name == m_strAwaitedClose)
            {
                m_strAwaitedClose.clear();
            }
            break;
        }
        case LOCAL_STORE_MSG_FILE_REMOVED:
            if (info != nullptr)
            {
                CFileMgr::Instance()->DelClipFileByPath(std::string(info, strnlen(info, length)), false);
            }
            break;
        case LOCAL_STORE_MSG_DISK_FULL:
            NotifyObservers(STATE_DISK_FULL);
            break;
        default:
            break;
    }
}
}  // namespace Kestrel
