// Stage 7: the Emap View.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddEmapStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
