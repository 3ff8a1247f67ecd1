#pragma once
// The background login of every device and NVR. CLoginAllDevice starts one CLoginDevice per kind
// (DVR, NVR, decoder) and stops them at shut-down. A worker's thread runs passes: it queues one login
// job per filled list position on its own pool (at most three DVR jobs at once, one for the other
// kinds), waits until every job of the pass has set its finish mark, rests, and begins again.
// A job names its device by list position, so it sees the list as it is when the job runs.
// The passes retry lost connections; a device or NVR whose user name or password was refused is
// left alone until a login succeeds or its entry's user name or password changes.
//
// Threads: the GUI thread calls LoginAll, StopAll, StopLoginAll, SetListForTest and the destructors;
// DevicesLoginProc runs on the worker's thread and DeviceLoginPoolProc (with Login) on its pool's
// threads. m_mutex guards m_vecFinished. m_kind and m_list are written before the worker's thread
// starts and only read afterwards. m_hThread and m_bRunning belong to the GUI thread. The stop
// semaphore is the only signal to the worker's thread. No lock of this class is held while a job
// logs in, refreshes or arms.

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "osal.h"

class CLoginDevice
{
public:
    enum CDeviceType : int32_t
    {
        DEVICE_DVR = 0,
        DEVICE_NVR = 1,
        DEVICE_DECODER = 2,
    };

    // The worker's waits in milliseconds: after queueing a pass, between two looks at the finish
    // marks, and between two passes.
    struct Waits
    {
        unsigned firstLookMs = 500;
        unsigned nextLookMs = 300;
        unsigned restMs = 60000;
    };

    // What a pass walks; empty members take the kind's manager (the default).
    struct List
    {
        std::function<int()> count;
        std::function<bool(int position)> isEmpty;
        std::function<void(int position)> login;
    };

    CLoginDevice();
    explicit CLoginDevice(const Waits& waits);
    ~CLoginDevice();
    CLoginDevice(const CLoginDevice&) = delete;
    CLoginDevice& operator=(const CLoginDevice&) = delete;

    // Stores the kind and starts the worker's thread; false (and idle) when it cannot start.
    bool LoginAll(CDeviceType kind);
    // Ends the worker's thread once its running jobs are done; nothing while idle.
    void StopLoginAll();
    bool IsRunning() const { return m_bRunning; }

    int GetDeviceNum() const;
    bool IsEmpty(int position) const;
    // One job's work: log the device or NVR at that position in, or refresh and re-arm it.
    void Login(int position);

    static QString ThreadType(CDeviceType kind);

    // Before LoginAll: replaces what the passes walk.
    void SetListForTest(const List& list) { m_list = list; }

private:
    struct Job
    {
        int32_t slot;
        int32_t position;
        CLoginDevice* worker;
    };

    static void* DevicesLoginProc(void* worker);
    static int DeviceLoginPoolProc(void* job);

    // The thread's passes; returns when the stop semaphore was posted or the pool did not start.
    void RunPasses();
    // Queues one job per filled position, each with the next finish mark.
    void QueuePass(OSAL_THREADPOOL_HANDLE pool);
    bool AllFinished();
    void Finish(int32_t slot);
    void LoginDVR(int position);
    void LoginNVR(int position);

    CDeviceType m_kind = DEVICE_DVR;
    OSAL_THREAD_HANDLE m_hThread = OSAL_INVALID_THREAD;
    OSAL_SEM_HANDLE m_hStop = nullptr;
    std::vector<bool> m_vecFinished;  // guarded by m_mutex
    OSAL_Mutex m_mutex;
    bool m_bRunning = false;
    const Waits m_waits;
    List m_list;
};

class CLoginAllDevice
{
public:
    explicit CLoginAllDevice(const CLoginDevice::Waits& waits = CLoginDevice::Waits());
    // Stops the workers that are left.
    ~CLoginAllDevice();
    CLoginAllDevice(const CLoginAllDevice&) = delete;
    CLoginAllDevice& operator=(const CLoginAllDevice&) = delete;

    // Starts the DVR, NVR and decoder workers in this order.
    void LoginAll();
    // Stops and destroys every worker in list order; returns when their threads have ended.
    void StopAll();

private:
    const CLoginDevice::Waits m_waits;
    QList<CLoginDevice*> m_lstWorkers;
};
