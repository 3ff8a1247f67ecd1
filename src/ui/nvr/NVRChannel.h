#pragma once
// The IP-channel picker "Add Channels": the cameras of one client group that an NVR does not record
// yet, each with a tick; confirming writes the ticked cameras into free slots of a copy of the NVR's
// IP channel table, each in the way its device is reached, and keeps the slots it filled. The
// opener copies the table in, runs the picker, and takes the table and the slots back after
// Accepted.
//
// CNVRChannelInfoWidget: the small window "Channel Information" that names the groups holding the
// camera of one IP channel; the opener writes the text into its label.
//
// Threads: GUI thread only.

#include <QLabel>
#include <QList>
#include <QModelIndex>

#include <memory>
#include <vector>

#include "BaseDialog.h"
#include "Handle.h"
#include "KXRecords.h"
#include "NVRChannelRules.h"
#include "Stream.h"
#include "ui_NVRChannel.h"

class GroupComboModel;
class QAbstractItemModel;

namespace KestrelNvr {
// The picker's view of a camera entry; false for an empty handle.
bool ReadPickCamera(const Kestrel::CHandle<Kestrel::CStream>& stream, tagPickCamera* camera);
}  // namespace KestrelNvr

class CNVRChannel : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CNVRChannel(QWidget* parent = nullptr);
    ~CNVRChannel() override;

    // The opener's copy in and out.
    void SetIPParaCfg(const NET_KX_IPPARACFG_V40& config) { *m_pConfig = config; }
    const NET_KX_IPPARACFG_V40& GetIPParaCfg() const { return *m_pConfig; }
    void SetUsedChannelNum(int used) { m_nUsedChannel = used; }
    // The slots filled by the last confirm, in the order of filling.
    const QList<int>& GetFilledSlots() const { return m_listSlots; }

    // Fills the table for the group chosen in the combo box.
    void ShowChannel();
    // The group rows of the ticked table rows, in table order.
    QList<int> GetSelectedCameraRows() const;
    void AddCamerasToTable(QAbstractItemModel* groupModel, QModelIndex& groupIndex);

    const KestrelUiForMac::Ui_NVRChannel& Form() const { return m_form; }

public slots:
    void GroupComboSelected(int index);
    void SlotSettings();
    void OnBtnSelectAllClick();

private:
    KestrelUiForMac::Ui_NVRChannel m_form;
    std::unique_ptr<NET_KX_IPPARACFG_V40> m_pConfig;
    int m_nUsedChannel = 0;
    int m_nCurGroupRow = 0;
    QList<int> m_listSlots;
    GroupComboModel* m_pGroupComboModel = nullptr;
};

class CNVRChannelInfoWidget : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CNVRChannelInfoWidget(QWidget* parent = nullptr);
    ~CNVRChannelInfoWidget() override;

    QLabel* m_label = nullptr;
};
