#pragma once
// The alarm and event panel (page type 15): the alarm list and the program-wide event list in one
// table, docked along the bottom of the main window. Collapsed it is the 30-pixel bar; raised the
// list shows at 215 pixels; maximised it is a tab page of its own. It filters alarms by four type
// groups, switches sound and automatic preview, clears the lists, turns selected rows black, shows
// the newest text in its bar, and acts on single alarm rows: preview, e-mail and notations.
//
// The preview window is opened through a seam (SetPreviewOpener); until one is set the panel tells
// that the preview comes in a later version.
//
// Threads: GUI thread only. The alarm-log writer hands the result of a notation's update back
// through a queued call guarded by a QPointer to the panel.

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "AlarmPanel.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QCheckBox;
class QItemSelection;
class QLabel;
class QModelIndex;
class QRegularExpression;
class QSortFilterProxyModel;
class QAbstractItemModel;
class QTimer;
class QToolButton;
class CPushButton;
class CTableView;
class CAlarmModel;
class CAlarmDataBackup;

namespace KestrelUiForMac {
class Ui_CAlarmEventClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QFrame* pFrameUp = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* m_pBtnAlarm = nullptr;
    QToolButton* m_pBtnEvents = nullptr;
    QToolButton* m_pClearAlarmBtn = nullptr;
    QToolButton* m_pAlarmAutoPreviewBtn = nullptr;
    QToolButton* m_pVoiceBtn = nullptr;
    QLabel* m_pInformationLabel = nullptr;
    CPushButton* m_pLockBtn = nullptr;
    CPushButton* btnMaxsize = nullptr;
    CPushButton* btnShowHideContent = nullptr;
    CTableView* pAlarmView = nullptr;
    QFrame* pFrameDown = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QCheckBox* pMotionChBox = nullptr;
    QCheckBox* pVideoChBox = nullptr;
    QCheckBox* pInputChBox = nullptr;
    QCheckBox* pDeviceChBox = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

class CAlarmEvent : public CAlarmPanelBase
{
    Q_OBJECT

public:
    static constexpr int kRaisedHeight = 215;
    static constexpr int kAutoHideMs = 1000;

    // Opens the preview window at the alarm number, or switches the one open (null when none is
    // open); returns the window now shown, null when none. automatic: asked by automatic preview.
    using PreviewOpener =
        std::function<QWidget*(CAlarmEvent* panel, CAlarmModel* model, unsigned number, QWidget* open)>;

    explicit CAlarmEvent(QWidget* parent = nullptr);
    ~CAlarmEvent() override;

    bool IsRaise() const override { return m_bRaised; }
    int BandHeight() const override { return m_nMaxsize != 0 ? 0 : m_bRaised ? kRaisedHeight : kBandHeight; }
    int GetType() override { return qKestrel::struFrameTypeData::FRAME_ALARM_EVENT; }
    // Closes an open preview window.
    void OnUpdate() override;
    // Opened as a tab by any path: the maximised state.
    void ShowInTab() override;
    void SetTitle(const QString& text);

    // An empty opener brings the "comes later" notice back.
    static void SetPreviewOpener(PreviewOpener opener);
    // The text told while no preview window exists.
    static QString PreviewLaterText();

    // For the row actions and tests.
    CAlarmModel* GetAlarmModel() const { return m_pAlarmModel; }
    QSortFilterProxyModel* GetAlarmProxy() const { return m_pAlarmProxy; }
    QSortFilterProxyModel* GetEventProxy() const { return m_pEventProxy; }
    CAlarmDataBackup* GetBackup() const { return m_pBackup.get(); }
    const KestrelUiForMac::Ui_CAlarmEventClass& Form() const { return ui; }
    bool IsAlarmListShown() const { return m_bAlarmList; }
    bool IsMaximized() const { return m_nMaxsize != 0; }
    bool IsAutoHide() const { return m_bAutoHide; }
    QTimer* GetAutoHideTimer() const { return m_pAutoHideTimer; }
    QWidget* GetPreview() const { return m_pPreview; }
    QString FilterPattern() const;

signals:
    // A notation was written to no stored alarm-log row (GUI thread).
    void SignalNotationNotStored(const QString& notation);

public slots:
    void on_btnShowHideContent_clicked();
    void on_btnMaxsize_clicked();
    void OnMaxsizeState() override;
    void OnCloseTab() override;
    void OnAlarmbtnClicked();
    void OnEventBtnClicked();
    void OnLock();
    void OnAutoHide();
    void OnVoiceBtnClicked();
    void OnAutoPreviewBtnClicked();
    void OnStateChanged(int state);
    void OnSortTable(int column);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnAlarmRowInserted(const QModelIndex& parent, int first, int last);
    void OnEventRowInserted(const QModelIndex& parent, int first, int last);
    void RightMouseResponse(const QPoint& pos);
    void OnClear();
    void OnClickAction(const QModelIndex& index);
    void OnEditingFinished(const QModelIndex& index);
    void OnAutoPreview();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitAlarmTable();
    void ShowAlarmEventList();
    void HideAlarmEventList();
    void SetListStyle(bool alarmList);
    // The column width, widened where its header or its time text would be cut.
    int FittedWidth(int column, int width) const;
    void EnterMaxState();
    // The row of the proxy that the insertion of first..last put on top of the sorted view.
    int InsertedRow(const QSortFilterProxyModel* proxy, int first, int last) const;
    void CarryNotation(int sourceRow);
    void OpenPreview(unsigned number);
    void SendRowEmail(const QModelIndex& index);
    static QString ButtonStyle(bool chosen);
    static QString PinStyle(const QString& normal, const QString& hover);
    void ReportNotStored(const QString& notation);

    KestrelUiForMac::Ui_CAlarmEventClass ui;
    bool m_bRaised = false;
    bool m_bAlarmList = true;
    int m_nMaxsize = 0;
    CAlarmModel* m_pAlarmModel = nullptr;
    QAbstractItemModel* m_pEventModel = nullptr;
    QSortFilterProxyModel* m_pAlarmProxy = nullptr;
    QSortFilterProxyModel* m_pEventProxy = nullptr;
    std::unique_ptr<QRegularExpression> m_pFilter;
    bool m_bAutoHide = false;
    QTimer* m_pAutoHideTimer = nullptr;
    std::unique_ptr<CAlarmDataBackup> m_pBackup;
    QPointer<QWidget> m_pPreview;
    QMetaObject::Connection m_selectionConnection;
};
