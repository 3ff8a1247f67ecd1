#pragma once
// Handles to model objects.
//
// Usage:
//   Owner:   CRelinkableHandle<CDevice> h(new CDevice(...), true);  m_devices.push_back(h);
//            hand out CHandle<CDevice> copies;
//            to delete: remove h from the list (under the owner's lock), then, with no lock held that a
//            call on the object may take: h.UnlinkAndDelete();
//            (the plain steps CDevice* p = h.CurrentLink(); h.Unlink(); delete p; do not wait for pins)
//            or, where the caller must not wait: h.UnlinkAndDeleteLater(post) (post runs the wait elsewhere)
//   Others:  if (!h.IsEmpty()) h->Name();  or  try { h->Name(); } catch (CHandleException&) { gone }
//            a call that may meet a deletion on another thread pins the object for its length:
//              CHandle<CDevice>::CPin device = h.Pin();  if (device) device->Logout();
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
// another at the same moment. The link's m_bEmpty and m_pObject are atomics; m_pObject is written under
// the link's m_mutex, m_bEmpty under its m_pinMutex; m_relink serialises LinkTo. Lock order: handle, then link (then
// the observer locks of Observer.h). A pointer from operator-> or CurrentLink is not protected once returned: the owner
// may delete the object later. A pin (CPin, from Pin) is: UnlinkAndDelete cuts the link first, so that no new pin
// starts, and then waits until every pin that other threads hold on the object has ended. The deleting thread's own
// pins are not waited for (it would wait for itself): the object is then deleted when the last of them
// ends, on that thread, so no pin ever outlives its object. The link's m_pinMutex guards the pin list and
// the retired object; it is a leaf lock, never held while anything else is called (the owner's wait
// releases it). Because the owner
// waits, a thread that holds a pin must not wait for a lock that the deleting thread holds while it
// deletes, and owners delete with no lock held that a pinned call may take. A pin is released on the
// thread that took it.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Observer.h"
#include "osal.h"

namespace Kestrel {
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
    class CPin;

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
        friend class CPin;
        template <typename>
        friend class CRelinkableHandle;

        bool IsEmptyLink() const
        {
            return m_bEmpty.load(std::memory_order_acquire) || m_pObject.load(std::memory_order_acquire) == nullptr;
        }

        // Marks the link empty, so that no pin starts from here on; the object it pointed at, or null
        // when it was empty already.
        T* Cut()
        {
            std::lock_guard<std::mutex> pins(m_pinMutex);
            T* object = IsEmptyLink() ? nullptr : m_pObject.load(std::memory_order_acquire);
            m_bEmpty.store(true, std::memory_order_release);
            return object;
        }

        // The object with one pin more for the calling thread; null when the link is empty.
        T* AddPin()
        {
            std::lock_guard<std::mutex> pins(m_pinMutex);
            if (IsEmptyLink())
            {
                return nullptr;
            }
            m_pinners.push_back(std::this_thread::get_id());
            return m_pObject.load(std::memory_order_acquire);
        }

        // Ends one pin of that thread; the retired object when it was the last pin.
        T* RemovePin(std::thread::id thread)
        {
            std::lock_guard<std::mutex> pins(m_pinMutex);
            auto it = std::find(m_pinners.begin(), m_pinners.end(), thread);
            if (it != m_pinners.end())
            {
                m_pinners.erase(it);
            }
            T* retired = nullptr;
            if (m_pinners.empty())
            {
                retired = m_pRetired;
                m_pRetired = nullptr;
            }
            m_pinReleased.notify_all();
            return retired;
        }

        // Waits until only the calling thread pins the (cut) link. The object comes back when it
        // may be deleted now; null when this thread pins it, and the last of its pins deletes it.
        T* Retire(T* object)
        {
            const std::thread::id self = std::this_thread::get_id();
            std::unique_lock<std::mutex> pins(m_pinMutex);
            m_pinReleased.wait(pins, [&] {
                return std::all_of(m_pinners.begin(), m_pinners.end(),
                                   [&](std::thread::id thread) { return thread == self; });
            });
            if (m_pinners.empty())
            {
                return object;
            }
            m_pRetired = object;
            return nullptr;
        }

        std::atomic<bool> m_bEmpty{true};
        OSAL_Mutex m_mutex;                  // held for the assignment in LinkTo and across a dereference
        std::atomic<T*> m_pObject{nullptr};  // not owned
        bool m_bObserve = false;             // guarded by m_relink
        CObservable* m_pSubject = nullptr;   // m_pObject as a subject; guarded by m_relink
        std::mutex m_relink;                 // one LinkTo at a time
        std::mutex m_pinMutex;
        std::condition_variable m_pinReleased;
        std::vector<std::thread::id> m_pinners;  // one entry per live pin; guarded by m_pinMutex
        T* m_pRetired = nullptr;                 // deleted by its deleting thread's last pin; guarded by m_pinMutex
    };

    // A scoped use of the linked object: while it lives the object is not deleted (see above). Empty
    // when the handle was empty; operator-> on an empty pin throws like the handle's.
    class CPin
    {
    public:
        CPin() = default;
        CPin(CPin&& other) noexcept
            : m_link(std::move(other.m_link)), m_pObject(other.m_pObject), m_thread(other.m_thread)
        {
            other.m_pObject = nullptr;
        }
        CPin(const CPin&) = delete;
        CPin& operator=(const CPin&) = delete;
        CPin& operator=(CPin&&) = delete;
        ~CPin()
        {
            if (m_link)
            {
                delete m_link->RemovePin(m_thread);
            }
        }

        explicit operator bool() const { return m_pObject != nullptr; }
        bool IsEmpty() const { return m_pObject == nullptr; }
        T* Get() const { return m_pObject; }
        T* operator->() const
        {
            if (m_pObject == nullptr)
            {
                throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
            }
            return m_pObject;
        }
        T& operator*() const { return *operator->(); }

    private:
        friend class CHandle<T>;
        CPin(std::shared_ptr<CLink> link, T* object)
            : m_link(std::move(link)), m_pObject(object), m_thread(std::this_thread::get_id())
        {
        }

        std::shared_ptr<CLink> m_link;  // null for an empty pin
        T* m_pObject = nullptr;
        std::thread::id m_thread;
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

    // Pins the linked object for the life of the result; an empty pin when the handle is empty.
    CPin Pin() const
    {
        std::shared_ptr<CLink> link;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            link = m_link;
        }
        T* object = link->AddPin();
        return object != nullptr ? CPin(std::move(link), object) : CPin();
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
    // kind 1 comes out when an observer threw; the link is cut all the same. Pins taken before
    // stay valid: deleting the object now does not wait for them (UnlinkAndDelete does).
    void Unlink()
    {
        std::shared_ptr<typename CHandle<T>::CLink> link = LinkOf();
        link->Cut();
        link->LinkTo(nullptr, true);
    }

    // The owner's deletion: Unlink, then wait until no other thread pins the object, then delete
    // it; when the calling thread pins it itself, its last pin deletes it. Nothing is deleted when
    // the link was cut already. An observer's CError comes out after the deletion.
    void UnlinkAndDelete()
    {
        UnlinkAndDeleteLater([](const std::function<void()>& step) { step(); });
    }

    // The owner's deletion without the wait: every handle reads as empty at once and no new pin
    // starts; post gets the step that does the rest for another thread to run: the link's observers
    // and the unregistration (which waits for a notification of the object in progress), the wait
    // for the other threads' pins, the deletion, then an observer's CError. post is not called when
    // the link was cut already (then the rest runs here).
    template <typename Post>
    void UnlinkAndDeleteLater(Post&& post)
    {
        std::shared_ptr<typename CHandle<T>::CLink> link = LinkOf();
        T* object = link->Cut();
        if (object == nullptr)
        {
            link->LinkTo(nullptr, true);
            return;
        }
        post([link, object] {
            std::exception_ptr failure;
            try
            {
                link->LinkTo(nullptr, true);
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            delete link->Retire(object);
            if (failure)
            {
                std::rethrow_exception(failure);
            }
        });
    }

private:
    // The link, read under this handle's lock; it is cut outside that lock, so an observer on another
    // thread that dereferences this very handle object cannot deadlock with the unregistration.
    std::shared_ptr<typename CHandle<T>::CLink> LinkOf() const
    {
        std::lock_guard<std::recursive_mutex> lock(this->m_mutex);
        return this->m_link;
    }
};
}  // namespace Kestrel
