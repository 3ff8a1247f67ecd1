// Stages 5 and 6: Playback and Event Search.

#include "AllPagesWalk.h"

namespace KestrelE2E::AllPages {
void AddPlaybackStage(Context& context)
{
    (void)context;
}

void AddEventSearchStage(Context& context)
{
    (void)context;
}

}  // namespace KestrelE2E::AllPages
