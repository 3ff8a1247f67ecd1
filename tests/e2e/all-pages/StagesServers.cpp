// Stages 8 and 9: NVR Management and the Stream Media Server.

#include "AllPagesWalk.h"
#include "NvrServerSteps.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// Queues the NVR Management and Stream Media Server steps on one steps object, created on the
// first call and kept in the context. Both stages thus share whatever state it holds, and the
// server stage carries on from the NVR stage.
NvrServer::CNvrServerSteps& Steps(Context& context)
{
    if (!context.nvrServer)
    {
        context.nvrServer = std::make_shared<NvrServer::CNvrServerSteps>(context.client, context.walk, context.dvr);
    }
    return *context.nvrServer;
}
}  // namespace

void AddNvrStage(Context& context)
{
    QString error;
    // Prepare runs now, while steps are still being added; its result and error text are copied
    // into the first step.
    const bool prepared = Steps(context).Prepare(&error);
    CWalk& walk = context.walk;
    walk.Add({"the main window before NVR Management",
              [&walk, prepared, error] {
                  // A failed preparation is reported once the walk reaches this step, and the
                  // condition then stays false, so the menu is not opened.
                  if (!prepared)
                  {
                      walk.Fail(error);
                  }
                  return prepared && PageFree();
              },
              [] { TriggerTitleMenu(CWindowTitle::MENU_NVR_MANAGEMENT); },
              QString(),
              {},
              {QStringLiteral("Import succeed!")}});
    const ShotName shot = [&context](const QString& what) { return context.Shot(8, what); };
    Steps(context).AddNvrSteps(shot, {});
    Steps(context).AddNvrConfigSteps(shot, {});
    Steps(context).AddRecordSteps(shot, {});
}

void AddStreamServerStage(Context& context)
{
    context.walk.Add({"the main window after NVR Management",
                      [] { return PageFree(); },
                      [] { TriggerTitleMenu(CWindowTitle::MENU_STREAM_MEDIA_SERVER); },
                      QString(),
                      {},
                      {}});
    const ShotName shot = [&context](const QString& what) { return context.Shot(9, what); };
    Steps(context).AddServerSteps(shot, {});
    // The Main View stays on with the relayed camera.
    Steps(context).AddLiveSteps(shot, {}, [] {});
}
}  // namespace KestrelE2E::AllPages
