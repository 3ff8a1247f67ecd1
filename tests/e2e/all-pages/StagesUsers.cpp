// Stage 11: User Management and Switch User.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddUserStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
