#pragma once
// Activates a list of devices one after the other: mode 1 through the LAN discovery library by serial
// number, mode 2 through the device SDK by address and port; any other mode activates nothing. Reports
// the positions that succeeded, those that failed and one error code per failed position (250: not
// attempted, because a stop was asked for or a field the mode needs is empty).
//
// Threads: constructed, started and destroyed on the caller's thread (the GUI thread); run and every
// library call on the worker thread; stop and OnStopThread from any thread (m_stop is atomic). The
// records and result lists are the worker thread's own while it runs; the signals copy the lists.
// The destructor stops the worker and waits for run to end.

#include <QList>
#include <QThread>

#include <atomic>

#include "DeviceDataProcess.h"

class CActiveDeviceThread : public QThread
{
    Q_OBJECT
public:
    static constexpr uint kNotAttempted = 250;

    CActiveDeviceThread(const QList<Kestrel::tagDeviceData>& records, const int& mode);
    ~CActiveDeviceThread() override;

    void stop();

signals:
    void SignalActiveEnd(const QList<uint>& succeeded, const QList<uint>& failed, const QList<uint>& errorCodes);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    void ActiveDeviceFromLDDP();
    void ActiveDeviceFromManagement();

    const QList<Kestrel::tagDeviceData> m_records;
    const int m_mode;
    std::atomic<bool> m_stop{false};
    QList<uint> m_succeeded;   // worker thread
    QList<uint> m_failed;      // worker thread
    QList<uint> m_errorCodes;  // worker thread
};
