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
    std::string text(limit + 1, '\0');
    const int written = std::snprintf(&text[0], text.size(), format, name.c_str(), static_cast<int>(error));
    text.resize(written < 0 ? 0 : std::min(static_cast<size_t>(written), limit));
    return text;
}

std::string NameOf(const tagDeviceData& row)
{
    return std::string(row.Name, strnlen(row.Name, sizeof(row.Name)));
}
}  // namespace

// ---- Device guard ----------------------------------------------------------------------------

CDeviceGuard::CDeviceGuard(const CHandle<CDevice>& device, bool observe) : m_hDevice(device), m_bObserve(observe)
{
    if (!m_hDevice.IsEmpty() && m_bObserve)
    {
        RegisterWith(m_hDevice.GetObservable());
    }
}

CDeviceGuard::~CDeviceGuard()
{
    OffGuard();
    if (m_bObserve)
    {
        UnregisterWith(m_hDevice.GetObservable());
    }
}

int32_t CDeviceGuard::GetAlarmHandle() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_lAlarmHandle;
}

bool CDeviceGuard::OnGuard()
{
    std::string text;
    bool failed = false;
    try
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_hDevice.IsEmpty() || !m_hDevice->IsLogin())
        {
            return false;
        }
        if (m_lAlarmHandle != -1)
        {
            return true;
        }
        m_lAlarmHandle = NET_KX_SetupAlarmChan_V30(m_hDevice->GetUserID());
        if (m_lAlarmHandle == -1)
        {
            failed = true;
            const uint32_t error = NET_KX_GetLastError();
            text =
                FailureText(g_struStrResource.szSetupAlarmFailedDevice, NameOf(m_hDevice->GetDeviceData()), error, 499);
            WriteLog(LOG_DBG, __FILE__, __LINE__, "%s", text.c_str());
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (failed)
    {
        CSingleton<CAlarmMgr>::Instance()->SendErrorMsg(text);
        return false;
    }
    NotifyObservers(STATE_GUARD_ON);
    return true;
}

void CDeviceGuard::OffGuard()
{
    bool closed = false;
    try
    {
        OSAL_MutexGuard lock(m_mutex);
        if (!m_hDevice.IsEmpty() && m_hDevice->IsLogin() && m_lAlarmHandle != -1)
        {
            NET_KX_CloseAlarmChan_V30(m_lAlarmHandle);
            m_lAlarmHandle = -1;
            closed = true;
        }
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (closed)
    {
        NotifyObservers(STATE_GUARD_OFF);
    }
}

void CDeviceGuard::Update()
{
    if (m_hDevice.IsEmpty())
    {
        return;
    }
    int32_t state = 0;
    try
    {
        state = m_hDevice->GetState();
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (state == CObservableDevice::STATE_LOGIN)
    {
        OnGuard();
    }
    else if (state == CObservableDevice::STATE_LOGOUT_BEGIN)
    {
        bool closed = false;
        {
            OSAL_MutexGuard lock(m_mutex);
            if (m_lAlarmHandle != -1)
            {
                NET_KX_CloseAlarmChan_V30(m_lAlarmHandle);
                m_lAlarmHandle = -1;
                closed = true;
            }
        }
        if (closed)
        {
            NotifyObservers(STATE_GUARD_OFF);
        }
    }
}

// ---- NVR guard -------------------------------------------------------------------------------

CNVRGuard::CNVRGuard(const CHandle<CNVR>& nvr, bool observe) : m_hNVR(nvr), m_bObserve(observe)
{
    if (!m_hNVR.IsEmpty() && m_bObserve)
    {
        RegisterWith(m_hNVR.GetObservable());
    }
}

CNVRGuard::~CNVRGuard()
{
    OffGuard();
    if (m_bObserve)
    {
        UnregisterWith(m_hNVR.GetObservable());
    }
}

int32_t CNVRGuard::GetAlarmHandle() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_lAlarmHandle;
}

bool CNVRGuard::IsEnable() const
{
    try
    {
        return !m_hNVR.IsEmpty() && m_hNVR->GetUserID() >= 0;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CNVRGuard::OnGuard()
{
    std::string text;
    bool failed = false;
    try
    {
        OSAL_MutexGuard lock(m_mutex);
        if (!IsEnable())
        {
            return false;
        }
        if (m_lAlarmHandle != -1)
        {
            return true;
        }
        m_lAlarmHandle = NET_KX_SetupAlarmChan_V30(m_hNVR->GetUserID());
        if (m_lAlarmHandle == -1)
        {
            failed = true;
            const uint32_t error = NET_KX_GetLastError();
            text = FailureText(g_struStrResource.szSetupAlarmFailedNVR, m_hNVR->GetName(), error, 199);
            WriteLog(LOG_DBG, __FILE__, __LINE__, "%s", text.c_str());
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (failed)
    {
        CSingleton<CAlarmMgr>::Instance()->SendErrorMsg(text);
        return false;
    }
    NotifyObservers(STATE_GUARD_ON);
    return true;
}

void CNVRGuard::OffGuard()
{
    bool closed = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        if (IsEnable() && m_lAlarmHandle != -1)
        {
            NET_KX_CloseAlarmChan_V30(m_lAlarmHandle);
            m_lAlarmHandle = -1;
            closed = true;
        }
    }
    if (closed)
    {
        NotifyObservers(STATE_GUARD_OFF);
    }
}

void CNVRGuard::Update()
{
    if (m_hNVR.IsEmpty())
    {
        return;
    }
    int32_t state = 0;
    try
    {
        state = m_hNVR->GetState();
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (state == CObservableNVR::STATE_LOGIN)
    {
        OnGuard();
    }
    else if (state == CObservableNVR::STATE_LOGOUT_BEGIN)
    {
        bool closed = false;
        {
            OSAL_MutexGuard lock(m_mutex);
            if (m_lAlarmHandle != -1)
            {
                NET_KX_CloseAlarmChan_V30(m_lAlarmHandle);
                m_lAlarmHandle = -1;
                closed = true;
            }
        }
        if (closed)
        {
            NotifyObservers(STATE_GUARD_OFF);
        }
    }
}
}  // namespace Kestrel
