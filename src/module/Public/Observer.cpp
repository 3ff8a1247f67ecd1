#include "Observer.h"

#include <cxxabi.h>

#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include "Error.h"

namespace Kestrel {
namespace {
const char* const kObserverFailedMessage = "可观察者通知的时候发生的未知错误";

thread_local CObservable* t_notifying = nullptr;

// Makes the subject the calling thread's notifying one for its scope (nested ones restore the outer).
class CNotifyingScope
{
public:
    explicit CNotifyingScope(CObservable* subject) : m_outer(t_notifying) { t_notifying = subject; }
    ~CNotifyingScope() { t_notifying = m_outer; }
    CNotifyingScope(const CNotifyingScope&) = delete;
    CNotifyingScope& operator=(const CNotifyingScope&) = delete;

private:
    CObservable* m_outer;
};
}  // namespace

CObservable* CObservable::NotifyingSubject()
{
    return t_notifying;
}

CObservable::CObservable() = default;

CObservable::CObservable(const CObservable&) {}

CObservable& CObservable::operator=(const CObservable& other)
{
    if (&other != this)
    {
        NotifyObservers();
    }
    return *this;
}

CObservable::~CObservable()
{
    for (;;)
    {
        CObserver* observer = nullptr;
        {
            std::unique_lock<boost::shared_mutex> lock(m_rwLock);
            if (m_observers.empty())
            {
                break;
            }
            observer = m_observers.front();
        }
        // Takes the observer's lock, then ours: the lock order of every registration change.
        if (!observer->LeaveSubject(this))
        {
            UnregisterObserver(observer);  // registered by RegisterObserver alone
        }
    }
}

void CObservable::RegisterObserver(CObserver* observer)
{
    if (observer == nullptr)
    {
        return;
    }
    std::unique_lock<boost::shared_mutex> lock(m_rwLock);
    m_observers.push_front(observer);
}

void CObservable::UnregisterObserver(CObserver* observer)
{
    std::unique_lock<boost::shared_mutex> lock(m_rwLock);
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end())
    {
        m_observers.erase(it);
    }
}

bool CObservable::IsRegisterObserver(CObserver* observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

void CObservable::NotifyObservers()
{
    bool failed = false;
    {
        const CNotifyingScope scope(this);
        boost::shared_lock<boost::shared_mutex> lock(m_rwLock);
        for (CObserver* observer : m_observers)
        {
            try
            {
                observer->Update();
            }
            catch (abi::__forced_unwind&)
            {
                throw;  // thread cancellation must unwind
            }
            catch (...)
            {
                failed = true;
            }
        }
    }
    if (failed)
    {
        throw CError(ERROR_KIND_OBSERVER, kObserverFailedMessage, 0);
    }
}

CObserver::CObserver() = default;

CObserver::CObserver(const CObserver& other) : m_observables(other.m_observables)
{
    for (CObservable* subject : m_observables)
    {
        subject->RegisterObserver(this);
    }
}

CObserver& CObserver::operator=(const CObserver& other)
{
    if (&other == this)
    {
        return *this;
    }
    std::unique_lock<boost::shared_mutex> lock(m_rwLock);
    for (CObservable* subject : m_observables)
    {
        subject->UnregisterObserver(this);
    }
    m_observables = other.m_observables;
    for (CObservable* subject : m_observables)
    {
        subject->RegisterObserver(this);
    }
    return *this;
}

CObserver::~CObserver()
{
    // Own lock first, then each subject's: the same order as every registration change.
    std::unique_lock<boost::shared_mutex> lock(m_rwLock);
    for (CObservable* subject : m_observables)
    {
        subject->UnregisterObserver(this);
    }
    m_observables.clear();
}

void CObserver::RegisterWith(CObservable* subject)
{
    if (subject == nullptr)
    {
        return;
    }
    std::unique_lock<boost::shared_mutex> lock(m_rwLock);
    m_observables.push_front(subject);
    try
    {
        subject->RegisterObserver(this);
    }
    catch (...)
    {
        m_observables.pop_front();
        throw;
    }
}

void CObserver::UnregisterWith(CObservable* subject)
{
    if (subject != nullptr)
    {
        LeaveSubject(subject);
    }
}

bool CObserver::LeaveSubject(CObservable* subject)
{
    std::unique_lock<boost::shared_mutex> lock(m_rwLock);
    auto it = std::find(m_observables.begin(), m_observables.end(), subject);
    if (it == m_observables.end())
    {
        return false;
    }
    subject->UnregisterObserver(this);
    m_observables.erase(it);
    return true;
}
}  // namespace Kestrel
