#pragma once
// One object per process, created on first use from any thread and deleted at exit in the reverse
// order of first use.

#include <atomic>
#include <memory>

#include "osal.h"

namespace Kestrel {
class CNoncopyable
{
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

namespace Detail {
// Owns the object and publishes its pointer with release order; deletes it at exit.
template <typename T>
struct SingletonHolder
{
    std::atomic<T*> object{nullptr};
    ~SingletonHolder() { delete object.exchange(nullptr, std::memory_order_acq_rel); }
};

template <typename T, typename Mutex, typename Lock>
T* SingletonInstance(SingletonHolder<T>& holder, Mutex& mutex)
{
    T* object = holder.object.load(std::memory_order_acquire);
    if (object != nullptr)
    {
        return object;
    }
    Lock lock(mutex);
    object = holder.object.load(std::memory_order_relaxed);
    if (object == nullptr)
    {
        object = new T();  // a throwing constructor frees the memory and leaves the holder empty
        holder.object.store(object, std::memory_order_release);
    }
    return object;
}
}  // namespace Detail

template <typename T>
class CSingleton : private CNoncopyable
{
public:
    // The one T; never null. Throws only what T's constructor or the allocation throws.
    static T* Instance() { return Detail::SingletonInstance<T, OSAL_Mutex, OSAL_MutexGuard>(Holder(), Mutex()); }

    // The one T if it exists, without creating it: null before the first Instance() and after its
    // deletion at exit. For destructors that may run at exit after T is gone.
    static T* Existing() { return Holder().object.load(std::memory_order_acquire); }

protected:
    CSingleton() = default;
    ~CSingleton() = default;

private:
    static Detail::SingletonHolder<T>& Holder()
    {
        static Detail::SingletonHolder<T> s_instance;
        return s_instance;
    }
    static OSAL_Mutex& Mutex()
    {
        static OSAL_Mutex s_mutex;
        return s_mutex;
    }
};
}  // namespace Kestrel

// A pointer that the application stores once at start; the template neither creates nor deletes it.
template <typename T>
class CObjectSingleton
{
public:
    static T* m_sInstance;
};

template <typename T>
T* CObjectSingleton<T>::m_sInstance = nullptr;
