#pragma once
// The derived-subject pattern: a subject that keeps the state of the notification in progress
// (and any further values) while its observers run, for them to read through accessors.
//
//   class CObservableDevice : public CStateObservable<CObservableDevice::StateType> { ... };
//   NotifyObservers(STATE_ONLINE);               // observers read GetState() inside Update
//
// Subjects with further values store them around the notification:
//   void NotifyObservers(StateType state, const CHandle<CChannel>& channel)
//   {
//       NotifyWith(state, [&] { m_channel = channel; }, [&] { m_channel = CHandle<CChannel>(); });
//   }
//
// Plain form (CStateObservable): no lock of its own; a notification from a second thread at the
// same time overwrites the stored state. Serialised form (CSerialStateObservable): one notification
// at a time per subject, under m_notifyMutex; with the thread flag it also keeps the notifying
// thread's id. After a notification that returns normally the state (and, by the reset step, the
// further values) go back to 0; when an observer threw, the CError of kind 1 passes on, the state
// stays until the next notification, and the serialised form's mutex is released.

#include <atomic>

#include "Observer.h"
#include "osal.h"

namespace Kestrel {
template <typename StateType>
class CStateObservable : public CObservable
{
public:
    CStateObservable() = default;
    // Copies carry no observers and no state (CObservable's rules).
    CStateObservable(const CStateObservable& other) : CObservable(other) {}
    CStateObservable& operator=(const CStateObservable& other)
    {
        CObservable::operator=(other);
        return *this;
    }

    // The state of the notification in progress; 0 outside notifications.
    StateType GetState() const { return m_state.load(std::memory_order_relaxed); }

    void NotifyObservers(StateType state)
    {
        NotifyWith(
            state, [] {}, [] {});
    }

protected:
    // store() sets the further values before the observers run; reset() clears them afterwards.
    template <typename Store, typename Reset>
    void NotifyWith(StateType state, Store&& store, Reset&& reset)
    {
        store();
        m_state.store(state, std::memory_order_relaxed);
        CObservable::NotifyObservers();
        m_state.store(static_cast<StateType>(0), std::memory_order_relaxed);
        reset();
    }

private:
    std::atomic<StateType> m_state{static_cast<StateType>(0)};
};

template <typename StateType, bool WithThreadId = false>
class CSerialStateObservable : public CObservable
{
public:
    CSerialStateObservable() = default;
    CSerialStateObservable(const CSerialStateObservable& other) : CObservable(other) {}
    CSerialStateObservable& operator=(const CSerialStateObservable& other)
    {
        CObservable::operator=(other);
        return *this;
    }

    StateType GetState() const { return m_state.load(std::memory_order_relaxed); }
    // The thread that is notifying (WithThreadId only); 0 outside notifications.
    unsigned long GetNotifyThreadId() const { return m_threadId.load(std::memory_order_relaxed); }

    void NotifyObservers(StateType state)
    {
        NotifyWith(
            state, [] {}, [] {});
    }

protected:
    template <typename Store, typename Reset>
    void NotifyWith(StateType state, Store&& store, Reset&& reset)
    {
        OSAL_MutexGuard lock(m_notifyMutex);
        store();
        m_state.store(state, std::memory_order_relaxed);
        if (WithThreadId)
        {
            m_threadId.store(OSAL_Thread_GetSelfId(), std::memory_order_relaxed);
        }
        CObservable::NotifyObservers();
        m_state.store(static_cast<StateType>(0), std::memory_order_relaxed);
        if (WithThreadId)
        {
            m_threadId.store(0, std::memory_order_relaxed);
        }
        reset();
    }

private:
    OSAL_Mutex m_notifyMutex;  // held for the whole notification
    std::atomic<StateType> m_state{static_cast<StateType>(0)};
    std::atomic<unsigned long> m_threadId{0};
};
}  // namespace Kestrel
