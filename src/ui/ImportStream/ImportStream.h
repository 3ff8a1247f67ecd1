#pragma once
// CImportStream: the camera import page (page type 6). Devices with their channel pictures on the
// left (CImportDevTree), the camera groups on the right (CImportGroupWidget), and between them the
// imports: the channels of the selected pictures (Import Select, into the current group or after
// the current camera) or every enabled channel of one device or of all (Import All). It adds a
// device through the add dialog, optionally importing it into a group named after it, and carries
// out the device tree's actions: modify, remove, refresh, import into the device's own group and
// the device's remote configuration. Every action tests its right when it is clicked.
//
// An import run keeps the channels it left out (device name, ": ", channel name) and how many of
// the channels it considered the group held already; both are reset when a run starts, and the
// run's summary is built from them. Limits: 64 cameras in a group, 1024 in all groups, 256 devices.
//
// The add and modify dialog of a device comes through the runner the application registers
// (SetDeviceDialogRunner); without one the page's add and modify do nothing.
//
// Threads: GUI thread only. Device logins of the imports and the remote configuration run here,
// synchronously. The runner is set at start-up (or by tests) before a page is made.

#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

#include <vector>

#include "BaseFrame.h"
#include "Channel.h"
#include "Device.h"
#include "DeviceDialogSeam.h"
#include "Group.h"
#include "GroupMgr.h"
#include "Handle.h"
#include "ui_CImportStreamClass.h"

class CImportComboBoxModel;

class CImportStream : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int kPageType = 6;

    using DeviceDialogResult = KestrelDeviceManage::DeviceDialogResult;
    using DeviceDialogRunner = KestrelDeviceManage::DeviceDialogRunner;
    static void SetDeviceDialogRunner(DeviceDialogRunner runner);

    explicit CImportStream(QWidget* parent = nullptr);
    ~CImportStream() override;

    int GetType() override { return kPageType; }
    void OnUpdate() override;
    void OnClose() override;

    // Every enabled channel of the device into the group named after it (made when missing).
    void ImportDeviceToGroup(Kestrel::CHandle<Kestrel::CDevice> device);

    const KestrelUiForMac::Ui_CImportStreamClass& Form() const { return m_form; }
    CImportComboBoxModel* ComboModel() const { return m_pComboModel; }

signals:
    void SignalImportOneSucceed();

public slots:
    void OnAddDeviceBtnClicked();
    void comboxChangeDev(int index);
    void OnImportSelectBtnClicked();
    void OnImportAllBtnClicked();
    void OnExpandAll();
    void OnFoldAll();
    void OnDeviceTreeModify(unsigned int lsh);
    void OnDeviceTreeRemove(unsigned int lsh);
    void OnDeviceTreeFresh(unsigned int lsh);
    void OnDeviceTreeImportToGroup(unsigned int lsh);
    void OnDeviceTreeRemoteConfig(unsigned int lsh);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The import target of the group tree's current item: the group's index (and, for a camera,
    // the camera's row); false, told, when there is none or the selection names several groups.
    bool TargetFromTree(QPersistentModelIndex& current);
    // Logs the new entries and counts the present and failed channels of one import.
    void TakeResult(const Kestrel::CHandle<Kestrel::CGroup>& group, const Kestrel::tagImportResult& result);
    void AddFailed(const Kestrel::CHandle<Kestrel::CChannel>& channel);
    void ResetRun();
    void ShowSummary(Kestrel::ImportRefusal limit, int considered, const QString& allPresentText);
    void LogImported(const Kestrel::CHandle<Kestrel::CGroup>& group, const Kestrel::CHandle<Kestrel::CStream>& stream);
    void LogDevice(int type, unsigned lsh, const QString& text);

    KestrelUiForMac::Ui_CImportStreamClass m_form;
    CImportComboBoxModel* m_pComboModel = nullptr;  // owned
    QStringList m_listFailedChannels;
    int m_nExistChannels = 0;
};

// Registers the page's maker with the page registry (type 6).
void RegisterImportStreamPage();
