/*
 * Turns pages of camera streams through a fixed set of windows. SetParams stores the lists,
 * StartCycle places the cursor and starts the worker, and each Run either applies the pending
 * steps or turns a page when the dwell time is over. Cycle does the turn: it stops the panes,
 * works out the next page from m_uCursor and starts the panes again. m_uCursor is the entry in the
 * last window of the page, and inserting or removing entries moves it along.
 */
#include "PreviewCycle.h"

#include <chrono>

#include "LogService.h"

namespace Kestrel {
namespace {
constexpr unsigned int kTurnMs = 40;

int64_t MonotonicSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

CPreviewStreamCycle::CPreviewStreamCycle(Clock clock, Pause pause)
    : m_clock(clock ? std::move(clock) : Clock(&MonotonicSeconds)),
      m_pause(pause ? std::move(pause) : Pause([] { OSAL_Sleep(kTurnMs); }))
{
}

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    StopCycle();
}

bool CPreviewStreamCycle::SetParams(const std::vector<void*>& windows, const std::vector<CPreviewStream*>& panes,
                                    const std::vector<CHandle<CStream>>& streams, unsigned int dwell)
{
    if (IsRunning())
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    // A refused set also clears m_bValid, so StartCycle fails until a valid one is given, even if
    // an older list is still stored.
    if (windows.empty() || panes.size() != windows.size() || streams.empty() || dwell < kMinDwell)
    {
        m_bValid = false;
        return false;
    }
    m_vecWnd = windows;
    m_vecPreview = panes;
    m_vecStream = streams;
    m_uDwell = dwell;
    m_bValid = true;
    return true;
}

bool CPreviewStreamCycle::StartCycle()
{
    {
        OSAL_MutexGuard lock(m_mutex);
        if (!m_bValid || m_vecStream.empty())
        {
            return false;
        }
        // On the last entry, so that the first Cycle(1) begins at entry 0: with 10 entries and 4
        // windows, (9 - 4 + 1 + 4) % 10 = 0.
        m_uCursor = static_cast<unsigned int>(m_vecStream.size() - 1);
        m_tLastCycle = -1;
    }
    {
        OSAL_MutexGuard step(m_mutexStep);
        m_iStep = 0;
    }
    BeginThread();
    return IsRunning();
}

void CPreviewStreamCycle::StopCycle()
{
    if (!IsRunning())
    {
        return;
    }
    // Run takes m_mutex on each turn, so the worker ends before the lock is taken; after that no
    // page turn can start a pane again.
    EndThread();
    OSAL_MutexGuard lock(m_mutex);
    for (CPreviewStream* pane : m_vecPreview)
    {
        pane->StopPreview();
    }
}

bool CPreviewStreamCycle::PrevCycle()
{
    if (!IsRunning())
    {
        return false;
    }
    OSAL_MutexGuard step(m_mutexStep);
    // Presses add up until the next Run: two forward and one back turn one page.
    --m_iStep;
    return true;
}

bool CPreviewStreamCycle::NextCycle()
{
    if (!IsRunning())
    {
        return false;
    }
    OSAL_MutexGuard step(m_mutexStep);
    ++m_iStep;
    return true;
}

bool CPreviewStreamCycle::TemporaryPreview(const CHandle<CStream>& stream, void* window)
{
    OSAL_MutexGuard lock(m_mutex);
    if (!IsRunning() || stream.IsEmpty())
    {
        return false;
    }
    for (size_t i = 0; i < m_vecWnd.size(); ++i)
    {
        if (m_vecWnd[i] == window)
        {
            // The cursor stays where it is, so the next page turn goes on as if this picture had
            // never been there.
            m_vecPreview[i]->StopPreview();
            m_vecPreview[i]->SetParem(stream);
            m_vecPreview[i]->StartPreview(window);
            return true;
        }
    }
    return false;
}

std::vector<CHandle<CStream>> CPreviewStreamCycle::GetAllStreams()
{
    OSAL_MutexGuard lock(m_mutex);
    return m_vecStream;
}

unsigned int CPreviewStreamCycle::GetDwell()
{
    OSAL_MutexGuard lock(m_mutex);
    return m_uDwell;
}

bool CPreviewStreamCycle::IsStreamInCycle(const CHandle<CStream>& stream)
{
    OSAL_MutexGuard lock(m_mutex);
    for (const auto& s : m_vecStream)
    {
        if (s == stream)
        {
            return true;
        }
    }
    return false;
}

bool CPreviewStreamCycle::InsertStream(const CHandle<CStream>& stream, unsigned int position)
{
    if (!IsRunning())
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    if (m_vecStream.empty())
    {
        m_vecStream.push_back(stream);
        m_uCursor = 0;
        return true;
    }
    // An index past the end becomes the last one: position 9 in a list of 5 is 4, which puts the
    // new entry before the old last.
    position = std::min<unsigned int>(position, static_cast<unsigned int>(m_vecStream.size() - 1));
    m_vecStream.insert(m_vecStream.begin() + position, stream);
    // An entry put in at or before the cursor shifts it by one, so it still names the same stream.
    if (position <= m_uCursor)
    {
        ++m_uCursor;
    }
    return true;
}

bool CPreviewStreamCycle::RemoveStream(const CHandle<CStream>& stream)
{
    if (!IsRunning())
    {
        return false;
    }
    bool empty = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        size_t index = 0;
        while (index < m_vecStream.size() && m_vecStream[index] != stream)
        {
            ++index;
        }
        if (index == m_vecStream.size())
        {
            return true;
        }
        // The windows from the last back, with the entries back from the cursor: stop the one that shows it.
        const size_t n = m_vecStream.size();
        const size_t page = std::min(m_vecWnd.size(), n);
        // With 10 entries, 4 windows and the cursor on 1, windows 3 to 0 show entries 1, 0, 9 and
        // 8.
        size_t entry = m_uCursor % n;
        for (size_t w = page; w-- > 0;)
        {
            if (entry == index)
            {
                m_vecPreview[w]->StopPreview();
                break;
            }
            entry = entry == 0 ? n - 1 : entry - 1;
        }
        m_vecStream.erase(m_vecStream.begin() + static_cast<std::ptrdiff_t>(index));
        // The cursor follows its stream down by one; when entry 0 goes while the cursor is on it,
        // the cursor wraps to the new last entry.
        if (index <= m_uCursor)
        {
            m_uCursor = m_uCursor == 0 ? (m_vecStream.empty() ? 0 : static_cast<unsigned int>(m_vecStream.size() - 1))
                                       : m_uCursor - 1;
        }
        empty = m_vecStream.empty();
    }
    if (empty)
    {
        EndThread();
    }
    return true;
}

bool CPreviewStreamCycle::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Preview cycle thread begins");
    return true;
}

void CPreviewStreamCycle::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Preview cycle thread ends");
}

bool CPreviewStreamCycle::Run()
{
    {
        OSAL_MutexGuard lock(m_mutex);
        int step;
        {
            OSAL_MutexGuard guard(m_mutexStep);
            step = m_iStep;
            m_iStep = 0;
        }
        if (step != 0)
        {
            Cycle(step);
        }
        else if (m_tLastCycle == -1 ||
                 (m_clock() - m_tLastCycle > static_cast<int64_t>(m_uDwell) && m_vecStream.size() > m_vecWnd.size()))
        {
            // First page, or dwell time over while there are more entries than windows; if all
            // fit, only a step turns the page.
            Cycle(1);
        }
    }
    m_pause();
    return true;
}

void CPreviewStreamCycle::Cycle(int pages)
{
    const int64_t n = static_cast<int64_t>(m_vecStream.size());
    for (CPreviewStream* pane : m_vecPreview)
    {
        pane->StopPreview();
    }
    if (n == 0)
    {
        return;  // every entry was removed: nothing to show
    }
    const int64_t p = std::min<int64_t>(static_cast<int64_t>(m_vecWnd.size()), n);
    const int64_t firstNow = static_cast<int64_t>(m_uCursor) - p + 1;
    // The offset may be negative going back: from entries 0 to 3 of 10, one page back gives -4,
    // which becomes 6.
    int64_t first = (firstNow + static_cast<int64_t>(pages) * p) % n;
    if (first < 0)
    {
        first += n;
    }
    int64_t entry = (first - 1 + n) % n;
    for (int64_t i = 0; i < p; ++i)
    {
        entry = (entry + 1) % n;
        m_uCursor = static_cast<unsigned int>(entry);
        m_vecPreview[static_cast<size_t>(i)]->SetParem(m_vecStream[static_cast<size_t>(entry)]);
        m_vecPreview[static_cast<size_t>(i)]->StartPreview(m_vecWnd[static_cast<size_t>(i)]);
    }
    m_tLastCycle = m_clock();
}
}  // namespace Kestrel
