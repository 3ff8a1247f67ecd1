// Stage 4: the Main View.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddMainViewStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
