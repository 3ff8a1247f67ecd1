// The Display page's settings: name and date display, privacy masks and the text lines.
#include "SimSettings.h"

#include <cstring>

namespace devsim {
namespace {
// Positions and masks are checked against this one width for both video standards; only the height
// changes with config.ntsc.
constexpr uint32_t kPictureWidth = 704;
constexpr uint32_t kPalHeight = 576;
constexpr uint32_t kNtscHeight = 480;
constexpr size_t kTextBytes = sizeof(NET_KX_SHOWSTRINGINFO::sString);
constexpr const char* kDefaultText = "Kestrel demo";

uint32_t PictureHeight(const SimDeviceConfig& config)
{
    return config.ntsc ? kNtscHeight : kPalHeight;
}

// Both limits are inclusive: x = 704 passes and 705 fails. The arguments are unsigned, so there is
// no lower bound to check.
bool PositionInside(const SimDeviceConfig& config, uint32_t x, uint32_t y)
{
    return x <= kPictureWidth && y <= PictureHeight(config);
}
}  // namespace

// Writes its fields one by one without clearing the block, so whatever is not set here stays as
// the caller left it. The values must pass PictureDisplayInRange.
void FillPictureDisplay(const SimDeviceConfig& /*config*/, NET_KX_PICCFG_V30* block)
{
    block->dwShowChanName = 1;
    block->wShowNameTopLeftX = 16;
    block->wShowNameTopLeftY = 16;
    block->dwShowOsd = 1;
    block->wOSDTopLeftX = 400;
    block->wOSDTopLeftY = 16;
    block->byOSDType = 0;
    block->byDispWeek = 1;
    block->byOSDAttrib = 2;
    block->byHourOSDType = 0;
    block->byFontSize = 1;
    block->dwEnableHide = 0;
    std::memset(block->struShelter, 0, sizeof(block->struShelter));
}

bool PictureDisplayInRange(const SimDeviceConfig& config, const NET_KX_PICCFG_V30& block)
{
    if (!PositionInside(config, block.wShowNameTopLeftX, block.wShowNameTopLeftY) ||
        !PositionInside(config, block.wOSDTopLeftX, block.wOSDTopLeftY))
    {
        return false;
    }
    // byOSDAttrib is the one field here with a lower bound: 0 is refused, 1 to 4 pass.
    if (block.byOSDType > 5 || block.byHourOSDType > 1 || block.byOSDAttrib < 1 || block.byOSDAttrib > 4 ||
        block.byFontSize > 2)
    {
        return false;
    }
    for (const auto& mask : block.struShelter)
    {
        // Elements 0 and 2 are added against the width, 1 and 3 against the height. A mask from
        // 600 with extent 104 ends at 704 and passes; 105 fails. An all-zero mask passes.
        if (uint32_t{mask[0]} + mask[2] > kPictureWidth || uint32_t{mask[1]} + mask[3] > PictureHeight(config))
        {
            return false;
        }
    }
    return true;
}

void FillShowString(const SimDeviceConfig& config, NET_KX_SHOWSTRING_V30* block)
{
    std::memset(block, 0, sizeof(*block));
    block->dwSize = sizeof(*block);
    NET_KX_SHOWSTRINGINFO& first = block->struStringInfo[0];
    first.wShowString = 1;
    // The count leaves out the terminator (12 here), because ShowStringInRange compares it with
    // strnlen. The memset above supplies the zero after the text.
    first.wStringSize = static_cast<uint16_t>(std::strlen(kDefaultText));
    first.wShowStringTopLeftX = 16;
    // 576 - 64 = 512 for PAL, 480 - 64 = 416 for NTSC.
    first.wShowStringTopLeftY = static_cast<uint16_t>(PictureHeight(config) - 64);
    std::memcpy(first.sString, kDefaultText, first.wStringSize);
}

bool ShowStringInRange(const SimDeviceConfig& config, const NET_KX_SHOWSTRING_V30& block)
{
    for (const NET_KX_SHOWSTRINGINFO& line : block.struStringInfo)
    {
        // The bounded length matters because a text that fills the whole array has no terminator.
        const size_t length = strnlen(reinterpret_cast<const char*>(line.sString), kTextBytes);
        // An empty line passes only with a stated size of 0, and its position is checked even when
        // it is not shown.
        if (line.wStringSize > kTextBytes || line.wStringSize != length ||
            !PositionInside(config, line.wShowStringTopLeftX, line.wShowStringTopLeftY))
        {
            return false;
        }
    }
    return true;
}
}  // namespace devsim
