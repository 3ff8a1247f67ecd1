#pragma once
// CPTZControlWnd: the PTZ control panel, a small frameless tool window that steers the camera of
// one live preview: a pad of eight directions with auto turn in the middle, zoom, focus and iris,
// a speed slider, 3D positioning, light and wiper, and the preset, pattern and patrol pages. Every
// command goes through the panel's CPTZControl; the channel's switch states are shown alike on
// every panel of the channel through CPTZMgr. The play windows drive it through IPtzPanel.
//
// Threads: GUI thread only.

#include <QModelIndex>
#include <QPoint>
#include <QSpinBox>
#include <QString>

#include "BaseDialog.h"
#include "PTZControl.h"
#include "PTZMgr.h"
#include "PanelPageFollow.h"
#include "PlayWndSeams.h"
#include "PtzRules.h"
#include "ui_CPTZAddPatrolPath.h"
#include "ui_CPTZControlClass.h"

class CPtzAbilityProbe;
class QTimer;

class CPTZControlWnd : public CBaseDialog, public IPtzPanel
{
    Q_OBJECT

public:
    explicit CPTZControlWnd(QWidget* parent = nullptr, PTZType type = PTZ_TYPE_PREVIEW);
    ~CPTZControlWnd() override;

    // IPtzPanel
    QWidget* PanelWidget() override { return this; }
    void SetEnableControl(bool enable) override;
    bool IsEnableControl() override;
    void PTZControl(int command, int stop, int speed) override;
    // Binds a running preview; null or a preview that is not running unbinds.
    void SetControlHandle(Kestrel::CPreviewStream* preview) override;
    Kestrel::CPreviewStream* GetControlHandle() override { return m_pBoundPreview; }
    Kestrel::CHandle<Kestrel::CStream> GetStream() override;
    void StopAutoPattern3DPos(bool autoTurn, bool pattern, bool position3D) override;
    void PTZSelZoomIn(const NET_KX_POINT_FRAME& frame) override;
    QMetaObject::Connection ConnectOpen3DPos(QObject* context, std::function<void()> handler) override;
    void FollowPage(QWidget* page) override { m_pPageFollow->Follow(page); }
    void ClosePanel() override { ClosePtzWnd(); }

    // The dispatcher: 2 light, 3 wiper, 11-16 and 21-28 (speed not above 0: the slider's), 29 auto
    // turn, 39 the preset given as second argument. True when carried out.
    bool RunCommand(unsigned int command, unsigned int second, int speed);
    bool CallPtzBasicFunc(unsigned int command, unsigned int stop, int speed);
    Kestrel::CHandle<Kestrel::CChannel> GetHChannel() const;
    void ClosePtzWnd();
    void Set3DsetVisible(bool visible);
    // Shows one change announced on the channel.
    void UpdateState(CChannelPTZState state, int value);
    void UpdateBtnsPattern();
    CPTZControl* Control() const { return m_pPTZControl; }
    KestrelUiForMac::Ui_CPTZControlClass& Form() { return m_form; }
    // What the panel knows of the bound camera's PTZ (unknown while it is read or when unbound).
    KestrelPtz::PtzAbility Ability() const { return m_ability; }

signals:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos();
    void ClosePresetDlg();

public slots:
    void OnUpdateBtnsState();
    void OnUpdateTable();
    void OnSetTablesDefault();
    void OnTabChanged(int index);
    void OnClickBtnPresetEdit();
    void OnClickBtnPresetRemove();
    void OnClickBtnPresetRun();
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();
    void OnChangePatrolRoute(int index);
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnClickedCloseBtn();
    void OnDoubleClickedPreset(const QModelIndex& index);
    void OnSavePresetData(const QString& name, const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int GetPTZCommand(QObject* watched) const;
    bool ChangeAutoTurnState();
    bool ChangeLightState();
    bool ChangeWiperState();
    void Announce(CChannelPTZState state);
    void SetSwitchLook(QWidget* button, bool on);
    void ShowLight(bool on);
    void ShowWiper(bool on);
    void InitPresetTable();
    void GetPresetInfo();
    QString PresetDisplayName(int number) const;
    QStringList PresetNames() const;
    void CallPreset(int number);
    void InitPatrolTable();
    void GetPatrolInfo();
    void AppendAddRow();
    void AddPatrolPath(const QModelIndex& index);
    void DeletePatrolPath(const QModelIndex& index);
    void ModifyPatrolPath(const QModelIndex& index);
    void InitPatrolPathCfgDlg(KestrelUiForMac::Ui_CPTZAddPatrolPath* form);
    KestrelPtz::PatrolPointValues GetPatrolPathInfo(KestrelUiForMac::Ui_CPTZAddPatrolPath* form) const;
    unsigned char Route() const;
    int Speed() const;
    // Enables the controls and keys from the right and the bound camera's PTZ.
    void ApplyEnabling();
    KestrelPtz::PanelEnabling Enabling() const;
    // Looks up or asks for the PTZ of the camera the wrapper is now bound to.
    void FollowAbility();
    void OnAbilityKnown(int loginId, unsigned int channelKey, KestrelPtz::PtzAbility ability);

    KestrelUiForMac::Ui_CPTZControlClass m_form;
    CPTZControl* m_pPTZControl = nullptr;
    QTimer* m_pLightTimer = nullptr;
    CPanelPageFollow* m_pPageFollow = nullptr;  // child of the panel
    QTimer* m_pWiperTimer = nullptr;
    Kestrel::CPreviewStream* m_pLastPreview = nullptr;
    Kestrel::CPreviewStream* m_pBoundPreview = nullptr;
    CPtzAbilityProbe* m_pAbilityProbe = nullptr;  // child of the panel
    bool m_bPermitted = false;                    // the last enabling asked for (right or caller)
    KestrelPtz::PtzAbility m_ability = KestrelPtz::PtzAbility::Unknown;
    int m_nAbilityLogin = -1;  // the camera m_ability belongs to: login id and channel key
    unsigned int m_uAbilityChannel = unsigned(-1);
};

// The patrol point dialog: a base dialog with confirm and cancel around the point form.
// A spin box puts its last value back when it loses the focus, so a dwell or speed field that the
// user emptied would read as that value once the dialog closes; the dialog keeps the fact instead.
// GUI thread.
class CPTZPatrolPointDlg : public CBaseDialog
{
public:
    CPTZPatrolPointDlg(QWidget* parent, const QString& title);
    // Whether the user left the field (m_pEditTime or m_pEditSpeed) empty.
    static bool LeftEmpty(const QSpinBox* field);
    KestrelUiForMac::Ui_CPTZAddPatrolPath m_form;

protected:
    // Run again after a refusal, the dialog shows the fields the user left empty as empty.
    void showEvent(QShowEvent* event) override;
};

// The maker the live view container uses for its shared panel.
IPtzPanel* MakePtzPanel(QWidget* playArea);
// The maker the camera settings page uses for its test panel: a preview panel without the 3D
// positioning switch.
IPtzPanel* MakeSettingsPtzPanel(QWidget* page);
