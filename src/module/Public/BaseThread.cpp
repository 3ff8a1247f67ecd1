#include "BaseThread.h"

#include <cxxabi.h>

#include <chrono>
#include <exception>
#include <new>
#include <string>
#include <thread>

#include "Error.h"
#include "LogService.h"
#include "Singleton.h"

namespace Kestrel {
CBaseThread::CBaseThread() = default;

CBaseThread::~CBaseThread()
{
    // Always through the handle's lock, also when no thread is left: a worker that ended by itself
    // may still be releasing that lock after it cleared its handle and its running flag.
    EndThread();
    if (m_hStartSem != nullptr)
    {
        OSAL_SemDestroy(m_hStartSem);
        m_hStartSem = nullptr;
    }
}

bool CBaseThread::BeginThread()
{
    std::unique_lock<std::mutex> lock(m_handleMutex);
    m_startError = 0;
    if (m_hThread.load(std::memory_order_acquire) != 0)
    {
        return false;  // already running
    }
    OSAL_SEM_HANDLE sem = nullptr;
    if (OSAL_SemCreate(&sem, 0) != 0)
    {
        m_startError = OSAL_GetLastError() != 0 ? OSAL_GetLastError() : EAGAIN;
        return false;
    }
    m_hStartSem = sem;
    m_bStartPosted.store(false);
    m_bStartPostDone.store(false);
    m_bStarted.store(false);
    m_bRunning.store(true, std::memory_order_release);
    // The worker keeps its handle until the start is decided, whatever it does meanwhile.
    m_bOwnerJoins = true;
    OSAL_THREAD_HANDLE thread = OSAL_Thread_Create(&CBaseThread::WorkThread, this, 0, 0, 0, 0);
    if (thread == OSAL_INVALID_THREAD)
    {
        m_startError = OSAL_GetLastError() != 0 ? OSAL_GetLastError() : EAGAIN;
        m_bOwnerJoins = false;
        m_bRunning.store(false);
        OSAL_SemDestroy(sem);
        m_hStartSem = nullptr;
        return false;
    }
    m_hThread.store(thread, std::memory_order_release);
    lock.unlock();
    OSAL_SemWait(sem);
    // The poster may still be inside OSAL_SemPost after the wait returned: destroy only after it left.
    while (!m_bStartPostDone.load(std::memory_order_acquire))
    {
        std::this_thread::yield();
    }
    OSAL_SemDestroy(sem);
    m_hStartSem = nullptr;
    if (!m_bStarted.load(std::memory_order_acquire))
    {
        // InitInstance refused or threw: the worker is on its way out; join it now.
        JoinWorker();
        return false;
    }
    lock.lock();
    m_bOwnerJoins = false;
    if (!m_bRunning.load(std::memory_order_acquire))
    {
        // It already ended by itself and left its handle to this call.
        if (OSAL_Thread_Wait(m_hThread.load(std::memory_order_acquire)) == 0)
        {
            m_hThread.store(0, std::memory_order_release);
        }
    }
    return true;
}

int CBaseThread::EndThread()
{
    {
        std::lock_guard<std::mutex> lock(m_handleMutex);
        if (m_hThread.load(std::memory_order_acquire) == 0)
        {
            return 0;
        }
        m_bOwnerJoins = true;
    }
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_bStop.store(true, std::memory_order_release);
    }
    m_stopCv.notify_all();
    return JoinWorker();
}

int CBaseThread::JoinWorker()
{
    const int result = OSAL_Thread_Wait(m_hThread.load(std::memory_order_acquire));
    std::lock_guard<std::mutex> lock(m_handleMutex);
    if (result == 0)
    {
        m_hThread.store(0, std::memory_order_release);
    }
    m_bOwnerJoins = false;
    return result;
}

void CBaseThread::Leave()
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    m_threadId.store(0, std::memory_order_release);
    if (!m_bOwnerJoins)
    {
        const OSAL_THREAD_HANDLE self = m_hThread.exchange(0, std::memory_order_acq_rel);
        if (self != 0)
        {
            OSAL_Thread_Detach(self);
        }
    }
    m_bRunning.store(false, std::memory_order_release);
    // Nothing of this object is touched after the lock is released: the owner may destroy it then.
}

bool CBaseThread::WaitForStop(unsigned milliseconds)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return m_stopCv.wait_for(lock, std::chrono::milliseconds(milliseconds),
                             [this] { return m_bStop.load(std::memory_order_acquire); });
}

void* CBaseThread::WorkThread(void* object)
{
    static_cast<CBaseThread*>(object)->Work();
    return nullptr;
}

void CBaseThread::PostStart()
{
    if (!m_bStartPosted.exchange(true))
    {
        OSAL_SemPost(m_hStartSem);
        m_bStartPostDone.store(true, std::memory_order_release);
    }
}

void CBaseThread::Work()
{
    const unsigned long id = OSAL_Thread_GetSelfId();
    m_threadId.store(id, std::memory_order_release);
    auto report = [this](const CError& error) {
        PostStart();
        try
        {
            CSingleton<CErrorImplMgr>::Instance()->Send(&error);  // the thread ends whatever a sink says
        }
        catch (abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            OSAL_OutputDebug("[CBaseThread::WorkThread]An error sink threw while the thread quit\n");
        }
    };
    try
    {
        if (InitInstance())
        {
            m_bStop.store(false, std::memory_order_release);
            m_bStarted.store(true, std::memory_order_release);
            PostStart();
            while (!m_bStop.load(std::memory_order_acquire))
            {
                if (!Run())
                {
                    break;
                }
            }
            ExitInstance();
        }
        else
        {
            ExitInstance();
            PostStart();
        }
    }
    catch (const CError& error)
    {
        OSAL_OutputDebug(
            "[CBaseThread::WorkThread]The thread quit with a CError exception. Thread id: [%d],  error "
            "code level1: [%d], error code level2: [%d], error message :[%s]\n",
            static_cast<int>(id), error.GetKind(), error.GetCode(), error.GetMessage().c_str());
        report(error);
    }
    catch (const std::bad_alloc& failure)
    {
        OSAL_OutputDebug(
            "[CBaseThread::WorkThread]The thread quit with a bad_alloc exception. Thread id: [%d], error "
            "message [%s]\n",
            static_cast<int>(id), failure.what());
        report(CError(ERROR_KIND_OUT_OF_MEMORY, failure.what(), 1));
    }
    catch (const std::exception& failure)
    {
        OSAL_OutputDebug(
            "[CBaseThread::WorkThread]The thread quit with an exception. Thread id: [%d], error message "
            "[%s]\n",
            static_cast<int>(id), failure.what());
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CBaseThread::WorkThread]The thread quit with an exception: %s",
                 failure.what());
        report(CError(ERROR_KIND_UNKNOWN, failure.what(), 0));
    }
    catch (abi::__forced_unwind&)
    {
        // Thread cancellation: let the unwind finish, but leave the object consistent first.
        PostStart();
        Leave();
        throw;
    }
    catch (...)
    {
        OSAL_OutputDebug("[CBaseThread::WorkThread]The thread quit with an unknown exception. Thread id: [%d]\n",
                         static_cast<int>(id));
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CBaseThread::WorkThread]The thread quit with an unknown exception");
        report(CError(ERROR_KIND_UNKNOWN, "unknown exception", 0));
    }
    Leave();
}
}  // namespace Kestrel
