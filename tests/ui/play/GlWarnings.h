#pragma once
// The warnings that fail every test of the OpenGL drawing path (SoftwareOpenGL.cpp collects them):
// an OpenGL context made current on a window that is no OpenGL window, as a raster native child in
// a top level that composes with OpenGL makes Qt do at each flush.

#include <QStringList>

namespace GlTest {
// Whether a message is one of them.
bool IsGlWarning(const QString& message);
// Those seen since the program started, in order.
QStringList GlWarnings();
}  // namespace GlTest
