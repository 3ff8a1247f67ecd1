// Stage 15: Lock and unlock, then Exit.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddLockAndExitStage(Context& context)
{
    context.walk.Add({"the control panel", [] { return ControlPanelShown(); }, [] { QuitThroughTitleBar(); },
                      context.Shot(15, QStringLiteral("before-exit")), {}, {QStringLiteral("Import succeed!")}});
    context.walk.Add({"the quit question", [] { return QuitQuestionShown(); }, [] { ConfirmQuit(); }, QString(),
                      {QStringLiteral("CBaseDialog")}, {}});
}
}  // namespace KestrelE2E::AllPages
