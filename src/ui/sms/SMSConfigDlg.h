#pragma once
// The configuration dialog of one stream-media server. Its first tab holds the server's RTSP
// listen port and port pool, read through the server's management port when the dialog opens and
// written back on OK; its second tab lists the cameras of one group, checked when they stream
// through this server: OK binds the checked ones to it and releases the unchecked ones it had. The
// marks of every group shown are kept while another group is chosen, and OK applies them all. The
// port checks run first (SMSRules.h): a refused port leaves the bindings as they were. OK without a
// change closes the dialog and writes nothing.
//
// Threads: GUI thread only; the management client's calls block for their own deadline.

#include <QMap>

#include "BaseDialog.h"
#include "Handle.h"
#include "SMS.h"
#include "ui_SMSConfigUi.h"

class QAbstractItemModel;
class QModelIndex;
class QStandardItemModel;
class GroupComboModel;

class CSMSConfigDlg : public CBaseDialog
{
    Q_OBJECT

public:
    CSMSConfigDlg(const Kestrel::CHandle<Kestrel::CSMS>& sms, QWidget* parent);
    ~CSMSConfigDlg() override;

    const KestrelUiForMac::Ui_SMSConfigUi& Form() const { return ui; }
    // The camera table's rows (one per camera of the shown group).
    QStandardItemModel* CameraModel() const { return m_pCameraModel; }

    // Whether anything is to be written: a port differing from the server's, or a changed mark.
    bool IsChanged();

public slots:
    void accept() override;
    void GroupComboSelected(int index);

private:
    void ShowChannel();
    void AddCamerasToTable(QAbstractItemModel* model, const QModelIndex& group);
    // The table's marks into m_mapCamera, and those into the shown group's pending marks.
    void GetGroupChannel();
    // The groups whose marks differ from the bindings they had when first shown.
    bool MarksChanged() const;
    uint32_t ServerKey() const;

    KestrelUiForMac::Ui_SMSConfigUi ui;
    Kestrel::CHandle<Kestrel::CSMS> m_hSMS;
    int m_nCurGroup = 0;
    GroupComboModel* m_pGroupComboModel = nullptr;
    QStandardItemModel* m_pCameraModel = nullptr;
    // Camera row in its group -> bound to this server; the bound ones and those checked since.
    QMap<int, bool> m_mapCamera;
    // Group row -> its camera marks as left (m_mapCamera of that group), and as first shown.
    QMap<int, QMap<int, bool>> m_groupMarks;
    QMap<int, QMap<int, bool>> m_groupBound;
};
