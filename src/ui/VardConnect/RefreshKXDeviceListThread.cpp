/*
 * Runs both device requests one after the other in the worker and lets them append to the same
 * vector, so the single signal at the end carries own devices before shared ones. Without a
 * request manager it still emits, with an empty list.
 */
#include "RefreshKXDeviceListThread.h"

#include <QMetaType>

#include <utility>

#include "Singleton.h"

CRefreshKXDeviceListThread::CRefreshKXDeviceListThread(std::string areaDomain, std::string token)
    : m_strAreaDomain(std::move(areaDomain)), m_strToken(std::move(token))
{
}

CRefreshKXDeviceListThread::~CRefreshKXDeviceListThread()
{
    // Members are destroyed after this body, and run reads them until it ends.
    wait();
}

void CRefreshKXDeviceListThread::RegisterMetaTypes()
{
    qRegisterMetaType<std::vector<Kestrel::COpenAPIRequestMgr::DeviceInfo>>("vector<COpenAPIRequestMgr::DeviceInfo>");
}

void CRefreshKXDeviceListThread::run()
{
    // The requests append, so a second start would otherwise repeat the previous run's devices.
    m_vecDevices.clear();
    Kestrel::COpenAPIRequestMgr* requests = CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance;
    if (requests != nullptr)
    {
        // The results are not tested: whatever each call appended is handed over.
        requests->GetDeviceInfoList(m_vecDevices, m_strAreaDomain, m_strToken, false, kMaxDevicesPerList);
        requests->GetDeviceInfoList(m_vecDevices, m_strAreaDomain, m_strToken, true, kMaxDevicesPerList);
    }
    emit SignalRefreshEnd(m_vecDevices);
    emit SignalOver();
}
