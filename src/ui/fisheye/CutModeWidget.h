#pragma once
// The fisheye dialog's side panel: the camera's mounting (ceiling, wall, floor), the expansion
// mode of that mounting, the expansion mode remembered per view mode, camera and mounting, and the
// PTZ block that steers the selected PTZ sub-view. It lays the sub-views out through the view
// controller and keeps its choices in default.ini. Writes to the camera (its mounting) need the
// camera configuration right on the source window's camera, asked of the source by name; the
// camera's fisheye presets and patrol paths (edited on the Preset and Patrol tabs) need its PTZ right.
// The panel numbers presets, paths and points from 0; the camera numbers them from 1.
//
// Threads: GUI thread only; the device SDK's configuration calls block it until the camera answers.

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "FishEyePTZCtrl.h"

class QAbstractButton;
class QLayout;
class FilterView;
class ViewController;
class ViewWidget;

namespace KestrelUiForMac {
class Ui_CutModeWidget;
}

class CutModeWidget : public QWidget
{
    Q_OBJECT

public:
    enum FISH_EYE_MODE
    {
        CELL_C,
        CELL_V_C,
        CELL_R_C,
        CELL_R_2Q,
        CELL_R_4Q,
        CELL_R_7Q,
        CELL_R_9Q,
        CELL_C_2F,
        CELL_C_4F,
        CELL_L_A_4Q,
        CELL_C_9Q,
        WALL_C,
        WALL_L_R_1Q,
        WALL_L_R_4Q,
        WALL_L_R_9Q,
        WALL_C_4F,
        WALL_L_A_4Q,
        WALL_C_9Q,
        TABLE_C,
        TABLE_V_C,
        TABLE_R_C,
        TABLE_R_2Q,
        TABLE_R_4Q,
        TABLE_R_7Q,
        TABLE_R_9Q,
        TABLE_C_4F,
        TABLE_L_A_4Q,
        TABLE_C_9Q,
    };
    Q_ENUM(FISH_EYE_MODE)

    // The rights the panel's camera writes need (the client's right numbers).
    static constexpr int kCameraConfigRight = 5;
    static constexpr int kPtzRight = 2;

    // Every key of default.ini and its text, as the first restore of the process found them.
    static QMap<QString, QString> m_allConfigMap;

    explicit CutModeWidget(QWidget* parent = nullptr);
    ~CutModeWidget() override;

    void setViewController(ViewController* controller) { m_pViewController = controller; }
    ViewController* viewController() const { return m_pViewController; }
    void setViewWidget(ViewWidget* view);
    ViewWidget* viewWidget() const { return m_pViewWidget; }
    // The window the dialog expands; the panel asks it for rights by name.
    void setSourceWindow(QObject* window) { m_pSource = window; }
    void getCurrentMode(int& place, int& mode) const;
    int placeType() const { return m_placeType; }
    int cutMode() const { return m_cutMode; }

    // Writes the mounting into the camera's fisheye record (only its mounting code and length).
    void setCameraFishEyeMode(int loginId, int place);
    // A mode below 0 takes the mounting's remembered mode.
    void setCheckedBtn(int place, int mode);

    // Restore and save of default.ini; the mounting as the camera reports it (3 when it cannot).
    void initCurrentValueFromConfig(int port, int loginId, unsigned int channelId, unsigned int channelNo);
    void saveCurrentValueFromConfig();
    int getFishEyeCfg(int loginId);

    void playBackUi();

    // The camera's presets and patrol paths into the two lists (the camera's order).
    void initPtzCameraInfo();
    // Reads the paths again and shows the first one stored.
    void initPatrol();
    // Each true when the camera took every request (with the PTZ right only).
    bool AddPTZPreset(const PreviewLogical::FishEyePresetInfo& preset);
    bool RemovePatrolPath(unsigned int index, unsigned int path, bool whole);
    bool EditPatrolToCurDevice(unsigned int path, unsigned int index, const PreviewLogical::FishEyeCruisePtInfo& point);
    bool AddPatrolToCurDevice(unsigned int path, unsigned int index, const PreviewLogical::FishEyeCruisePtInfo& point);
    // The points of the shown path, in row order.
    std::vector<PreviewLogical::FishEyeCruisePtInfo> getCurPtzInfoFromUi() const;
    // The panel's copy of the camera's paths.
    const QMap<unsigned int, std::vector<PreviewLogical::FishEyeCruisePtInfo>>& patrolMap() const
    {
        return m_patrolMap;
    }
    // The PTZ block follows a PTZ sub-view (false) and resets for any other (true).
    void syncViewWidgetInfo(bool notPtz);

signals:
    void signalCutChanged(int place, int mode);

public slots:
    // The clicked button (null: nothing).
    void onModeChanged(QAbstractButton* button);
    void onCutChanged(QAbstractButton* button);
    void onModeWidgetExpland(QAbstractButton* fold);
    void onAutoScan();
    void onSliderMoved(int value);

    // A row of the list that sent the double click; without a row, the preset list's current row.
    void onCallPreset(int row);
    void onCallPreset();
    void OnSignalSetPreset();
    void onRemovePreset(int row);
    void onUpdatePresetToCurComboBox();
    void onPtzCurBoxIndexChange(int path);
    void AddPatrolPath();
    void onRemovePresetFromCur(int row);
    void onEditPtzPointCur();
    void onEditPresetFromCur(int preset, int dwell);
    void onPresetPtzCurUpdate();
    void onPtzCurScan();

private:
    void initButtonGroup(QLayout* layout, bool modeButtons);
    void initButtonProperty();
    void SetBtnTip();
    void SetBtnIcons();
    void initFishPtzControl();
    void LayOut();
    bool HasRight(int right) const;
    // Reads the camera's record; false (with a notice) when the camera refused.
    bool ReadRecord(int loginId, unsigned char* record);
    void Notice(const QString& text);
    void SdkNotice(const QString& action);
    void CallRow(FilterView* list, int row);
    // The row of "PresetView" that holds the preset number; -1 when it is not set.
    int PresetRowOf(int number) const;
    // "PtzPresetGo" is offered while the preset in "ptzPointBox" is set.
    void UpdatePresetCall();
    // Replaces the copy of the paths when the camera answers.
    bool ReloadPaths();
    // One point at a position: its preset, dwell and speed, each after the one before succeeded.
    bool WritePoint(unsigned int path, unsigned int index, const PreviewLogical::FishEyeCruisePtInfo& point,
                    unsigned char speed);
    // Puts the points from index on as wanted (each written with speed, 0 for its own); after a
    // refusal it writes the old points back where the camera takes them, reads the paths again and
    // tells the user.
    bool RewriteTail(unsigned int path, unsigned int index, const std::vector<PreviewLogical::FishEyeCruisePtInfo>& old,
                     const std::vector<PreviewLogical::FishEyeCruisePtInfo>& wanted, unsigned char speed);

    std::unique_ptr<PreviewLogical::CFishEyePTZCtrlStream> m_pPtzCtrlStream;
    int m_placeType = 3;
    int m_cutMode = 0;
    KestrelUiForMac::Ui_CutModeWidget* ui;
    ViewController* m_pViewController = nullptr;
    int m_nPort = -1;
    int m_nLoginID = -1;
    unsigned int m_nChannelID = 0xFFFFF;
    ViewWidget* m_pViewWidget = nullptr;
    QPointer<QObject> m_pSource;
    QMap<unsigned int, std::vector<PreviewLogical::FishEyeCruisePtInfo>> m_patrolMap;
    QPointer<ViewWidget> m_pScanViewWidget;
};
