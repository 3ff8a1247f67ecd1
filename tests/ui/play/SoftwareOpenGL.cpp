// Compiled into the tests of the OpenGL drawing path: under Xvfb the only renderer is Mesa's
// software rasteriser, which the client does not draw with on its own.

#include "VideoSurface.h"

namespace {
const bool g_softwareOpenGL = [] {
    CVideoSurface::AllowSoftwareOpenGL(true);
    return true;
}();
}  // namespace
