#pragma once
// The add and modify device dialog. An empty device handle makes an add dialog: one device by IP
// address or domain name, through the IP server or through DDNS, checked field by field in a fixed
// order, created, logged in, armed and appended to the shared device model; or, after a pick of
// several devices under "Online Devices", a batch of discovered devices added by CAddDeviceThread
// with one user name and password. A device handle makes a modify dialog for that device.
//
// Callers: construct, SetTitle and SetConfirmBtnText, optionally ShowIPAndPort or SetBatchMode with
// SetBatchDevData, exec(); when accepted read IsBatchAddMode, IsImportToGroup, GetDeviceLsh and
// m_bImportAllowed. The caller writes the "Add Device" or "Modify Device" log and imports a singly
// added device into a group; a batch imports its devices itself.
//
// Device passwords hold printable ASCII only: a password with other characters is refused with a
// tool tip rather than sent changed.
//
// The cloud account mode (hidden for language 1 of Setup.xml): signed out, page 1 offers the
// regions and the login through CVardConnectLoginWidget; signed in, page 2 lists the account's
// devices (fetched by CRefreshKXDeviceListThread) and adds the checked ones through the batch
// worker in mode 3. The sign-in is the core's token store, outliving the dialog; a sign-in the
// store refuses (an area domain outside the cloud domain) is reported and nothing is kept.
//
// The form, its checks, the discovery pick and the batch run are CDeviceEntryDialog's.
//
// Threads: GUI thread only. The batch worker and the cloud device-list worker run on their own
// threads while a busy box turns the event loop; their results arrive queued. The region and user
// queries block in the request manager's local loop, guarded against the dialog's deletion.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "Device.h"
#include "DeviceDialogSeam.h"
#include "DeviceEntryDialog.h"
#include "Handle.h"
#include "OpenAPIRequestMgr.h"

class CAddDvrDialog : public CDeviceEntryDialog
{
    Q_OBJECT

public:
    // The discovery pick behind "Online Devices": runs the discovery dialog for the parent and
    // returns the chosen records (none when it was cancelled). Replaceable for tests; an empty
    // function restores the discovery dialog.
    using LddpPicker = std::function<QList<UiLDDP_DEVICE_INFO>(QWidget* parent)>;
    static void SetLddpPicker(LddpPicker picker);
    // The cloud login behind Login and ReLogin: runs the login dialog for the region and, when it
    // signed in, fills the login and returns true. Replaceable for tests; an empty function
    // restores CVardConnectLoginWidget.
    using CloudLogin = std::function<bool(int regionId, QWidget* parent, QString& token, QString& areaDomain,
                                          int& loginRegionId, long& expiry)>;
    static void SetCloudLogin(CloudLogin login);

    CAddDvrDialog(const Kestrel::CHandle<Kestrel::CDevice>& device, QWidget* parent,
                  std::vector<Kestrel::tagAreaInfo> areas = std::vector<Kestrel::tagAreaInfo>());
    ~CAddDvrDialog() override;

    void SetBatchMode() override;
    bool IsImportToGroup() const;
    unsigned int GetDeviceLsh() const { return m_uDeviceLsh; }
    QList<uint> GetBatchDeviceLshs() const { return m_listBatchDeviceLsh; }

    // False once the login of a singly added device was refused for its language or its user name and
    // password.
    bool m_bImportAllowed = true;

protected slots:
    void OnAddModeChanged();
    void OnAddDVR();
    void OnModifyDVR();
    void OnLddpSearch();
    void OnBatchAddDVR();
    void OnLoginKXConnet();
    void OnLogoutKXConnet();
    void OnVardConnectBtnGetDeviceList();
    void OnRefreshEnd(const std::vector<Kestrel::COpenAPIRequestMgr::DeviceInfo>& devices);

protected:
    void ConfirmAdd() override { OnAddDVR(); }
    void ConfirmModify() override { OnModifyDVR(); }
    void ConfirmBatch() override { OnBatchAddDVR(); }
    void ShowDiscovered(const UiLDDP_DEVICE_INFO& record) override;

private:
    // 0 IP/domain, 1 cloud account, 2 IP server or DDNS.
    void StateChanged(int type);
    // Prepares the cloud pages for the sign-in state: the user, or the regions.
    void InitKXAccount();
    void SetUpCloudPages();
    void ShowKXUser();
    // The add while a cloud page is shown.
    void AddKXDevices();
    void SetUpModify();
    // The duplicates and, in modify mode, the busy states of the device, as the core sees them.
    KestrelDeviceManage::DeviceEntryFacts AskCore(const KestrelDeviceManage::DeviceEntry& entry) const;
    Kestrel::CHandle<Kestrel::CDevice> CreateDevice(const KestrelDeviceManage::DeviceEntry& entry);
    bool ApplyModify(const KestrelDeviceManage::DeviceEntry& entry);
    // Tells a refused login with its reason; true when the device is not to be imported into a group
    // (refused for its language or its user name and password).
    bool ShowLoginRefusal(const Kestrel::CHandle<Kestrel::CDevice>& device);

    Kestrel::CHandle<Kestrel::CDevice> m_hDevice;  // empty in add mode
    unsigned int m_uDeviceLsh = 0;
    QList<uint> m_listBatchDeviceLsh;
    QList<UiLDDP_DEVICE_INFO> m_listKXDevice;
    bool m_bAreaListLoaded = false;
    std::vector<Kestrel::tagAreaInfo> m_vecAreaInfo;
    std::vector<Kestrel::tagDeviceInfo> m_vecKXDeviceInfo;
};

namespace KestrelDeviceManage {
// The add or modify dialog of the device (empty: add) over the parent, modal, with the title and
// confirm text; how it ended. The runner other screens are given (DeviceDialogSeam.h).
DeviceDialogResult RunDeviceDialog(QWidget* parent, const Kestrel::CHandle<Kestrel::CDevice>& device,
                                   const QString& title, const QString& confirm);
}  // namespace KestrelDeviceManage
