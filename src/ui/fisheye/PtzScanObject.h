#pragma once
// A sub-view's own virtual PTZ movement: one direction or zoom step, the automatic scan (30 ms
// ticks) and the playback of patrol points, all on the sub-view's software fisheye controller.
// Nothing of it reaches the device.
//
// Threads: GUI thread only (timers and slots).

#include <QObject>
#include <QTimer>

#include <vector>

#include "FishEyePTZCtrl.h"

class ViewWidget;

class PtzScanObject : public QObject
{
    Q_OBJECT

public:
    // The parent is the sub-view it moves.
    explicit PtzScanObject(ViewWidget* parent);

    void StopPtzAutoScan();
    void StopPtzDeviceScan();
    void StartPtzAutoScan();
    // Holds point 0 for its dwell, then moves on (looping).
    void StartPtzDeviceScanScan();
    void setDeviceCurPtz(const std::vector<PreviewLogical::FishEyeCruisePtInfo>& points);
    const std::vector<PreviewLogical::FishEyeCruisePtInfo>& deviceCurPtz() const { return m_points; }
    void CallPreset(const PreviewLogical::FishEyePresetInfo& preset);

    QTimer& patrolTimer() { return m_patrolTimer; }

    // The direction step for the speed: speed x 0.005 + 0.005.
    static double DirectionStep(double speed);
    // The automatic-scan step for the speed (a fraction of a turn): speed x 0.001 + 0.004.
    static double AutoScanStep(double speed);

public slots:
    // One step named by a panel button ("btnPtzAutoScanUp" ... "ZoomUp", "ZoomDown").
    void OnPTZControl(const QString& name);
    void OnPTZAutoScan();
    void onDeviceScan();

private:
    void ApplyPoint(const PreviewLogical::FishEyePresetInfo& preset);
    int DwellMs(size_t index) const;

    ViewWidget* m_pView;
    QTimer m_autoScanTimer;
    QTimer m_patrolTimer;
    std::vector<PreviewLogical::FishEyeCruisePtInfo> m_points;
};
