#include "SnapshotHandOver.h"

#include <chrono>

#include "PlayKit.h"

namespace Kestrel {
CSnapshotHandOver::CSnapshotHandOver()
{
    if (OSAL_SemCreate(&m_sem, 0) != 0)
    {
        m_sem = nullptr;
    }
}

CSnapshotHandOver::~CSnapshotHandOver()
{
    if (m_sem != nullptr)
    {
        OSAL_SemDestroy(m_sem);
    }
}

bool CSnapshotHandOver::WaitFor(uint64_t id, unsigned milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (m_uDone.load() != id)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
        {
            return m_uDone.load() == id;
        }
        OSAL_SemTimedWait(m_sem, static_cast<unsigned>(left));
    }
    return true;
}

CSnapshotHandOver::Result CSnapshotHandOver::Request(const std::string& path, unsigned milliseconds,
                                                     const std::function<void()>& feed)
{
    if (m_sem == nullptr)
    {
        return SNAPSHOT_TIMEOUT;
    }
    while (OSAL_SemTimedWait(m_sem, 0) == 0)
    {
        // posts of answers whose askers gave up
    }
    const uint64_t id = ++m_uCounter;
    {
        OSAL_MutexGuard lock(m_mutex);
        m_strPath = path;
    }
    m_uRequest.store(id);
    if (feed)
    {
        feed();
    }
    bool answered = WaitFor(id, milliseconds);
    if (!answered)
    {
        uint64_t expected = id;
        if (!m_uRequest.compare_exchange_strong(expected, 0))
        {
            // The display thread took the request just now; its answer follows the conversion.
            answered = WaitFor(id, milliseconds);
        }
    }
    if (!answered)
    {
        return SNAPSHOT_TIMEOUT;
    }
    return m_bOK.load() ? SNAPSHOT_OK : SNAPSHOT_CONVERT_FAILED;
}

void CSnapshotHandOver::OnPicture(const char* buffer, int32_t size, int32_t width, int32_t height, int32_t type)
{
    uint64_t id = m_uRequest.load();
    if (id == 0)
    {
        return;
    }
    std::string path;
    {
        OSAL_MutexGuard lock(m_mutex);
        path = m_strPath;
    }
    if (!m_uRequest.compare_exchange_strong(id, 0))
    {
        return;
    }
    m_bOK.store(PlayKit_ConvertToJpegFile(buffer, size, width, height, type, path.c_str()) == TRUE);
    m_uDone.store(id);
    OSAL_SemPost(m_sem);
}
}  // namespace Kestrel
