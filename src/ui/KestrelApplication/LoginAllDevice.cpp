#include "LoginAllDevice.h"

#include <new>
#include <stdexcept>

#include "DeviceMgr.h"
#include "Error.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "Singleton.h"

CLoginAllDevice::~CLoginAllDevice()
{
    StopAll();
}

void CLoginAllDevice::LoginAll()
{
    if (m_worker.joinable() || m_bStop.load())
    {
        return;
    }
    m_worker = std::thread([this] { Run(); });
}

void CLoginAllDevice::StopAll()
{
    m_bStop.store(true);
    if (m_worker.joinable())
    {
        m_worker.join();
    }
}

void CLoginAllDevice::Run()
{
    try
    {
        if (!m_bStop.load() && !Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->LoginAll())
        {
            WriteLog(LOG_INF, __FILE__, __LINE__, "[CLoginAllDevice] Not every NVR logged in at start-up.");
        }
        if (!m_bStop.load() && !Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->LoginAll())
        {
            WriteLog(LOG_INF, __FILE__, __LINE__, "[CLoginAllDevice] Not every device logged in at start-up.");
        }
    }
    // A worker's escaped error goes to the error sinks, as the core's workers do.
    catch (const Kestrel::CError& error)
    {
        Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->Send(&error);
    }
    catch (const std::bad_alloc& error)
    {
        const Kestrel::CError outOfMemory(Kestrel::ERROR_KIND_OUT_OF_MEMORY, error.what(), 1);
        Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->Send(&outOfMemory);
    }
    catch (const std::exception& error)
    {
        const Kestrel::CError unknown(Kestrel::ERROR_KIND_UNKNOWN, error.what(), 0);
        Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->Send(&unknown);
    }
    m_bDone.store(true);
}
