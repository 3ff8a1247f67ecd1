#pragma once
// The device exception manager: the SDK's exception callback queues lost connections (0x8000) and
// stops a broken voice talk at once (0x8001); the manager's thread logs the device or NVR with that
// login id out. CSingleton<CExceptionMgr>::Instance().
//
// Threads: ExceptionCallBack runs on the SDK's threads; Run, InitInstance and ExitInstance on the
// manager's thread; InitExceptionMgr and UninitExceptionMgr on the core start-up thread. The queue
// mutex (private to ExceptionMgr.cpp) guards m_lstExceptions; the worker releases it while it looks
// up and logs out, so the SDK's thread never waits for a logout. The device or NVR is pinned while it
// logs out, so its deletion on another thread waits for the logout to end.

#include <cstdint>
#include <list>

#include "BaseThread.h"
#include "Singleton.h"

namespace Kestrel {
class CExceptionMgr : public CSingleton<CExceptionMgr>, public CBaseThread
{
public:
    CExceptionMgr() = default;
    ~CExceptionMgr() override;

    // Registers the callback, then starts the thread; BeginThread's result.
    bool InitExceptionMgr();
    // Ends the thread, then removes the callback (queued entries stay).
    void UninitExceptionMgr();

    static void ExceptionCallBack(uint32_t type, int32_t userId, int32_t handle, void* user);

    size_t GetQueueLength() const;

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    struct ExceptionEntry
    {
        uint32_t type;
        int32_t userId;
    };
    // Logs the owner of the login id out; false when nobody holds it.
    bool LogoutOwner(int32_t userId);

    std::list<ExceptionEntry> m_lstExceptions;  // oldest first; guarded by the queue mutex
};
}  // namespace Kestrel
