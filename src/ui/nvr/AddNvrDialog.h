#pragma once
// The add and modify NVR dialog on the add-device form. An empty NVR handle adds one NVR by IPv4
// address, by domain name (both under "IP/Domain") or by its identification on an IP server
// ("Private Domain"); a handle modifies that NVR. The fields are checked in a fixed order
// (NvrRules.h), the NVR created or changed in the core, logged in, armed and shown in the shared
// NVR model; the typed user name and password are kept for the next dialog. A pick of several
// discovered NVRs under "Online Devices" turns the dialog into the batch form: one user name and
// password, the NVRs added by CAddDeviceThread behind a cancellable busy box. In a modify dialog
// such a pick drops the modification: the dialog then only adds the batch.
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
#include <QStringList>

#include <functional>

#include "BaseDialog.h"
#include "Handle.h"
#include "NVR.h"
#include "NvrRules.h"
#include "UiLddpDeviceInfo.h"
#include "ui_AddDVRWidgetClass.h"

class QKeyEvent;
class CAddDeviceThread;

class CAddNvrDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // The discovery pick behind "Online Devices" of this dialog and of the NVR page: runs the
    // discovery dialog with its NVR filter for the parent and returns the chosen records (none
    // when it was cancelled). Replaceable for tests; an empty function restores the dialog.
    using LddpPicker = std::function<QList<UiLDDP_DEVICE_INFO>(QWidget* parent)>;
    static void SetLddpPicker(LddpPicker picker);
    static QList<UiLDDP_DEVICE_INFO> PickOnlineNVRs(QWidget* parent);
    // Called with each batch worker before it starts (tests connect to its signals).
    using BatchWatcher = std::function<void(CAddDeviceThread& worker)>;
    static void SetBatchWatcher(BatchWatcher watcher);

    CAddNvrDialog(const Kestrel::CHandle<Kestrel::CNVR>& nvr, QWidget* parent);
    ~CAddNvrDialog() override;

    void ShowIPAndPort(const QString& ip, const QString& port);
    void SetBatchMode();
    void SetBatchDevData(const QList<UiLDDP_DEVICE_INFO>& devices);
    bool IsBatchAddMode() const { return m_bBatchAddMode; }

    const KestrelUiForMac::Ui_AddDVRWidgetClass& Form() const { return ui; }

protected slots:
    void DomainStateChanged();
    void OnAddNVR();
    void OnModifyNVR();
    void LddpSearch();
    void OnBatchAddNVR();
    void OnAddEnd(const QList<unsigned int>& keys, const QStringList& failed, bool limitReached);

protected:
    // Return, Enter and Select run the batch in batch mode, else the modify or the add.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpModify();
    void ConnectConfirm();
    bool IsPrivateDomain() const;
    KestrelNvr::tagNvrEntry ReadEntry() const;
    KestrelNvr::tagNvrEntryFacts AskCore(const KestrelNvr::tagNvrEntry& entry) const;
    // The refusal at its field; true for none.
    bool ShowRefusal(KestrelNvr::NvrEntryError error);
    Kestrel::CHandle<Kestrel::CNVR> CreateNVR(const KestrelNvr::tagNvrEntry& entry) const;
    bool ApplyModify(const KestrelNvr::tagNvrEntry& entry);
    // Reports the login refusals the dialog tells (not an NVR, serial of another NVR).
    void ShowLoginRefusal(const Kestrel::CHandle<Kestrel::CNVR>& nvr);
    static void KeepCredentials(const QString& userName, const QString& password);

    KestrelUiForMac::Ui_AddDVRWidgetClass ui;
    Kestrel::CHandle<Kestrel::CNVR> m_hNVR;  // empty in add mode
    bool m_bBatchAddMode = false;
    QList<UiLDDP_DEVICE_INFO> m_listBatchDevice;
    bool m_bShowBatchResults = true;  // false once the busy box was cancelled
};

namespace KestrelNvr {
// Gives the core's NVR logins through an IP server the port of Setup.xml's "IPServerPort".
void ApplyIPServerPort();
}  // namespace KestrelNvr
