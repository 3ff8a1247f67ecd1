/*
 * Moves one sub-view's virtual camera by computing a new position and setting it on the view's
 * controller. Two timers drive it: the scan timer makes one small step per tick, and the patrol
 * timer applies one point per tick, then re-arms with that point's dwell. The speed and the index
 * of the next patrol point are dynamic properties of the object. Points must be set before the
 * patrol starts, because starting with an empty list does nothing.
 */
#include "PtzScanObject.h"

#include <QPointF>

#include "FishEyeAdapter.h"
#include "FishEyeControllerSoft.h"
#include "FishEyeRules.h"
#include "ViewWidget.h"

namespace {
const char* const kAutoScan = "AutoScanPtz";
const char* const kDeviceScan = "DeviceScanPtz";
const char* const kSpeed = "AutoScanPtzSpeed";
const char* const kIndex = "DeviceCurIndex";
}  // namespace

PtzScanObject::PtzScanObject(ViewWidget* parent) : QObject(parent), m_pView(parent)
{
    setProperty(kAutoScan, false);
    setProperty(kDeviceScan, false);
    setProperty(kSpeed, 4.0);
    connect(&m_autoScanTimer, &QTimer::timeout, this, &PtzScanObject::OnPTZAutoScan);
    connect(&m_patrolTimer, &QTimer::timeout, this, &PtzScanObject::onDeviceScan);
}

double PtzScanObject::DirectionStep(double speed)
{
    // The constant part keeps a step even at speed 0; the initial speed 4 gives 0.025.
    return speed * 0.005 + 0.005;
}

double PtzScanObject::AutoScanStep(double speed)
{
    // At the initial speed 4 a step is 0.008 of a turn, so 125 ticks, about 3.75 s, make a full
    // turn.
    return speed * 0.001 + 0.004;
}

void PtzScanObject::StopPtzAutoScan()
{
    setProperty(kAutoScan, false);
    m_autoScanTimer.stop();
}

void PtzScanObject::StopPtzDeviceScan()
{
    setProperty(kDeviceScan, false);
    m_patrolTimer.stop();
}

void PtzScanObject::StartPtzAutoScan()
{
    setProperty(kAutoScan, true);
    m_autoScanTimer.start(30);
}

void PtzScanObject::OnPTZControl(const QString& name)
{
    if (name == QLatin1String("ZoomUp") || name == QLatin1String("ZoomDown"))
    {
        m_pView->updateZoom(name == QLatin1String("ZoomUp") ? 1 : -1);
        return;
    }
    const double s = DirectionStep(property(kSpeed).toDouble());
    QPointF shift;
    if (name == QLatin1String("btnPtzAutoScanLeft"))
    {
        shift = {-s, 0};
    }
    else if (name == QLatin1String("btnPtzAutoScanRight"))
    {
        shift = {s, 0};
    }
    else if (name == QLatin1String("btnPtzAutoScanUp"))
    {
        shift = {0, -s};
    }
    else if (name == QLatin1String("btnPtzAutoScanDown"))
    {
        shift = {0, s};
    }
    else
    {
        return;
    }
    Kestrel::CFishEyeControllerSoft* controller = m_pView->getFishController();
    float x = 0;
    float y = 0;
    if (!controller->GetPTZPosition(x, y))
    {
        return;
    }
    // On a wall the shift is added straight to the position; the other mountings express it as a
    // drag from the middle of the view to the middle plus the shift.
    if (m_pView->placeType() == KestrelFishEye::kPlaceWall)
    {
        controller->SetPTZPosition(float(x + shift.x()), float(y + shift.y()));
        return;
    }
    const QPointF middle(0.5, 0.5);
    KestrelFishEye::Drag(controller, -1, QPointF(x, y), middle, middle + shift);
}

void PtzScanObject::OnPTZAutoScan()
{
    Kestrel::CFishEyeControllerSoft* controller = m_pView->getFishController();
    float x = 0;
    float y = 0;
    // A failed query leaves the view where it is.
    if (!KestrelFishEye::Scan(controller, AutoScanStep(property(kSpeed).toDouble()), &x, &y))
    {
        return;
    }
    controller->SetPTZPosition(x, y);
}

void PtzScanObject::ApplyPoint(const PreviewLogical::FishEyePresetInfo& preset)
{
    Kestrel::CFishEyeControllerSoft* controller = m_pView->getFishController();
    controller->SetPTZPosition(preset.pos.fX, preset.pos.fY);
    // Presets hold the zoom in thousandths: 500 becomes 0.5.
    controller->SetPTZZoom(float(preset.zoom) / 1000.0f);
}

int PtzScanObject::DwellMs(size_t index) const
{
    const int dwell = m_points[index].dwell;
    return dwell == 0 ? 7 : dwell * 1000;
}

void PtzScanObject::StartPtzDeviceScanScan()
{
    if (m_points.empty())
    {
        return;
    }
    setProperty(kDeviceScan, true);
    ApplyPoint(m_points[0].preset);
    // Point 0 is already applied, so the first timeout continues with point 1.
    setProperty(kIndex, 1);
    DRAG_NM::toShowExpandRect();
    m_patrolTimer.start(DwellMs(0));
}

void PtzScanObject::onDeviceScan()
{
    if (m_points.empty())
    {
        return;
    }
    int i = property(kIndex).toInt();
    // The index has run past the last point, or the list was replaced by a shorter one: with three
    // points, index 3 wraps to 0.
    if (i < 0 || size_t(i) >= m_points.size())
    {
        i = 0;
    }
    ApplyPoint(m_points[size_t(i)].preset);
    DRAG_NM::toShowExpandRect();
    // Points differ in dwell, so the repeating timer gets a new interval each time.
    m_patrolTimer.stop();
    m_patrolTimer.start(DwellMs(size_t(i)));
    setProperty(kIndex, i + 1);
}

void PtzScanObject::setDeviceCurPtz(const std::vector<PreviewLogical::FishEyeCruisePtInfo>& points)
{
    m_points = points;
}

void PtzScanObject::CallPreset(const PreviewLogical::FishEyePresetInfo& preset)
{
    ApplyPoint(preset);
    DRAG_NM::toShowExpandRect();
}
