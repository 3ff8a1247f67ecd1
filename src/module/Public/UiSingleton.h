#pragma once
// CSingleton with a Qt mutex, for user-interface classes.

#include <QMutex>
#include <QMutexLocker>

#include "Singleton.h"

template <typename T>
class CUiSingleton
{
public:
    static T* Instance()
    {
        static Kestrel::Detail::SingletonHolder<T> s_instance;
        static QMutex m_mutex;
        return Kestrel::Detail::SingletonInstance<T, QMutex, QMutexLocker<QMutex>>(s_instance, m_mutex);
    }
};
