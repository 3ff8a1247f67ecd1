// Stages 1 to 3: the first start, DVR Management and Camera Import.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
bool AddFirstStartStage(Context& context, QString* error)
{
    return AddFirstStartSteps(context.walk, context.client, context.dvr, context.user, context.password, error);
}

void AddDeviceManagementStage(Context& context)
{
    (void)context;
}

void AddCameraImportStage(Context& context)
{
    (void)context;
}
}  // namespace KestrelE2E::AllPages
