/*
 * Fills a pixmap with a vertical gradient from dark grey to near black.
 */
#include "PlayAreaBackground.h"

#include <QLinearGradient>
#include <QPainter>

namespace qKestrel {
QPixmap DrawPlayAreaBackground(const QSize& size)
{
    // A zero or negative side becomes 1, as a null pixmap takes no painter.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    QPainter painter(&pixmap);
    QLinearGradient ground(0, 0, 0, pixmap.height());
    ground.setColorAt(0, QColor(0x1b, 0x1e, 0x20));
    ground.setColorAt(1, QColor(0x0c, 0x0c, 0x0c));
    painter.fillRect(pixmap.rect(), ground);
    return pixmap;
}
}  // namespace qKestrel
