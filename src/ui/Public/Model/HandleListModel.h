#pragma once
// The base of the tables that hold one row per core object of a kind and follow the objects'
// notifications: the handles in row order, the registration with each, the pick of the notifying
// one and the one hand-over of its news to the GUI thread.
//
// Threads: the rows are the GUI thread's. Update, and Notified that it calls, run on whatever
// thread notifies; HandleAt and RowOfHandle may be called on any thread. OnGuiThread runs its work
// on the GUI thread (QMetaObject's automatic invocation: queued from another thread, at once on
// it). m_mutex guards m_handles and is held only to copy or change the vector, never across a call
// into the core or a (un)registration; the observer base's own lock guards its list of subjects.

#include <QMetaObject>
#include <QStandardItemModel>

#include <mutex>
#include <utility>
#include <vector>

#include "Handle.h"
#include "Observer.h"

template <class T>
class CHandleListModel : public QStandardItemModel, public Kestrel::CObserver
{
public:
    using Handle = Kestrel::CHandle<T>;

    explicit CHandleListModel(QObject* parent) : QStandardItemModel(parent) {}

    // Any thread: hands the notifying object's news over. Only that object's (another may notify on
    // another thread at the same moment and hands over its own); an empty handle, an object deleted
    // under its row, is passed over, as one after it may be the one notifying.
    void Update() override
    {
        const Kestrel::CObservable* subject = Kestrel::CObservable::NotifyingSubject();
        for (const Handle& handle : Handles())
        {
            if (handle.GetObservable() == subject && !handle.IsEmpty())
            {
                Notified(handle);
            }
        }
    }

    // Any thread: the row's handle; empty for a row out of range.
    Handle HandleAt(int row) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (row < 0 || row >= static_cast<int>(m_handles.size()))
        {
            return Handle();
        }
        return m_handles[static_cast<size_t>(row)];
    }

    // Any thread: the handle's row (link identity); -1 when it has none.
    int RowOfHandle(const Handle& handle) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t row = 0; row < m_handles.size(); ++row)
        {
            if (m_handles[row] == handle)
            {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

protected:
    // The notifying thread: reads the object's news and hands what its row needs to OnGuiThread.
    virtual void Notified(const Handle& handle) = 0;

    template <class Work>
    void OnGuiThread(Work work)
    {
        QMetaObject::invokeMethod(this, std::move(work), Qt::AutoConnection);
    }

    // A copy of the handles, taken under the lock.
    std::vector<Handle> Handles() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handles;
    }

    // Registers with the object and appends its handle; the subclass appends its row after.
    void AppendHandle(const Handle& handle)
    {
        RegisterWith(handle.GetObservable());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handles.push_back(handle);
    }

    // Drops the row's handle (unregistered before by the subclass, which removes the row itself).
    void EraseHandle(int row)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (row >= 0 && row < static_cast<int>(m_handles.size()))
        {
            m_handles.erase(m_handles.begin() + row);
        }
    }

    // Unregisters from every object and drops the handles; a subclass destructor calls it first, so
    // that a notification that is running finishes before its subject lets the model go.
    void UnregisterAll()
    {
        for (const Handle& handle : Handles())
        {
            UnregisterWith(handle.GetObservable());
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handles.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Handle> m_handles;  // guarded by m_mutex
};
