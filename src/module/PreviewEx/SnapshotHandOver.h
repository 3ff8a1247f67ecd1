#pragma once
// The hand-over of one displayed picture from a player's display thread to a thread that asks
// for a JPEG of it. The semaphore lives as long as this object (the player that owns it), so the
// display thread never posts a destroyed semaphore; every request has its own number, and an
// answer that comes after its asker gave up is never taken for a later request.
//
// Threads: Request on the owner's thread (one at a time); OnPicture on the display thread.
// m_mutex guards m_strPath; the request and answer numbers are atomics.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "osal.h"

namespace Kestrel {
class CSnapshotHandOver
{
public:
    enum Result
    {
        SNAPSHOT_OK = 0,
        SNAPSHOT_TIMEOUT = 1,
        SNAPSHOT_CONVERT_FAILED = 2,
    };

    CSnapshotHandOver();
    ~CSnapshotHandOver();
    CSnapshotHandOver(const CSnapshotHandOver&) = delete;
    CSnapshotHandOver& operator=(const CSnapshotHandOver&) = delete;

    bool IsValid() const { return m_sem != nullptr; }
    // Asks for the next picture as a JPEG at path and waits at most `milliseconds` for it; feed,
    // when given, runs once the request stands (it gives the player the picture's data).
    Result Request(const std::string& path, unsigned milliseconds, const std::function<void()>& feed = {});
    // The display thread's part: converts the picture when a request is pending.
    void OnPicture(const char* buffer, int32_t size, int32_t width, int32_t height, int32_t type);
    bool IsPending() const { return m_uRequest.load() != 0; }

private:
    bool WaitFor(uint64_t id, unsigned milliseconds);

    OSAL_SEM_HANDLE m_sem = nullptr;
    std::atomic<uint64_t> m_uRequest{0};  // pending request, 0 none
    std::atomic<uint64_t> m_uDone{0};     // last answered request
    std::atomic<bool> m_bOK{false};       // result of the last answered request
    uint64_t m_uCounter = 0;              // owner's thread
    std::string m_strPath;
    OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
