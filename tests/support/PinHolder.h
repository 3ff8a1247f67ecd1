#pragma once
// A use of a model object in flight on another thread: holds a pin of the handle on a thread of its
// own until Release (at the latest the destructor), so a test can delete the object meanwhile.
//
//   KestrelTest::CPinHolder<CDevice> user(device);
//   ASSERT_TRUE(user.WaitPinned());
//   ... delete ...;  user.Release();

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Handle.h"

namespace KestrelTest {
template <typename T>
class CPinHolder
{
public:
    explicit CPinHolder(const Kestrel::CHandle<T>& handle)
        : m_thread([this, handle] {
              typename Kestrel::CHandle<T>::CPin pin = handle.Pin();
              std::unique_lock<std::mutex> lock(m_mutex);
              m_pinned = true;
              m_changed.notify_all();
              m_changed.wait(lock, [this] { return m_released; });
          })
    {
    }
    ~CPinHolder()
    {
        Release();
        m_thread.join();
    }
    CPinHolder(const CPinHolder&) = delete;
    CPinHolder& operator=(const CPinHolder&) = delete;

    bool WaitPinned(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_pinned; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_pinned = false;    // guarded by m_mutex
    bool m_released = false;  // guarded by m_mutex
    std::thread m_thread;     // last: it starts once the members above exist
};
}  // namespace KestrelTest
