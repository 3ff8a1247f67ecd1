/*
 * Turns a bitrate code into a number and a resolution name into a label with its pixel size. Both
 * are lookups that keep no state and have a fallback for input they do not know.
 */
#include <algorithm>
#include <cctype>

#include "StreamCfgBusiness.h"

namespace Kestrel {
int CStreamCfgBusiness::TransCompresstoNum(unsigned int code)
{
    static const int kKbps[] = {0,    16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280, 1536,
                                1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    // With the top bit set, the rate is in the code itself: 0x80200000 shifted right by 10 is
    // 0x200800, and the mask drops the flag, leaving 2048.
    if ((code & 0x80000000u) != 0)
    {
        return static_cast<int>((code >> 10) & 0x1FFFFFu);
    }
    // The table has 31 entries, so 30 is the last valid index; a larger code gives 0, the same as
    // code 0.
    if (code > 30)
    {
        return 0;
    }
    return kKbps[code];
}

std::string CStreamCfgBusiness::TransResolution(const std::string& name, bool pal)
{
    struct Label
    {
        const char* key;
        const char* palLabel;
        const char* ntscLabel;
    };
    // Searched in this order; the first key found in the name decides.
    static const Label kLabels[] = {
        {"DCIF", "DCIF(528*384)", "DCIF(528*320)"}, {"QCIF", "QCIF(176*144)", "QCIF(176*120)"},
        {"4CIF", "4CIF(704*576)", "4CIF(704*480)"}, {"2CIF", "2CIF(704*288)", "2CIF(704*240)"},
        {"WD1", "WD1(960*576)", "WD1(960*480)"},    {"CIF", "CIF(352*288)", "CIF(352*240)"},
        {"QQVGA", "QQVGA(160*120)", nullptr},       {"QVGA", "QVGA(320*240)", nullptr},
        {"UXGA", "UXGA(1600*1200)", nullptr},       {"SVGA", "SVGA(800*600)", nullptr},
        {"720", "HD720p(1280*720)", nullptr},       {"XVGA", "XVGA(1280*960)", nullptr},
        {"900", "HD900p(1600*912)", nullptr},       {"SXGAP", "SXGAp(1280*1024)", nullptr},
        {"1080I", "HD1080i(1920*1080)", nullptr},   {"1080", "HD1080p(1920*1080)", nullptr},
        {"SXGA", "SXGA(1280*1024)", nullptr},       {"XGA", "XGA(1024*768)", nullptr},
        {"VGA", "VGA(640*480)", nullptr},
    };
    // The keys are upper case, so the search runs on an upper-case copy, and name keeps its
    // spelling for the fallback.
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A key must stand before the ones it contains: "QQVGA" also contains "QVGA" and "VGA" and
    // would get their size if they came first.
    for (const Label& label : kLabels)
    {
        if (upper.find(label.key) != std::string::npos)
        {
            // Without an NTSC label the first one serves both: with pal false, "4cif" gives
            // 4CIF(704*480), while "vga" gives VGA(640*480) either way.
            return (pal || label.ntscLabel == nullptr) ? label.palLabel : label.ntscLabel;
        }
    }
    return name.substr(0, 63);
}
}  // namespace Kestrel
