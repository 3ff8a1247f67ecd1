#pragma once
// The one place where the sub-views' values meet the software fisheye controller's: panorama
// offsets in radians become the player's degrees (x 180 / pi) and back, scan steps as fractions of
// a turn become degrees (x 360), outline show mode 0 (hidden) becomes the player's 1, and drag
// records and window conversions take the controller's field and argument order.
//
// Threads: GUI thread (the controller's).

#include <QPointF>

#include "FishEyeControllerSoft.h"

namespace KestrelFishEye {
bool SetOffset(Kestrel::CFishEyeControllerSoft* controller, double radians);
// 0 when the controller cannot tell.
double Offset(Kestrel::CFishEyeControllerSoft* controller);
bool SetShowMode(Kestrel::CFishEyeControllerSoft* controller, int port, int showMode);
bool Scan(Kestrel::CFishEyeControllerSoft* controller, double stepFraction, float* x, float* y);
// A drag of the view: (type, centre at the press, press point, current point).
bool Drag(Kestrel::CFishEyeControllerSoft* controller, int type, QPointF centre, QPointF press, QPointF current);
// The new centre of the PTZ view ptzSub dragged on the overview sub-port overviewSub.
bool PtzToWindow(Kestrel::CFishEyeControllerSoft* controller, unsigned int ptzSub, unsigned int overviewSub,
                 QPointF centre, QPointF press, QPointF current, float* x, float* y);
}  // namespace KestrelFishEye
