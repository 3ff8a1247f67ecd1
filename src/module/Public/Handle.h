#pragma once
// Handles to model objects.
//
// Usage:
//   Owner:   CRelinkableHandle<CDevice> h(new CDevice(...), true);  m_devices.push_back(h);
//            hand out CHandle<CDevice> copies;
//            to delete: CDevice* p = h.CurrentLink(); remove h from the list; h.Unlink(); delete p;
//   Others:  if (!h.IsEmpty()) h->Name();  or  try { h->Name(); } catch (CHandleException&) { gone }
//            follow the object: observer.RegisterWith(h.GetObservable());
//
// A handle is a value: every copy shares one link, the link points at the object. Unlink empties
// every copy at once and calls the link's observers; only then may the owner delete the object.
// The link observes its object and forwards each notification to its own observers, nested and on
// the notifying thread. Handles compare by link, never by object.
//
// Threads: any thread may copy, assign, compare, test, dereference and destroy handles. The link
// count is atomic. Each handle object guards its own link pointer with m_mutex (re-entrant) for
// assignment, test and dereference (Unlink takes it only to read the link); copying and comparing read the
// source without a lock, so a handle object being assigned on one thread must not be copied or compared on
// another at the same moment. The link's m_bEmpty and m_pObject are atomics, written under the link's
// m_mutex; m_relink serialises LinkTo. Lock order: handle, then link (then the observer locks of Observer.h).
// A dereferenced pointer is not protected once returned: the owner may delete the object later.

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "Observer.h"
#include "osal.h"

namespace Kestrel
{
template <typename T>
class CRelinkableHandle;

class CHandleException : public std::exception
{
public:
    explicit CHandleException(const std::string& message) : m_message(message) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

template <typename T>
class CGeneralHandleException : public CHandleException
{
public:
    explicit CGeneralHandleException(const std::string& message) : CHandleException(message) {}
};

template <typename T>
class CHandle
{
public:
    class CLink : public CObservable, public CObserver
    {
    public:
        CLink() = default;  // linked to nothing, observing nothing, empty
        CLink(T* object, bool observe) { LinkTo(object, observe); }
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;

        ~CLink() override
        {
            // Leave the object while this link is still whole, so a notification in progress on
            // another thread never reaches a half-destroyed link.
            if (m_pSubject != nullptr && m_bObserve)
            {
                UnregisterWith(m_pSubject);
            }
        }

        // Points the link at the object (or at nothing) and notifies the link's observers.
        void LinkTo(T* object, bool observe)
        {
            {
                std::lock_guard<std::mutex> relink(m_relink);
                if (object == m_pObject.load(std::memory_order_acquire) && observe == m_bObserve)
                {
                    return;
                }
                if (m_pSubject != nullptr && m_bObserve)
                {
                    UnregisterWith(m_pSubject);
                }
                {
                    OSAL_MutexGuard lock(m_mutex);
                    m_pObject.store(object, std::memory_order_release);
                    m_pSubject = object;
                    m_bObserve = observe;
                    if (object != nullptr)
                    {
                        m_bEmpty.store(false, std::memory_order_release);
                    }
                }
                if (m_pSubject != nullptr && m_bObserve)
                {
                    RegisterWith(m_pSubject);
                }
            }
            NotifyObservers();
        }

        void Update() override { NotifyObservers(); }

    private:
        friend class CHandle<T>;
        template <typename>
        friend class CRelinkableHandle;

        bool IsEmptyLink() const
        {
            return m_bEmpty.load(std::memory_order_acquire) ||
                   m_pObject.load(std::memory_order_acquire) == nullptr;
        }

        std::atomic<bool> m_bEmpty{true};
        OSAL_Mutex m_mutex;                  // held for the assignment in LinkTo and across a dereference
        std::atomic<T*> m_pObject{nullptr};  // not owned
        bool m_bObserve = false;             // guarded by m_relink
        CObservable* m_pSubject = nullptr;   // m_pObject as a subject; guarded by m_relink
        std::mutex m_relink;                 // one LinkTo at a time
    };

    // An empty handle with a link of its own.
    CHandle() : m_link(std::make_shared<CLink>()) {}
    // The owner's first handle to a new object (observe is true).
    CHandle(T* object, bool observe) : m_link(std::make_shared<CLink>(object, observe)) {}
    CHandle(const CHandle& other) : m_link(other.m_link) {}
    CHandle& operator=(const CHandle& other)
    {
        if (&other != this)
        {
            std::shared_ptr<CLink> link = other.m_link;
            {
                std::lock_guard<std::recursive_mutex> lock(m_mutex);
                m_link.swap(link);
            }
            // The old link, if this was its last handle, is deleted here, outside the lock.
        }
        return *this;
    }
    ~CHandle() = default;

    // The linked object; throws CGeneralHandleException<T> when the handle is empty.
    T* operator->() const { return CurrentLink(); }
    T* CurrentLink() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        CLink& link = *m_link;
        link.m_mutex.Lock();
        if (IsEmpty())
        {
            link.m_mutex.Unlock();
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        }
        T* object = link.m_pObject.load(std::memory_order_acquire);
        link.m_mutex.Unlock();
        return object;
    }

    bool IsEmpty() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_link->IsEmptyLink();
    }

    // The link as a subject, for CObserver::RegisterWith / UnregisterWith.
    CObservable* GetObservable() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return m_link.get();
    }

    bool operator==(const CHandle& other) const { return m_link == other.m_link; }
    bool operator!=(const CHandle& other) const { return m_link != other.m_link; }
    // By the identity of the shared link: usable as a map key.
    bool operator<(const CHandle& other) const { return m_link.owner_before(other.m_link); }

protected:
    std::shared_ptr<CLink> m_link;         // never null; guarded by m_mutex
    mutable std::recursive_mutex m_mutex;  // this handle object's own lock
};

// The owner's handle: the only one that may cut the link.
template <typename T>
class CRelinkableHandle : public CHandle<T>
{
public:
    using CHandle<T>::CHandle;
    CRelinkableHandle() = default;
    CRelinkableHandle(const CRelinkableHandle&) = default;
    CRelinkableHandle& operator=(const CRelinkableHandle&) = default;

    // Empties every handle that shares the link, then calls the link's observers. A CError of
    // kind 1 comes out when an observer threw; the link is cut all the same.
    void Unlink()
    {
        std::shared_ptr<typename CHandle<T>::CLink> link;
        {
            std::lock_guard<std::recursive_mutex> lock(this->m_mutex);
            link = this->m_link;
        }
        // The link is cut outside this handle's lock, so an observer on another thread that
        // dereferences this very handle object cannot deadlock with the unregistration.
        link->m_bEmpty.store(true, std::memory_order_release);
        link->LinkTo(nullptr, true);
    }
};
}  // namespace Kestrel
