#pragma once
// Inside of the device SDK: searches of recordings, labels, events and pictures, and playbacks.
//
// Threads: a search is used by whichever thread calls its FindNext and close functions; m_lock serialises
// them (the device exchange runs under it, bounded by the request time). A playback has one thread that
// reads its connection and runs its data callback; the API calls (start, speed, position, stop) come from
// any thread and touch only atomics, the link (whose Send is thread-safe) and the callback slot; a wait
// for the end sleeps on m_endChanged, which the reading thread's exit and Stop wake (under m_endLock).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "KXSdkCore.h"

namespace kxsdk {
class CFind
{
public:
    CFind(int32_t handle, const std::shared_ptr<CLogin>& login, uint32_t kind, uint32_t searchId, uint32_t recordSize);

    // Asks the device to start a search; null with the last error set.
    static std::shared_ptr<CFind> Start(int32_t handle, const std::shared_ptr<CLogin>& login, uint32_t kind,
                                        const void* condition, uint32_t size);

    // One result: NET_KX_FIND_ITEM with the record copied, NET_KX_FIND_BUSY, NET_KX_FIND_NOMORE or
    // NET_KX_FIND_FAILED (last error set).
    int32_t Next(void* record);
    // Tells the device the search is over (briefly; the device forgets it with the login anyway).
    void Close();

    int32_t Handle() const { return m_handle; }
    int32_t UserId() const { return m_login->Id(); }
    uint32_t Kind() const { return m_kind; }

private:
    const int32_t m_handle;
    const std::shared_ptr<CLogin> m_login;
    const uint32_t m_kind;
    const uint32_t m_searchId;
    const uint32_t m_recordSize;

    std::mutex m_lock;
    std::vector<uint8_t> m_records;  // fetched, not yet handed out; guarded by m_lock
    size_t m_next = 0;               // guarded by m_lock
    bool m_last = false;             // the device sent its last batch; guarded by m_lock
    bool m_failed = false;           // guarded by m_lock
    bool m_closed = false;           // guarded by m_lock
};

class CPlayback : public std::enable_shared_from_this<CPlayback>
{
public:
    CPlayback(int32_t handle, int32_t userId);
    ~CPlayback();

    // Connects, asks for the span and starts the reading thread; false with the last error set. The
    // proof and session fields of the request are filled here.
    bool Open(const std::shared_ptr<CLogin>& login, const kxwire::LinkKeyConfig& keys, uint32_t connectMs,
              kxwire::PlaybackReq request, uint32_t deadAfterMs);
    bool Start();
    bool SetSpeed(uint32_t kbps);
    uint32_t Position() const;
    // The position once it reads 100 or 200, once the playback stops, or after ms.
    uint32_t WaitEnd(uint32_t ms);
    void Stop();

    int32_t Handle() const { return m_handle; }
    int32_t UserId() const { return m_userId; }
    uint32_t DevicePlaybackId() const { return m_reply.playbackId; }
    CCallbackSlot<PLAYDATACALLBACK>& Data() { return m_data; }

private:
    void ReadLoop();
    void WakeWaiters();
    bool Control(uint32_t command, uint32_t value);

    const int32_t m_handle;
    const int32_t m_userId;
    std::shared_ptr<kxwire::CSecureLink> m_link;  // set once by Open before the thread starts
    kxwire::PlaybackRsp m_reply{};                // set once by Open
    uint32_t m_deadAfterMs = 20000;               // set once by Open
    CCallbackSlot<PLAYDATACALLBACK> m_data;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_ended{false};      // the device sent the end and every block was handed over
    std::atomic<bool> m_broken{false};     // the link ended before the end
    std::atomic<uint64_t> m_delivered{0};  // bytes handed to the callback (or dropped without one)
    std::mutex m_endLock;
    std::condition_variable m_endChanged;  // the reading thread ended, or Stop began
    std::mutex m_threadLock;
    std::thread m_thread;  // guarded by m_threadLock
};
}  // namespace kxsdk
