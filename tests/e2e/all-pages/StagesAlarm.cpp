// Stage 14: the alarm panel.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddAlarmPanelStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
