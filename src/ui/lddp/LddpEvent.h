#pragma once
// The posted event that carries one device report of the discovery library to the discovery dialog,
// and the callback that posts it.
//
// Threads: LddpDataCallBack runs on the library's thread: it copies the record into a new event and
// posts it to the receiver (the user data, a QObject), touching nothing else. The receiver handles
// the event on its own thread; it stops the library (LDDP_Stop) before it is destroyed, and events
// still queued for it are discarded with it.

#include <QEvent>

#include <cstdint>

#include "KXLddp.h"
#include "UiLddpDeviceInfo.h"

class CLddpEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1100);
    CLddpEvent(int32_t kind, const UiLDDP_DEVICE_INFO& info) : QEvent(kType), m_kind(kind), m_info(info) {}

    int32_t m_kind;  // LDDP_EVENT_ONLINE (1), LDDP_EVENT_UPDATE (2), LDDP_EVENT_OFFLINE (3); 4 online too
    UiLDDP_DEVICE_INFO m_info;
};

// Given to LDDP_Start_V30 with the receiver as user data, passed as a QObject* (static_cast<QObject*>(this)). A call
// without a record or without user data does nothing; a record without any terminated text is dropped.
void LddpDataCallBack(const tagLDDP_DEVICE_INFO* info, void* user);
