#pragma once
// Sets the clock of every device once a day at the configured time of day: a worker samples the
// clock about once a second and, when the configured time has been passed since the previous
// sample and that moment has not been served yet, runs CDeviceMgr::CheckTimeAll and notifies
// state 1 with the lists of the devices that succeeded and failed.
// CSingleton<CSyncTimeMgr>::Instance().
//
// Threads: InitSyncTimeMgr, UninitSyncTimeMgr, StartSyncTime and StopSyncTime run on the owner's
// thread (core start-up and shut-down, the options page on the GUI thread), never on the worker.
// Run, InitInstance and ExitInstance run on the worker, which also notifies the observers.
// m_mutex guards m_vecSuccDevices and m_vecFailDevices (held around CheckTimeAll, which takes the
// device manager's lock inside it); the getters copy under it. m_pClock and m_pSource are replaced
// only while the worker is stopped. m_lastSample and m_lastFired belong to the worker.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BaseThread.h"
#include "DeviceDataProcess.h"
#include "ObservableState.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
namespace SyncTimeState {
enum Type : int
{
    NONE = 0,
    SYNC_FINISHED = 1,  // a synchronisation finished; both lists are current
};
}

class CObservableSyncTimeMgr : public CStateObservable<SyncTimeState::Type>
{
public:
    typedef SyncTimeState::Type StateType;
};

class CSyncTimeMgr : public CObservableSyncTimeMgr, private CBaseThread
{
public:
    // The clock of the worker: the local time and the pause between samples.
    class CClock
    {
    public:
        virtual ~CClock() = default;
        virtual time_t Now() = 0;
        virtual void Sleep(unsigned milliseconds) = 0;
    };

    // What a synchronisation reads and does: the system settings and the device manager.
    class CSource
    {
    public:
        virtual ~CSource() = default;
        virtual bool IsAutoSyncTime() = 0;
        // "HH:MM:SS", 24-hour local time.
        virtual std::string GetSyncTime() = 0;
        virtual bool CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed) = 0;
    };

    // Milliseconds between two samples of the clock.
    static const unsigned CycleMs = 1000;

    CSyncTimeMgr();
    ~CSyncTimeMgr() override;

    // Starts the worker when automatic synchronisation is switched on.
    void InitSyncTimeMgr();
    void UninitSyncTimeMgr();
    // BeginThread's result: false when the worker already runs.
    bool StartSyncTime();
    void StopSyncTime();

    std::vector<tagDeviceData> GetLastSuccDeviceDatas() const;
    std::vector<tagDeviceData> GetLastFailDeviceDatas() const;

    // Replace the system clock, the settings and the device manager (tests). Only while stopped;
    // null restores the default.
    void SetClock(std::shared_ptr<CClock> clock);
    void SetSource(std::shared_ptr<CSource> source);

    // True when the time of day `setting` ("HH:MM:SS") lies in (previous, now] and that moment is
    // not lastFired; the moment is then written to lastFired. Malformed settings never fire.
    static bool IsDue(const std::string& setting, time_t previous, time_t now, time_t& lastFired);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    std::shared_ptr<CClock> m_pClock;
    std::shared_ptr<CSource> m_pSource;
    mutable OSAL_Mutex m_mutex;
    std::vector<tagDeviceData> m_vecSuccDevices;  // guarded by m_mutex
    std::vector<tagDeviceData> m_vecFailDevices;  // guarded by m_mutex
    time_t m_lastSample = -1;
    time_t m_lastFired = -1;
};
}  // namespace Kestrel
