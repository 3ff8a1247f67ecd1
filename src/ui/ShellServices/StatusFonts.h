#pragma once
// The status bar's fonts: its boxes are fixed in pixels, so its sizes are pixels too.

#include <QFont>

#include "UiFonts.h"

namespace ShellServices {
inline QFont StatusFont(int pixelSize, int weight = QFont::Normal)
{
    QFont font = qKestrel::GetArialFont(pixelSize, weight);
    font.setPixelSize(pixelSize);
    return font;
}
}  // namespace ShellServices
