#pragma once
// The LAN discovery dialog: lists the devices the discovery library reports (arrivals, changes and
// silences arrive as posted CLddpEvents), marks those the client has already, edits the network
// parameters of the one device shown in its right-hand panel, activates inactive devices and
// opens the password reset for the shown device. On "Select Device" it hands the chosen devices
// the client does not have yet back in m_selectDevList (descending row order) and accepts.
// Discovery runs from construction until the dialog finishes.
//
// A device is known by its serial number everywhere: the stored records, the table rows, and the
// activation job, whose results go to the rows that hold its devices' serial numbers when they
// arrive.
//
// A network change runs on a thread of its own while the dialog stays usable, a busy bar showing
// beside the panel; one at a time. Its answer updates the row of the device's serial number; the
// answer for a dialog that went is dropped.
//
// Threads: GUI thread only. The library's thread runs only LddpDataCallBack, which posts to this
// dialog; the activation worker hands its results over through a queued signal; the network change's
// thread makes the library call and queues its answer to this dialog through CNetChangeLink (its
// mutex guards the dialog pointer, which the destructor clears).

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <memory>

#include "BaseDialog.h"
#include "DeviceDataProcess.h"
#include "LddpItemModel.h"
#include "UiLddpDeviceInfo.h"
#include "ui_LddpClassUi.h"

class QItemSelection;
class QProgressBar;

class QtLddp : public CBaseDialog
{
    Q_OBJECT

public:
    enum Filter
    {
        FILTER_ALL = 0,
        FILTER_DEVICE = 1,  // the device roads: everything but NVRs and a few kinds
        FILTER_NVR = 2,     // the NVR roads: type 0x9F00 only
        FILTER_THIRD = 3,
    };

    QtLddp(Filter filter, QWidget* parent);
    ~QtLddp() override;

    void HideActive();
    bool loadLddpSdk() { return true; }
    // Starts the library with this dialog as the callback's receiver; true when it runs.
    bool startLddpService();

    // The records of the listed devices, in order of arrival.
    const QList<UiLDDP_DEVICE_INFO>& DeviceList() const { return m_strDeviList; }
    QtLddpItemModel* Model() const { return m_pModel; }
    // The first stored record with exactly that serial number; false when there is none.
    bool GetLddpDeviceInfo(UiLDDP_DEVICE_INFO& info, const QString& serial) const;
    // A network change was sent and its answer has not arrived yet.
    bool IsChangingNetwork() const { return m_pNetChange != nullptr; }
    // Network change threads of all dialogs that have not ended yet.
    static int NetChangesRunning();

    QList<UiLDDP_DEVICE_INFO> m_selectDevList;

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();
    void SignalActiveDeviceFinish(const QString& address, bool failed, int error);

public slots:
    void OnSelectDev();
    void OnCancel();
    void OnManualUpdate();
    void OnStopLddp();
    void SortTable(int column);
    void OnDeviceOnline(const UiLDDP_DEVICE_INFO& info);
    void OnDeviceOffline(const QString& serial);
    void OnDeviceUpdate(const UiLDDP_DEVICE_INFO& info);
    void OnDeviceTableClicked(const QModelIndex& index);
    void OnSlotSelectChangedOnline(const QItemSelection& selected, const QItemSelection& deselected);
    void OnSlotDataChangedOnline(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void UpdateActiveBtnLddp();
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnActiveLddpBtnClicked();
    void OnActiveDeviceFinishThread(const QList<uint>& succeeded, const QList<uint>& failed, const QList<uint>& errors);
    void OnSignalActiveDeviceFinish(const QString& address, bool failed, int error);

protected:
    void customEvent(QEvent* event) override;

private:
    void initialUI();
    bool NeedFilter(unsigned int type) const;
    // Null texts leave their cells; inactive < 0 leaves the activation state.
    void UpdateDeviceTable(int row, const char* serial, const char* ip, const char* typeName, int port,
                           const char* startTime, int inactive);
    bool DeviceIsAdded(const char* serial, const char* ip, int port) const;
    void EnableRightInfo(bool enable);
    void DeviceTableClicked(int row);
    void ModifyEnable();
    void ModifyDisable();
    void ActiveDevices();
    // The table row whose serial number cell holds exactly the text; -1 when none.
    int RowOfSerial(const QString& serial) const;
    bool IsRowActive(int row) const;
    QList<int> SelectedRows() const;
    void Tell(const QString& text);
    // The answer of the network change of the device with that serial number (error: the library's).
    void OnNetChangeAnswered(const QString& serial, const QString& ip, const QString& mask, int port, bool ok,
                             uint32_t error);

    struct CNetChangeLink;

    KestrelUiForMac::Ui_LddpClassUi m_form;
    QtLddpItemModel* m_pModel = nullptr;           // owned by the table
    QAbstractItemModel* m_pDeviceModel = nullptr;  // the shared device model, not owned
    QAbstractItemModel* m_pNvrModel = nullptr;     // the shared NVR model, not owned
    Filter m_filter;
    bool m_bRunning = false;
    QList<UiLDDP_DEVICE_INFO> m_strDeviList;
    // The current activation job: one record per device and its serial number, same positions.
    QList<Kestrel::tagDeviceData> m_activeDevList;
    QStringList m_activeSerialList;
    bool m_bApplyActivation = false;               // false once the job's busy box was cancelled
    std::shared_ptr<CNetChangeLink> m_pNetChange;  // while a network change runs
    QProgressBar* m_pNetChangeBusy = nullptr;      // child of the panel, shown while one runs
};
