#pragma once
// The background of the play areas and their pop-ups, painted at the size asked for.
//
// Threads: GUI thread only.

#include <QPixmap>
#include <QSize>

namespace qKestrel {
QPixmap DrawPlayAreaBackground(const QSize& size);
}
