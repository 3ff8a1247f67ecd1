// The Display page's settings: name and date display, privacy masks and the text lines.
#include "SimSettings.h"

namespace devsim
{
void FillPictureDisplay(const SimDeviceConfig& /*config*/, NET_KX_PICCFG_V30* block)
{
    block->dwShowChanName = 1;
    block->wShowNameTopLeftX = 16;
    block->wShowNameTopLeftY = 16;
    block->dwShowOsd = 1;
    block->wOSDTopLeftX = 400;
    block->wOSDTopLeftY = 16;
    block->byDispWeek = 1;
    block->byFontSize = 1;
}

bool PictureDisplayInRange(const SimDeviceConfig& /*config*/, const NET_KX_PICCFG_V30& /*block*/)
{
    return true;
}

void FillShowString(const SimDeviceConfig& /*config*/, NET_KX_SHOWSTRING_V30* /*block*/) {}

bool ShowStringInRange(const SimDeviceConfig& /*config*/, const NET_KX_SHOWSTRING_V30& /*block*/)
{
    return true;
}
}  // namespace devsim
