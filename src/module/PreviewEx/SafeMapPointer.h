#pragma once
// A process-wide map from an integer key (a player port, a login id) to an object. An object
// enters itself when it gets its key; library callbacks that carry only the key look it up; the
// key leaves after the object's library activity has stopped and before the key is given back.
//
// Threads: any. m_mutex guards m_map and is held only for the lookup or the change.

#include <map>

#include "osal.h"

namespace Kestrel {
template <typename T>
class CSafeMapPointer
{
public:
    void Insert(int key, T* object)
    {
        OSAL_MutexGuard lock(m_mutex);
        m_map[key] = object;
    }
    void Remove(int key)
    {
        OSAL_MutexGuard lock(m_mutex);
        m_map.erase(key);
    }
    // Removes the entry only while it still names this object.
    void Remove(int key, T* object)
    {
        OSAL_MutexGuard lock(m_mutex);
        auto it = m_map.find(key);
        if (it != m_map.end() && it->second == object)
        {
            m_map.erase(it);
        }
    }
    // The object of the key; null when there is none.
    T* Find(int key) const
    {
        OSAL_MutexGuard lock(m_mutex);
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : it->second;
    }
    // Runs fn(object) while the entry cannot leave (fn must not change this map).
    template <typename Fn>
    bool WithLocked(int key, Fn&& fn) const
    {
        OSAL_MutexGuard lock(m_mutex);
        auto it = m_map.find(key);
        if (it == m_map.end())
        {
            return false;
        }
        fn(it->second);
        return true;
    }

private:
    std::map<int, T*> m_map;
    mutable OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
