/*
 * Repeats login passes over one kind of device until a semaphore is posted. LoginAll starts the
 * thread that runs RunPasses; QueuePass turns filled list positions into pool jobs, and each job
 * calls Login and then sets its finish mark, which RunPasses polls through AllFinished. A pass
 * must not begin before the marks of the previous one are all set, because QueuePass clears them
 * and numbers its jobs from 0 again. Stopping posts the semaphore once and joins the thread, which
 * destroys its pool before it returns, so jobs can use the worker through a plain pointer.
 */
#include "LoginDevice.h"

#include <exception>
#include <new>

#include "AlarmMgr.h"
#include "DeviceMgr.h"
#include "Error.h"
#include "Handle.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "Singleton.h"

namespace {
constexpr unsigned kThreadStack = 0x40000;
constexpr unsigned kPoolStack = 0x80000;
constexpr unsigned kDVRPoolThreads = 3;
constexpr unsigned kOtherPoolThreads = 1;

// 0 from a timed wait: the semaphore was posted.
bool Stopped(OSAL_SEM_HANDLE stop, unsigned milliseconds)
{
    // A successful wait takes the post away, and StopLoginAll posts once. After a true result the
    // caller has to leave without waiting on the semaphore again.
    return OSAL_SemTimedWait(stop, milliseconds) == 0;
}
}  // namespace

CLoginDevice::CLoginDevice() : CLoginDevice(Waits()) {}

CLoginDevice::CLoginDevice(const Waits& waits) : m_waits(waits)
{
    // The count starts at 0, so a wait times out until StopLoginAll posts. Without a semaphore the
    // object stays usable, but LoginAll refuses to start.
    if (OSAL_SemCreate(&m_hStop, 0) != 0)
    {
        m_hStop = nullptr;
    }
}

CLoginDevice::~CLoginDevice()
{
    // The thread waits on the semaphore, so it has to be joined before the semaphore is destroyed.
    StopLoginAll();
    if (m_hStop != nullptr)
    {
        OSAL_SemDestroy(m_hStop);
    }
}

QString CLoginDevice::ThreadType(CDeviceType kind)
{
    switch (kind)
    {
        case DEVICE_DVR:
            return QStringLiteral("DVR");
        case DEVICE_NVR:
            return QStringLiteral("NVR");
        case DEVICE_DECODER:
            return QStringLiteral("Decoder");
    }
    return QString();
}

bool CLoginDevice::LoginAll(CDeviceType kind)
{
    // While running, the call reports success and changes nothing; the kind given is not taken
    // over.
    if (m_bRunning)
    {
        return true;
    }
    // Stored before the thread is created, since the thread and its jobs read it without a lock.
    m_kind = kind;
    const QByteArray name = ThreadType(kind).toLatin1();
    // No thread is started without the semaphore, as nothing could then tell it to end.
    m_hThread = m_hStop != nullptr ? OSAL_Thread_Create(&CLoginDevice::DevicesLoginProc, this, kThreadStack, 0, 0, 0)
                                   : OSAL_INVALID_THREAD;
    if (m_hThread == OSAL_INVALID_THREAD)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[CLoginDevice::LoginAll]Start login(%s) thread fail!", name.constData());
        return false;
    }
    m_bRunning = true;
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CLoginDevice::LoginAll]Start login(%s) thread success!", name.constData());
    return true;
}

void CLoginDevice::StopLoginAll()
{
    if (!m_bRunning)
    {
        return;
    }
    // Post first, then join. The join lasts until the pool has also run the jobs still queued, so
    // it can take as long as their logins.
    OSAL_SemPost(m_hStop);
    OSAL_Thread_Wait(m_hThread);
    m_hThread = OSAL_INVALID_THREAD;
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CLoginDevice::LoginAll]Stop login(%s) thread success!",
             ThreadType(m_kind).toLatin1().constData());
    {
        OSAL_MutexGuard lock(m_mutex);
        m_vecFinished.clear();
    }
    m_bRunning = false;
}

int CLoginDevice::GetDeviceNum() const
{
    // The members of m_list are tested one by one, so a test may replace the count alone and leave
    // the rest to the manager.
    if (m_list.count)
    {
        return m_list.count();
    }
    if (m_kind == DEVICE_DVR)
    {
        std::vector<Kestrel::CHandle<Kestrel::CDevice>> devices;
        Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetAllDevices(devices);
        return static_cast<int>(devices.size());
    }
    if (m_kind == DEVICE_NVR)
    {
        std::vector<Kestrel::CHandle<Kestrel::CNVR>> nvrs;
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->GetAllNVRs(nvrs);
        return static_cast<int>(nvrs.size());
    }
    // A decoder worker without a replaced list counts 0 devices, so its passes queue nothing and
    // go on to the rest.
    return 0;
}

bool CLoginDevice::IsEmpty(int position) const
{
    if (m_list.isEmpty)
    {
        return m_list.isEmpty(position);
    }
    // Tested before the cast to unsigned, which would turn -1 into 4294967295.
    if (position < 0)
    {
        return true;
    }
    if (m_kind == DEVICE_DVR)
    {
        return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()
            ->GetDevice(static_cast<uint32_t>(position))
            .IsEmpty();
    }
    if (m_kind == DEVICE_NVR)
    {
        return Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->GetNVR(static_cast<unsigned>(position)).IsEmpty();
    }
    return true;
}

// Lets no exception out. DeviceLoginPoolProc sets the finish mark after this returns, so an
// exception passing through would leave the mark unset, and the pass would wait for it until the
// worker is stopped.
void CLoginDevice::Login(int position)
{
    try
    {
        if (m_list.login)
        {
            m_list.login(position);
        }
        else if (m_kind == DEVICE_DVR)
        {
            LoginDVR(position);
        }
        else if (m_kind == DEVICE_NVR)
        {
            LoginNVR(position);
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        // Removed meanwhile: nothing to do.
    }
    catch (const Kestrel::CError& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLoginDevice::Login]Login(%s) of position %d failed: %s (kind %d)",
                 ThreadType(m_kind).toLatin1().constData(), position, error.GetMessage().c_str(), error.GetKind());
    }
    catch (const std::exception& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLoginDevice::Login]Login(%s) of position %d failed: %s",
                 ThreadType(m_kind).toLatin1().constData(), position, error.what());
    }
    catch (...)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLoginDevice::Login]Login(%s) of position %d failed",
                 ThreadType(m_kind).toLatin1().constData(), position);
    }
}

// One call does one step: it either tries to log in or, for a device already logged in, refreshes
// it and arms its guard. A position emptied since the job was queued gives an empty pin and ends
// here.
void CLoginDevice::LoginDVR(int position)
{
    const Kestrel::CHandle<Kestrel::CDevice> handle =
        Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetDevice(static_cast<uint32_t>(position));
    // Pinned: a deletion on another thread waits until this job is done with the device.
    Kestrel::CHandle<Kestrel::CDevice>::CPin device = handle.Pin();
    if (!device)
    {
        return;
    }
    if (!device->IsLogin())
    {
        // A refused user name or password is not tried again until the entry changes: each try
        // would count against the account until the device locks it. Armed by the next pass, once
        // it is logged in.
        if (!device->IsCredentialRefused())
        {
            device->Login();
        }
        return;
    }
    device->RefreshDevice();
    Kestrel::CHandle<Kestrel::CDeviceGuard> guard =
        Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->FindGuard(handle);
    // A device without a guard gives an empty pin and is not armed. The pin lasts for this if
    // statement.
    if (Kestrel::CHandle<Kestrel::CDeviceGuard>::CPin armed = guard.Pin())
    {
        armed->OnGuard();
    }
}

// Takes the same steps as LoginDVR, without the refresh, and leaves refused credentials alone in
// the same way.
void CLoginDevice::LoginNVR(int position)
{
    const Kestrel::CHandle<Kestrel::CNVR> handle =
        Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->GetNVR(static_cast<unsigned>(position));
    Kestrel::CHandle<Kestrel::CNVR>::CPin nvr = handle.Pin();
    if (!nvr)
    {
        return;
    }
    if (!nvr->IsLogin())
    {
        if (!nvr->IsCredentialRefused())
        {
            nvr->Login();
        }
        return;
    }
    // A logged-in NVR is only re-armed.
    Kestrel::CHandle<Kestrel::CNVRGuard> guard = Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->FindGuard(handle);
    if (Kestrel::CHandle<Kestrel::CNVRGuard>::CPin armed = guard.Pin())
    {
        armed->OnGuard();
    }
}

// Plain function for the thread call; the argument is the this pointer from LoginAll, valid
// because the destructor joins the thread.
void* CLoginDevice::DevicesLoginProc(void* worker)
{
    static_cast<CLoginDevice*>(worker)->RunPasses();
    return nullptr;
}

// Owns the job record from here on. The mark is set after the login, so that the pass counts the
// job as running until then, and the record goes last because Finish still reads its slot.
int CLoginDevice::DeviceLoginPoolProc(void* job)
{
    Job* const record = static_cast<Job*>(job);
    record->worker->Login(record->position);
    record->worker->Finish(record->slot);
    delete record;
    return 0;
}

void CLoginDevice::RunPasses()
{
    unsigned threads = 0;
    if (m_kind == DEVICE_DVR)
    {
        threads = kDVRPoolThreads;
    }
    else if (m_kind == DEVICE_NVR || m_kind == DEVICE_DECODER)
    {
        threads = kOtherPoolThreads;
    }
    // A kind outside the enum leaves threads at 0, and no pool is made.
    OSAL_THREADPOOL_HANDLE pool = threads != 0 ? OSAL_ThreadPool_CreateEx(1, threads, kPoolStack) : nullptr;
    if (pool == nullptr)
    {
        return;
    }
    for (;;)
    {
        QueuePass(pool);
        if (Stopped(m_hStop, m_waits.firstLookMs))
        {
            break;
        }
        bool stopped = false;
        // Looks at least once, so with the default waits a pass of quick jobs takes 500 + 300 ms,
        // and the next one starts 60000 ms later, after about 60.8 s.
        do
        {
            stopped = Stopped(m_hStop, m_waits.nextLookMs);
        } while (!stopped && !AllFinished());
        // The short circuit matters: once stopped is true the post is used up, and a second wait
        // would last the whole rest time.
        if (stopped || Stopped(m_hStop, m_waits.restMs))
        {
            break;
        }
    }
    // Runs what is still queued; no job runs after it returns.
    OSAL_ThreadPool_Destroy(pool);
}

void CLoginDevice::QueuePass(OSAL_THREADPOOL_HANDLE pool)
{
    {
        OSAL_MutexGuard lock(m_mutex);
        // No job of the last pass is left here, as RunPasses comes back only after AllFinished, so
        // no late Finish can hit a slot of the new pass.
        m_vecFinished.clear();
    }
    const int count = GetDeviceNum();
    // Slots count jobs, positions count list entries. With position 1 of three empty, positions 0
    // and 2 get slots 0 and 1.
    int32_t slot = 0;
    for (int position = 0; position < count; ++position)
    {
        if (IsEmpty(position))
        {
            continue;
        }
        {
            OSAL_MutexGuard lock(m_mutex);
            // The mark has to exist before the job is queued. A quick job would otherwise call
            // Finish for a slot beyond the end, its mark would be lost, and the pass would not
            // end.
            m_vecFinished.push_back(false);
        }
        Job* job = new (std::nothrow) Job{slot, position, this};
        // The job belongs to DeviceLoginPoolProc once it is queued. Otherwise it is deleted below,
        // which does nothing for a null pointer.
        if (job == nullptr || OSAL_ThreadPool_WorkEx(pool, &CLoginDevice::DeviceLoginPoolProc, job, 1) != 0)
        {
            // Not queued: its mark is set so that the pass can end.
            delete job;
            Finish(slot);
        }
        // Counts up for a job that could not be queued too, which keeps slots and marks in step.
        ++slot;
    }
}

// True for an empty list of marks, so a pass without jobs ends at the first look.
bool CLoginDevice::AllFinished()
{
    OSAL_MutexGuard lock(m_mutex);
    for (const bool finished : m_vecFinished)
    {
        if (!finished)
        {
            return false;
        }
    }
    return true;
}

// Called from the pool's threads and, for a job that was not queued, from the worker's own. The
// lock is needed even for different slots, because vector<bool> packs several marks into one byte.
void CLoginDevice::Finish(int32_t slot)
{
    OSAL_MutexGuard lock(m_mutex);
    if (slot >= 0 && static_cast<size_t>(slot) < m_vecFinished.size())
    {
        m_vecFinished[static_cast<size_t>(slot)] = true;
    }
}

CLoginAllDevice::CLoginAllDevice(const CLoginDevice::Waits& waits) : m_waits(waits) {}

CLoginAllDevice::~CLoginAllDevice()
{
    if (!m_lstWorkers.isEmpty())
    {
        StopAll();
    }
}

void CLoginAllDevice::LoginAll()
{
    for (const CLoginDevice::CDeviceType kind :
         {CLoginDevice::DEVICE_DVR, CLoginDevice::DEVICE_NVR, CLoginDevice::DEVICE_DECODER})
    {
        auto* worker = new CLoginDevice(m_waits);
        // A worker that could not start is kept in the list as well; stopping it later does
        // nothing.
        worker->LoginAll(kind);
        m_lstWorkers.append(worker);
    }
}

// Workers are stopped one after another, so their waiting times add up. The destructor's own
// StopLoginAll then finds the worker idle.
void CLoginAllDevice::StopAll()
{
    for (CLoginDevice* worker : m_lstWorkers)
    {
        worker->StopLoginAll();
        delete worker;
    }
    // Leaves no dangling pointers, and an empty list keeps the destructor from stopping the
    // workers again.
    m_lstWorkers.clear();
}
