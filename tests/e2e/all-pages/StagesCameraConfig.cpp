// Stage 10: Camera Config.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddCameraConfigStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
