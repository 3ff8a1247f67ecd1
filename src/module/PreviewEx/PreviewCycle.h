#pragma once
// Shows a list of camera entries page by page in a fixed set of play windows: a worker thread turns the
// page when the dwell time has passed, or at once when the operator steps forward or back. The cycle owns
// neither panes nor windows; the caller keeps both alive while it runs.
//
// Threads: the owner's thread (GUI) calls the operations; the cycle thread turns the pages and so starts
// and stops the panes (their states are notified on the cycle thread). m_mutex guards the lists, the cursor
// and the paging and is held while a page is turned; m_mutexStep guards m_iStep, so a step press never
// waits for a page change. EndThread is called only while m_mutex is not held. The clock and the pause of
// each turn are given at construction (tests replace both).

#include <cstdint>
#include <functional>
#include <vector>

#include "BaseThread.h"
#include "Error.h"
#include "Handle.h"
#include "PreviewStream.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
class CPreviewStreamCycle : public CBaseThread, public CBaseErrorCode
{
public:
    typedef std::function<int64_t()> Clock;  // whole seconds of a monotonic clock
    typedef std::function<void()> Pause;     // the pause after each turn

    static constexpr unsigned int kMinDwell = 20;

    // Without arguments: the monotonic clock and a 40 ms sleep.
    explicit CPreviewStreamCycle(Clock clock = Clock(), Pause pause = Pause());
    ~CPreviewStreamCycle() override;

    bool SetParams(const std::vector<void*>& windows, const std::vector<CPreviewStream*>& panes,
                   const std::vector<CHandle<CStream>>& streams, unsigned int dwell);
    bool StartCycle();
    void StopCycle();
    bool PrevCycle();
    bool NextCycle();
    bool TemporaryPreview(const CHandle<CStream>& stream, void* window);
    std::vector<CHandle<CStream>> GetAllStreams();
    // The dwell time of a page in seconds, as last set.
    unsigned int GetDwell();
    bool IsStreamInCycle(const CHandle<CStream>& stream);
    bool InsertStream(const CHandle<CStream>& stream, unsigned int position);
    bool RemoveStream(const CHandle<CStream>& stream);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    void Cycle(int pages);  // under m_mutex

    std::vector<void*> m_vecWnd;
    std::vector<CPreviewStream*> m_vecPreview;
    std::vector<CHandle<CStream>> m_vecStream;
    bool m_bValid = false;
    unsigned int m_uCursor = 0;
    int64_t m_tLastCycle = -1;
    int m_iStep = 0;  // guarded by m_mutexStep
    unsigned int m_uDwell = kMinDwell;
    OSAL_Mutex m_mutex;
    OSAL_Mutex m_mutexStep;
    Clock m_clock;
    Pause m_pause;
};
}  // namespace Kestrel
