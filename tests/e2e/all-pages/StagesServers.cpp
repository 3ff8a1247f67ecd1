// Stages 8 and 9: NVR Management and the Stream Media Server.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddNvrStage(Context& context)
{
    (void)context;
}

void AddStreamServerStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
