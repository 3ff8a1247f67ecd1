/*
 * Turns the area chosen on the video into the cell mask of the motion search. The mask is zeroed
 * first, so each early return leaves an empty one.
 */
#include "PlaybackSmartRules.h"

#include <algorithm>
#include <cstring>

namespace KestrelPlayback {
bool HasSearchArea(const CSmartArea& area)
{
    return area.allArea || (area.left >= 0 && area.top >= 0 && area.right >= 0 && area.bottom >= 0);
}

void TransRectAreaToAnalysisScope(const CSmartArea& area, int width, int height, AnalysisScope& scope)
{
    std::memset(scope, 0, sizeof(AnalysisScope));
    if (area.allArea)
    {
        for (int r = 0; r < kGridRows; ++r)
        {
            std::memset(scope[r], 1, kGridColumns);
        }
        return;
    }
    if (!HasSearchArea(area))
    {
        return;
    }
    const int x1 = int(area.left * width);
    const int y1 = int(area.top * height);
    const int x2 = int(area.right * width);
    const int y2 = int(area.bottom * height);
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    const int cw = width / kGridColumns;
    const int ch = height / kGridRows;
    if (cw <= 0 || ch <= 0)
    {
        // A surface smaller than the grid has no whole cell.
        return;
    }
    for (int r = 0; r < kGridRows; ++r)
    {
        for (int c = 0; c < kGridColumns; ++c)
        {
            // Cells have whole-pixel sizes and must lie entirely inside. On 704 x 576 a cell is 32
            // x 32; left 0.1 and right 0.5 become pixels 70 and 352, which sets columns 3 (from
            // 96) to 10 (up to 351). Pixels left over by the division belong to no cell.
            const int cellLeft = c * cw;
            const int cellTop = r * ch;
            if (cellLeft >= left && cellLeft + cw - 1 <= right && cellTop >= top && cellTop + ch - 1 <= bottom)
            {
                scope[r][c] = 1;
            }
        }
    }
}
}  // namespace KestrelPlayback
