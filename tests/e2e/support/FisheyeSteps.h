#pragma once
// The fisheye expansion dialog opened from a live window of the Main View, as a walk's steps.

#include <QString>

#include <functional>

#include "PtzSteps.h"
#include "WalkDriver.h"

namespace KestrelE2E {
// Steps from the fisheye camera playing in a Main View window: "Fisheye Expansion" chosen in that
// window's menu shows dewarped views; the wall mounting chosen, then its panorama with three PTZ
// views; a PTZ view dragged until its picture moves and saved as the camera's preset 1; the dialog
// closed and opened again, the mounting, the mode and the preset back. Once the dialog has closed
// again the last step runs `then`.
void AddFisheyeSteps(CWalk& walk, const QString& camera, const ShotName& shot, std::function<void()> then);
}  // namespace KestrelE2E
