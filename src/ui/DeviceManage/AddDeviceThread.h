#pragma once
// Adds a list of devices in one background run: mode 0 discovered encoding devices, 2 discovered
// NVRs, 3 devices of the cloud account (1 and other values add nothing). Each record is checked,
// refused when a device of its name or address and port exists, created, logged in (a refused
// login goes into the event list with its reason), shown in the shared device (NVR) model, armed,
// its credentials kept as the last typed ones and, on request, its enabled channels imported into a
// group named after it. At the device limit (256 devices,
// 16 NVRs) the loop ends and every record not tried is listed as failed too, so an empty failure
// list means that every record was added.
//
// Threads: constructed, started and destroyed on the GUI thread, where the object lives; run and
// the core calls on the worker thread, which never waits for the GUI thread. The limits are
// counted in the core (device, NVR and group managers); each step on the device and NVR models
// (found at construction) is queued to its model, so they follow in the worker's order; the group
// models follow the group manager's notifications. stop and OnStopThread from any thread (m_bStop is atomic): the
// device in hand is finished (its import ends before its next camera), the later ones fail. The result lists are the
// worker thread's own while it runs; the signals copy them. The destructor stops the worker and waits for its current
// step, without turning the event loop.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "UiLddpDeviceInfo.h"

class DeviceModel;
class NVRModel;

class CAddDeviceThread : public QThread
{
    Q_OBJECT

public:
    enum Mode
    {
        MODE_DVR = 0,
        MODE_DECODER = 1,
        MODE_NVR = 2,
        MODE_KX = 3,
    };
    CAddDeviceThread(const QList<UiLDDP_DEVICE_INFO>& devices, const QString& userName, const QString& password,
                     int mode, bool importToGroup);
    ~CAddDeviceThread() override;

    void stop();

    // Registers the list type that the signals carry across threads.
    static void RegisterMetaTypes();

signals:
    // Worker thread: the records done so far of all.
    void SignalProgress(int done, int total);
    // Worker thread, once a device or NVR is created and logged in (or not) and before its import.
    void SignalDeviceAdded(uint lsh);
    void SignalAddEnd(const QList<uint>& addedLSH, const QStringList& failed, bool reachMax);
    void SignalImportEnd(const QStringList& importInfo);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    void AddDVR();
    void AddNVR();
    void AddKXDev();
    // The loop of the three: NVRs or devices, cloud records (by name, with serial) or discovered
    // ones (by address).
    void AddAll(bool nvrs, bool cloud);
    // The record's failure text once the limit is reached: the rest of the list is listed from there.
    void ListUntried(int from, bool byName);
    bool AddDev(const QString& name, const QString& address, unsigned short port, const QString& userName,
                const QString& password, const QString& serial);
    bool AddOneDevice(const std::string& name, const std::string& address, unsigned short port,
                      const std::string& userName, const std::string& password, const std::string& serial,
                      const QString& addressText);
    bool AddOneNVR(const std::string& name, const std::string& address, unsigned short port,
                   const std::string& userName, const std::string& password);
    void ImportDeviceToGroup(Kestrel::CHandle<Kestrel::CDevice> device);
    // The devices (NVRs) of the core.
    static int DeviceCount();
    static int NVRCount();
    // Runs the step on the model's thread later; nothing when the model is gone.
    static void Queue(QObject* model, std::function<void()> step);

    std::atomic<bool> m_bStop{false};
    QPointer<DeviceModel> m_pDeviceModel;  // set at construction
    QPointer<NVRModel> m_pNVRModel;        // set at construction
    const QList<UiLDDP_DEVICE_INFO> m_listDevice;
    const QString m_strUserName;
    const QString m_strPassword;
    const int m_nMode;
    const bool m_bImportToGroup;
    unsigned int m_uLastDeviceLSH = static_cast<unsigned int>(-1);  // worker thread
    bool m_bReachMax = false;                                       // worker thread
    QList<uint> m_listAddedLSH;                                     // worker thread
    QStringList m_listFailed;                                       // worker thread
    QStringList m_listImportInfo;                                   // worker thread
    QString m_strImportPrefix;                                      // worker thread
};
