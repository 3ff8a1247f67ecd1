#pragma once
// CSingleton with a Qt mutex, for user-interface classes.

#include <QMutex>
#include <QMutexLocker>

#include "Singleton.h"

namespace Kestrel {
namespace Detail {
// QMutexLocker takes a pointer; the shared creation code locks through a reference.
class QtMutexLock
{
public:
    explicit QtMutexLock(QMutex& mutex) : m_locker(&mutex) {}

private:
    QMutexLocker<QMutex> m_locker;
};
}  // namespace Detail
}  // namespace Kestrel

template <typename T>
class CUiSingleton
{
public:
    static T* Instance()
    {
        static Kestrel::Detail::SingletonHolder<T> s_instance;
        static QMutex m_mutex;
        return Kestrel::Detail::SingletonInstance<T, QMutex, Kestrel::Detail::QtMutexLock>(s_instance, m_mutex);
    }
};
