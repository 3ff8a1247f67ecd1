/*
 * Keeps in memory which streams sit in the live view's windows, which groups are cycling and the
 * layout text, and moves that state to and from the database. Adding a stream marks it in
 * CWorkState before it is listed, and deleting it unlists it before the mark is given back, so
 * m_mutex is free during both calls. LoadFromDB reads the tables first and then replaces the
 * members under the mutex; Save copies the members under the mutex and then writes them in one
 * transaction. Group cycling is recorded here alone and sets no mark in CWorkState.
 */
#include "PreviewWorkState.h"

#include <algorithm>

#include "BaseProcess.h"
#include "Group.h"
#include "GroupMgr.h"
#include "PrevWorkStateProcess.h"
#include "WorkState.h"

namespace Kestrel {
bool CPreviewWorkState::AddStreamPreview(const CHandle<CStream>& stream, int window)
{
    uint32_t key;
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        // The handle can empty between the check above and this read; the exception is then
        // answered like an empty handle.
        key = stream->GetLSH();
    }
    catch (const CHandleException&)
    {
        return false;
    }
    // A stream shown in two windows is marked twice and listed twice: count 2 in CWorkState and
    // two entries here. Each DelStreamPreview then takes back one entry and one count.
    if (!CWorkState::Instance()->AddStreamWorkState(stream, CWorkState::Preview))
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    m_lstStreamPreview.push_back(StreamWorkState{key, window});
    return true;
}

void CPreviewWorkState::DelStreamPreview(unsigned int streamLSH)
{
    bool removed = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        // Matches by stream key alone, so with several windows on one stream the entry added first
        // goes, whichever window was closed.
        auto it = std::find_if(m_lstStreamPreview.begin(), m_lstStreamPreview.end(),
                               [&](const StreamWorkState& s) { return s.LSH == streamLSH; });
        if (it != m_lstStreamPreview.end())
        {
            m_lstStreamPreview.erase(it);
            removed = true;
        }
    }
    // An unlisted stream must not lower the count, because that mark belongs to someone else. The
    // flag carries the result out of the block so that CWorkState is called with m_mutex released.
    if (removed)
    {
        CWorkState::Instance()->DelStreamWorkState(streamLSH, CWorkState::Preview);
    }
}

void CPreviewWorkState::AddGroupCycling(unsigned int groupLSH, const std::vector<int>& param)
{
    if (param.empty())
    {
        return;
    }
    OSAL_MutexGuard lock(m_mutex);
    // Duplicates are not merged: a group added twice has two entries and still counts as cycling
    // after one DelGroupCycling.
    m_lstGroupCycling.push_back(GroupWorkState{groupLSH, param});
}

void CPreviewWorkState::DelGroupCycling(unsigned int groupLSH)
{
    OSAL_MutexGuard lock(m_mutex);
    auto it = std::find_if(m_lstGroupCycling.begin(), m_lstGroupCycling.end(),
                           [&](const GroupWorkState& g) { return g.LSH == groupLSH; });
    if (it != m_lstGroupCycling.end())
    {
        m_lstGroupCycling.erase(it);
    }
}

bool CPreviewWorkState::IsGroupCycling(unsigned int groupLSH) const
{
    OSAL_MutexGuard lock(m_mutex);
    return std::any_of(m_lstGroupCycling.begin(), m_lstGroupCycling.end(),
                       [&](const GroupWorkState& g) { return g.LSH == groupLSH; });
}

bool CPreviewWorkState::IsDeviceWorkingWithGroup(unsigned int deviceLSH) const
{
    // The group manager is asked before the lock is taken, so m_mutex is not held during its work.
    // If the device has streams in groups 3 and 5 and group 5 is cycling, the answer is true, even
    // when none of its streams is listed in a window.
    const std::vector<unsigned int> groups = CSingleton<CGroupMgr>::Instance()->FindGroupsByDeviceLSH(deviceLSH);
    OSAL_MutexGuard lock(m_mutex);
    return std::any_of(m_lstGroupCycling.begin(), m_lstGroupCycling.end(), [&](const GroupWorkState& g) {
        return std::find(groups.begin(), groups.end(), g.LSH) != groups.end();
    });
}

void CPreviewWorkState::SetParam(const std::string& param)
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_strParam != param)
    {
        m_strParam = param;
    }
}

void CPreviewWorkState::ClearStreamsByGroup(unsigned int groupLSH)
{
    {
        OSAL_MutexGuard lock(m_mutex);
        auto it = std::find_if(m_lstGroupCycling.begin(), m_lstGroupCycling.end(),
                               [&](const GroupWorkState& g) { return g.LSH == groupLSH; });
        // A group that is not cycling ends the call here, and the entries of its streams stay
        // listed.
        if (it == m_lstGroupCycling.end())
        {
            return;
        }
        m_lstGroupCycling.erase(it);
    }
    // The cycling entry is already gone at this point, so it stays removed even if the group can
    // no longer be found or its handle empties below.
    CHandle<CGroup> group = CSingleton<CGroupMgr>::Instance()->FindGroup(groupLSH);
    std::vector<CHandle<CStream>> streams;
    try
    {
        if (group.IsEmpty())
        {
            return;
        }
        group->GetAllStreams(streams);
    }
    catch (const CHandleException&)
    {
        return;
    }
    for (const CHandle<CStream>& stream : streams)
    {
        uint32_t key;
        try
        {
            key = stream->GetLSH();
        }
        catch (const CHandleException&)
        {
            // One stream that vanished meanwhile does not keep the others from being unlisted.
            continue;
        }
        // Locked anew for each stream, so that the handle is read without the mutex.
        OSAL_MutexGuard lock(m_mutex);
        auto it = std::find_if(m_lstStreamPreview.begin(), m_lstStreamPreview.end(),
                               [&](const StreamWorkState& s) { return s.LSH == key; });
        if (it != m_lstStreamPreview.end())
        {
            m_lstStreamPreview.erase(it);
        }
    }
}

void CPreviewWorkState::DelPreviewWorkState()
{
    std::vector<uint32_t> keys;
    {
        OSAL_MutexGuard lock(m_mutex);
        for (const StreamWorkState& s : m_lstStreamPreview)
        {
            // A stream in two windows puts its key here twice, which gives back both of its
            // counted marks in the loop below.
            keys.push_back(s.LSH);
        }
        m_lstStreamPreview.clear();
        m_lstGroupCycling.clear();
        CPrevWorkStateProcess::DeleteStreamState();
        CPrevWorkStateProcess::DeleteGroupState();
    }
    for (uint32_t key : keys)
    {
        CWorkState::Instance()->DelStreamWorkState(key, CWorkState::Preview);
    }
}

void CPreviewWorkState::LoadFromDB()
{
    std::string param;
    if (!CPrevWorkStateProcess::SelectPrevState(param))
    {
        // Save updates this row and does not insert it, so an empty one is created when there is
        // none yet.
        CPrevWorkStateProcess::InsertPrevState(std::string());
        param.clear();
    }
    std::vector<unsigned int> streams;
    std::vector<int> windows;
    CPrevWorkStateProcess::SelectStreamState(streams, windows);
    std::vector<unsigned int> groups;
    std::vector<std::vector<int>> params;
    CPrevWorkStateProcess::SelectGroupState(groups, params);

    // The stored state replaces what was held (a manager started again loads it again).
    OSAL_MutexGuard lock(m_mutex);
    m_strParam = param;
    m_lstStreamPreview.clear();
    m_lstGroupCycling.clear();
    // The two vectors are parallel, and the shorter one sets the end: 3 streams with 2 windows
    // give 2 entries. Loading fills the lists but sets no busy marks in CWorkState.
    for (size_t i = 0; i < streams.size() && i < windows.size(); ++i)
    {
        m_lstStreamPreview.push_back(StreamWorkState{streams[i], windows[i]});
    }
    for (size_t i = 0; i < groups.size() && i < params.size(); ++i)
    {
        m_lstGroupCycling.push_back(GroupWorkState{groups[i], params[i]});
    }
}

void CPreviewWorkState::Save()
{
    // Copied first: the mutex comes before the connection lock that the transaction holds.
    std::string param;
    std::vector<unsigned int> streams;
    std::vector<int> windows;
    std::vector<unsigned int> groups;
    std::vector<std::vector<int>> params;
    {
        OSAL_MutexGuard lock(m_mutex);
        param = m_strParam;
        for (const StreamWorkState& s : m_lstStreamPreview)
        {
            streams.push_back(s.LSH);
            windows.push_back(s.window);
        }
        for (const GroupWorkState& g : m_lstGroupCycling)
        {
            groups.push_back(g.LSH);
            params.push_back(g.param);
        }
    }
    CDBTransaction transaction(CBaseProcess::GetSQLite3Conn());
    // The old rows go before the new ones are inserted; in the other order the deletes would
    // remove what was just saved. Sharing one transaction keeps the stored lists and the layout
    // text from the same moment.
    CPrevWorkStateProcess::DeleteStreamState();
    CPrevWorkStateProcess::DeleteGroupState();
    CPrevWorkStateProcess::UpdatePrevState(param);
    CPrevWorkStateProcess::InsertStreamState(streams, windows);
    CPrevWorkStateProcess::InsertGroupState(groups, params);
    transaction.Commit();
}

std::list<CPreviewWorkState::StreamWorkState> CPreviewWorkState::GetStreamPreviews() const
{
    OSAL_MutexGuard lock(m_mutex);
    // The returned copy is made before the guard releases the mutex, so the caller can walk it
    // without a lock.
    return m_lstStreamPreview;
}

std::list<CPreviewWorkState::GroupWorkState> CPreviewWorkState::GetGroupCyclings() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_lstGroupCycling;
}

std::string CPreviewWorkState::GetParam() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_strParam;
}
}  // namespace Kestrel
