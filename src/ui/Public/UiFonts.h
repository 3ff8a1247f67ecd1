#pragma once
// The interface's fonts. The artwork was laid out for Arial; Debian's metric-compatible Liberation
// Sans stands in for it, with any sans-serif face behind it. Weights are Qt 6's (400 = normal).
//
// Threads: GUI thread (QFont).

#include <QFont>

namespace qKestrel {
QFont GetArialFont(int pointSize, int weight = QFont::Normal);
}  // namespace qKestrel
