#pragma once
// The start-up's background device login: one pass that logs every NVR in and then every device,
// on a worker thread of its own, so that the main window comes up without waiting for devices.
//
// Threads: LoginAll, StopAll and the destructor on the GUI thread; the pass on the worker thread.
// m_bStop is the only member the worker reads besides its own progress flags (atomics).

#include <atomic>
#include <thread>

class CLoginAllDevice
{
public:
    CLoginAllDevice() = default;
    // Stops the pass that still runs.
    ~CLoginAllDevice();
    CLoginAllDevice(const CLoginAllDevice&) = delete;
    CLoginAllDevice& operator=(const CLoginAllDevice&) = delete;

    // Starts the pass; nothing while one runs or after StopAll.
    void LoginAll();
    // Asks the pass to end after the login in progress and waits for it; the devices stay logged in.
    void StopAll();

    // True once the pass has ended (also when it stopped early).
    bool IsPassDone() const { return m_bDone.load(); }

private:
    void Run();

    std::thread m_worker;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bDone{false};
};
