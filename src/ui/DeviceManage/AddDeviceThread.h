#pragma once
// Adds a list of devices in one background run: mode 0 discovered encoding devices, 2 discovered
// NVRs, 3 devices of the cloud account (1 and other values add nothing). Each record is checked,
// refused when a device of its name or address and port exists, created, logged in, shown in the
// shared device (NVR) model, armed, its credentials kept as the last typed ones and, on request,
// its enabled channels imported into a group named after it. At the device limit (256 devices,
// 16 NVRs) the loop ends and every record not tried is listed as failed too, so an empty failure
// list means that every record was added.
//
// Threads: constructed, started and destroyed on the GUI thread, where the object lives; run and
// the core calls on the worker thread. Every step on an item model (the device, NVR and group
// models, and every count read from them) is handed to the GUI thread and awaited, so the steps
// keep their order and each limit test sees the devices added before; the GUI thread must keep its
// event loop turning until the worker ends (RunUntilFinished). stop and OnStopThread from any
// thread (m_bStop is atomic); the device in hand is finished, the later ones fail. The result
// lists are the worker thread's own while it runs; the signals copy them. The destructor stops the
// worker and, on the GUI thread, turns the event loop until run has returned.

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "UiLddpDeviceInfo.h"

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
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxNVRs = 16;
    static constexpr int kMaxGroups = 256;
    static constexpr int kMaxGroupCameras = 64;
    static constexpr int kMaxCameras = 1024;

    CAddDeviceThread(const QList<UiLDDP_DEVICE_INFO>& devices, const QString& userName, const QString& password,
                     int mode, bool importToGroup);
    ~CAddDeviceThread() override;

    void stop();
    // GUI thread: turns the event loop (user input excluded) until run has returned.
    void RunUntilFinished();

    // Registers the list type that the signals carry across threads.
    static void RegisterMetaTypes();

signals:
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
    Kestrel::CHandle<Kestrel::CGroup> CreatDeviceGroup(QString name);
    bool IsEnableImport(Kestrel::CHandle<Kestrel::CGroup> group);
    // Runs the step on the GUI thread and waits for it (at once when called there).
    void OnGuiThread(const std::function<void()>& step);
    // The rows of the model under the key, read on the GUI thread; -1 when there is no such model.
    int ModelRows(int key);

    std::atomic<bool> m_bStop{false};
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
