#include "ExceptionMgr.h"

#include <cstring>
#include <string>

#include "Device.h"
#include "DeviceMgr.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "NVR.h"
#include "NVRMgr.h"
#include "VoiceIntercom.h"
#include "osal.h"

namespace Kestrel {
namespace {
OSAL_Mutex& QueueMutex()
{
    static OSAL_Mutex mutex;
    return mutex;
}
// Made before main runs.
const bool s_queueMutexReady = (QueueMutex(), true);

std::string NameOf(const tagDeviceData& row)
{
    return std::string(row.Name, strnlen(row.Name, sizeof(row.Name)));
}
}  // namespace

CExceptionMgr::~CExceptionMgr()
{
    EndThread();
}

bool CExceptionMgr::InitExceptionMgr()
{
    NET_KX_SetExceptionCallBack_V30(0, nullptr, &CExceptionMgr::ExceptionCallBack, this);
    return BeginThread();
}

void CExceptionMgr::UninitExceptionMgr()
{
    EndThread();
    NET_KX_SetExceptionCallBack_V30(0, nullptr, nullptr, this);
}

void CExceptionMgr::ExceptionCallBack(uint32_t type, int32_t userId, int32_t /*handle*/, void* user)
{
    OSAL_MutexGuard lock(QueueMutex());
    if (type == EXCEPTION_AUDIOEXCHANGE)
    {
        CSingleton<CVoiceIntercom>::Instance()->StopVoice(userId, true);
    }
    else if (type == EXCEPTION_EXCHANGE && user != nullptr)
    {
        static_cast<CExceptionMgr*>(user)->m_lstExceptions.push_back(ExceptionEntry{type, userId});
    }
}

size_t CExceptionMgr::GetQueueLength() const
{
    OSAL_MutexGuard lock(QueueMutex());
    return m_lstExceptions.size();
}

bool CExceptionMgr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Device exception thread starts");
    return true;
}

void CExceptionMgr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Device exception thread ends");
}

bool CExceptionMgr::LogoutOwner(int32_t userId)
{
    // Pinned, so that a deletion on another thread waits until the logout is done.
    if (CHandle<CDevice>::CPin device = CSingleton<CDeviceMgr>::Instance()->FindDeviceByUserID(userId).Pin())
    {
        device->Logout();
        WriteLog(LOG_INF, __FILE__, __LINE__, "Device %s received the exchange exception",
                 NameOf(device->GetDeviceData()).c_str());
        return true;
    }
    if (CHandle<CNVR>::CPin nvr = CSingleton<CNVRMgr>::Instance()->FindNVRByUserID(userId).Pin())
    {
        nvr->Logout();
        WriteLog(LOG_INF, __FILE__, __LINE__, "NVR %s received the exchange exception", nvr->GetName().c_str());
        return true;
    }
    return false;
}

bool CExceptionMgr::Run()
{
    OSAL_Mutex& mutex = QueueMutex();
    mutex.Lock();
    while (!m_lstExceptions.empty() && !IsStopRequested())
    {
        const ExceptionEntry entry = m_lstExceptions.front();
        mutex.Unlock();
        // Looked up now, not when it was queued.
        LogoutOwner(entry.userId);
        mutex.Lock();
        m_lstExceptions.pop_front();
    }
    mutex.Unlock();
    OSAL_Sleep(40);
    return true;
}
}  // namespace Kestrel
