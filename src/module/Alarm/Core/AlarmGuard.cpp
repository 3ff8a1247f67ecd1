/*
 * Opens and closes the SDK alarm channel of one device or NVR, with one template body for both.
 * Update turns login notifications into OnGuard and logout notifications into a close; the owner
 * may also call OnGuard and OffGuard directly. These paths share m_lAlarmHandle, where -1 means no
 * channel, so a repeated open or close does nothing. The overloads and traits at the top supply
 * what differs between the two object kinds.
 */
#include "AlarmGuard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "AlarmMgr.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "Singleton.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
// The translated failure text with the name and the SDK's error, cut to limit characters.
std::string FailureText(const char* format, const std::string& name, uint32_t error, size_t limit)
{
    // One extra character holds the terminator. snprintf returns the length it wanted, not what it
    // wrote: with limit 199 and a 250-character text, it fills 199 characters and returns 250, and
    // the minimum cuts the string to 199. A negative return, an encoding error, gives an empty
    // text.
    std::string text(limit + 1, '\0');
    const int written = std::snprintf(&text[0], text.size(), format, name.c_str(), static_cast<int>(error));
    text.resize(written < 0 ? 0 : std::min(static_cast<size_t>(written), limit));
    return text;
}

std::string NameOf(const tagDeviceData& row)
{
    // The scan is bounded by the array, so a name that fills it without a terminator is still read
    // within bounds.
    return std::string(row.Name, strnlen(row.Name, sizeof(row.Name)));
}

// What the two kinds of guarded object differ in.
bool IsLoggedIn(const CDevice& device)
{
    return device.IsLogin();
}
bool IsLoggedIn(const CNVR& nvr)
{
    // User ID 0 counts as logged in; only negative values do not.
    return nvr.GetUserID() >= 0;
}

std::string SetupFailureText(const CDevice& device, uint32_t error)
{
    return FailureText(g_struStrResource.szSetupAlarmFailedDevice, NameOf(device.GetDeviceData()), error, 499);
}
std::string SetupFailureText(const CNVR& nvr, uint32_t error)
{
    return FailureText(g_struStrResource.szSetupAlarmFailedNVR, nvr.GetName(), error, 199);
}

// The notified states that open and close the channel.
template <typename Object>
struct LoginStates;
// The primary template has no definition, so a guard for an object kind without its own
// specialisation fails to compile.
template <>
struct LoginStates<CDevice>
{
    static constexpr int32_t kLogin = CObservableDevice::STATE_LOGIN;
    static constexpr int32_t kLogoutBegin = CObservableDevice::STATE_LOGOUT_BEGIN;
};
template <>
struct LoginStates<CNVR>
{
    static constexpr int32_t kLogin = CObservableNVR::STATE_LOGIN;
    static constexpr int32_t kLogoutBegin = CObservableNVR::STATE_LOGOUT_BEGIN;
};
}  // namespace

template <typename Object, typename Observable>
CAlarmGuard<Object, Observable>::CAlarmGuard(const CHandle<Object>& object, bool observe)
    : m_hObject(object), m_bObserve(observe)
{
    if (!m_hObject.IsEmpty() && m_bObserve)
    {
        RegisterWith(m_hObject.GetObservable());
    }
}

template <typename Object, typename Observable>
CAlarmGuard<Object, Observable>::~CAlarmGuard()
{
    // The channel is closed while the guard is still registered and its observers can still be
    // told of STATE_GUARD_OFF.
    OffGuard();
    if (m_bObserve)
    {
        UnregisterWith(m_hObject.GetObservable());
    }
}

template <typename Object, typename Observable>
int32_t CAlarmGuard<Object, Observable>::GetAlarmHandle() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_lAlarmHandle;
}

template <typename Object, typename Observable>
bool CAlarmGuard<Object, Observable>::IsEnable() const
{
    typename CHandle<Object>::CPin object = m_hObject.Pin();
    return object && IsLoggedIn(*object);
}

template <typename Object, typename Observable>
bool CAlarmGuard<Object, Observable>::OnGuard()
{
    std::string text;
    bool failed = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        typename CHandle<Object>::CPin object = m_hObject.Pin();
        if (!object || !IsLoggedIn(*object))
        {
            return false;
        }
        // An open channel is success, but observers are not notified a second time.
        if (m_lAlarmHandle != -1)
        {
            return true;
        }
        m_lAlarmHandle = NET_KX_SetupAlarmChan_V30(object->GetUserID());
        if (m_lAlarmHandle == -1)
        {
            failed = true;
            // The error is read straight after the failed call, before another SDK call on this
            // thread can replace it.
            text = SetupFailureText(*object, NET_KX_GetLastError());
            WriteLog(LOG_DBG, __FILE__, __LINE__, "%s", text.c_str());
        }
    }
    if (failed)
    {
        CSingleton<CAlarmMgr>::Instance()->SendErrorMsg(text);
        return false;
    }
    this->NotifyObservers(Observable::STATE_GUARD_ON);
    return true;
}

template <typename Object, typename Observable>
bool CAlarmGuard<Object, Observable>::CloseLocked()
{
    if (m_lAlarmHandle == -1)
    {
        return false;
    }
    NET_KX_CloseAlarmChan_V30(m_lAlarmHandle);
    m_lAlarmHandle = -1;
    return true;
}

template <typename Object, typename Observable>
void CAlarmGuard<Object, Observable>::OffGuard()
{
    bool closed = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        typename CHandle<Object>::CPin object = m_hObject.Pin();
        // CloseLocked has a side effect, so it must stay last: the short circuit leaves the handle
        // alone when the object is gone or not logged in.
        closed = object && IsLoggedIn(*object) && CloseLocked();
    }
    if (closed)
    {
        this->NotifyObservers(Observable::STATE_GUARD_OFF);
    }
}

template <typename Object, typename Observable>
void CAlarmGuard<Object, Observable>::Update()
{
    // The state is copied out and the pin dropped before OnGuard runs, because OnGuard takes
    // m_mutex first and pins second; keeping the pin here would reverse that order. States other
    // than the two below are ignored.
    int32_t state = 0;
    {
        typename CHandle<Object>::CPin object = m_hObject.Pin();
        if (!object)
        {
            return;
        }
        state = object->GetState();
    }
    if (state == LoginStates<Object>::kLogin)
    {
        OnGuard();
    }
    else if (state == LoginStates<Object>::kLogoutBegin)
    {
        // Before the object's SDK logout, whatever its login state.
        bool closed = false;
        {
            OSAL_MutexGuard lock(m_mutex);
            closed = CloseLocked();
        }
        if (closed)
        {
            this->NotifyObservers(Observable::STATE_GUARD_OFF);
        }
    }
}

// The header declares these two instantiations extern, and the member bodies exist only here.
// Another object kind needs its own line here, plus its IsLoggedIn, SetupFailureText and
// LoginStates.
template class CAlarmGuard<CDevice, CObservableDeviceGuard>;
template class CAlarmGuard<CNVR, CObservableNVRGuard>;
}  // namespace Kestrel
