#pragma once
// The device management page (page type 9): the shared device model (registry key 0) through a
// filter proxy in a table, with Add, Modify, Remove, Config (the device's remote configuration
// window), "Show online devices" (the discovery dialog, one device to the add dialog, several to its
// batch mode) and Activate. A single add may import the new device's cameras into a group named
// after the device. Every action tests the right its button stands for again when it runs (300;
// 100 on the device for Config), so a button left enabled after a change of user does nothing.
// While a cloud account is signed in and the language setting asks for it, the page checks the
// cloud token periodically and tells when the service says it has expired.
//
// Threads: GUI thread only. The activation worker runs on its own thread behind the busy box; its
// result arrives queued, and is dropped when the busy box was cancelled.

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>

#include <vector>

#include "BaseFrame.h"
#include "DeviceDataProcess.h"
#include "Error.h"
#include "Group.h"
#include "GroupMgr.h"
#include "Handle.h"
#include "OpenAPIRequestMgr.h"
#include "ui_CDeviceManageClass.h"

class QSortFilterProxyModel;
class QTimer;
class DeviceModel;

class CDeviceManage : public CBaseFrame, public Kestrel::CBaseErrorCode
{
    Q_OBJECT

public:
    static constexpr int kPageType = 9;
    static constexpr int kDefaultTokenCheckMs = 180000;

    // The period of the cloud token check for pages made from now on (tests shorten it).
    static void SetTokenCheckPeriodMs(int ms);
    static int TokenCheckPeriodMs();

    explicit CDeviceManage(QWidget* parent = nullptr);
    ~CDeviceManage() override;

    int GetType() override { return kPageType; }
    // The button rules over the current user's rights and the selection.
    void OnUpdate() override;

    void InitFrame();

    // The add road: the add dialog with the address and port filled in; the Add button passes an
    // empty address and "8000".
    void AddDevice(const QString& address, const QString& port);

    // The import of a singly added device's enabled channels into the group of its name.
    void ImportDeviceToGroup(unsigned int deviceKey);
    // Whether one more camera may go into the group (the group manager's import limits).
    static bool IsEnableImport(Kestrel::CHandle<Kestrel::CGroup> group);

    void UpdateActiveBtn();
    // The greyed buttons' tool tips: why each cannot act (DeviceButtonHints.h).
    void ShowButtonHints();
    // Runs the worker behind the busy box; a cancel leaves its results unapplied.
    void ActiveDevices();

    // For callers that embed the page and for tests.
    const KestrelUiForMac::Ui_CDeviceManageClass& Form() const { return m_form; }
    QSortFilterProxyModel* ProxyModel() const { return m_pProxyModel; }
    QTimer* TokenTimer() const { return m_pTokenTimer; }
    const std::vector<Kestrel::tagAreaInfo>& AreaList() const { return m_vecAreaInfo; }

signals:
    void SignalActiveDeviceFinish(const QString& address, bool failed, int code, int position);

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnShowLDDP();
    void OnActiveBtnClicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSignalActiveDeviceFinish(const QString& address, bool failed, int code, int position);
    void OnSignalActiveDeviceFinishThread(const QList<uint>& succeeded, const QList<uint>& failed,
                                          const QList<uint>& codes);

private slots:
    void OnSearchDev(const QString& text);
    void OnSortTable(int column);
    void OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnTimerKXTokenValid();

private:
    DeviceModel* Model() const;
    QModelIndex SourceIndex(const QModelIndex& proxyIndex) const;
    void SetCurrentProxyRow(int row);
    // "Import failed!" with the reason no group was made, as a notice with an event-list entry.
    void TellGroupRefusal(Kestrel::ImportRefusal why);

    KestrelUiForMac::Ui_CDeviceManageClass m_form;
    QList<Kestrel::tagDeviceData> m_activeDevList;
    QList<QPersistentModelIndex> m_activeRowList;  // device-model rows, followed through changes
    QSortFilterProxyModel* m_pProxyModel = nullptr;
    QTimer* m_pTokenTimer = nullptr;
    std::vector<Kestrel::tagAreaInfo> m_vecAreaInfo;
};

// Registers the page's maker with the page registry (type 9).
void RegisterDeviceManagePage();
