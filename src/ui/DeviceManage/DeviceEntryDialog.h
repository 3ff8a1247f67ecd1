#pragma once
// The add and modify form that the device and the NVR dialogs share: the add-device form inside a
// base dialog whose confirm button never closes it by itself, the fields' limits, the last typed
// user name and password offered again, the checked fields read into one entry and a refusal
// shown at its field, the discovery pick (one record fills the form, several turn it into the
// batch form), and the batch run with its end reports. Each dialog adds its own roads, checks
// (DeviceEntryRules.h), core calls and discovery filter.
//
// A derived dialog builds its own parts, then calls FinishSetUp(). Return, Enter and Select run
// what the confirm button runs: the batch in batch mode, else the modify or the add.
//
// Threads: GUI thread only. The batch worker runs on its own thread while a busy box turns the
// event loop; its results arrive queued.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

#include "BaseDialog.h"
#include "DeviceEntryRules.h"
#include "UiLddpDeviceInfo.h"
#include "ui_AddDVRWidgetClass.h"

class QKeyEvent;
class CAddDeviceThread;
class CBusinessInterfaceMgr;

class CDeviceEntryDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // Called with each batch worker before it starts (tests connect to its worker-thread signals).
    using BatchWatcher = std::function<void(CAddDeviceThread& worker)>;
    static void SetBatchWatcher(BatchWatcher watcher);

    ~CDeviceEntryDialog() override;

    void ShowIPAndPort(const QString& address, const QString& port);
    // Leaves only the user name and password (and what the dialog keeps besides); never left again.
    virtual void SetBatchMode() = 0;
    void SetBatchDevData(const QList<UiLDDP_DEVICE_INFO>& devices);
    bool IsBatchAddMode() const { return m_bBatchAddMode; }

    // The form, for callers that adjust it and for tests.
    const KestrelUiForMac::Ui_AddDVRWidgetClass& Form() const { return ui; }

protected slots:
    // The end report of a batch: "Add succeed!", or the failed entries with the limit note.
    void OnAddEnd(const QList<uint>& added, const QStringList& failed, bool reachMax);
    // The end report of a batch's import into groups.
    void OnImportEnd(const QStringList& messages);

protected:
    // `modify` fixes the mode for the dialog's life; the keys name the stored user name and password.
    CDeviceEntryDialog(QWidget* parent, bool modify, const QString& userKey, const QString& passwordKey);

    // Connects the confirm button, gives the nick name the focus and fixes the size.
    void FinishSetUp();
    // The confirm operations of the three modes.
    virtual void ConfirmAdd() = 0;
    virtual void ConfirmModify() = 0;
    virtual void ConfirmBatch() = 0;
    // One discovered record picked: the dialog writes it into the form.
    virtual void ShowDiscovered(const UiLDDP_DEVICE_INFO& record) = 0;

    void keyPressEvent(QKeyEvent* event) override;

    // The shell's notices; none while there is no shell.
    static CBusinessInterfaceMgr* Facade();
    // A bottom-right notice; with NoticeAndEvent also an event-list entry.
    static void Notice(const QString& text, QWidget* parent);
    static void NoticeAndEvent(const QString& text, QWidget* parent);

    bool IsModifyMode() const { return m_bModify; }
    // Points the confirm button at the operation of the current mode.
    void ConnectConfirm();
    // The fields as typed, on the road of the checked mode button.
    KestrelDeviceManage::DeviceEntry ReadEntry() const;
    // The refusal at its field as a tool tip, the busy states as a notice; true for none.
    bool ShowRefusal(KestrelDeviceManage::DeviceEntryError error, bool moveFocus = true);
    // Focus on the field and the text as a tool tip at its top-left corner; always false.
    static bool Refuse(QWidget* field, const QString& text, bool moveFocus = true);
    // The credentials offered again by the next dialog.
    void KeepCredentials(const QString& userName, const QString& password) const;
    // One record fills the form, several turn the dialog into the batch form over them.
    void TakeDiscovered(const QList<UiLDDP_DEVICE_INFO>& chosen);
    // The batch form: the shared fields and the mode buttons hidden with `alsoHidden`, the size.
    void EnterBatchMode(const QSize& size, std::initializer_list<QWidget*> alsoHidden);
    // The batch form's user name (trimmed) and password, checked; false after a refusal.
    bool ReadBatchCredentials(QString& userName, QString& password);
    // Runs the batch worker over the records behind the cancellable busy box.
    void RunBatch(const QList<UiLDDP_DEVICE_INFO>& devices, const QString& userName, const QString& password, int mode,
                  bool importToGroup);

    KestrelUiForMac::Ui_AddDVRWidgetClass ui;
    bool m_bBatchAddMode = false;
    QList<UiLDDP_DEVICE_INFO> m_listBatchDevice;

private:
    void RunConfirm();

    const bool m_bModify;
    const QString m_userKey;
    const QString m_passwordKey;
    bool m_bShowBatchResults = true;  // false once the busy box was cancelled
};
