#pragma once
// The device arming dialog: a "DVR" and an "NVR" tab listing every device and NVR of the client
// with a check box and its guard state. OK arms the marked rows that are not armed and disarms the
// armed rows that are not marked; devices are changed only with right 300, NVRs only with 303
// (without it the tab's boxes are disabled and OK leaves its rows alone). Device changes are
// logged (2100, 2101).
//
// Threads: GUI thread only, modal.

#include <QTabWidget>

#include "BaseDialog.h"

class QStandardItemModel;
class CTableView;

class CDeviceSetalarm : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kDeviceRight = 300;
    static constexpr int kNVRRight = 303;

    explicit CDeviceSetalarm(QWidget* parent = nullptr);
    ~CDeviceSetalarm() override;

    QTabWidget* GetTabWidget() const { return m_pTabWidget; }
    CTableView* GetDVRView() const { return m_pDVRView; }
    QStandardItemModel* GetDVRModel() const { return m_pDVRModel; }
    QStandardItemModel* GetNVRModel() const { return m_pNVRModel; }

public slots:
    void OnClickOk();

private:
    void InitModel();
    void InitDevAlarmInfo();
    CTableView* AddTab(QStandardItemModel* model, const QString& title);
    static void SetGuardState(QStandardItemModel* model, int row, bool armed, bool allowed);

    QTabWidget* m_pTabWidget = nullptr;
    CTableView* m_pDVRView = nullptr;
    CTableView* m_pNVRView = nullptr;
    QStandardItemModel* m_pDVRModel = nullptr;  // owned
    QStandardItemModel* m_pNVRModel = nullptr;  // owned
    bool m_bDeviceRight = false;
    bool m_bNVRRight = false;
};
