// Stages 12 and 13: System Option and Local Log Search.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddSystemOptionStage(Context& context)
{
    (void)context;
}

void AddLocalLogStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
