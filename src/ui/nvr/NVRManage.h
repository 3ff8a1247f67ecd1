#pragma once
// The NVR management page (page type 10): the shared NVR model (registry key 7) through a filter
// proxy in a table, with Add, Modify, Remove, Config (the NVR parameters dialog, through an opener)
// and "Show online devices" (the discovery dialog with its NVR filter: one NVR to the add dialog,
// several to its batch form). A second instance, inside another window, shows the same model.
// Every action tests NVR management (303) again when it runs, so a button left enabled after a
// change of user does nothing.
//
// Threads: GUI thread only.

#include <QItemSelection>
#include <QList>
#include <QModelIndex>

#include <functional>

#include "BaseFrame.h"
#include "Handle.h"
#include "NVR.h"
#include "UiLddpDeviceInfo.h"
#include "ui_CDeviceManageClass.h"

class QSortFilterProxyModel;
class NVRModel;

class CNVRManage : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int kPageType = 10;

    // The NVR parameters dialog behind Config, given the page and the NVR's login id; none set:
    // Config ends after the login.
    using ConfigOpener = std::function<void(QWidget* parent, long loginId)>;
    static void SetConfigOpener(ConfigOpener opener);

    explicit CNVRManage(QWidget* parent = nullptr);
    ~CNVRManage() override;

    int GetType() override { return kPageType; }
    // The button rules over the current user's right and the selection.
    void OnUpdate() override;

    const KestrelUiForMac::Ui_CDeviceManageClass& Form() const { return m_form; }
    QSortFilterProxyModel* ProxyModel() const { return m_pProxyModel; }

public slots:
    void OnAddBtn();
    void OnRemoveBtn();
    void OnModifyBtn();
    void OnConfigBtn();
    void OnShowLDDP();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private slots:
    void OnSearchDev(const QString& text);
    void OnSortTable(int column);

private:
    static NVRModel* Model();
    static bool MayManage();
    bool AtLimit();
    // Runs an add dialog (batch when devices are given, else with the address and port filled).
    void RunAddDialog(const QString& address, const QString& port, const QList<UiLDDP_DEVICE_INFO>& batch);
    Kestrel::CHandle<Kestrel::CNVR> CurrentNVR() const;
    void SetCurrentProxyRow(int row);

    KestrelUiForMac::Ui_CDeviceManageClass m_form;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
};

// Registers the page's maker with the page registry (type 10) and gives the core's NVR logins the
// configured IP-server port.
void RegisterNVRManagePage();
