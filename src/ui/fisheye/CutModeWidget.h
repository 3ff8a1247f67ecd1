#pragma once
// The fisheye dialog's side panel: the camera's mounting (ceiling, wall, floor), the expansion
// mode of that mounting, the expansion mode remembered per view mode, camera and mounting, and the
// PTZ block that steers the selected PTZ sub-view. It lays the sub-views out through the view
// controller and keeps its choices in default.ini. Writes to the camera (its mounting) need the
// camera configuration right on the source window's camera, asked of the source by name.
//
// Threads: GUI thread only; the device SDK's configuration calls block it until the camera answers.

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "FishEyePTZCtrl.h"

class QAbstractButton;
class QLayout;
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
};
