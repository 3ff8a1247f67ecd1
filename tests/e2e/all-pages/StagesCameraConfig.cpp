// Stage 10: Camera Config.

#include <memory>

#include "AllPagesWalk.h"
#include "CameraSettingsSteps.h"
#include "StreamConfig.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
// Adds the steps that open Camera Config from the control panel, change the first camera's quality
// settings and prove that the change was kept. The proof is a round trip: save, switch to the
// DVR's second camera, return to the first and compare what the page shows with the remembered
// choice. That choice travels between the steps in one shared object, so the steps have to stay in
// this order.
void AddCameraConfigStage(Context& context)
{
    using namespace CameraSettings;
    CWalk& walk = context.walk;
    const QString dvr = context.dvr;
    walk.Add({"the main window before Camera Config",
              [] { return PageFree(); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              QString(),
              {},
              {}});
    walk.Add({"the control panel before Camera Config",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(CStreamConfig::kPageType); },
              QString(),
              {},
              {}});
    // The DVR's first camera: its picture and quality read from the device, another main
    // resolution and bitrate saved; another camera and back read them from the device again.
    walk.Add({"the settings view on a camera",
              [] { return !ShownCamera().isEmpty(); },
              [dvr] {
                  // The page may open on another device's camera; one is chosen only when the
                  // shown name does not begin with the DVR's.
                  if (!ShownCamera().startsWith(dvr))
                  {
                      ChooseCamera(dvr, 0);
                  }
              },
              QString(),
              {},
              {}});
    // Shared because the steps run after this function has returned.
    auto chosen = std::make_shared<Chosen>();
    AddFirstCameraStep(walk, chosen, dvr, context.Shot(10, QStringLiteral("picture")), {},
                       [] { PostClick(Settings()->Form().btnQuality); });
    const ShotName shot = [&context](const QString& what) { return context.Shot(10, what); };
    AddQualitySteps(walk, chosen, shot, [dvr] { ChooseCamera(dvr, 1); });
    // Index 0 leads back to the first camera, after index 1 in the step before.
    AddOtherCameraStep(walk, chosen, dvr, 0, context.Shot(10, QStringLiteral("other-camera")), {kSaved});
    // The camera is compared as well, so matching values on the wrong camera do not pass.
    walk.Add({"the first camera's quality read back",
              [chosen] { return ShownCamera() == chosen->camera && QualityShows(*chosen); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              context.Shot(10, QStringLiteral("quality-back")),
              {},
              {kSaved}});
    walk.Add({"the control panel after Camera Config", [] { return ControlPanelShown(); }, [] {}, QString(), {}, {}});
}
}  // namespace KestrelE2E::AllPages
