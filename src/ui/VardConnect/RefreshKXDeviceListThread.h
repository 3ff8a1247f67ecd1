#pragma once
// Fetches the signed-in cloud account's own devices (at most 256), then the devices shared with it
// (at most 256), and hands the combined list over in one signal, followed by SignalOver. Failed
// requests only shorten the list. One worker per fetch; no stop.
//
// Threads: constructed, started and destroyed on the caller's (GUI) thread; run and both requests
// on the worker thread, through the request manager's network access object of that thread.
// m_vecDevices is written only by run; the queued signal hands a copy to the receiver. Call
// RegisterMetaTypes before connecting the signals across threads.

#include <QThread>

#include <string>
#include <vector>

#include "OpenAPIRequestMgr.h"

class CRefreshKXDeviceListThread : public QThread
{
    Q_OBJECT

public:
    static const unsigned kMaxDevicesPerList = 256;

    CRefreshKXDeviceListThread(std::string areaDomain, std::string token);
    // Waits for run to end.
    ~CRefreshKXDeviceListThread() override;

    static void RegisterMetaTypes();

signals:
    void SignalRefreshEnd(const std::vector<Kestrel::COpenAPIRequestMgr::DeviceInfo>& devices);
    void SignalOver();

protected:
    void run() override;

private:
    const std::string m_strAreaDomain;
    const std::string m_strToken;
    std::vector<Kestrel::COpenAPIRequestMgr::DeviceInfo> m_vecDevices;
};
