#pragma once
// The add and modify NVR dialog on the add-device form. An empty NVR handle adds one NVR by IPv4
// address, by domain name (both under "IP/Domain") or by its identification on an IP server
// ("Private Domain"); a handle modifies that NVR. The fields are checked in a fixed order
// (CheckNvrEntry, DeviceEntryRules.h), the NVR created or changed in the core, logged in, armed and
// shown in the shared NVR model; the typed user name and password are kept for the next dialog. A
// pick of several discovered NVRs under "Online Devices" turns the dialog into the batch form: one
// user name and password, the NVRs added by CAddDeviceThread behind a cancellable busy box. In a
// modify dialog such a pick drops the modification: the dialog then only adds the batch. The form,
// the discovery pick and the batch run are CDeviceEntryDialog's.
//
// NVR passwords hold printable ASCII only; others are refused with a tool tip rather than sent
// changed. A modification the core refuses is reported and the NVR logged in again as it was.
//
// Callers: construct, SetTitle and SetConfirmBtnText, optionally ShowIPAndPort or SetBatchMode with
// SetBatchDevData, exec(); Accepted means an NVR was added or changed (or a batch ran).
//
// Threads: GUI thread only. The batch worker runs on its own thread while the busy box turns the
// event loop; its report arrives queued.

#include <QList>
#include <QString>

#include <functional>

#include "DeviceEntryDialog.h"
#include "Handle.h"
#include "NVR.h"

class CAddNvrDialog : public CDeviceEntryDialog
{
    Q_OBJECT

public:
    // The discovery pick behind "Online Devices" of this dialog and of the NVR page: runs the
    // discovery dialog with its NVR filter for the parent and returns the chosen records (none
    // when it was cancelled). Replaceable for tests; an empty function restores the dialog.
    using LddpPicker = std::function<QList<UiLDDP_DEVICE_INFO>(QWidget* parent)>;
    static void SetLddpPicker(LddpPicker picker);
    static QList<UiLDDP_DEVICE_INFO> PickOnlineNVRs(QWidget* parent);

    CAddNvrDialog(const Kestrel::CHandle<Kestrel::CNVR>& nvr, QWidget* parent);
    ~CAddNvrDialog() override;

    void SetBatchMode() override;

protected slots:
    void DomainStateChanged();
    void OnAddNVR();
    void OnModifyNVR();
    void LddpSearch();
    void OnBatchAddNVR();

protected:
    void ConfirmAdd() override { OnAddNVR(); }
    void ConfirmModify() override { OnModifyNVR(); }
    void ConfirmBatch() override { OnBatchAddNVR(); }
    void ShowDiscovered(const UiLDDP_DEVICE_INFO& record) override;

private:
    void SetUpModify();
    bool IsPrivateDomain() const;
    // The checks in the NVR order; false after a refusal.
    bool CheckEntry(const KestrelDeviceManage::DeviceEntry& entry);
    KestrelDeviceManage::DeviceEntryFacts AskCore(const KestrelDeviceManage::DeviceEntry& entry) const;
    Kestrel::CHandle<Kestrel::CNVR> CreateNVR(const KestrelDeviceManage::DeviceEntry& entry) const;
    bool ApplyModify(const KestrelDeviceManage::DeviceEntry& entry);
    // Tells a refused login with its reason.
    void ShowLoginRefusal(const Kestrel::CHandle<Kestrel::CNVR>& nvr);

    Kestrel::CHandle<Kestrel::CNVR> m_hNVR;  // empty in add mode
};

namespace KestrelNvr {
// Gives the core's NVR logins through an IP server the port of Setup.xml's "IPServerPort".
void ApplyIPServerPort();
}  // namespace KestrelNvr
