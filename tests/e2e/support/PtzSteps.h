#pragma once
// The PTZ panel steered from a live window of the Main View, as a walk's steps.

#include <QString>

#include <functional>

#include "WalkDriver.h"

class CPTZControlWnd;

namespace KestrelE2E {
// Names a step's screenshot after what it shows ("live", "menu", ...).
using ShotName = std::function<QString(const QString& what)>;

// The live view's PTZ panel: the one shown (other screens, such as the camera settings view, keep
// hidden panels of their own); a hidden one when none shows.
CPTZControlWnd* PtzPanel();

// Steps from the camera playing in a Main View window: the PTZ panel opened from that window's
// menu ("PTZ Control"), held left until the picture pans, preset 1 saved under the name through
// the name dialog, held right until the picture moves away and the preset called back until the
// picture is there again. The last step then runs `then`; the panel stays open.
void AddPtzSteps(CWalk& walk, const QString& camera, const QString& presetName, const ShotName& shot,
                 std::function<void()> then);
}  // namespace KestrelE2E
