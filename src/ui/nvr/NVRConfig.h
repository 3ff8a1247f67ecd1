#pragma once
// The NVR parameters dialog "NVR Parameters" over one login of an NVR: a read-only status page of
// the device record (command 100) and the IP channel table (1062); the IP channels in use, with
// the picker to add cameras, the groups holding a channel's camera, and the table saved back (1063)
// by the confirm button; and a channel's record files of one day, a clicked file played in the
// remote record player, made once and kept.
//
// KestrelNvr::OpenNvrConfig is the NVR page's Config opener.
//
// Threads: GUI thread. The device calls run on worker threads (one at a time per kind); their
// results come back as queued calls on the dialog, and the destructor waits for a worker still
// running (every device call has its deadline). ShowDeviceInfo waits for its reads in a local event
// loop that takes no user input.

#include <QList>
#include <QModelIndex>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "BaseDialog.h"
#include "KXRecords.h"
#include "ui_NVRConfig.h"

class CRemotePlayWnd;
class QWidget;

class CNVRConfig : public CBaseDialog
{
    Q_OBJECT

public:
    enum Page
    {
        PAGE_STATUS = 0,
        PAGE_CHANNELS = 1,
        PAGE_RECORDS = 2,
    };

    explicit CNVRConfig(QWidget* parent = nullptr);
    ~CNVRConfig() override;

    // Reads the device record and the IP channel table and shows the status page; false when the
    // device record cannot be read (a table that cannot be read shows no IP channels).
    bool ShowDeviceInfo();
    // Shows the records as read.
    void ShowConfig(const NET_KX_DEVICECFG& device, const NET_KX_IPPARACFG_V40& ipConfig);

    const NET_KX_IPPARACFG_V40& IPParaCfg() const { return *m_pIPConfig; }
    // The slot of each row of the channel list.
    const QList<int>& ListedSlots() const { return m_listSlots; }
    // The files of the last search, in the list's order.
    const std::vector<NET_KX_FINDDATA_V30>& Files() const { return m_vecFiles; }
    bool IsSaving() const { return m_saving.joinable(); }
    bool IsSearching() const { return m_searching.joinable(); }
    CRemotePlayWnd* PlayWnd() const { return m_pPlayWnd; }
    const KestrelUiForMac::Ui_NVRConfig& Form() const { return m_form; }

    // The NVR's SDK login id.
    long m_lUserID = -1;

signals:
    // A search ended; false with the SDK's error when it failed.
    void SignalSearchFinished(bool ok);

public slots:
    void OnAddChannels();
    void OnChannelInfo();
    void OnSave();
    void OnSearchFiles();
    void OnFileClicked(const QModelIndex& index);

private:
    void FillChannelList();
    void FillRecordChannels();
    void SaveFinished(bool ok, uint32_t error);
    void SearchFinished(bool ok, uint32_t error, const std::vector<NET_KX_FINDDATA_V30>& files);
    // The group names holding the camera of a slot, by the picker's rule.
    QStringList GroupsOfSlot(int slot) const;

    KestrelUiForMac::Ui_NVRConfig m_form;
    std::unique_ptr<NET_KX_IPPARACFG_V40> m_pIPConfig;
    QList<int> m_listSlots;
    std::vector<NET_KX_FINDDATA_V30> m_vecFiles;
    int m_nSearchChannel = -1;
    bool m_bChanged = false;
    CRemotePlayWnd* m_pPlayWnd = nullptr;
    std::thread m_saving;
    std::thread m_searching;
};

namespace KestrelNvr {
// The NVR page's Config: the dialog over the login, run modally; "Login failed!" as an event and a
// notice when the device record cannot be read.
void OpenNvrConfig(QWidget* parent, long loginId);
}  // namespace KestrelNvr
