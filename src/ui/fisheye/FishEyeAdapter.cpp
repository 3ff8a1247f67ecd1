/*
 * Puts a null test in front of the calls on the software fisheye controller and changes values to
 * its units and argument order before passing them on. With no controller the calls give false, or
 * 0 from Offset, and x and y are left as they were. No state is kept between calls.
 */
#include "FishEyeAdapter.h"

#include "FishEyeRules.h"

namespace KestrelFishEye {
namespace {
tagPTZParam Param(QPointF point)
{
    return {float(point.x()), float(point.y())};
}
}  // namespace

bool SetOffset(Kestrel::CFishEyeControllerSoft* controller, double radians)
{
    return controller != nullptr && controller->SetWideScanOffset(OffsetToPlayer(radians));
}

double Offset(Kestrel::CFishEyeControllerSoft* controller)
{
    float degrees = 0;
    if (controller == nullptr || !controller->GetWideScanOffset(degrees))
    {
        return 0;
    }
    return OffsetFromPlayer(degrees);
}

bool SetShowMode(Kestrel::CFishEyeControllerSoft* controller, int port, int showMode)
{
    return controller != nullptr && controller->getFishEyeCtrl()->FishEyeSetPTZOutLineShowMode(
                                        port, static_cast<tagFECShowMode>(ShowModeToPlayer(showMode)));
}

bool Scan(Kestrel::CFishEyeControllerSoft* controller, double stepFraction, float* x, float* y)
{
    // A step of 0.25 goes out as 90 degrees.
    return controller != nullptr && controller->ScanPTZPos(ScanStepToPlayer(stepFraction), x, y);
}

bool Drag(Kestrel::CFishEyeControllerSoft* controller, int type, QPointF centre, QPointF press, QPointF current)
{
    if (controller == nullptr)
    {
        return false;
    }
    Kestrel::DragParam drag;
    drag.nDragType = type;
    drag.stStart = Param(press);
    drag.stNow = Param(current);
    drag.stOrigin = Param(centre);
    return controller->Drag(drag);
}

bool PtzToWindow(Kestrel::CFishEyeControllerSoft* controller, unsigned int ptzSub, unsigned int overviewSub,
                 QPointF centre, QPointF press, QPointF current, float* x, float* y)
{
    // Callers give the PTZ view before the overview and the centre before the points; the
    // controller takes the overview first and the centre last. Both sub-ports are unsigned int, so
    // the compiler would accept a swap.
    return controller != nullptr &&
           controller->PTZPos2WindowPosEx(overviewSub, ptzSub, Param(press), Param(current), Param(centre), x, y);
}
}  // namespace KestrelFishEye
