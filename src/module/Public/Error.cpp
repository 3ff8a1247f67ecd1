#include "Error.h"

#include <algorithm>

#include "Singleton.h"

namespace Kestrel {
CErrorImplMgr::CErrorImplMgr() = default;
CErrorImplMgr::~CErrorImplMgr() = default;

bool CErrorImplMgr::AddErrorImpl(CErrorImpl* sink)
{
    if (sink == nullptr)
    {
        return false;
    }
    OSAL_MutexGuard lock(m_listLock);
    if (std::find(m_sinks.begin(), m_sinks.end(), sink) != m_sinks.end())
    {
        return false;
    }
    m_sinks.push_front(sink);
    return true;
}

void CErrorImplMgr::DelErrorImpl(CErrorImpl* sink)
{
    OSAL_MutexGuard lock(m_listLock);
    m_sinks.remove(sink);
}

void CErrorImplMgr::DelErrorImplAsyn(CErrorImpl* sink)
{
    OSAL_MutexGuard lock(m_removalLock);
    if (std::find(m_removals.begin(), m_removals.end(), sink) == m_removals.end())
    {
        m_removals.push_front(sink);
    }
}

bool CErrorImplMgr::IsRecordedForRemoval(CErrorImpl* sink)
{
    OSAL_MutexGuard lock(m_removalLock);
    return std::find(m_removals.begin(), m_removals.end(), sink) != m_removals.end();
}

bool CErrorImplMgr::Send(const CError* error)
{
    OSAL_MutexGuard lock(m_listLock);
    {
        OSAL_MutexGuard removalLock(m_removalLock);
        for (CErrorImpl* sink : m_removals)
        {
            m_sinks.remove(sink);
        }
        m_removals.clear();
    }
    bool taken = false;
    for (CErrorImpl* sink : m_sinks)
    {
        if (IsRecordedForRemoval(sink))
        {
            continue;
        }
        if (sink->Receive(error))
        {
            taken = true;
        }
    }
    return taken;
}

void RaiseError(const CError& error)
{
    if (!CSingleton<CErrorImplMgr>::Instance()->Send(&error))
    {
        throw error;
    }
}
}  // namespace Kestrel
