// The Tampering and Video Loss pages' settings.
#include "SimSettings.h"

namespace devsim
{
void FillCover(const SimDeviceConfig& /*config*/, NET_KX_HIDEALARM_V30* /*block*/) {}

bool CoverInRange(const SimDeviceConfig& /*config*/, const NET_KX_HIDEALARM_V30& /*block*/)
{
    return true;
}

void FillVideoLoss(const SimDeviceConfig& /*config*/, NET_KX_VILOST_V30* /*block*/) {}

bool VideoLossInRange(const NET_KX_VILOST_V30& /*block*/)
{
    return true;
}
}  // namespace devsim
