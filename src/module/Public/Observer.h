#pragma once
// Subjects and observers. Registration is recorded on both sides, so whichever side is destroyed
// first removes itself from the other. Notification is synchronous on the notifying thread.
//
// Threads: any thread may notify, register and unregister. A subject's m_rwLock is held for
// reading during a notification and for writing while its observer list changes; an observer's
// m_rwLock is held for writing while its subject list changes. Lock order: observer, then subject.
// An Update must not register, unregister, destroy or re-notify the subject that is calling it.

#include <list>

#include <boost/thread/shared_mutex.hpp>

namespace Kestrel {
class CObserver;

class CObservable
{
public:
    CObservable();
    // A copy has no observers.
    CObservable(const CObservable& other);
    // Copies nothing; notifies this subject's observers (unless self-assignment).
    CObservable& operator=(const CObservable& other);
    // Has every observer unregister from it (both sides).
    virtual ~CObservable();

    // Adds only this side's entry, at the front. Null is ignored.
    void RegisterObserver(CObserver* observer);
    // Removes the first entry equal to the observer.
    void UnregisterObserver(CObserver* observer);
    // Reads without the lock: reliable only while nobody registers with this subject.
    bool IsRegisterObserver(CObserver* observer) const;
    // Calls every observer's Update, newest registration first. When any threw, throws
    // CError kind 1 after all have run and the lock is released.
    void NotifyObservers();
    // The subject whose notification runs innermost on the calling thread (read inside Update: an
    // observer of many subjects tells which one calls it); null outside notifications.
    static CObservable* NotifyingSubject();

private:
    std::list<CObserver*> m_observers;  // guarded by m_rwLock
    mutable boost::shared_mutex m_rwLock;
};

class CObserver
{
public:
    CObserver();
    // The copy is registered with every subject of the source.
    CObserver(const CObserver& other);
    // Leaves its own subjects and registers with those of other.
    CObserver& operator=(const CObserver& other);
    // Removes itself from every subject.
    virtual ~CObserver();

    // One registration more on both sides (registering twice means two calls per notification).
    void RegisterWith(CObservable* subject);
    // Removes one registration on both sides; nothing when there is none.
    void UnregisterWith(CObservable* subject);

    virtual void Update() = 0;

private:
    friend class CObservable;
    // UnregisterWith that tells whether this observer listed the subject.
    bool LeaveSubject(CObservable* subject);

    std::list<CObservable*> m_observables;  // guarded by m_rwLock
    boost::shared_mutex m_rwLock;
};
}  // namespace Kestrel
